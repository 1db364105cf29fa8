// CGameFrameWnd: construction, creation, timers, closing, sizing and the virtual slots'
// framework behaviour.
#include "framework/GameFrameWnd.h"

#include "framework/GameApp.h"
#include "framework/GameConnection.h"
#include "framework/GameFrameWndCore.h"
#include "framework/GameSkin.h"
#include "framework/GameSkinLibrary.h"
#include "framework/GameTableView.h"
#include "framework/NoticeDownload.h"
#include "net/DailyLog.h"

#include <cstring>

// Turns window messages, timers and lobby events into calls on the application, its connection and
// the panes. A confirmed seat starts the notice timer, loads the portraits and posts
// WM_ENTER_GAME; entering then either starts the network statistics or shows the reason and posts
// WM_CLOSE. Closing by WM_CLOSE runs the steps of RunFrameClose through CFrameClose before the
// base destroys the window. Four timer ids are kept in members, where 0 means not running, and
// OnDestroy stops them while the window still exists.
IMPLEMENT_DYNCREATE(CGameFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CGameFrameWnd, CFrameWnd)
  ON_WM_CREATE()
  ON_WM_COPYDATA()
  ON_WM_TIMER()
  ON_WM_DESTROY()
  ON_WM_CLOSE()
  ON_WM_SIZE()
  ON_MESSAGE(WM_SEAT_CONFIRMED, OnSeatConfirmed)
  ON_MESSAGE(WM_ENTER_GAME, OnEnterGameMessage)
  ON_MESSAGE(WM_SKIN_MENU, OnSkinMenu)
  ON_MESSAGE(WM_SKIN_COMMAND, OnSkinCommand)
  ON_MESSAGE(WM_NOTICE_READY, OnNoticeReady)
  ON_MESSAGE(WM_BROWSER_DONE, OnBrowserDone)
  ON_MESSAGE(WM_SOCKET_MESSAGE, OnSocketMessage)
END_MESSAGE_MAP()

CGameFrameWnd::CGameFrameWnd()
    : m_nLobbyTimer(0),
      m_nNoticeTimer(0),
      m_nCloseTimer(0),
      m_nNetStatTimer(0),
      m_listNoticeRequests(FRAME_NOTICE_BLOCK),
      m_bAutoClose(TRUE),
      m_bHolding(FALSE) {}

CGameFrameWnd::~CGameFrameWnd() {
  // Covers a frame object deleted without WM_DESTROY; after OnDestroy the queue is already empty
  // and this does nothing. The virtual FreeNoticeRequest below resolves to this class's version
  // during destruction, so a derived frame with its own kind of request must empty the list in its
  // own destructor.
  FreeHeld();
  while (!m_listNoticeRequests.IsEmpty()) FreeNoticeRequest(m_listNoticeRequests.RemoveHead());
}

// The leading :: picks the free function; without it the member would call itself without end.
void CGameFrameWnd::FreeNoticeRequest(void* pRequest) { ::FreeNoticeRequest(pRequest); }

void CGameFrameWnd::StartNoticeDownload() { ::StartNoticeDownload(this); }

BOOL CGameFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  cs.style &= ~(LONG)FWS_ADDTOTITLE;
  return TRUE;
}

void CGameFrameWnd::ActivateFrame(int nCmdShow) {
  // Taken off before the base shows the frame, so the menu bar does not appear even briefly.
  SetMenu(NULL);
  CFrameWnd::ActivateFrame(nCmdShow);
}

// The base frame has no panes of its own: the getters answer NULL, and the table pane's users here
// test for that.
CWnd* CGameFrameWnd::GetSkinMenuOwner() { return NULL; }
CGameTableView* CGameFrameWnd::GetTableView() { return NULL; }
CGameChatView* CGameFrameWnd::GetChatView() { return NULL; }
CGamePlayerView* CGameFrameWnd::GetPlayerView() { return NULL; }
CGameSafeBoxView* CGameFrameWnd::GetSafeBoxView() { return NULL; }
void CGameFrameWnd::OnLobbyData(const BYTE* pData, int nLength) {}
void CGameFrameWnd::ApplySkin() {}

