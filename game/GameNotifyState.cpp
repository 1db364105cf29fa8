// Reading the game's notifications into the game state and the texts they show (portable).
#include "game/GameNotifyState.h"

#include "framework/ClampToInt.h"
#include "game/WireRanges.h"
#include "net/DailyLog.h"
#include "net/SysUtil.h"

#include <cstring>

// Checks the notifications' payloads, copies their values into the game state and builds the texts
// shown for them, without touching a window. Words and records are copied out of the byte block,
// tested against the ranges the client can use, and only then stored, so a rejected payload leaves
// the state unchanged. Rejections are logged and answered with FALSE, on which the caller stops.
// The id list here decides which notifications take the game's path at all.
BOOL IsGameNotification(DWORD dwId) {
  switch (dwId) {
    case NOTIFY_PLAYER_READY: case NOTIFY_ROUND_START: case NOTIFY_ROUND_RESULT:
    case NOTIFY_TRICK_WON: case NOTIFY_CLEAR_READY: case NOTIFY_RANKING_ADDRESS:
    case NOTIFY_ASK_SEE_CARDS: case NOTIFY_LOOK_PERMISSION: case NOTIFY_CARDS_PLAYED:
    case NOTIFY_THROW_FAILED: case NOTIFY_WATCHED_HAND: case NOTIFY_TRUMP_CALLED:
    case NOTIFY_CALL_ENDED: case NOTIFY_PLAY_PHASE: case NOTIFY_EXIT_REQUEST:
    case NOTIFY_EXIT_ANSWER: case NOTIFY_CONNECTIONS: case NOTIFY_TAKEN_OVER:
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL ReadNotifyWord(DWORD dwId, const BYTE* pPayload, int nLength, int nOffset, int* pnWord) {
  // The sum is taken in 64 bits, so a large offset cannot overflow. A word at 20 needs 24 bytes; a
  // negative length fails as well.
  if (pPayload == NULL || nOffset < 0 || nLength < (long long)nOffset + 4) {
    LogPrintf("notification %u of %d bytes lacks its word at %d: dropped", (unsigned)dwId,
              pPayload != NULL ? nLength : 0, nOffset);
    return FALSE;
  }
  int32_t n;
  // The payload is a plain byte block without promised alignment, so the word is copied instead of
  // read through an int pointer. On failure the caller's variable keeps its value.
  memcpy(&n, pPayload + nOffset, 4);
  *pnWord = n;
  return TRUE;
}

namespace {

// A fixed record of at least its size; a shorter payload is logged and dropped.
BOOL HasRecord(DWORD dwId, const BYTE* p, int n, int nSize) {
  // A longer payload is accepted and its surplus ignored.
  if (p != NULL && n >= nSize)
    return TRUE;
  LogPrintf("notification %u of %d bytes, %d expected: dropped", (unsigned)dwId,
            p != NULL ? n : 0, nSize);
  return FALSE;
}

// A value outside what the notification may carry: logged, and the notification dropped.
BOOL OutOfRange(DWORD dwId, LPCSTR pszField, int nValue) {
  LogPrintf("server message %u names %s %d, out of range: dropped", (unsigned)dwId, pszField,
            nValue);
  return FALSE;
}

BOOL CheckCards(DWORD dwId, LPCSTR pszField, const int32_t* pnIds, int n) {
  // An entry without a card is valid, so partly filled hands pass. The first bad entry ends the
  // check and is the one logged.
  for (int i = 0; i < n; ++i)
    if (!IsWireCardOrNone(pnIds[i]))
      return OutOfRange(dwId, pszField, pnIds[i]);
  return TRUE;
}

// A signed amount as its deduction, which INT_MIN has no int for.
int Deduction(int nChange) { return ClampToInt(-(long long)nChange); }

}  // namespace

// The banker must be a real chair, while the active, deal-start and first chairs may also be none.
// The function changes nothing, so callers can run it on a local copy before storing the record.
BOOL CheckGameStartRecord(DWORD dwId, const GameStartRecord& start) {
  if (start.nRound < 0) return OutOfRange(dwId, "round", start.nRound);
  if (!IsWireChair(start.nBanker)) return OutOfRange(dwId, "banker", start.nBanker);
  if (!IsWireChairOrNone(start.nActiveChair))
    return OutOfRange(dwId, "active chair", start.nActiveChair);
  if (!IsWireChairOrNone(start.nDealStartChair))
    return OutOfRange(dwId, "deal-start chair", start.nDealStartChair);
  if (!IsWireChairOrNone(start.nFirstChair))
    return OutOfRange(dwId, "first chair", start.nFirstChair);
  if (!IsWireTrumpSuit(start.nTrumpSuit)) return OutOfRange(dwId, "trump suit", start.nTrumpSuit);
  return CheckCards(dwId, "hand card", start.anHand, RECORD_HAND_CARDS);
}

BOOL CheckGameStateRecord(DWORD dwId, const GameStateRecord& st) {
  if (st.nRound < 0) return OutOfRange(dwId, "round", st.nRound);
  if (!IsWireChair(st.nBanker)) return OutOfRange(dwId, "banker", st.nBanker);
  if (!IsWireChairOrNone(st.nActiveChair)) return OutOfRange(dwId, "active chair", st.nActiveChair);
  if (!IsWireTrumpSuit(st.nTrumpSuit)) return OutOfRange(dwId, "trump suit", st.nTrumpSuit);
  if (!IsWireChairOrNone(st.nCallChair)) return OutOfRange(dwId, "call chair", st.nCallChair);
  if (!IsWireCallCount(st.nCallCount)) return OutOfRange(dwId, "call count", st.nCallCount);
  // The count is checked before the loop uses it as an index limit. Entries beyond the count are
  // not looked at, so leftovers there do not cause a rejection.
  if (st.nTrickPlays < 0 || st.nTrickPlays > RECORD_CHAIRS)
    return OutOfRange(dwId, "trick plays", st.nTrickPlays);
  for (int i = 0; i < st.nTrickPlays; ++i) {
    if (!IsWireChair(st.anTrickChair[i])) return OutOfRange(dwId, "trick chair", st.anTrickChair[i]);
    if (!CheckCards(dwId, "trick card", st.anTrickCards[i], RECORD_HAND_CARDS)) return FALSE;
  }
  // As with the trick, the count comes first: CheckCards reads as many entries as it is told to.
  if (st.nPointCardCount < 0 || st.nPointCardCount > RECORD_POINT_CARDS)
    return OutOfRange(dwId, "point card count", st.nPointCardCount);
  if (!CheckCards(dwId, "point card", st.anPointCards, st.nPointCardCount)) return FALSE;
  for (int c = 0; c < RECORD_CHAIRS; ++c) {
    if (!IsWirePoints(st.anPoints[c])) return OutOfRange(dwId, "points", st.anPoints[c]);
    if (!IsWireHandCount(st.anHandCount[c]))
      return OutOfRange(dwId, "hand count", st.anHandCount[c]);
  }
  return CheckCards(dwId, "hand card", st.anHand, RECORD_HAND_CARDS);
}

BOOL ApplyPlayerReady(CGameInfo& info, const BYTE* p, int n, int* pnUserId, int* pnChair) {
  int nUser = 0, nChair = 0;
  // The two words require at least 16 bytes: the user id at 0 and the chair at 12.
  if (!ReadNotifyWord(NOTIFY_PLAYER_READY, p, n, 0, &nUser) ||
      !ReadNotifyWord(NOTIFY_PLAYER_READY, p, n, 12, &nChair))
    return FALSE;
  if (!IsWireChair(nChair)) return OutOfRange(NOTIFY_PLAYER_READY, "chair", nChair);
  // The ready status is 4, the same bit as calling, so IsCalling also answers TRUE from now until
  // the status changes.
  info.SetStatus(GAME_STATUS_READY);
  if (pnUserId != NULL)
    *pnUserId = nUser;
  if (pnChair != NULL)
    *pnChair = nChair;
  return TRUE;
}

BOOL ApplyRoundStart(CGameInfo& info, const BYTE* p, int n, GameStartRecord* pStart) {
  if (!HasRecord(NOTIFY_ROUND_START, p, n, (int)sizeof(GameStartRecord)))
    return FALSE;
  GameStartRecord start;
  // Copied into a local record, which gives proper alignment and lets the check finish before the
  // state is touched.
  memcpy(&start, p, sizeof(start));
  if (!CheckGameStartRecord(NOTIFY_ROUND_START, start)) return FALSE;
  info.SetRoundRunning(TRUE);
  info.StoreGameStart(start);
  if (pStart != NULL)
    *pStart = start;
  return TRUE;
}

BOOL ApplyRoundResult(CGameInfo& info, const BYTE* p, int n, GameResultRecord* pResult) {
  if (!HasRecord(NOTIFY_ROUND_RESULT, p, n, (int)sizeof(GameResultRecord)))
    return FALSE;
  GameResultRecord result;
  memcpy(&result, p, sizeof(result));
  // The next banker becomes the table's banker when the result board closes.
  if (!IsWireChair(result.nNextBanker))
    return OutOfRange(NOTIFY_ROUND_RESULT, "next banker", result.nNextBanker);
  // A result with a bad next banker returns above, so the round then still counts as running.
  info.SetRoundRunning(FALSE);
  if (pResult != NULL)
    *pResult = result;
  return TRUE;
}

BOOL ApplyTrumpCalled(CGameInfo& info, const BYTE* p, int n) {
  int nChair = 0, nCount = 0;
  // Both words are read before either is tested; the count at 20 makes 24 bytes the least accepted
  // length.
  if (!ReadNotifyWord(NOTIFY_TRUMP_CALLED, p, n, 4, &nChair) ||
      !ReadNotifyWord(NOTIFY_TRUMP_CALLED, p, n, 20, &nCount))
    return FALSE;
  if (!IsWireChair(nChair)) return OutOfRange(NOTIFY_TRUMP_CALLED, "chair", nChair);
  if (!IsWireCallCount(nCount)) return OutOfRange(NOTIFY_TRUMP_CALLED, "count", nCount);
  // The card of this call is not taken from the notification. With -1 the panel draws no corners
  // until ApplyCallEnded stores a card.
  info.SetCallCard(-1);
  info.SetCallExtra(-1);
  info.SetCallCount(nCount);
  info.SetCallChair(nChair);
  return TRUE;
}

BOOL ApplyCallEnded(CGameInfo& info, BYTE* p, int n) {
  int nBanker = 0, nChair = 0, nCard = 0, nSuit = 0, nCount = 0;
  const DWORD id = NOTIFY_CALL_ENDED;
  // All five words are read and checked before the first setter runs, so the state never holds
  // half of a call's end.
  if (!ReadNotifyWord(id, p, n, 0, &nBanker) || !ReadNotifyWord(id, p, n, 4, &nChair) ||
      !ReadNotifyWord(id, p, n, 8, &nCard) || !ReadNotifyWord(id, p, n, 12, &nSuit) ||
      !ReadNotifyWord(id, p, n, 20, &nCount))
    return FALSE;
  // Nobody called: no chair and no card, or the trump suit's level card.
  if (!IsWireChair(nBanker)) return OutOfRange(id, "banker", nBanker);
  if (!IsWireChairOrNone(nChair)) return OutOfRange(id, "chair", nChair);
  if (!IsWireCardOrNone(nCard)) return OutOfRange(id, "card", nCard);
  if (!IsWireTrumpSuit(nSuit)) return OutOfRange(id, "trump suit", nSuit);
  if (!IsWireCallCount(nCount)) return OutOfRange(id, "count", nCount);
  if (nCount == 0) {
    // A call phase that nobody called still shows one card of the trump.
    nCount = 1;
    int32_t nOne = 1;
    // Written back so that the panes, which read the payload, see the same count as the state: a 0
    // at offset 20 becomes 1 in both. The bytes exist because the count was read from them above,
    // but the caller must pass a block that may be changed.
    memcpy(p + 20, &nOne, 4);
  }
  info.SetStatus(GAME_STATUS_CALL_ENDED);
  // Sets the saved banker along with the current one.
  info.SetBanker(nBanker);
  info.SetCallCount(nCount);
  info.SetTrumpSuit(nSuit);
  info.SetCallCard(nCard);
  info.SetCallChair(nChair);
  return TRUE;
}

// The status goes from 0x101 to 0x100, so the running bit is dropped while IsPlaying stays TRUE.
// Whether a round runs is kept apart from this, in the flag behind IsRoundRunning.
void ApplyPlayPhase(CGameInfo& info) { info.SetStatus(GAME_STATUS_PLAYING); }

BOOL ReadRankingAddress(const BYTE* p, int n, char* pszOut) {
  // Emptied first, so the caller has a terminated text even when FALSE is returned.
  pszOut[0] = 0;
  if (p == NULL || n <= RANKING_ADDRESS_OFFSET) {
    LogPrintf("notification %u of %d bytes holds no address: dropped",
              (unsigned)NOTIFY_RANKING_ADDRESS, p != NULL ? n : 0);
    return FALSE;
  }
  // The text may run to the end of the payload without its NUL.
  const char* pszText = reinterpret_cast<const char*>(p + RANKING_ADDRESS_OFFSET);
  int nAvailable = n - RANKING_ADDRESS_OFFSET;
  int nText = 0;
  // Stops at the NUL or at the end of the payload, whichever comes first. A NUL right at the start
  // gives an empty address and still TRUE.
  while (nText < nAvailable && pszText[nText] != 0)
    ++nText;
  // Leaves one byte of the caller's buffer for the terminating NUL.
  if (nText > RANKING_ADDRESS_SIZE - 1)
    nText = RANKING_ADDRESS_SIZE - 1;
  CString strText(pszText, nText);
  CopyBounded(pszOut, strText, RANKING_ADDRESS_SIZE);
  return TRUE;
}

BOOL ReadExitRequest(const BYTE* p, int n, int* pnRequester, char* pszReason64) {
  pszReason64[0] = 0;
  // The reason field must be there in full, even when its text is short.
  if (!HasRecord(NOTIFY_EXIT_REQUEST, p, n, EXIT_NOTE_REASON_OFFSET + EXIT_NOTE_REASON_BYTES))
    return FALSE;
  int32_t nUser;
  memcpy(&nUser, p, 4);
  *pnRequester = nUser;
  // A reason that fills its whole field has no NUL, so its length is searched only within the
  // field; a plain string copy would read on past it.
  CString strReason(reinterpret_cast<const char*>(p + EXIT_NOTE_REASON_OFFSET),
                    (int)strnlen(reinterpret_cast<const char*>(p + EXIT_NOTE_REASON_OFFSET),
                                 EXIT_NOTE_REASON_BYTES));
  CopyBounded(pszReason64, strReason, EXIT_NOTE_REASON_BYTES);
  return TRUE;
}

BOOL ReadExitAnswer(const BYTE* p, int n, int* pnAnswerer, int* pnRequester, BOOL* pbAgreed) {
  int nAnswerer = 0, nRequester = 0, nAgreed = 0;
  const DWORD id = NOTIFY_EXIT_ANSWER;
  // Read into locals first, so the caller's three variables are set together or not at all. Any
  // flag other than 0 counts as agreement.
  if (!ReadNotifyWord(id, p, n, 0, &nAnswerer) || !ReadNotifyWord(id, p, n, 16, &nRequester) ||
      !ReadNotifyWord(id, p, n, 20, &nAgreed))
    return FALSE;
  *pnAnswerer = nAnswerer;
  *pnRequester = nRequester;
  *pbAgreed = nAgreed != 0;
  return TRUE;
}

CString MakeExitRequestLine(LPCSTR pszName) {
  CString strLine;
  // The line opens with a colour tag for the chat, whose number comes from CHAT_EXIT_COLOUR.
  strLine.Format(" <c=%d>%s请求退出 \r\n", (int)CHAT_EXIT_COLOUR, pszName);
  return strLine;
}

CString MakeExitAnswerLine(LPCSTR pszAnswerer, BOOL bAgreed, LPCSTR pszRequester) {
  CString strLine;
  // For an answerer A and a requester B an agreement reads "A答应B的退出请求", a refusal "A拒绝B的退出请求".
  strLine.Format(" <c=%d>%s%s%s的退出请求 \r\n", (int)CHAT_EXIT_COLOUR, pszAnswerer,
                 bAgreed ? "答应" : "拒绝", pszRequester);
  return strLine;
}

BOOL ReadPlayerQuit(const BYTE* p, int n, int* pnChair) {
  int nChair = 0;
  // Eight bytes are enough here; the fields about a forced exit lie further back and are tested
  // separately in MakePlayerQuitText.
  if (!ReadNotifyWord(NOTIFY_PLAYER_QUIT, p, n, 4, &nChair)) return FALSE;
  if (!IsWireChair(nChair)) return OutOfRange(NOTIFY_PLAYER_QUIT, "chair", nChair);
  *pnChair = nChair;
  return TRUE;
}

BOOL ReadTakenOver(const BYTE* p, int n, int* pnChair) {
  int nChair = 0;
  if (!ReadNotifyWord(NOTIFY_TAKEN_OVER, p, n, 0, &nChair)) return FALSE;
  // The chair must be a real one, since the caller turns it into a screen position.
  if (!IsWireChair(nChair)) return OutOfRange(NOTIFY_TAKEN_OVER, "chair", nChair);
  *pnChair = nChair;
  return TRUE;
}

CString MakePlayerQuitText(LPCSTR pszName, const BYTE* p, int n) {
  CString strText;
  int nForced = 0, nScore = 0, nSilver = 0;
  // The last field ends at byte 28. A shorter notice leaves all three values at 0 and so gets the
  // plain leaving text.
  if (p != NULL && n >= 28) {
    memcpy(&nForced, p + 8, 4);
    memcpy(&nScore, p + 20, 4);
    memcpy(&nSilver, p + 24, 4);
  }
  if (nForced != 0)
    strText.Format("%s 已经强行退出，游戏结束。(扣除%d两,%d分)", pszName, Deduction(nSilver),
                   Deduction(nScore));
  else
    strText.Format("%s 已经离开，游戏结束。", pszName);
  return strText;
}

TakenOverAction DecideTakenOver(int nStatus, int nChairPosition, int nClockPosition,
                                BOOL bTimerPending) {
  TakenOverAction action = {FALSE, FALSE, FALSE};
  // The ready status 4 carries this bit too, so a takeover is ignored before the round starts as
  // well as during calling.
  if ((nStatus & GAME_STATUS_CALLING_BIT) != 0) {
    action.bIgnore = TRUE;
    return action;
  }
  // The test for 0 or more keeps two positions of -1 from matching. Chair position 2 with the
  // clock at 2 stops a pending timer; with the clock at 1 it keeps running.
  action.bStopTimer = nChairPosition >= 0 && nChairPosition == nClockPosition && bTimerPending;
  action.bResetClock = TRUE;
  return action;
}
