// The game's chat pane: its colours, its own lines, the send with the own bubble, and links.
#include "game/ChatView.h"

#include <shellapi.h>

#include "framework/GameApp.h"
#include "framework/GameConnection.h"
#include "game/GameChatLines.h"
#include "game/GameInfo.h"
#include "game/GamePanesHost.h"
#include "net/DailyLog.h"
#include "res/dialogs/GamePanesResource.h"

// Extends the framework's chat pane, whose input box, log and sending it reuses, with the game's
// wording and link handling. Each Append method gathers names and numbers from the app, the panes
// host or a raw payload, has a Format function build the text, and passes it to AppendLine.
// Missing objects or short payloads end a method before it adds a line. Colours are set in two
// places: once by message after the controls exist, and again at each paint through OnCtlColor.
enum { CHAT_FACE_ICON = 152, CHAT_INPUT_CHARS = 40 };
// A COLORREF keeps red in its lowest byte, so the hex notes here read blue, green, red: RGB(0xF0,
// 0xFF, 0xFF) is the value 0xFFFFF0.
const COLORREF CHAT_BACK = RGB(0xF0, 0xFF, 0xFF);        // 0xFFFFF0
const COLORREF CHAT_EDIT_BRUSH = RGB(0xBC, 0xC5, 0xE6);  // 0xE6C5BC

IMPLEMENT_DYNCREATE(CChatView, CGameChatView)

BEGIN_MESSAGE_MAP(CChatView, CGameChatView)
  ON_WM_CTLCOLOR()
  ON_MESSAGE(WM_CHAT_LINK, OnChatLinkGame)
END_MESSAGE_MAP()

CChatView::CChatView() : CGameChatView(IDD_GAME_CHAT_VIEW)
{
  // The brushes live as long as the view because OnCtlColor hands out their handles; Windows does
  // not take them over, and a temporary brush would be gone before the control is painted.
  m_brEdit.CreateSolidBrush(CHAT_EDIT_BRUSH);
  m_brList.CreateSolidBrush(CHAT_BACK);
}

CChatView::~CChatView()
{
  m_brEdit.DeleteObject();
  m_brList.DeleteObject();
}

void CChatView::OnInitialUpdate()
{
  CGameChatView::OnInitialUpdate();
  SetFaceButtonIcon(CHAT_FACE_ICON);
  // Both controls are checked for a window first, since SendMessage needs one. CB_LIMITTEXT
  // restricts what is typed into the combo box, not text the program sets.
  if (m_wndInput.GetSafeHwnd())
    m_wndInput.SendMessage(CB_LIMITTEXT, CHAT_INPUT_CHARS);
  if (m_wndChatLog.GetSafeHwnd())
    m_wndChatLog.SendMessage(EM_SETBKGNDCOLOR, 0, CHAT_BACK);
}

void CChatView::SendChatAndEcho()
{
  CString strText;
  if (!TakeInputToSend(&strText))
    return;
  CGameApp* pApp = GetApp();
  if (!pApp)
    return;
  // Without a connection the text is not sent, but the echo below is still added.
  if (CGameConnection* pConnection = pApp->GetConnection())
    pConnection->SendChat(strText);
  AppendLine(FormatChatEcho(strText, pApp->IsHighlightPlayer(pApp->GetUserId())));
  // A looker-on is done after the echo: no chair is read and no bubble is built for him.
  if (pApp->IsLookOn()) {
    FinishSend(strText);
    return;
  }
  // A player also sees the text, without its "<>" pairs, in the own bubble on the table.
  BYTE abRecord[CHAT_RECORD_BYTES];
  if (!BuildOwnChatRecord(abRecord, pApp->GetUserId(), pApp->GetChair(), strText))
    return;   // nothing left to show: the input stays as it was
  if (IGamePanesHost* pHost = GetGamePanesHost())
    pHost->ShowChatBubble(abRecord);
  FinishSend(strText);
}

void CChatView::AppendRoundStartLine()
{
  IGamePanesHost* pHost = GetGamePanesHost();
  if (!pHost)
    return;
  // Round, level and base score are read from the host's state at this moment, so that state must
  // already be the new round's when this is called.
  const GameStateRecord& state = pHost->GetGameState();
  CString strLevel;
  CGameInfo::GetRankName(strLevel, state.nLevel);
  AppendLine(FormatRoundStartLine(state.nRound, strLevel, state.nBaseScore));
}

