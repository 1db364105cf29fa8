// The table view's notification readers: fields within the payload, values within the table.
#include "game/TableNotifyReaders.h"

#include "net/DailyLog.h"

#include <cstdint>
#include <cstring>

namespace {

// Reads table notifications out of raw payload bytes into plain structs, checking as it goes. The
// public readers name the byte offsets of their message and pass them to shared helpers: ReadWord
// guards the payload's length, ReadChair adds the chair range, and ReadCards adds the count and
// card checks. The first failure logs a line and ends the reader with FALSE. Output may be partly
// filled by then, so a caller uses it only after TRUE.
BOOL ReadWord(LPCSTR pszWhat, const BYTE* pData, int nLength, int nOffset, int* pnValue) {
  // Comparing with nLength - 4 avoids the overflow nOffset + 4 could cause. A word at 12 needs 16
  // bytes: with 15, 12 > 11 refuses it.
  if (pData == nullptr || nOffset < 0 || nLength < 4 || nOffset > nLength - 4) {
    LogPrintf("Table: %s notification of %d bytes lacks its word at %d; dropped", pszWhat,
              pData != nullptr ? nLength : 0, nOffset);
    return FALSE;
  }
  int32_t n;
  // Copied bytewise because a payload offset need not be aligned for an int.
  memcpy(&n, pData + nOffset, 4);
  *pnValue = n;
  return TRUE;
}

BOOL Refuse(LPCSTR pszWhat, LPCSTR pszField, int nValue) {
  LogPrintf("Table: %s notification names %s %d, out of range; dropped", pszWhat, pszField,
            nValue);
  // FALSE in every case, so a reader can log and fail in one return statement.
  return FALSE;
}

BOOL ReadChair(LPCSTR pszWhat, LPCSTR pszField, const BYTE* pData, int nLength, int nOffset,
               int* pnChair) {
  int nChair = -1;
  if (!ReadWord(pszWhat, pData, nLength, nOffset, &nChair)) return FALSE;
  // The caller's chair is written only after this check and stays untouched on refusal.
  if (!IsWireChair(nChair)) return Refuse(pszWhat, pszField, nChair);
  *pnChair = nChair;
  return TRUE;
}

// The count at nCountOffset (at most a hand, and no more than the ids carried) and the ids
// from nIdsOffset, each a card of the four packs.
BOOL ReadCards(LPCSTR pszWhat, const BYTE* pData, int nLength, int nCountOffset, int nIdsOffset,
               NoteCards* pCards) {
  // Cleared first, so that entries past the count read NO_CARD.
  for (int& id : pCards->anIds) id = NO_CARD;
  pCards->nCount = 0;
  int n = 0;
  if (!ReadWord(pszWhat, pData, nLength, nCountOffset, &n)) return FALSE;
  // Whole ids only: 103 bytes with ids from 84 leave 19, which is 4 cards.
  int nCarried = nLength > nIdsOffset ? (nLength - nIdsOffset) / 4 : 0;
  if (n < 0 || n > CARDS_PER_HAND || n > nCarried) {
    LogPrintf("Table: %s notification names %d cards and carries %d; dropped", pszWhat, n,
              nCarried);
    return FALSE;
  }
  for (int i = 0; i < n; i++) {
    int id = NO_CARD;
    // Cannot fail: n is at most nCarried, so the word lies inside the payload.
    ReadWord(pszWhat, pData, nLength, nIdsOffset + 4 * i, &id);
    if (!IsWireCard(id)) return Refuse(pszWhat, "card", id);
    pCards->anIds[i] = id;
  }
  // Set last; a refused card leaves the count at 0 even if earlier ids were stored.
  pCards->nCount = n;
  return TRUE;
}

}  // namespace

BOOL ReadPlayerReadyNote(const BYTE* pData, int nLength, int* pnChair) {
  return ReadChair("ready", "chair", pData, nLength, 12, pnChair);
}

BOOL ReadCardsPlayedNote(const BYTE* pData, int nLength, CardsPlayedNote* pNote) {
  static const char kWhat[] = "cards-played";
  int nComplete = 0, nFirst = 0;
  // The count word at 80 makes 84 bytes the least length, enough for a play of no cards.
  if (!ReadChair(kWhat, "chair", pData, nLength, 4, &pNote->nChair) ||
      !ReadChair(kWhat, "next chair", pData, nLength, 8, &pNote->nNextChair) ||
      !ReadWord(kWhat, pData, nLength, 12, &nComplete) ||
      !ReadWord(kWhat, pData, nLength, 20, &pNote->nCardsLeft) ||
      !ReadWord(kWhat, pData, nLength, 60, &nFirst) ||
      !ReadCards(kWhat, pData, nLength, 80, 84, &pNote->cards))
    return FALSE;
  if (!IsWireHandCount(pNote->nCardsLeft)) return Refuse(kWhat, "cards left", pNote->nCardsLeft);
  // Any nonzero word counts as true and is stored as 1.
  pNote->bTrickComplete = nComplete != 0;
  pNote->bFirstPlay = nFirst != 0;
  return TRUE;
}

BOOL ReadThrowFailedNote(const BYTE* pData, int nLength, ThrowFailedNote* pNote) {
  static const char kWhat[] = "throw-failed";
  return ReadChair(kWhat, "chair", pData, nLength, 4, &pNote->nChair) &&
         ReadCards(kWhat, pData, nLength, 80, 84, &pNote->cards);
}

BOOL ReadTrickWonNote(const BYTE* pData, int nLength, TrickWonNote* pNote) {
  static const char kWhat[] = "trick-won";
  if (!ReadChair(kWhat, "chair", pData, nLength, 0, &pNote->nChair)) return FALSE;
  // Points lie at 4, 8, 12 and 16, so the payload needs 20 bytes.
  for (int i = 0; i < WIRE_TABLE_CHAIRS; i++) {
    if (!ReadWord(kWhat, pData, nLength, 4 + 4 * i, &pNote->anPoints[i])) return FALSE;
    if (!IsWirePoints(pNote->anPoints[i])) return Refuse(kWhat, "points", pNote->anPoints[i]);
  }
  return TRUE;
}

BOOL ReadWatchedHandNote(const BYTE* pData, int nLength, WatchedHandNote* pNote) {
  static const char kWhat[] = "watched-hand";
  return ReadChair(kWhat, "chair", pData, nLength, 4, &pNote->nChair) &&
         ReadCards(kWhat, pData, nLength, 8, 12, &pNote->cards);
}
