// CMainFrame as the host of the game's panes: what the table view hands to the score board,
// the chat pane and the result board, and what the panes ask of the game around them.
#include "game/MainFrame.h"

#include "game/AdvertBetViewEx.h"
#include "game/ChatView.h"
#include "game/ExitAnswerDlg.h"
#include "game/ResultDlg.h"
#include "game/TableView.h"
#include "game/VornApp.h"
#include "net/DailyLog.h"
#include "res/dialogs/GameAppResource.h"

#include <cstring>

namespace {
// Passes calls between the game's panes and the application, so a pane can ask the frame instead
// of knowing the other panes. Score, chat and table calls cast the frame's stored CWnd pointer to
// the concrete pane on each call; when the pane is absent or of another class, a void call does
// nothing and a query answers a fixed fallback. State and request calls go straight to the
// application object, which must exist by then. The result board and the exit popup are created
// here on demand.
CAdvertBetViewEx* ScoreOf(CWnd* pPane) { return dynamic_cast<CAdvertBetViewEx*>(pPane); }
CTableView* TableOf(CWnd* pPane) { return dynamic_cast<CTableView*>(pPane); }
}  // namespace

// Compares addresses only, so a board other than the stored one changes nothing. Once the pointer
// is cleared, the next ShowResult creates a new board.
void CMainFrame::ForgetResultBoard(CWnd* pBoard) {
  if (pBoard != NULL && pBoard == m_pResultDlg)
    m_pResultDlg = NULL;
}

void CMainFrame::AddRoundScores(const GameResultRecord& result) {
  if (CAdvertBetViewEx* s = ScoreOf(m_pScoreBoard)) s->AddRoundScores(result);
}

void CMainFrame::AddScorePlayer(SeatRecord* pSeat) {
  CAdvertBetViewEx* s = ScoreOf(m_pScoreBoard);
  if (s != NULL && pSeat != NULL) s->AddPlayer(*pSeat);
}

void CMainFrame::RemoveScorePlayer(SeatRecord* pSeat) {
  CAdvertBetViewEx* s = ScoreOf(m_pScoreBoard);
  if (s != NULL && pSeat != NULL) s->RemovePlayer(*pSeat);
}

void CMainFrame::ResetScoreBoard() {
  if (CAdvertBetViewEx* s = ScoreOf(m_pScoreBoard)) s->Reset();
}

void CMainFrame::ClearPointCards() {
  if (CAdvertBetViewEx* s = ScoreOf(m_pScoreBoard)) s->ClearPointCards();
}

int CMainFrame::FindPointCard(int nCard) {
  CAdvertBetViewEx* s = ScoreOf(m_pScoreBoard);
  return s != NULL ? s->FindPointCard(nCard) : -1;
}

// Without a score board the answer is -1 and pPoint is left as the caller set it, so the point may
// be read only after an answer of 0 or more.
int CMainFrame::TakeFreePointSlot(POINT* pPoint, int nCard) {
  CAdvertBetViewEx* s = ScoreOf(m_pScoreBoard);
  return s != NULL ? s->TakeFreeSlot(pPoint, nCard) : -1;
}

void CMainFrame::AddPointCard(int nCard) {
  if (CAdvertBetViewEx* s = ScoreOf(m_pScoreBoard)) s->AddPointCard(nCard);
}

void CMainFrame::AppendChatNotice(LPCSTR pszMarkup) {
  CChatView* pChat = dynamic_cast<CChatView*>(m_pChatView);
  if (pChat != NULL && pszMarkup != NULL) pChat->AppendNotice(pszMarkup);
}

// The board is created on the first call and reused until ForgetResultBoard drops it. A failed
// creation leaves m_pResultDlg NULL, so the next call tries again.
void CMainFrame::ShowResult(const GameResultRecord& result, const TableResultSummary& summary) {
  if (m_pResultDlg == NULL) {
    CResultDlg* pBoard = new CResultDlg();
    if (!pBoard->Create(IDD_RESULT, NULL)) {
      LogPrintf("main frame: the result board could not be created");
      delete pBoard;
      return;
    }
    m_pResultDlg = pBoard;
  }
  // The summary is copied byte by byte between two separate types. The assertion compares their
  // sizes only, so a reordered field would still compile: keep the fields of both in the same
  // order.
  static_assert(sizeof(TableResultSummary) == sizeof(ResultSummary), "the board's nine ints");
  ResultSummary board;
  memcpy(&board, &summary, sizeof(board));
  // The closed mark of an earlier showing is cleared and the new figures are set before the window
  // becomes visible.
  m_pResultDlg->m_bClosed = FALSE;
  m_pResultDlg->SetSummary(&board);
  m_pResultDlg->ShowWindow(SW_SHOW);
}