void CGameFrameWnd::OnConnectionLost() {
  CGameApp* pApp = GetGameApp();
  if (pApp == NULL) return;
  // Read before the connection is closed and kept in a local, so the stored flag, the notice and
  // the log line agree whatever closing does to the state.
  BOOL bRunning = pApp->IsGameRunning();
  pApp->SetGameWasRunning(bRunning);
  pApp->CloseConnection();
  int nExtraHeight = 0;
  CString strText = MakeConnectionLostText(bRunning, pApp->IsLookOn(), pApp->GetWelcomeName(),
                                           pApp->GetPositionName(), &nExtraHeight);
  LogPrintf("connection lost%s", bRunning ? " during a game" : "");
  CGameTableView* pTable = GetTableView();
  if (pTable != NULL) pTable->ResetTable();
  if (AfxGetMainWnd() != NULL) {
    int nSeconds = 30;
    pApp->ShowCountdownNotice(strText, "确定", "取消", &nSeconds, 65, nExtraHeight);
  }
}

void CGameFrameWnd::OnUserLeft(const LobbyUserLeftBlock& block) {
  CGameApp* pApp = GetGameApp();
  if (pApp == NULL) return;
  CString strText;
  strText.Format("%s已经退出,游戏结束。", (LPCSTR)pApp->GetSeatDisplayName(block.nChair));
  pApp->ShowWaitTextFor(strText, 3);
  // A further departure restarts the delay: with players leaving at 0 s and 2 s, the close comes
  // at 5 s, not at 3 s.
  if (m_nCloseTimer != 0) KillTimer(m_nCloseTimer);
  m_nCloseTimer = SetTimer(FRAME_TIMER_CLOSE, FRAME_CLOSE_DELAY_MS, NULL);
}

BOOL CGameFrameWnd::ConfirmExit() {
  CGameApp* pApp = GetGameApp();
  if (pApp == NULL) return TRUE;
  int nStyle = 0;
  // Asked once, because it decides both the text and whether the answer counts. When leaving is
  // forbidden the box only informs, and the result is FALSE whichever button ends it. Otherwise
  // anything but IDCANCEL means leave.
  BOOL bForbidden = pApp->IsLeaveForbidden();
  CString strText = MakeConfirmExitText(bForbidden, &nStyle);
  int nSeconds = 5;
  int nAnswer = pApp->CountdownBox(strText, "确定", "取消", &nSeconds, nStyle);
  if (bForbidden) return FALSE;
  return nAnswer != IDCANCEL;
}

int CGameFrameWnd::GetPlayerViewHeight() {
  CGameApp* pApp = GetGameApp();
  if (pApp == NULL) return ComputePlayerViewHeight(FALSE, FALSE, FALSE, 0);
  return ComputePlayerViewHeight(TRUE, pApp->IsAnonymousRoom() && !pApp->IsLookOn(),
                                 pApp->IsSmallScreen(), pApp->GetMaxChairs());
}

void CGameFrameWnd::SetNetStatTimer(int nSeconds) {
  // The old timer is stopped first, so a new interval replaces the running one; 60 seconds become
  // 60000 ms.
  if (m_nNetStatTimer != 0) KillTimer(m_nNetStatTimer);
  m_nNetStatTimer = SetTimer(FRAME_TIMER_NETSTAT, (UINT)nSeconds * 1000, NULL);
}

void CGameFrameWnd::OnEnterGame() { SetNetStatTimer(60); }

int CGameFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  CSkinLibrary::FrameCreated(m_hWnd);
  m_nLobbyTimer = SetTimer(FRAME_TIMER_LOBBY, 1000, NULL);
  return 0;
}

