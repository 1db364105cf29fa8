// CGameNotify: the game's notifications, each read into the game state by its reader (a
// payload too short for its fields is logged and dropped), then handed to the panes.
#include "game/GameNotify.h"

#include "framework/AdvertView.h"
#include "framework/FrameworkMessages.h"
#include "game/GameNotifyState.h"
#include "game/GamePaneCalls.h"
#include "game/MainFrame.h"
#include "game/VornApp.h"

#include <cstring>
#include <vector>

namespace {

// Routes the server's notifications: the game's own ids are handled here, the rest by the
// framework's handler. The usual path is to check and store the payload through a reader that
// answers FALSE for a bad one, stop there on FALSE, and otherwise tell the panes and the chat. The
// state is written before the panes are called, because several of those calls pass no payload.
// Some ids go straight to the table pane without touching the state here.
CVornApp* App() { return GetVornApp(); }

CAdvertView* AdvertPane() {
  CVornApp* pApp = App();
  CMainFrame* pFrame = pApp != NULL ? pApp->GetMainFrame() : NULL;
  return pFrame != NULL ? dynamic_cast<CAdvertView*>(pFrame->GetAdvertPane()) : NULL;
}

}  // namespace

void CGameNotify::Dispatch(UINT nId, const BYTE* pData, int nLength) {
  // The handlers called from the switch use App() without testing it, so a missing application is
  // sorted out here. An id must stand both in IsGameNotification and in the switch: listed only in
  // the first, it would reach neither a handler nor the framework.
  if (App() == NULL || !IsGameNotification(nId)) {
    CGameNotifyHandler::Dispatch(nId, pData, nLength);
    return;
  }
  switch (nId) {
    case NOTIFY_PLAYER_READY: OnPlayerReady(pData, nLength); break;
    case NOTIFY_ROUND_START: OnRoundStart(pData, nLength); break;
    case NOTIFY_ROUND_RESULT: OnRoundResult(pData, nLength); break;
    case NOTIFY_TRICK_WON: TableOnTrickWon(pData, nLength); break;
    case NOTIFY_CLEAR_READY: ClearReadyMarks(); break;
    case NOTIFY_RANKING_ADDRESS: OnRankingAddress(pData, nLength); break;
    case NOTIFY_ASK_SEE_CARDS: OnAskSeeCards(pData, nLength); break;
    case NOTIFY_LOOK_PERMISSION: OnLookPermission(pData, nLength); break;
    case NOTIFY_CARDS_PLAYED: TableOnCardsPlayed(pData, nLength); break;
    case NOTIFY_THROW_FAILED: TableOnThrowFailed(pData, nLength); break;
    case NOTIFY_WATCHED_HAND: TableOnLookOnHand(pData, nLength); break;
    case NOTIFY_TRUMP_CALLED: OnTrumpCalled(pData, nLength); break;
    case NOTIFY_CALL_ENDED: OnCallEnded(pData, nLength); break;
    case NOTIFY_PLAY_PHASE: OnPlayPhase(); break;
    case NOTIFY_EXIT_REQUEST: OnExitRequest(pData, nLength); break;
    case NOTIFY_EXIT_ANSWER: OnExitAnswer(pData, nLength); break;
    case NOTIFY_CONNECTIONS: TableOnConnectionChanged(pData, nLength); break;
    case NOTIFY_TAKEN_OVER: OnTakenOver(pData, nLength); break;
  }
}

void CGameNotify::OnScoresChanged(const BYTE* pData, int nLength) {
  CGameNotifyHandler::OnScoresChanged(pData, nLength);
}

void CGameNotify::OnPlayerReady(const BYTE* pData, int nLength) {
  // Both values are filled in only when the reader accepts the payload, so they are not used
  // before its check.
  int nUserId = 0, nChair = -1;
  if (!ApplyPlayerReady(*App()->GetGameInfo(), pData, nLength, &nUserId, &nChair))
    return;
  // The own click announces its ready at once; the server's notice of it adds no second line.
  if (TableAnnounceReady(nChair, nUserId))
    ChatReadyLine(pData, nLength);
  TableOnPlayerReady(pData, nLength);
}

