// Fuzz target: arbitrary bytes as the payload of a game notification or reply and as the
// seat table's records (the lobby's snapshot, the enter-game seat list, random seating, a
// table move, new seat names). A round result that was read goes on to the result board, the
// score history and the player list, and a seat record to the details dialog's texts. The
// first four bytes are a word the readers take as their code (and a round number); the
// payload is the rest and ends where the input ends.
#include "FuzzInput.h"

#include "framework/GamePlayerViewRows.h"
#include "framework/SeatTable.h"
#include "game/GameChatLines.h"
#include "game/GameInfo.h"
#include "game/GameNotifyState.h"
#include "game/GameRequestBodies.h"
#include "game/ResultDlgLines.h"
#include "game/ScoreBoardCore.h"
#include "game/UserInfoTexts.h"

namespace {

const int kOwnUserId = 1001;

// What a round result feeds: the board's lines, the kept scores, the seats' new values.
void FuzzResult(const GameResultRecord& result, int nRound) {
  ResultSummary summary;
  MakeResultSummary(result, summary);
  const CString astrNames[4] = {"a", "b", "c", "d"};
  ResultLine aLines[RESULT_MAX_LINES + 1];
  const int nLines = LayoutResultLines(summary, astrNames, "a", "level", aLines);
  Check(nLines >= 0 && nLines <= RESULT_MAX_LINES);
  for (int i = 0; i < nLines; ++i)
    TouchText(aLines[i].strText);
  GameStateRecord state = {};
  state.nRound = nRound;
  StoreRoundScores(state, result, nRound);
  int anRounds[SCORE_HISTORY_ROUNDS];
  const int nRounds = ListEnteredRounds(state, anRounds);
  Check(nRounds >= 0 && nRounds <= SCORE_HISTORY_ROUNDS);
  const int nChairs = ResultChairCount(result);
  Check(nChairs >= 0 && nChairs <= SEAT_COUNT);
  for (int i = 0; i < nChairs; ++i) {
    SeatRecord seat = {};
    ApplyResultToSeat(seat, result, i, "title");
    Check(std::memchr(seat.szLevelTitle, 0, sizeof(seat.szLevelTitle)) != nullptr);
  }
}

// A seat record as the details dialog and the player list show it.
void FuzzSeatRecord(const BYTE* p, int n) {
  if (n < static_cast<int>(sizeof(SeatRecord)))
    return;
  SeatRecord record;
  std::memcpy(&record, p, sizeof(record));
  UserInfoField aFields[USERINFO_FIELDS];
  GetUserInfoTexts(record, aFields);
  for (const UserInfoField& field : aFields)
    TouchText(field.strText);
  CSeatTable seats;
  const PlayerRowCells cells = MakePlayerRowCells(seats, record, record.nLookOn != 0);
  TouchText(cells.strName);
  TouchText(cells.strLevel);
  TouchText(cells.strWatching);
}

void FuzzNotifications(int32_t nWord, const BYTE* p, int n) {
  CGameInfo info;
  int nUserId = 0, nChair = 0;
  ApplyPlayerReady(info, p, n, &nUserId, &nChair);
  GameStartRecord start;
  ApplyRoundStart(info, p, n, &start);
  GameResultRecord result;
  if (ApplyRoundResult(info, p, n, &result))
    FuzzResult(result, nWord);
  ApplyTrumpCalled(info, p, n);
  // The reader corrects the payload in place: a copy of its own size.
  BYTE* pCopy = static_cast<BYTE*>(std::malloc(n ? n : 1));
  if (n)
    std::memcpy(pCopy, p, n);
  ApplyCallEnded(info, pCopy, n);
  std::free(pCopy);
  ApplyPlayPhase(info);
  char szAddress[RANKING_ADDRESS_SIZE];
  if (ReadRankingAddress(p, n, szAddress))
    Check(std::memchr(szAddress, 0, sizeof(szAddress)) != nullptr);
  char szReason[EXIT_NOTE_REASON_BYTES];
  int nRequester = 0, nAnswerer = 0;
  if (ReadExitRequest(p, n, &nRequester, szReason)) {
    Check(std::memchr(szReason, 0, sizeof(szReason)) != nullptr);
    TouchText(MakeExitRequestLine(szReason));
  }
  BOOL bAgreed = FALSE;
  if (ReadExitAnswer(p, n, &nAnswerer, &nRequester, &bAgreed))
    TouchText(MakeExitAnswerLine("a", bAgreed, "b"));
  ReadPlayerQuit(p, n, &nChair);
  TouchText(MakePlayerQuitText("name", p, n));
  int nPlayed = 0;
  ReadNotifyWord(NOTIFY_CARDS_PLAYED, p, n, nWord & 0xFF, &nPlayed);
  ReadNotifyWord(NOTIFY_CARDS_PLAYED, p, n, nWord, &nPlayed);
  BOOL bAllow = FALSE;
  int nLooker = 0;
  ReadLookPermission(p, n, &nUserId, &nLooker, &bAllow);
  ReadReadyUserId(p, n, &nUserId);
}

void FuzzReplies(int32_t nCode, const BYTE* p, int n) {
  for (int nReply : {nCode, 10, 221100}) {
    int nNext = -2, nLeading = -2;
    int anCorrected[GAME_HAND_CARDS + 1];
    anCorrected[GAME_HAND_CARDS] = 0x5A5A5A5A;
    ReadPlayReply(nReply, p, n, &nNext, &nLeading, anCorrected);
    Check(anCorrected[GAME_HAND_CARDS] == 0x5A5A5A5A);
    GameStateRecord state;
    ReadGameStateReply(nReply, p, n, &state);
  }
}

// Every seat and looker-on slot is there, and their texts read within their fields.
void CheckSeats(CSeatTable& seats) {
  for (int i = 0; i < SEAT_COUNT + LOOKON_COUNT; ++i) {
    SeatRecord* pSeat = i < SEAT_COUNT ? seats.GetSeat(i) : seats.GetLookOn(i - SEAT_COUNT);
    Check(pSeat != nullptr);
    TouchText(i < SEAT_COUNT ? seats.GetSeatDisplayName(i) : seats.GetPlayerName(pSeat->nUserId));
  }
  Check(seats.GetSeat(-1) == nullptr && seats.GetSeat(SEAT_COUNT) == nullptr);
  TouchText(seats.GetLevelTitle(1));
}

void FuzzSeatTable(int32_t nWord, const BYTE* p, int n) {
  CSeatTable seats;
  const int nOwnChair = nWord & 7;
  seats.ApplyLobbySnapshot(p, n, kOwnUserId, nOwnChair, (nWord >> 3) & 1);
  CheckSeats(seats);
  const BYTE* pGameData = nullptr;
  const int nGameData = seats.OnEnterSeatList(p, n, kOwnUserId, &pGameData);
  Check(nGameData >= 0 && nGameData <= n);
  if (nGameData > 0) {
    Check(pGameData >= p && pGameData + nGameData <= p + n);
    Touch(pGameData, nGameData);
  }
  int nChair = -1, nTable = -1;
  seats.OnRandomSeated(p, n, kOwnUserId, &nChair, &nTable);
  seats.OnMovedTable(p, n, &nChair, &nTable);
  seats.UpdateSeatNames(p, n);
  CheckSeats(seats);
  if (n >= static_cast<int>(sizeof(LobbyPlayerRecord))) {
    LobbyPlayerRecord record;
    std::memcpy(&record, p, sizeof(record));
    seats.PlaceSeatedPlayer(record);
    SeatRecord seat;
    seats.LobbyToSeatRecord(seat, record);
    seats.AddLookerOn(seat);
    CheckSeats(seats);
    seats.RemoveLookerOn(record.nUserId);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize > 64 * 1024)
    return 0;
  const int32_t nWord = InputWord(pData, nSize, 0);
  const BYTE* p = pData + (nSize < 4 ? nSize : 4);
  const int n = static_cast<int>(nSize < 4 ? 0 : nSize - 4);
  FuzzNotifications(nWord, p, n);
  FuzzSeatRecord(p, n);
  FuzzReplies(nWord, p, n);
  FuzzSeatTable(nWord, p, n);
  return 0;
}