void CMainFrame::DrawInfoPanel(CDC* pDC) { GetVornApp()->GetGameInfo()->DrawInfoPanel(pDC); }

void CMainFrame::CountAutoPlay() { GetVornApp()->GetGameInfo()->CountAutoPlay(); }

// Hands out a reference, so what a caller writes through it changes the application's own record.
GameStateRecord& CMainFrame::GetGameState() { return GetVornApp()->GetGameInfo()->GetState(); }

int CMainFrame::GetSavedBanker() { return GetVornApp()->GetGameInfo()->GetSavedBanker(); }

int CMainFrame::GetOwnChair() { return GetVornApp()->GetChair(); }

int CMainFrame::GetTableWidth() {
  CTableView* t = TableOf(m_pTableView);
  return t != NULL ? t->GetTableWidth() : 0;
}

int CMainFrame::GetTableHeight() {
  CTableView* t = TableOf(m_pTableView);
  return t != NULL ? t->GetTableHeight() : 0;
}

void CMainFrame::PaintTableBackground(CDC* pDC, const CRect& rect) {
  if (CTableView* t = TableOf(m_pTableView)) t->PaintBackground(pDC, rect);
}

// Black stands in when there is no table view.
COLORREF CMainFrame::GetTableColour() {
  CTableView* t = TableOf(m_pTableView);
  return t != NULL ? t->GetBackColour() : RGB(0, 0, 0);
}

void CMainFrame::StartClockTimer() {
  if (CTableView* t = TableOf(m_pTableView)) t->StartClockTimer();
}

// Without a table view the rectangle is all zeros, which is empty.
RECT CMainFrame::GetPlayedRect(int nPosition) {
  CTableView* t = TableOf(m_pTableView);
  RECT rect = {0, 0, 0, 0};
  return t != NULL ? t->GetLayout().GetPlayedOrigin(nPosition) : rect;
}

int CMainFrame::GetHandCount(int nPosition) {
  CTableView* t = TableOf(m_pTableView);
  return t != NULL ? t->GetLayout().GetHandCount(nPosition) : 0;
}

void CMainFrame::DrawCardFace(CDC* pDC, int x, int y, int nCard) {
  if (CTableView* t = TableOf(m_pTableView)) t->DrawCardFace(pDC, x, y, nCard);
}

void CMainFrame::ShowChatBubble(const BYTE* pRecord) {
  // The own chat record: 128 bytes, as the chat request carries it.
  if (CTableView* t = TableOf(m_pTableView)) t->ShowChatBubble(pRecord, 128);
}

// The result matters to the caller: CPlayerView changes its stored permission only when this is
// not FALSE.
BOOL CMainFrame::AnswerLookOn(int nLookerId, BOOL bAllow) {
  return GetVornApp()->GetRequest().AnswerLookOn(nLookerId, bAllow);
}

BOOL CMainFrame::AnswerExit(int nRequesterId, BOOL bAgree) {
  return GetVornApp()->GetRequest().AnswerExit(nRequesterId, bAgree);
}

// The popup is fully set up before Popup creates its window. After a success the frame keeps no
// pointer to it and does not delete it.
BOOL CMainFrame::PopupExitAnswer(CWnd* pOwner, int nRequesterId, const char* pszReason64,
                                 const ExitPopupPlace& place) {
  CExitAnswerDlg* pPopup = new CExitAnswerDlg(pOwner);
  pPopup->SetRequest(nRequesterId, pszReason64);
  pPopup->SetTopColour(place.crTop);
  pPopup->SetBottomColour(place.crBottom);
  pPopup->SetSize(place.nWidth, place.nHeight);
  pPopup->SetLeft(place.nLeft);
  pPopup->RaiseBottom(place.nRaise);
  pPopup->SetShowTime(place.nShowSeconds);
  if (!pPopup->Popup(IDD_EXIT_ANSWER, place.hWndFront)) {
    delete pPopup;  // no window: still ours
    return FALSE;
  }
  return TRUE;
}