void CChatView::AppendReadyLine(const BYTE* pPayload, int nLength)
{
  int nUserId = 0;
  CGameApp* pApp = GetApp();
  // The parser fills nUserId only when it succeeds, so the id is used only after this test.
  if (!pApp || !ReadReadyUserId(pPayload, nLength, &nUserId))
    return;
  AppendLine(FormatReadyLine(pApp->GetPlayerDisplayName(nUserId)));
}

void CChatView::AppendTrumpLine()
{
  IGamePanesHost* pHost = GetGamePanesHost();
  CGameApp* pApp = GetApp();
  if (!pHost || !pApp)
    return;
  const GameStateRecord& state = pHost->GetGameState();
  // A call chair of -1 means that no seat made the call; the seat lookup is then skipped, and
  // FormatTrumpLine prints its own word in place of the empty name.
  CString strCaller = state.nCallChair == -1 ? CString() : pApp->GetSeatName(state.nCallChair);
  AppendLine(FormatTrumpLine(state.nCallChair, strCaller,
                             pApp->GetSeatName(pHost->GetSavedBanker())));
}

void CChatView::AppendLookPermissionLine(const BYTE* pPayload, int nLength)
{
  int nPlayer = 0, nLooker = 0;
  BOOL bAllow = FALSE;
  CGameApp* pApp = GetApp();
  if (!pApp || !ReadLookPermission(pPayload, nLength, &nPlayer, &nLooker, &bAllow))
    return;
  AppendLine(FormatLookPermissionLine(pApp->GetPlayerName(nPlayer), bAllow,
                                      pApp->GetPlayerName(nLooker)));
}

void CChatView::FocusInput()
{
  if (m_wndInput.GetSafeHwnd())
    m_wndInput.SetFocus();
}

HBRUSH CChatView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
  // The base class runs first, and its brush is the result for control types not handled below.
  HBRUSH hbr = CGameChatView::OnCtlColor(pDC, pWnd, nCtlColor);
  if (nCtlColor == CTLCOLOR_EDIT) {
    // SetBkColor colours only the cells behind the characters; the returned brush fills the rest
    // of the edit part.
    pDC->SetBkColor(CHAT_BACK);
    pDC->SetTextColor(RGB(0, 0, 0));
    return m_brEdit;
  }
  if (nCtlColor == CTLCOLOR_LISTBOX) {
    pDC->SetBkColor(CHAT_BACK);
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->SetBkMode(TRANSPARENT);
    return m_brList;
  }
  return hbr;
}

// wParam carries a pointer to the clicked text. A file link is either opened or dropped here;
// other links are resolved to an address and handed to the app.
LRESULT CChatView::OnChatLinkGame(WPARAM wParam, LPARAM lParam)
{
  ::ReleaseCapture();
  LPCSTR pszText = reinterpret_cast<LPCSTR>(wParam);
  if (!pszText)
    return 0;
  CGameApp* pApp = GetApp();
  if (IsLocalFileLink(pszText)) {
    // Only the program's own files (the screenshots in its temp folder) are opened.
    if (pApp && IsFileLinkInFolder(pszText, pApp->GetTempDir())) {
      SHELLEXECUTEINFOA info;
      // Zeroing leaves lpVerb null, which asks the shell for the default action; cbSize must be
      // set or the call fails.
      memset(&info, 0, sizeof(info));
      info.cbSize = sizeof(info);
      info.hwnd = GetSafeHwnd();
      info.lpFile = pszText;
      info.nShow = SW_SHOWNORMAL;
      // Only a successful open returns here. After a failure the text goes on through the link
      // lookup below.
      if (::ShellExecuteExA(&info))
        return 0;
    } else {
      LogPrintf("chat pane: a file link outside the program's temp folder is not opened");
      return 0;
    }
  }
  int nSigned = 0;
  // The visible text may stand for a different target. When the log knows none, the text itself is
  // taken as the target.
  CString strTarget = m_wndChatLog.GetLinkTarget(pszText, &nSigned);
  if (strTarget.IsEmpty())
    strTarget = pszText;
  strTarget.Trim();
  CString strAddress = ChatLinkAddress(strTarget);
  if (strAddress.IsEmpty() || !pApp)
    return 0;
  CWaitCursor wait;
  pApp->OpenUrl(strAddress, FALSE);
  return 0;
}