// The framework's own game start takes the same path as the game's round start, with the same
// checks; a rejected record is logged under the round start id.
void CGameNotify::OnGameStart(const BYTE* pData, int nLength) { OnRoundStart(pData, nLength); }

void CGameNotify::OnRoundStart(const BYTE* pData, int nLength) {
  // The whole record is checked before anything is stored, so a rejected start leaves the running
  // state and the panes as they were.
  if (!ApplyRoundStart(*App()->GetGameInfo(), pData, nLength, NULL))
    return;
  RefreshRanking();
  ChatRoundLine();
  TableOnRoundStart(pData, nLength);
  ScoreClearPointCards();
  // The list of allowed lookers is cleared for a player at each round start; a looker-on's is left
  // alone.
  if (!App()->IsLookOn())
    PlayerClearAllowedLookers();
}

void CGameNotify::OnRoundResult(const BYTE* pData, int nLength) {
  // This marks the round as ended but leaves the banker in the state unchanged.
  if (!ApplyRoundResult(*App()->GetGameInfo(), pData, nLength, NULL))
    return;
  RefreshRanking();
  PlayerOnGameResult(pData, nLength);
  TableOnGameResult(pData, nLength);
}

void CGameNotify::ClearReadyMarks() {
  TableClearReadyMarks();
  // The waiting display belongs between rounds; marks cleared while a round runs must not bring it
  // up.
  if (!App()->GetGameInfo()->IsRoundRunning())
    TableShowWaiting(TRUE);
}

void CGameNotify::OnRankingAddress(const BYTE* pData, int nLength) {
  char szAddress[RANKING_ADDRESS_SIZE];
  if (!ReadRankingAddress(pData, nLength, szAddress))
    return;
  App()->SetAdvertAddress(szAddress);
  // The pane navigates to its copy and frees it.
  size_t nSize = strlen(szAddress) + 1;
  // The message is handled after this method has returned, when szAddress no longer exists, so the
  // text travels in a heap block.
  char* pszCopy = new char[nSize];
  memcpy(pszCopy, szAddress, nSize);
  CAdvertView* pAdvert = AdvertPane();
  // The block has one owner at a time: the pane once the message is posted, this method when there
  // is no window or posting fails. Freeing it after a successful post would leave the pane a dead
  // pointer.
  if (pAdvert == NULL || pAdvert->GetSafeHwnd() == NULL ||
      !pAdvert->PostMessage(WM_ADVERT_NAVIGATE, (WPARAM)pszCopy, 0))
    delete[] pszCopy;
}

void CGameNotify::RefreshRanking() {
  LPCSTR pszAddress = App()->GetAdvertAddress();
  CAdvertView* pAdvert = AdvertPane();
  // An address that was received empty counts like none at all, so nothing is clicked.
  if (pszAddress == NULL || pszAddress[0] == 0 || pAdvert == NULL)
    return;
  pAdvert->GetHtmlCtrl().ClickElement("刷新排名");
}

void CGameNotify::OnAskSeeCards(const BYTE* pData, int nLength) {
  int nLooker = 0;
  if (!ReadNotifyWord(NOTIFY_ASK_SEE_CARDS, pData, nLength, 0, &nLooker))
    return;
  CVornApp* pApp = App();
  // A request is dropped without a box when the player refuses all such requests or has this
  // looker on the unwelcome list.
  if (pApp->GetRejectKanPaiAsk() != 0 || pApp->IsUnwelcomePlayer(nLooker))
    return;
  PlayerShowLookOnRequest(nLooker);
}

void CGameNotify::OnLookPermission(const BYTE* pData, int nLength) {
  int nAllowed = 0;
  // Reading the word at 20 makes sure that the payload has at least 24 bytes before the panes get
  // it; they read the flag from the payload themselves.
  if (!ReadNotifyWord(NOTIFY_LOOK_PERMISSION, pData, nLength, 20, &nAllowed))
    return;
  TableOnLookPermission(pData, nLength);
  ChatLookLine(pData, nLength);
}

void CGameNotify::OnTrumpCalled(const BYTE* pData, int nLength) {
  if (!ApplyTrumpCalled(*App()->GetGameInfo(), pData, nLength))
    return;
  TableOnTrumpCalled(pData, nLength);
}