void CGameFrameWnd::OnTimer(UINT_PTR nIDEvent) {
  CGameApp* pApp = GetGameApp();
  switch (nIDEvent) {
    case FRAME_TIMER_LOBBY:
      // The lobby is gone: the client ends with it.
      if (pApp != NULL && !::IsWindow(pApp->GetLobbyHwnd())) {
        LogPrintf("the lobby window is gone; ending");
        // Ends the message loop directly: no WM_CLOSE is posted, so the player is not asked and
        // RunFrameClose does not run from here.
        PostQuitMessage(0);
      }
      break;
    case FRAME_TIMER_NOTICE:
      StartNoticeDownload();
      break;
    case FRAME_TIMER_CLOSE:
      // Windows timers repeat, so this one is stopped before posting; otherwise another WM_CLOSE
      // would follow every 3 s, even while a confirmation box is open. m_bAutoClose is read now,
      // not when the delay began, so clearing it meanwhile cancels the close.
      KillTimer(m_nCloseTimer);
      m_nCloseTimer = 0;
      if (m_bAutoClose && AfxGetMainWnd() != NULL) PostMessage(WM_CLOSE, 0, 0);
      break;
    case FRAME_TIMER_SKIN: {
      // Stopped before the switch, since a repeating 1 ms timer would start the same switch again
      // and again.
      KillTimer(FRAME_TIMER_SKIN);
      CGameSkin* pSkin = pApp != NULL ? pApp->GetSkin() : NULL;
      if (pSkin != NULL) SwitchSkin(pSkin->GetChosenSkinPath());
      break;
    }
    case FRAME_TIMER_HOLD:
      EndHold();
      break;
    case FRAME_TIMER_NETSTAT: {
      CGameConnection* pConnection = pApp != NULL ? pApp->GetConnection() : NULL;
      if (pConnection != NULL) pConnection->ReportNetStats();
      break;
    }
    case FRAME_TIMER_IDLE: {
      // Stopped before the notice, so the idle limit is reported once; the table pane is then told
      // to drop its id for the timer that no longer runs.
      KillTimer(FRAME_TIMER_IDLE);
      CGameTableView* pTable = GetTableView();
      if (pTable != NULL) pTable->ClearIdleTimerId();
      if (pApp != NULL) {
        int nSeconds = 10;
        pApp->ShowCountdownNotice("由于您长时间没有开始，系统请您离开游戏！", "确定", "取消",
                                  &nSeconds, 65);
      }
      break;
    }
    default:
      break;
  }
  CFrameWnd::OnTimer(nIDEvent);
}

void CGameFrameWnd::OnDestroy() {
  UINT_PTR* apTimers[] = {&m_nLobbyTimer, &m_nNoticeTimer, &m_nCloseTimer, &m_nNetStatTimer};
  for (UINT_PTR* pTimer : apTimers) {
    if (*pTimer != 0) KillTimer(*pTimer);
    *pTimer = 0;
  }
  // Before the base handler, while m_hWnd is still valid for stopping the hold timer, which is not
  // in the array above.
  FreeHeld();
  CFrameWnd::OnDestroy();
}

namespace {

// Closing the window on the application and its connection.
class CFrameClose : public IFrameCloseSteps {
public:
  // The connection is fetched once and may be NULL. Then no game counts as running, leaving is not
  // refused and LeaveSeat does nothing, so a lost connection cannot keep the window open.
  CFrameClose(CGameFrameWnd* pFrame, CGameApp* pApp)
      : m_pFrame(pFrame), m_pApp(pApp), m_pConnection(pApp->GetConnection()) {}
  BOOL IsLookOn() override { return m_pApp->IsLookOn(); }
  BOOL AskGameRunning() override {
    return m_pConnection != NULL && m_pConnection->IsGameRunning();
  }
  BOOL ConfirmExit() override { return m_pFrame->ConfirmExit(); }
  BOOL IsRandomSeatRoom() override { return m_pApp->IsRandomSeatRoom(); }
  BOOL AskLeave(CString& strText) override {
    return m_pConnection != NULL &&
           m_pConnection->AskLeave(strText, m_pApp->GetUserId(), m_pApp->GetChair());
  }
  void ShowRefusal(LPCSTR pszText) override {
    int nSeconds = 5;
    m_pApp->CountdownBox(pszText, "确定", "取消", &nSeconds, 0);
  }
  void LeaveSeat() override {
    if (m_pConnection != NULL) m_pConnection->LeaveSeat(m_pApp->GetUserId(), m_pApp->GetChair());
  }
  void SendLobbyStatus() override { m_pApp->SendLobbyStatus(m_pFrame->GetSafeHwnd()); }
  void StopCommThread() override { m_pApp->StopCommThread(); }

private:
  CGameFrameWnd* m_pFrame;
  CGameApp* m_pApp;
  CGameConnection* m_pConnection;
};

}  // namespace

void CGameFrameWnd::OnClose() {
  CGameApp* pApp = GetGameApp();
  if (pApp != NULL) {
    CFrameClose steps(this, pApp);
    // FALSE means the player or the server said no: the base is not reached and the window stays.
    // Without an application there is nobody to ask, and the window closes directly.
    if (!RunFrameClose(steps)) return;
  }
  CFrameWnd::OnClose();
}

