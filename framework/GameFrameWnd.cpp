// CGameFrameWnd: construction, the virtual slots' framework behaviour, creation and the lobby
// watch.
#include "framework/GameFrameWnd.h"

#include "framework/GameApp.h"
#include "net/DailyLog.h"

IMPLEMENT_DYNCREATE(CGameFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CGameFrameWnd, CFrameWnd)
  ON_WM_CREATE()
  ON_WM_TIMER()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CGameFrameWnd::CGameFrameWnd()
    : m_nLobbyTimer(0),
      m_nNoticeTimer(0),
      m_nCloseTimer(0),
      m_nNetStatTimer(0),
      m_listNoticeRequests(FRAME_NOTICE_BLOCK),
      m_bAutoClose(TRUE) {}

CGameFrameWnd::~CGameFrameWnd() {
  while (!m_listNoticeRequests.IsEmpty()) FreeNoticeRequest(m_listNoticeRequests.RemoveHead());
}

void CGameFrameWnd::FreeNoticeRequest(void* pRequest) {}
void CGameFrameWnd::StartNoticeDownload() {}

BOOL CGameFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  cs.style &= ~(LONG)FWS_ADDTOTITLE;
  return TRUE;
}

void CGameFrameWnd::ActivateFrame(int nCmdShow) {
  SetMenu(NULL);
  CFrameWnd::ActivateFrame(nCmdShow);
}

CWnd* CGameFrameWnd::GetSkinMenuOwner() { return NULL; }
CGameTableView* CGameFrameWnd::GetTableView() { return NULL; }
CGameChatView* CGameFrameWnd::GetChatView() { return NULL; }
CGamePlayerView* CGameFrameWnd::GetPlayerView() { return NULL; }
CGameSafeBoxView* CGameFrameWnd::GetSafeBoxView() { return NULL; }
void CGameFrameWnd::OnLobbyData(const BYTE* pData, int nLength) {}
void CGameFrameWnd::ApplySkin() {}
void CGameFrameWnd::OnConnectionLost() {}
void CGameFrameWnd::OnUserLeft(const LobbyUserLeftBlock& block) {}
BOOL CGameFrameWnd::ConfirmExit() { return TRUE; }
int CGameFrameWnd::GetPlayerViewHeight() { return 0; }

void CGameFrameWnd::SetNetStatTimer(int nSeconds) {
  if (m_nNetStatTimer != 0) KillTimer(m_nNetStatTimer);
  m_nNetStatTimer = SetTimer(FRAME_TIMER_NETSTAT, (UINT)nSeconds * 1000, NULL);
}

void CGameFrameWnd::OnEnterGame() { SetNetStatTimer(60); }

void CGameFrameWnd::SwitchSkin(LPCSTR pszSkinPath) {}

void CGameFrameWnd::OnLobbySnapshot(const BYTE* pData, int nLength) {}
void CGameFrameWnd::OnLookerOnArrived(const SeatRecord& record) {}
void CGameFrameWnd::OnLobbyUserLeft(const LobbyUserLeftBlock& block) {}
void CGameFrameWnd::OnLobbyUserDetails(const SeatRecord& record) {}

int CGameFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  m_nLobbyTimer = SetTimer(FRAME_TIMER_LOBBY, 1000, NULL);
  return 0;
}

void CGameFrameWnd::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == FRAME_TIMER_LOBBY) {
    CGameApp* pApp = GetGameApp();
    if (pApp != NULL && !IsWindow(pApp->GetLobbyHwnd())) PostQuitMessage(0);
  }
  CFrameWnd::OnTimer(nIDEvent);
}

void CGameFrameWnd::OnDestroy() {
  UINT_PTR* apTimers[] = {&m_nLobbyTimer, &m_nNoticeTimer, &m_nCloseTimer, &m_nNetStatTimer};
  for (UINT_PTR* pTimer : apTimers) {
    if (*pTimer != 0) KillTimer(*pTimer);
    *pTimer = 0;
  }
  CFrameWnd::OnDestroy();
}