void CGameNotify::OnCallEnded(const BYTE* pData, int nLength) {
  // The count is corrected in the payload for the panes: work on a copy of the frame's block.
  std::vector<BYTE> payload;
  if (pData != NULL && nLength > 0) payload.assign(pData, pData + nLength);
  // An absent or empty payload gives an empty vector, which the reader rejects for its length.
  if (!ApplyCallEnded(*App()->GetGameInfo(), payload.data(), (int)payload.size()))
    return;
  App()->PlayGameSound(2008, 5);
  // The panel shows the trump call from the state, so it is redrawn after the new status, card and
  // count are stored.
  App()->GetGameInfo()->RefreshInfoPanel();
  // The reader needs 24 bytes to succeed, so at this point nLength equals the size of the copy.
  TableOnCallEnded(payload.data(), nLength);
  ChatCallLine();
}

void CGameNotify::OnPlayPhase() {
  ApplyPlayPhase(*App()->GetGameInfo());
  TableOnPlayPhaseStart();
}

void CGameNotify::OnExitRequest(const BYTE* pData, int nLength) {
  int nRequester = 0;
  char szReason[EXIT_NOTE_REASON_BYTES];
  // The reader sets the reason to an empty text before its check, and the requester only on
  // success.
  if (!ReadExitRequest(pData, nLength, &nRequester, szReason))
    return;
  PlayerShowExitRequest(nRequester, szReason);
  App()->AppendChatLine(MakeExitRequestLine(App()->GetPlayerName(nRequester)));
}

void CGameNotify::OnExitAnswer(const BYTE* pData, int nLength) {
  int nAnswerer = 0, nRequester = 0;
  BOOL bAgreed = FALSE;
  if (!ReadExitAnswer(pData, nLength, &nAnswerer, &nRequester, &bAgreed))
    return;
  App()->AppendChatLine(MakeExitAnswerLine(App()->GetPlayerName(nAnswerer), bAgreed,
                                           App()->GetPlayerName(nRequester)));
}

void CGameNotify::OnTakenOver(const BYTE* pData, int nLength) {
  int nChair = 0;
  if (!ReadTakenOver(pData, nLength, &nChair))
    return;
  CGameInfo* pInfo = App()->GetGameInfo();
  int nClock = SeatClockPosition();
  // Whether the auto-step timer is pending is known only by stopping it; stop it only for
  // the chair that holds the clock.
  TakenOverAction action =
      DecideTakenOver(pInfo->GetStatus(), pInfo->ChairToScreen(nChair), nClock, TRUE);
  if (action.bIgnore)
    return;
  if (action.bStopTimer)
    TableStopAutoStep();
  if (action.bResetClock)
    SetSeatClockSeconds(pInfo->GetThrowWait());
}

void CGameNotify::OnPlayerQuit(const BYTE* pData, int nLength) {
  // A notice without the leaving chair, or with one not at the table, is dropped whole.
  int nChair = 0;
  if (!ReadPlayerQuit(pData, nLength, &nChair))
    return;
  // The base handler runs after the check, so a malformed notice has no effect in the framework
  // either.
  CGameNotifyHandler::OnPlayerQuit(pData, nLength);
  CWnd* pMain = AfxGetMainWnd();
  if (pMain != NULL && pMain->GetSafeHwnd() != NULL)
    pMain->SetForegroundWindow();
  TableSetGameOver();
  int nSeconds = 10;
  App()->ShowCountdownNotice(
      MakePlayerQuitText(App()->GetSeatDisplayName(nChair), pData, nLength), "确定", "取消",
      &nSeconds, 65);
}

void CGameNotify::OnChat(const BYTE* pData, int nLength) {
  CGameNotifyHandler::OnChat(pData, nLength);
  TableShowChatBubble(pData, nLength);
}

void CGameNotify::OnSeatNames(const BYTE* pData, int nLength) {
  // The refills below get no payload, so the base handler must have processed the names first.
  CGameNotifyHandler::OnSeatNames(pData, nLength);
  PlayerRefillSeats();
  SeatFillNames();
  TableRedrawNow();
  ResultBoardRedrawNow();
}