void CGameFrameWnd::OnSize(UINT nType, int cx, int cy) {
  OSVERSIONINFOA version = {};
  // GetVersionExA fails unless the structure's size is set first.
  version.dwOSVersionInfoSize = sizeof(version);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  BOOL bVersion = GetVersionExA(&version);
#pragma GCC diagnostic pop
  if (nType == SIZE_MAXIMIZED && bVersion && version.dwMajorVersion > 5) {
    RECT rcWork;
    if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0)) {
      RECT rc = ComputeMaximisedRect(rcWork, GetSystemMetrics(SM_CXFRAME),
                                     GetSystemMetrics(SM_CYFRAME));
      // The frame moves only when its rectangle differs. SetWindowPos can send WM_SIZE back into
      // this handler, and the comparison stops that from repeating.
      RECT rcNow;
      GetWindowRect(&rcNow);
      if (!EqualRect(&rc, &rcNow))
        ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, rc.left, rc.top, rc.right - rc.left,
                       rc.bottom - rc.top, 0);
    }
  }
  CFrameWnd::OnSize(nType, cx, cy);
}

void CGameFrameWnd::ShowMaximised() {
  ShowWindow(SW_SHOWMAXIMIZED);  // the system's rectangle, as OnSize settles it
  RECT rcMaximised, rcWork;
  WINDOWPLACEMENT placement;
  memset(&placement, 0, sizeof(placement));
  // GetWindowPlacement needs the length filled in beforehand.
  placement.length = sizeof(placement);
  if (!::GetWindowRect(m_hWnd, &rcMaximised) || !::GetWindowPlacement(m_hWnd, &placement) ||
      !SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0))
    return;
  // The restored placement is in work-area coordinates.
  ::OffsetRect(&rcMaximised, -rcWork.left, -rcWork.top);
  // With a work area starting at y = 40 and a maximised top of 32, the stored top is -8.
  placement.rcNormalPosition = rcMaximised;
  placement.showCmd = SW_SHOWNORMAL;  // restored to that rectangle, then maximised again
  ::SetWindowPlacement(m_hWnd, &placement);
  ShowWindow(SW_SHOWMAXIMIZED);
}

LRESULT CGameFrameWnd::OnSeatConfirmed(WPARAM wParam, LPARAM lParam) {
  CGameApp* pApp = GetGameApp();
  if (pApp == NULL) return 0;
  // Zero or less starts no notice timer. 30 gives 30000 ms; 2147483 is the largest period
  // multiplied out, and 2147484 already gets the cap of 0x7FFFFFFF, so the product cannot
  // overflow.
  int nPeriod = pApp->GetNoticePeriod();
  if (nPeriod > 0) {
    // The period comes from the lobby: kept within what a timer can count.
    UINT nMilliseconds = nPeriod > 0x7FFFFFFF / 1000 ? 0x7FFFFFFF : (UINT)nPeriod * 1000;
    if (m_nNoticeTimer != 0) KillTimer(m_nNoticeTimer);
    m_nNoticeTimer = SetTimer(FRAME_TIMER_NOTICE, nMilliseconds, NULL);
  }
  pApp->LoadSeatPortraits();
  // Posted, not sent: this handler returns before the enter-game request begins.
  PostMessage(WM_ENTER_GAME, 0, 0);
  return 0;
}

LRESULT CGameFrameWnd::OnEnterGameMessage(WPARAM wParam, LPARAM lParam) {
  CGameApp* pApp = GetGameApp();
  CGameConnection* pConnection = pApp != NULL ? pApp->GetConnection() : NULL;
  if (pConnection == NULL) return 0;
  CString strText;
  if (pConnection->EnterGame(strText)) {
    // Sent, so the handler of WM_GAME_ENTERED has finished before OnEnterGame starts the
    // statistics timer.
    SendMessage(WM_GAME_ENTERED, 0, 0);
    OnEnterGame();
    return 1;
  }
  LogPrintf("enter game failed: %s", (LPCSTR)strText);
  // The text must be up before Sleep, which halts this thread's message loop. The posted WM_CLOSE
  // then takes the usual way through OnClose.
  pApp->ShowWaitText(strText, TRUE);
  Sleep(APP_FAIL_WAIT_MS);
  PostMessage(WM_CLOSE, 0, 0);
  return 0;
}

LRESULT CGameFrameWnd::OnBrowserDone(WPARAM wParam, LPARAM lParam) {
  // The message hands over ownership of the request, so it is freed before the application is
  // looked at, and also when there is none.
  delete (BrowserRequest*)wParam;
  CGameApp* pApp = GetGameApp();
  if (pApp != NULL) pApp->ShowWaitText(NULL, FALSE);
  return 0;
}

LRESULT CGameFrameWnd::OnNoticeReady(WPARAM wParam, LPARAM lParam) {
  ::OnNoticeReady(this, (void*)wParam);
  return 0;
}
