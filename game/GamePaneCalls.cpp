// The calls on the panes. Each finds its pane through the main frame and skips a pane that
// the frame does not have (the chat pane may be the blank one, the others fail the frame).
#include "game/GamePaneCalls.h"

#include "game/AdvertBetViewEx.h"
#include "game/ChatView.h"
#include "game/ChatView2.h"
#include "game/MainFrame.h"
#include "game/OperateView.h"
#include "game/ResultDlg.h"
#include "game/TableView.h"
#include "game/UserInfoDlg.h"
#include "game/VornApp.h"

namespace {
// The frame is looked up afresh on each call, so no pane pointer is kept here that could outlive
// its window. Without an application object the answer is NULL, and the finders below pass that
// on.
CMainFrame* Frame() {
  CVornApp* pApp = GetVornApp();
  return pApp != NULL ? pApp->GetMainFrame() : NULL;
}
// dynamic_cast answers NULL both for a missing pane and for one of another class, so callers need
// a single test.
CTableView* Table() {
  CMainFrame* pFrame = Frame();
  return pFrame != NULL ? dynamic_cast<CTableView*>(pFrame->GetTablePane()) : NULL;
}
CAdvertBetViewEx* Score() {
  CMainFrame* pFrame = Frame();
  return pFrame != NULL ? dynamic_cast<CAdvertBetViewEx*>(pFrame->GetScoreBoard()) : NULL;
}
CChatView* Chat() {
  CMainFrame* pFrame = Frame();
  return pFrame != NULL ? dynamic_cast<CChatView*>(pFrame->GetChatPane()) : NULL;
}
COperateView* Operate() {
  CMainFrame* pFrame = Frame();
  return pFrame != NULL ? dynamic_cast<COperateView*>(pFrame->GetOperatePane()) : NULL;
}
}  // namespace

// Takes NULL, so a finder's result can be passed straight in. SendMessage returns only after the
// pane's handler has run.
void SendGameEntered(CWnd* pPane) {
  if (pPane != NULL && pPane->GetSafeHwnd() != NULL)
    pPane->SendMessage(WM_GAME_ENTERED, 0, 0);
}

// ---- the panes' classes ----

CRuntimeClass* GetTablePaneClass() { return RUNTIME_CLASS(CTableView); }
CRuntimeClass* GetOperatePaneClass() { return RUNTIME_CLASS(COperateView); }
CRuntimeClass* GetScorePaneClass() { return RUNTIME_CLASS(CAdvertBetViewEx); }
CRuntimeClass* GetChatPaneClass() { return RUNTIME_CLASS(CChatView); }
CRuntimeClass* GetBlankChatPaneClass() { return RUNTIME_CLASS(CChatView2); }

