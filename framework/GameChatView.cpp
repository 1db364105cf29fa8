// The chat pane: creation, layout, sending, the framework's event lines, notices and links.
#include "framework/GameChatView.h"

#include "framework/FrameworkDrawing.h"
#include "framework/FrameworkHelpers.h"
#include "framework/GameApp.h"
#include "framework/GameConnection.h"
#include "framework/GameFrameWnd.h"
#include "framework/NoticeDownload.h"
#include "net/DailyLog.h"

// Runs the chat pane between the input box, the connection and the log. Typed text and faces pass
// one shared interval check before they are sent, and received records and payloads are turned
// into markup lines by helper functions. Both kinds of line reach the log through WM_CHAT_APPEND.
// The controls are set up in OnInitialUpdate, and the input box stays hidden until
// WM_GAME_ENTERED. A click on a link goes from OnNotify through WM_CHAT_LINK to the application,
// which opens the address.
IMPLEMENT_DYNAMIC(CGameChatView, CGameFormView)

BEGIN_MESSAGE_MAP(CGameChatView, CGameFormView)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
  ON_COMMAND(CHAT_INPUT_ID, OnEnterKey)
  ON_COMMAND(CHAT_FACE_BUTTON_ID, OnFaceButton)
  ON_MESSAGE(WM_GAME_ENTERED, OnGameEntered)
  ON_MESSAGE(WM_CHAT_CLEAR, OnChatClear)
  ON_MESSAGE(WM_CHAT_APPEND, OnChatAppend)
  ON_MESSAGE(WM_CHAT_SETINPUT, OnChatSetInput)
  ON_MESSAGE(WM_CHAT_FACE, OnChatFace)
  ON_MESSAGE(WM_CHAT_LINK, OnChatLink)
END_MESSAGE_MAP()

CGameChatView::CGameChatView(UINT nIDTemplate)
    : CGameFormView(nIDTemplate), m_dwLastSend(0), m_bFaceButtonShown(TRUE), m_nChatLogId(CHAT_LOG_ID)
{
}

// The members go in the reverse of their order: chat font, face picker, face button, input
// box, chat log.
CGameChatView::~CGameChatView() {}

void CGameChatView::DoDataExchange(CDataExchange* pDX)
{
  CGameFormView::DoDataExchange(pDX);
  // The log comes from the dialog template and is found by the id in m_nChatLogId, so a pane with
  // another id must set it before the first data exchange.
  DDX_Control(pDX, m_nChatLogId, m_wndChatLog);
}

int CGameChatView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
  return CGameFormView::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CGameChatView::OnInitialUpdate()
{
  // The base goes first, because the log tested below is attached by the data exchange.
  CGameFormView::OnInitialUpdate();
  // A zero scroll size keeps scroll bars away; Layout fits the children to the pane instead.
  SetScrollSizes(MM_TEXT, CSize(0, 0));
  CreateChatFont();
  CreateFaceButton();
  CreateInputBox();
  m_wndFace.SetOwner(this);
  if (m_wndChatLog.GetSafeHwnd() != NULL) {
    m_wndChatLog.SetReadOnly(TRUE);
    SetMaxTextSize(CHAT_LOG_SIZE_CAP);
    m_wndChatLog.SetDefaultFont();
    // Links start switched off for ordinary lines, but this call also sets up the event mask and
    // the URL detection.
    EnableLinks(FALSE);
  } else {
    LogPrintf("chat pane: the template has no chat log %d", m_nChatLogId);
  }
  if (m_wndInput.GetSafeHwnd() != NULL) {
    m_wndInput.SendMessage(WM_SETFONT, (WPARAM)m_fontChat.GetSafeHandle(), TRUE);
    m_wndInput.SetFocus();
  }
  if (m_btnFace.GetSafeHwnd() != NULL)
    m_btnFace.SendMessage(WM_SETFONT, (WPARAM)m_fontChat.GetSafeHandle(), TRUE);
  CString strFolder;
  strFolder.Format("%sShare\\Image\\face\\", (LPCSTR)GetLobbyDir());
  SetFaceFolder(strFolder);
  // The pane may have been sized before its controls existed.
  Layout(GetClientWidth(), GetClientHeight());
}

void CGameChatView::CreateChatFont()
{
  LOGFONT lf;
  memset(&lf, 0, sizeof(lf));
  ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  // Frees an earlier font first, so that the object can take a new one if this runs again.
  m_fontChat.DeleteObject();
  m_fontChat.CreateFontIndirect(&lf);
}

