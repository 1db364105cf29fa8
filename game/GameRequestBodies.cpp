// Bodies of the game's requests and the reading of their replies (portable).
#include "game/GameRequestBodies.h"

#include "framework/ConnectionTimeouts.h"
#include "game/GameNotifyState.h"
#include "net/DailyLog.h"
#include "net/SysUtil.h"
#include "rules/Cards.h"

#include <cstring>

// Fills the records the game sends from the caller's RequestContext and turns reply payloads back
// into plain values. The body builders clear the whole record first, so reserved fields go out as
// 0, while BuildRequestHead just sets its four fields and is shared by the simpler bodies. The
// readers look at the reply code, then the length, and copy values out after that. Nothing here
// sends anything or keeps state between calls.
void BuildRequestHead(RequestHead& head, const RequestContext& ctx) {
  head.nUserId = ctx.nUserId;
  head.nRoomId = ctx.nRoomId;
  head.nTableNo = ctx.nTableNo;
  head.nChair = ctx.nChair;
}

void BuildCallTrumpBody(CallMainRequest& body, const RequestContext& ctx, int nCard, int nExtra,
                        int nCount) {
  memset(&body, 0, sizeof(body));
  body.nUserId = ctx.nUserId;
  body.nRoomId = ctx.nRoomId;
  body.nTableNo = ctx.nTableNo;
  body.nChair = ctx.nChair;
  body.nCard = nCard;
  // Suit and rank are worked out from the card here, so the three fields cannot disagree. A pass
  // takes the same path with card 0.
  body.nSuit = GetCardSuit(nCard);
  body.nRank = GetCardRank(nCard);
  body.nCount = nCount;
  body.nExtra = nExtra;
}

int BuildPlayBody(PlayRequestBody& body, const RequestContext& ctx, int nPlayUserId,
                  int nPlayChair, int nType, const int* pnCards) {
  memset(&body, 0, sizeof(body));
  // The head names the player whose cards are played, the nOwn fields below name this client. The
  // two differ when the play is made for another chair.
  body.head.nUserId = nPlayUserId;
  body.head.nRoomId = ctx.nRoomId;
  body.head.nTableNo = ctx.nTableNo;
  body.head.nChair = nPlayChair;
  body.nOwnTableNo = ctx.nTableNo;
  body.nOwnChair = ctx.nChair;
  body.nOwnUserId = ctx.nUserId;
  CopyBounded(body.szMachineId, ctx.szMachineId, MACHINE_ID_BYTES);
  int n = 0;
  // Gaps are closed up in order: 5, -1, 9 followed by -1 entries gives anCards 5, 9 and n = 2.
  if (pnCards != NULL)
    for (int i = 0; i < GAME_HAND_CARDS; ++i)
      if (pnCards[i] != -1)
        body.anCards[n++] = pnCards[i];
  for (int i = n; i < GAME_HAND_CARDS; ++i)
    body.anCards[i] = 0;
  body.nCount = n;
  body.nType = n > 0 ? nType : 0;
  // Counts the used cards and not the whole record: three cards give 104 + 12 = 116 bytes.
  return (int)offsetof(PlayRequestBody, anCards) + 4 * n;
}

void BuildAnswerBody(AnswerBody& body, const RequestContext& ctx, int nOtherUserId,
                     BOOL bAgree) {
  memset(&body, 0, sizeof(body));
  BuildRequestHead(body.head, ctx);
  body.nOtherUserId = nOtherUserId;
  body.nAgree = bAgree ? 1 : 0;
}

void BuildExitRequestBody(ExitRequestBody& body, const RequestContext& ctx, LPCSTR pszReason) {
  memset(&body, 0, sizeof(body));
  BuildRequestHead(body.head, ctx);
  CopyBounded(body.szReason, pszReason != NULL ? pszReason : "", EXIT_REASON_BYTES);
}

void BuildConnectionsBody(ConnectionsBody& body, const RequestContext& ctx) {
  memset(&body, 0, sizeof(body));
  BuildRequestHead(body.head, ctx);
}

namespace {
// Copies the word because a payload offset need not be aligned for an int. The caller must first
// make sure that nOffset + 4 bytes were received.
int32_t WordAt(const BYTE* p, int nOffset) {
  int32_t n;
  memcpy(&n, p + nOffset, 4);
  return n;
}
}  // namespace

PlayReplyResult ReadPlayReply(int nCode, const BYTE* pPayload, int nLength, int* pnNextChair,
                              int* pnLeading, int* pnCorrected) {
  // A null payload counts as empty, so the length checks below also keep WordAt away from it.
  if (pPayload == NULL)
    nLength = 0;
  if (nCode == REPLY_SUCCESS) {
    if (nLength < 8) {
      LogPrintf("play reply of %d bytes without the next chair: dropped", nLength);
      return PLAY_FAILED;
    }
    if (pnNextChair != NULL)
      *pnNextChair = WordAt(pPayload, 0);
    if (pnLeading != NULL)
      *pnLeading = WordAt(pPayload, 4);
    return PLAY_ACCEPTED;
  }
  if (nCode == REPLY_PLAY_REFUSED) {
    if (nLength < 20) {
      LogPrintf("play refusal of %d bytes without its count: no cards to play instead", nLength);
      // A short refusal still answers PLAY_CORRECTED with pnCorrected unwritten, so the caller
      // must have filled that array beforehand.
      return nLength > 0 ? PLAY_CORRECTED : PLAY_FAILED;
    }
    int nCount = WordAt(pPayload, 16);
    // The ids start at byte 20, after the count at 16. A 32-byte payload holds 3 ids, so a count
    // of 5 is cut to 3.
    int nHeld = (nLength - 20) / 4;
    if (nCount < 0 || nCount > nHeld || nCount > GAME_HAND_CARDS) {
      LogPrintf("play refusal names %d cards in %d bytes: the ids received are kept", nCount,
                nLength);
      if (nCount < 0)
        nCount = 0;
      if (nCount > nHeld)
        nCount = nHeld;
      if (nCount > GAME_HAND_CARDS)
        nCount = GAME_HAND_CARDS;
    }
    if (pnCorrected != NULL)
      for (int i = 0; i < nCount; ++i)
        pnCorrected[i] = WordAt(pPayload, 20 + 4 * i);
    return PLAY_CORRECTED;
  }
  return PLAY_FAILED;
}

BOOL ReadGameStateReply(int nCode, const BYTE* pPayload, int nLength, GameStateRecord* pState) {
  if (nCode != REPLY_SUCCESS || pPayload == NULL || nLength <= 0)
    return FALSE;
  // Only a shorter reply is dropped; bytes beyond the record are ignored.
  if (nLength < (int)sizeof(GameStateRecord)) {
    LogPrintf("game state reply of %d bytes, %d expected: dropped", nLength,
              (int)sizeof(GameStateRecord));
    return FALSE;
  }
  // Checked in a local copy, so a record with bad values never reaches the caller's state.
  GameStateRecord state;
  memcpy(&state, pPayload, sizeof(state));
  if (!CheckGameStateRecord(REQUEST_GAME_DATA, state))
    return FALSE;
  if (pState != NULL)
    *pState = state;
  return TRUE;
}
