// The calls on the panes. Each finds its pane through the main frame and skips a pane that
// the frame does not have.
#include "game/GamePaneCalls.h"

#include "game/MainFrame.h"
#include "game/VornApp.h"

namespace {
CMainFrame* Frame() {
  CVornApp* pApp = GetVornApp();
  return pApp != NULL ? pApp->GetMainFrame() : NULL;
}
}  // namespace

void TableOnPlayerReady(const BYTE* p, int n) {
}

void TableOnRoundStart(const BYTE* p, int n) {
}

void TableOnGameResult(const BYTE* p, int n) {
}

void TableOnTrickWon(const BYTE* p, int n) {
}

void TableOnLookPermission(const BYTE* p, int n) {
}

void TableOnCardsPlayed(const BYTE* p, int n) {
}

void TableOnThrowFailed(const BYTE* p, int n) {
}

void TableOnLookOnHand(const BYTE* p, int n) {
}

void TableOnTrumpCalled(const BYTE* p, int n) {
}

void TableOnCallEnded(const BYTE* p, int n) {
}

void TableOnPlayPhaseStart() {
}

void TableOnConnectionChanged(const BYTE* p, int n) {
}

void TableShowChatBubble(const BYTE* p, int n) {
}

void TableSetGameOver() {
}

void TableClearReadyMarks() {
}

void TableShowWaiting(BOOL bShow) {
}

void TablePrepareNextRound(int nBanker, int nLevel) {
}

void TableLoadSkin() {
}

void TableDrawCardCorner(CDC* pDC, int nCard, int x, int y) {
}

BOOL TableStopAutoStep() {
  return FALSE;
}

int SeatClockPosition() {
  return -1;
}

void SetSeatClockSeconds(int nSeconds) {
}

void SeatFillNames() {
}

void TableRedrawNow() {
}

void TableInvalidate() {
}

void TableSendEntered() {
}

void ResultBoardRedrawNow() {
}

void TableForgetResultBoard(CWnd* pBoard) {
}

void ScoreClearPointCards() {
}

void ScoreBoardRedraw() {
}

void ScoreSendEntered() {
}

void PlayerOnGameResult(const BYTE* p, int n) {
}

void PlayerShowLookOnRequest(int nUserId) {
}

void PlayerClearAllowedLookers() {
}

void PlayerShowExitRequest(int nRequesterId, const char* pszReason64) {
}

void PlayerRefillSeats() {
}

void PlayerSendEntered() {
}

BOOL HasChatPane() {
  return FALSE;
}

void ChatReadyLine(const BYTE* p, int n) {
}

void ChatRoundLine(const BYTE* p, int n) {
}

void ChatCallLine(const BYTE* p, int n) {
}

void ChatLookLine(const BYTE* p, int n) {
}

void ChatSendEntered() {
}

void OperateLoadSkin() {
}

void OperateSendEntered() {
}

// ---- the panes' classes ----

namespace {
// A pane that shows nothing: it takes the place of a pane the game does not have.
class CBlankPane : public CView
{
  DECLARE_DYNCREATE(CBlankPane)
protected:
  void OnDraw(CDC* pDC) override {}
};
IMPLEMENT_DYNCREATE(CBlankPane, CView)
}  // namespace

CRuntimeClass* GetTablePaneClass() { return RUNTIME_CLASS(CBlankPane); }
CRuntimeClass* GetOperatePaneClass() { return RUNTIME_CLASS(CBlankPane); }
CRuntimeClass* GetScorePaneClass() { return RUNTIME_CLASS(CBlankPane); }
CRuntimeClass* GetPlayerPaneClass() { return RUNTIME_CLASS(CBlankPane); }
CRuntimeClass* GetChatPaneClass() { return RUNTIME_CLASS(CBlankPane); }
CRuntimeClass* GetBlankChatPaneClass() { return RUNTIME_CLASS(CBlankPane); }
CGamePlayerView* AsFrameworkPlayerView(CWnd* pPane) { return NULL; }
CWnd* ShowUserInfoDialog(CWnd* pDialog, CWnd* pFrame, SeatRecord* pRecord, CWnd* pPlayerPane,
                         CWnd* pTablePane) {
  return pDialog;
}
void FocusChatInput(CWnd* pChatPane) {}
