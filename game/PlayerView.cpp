// The game's player list: look-at-cards permissions and the answers to exit requests.
#include "game/PlayerView.h"

#include "framework/FrameworkDrawing.h"
#include "framework/FrameworkHelpers.h"
#include "framework/GameApp.h"
#include "framework/GameFrameWnd.h"
#include "game/ChatView.h"
#include "game/GameChatLines.h"
#include "game/GamePanesHost.h"
#include "game/UserInfoTexts.h"
#include "net/DailyLog.h"
#include "res/dialogs/GamePanesResource.h"

// Extends the player list with look-on permissions and exit requests. The menu item sends the pane
// the same message that a look-on answer uses, so both pass through OnLookOnAnswer, which asks the
// host first and then updates the list and the chat. An exit request becomes a popup placed by the
// main window's corner, and its answer arrives in OnExitAnswer, which writes a chat line and
// passes the answer to the host.
const COLORREF PLAYER_LIST_BACK = RGB(0xF0, 0xFF, 0xFF);   // 0xFFFFF0
const COLORREF EXIT_POPUP_COLOUR = RGB(0x00, 0x80, 0x80);  // 0x808000

IMPLEMENT_DYNCREATE(CPlayerView, CGamePlayerView)

BEGIN_MESSAGE_MAP(CPlayerView, CGamePlayerView)
  ON_MESSAGE(WM_LOOKON_ANSWER, OnLookOnAnswer)
  ON_COMMAND(IDM_PLAYER_LOOKON, OnMenuLookOn)
  ON_MESSAGE(WM_EXIT_ANSWER, OnExitAnswer)
END_MESSAGE_MAP()

CPlayerView::CPlayerView() : CGamePlayerView(IDD_GAME_PLAYER_VIEW) {}

CPlayerView::~CPlayerView() {}

void CPlayerView::OnInitialUpdate()
{
  CGamePlayerView::OnInitialUpdate();
  if (m_wndList.GetSafeHwnd()) {
    m_wndList.SetBkColor(PLAYER_LIST_BACK);
    m_wndList.SetTextBkColor(PLAYER_LIST_BACK);
  }
}

// Sets the look-on item's caption and enabled state each time the menu is prepared, from the
// selected user, the chairs and the hand count at position 3. A negative row gives an empty name.
void CPlayerView::OnPrepareContextMenu(int nRow, CBitmapMenu* pMenu)
{
  CGameApp* pApp = GetApp();
  if (!pApp || !pMenu)
    return;
  IGamePanesHost* pHost = GetGamePanesHost();
  int nUserId = GetSelectedUserId();
  CString strName = nRow >= 0 ? m_wndList.GetItemText(nRow, 0) : CString();
  LookOnItemState state = GetLookOnItemState(
      pApp->IsLookerOnPlayer(nUserId), pApp->IsLookOn(), pHost ? pHost->GetHandCount(3) : 0,
      pApp->GetPlayerChair(nUserId), pApp->GetChair(), IsLookOnAllowed(nUserId), strName);
  if (state.bSetCaption)
    pMenu->SetItemCaption(IDM_PLAYER_LOOKON, state.strCaption, MF_BYCOMMAND);
  pMenu->EnableMenuItem(IDM_PLAYER_LOOKON,
                        MF_BYCOMMAND | (state.bEnabled ? MF_ENABLED : (MF_GRAYED | MF_DISABLED)));
}

void CPlayerView::OnMenuLookOn()
{
  int nUserId = GetSelectedUserId();
  if (nUserId == 0 || FindRow(nUserId) < 0)
    return;
  // The item is a toggle: a user who is allowed now gets 0, which withdraws the permission, and
  // any other gets 1.
  SendMessage(WM_LOOKON_ANSWER, (WPARAM)nUserId, IsLookOnAllowed(nUserId) ? 0 : 1);
}