void CGameChatView::CreateInputBox()
{
  // Child, vertical scroll, drop-down, automatic horizontal scroll, no integral height;
  // hidden until the game is entered. The rectangle's height is the drop-down list's.
  if (!m_wndInput.Create(0x40200442, CRect(0, 0, 0, CHAT_INPUT_LIST_HEIGHT), this, CHAT_INPUT_ID))
    LogPrintf("chat pane: no input box");
}

void CGameChatView::CreateFaceButton()
{
  if (!m_btnFace.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, CHAT_FACE_BUTTON_ID))
    LogPrintf("chat pane: no face button");
}

void CGameChatView::SetMaxTextSize(int nTwips)
{
  // The limit is in twips, 20 to the point: a cap of 240 would allow 12-point text.
  m_wndChatLog.SetMaxTextSize(nTwips);
}

void CGameChatView::SetFaceButtonIcon(UINT nIconId)
{
  m_btnFace.LoadIcons(nIconId, 0);
}

void CGameChatView::SetFaceFolder(LPCSTR pszFolder)
{
  // Picker and log get the same folder, so a face is looked up in one place for choosing and for
  // showing.
  m_wndFace.SetFolder(pszFolder);
  m_wndChatLog.SetFaceFolder(pszFolder);
}

void CGameChatView::LoadQuickPhrases(LPCSTR pszPath)
{
  if (m_wndInput.GetSafeHwnd() == NULL) return;
  // The phrases join the same drop-down list in which FinishSend keeps the sent lines.
  for (const CString& strLine : ReadQuickPhrases(pszPath)) m_wndInput.AddString(strLine);
}

void CGameChatView::EnableLinks(BOOL bEnable)
{
  m_wndChatLog.SetLinksEnabled(bEnable);
  if (m_wndChatLog.GetSafeHwnd() == NULL) return;
  // The link event is added to the mask and stays on even when bEnable is FALSE. Without it no
  // EN_LINK would reach OnNotify, and the links of an earlier notice would stop answering clicks
  // as soon as AppendNotice switches links off again.
  m_wndChatLog.SetEventMask(m_wndChatLog.GetEventMask() | ENM_LINK);
  // Automatic URL detection stays off: while it is on, the rich edit takes the link effect
  // from every changed text that does not read as an address, so a notice's tagged links
  // ("<l=...,e=l>text") would never be clickable.
  m_wndChatLog.EnableAutoUrl(FALSE);
}

void CGameChatView::ShowFaceButton(BOOL bShow)
{
  m_bFaceButtonShown = bShow;
  Layout(GetClientWidth(), GetClientHeight());
}

void CGameChatView::OnSize(UINT nType, int cx, int cy)
{
  // The size is stored before the layout because later calls, such as ShowFaceButton, lay out
  // again from the stored values.
  StoreClientSize(nType, cx, cy);
  Layout(cx, cy);
}

void CGameChatView::Layout(int w, int h)
{
  // A minimised pane reports a size of zero, and sizing can also happen before the controls exist;
  // both leave the layout alone.
  if (w == 0 || h == 0) return;
  if (m_wndInput.GetSafeHwnd() == NULL || m_wndChatLog.GetSafeHwnd() == NULL ||
      m_btnFace.GetSafeHwnd() == NULL)
    return;
  CRect rcInput;
  m_wndInput.GetWindowRect(&rcInput);  // a drop-down combo's height is its edit part's
  // The input row is as high as the edit part, and the face button is a square of that height. In
  // a pane of 300 by 400 with b = 22 the log gets 300 by 378, the input box starts at y = 378 with
  // a width of 278, and the button sits at x = 278. The input box is given a height of 222, of
  // which 200 belong to the list.
  int b = rcInput.Height() > 0 ? rcInput.Height() : CHAT_INPUT_DEFAULT_HEIGHT;
  m_wndChatLog.MoveWindow(0, 0, w, h - b);
  // A combo box's window height also sets its drop-down list: the list keeps its 200 pixels.
  if (m_bFaceButtonShown) {
    m_wndInput.MoveWindow(0, h - b, w - b, b + CHAT_INPUT_LIST_HEIGHT);
    m_btnFace.MoveWindow(w - b, h - b, b, b);
  } else {
    m_wndInput.MoveWindow(0, h - b, w, b + CHAT_INPUT_LIST_HEIGHT);
    // The unused button is shrunk to nothing at the pane's corner, and the input box takes the
    // full width.
    m_btnFace.MoveWindow(w, h, 0, 0);
  }
}

BOOL CGameChatView::OnEraseBkgnd(CDC* pDC)
{
  CRect rc;
  GetClientRect(&rc);
  TileBitmap(pDC->GetSafeHdc(), rc, NULL, CHAT_COLOUR_BACK);
  // TRUE tells Windows that the background is done, so it is not erased a second time.
  return TRUE;
}

