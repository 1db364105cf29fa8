// CCardGameLogic: queries and moves on single cards of the deck and on the hand counts.
#include "rules/CardGameLogic.h"

#include <cstring>

// Looks up, checks and moves single cards in the deck array, and keeps the per-chair kind counts
// in step. Most lookups by id go through GetCardIndex, a linear search whose -1 for an unknown id
// is turned into each caller's own failure answer. GiveCard and RemovePlayedCards change the deck
// record and the counts together, while SetCardState and SetCardOwner touch only the record. A
// play should pass CheckCardsHeld or AreCardsHeld before its cards are removed, because the
// removal itself does not check who holds them.
int CCardGameLogic::GetCardIndex(int nId) {
  if (nId < 0) return -1;
  for (int i = 0, nDeck = DeckSize(); i < nDeck; ++i)
    if (m_aDeck[i].nId == nId) return i;
  return -1;
}

int CCardGameLogic::GetCardId(int nIndex) {
  if (nIndex < 0 || nIndex >= DeckSize()) return -1;
  return m_aDeck[nIndex].nId;
}

int CCardGameLogic::GetHandCount(int nChair) {
  if (!IsChairIndex(nChair)) return 0;
  // Reads the counts rather than the deck, so the answer is right only while every change of
  // holder also goes through IncCount and DecCount.
  return SumInts(m_aanHandCounts[nChair], KIND_VECTOR);
}

BOOL CCardGameLogic::IsCardHeldBy(int nChair, int nId) {
  int i = GetCardIndex(nId);
  if (i < 0) return FALSE;
  return m_aDeck[i].nState == CARD_STATE_HELD && m_aDeck[i].nOwner == nChair;
}

BOOL CCardGameLogic::CheckCardsHeld(int nChair, const int* pIds, int n) {
  if (pIds == nullptr || n <= 0) return FALSE;
  // Duplicates must be refused here: a list naming one held card twice would pass the loop below,
  // which looks at each id by itself. A list of nothing but -1 fails as well.
  if (CountValid(pIds, n) == 0 || !HasNoDuplicates(pIds, n)) return FALSE;
  for (int i = 0; i < n; ++i)
    if (pIds[i] != -1 && !IsCardHeldBy(nChair, pIds[i])) return FALSE;
  return TRUE;
}

BOOL CCardGameLogic::AreCardsHeld(int nChair, const int* pIds) {
  // Reads 64 entries, so shorter plays must be padded with -1.
  return CheckCardsHeld(nChair, pIds, PLAY_BUFFER);
}

// Never writes more than n entries, whatever the chair holds.
int CCardGameLogic::GetChairCards(int nChair, int* pOut, int n) {
  if (pOut == nullptr || n <= 0) return 0;
  FillMinusOne(pOut, n);
  // Every id goes to the next free entry, which moves on only for the chair's cards: the
  // state and owner words of a record, read as one, equal the held state and the chair.
  uint64_t qwHeld = (uint64_t)(uint32_t)CARD_STATE_HELD | (uint64_t)(uint32_t)nChair << 32;
  int nCount = 0;
  for (int i = 0, nDeck = DeckSize(); i < nDeck && nCount < n; ++i) {
    uint64_t qwRecord;
    memcpy(&qwRecord, &m_aDeck[i].nState, sizeof(qwRecord));
    pOut[nCount] = m_aDeck[i].nId;
    // Adds 0 or 1. With deck owners 2, 0, 2 and chair 2, the second id lands in entry 1 and is
    // then overwritten by the third, giving a count of 2.
    nCount += qwRecord == qwHeld;
  }
  // The last id tried may belong to someone else and still sit in the next free entry, so that
  // entry is emptied again.
  if (nCount < n) pOut[nCount] = NO_CARD;
  return nCount;
}

int CCardGameLogic::GetFirstCardOf(int nChair) {
  for (int i = 0; i < DeckSize(); ++i)
    if (m_aDeck[i].nState == CARD_STATE_HELD && m_aDeck[i].nOwner == nChair)
      return m_aDeck[i].nId;
  return -1;
}

int CCardGameLogic::GetCardOwner(int nId) {
  int i = GetCardIndex(nId);
  return i < 0 ? -1 : m_aDeck[i].nOwner;
}

int CCardGameLogic::GetCardState(int nId) {
  int i = GetCardIndex(nId);
  return i < 0 ? CARD_STATE_NONE : m_aDeck[i].nState;
}

// Updates every entry with this id and returns the previous state of the last one, or 0 if none
// matches. The hand counts stay as they are, so a change into or out of the held state needs its
// own count update.
int CCardGameLogic::SetCardState(int nId, int nState) {
  int nOld = 0;
  for (int i = 0; i < DeckSize(); ++i) {
    if (m_aDeck[i].nId != nId) continue;
    nOld = m_aDeck[i].nState;
    m_aDeck[i].nState = nState;
  }
  return nOld;
}

int CCardGameLogic::SetCardOwner(int nId, int nChair) {
  int nOld = 0;
  for (int i = 0; i < DeckSize(); ++i) {
    if (m_aDeck[i].nId != nId) continue;
    nOld = m_aDeck[i].nOwner;
    m_aDeck[i].nOwner = nChair;
  }
  return nOld;
}

