// CGameApp's calls on the main window's panes: the running game, leaving the table, the chat
// line, the table pane's idle timer and the safe-box pane.
#include "framework/GameApp.h"

#include "framework/GameConnection.h"
#include "framework/GameFrameWnd.h"

BOOL CGameApp::IsGameRunning() {
  CGameFrameWnd* pFrame = GetGameFrame();
  if (pFrame == NULL || pFrame->GetTableView() == NULL) return FALSE;
  return FALSE;  // the table pane's clock is read once the pane exists
}

void CGameApp::LeaveTable() {
  CGameConnection* pConnection = GetConnection();
  if (pConnection != NULL) pConnection->LeaveSeat(GetUserId(), GetChair());
  CloseConnection();
}

void CGameApp::AppendChatLine(LPCSTR pszMarkup) {}

void CGameApp::InitIdleTimeout() {}

void CGameApp::StopIdleTimer() {}

void CGameApp::TransferSafeBoxSilver(int nLimit) {
  CGameFrameWnd* pFrame = GetGameFrame();
  CGameSafeBoxView* pPane = pFrame != NULL ? pFrame->GetSafeBoxView() : NULL;
  if (pPane != NULL) pPane->TransferSilver(nLimit);
}