// ---- sending ------------------------------------------------------------------------------

BOOL CGameChatView::TakeInputToSend(CString* pText)
{
  if (m_wndInput.GetSafeHwnd() == NULL) return FALSE;
  CString strTyped;
  m_wndInput.GetWindowText(strTyped);
  *pText = CutChatInput(strTyped);
  // Tested after the cut, so a text of which nothing remains is not sent.
  if (pText->IsEmpty()) return FALSE;
  // On a refusal the input box is left as it is, and the user can send the same text again a
  // moment later.
  return ChatSendAllowed(m_dwLastSend, ::GetTickCount());
}

void CGameChatView::FinishSend(LPCSTR pszText)
{
  m_wndInput.SetWindowText("");
  // The sent text goes into the drop-down list each time, repeated texts included.
  m_wndInput.AddString(pszText);
  DWORD dwNow = ::GetTickCount();
  m_dwLastSend = dwNow != 0 ? dwNow : 1;  // 0 stands for "never"
}

void CGameChatView::SendChatAndEcho()
{
  CString strText;
  if (!TakeInputToSend(&strText)) return;
  CGameApp* pApp = GetApp();
  CGameConnection* pConnection = pApp != NULL ? pApp->GetConnection() : NULL;
  // This way sends with SendChat and writes the player's own line into the log here. The echo and
  // the clearing of the input box also happen without a connection.
  if (pConnection != NULL) pConnection->SendChat(strText);
  AppendLine(ChatEchoLine(strText));
  FinishSend(strText);
}

void CGameChatView::SendChat()
{
  CString strText;
  if (!TakeInputToSend(&strText)) return;
  CGameApp* pApp = GetApp();
  CGameConnection* pConnection = pApp != NULL ? pApp->GetConnection() : NULL;
  // Uses the quiet send and writes no line of its own, unlike SendChatAndEcho.
  if (pConnection != NULL) pConnection->SendChatQuiet(strText);
  FinishSend(strText);
}

void CGameChatView::SendFace(int nFace)
{
  // Faces share the interval with typed text, so a face picked too soon after a line is dropped
  // without a message.
  if (!ChatSendAllowed(m_dwLastSend, ::GetTickCount())) return;
  CString strText = ChatFaceText(nFace);
  CGameApp* pApp = GetApp();
  CGameConnection* pConnection = pApp != NULL ? pApp->GetConnection() : NULL;
  if (pConnection != NULL) pConnection->SendChat(strText);
  AppendLine(ChatFaceEchoLine(strText));
  DWORD dwNow = ::GetTickCount();
  // The tick count wraps to 0 after about 49.7 days; a send at that instant is stored as 1, since
  // 0 would read as no send yet.
  m_dwLastSend = dwNow != 0 ? dwNow : 1;
}

void CGameChatView::OnEnterKey()
{
  // The input box reports Enter as a command with its own id, and this takes the quiet way without
  // a local echo.
  SendChat();
}

void CGameChatView::OnFaceButton()
{
  // The picker is created at the first click and reused as long as its window exists.
  if (m_wndFace.GetSafeHwnd() == NULL) {
    CWaitCursor wait;
    LPCSTR pszClass = AfxRegisterWndClass(0);
    // A bordered pop-up owned by the pane (pop-up and child together make a pop-up).
    if (!m_wndFace.CreateEx(0, pszClass, "", 0xC0880000, CRect(0, 0, 0, 0), this, 0)) {
      LogPrintf("chat pane: the face picker cannot be created");
      return;
    }
  }
  int cx = 0, cy = 0;
  m_wndFace.GetSize(&cx, &cy);
  CRect rcButton;
  m_btnFace.GetWindowRect(&rcButton);
  // The picker's lower right corner meets the button's upper right corner, in screen coordinates
  // because it is a pop-up. With the button's right edge at 500, its top at 400 and a picker of
  // 200 by 150, it opens at 300, 250.
  m_wndFace.SetWindowPos(NULL, rcButton.right - cx, rcButton.top - cy, cx, cy,
                         SWP_NOZORDER | SWP_NOACTIVATE);
  m_wndFace.ShowWindow(SW_SHOW);
}

// ---- lines --------------------------------------------------------------------------------

void CGameChatView::AppendLine(LPCSTR pszLine)
{
  // Sending returns only when the line has been handled, so callers may pass the text of a
  // temporary CString.
  if (m_hWnd != NULL) SendMessage(WM_CHAT_APPEND, (WPARAM)pszLine, 0);
}