BOOL CCardGameLogic::GiveCard(int nId, int nChair) {
  int i = GetCardIndex(nId);
  if (i < 0 || !IsChairIndex(nChair)) return FALSE;
  CardRecord& rec = m_aDeck[i];
  // Only a held card can change hands, and giving it to its present owner is refused, so the
  // counts are not touched for nothing.
  if (rec.nState != CARD_STATE_HELD || rec.nOwner == nChair || !IsChairIndex(rec.nOwner))
    return FALSE;
  // The old owner's count must drop before rec.nOwner is overwritten, since the record is the only
  // source for that chair here.
  DecCount(rec.nOwner, i);
  IncCount(nChair, i);
  rec.nOwner = nChair;
  return TRUE;
}

// Ids that are not in the deck are skipped.
int CCardGameLogic::RemovePlayedCards(int nChair, const int* pIds) {
  if (pIds == nullptr) return 0;
  int nRemoved = 0;
  for (int k = 0; k < PLAY_BUFFER; ++k) {
    if (pIds[k] == -1) continue;
    int i = GetCardIndex(pIds[k]);
    if (i < 0) continue;
    m_aDeck[i].nState = CARD_STATE_PLAYED;
    DecCount(nChair, i);
    ++nRemoved;
  }
  // The time is stamped even if no id was found, but not for a null list.
  m_dwLastPlayTick = Now();
  return nRemoved;
}

BOOL CCardGameLogic::DecCount(int nChair, int nIndex) {
  if (!IsChairIndex(nChair) || nIndex < 0 || nIndex >= DeckSize()) return FALSE;
  int nKind = CardKindOf(m_aDeck[nIndex].nId);
  // Refusing at zero keeps a count from going negative, which would distort the sum in
  // GetHandCount.
  if (nKind <= 0 || nKind >= KIND_VECTOR || m_aanHandCounts[nChair][nKind] <= 0) return FALSE;
  m_aanHandCounts[nChair][nKind]--;
  return TRUE;
}

BOOL CCardGameLogic::IncCount(int nChair, int nIndex) {
  if (!IsChairIndex(nChair) || nIndex < 0 || nIndex >= DeckSize()) return FALSE;
  int nKind = CardKindOf(m_aDeck[nIndex].nId);
  if (nKind <= 0 || nKind >= KIND_VECTOR) return FALSE;
  m_aanHandCounts[nChair][nKind]++;
  return TRUE;
}

BOOL CCardGameLogic::DecCountById(int nChair, int nId) {
  // An unknown id becomes index -1, which DecCount rejects.
  return DecCount(nChair, GetCardIndex(nId));
}

BOOL CCardGameLogic::IncCountById(int nChair, int nId) {
  return IncCount(nChair, GetCardIndex(nId));
}

BOOL CCardGameLogic::MatchesTurnUpCard(int nId) {
  if (nId < 0 || m_nTurnUpCard < 0) return FALSE;
  // Compares suit and value instead of ids, so another copy of the turn-up card matches too.
  return GetSuit(nId) == GetSuit(m_nTurnUpCard) && GetValue(nId) == GetValue(m_nTurnUpCard);
}

// Returns the first deck entry of the kind whatever its state or owner; PickCardOfKind is the one
// that respects the holder.
int CCardGameLogic::GetCardIdByKind(int nKind) {
  for (int i = 0; i < DeckSize(); ++i)
    if (CardKindOf(m_aDeck[i].nId) == nKind) return m_aDeck[i].nId;
  return -1;
}

int CCardGameLogic::PickCardOfKind(CardRecord* pDeckCopy, int nChair, int nKind) {
  if (pDeckCopy == nullptr) return -1;
  for (int i = 0; i < DeckSize(); ++i) {
    CardRecord& rec = pDeckCopy[i];
    if (rec.nState == CARD_STATE_HELD && rec.nOwner == nChair &&
        rec.nSuit * m_nValuesPerSuit + rec.nValue == nKind) {
      // Marking the card in the copy makes the next call for the same kind find another card
      // instead of this one.
      rec.nState = CARD_STATE_PICKED;
      return rec.nId;
    }
  }
  return -1;
}

// Turns counts per kind back into ids, in ascending order of kind. pOut must have room for 64
// entries.
int CCardGameLogic::PickCardsByCount(const int* pCounts, int* pOut, int nChair) {
  if (pCounts == nullptr || pOut == nullptr) return 0;
  FillMinusOne(pOut, PLAY_BUFFER);
  // Picks are marked in this copy, so the real deck keeps its states.
  CardRecord aCopy[MAX_DECK_CARDS];
  memcpy(aCopy, m_aDeck, sizeof(CardRecord) * DeckSize());
  int nCount = 0;
  for (int k = 0; k < KIND_RANGE; ++k) {
    for (int j = 0; j < pCounts[k] && nCount < PLAY_BUFFER; ++j) {
      int nId = PickCardOfKind(aCopy, nChair, k);
      // Gives up on this kind only: asked for 3 where the chair holds 2, it delivers 2 and goes on
      // with the next kind. Callers should compare the returned count with what they asked for.
      if (nId < 0) break;
      pOut[nCount++] = nId;
    }
  }
  return nCount;
}

int CCardGameLogic::MakeCardId(int nSuit, int nValue) { return -1; }

int CCardGameLogic::GetNextChairWithCards(int nChair) {
  if (m_nChairs <= 0) return -1;
  int c = nChair;
  for (int i = 0; i < m_nChairs; ++i) {
    c = GetNextChair(c);
    // Coming back to the starting chair ends the search, so that chair is not its own successor
    // even if it is the only one with cards left; the answer is then -1.
    if (c == nChair) break;
    if (GetHandCount(c) > 0) return c;
  }
  return -1;
}