LRESULT CPlayerView::OnLookOnAnswer(WPARAM wParam, LPARAM lParam)
{
  int nLookerId = (int)wParam;
  BOOL bAllow = lParam != 0;
  IGamePanesHost* pHost = GetGamePanesHost();
  CGameApp* pApp = GetApp();
  // When the host reports failure, neither the stored permission nor the chat changes, so the list
  // does not show a permission that was not sent.
  if (!pHost || !pApp || !pHost->AnswerLookOn(nLookerId, bAllow))
    return 0;
  SetLookOnAllowed(nLookerId, bAllow);
  BYTE abRecord[LOOK_PERMISSION_BYTES];
  BuildLookPermission(abRecord, pApp->GetUserId(), pApp->GetRoomId(), pApp->GetTableNo(),
                      pApp->GetChair(), nLookerId, bAllow);
  CGameFrameWnd* pFrame = pApp->GetGameFrame();
  CGameChatView* pChat = pFrame ? pFrame->GetChatView() : nullptr;
  // The cast below is valid only for a CChatView, hence the run-time class test; with another chat
  // pane the line is left out.
  if (pChat && pChat->IsKindOf(RUNTIME_CLASS(CChatView)))
    static_cast<CChatView*>(pChat)->AppendLookPermissionLine(abRecord, sizeof(abRecord));
  return 0;
}

void CPlayerView::ShowExitRequest(int nRequesterId, const char* pszReason64)
{
  PlayResourceSound(EXIT_REQUEST_SOUND);
  IGamePanesHost* pHost = GetGamePanesHost();
  if (!pHost)
    return;
  IGamePanesHost::ExitPopupPlace place;
  place.crTop = place.crBottom = EXIT_POPUP_COLOUR;
  place.nWidth = ScaleDpiX(200);
  place.nHeight = ScaleDpiY(105);
  CRect rcMain(0, 0, 0, 0);
  if (CWnd* pMain = AfxGetMainWnd())
    pMain->GetWindowRect(&rcMain);
  RECT rcWork = {0, 0, 0, 0};
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
  // At 100% scaling, with the main window's right edge at 1000, the left is 1000 - 200 - 10 = 790,
  // so the popup ends 10 pixels inside that edge. If the work area ends at 1040 and the window at
  // 1000, the raise below is 10 + 40 = 50.
  place.nLeft = rcMain.right - ScaleDpiX(200) - ScaleDpiX(10);
  // The popup rises from a line 10 pixels above the main window's bottom.
  place.nRaise = ScaleDpiY(10) + (rcWork.bottom - rcMain.bottom);
  place.nShowSeconds = EXIT_POPUP_SECONDS;
  place.hWndFront = ::GetForegroundWindow();
  // The copy takes all 64 bytes however short the text is, so a non-null pszReason64 must point to
  // that many. A null one gives an empty reason.
  char szReason[PLAYER_EXIT_REASON_BYTES];
  memset(szReason, 0, sizeof(szReason));
  if (pszReason64)
    memcpy(szReason, pszReason64, PLAYER_EXIT_REASON_BYTES);
  if (!pHost->PopupExitAnswer(this, nRequesterId, szReason, place))
    LogPrintf("player pane: the exit answer popup for user %d cannot be shown", nRequesterId);
}

// The chat line needs only the application, so it is written even when there is no host to pass
// the answer to.
LRESULT CPlayerView::OnExitAnswer(WPARAM wParam, LPARAM lParam)
{
  int nRequesterId = (int)wParam;
  BOOL bAgree = lParam != 0;
  CGameApp* pApp = GetApp();
  IGamePanesHost* pHost = GetGamePanesHost();
  if (!pApp)
    return 0;
  pApp->AppendChatLine(FormatExitAnswerLine(pApp->GetPlayerName(pApp->GetUserId()), bAgree,
                                            pApp->GetPlayerName(nRequesterId)));
  if (pHost)
    pHost->AnswerExit(nRequesterId, bAgree);
  return 0;
}