ChatPaneContext CGameChatView::GetContext()
{
  // Without an application the context stays at zero and FALSE throughout.
  ChatPaneContext ctx = {0, 0, FALSE, FALSE};
  CGameApp* pApp = GetApp();
  if (pApp != NULL) {
    ctx.nOwnUserId = pApp->GetUserId();
    ctx.nOwnTable = pApp->GetTableNo();
    ctx.bAnonymous = pApp->IsAnonymousRoom();
    ctx.bLookOn = pApp->IsLookOn();
  }
  return ctx;
}

void CGameChatView::AppendNotice(LPCSTR pszText)
{
  // Only a notice may use large text and links; chat lines never get either.
  SetMaxTextSize(CHAT_NOTICE_SIZE_CAP);
  EnableLinks(TRUE);
  // The line is in the log when this returns, so the limits can be put back at once. With a posted
  // message they would be back before the line was formatted.
  AppendLine(pszText);
  EnableLinks(FALSE);
  SetMaxTextSize(CHAT_LOG_SIZE_CAP);
}

// The record's name up to its NUL, never beyond its field.
static CString RecordName(const SeatRecord& record)
{
  return ReadPayloadText(reinterpret_cast<const BYTE*>(record.szName), sizeof(record.szName), 0);
}

void CGameChatView::OnLookerOnArrived(SeatRecord* pRecord)
{
  if (pRecord != NULL) AppendLine(ChatLookerOnArrivedLine(RecordName(*pRecord)));
}

void CGameChatView::OnLookerOnLeft(SeatRecord* pRecord)
{
  if (pRecord != NULL) AppendLine(ChatLookerOnLeftLine(RecordName(*pRecord)));
}

void CGameChatView::OnChat(const BYTE* pPayload, int nLength)
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL) return;
  CString strLine = ChatFromPlayerLine(pApp->GetSeatTable(), pPayload, nLength);
  // An empty line from the helper means that there is nothing to show; the handlers below follow
  // the same rule except where noted.
  if (!strLine.IsEmpty()) AppendLine(strLine);
}

void CGameChatView::OnChatLine(const BYTE* pPayload, int nLength)
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL) return;
  CString strLine = ChatServerLine(pApp->GetSeatTable(), GetContext(), pPayload, nLength);
  if (!strLine.IsEmpty()) AppendLine(strLine);
}

void CGameChatView::OnCallPlayer(const BYTE* pPayload, int nLength)
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL) return;
  CString strLine = ChatCallLine(pApp->GetSeatTable(), pPayload, nLength);
  if (!strLine.IsEmpty()) AppendLine(strLine);
}

void CGameChatView::OnSafeBoxTransfer(const BYTE* pPayload, int nLength)
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL) return;
  CString strLine, strBaseLine;
  // FALSE drops the whole notification, before either line is written.
  if (!ChatSafeBoxLines(pApp->GetSeatTable(), pPayload, nLength, &strLine, &strBaseLine)) return;
  AppendLine(strLine);  // even empty: the log scrolls as for every notification
  if (!strBaseLine.IsEmpty()) AppendLine(strBaseLine);
}

void CGameChatView::OnMovedTable(const BYTE* pPayload, int nLength)
{
  // The line depends on the player's own context alone; the payload is not read.
  CString strLine = ChatMovedTableLine(GetContext());
  if (!strLine.IsEmpty()) AppendLine(strLine);
}

void CGameChatView::OnPlayerSeated(SeatRecord* pRecord)
{
  if (pRecord == NULL) return;
  CString strLine = ChatSeatedLine(GetContext(), *pRecord);
  if (!strLine.IsEmpty()) AppendLine(strLine);
}

void CGameChatView::OnPlayerLeft(SeatRecord* pRecord)
{
  if (pRecord == NULL) return;
  CString strLine = ChatLeftLine(GetContext(), *pRecord);
  if (!strLine.IsEmpty()) AppendLine(strLine);
}

void CGameChatView::OnRandomSeated()
{
  // Appended without a test for an empty line.
  AppendLine(ChatRandomSeatedLine(GetContext()));
}

void CGameChatView::OnAmuletUsed(const BYTE* pPayload, int nLength)
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL) return;
  // One payload can give several lines, which are appended in the helper's order.
  for (const CString& strLine : ChatAmuletLines(pApp->GetSeatTable(), pPayload, nLength))
    AppendLine(strLine);
}

// ---- messages -----------------------------------------------------------------------------