// The caller must keep the returned dialog and hand it back as pDialog next time, because NULL
// creates another one. pRecord must point to a record.
CWnd* ShowUserInfoDialog(CWnd* pDialog, CWnd* pFrame, SeatRecord* pRecord, CWnd* pPlayerPane,
                         CWnd* pTablePane) {
  CUserInfoDlg* pInfo = dynamic_cast<CUserInfoDlg*>(pDialog);
  if (pInfo == NULL) {
    pInfo = new CUserInfoDlg();
    // The dialog is modeless and lives on the heap past this call. When Create fails it is deleted
    // here, so the caller gets NULL and has nothing to free.
    if (!pInfo->Create(FRAME_USER_INFO_DIALOG, pFrame)) {
      delete pInfo;
      return NULL;
    }
  }
  CRect rcDialog, rcPlayer, rcTable;
  pInfo->GetWindowRect(&rcDialog);
  if (pPlayerPane != NULL && pTablePane != NULL) {
    pPlayerPane->GetWindowRect(&rcPlayer);
    pTablePane->GetWindowRect(&rcTable);
    // Puts the dialog's right edge 5 pixels left of the player pane: with the pane's left at 800
    // and a dialog 200 wide, the left edge is 800 - 5 - 200 = 595 and the right edge 795.
    // SWP_NOSIZE makes the two zeros ignored.
    pInfo->SetWindowPos(NULL, rcPlayer.left - 5 - rcDialog.Width(), rcTable.top, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  pInfo->ShowRecord(*pRecord);
  pInfo->RedrawWindow();
  pInfo->ShowWindow(SW_SHOW);
  return pInfo;
}

void FocusChatInput(CWnd* pChatPane) {
  CChatView* pChat = dynamic_cast<CChatView*>(pChatPane);
  if (pChat == NULL)
    return;
  CWnd* pFocus = CWnd::GetFocus();
  CWnd* pInput = &pChat->GetInputBox();
  // The focus may sit in the input box itself or in a child window of it, and both count as being
  // in the input. With no focus window in this thread, or one without a parent, the focus is left
  // alone.
  if (pFocus != NULL && pFocus->GetParent() != NULL && pFocus->GetParent() != pInput &&
      pFocus != pInput)
    pChat->FocusInput();
}

// ---- the table view and its seat panel ----

void TableOnPlayerReady(const BYTE* p, int n) { if (CTableView* t = Table()) t->OnPlayerReady(p, n); }
BOOL TableAnnounceReady(int nChair, int nUserId) {
  CTableView* t = Table();
  // Without a table view there is no record of earlier announcements, so the answer is TRUE and
  // the user counts as newly ready.
  return t == NULL || t->m_ready.Announce(nChair, nUserId);
}
void TableOnRoundStart(const BYTE* p, int n) { if (CTableView* t = Table()) t->OnRoundStart(p, n); }
void TableOnGameResult(const BYTE* p, int n) { if (CTableView* t = Table()) t->OnGameResult(p, n); }
void TableOnTrickWon(const BYTE* p, int n) { if (CTableView* t = Table()) t->OnTrickWon(p, n); }
void TableOnLookPermission(const BYTE* p, int n) {
  if (CTableView* t = Table()) t->OnLookPermission(p, n);
}
void TableOnCardsPlayed(const BYTE* p, int n) { if (CTableView* t = Table()) t->OnCardsPlayed(p, n); }
void TableOnThrowFailed(const BYTE* p, int n) { if (CTableView* t = Table()) t->OnThrowFailed(p, n); }
void TableOnLookOnHand(const BYTE* p, int n) { if (CTableView* t = Table()) t->OnLookOnHand(p, n); }
void TableOnTrumpCalled(const BYTE* p, int n) { if (CTableView* t = Table()) t->OnTrumpCalled(p, n); }
void TableOnCallEnded(const BYTE* p, int n) { if (CTableView* t = Table()) t->OnCallEnded(p, n); }
void TableOnPlayPhaseStart() { if (CTableView* t = Table()) t->OnPlayPhaseStart(); }
void TableOnConnectionChanged(const BYTE* p, int n) {
  if (CTableView* t = Table()) t->OnConnectionChanged(p, n);
}
void TableShowChatBubble(const BYTE* p, int n) { if (CTableView* t = Table()) t->ShowChatBubble(p, n); }
void TableSetGameOver() { if (CTableView* t = Table()) t->SetGameOver(TRUE); }
void TableClearReadyMarks() { if (CTableView* t = Table()) t->ClearReadyMarks(); }
void TableShowWaiting(BOOL bShow) { if (CTableView* t = Table()) t->ShowWaiting(bShow); }
void TablePrepareNextRound(int nBanker, int nLevel) {
  if (CTableView* t = Table()) t->PrepareNextRound(nBanker, nLevel);
}
void TableLoadSkin(CWnd* pTablePane) {
  CTableView* t = dynamic_cast<CTableView*>(pTablePane);
  if (t != NULL && t->GetSafeHwnd() != NULL) t->LoadSkin();
}
void TableDrawCardCorner(CDC* pDC, int nCard, int x, int y) {
  CTableView* t = Table();
  if (t == NULL || pDC == NULL) return;
  // The face drawn through its mask, clipped to its top-left corner.
  int nSaved = pDC->SaveDC();
  // IntersectClipRect can only shrink the clip region, so the DC is saved first and restored
  // after, or the caller's later drawing would stay cut. At (100, 50) the clip spans 100 to 116
  // across and 50 to 80 down, right and bottom edges excluded.
  pDC->IntersectClipRect(x, y, x + 16, y + 30);
  t->DrawCardFace(pDC, x, y, nCard);
  pDC->RestoreDC(nSaved);
}
BOOL TableStopAutoStep() {
  CTableView* t = Table();
  return t != NULL && t->StopAutoStepTimer();
}
int SeatClockPosition() {
  CTableView* t = Table();
  // -1 also stands for no table view, so callers see the same answer as for a clock that does not
  // run.
  return t != NULL ? t->GetSeatPanel()->GetClockPosition() : -1;
}
void SetSeatClockSeconds(int nSeconds) {
  if (CTableView* t = Table()) t->GetSeatPanel()->SetClockSeconds(nSeconds);
}
void SeatFillNames() { if (CTableView* t = Table()) t->GetSeatPanel()->FillNames(); }
void TableRedrawNow() {
  CTableView* t = Table();
  // RedrawWindow paints before it returns, while TableInvalidate only marks the area and lets
  // several changes share one later paint.
  if (t != NULL && t->GetSafeHwnd() != NULL) t->RedrawWindow();
}
void TableInvalidate() {
  CTableView* t = Table();
  if (t != NULL && t->GetSafeHwnd() != NULL) t->Invalidate();
}
void TableSendEntered() { SendGameEntered(Table()); }

void ResultBoardRedrawNow() {
  CMainFrame* pFrame = Frame();
  CResultDlg* pBoard = pFrame != NULL ? pFrame->GetResultBoard() : NULL;
  if (pBoard != NULL && pBoard->GetSafeHwnd() != NULL && !pBoard->m_bClosed)
    pBoard->RedrawWindow();
}

void TableForgetResultBoard(CWnd* pBoard) {
  CMainFrame* pFrame = Frame();
  // ResultBoardRedrawNow takes its board from the frame, so a board must be reported here before
  // its object goes away.
  if (pFrame != NULL) pFrame->ForgetResultBoard(pBoard);
}

// ---- the score board ----

void ScoreClearPointCards() { if (CAdvertBetViewEx* s = Score()) s->ClearPointCards(); }
void ScoreBoardRedraw() {
  CAdvertBetViewEx* s = Score();
  if (s == NULL || s->GetSafeHwnd() == NULL) return;
  s->Invalidate();
  // UpdateWindow paints at once, but only if some area is invalid, so Invalidate has to come
  // first.
  s->UpdateWindow();
}
void ScoreSendEntered() { SendGameEntered(Score()); }

// ---- the chat pane ----

BOOL HasChatPane() { return Chat() != NULL; }
void ChatReadyLine(const BYTE* p, int n) { if (CChatView* c = Chat()) c->AppendReadyLine(p, n); }
void ChatRoundLine() { if (CChatView* c = Chat()) c->AppendRoundStartLine(); }
void ChatCallLine() { if (CChatView* c = Chat()) c->AppendTrumpLine(); }
void ChatLookLine(const BYTE* p, int n) {
  if (CChatView* c = Chat()) c->AppendLookPermissionLine(p, n);
}
void ChatSendEntered() { SendGameEntered(Chat()); }

// ---- the operation pane ----

void OperateLoadSkin(CWnd* pOperatePane) {
  COperateView* o = dynamic_cast<COperateView*>(pOperatePane);
  if (o != NULL && o->GetSafeHwnd() != NULL) o->LoadSkin();
}
void OperateSendEntered() { SendGameEntered(Operate()); }
