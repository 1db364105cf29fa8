// CGameApp's calls on the main window's panes: the running game, leaving the table, the chat
// line, the table pane's idle timer and the safe-box pane.
#include "framework/GameApp.h"

#include "framework/GameChatView.h"
#include "framework/GameConnection.h"
#include "framework/GameFrameWnd.h"
#include "framework/GameTableView.h"

// The main window's table pane, or null.
static CGameTableView* TablePaneOf(CGameApp* pApp) {
  // Passes a missing frame on as null, so the callers need to test only the pane.
  CGameFrameWnd* pFrame = pApp->GetGameFrame();
  return pFrame != NULL ? pFrame->GetTableView() : NULL;
}

// The cast gives null both without a main window and for one of another class.
CGameFrameWnd* CGameApp::GetGameFrame() { return dynamic_cast<CGameFrameWnd*>(AfxGetMainWnd()); }

BOOL CGameApp::IsGameRunning() {
  CGameTableView* pTable = TablePaneOf(this);
  // A game counts as running while the table pane's clock timer has an id other than 0.
  return pTable != NULL && pTable->GetClockTimerId() != 0;
}

void CGameApp::LeaveTable() {
  CGameConnection* pConnection = GetConnection();
  // The seat is given up while the connection is still open; closing it comes last, after the
  // table pane is reset.
  if (pConnection != NULL) pConnection->LeaveSeat(GetUserId(), GetChair());
  CGameTableView* pTable = TablePaneOf(this);
  if (pTable != NULL) pTable->ResetTable();
  CloseConnection();
}

void CGameApp::AppendChatLine(LPCSTR pszMarkup) {
  CGameFrameWnd* pFrame = GetGameFrame();
  CGameChatView* pChat = pFrame != NULL ? pFrame->GetChatView() : NULL;
  // Sent and not posted: the message carries only the pointer, so the text must stay valid until
  // the pane has read it.
  if (pChat != NULL && pChat->GetSafeHwnd() != NULL && pszMarkup != NULL)
    pChat->SendMessage(WM_CHAT_APPEND, (WPARAM)pszMarkup, 0);
}

void CGameApp::InitIdleTimeout() {
  CGameTableView* pTable = TablePaneOf(this);
  if (pTable != NULL) pTable->InitIdleTimeout();
}

void CGameApp::StopIdleTimer() {
  CGameTableView* pTable = TablePaneOf(this);
  if (pTable != NULL) pTable->StopIdleTimer();
}

void CGameApp::TransferSafeBoxSilver(int nLimit) {
  CGameFrameWnd* pFrame = GetGameFrame();
  CGameSafeBoxView* pPane = pFrame != NULL ? pFrame->GetSafeBoxView() : NULL;
  if (pPane != NULL) pPane->TransferSilver(nLimit);
}