LRESULT CGameChatView::OnGameEntered(WPARAM wParam, LPARAM lParam)
{
  // The input box was created hidden and first shows here.
  if (m_wndInput.GetSafeHwnd() != NULL) m_wndInput.ShowWindow(SW_SHOW);
  CGameApp* pApp = GetApp();
  if (pApp != NULL) {
    AppendLine(ChatWelcomeLine(GetContext(), pApp->GetWelcomeName(), pApp->GetPositionName()));
    // Started after the welcome line, which is already in the log at this point.
    StartNoticeDownload(pApp->GetGameFrame());
  }
  return 0;
}

LRESULT CGameChatView::OnChatClear(WPARAM wParam, LPARAM lParam)
{
  if (m_wndChatLog.GetSafeHwnd() == NULL) return 0;
  // A read-only rich edit refuses to clear its selection, so the flag is lifted for the deletion
  // and set again right after it. The range from 0 to -1 selects the whole text.
  m_wndChatLog.SetReadOnly(FALSE);
  m_wndChatLog.SetSel(0, -1);
  m_wndChatLog.Clear();
  m_wndChatLog.SetReadOnly(TRUE);
  return 0;
}

LRESULT CGameChatView::OnChatAppend(WPARAM wParam, LPARAM lParam)
{
  // The message carries a bare pointer, so it has to be sent and not posted, and from within this
  // process.
  LPCSTR pszLine = reinterpret_cast<LPCSTR>(wParam);
  if (pszLine != NULL && m_wndChatLog.GetSafeHwnd() != NULL) m_wndChatLog.AppendMarkupLine(pszLine);
  return 0;
}

LRESULT CGameChatView::OnChatSetInput(WPARAM wParam, LPARAM lParam)
{
  LPCSTR pszText = reinterpret_cast<LPCSTR>(wParam);
  // A null text empties the input box.
  if (m_wndInput.GetSafeHwnd() != NULL) m_wndInput.SetWindowText(pszText != NULL ? pszText : "");
  return 0;
}

LRESULT CGameChatView::OnChatFace(WPARAM wParam, LPARAM lParam)
{
  SendFace((int)wParam);
  // The face number comes back whether or not the interval let the face be sent.
  return (LRESULT)wParam;
}

BOOL CGameChatView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  NMHDR* pHeader = reinterpret_cast<NMHDR*>(lParam);
  // Only link events of the log are handled here; other notifications go to the base class.
  if (pHeader == NULL || (int)pHeader->idFrom != m_nChatLogId || pHeader->code != EN_LINK)
    return CGameFormView::OnNotify(wParam, lParam, pResult);
  ENLINK* pLink = reinterpret_cast<ENLINK*>(lParam);
  *pResult = 0;
  if (pLink->msg == WM_LBUTTONDOWN) {
    CHARRANGE crKept;
    // The link's text can be read only through the selection, so the user's own selection is kept
    // and put back before the link is followed.
    m_wndChatLog.GetSel(crKept);
    CHARRANGE crLink = pLink->chrg;
    m_wndChatLog.SetSel(crLink);
    CString strText = m_wndChatLog.GetSelText();
    m_wndChatLog.SetSel(crKept);
    // Sent, so that strText outlives the handling; the link's start position goes along as the
    // second parameter.
    SendMessage(WM_CHAT_LINK, (WPARAM)(LPCSTR)strText, (LPARAM)crLink.cpMin);
    *pResult = 1;
    // The result of 1 makes the rich edit skip its own handling of the click, which would move the
    // caret.
    return TRUE;
  }
  if (pLink->msg == WM_LBUTTONUP) {
    *pResult = 1;
    return CGameFormView::OnNotify(wParam, lParam, pResult);
  }
  return CGameFormView::OnNotify(wParam, lParam, pResult);
}

LRESULT CGameChatView::OnChatLink(WPARAM wParam, LPARAM lParam)
{
  ::ReleaseCapture();
  LPCSTR pszText = reinterpret_cast<LPCSTR>(wParam);
  if (pszText == NULL) return 0;
  int nSigned = 0;
  CString strTarget = m_wndChatLog.GetLinkTarget(pszText, &nSigned);
  // A tagged link shows one text and leads to another address. When the log knows no target for
  // the text, the text itself is taken as the address.
  if (strTarget.IsEmpty()) strTarget = pszText;
  CString strAddress = ChatLinkAddress(strTarget);
  CGameApp* pApp = GetApp();
  // A target from which no address can be formed is ignored without a message.
  if (strAddress.IsEmpty() || pApp == NULL) return 0;
  CWaitCursor wait;
  // The mark found with the target decides whether OpenUrl asks the lobby for a sign first.
  pApp->OpenUrl(strAddress, nSigned != 0);
  return 0;
}
