// CCardGameLogic construction, resets and the card-model members (kinds, counts, points).
#include "rules/CardGameLogic.h"

#include <cstring>

// Sets up and clears a table's card state and sorts cards into kinds. A card id becomes a kind
// through GetSuit and GetValue, CountByKind tallies kinds into a count vector, and the remaining
// helpers search, sum or group by such vectors. Kind 0 stands for no card throughout. The
// constructor clamps the sizes that bound the fixed arrays, so later loops can run to them
// unchecked.
CCardGameLogic::CCardGameLogic(int nTableId, int nTableNo, int nLevelUnit, int nChairs,
                               DWORD dwOption, int nTableSetting, int nChairQuotaLimit,
                               int nTotalCards, int nPacks, int nHandSize, int nBottomCards,
                               int nKindLength, int nValuesPerSuit, int nKindLength2,
                               const int* pTractorTable, int nThrowWait, int nAutoPlayLimit,
                               int nEntrustWait, int nRisingWinBid, int nFallingWinBid,
                               int nDefaultBid)
    : CGameLogic(nTableId, nTableNo, nLevelUnit, nChairs, dwOption, nTableSetting,
                 nChairQuotaLimit),
      // The fixed arrays bound these: deck 216, count vectors 64, bottom 32.
      m_nTotalCards(nTotalCards < 0 ? 0 : (nTotalCards > MAX_DECK_CARDS ? MAX_DECK_CARDS
                                                                        : nTotalCards)),
      m_nPacks(nPacks),
      m_nHandSize(nHandSize),
      m_nBottomCards(nBottomCards < 0 ? 0 : (nBottomCards > MAX_BOTTOM_CARDS ? MAX_BOTTOM_CARDS
                                                                             : nBottomCards)),
      m_nKindLength(nKindLength < 1 ? 1 : (nKindLength > KIND_VECTOR ? KIND_VECTOR
                                                                     : nKindLength)),
      m_nValuesPerSuit(nValuesPerSuit),
      m_nKindLength2(nKindLength2 < 1 ? 1 : (nKindLength2 > KIND_VECTOR ? KIND_VECTOR
                                                                        : nKindLength2)),
      m_nThrowWait(nThrowWait),
      m_nEntrustWait(nEntrustWait),
      m_nAutoPlayLimit(nAutoPlayLimit),
      m_nRisingWinBid(nRisingWinBid),
      m_nFallingWinBid(nFallingWinBid),
      m_nDefaultBid(nDefaultBid) {
  // Without a tractor table the member stays all zero; a table that is passed must be as large as
  // the whole member array.
  memset(m_anTractorTable, 0, sizeof(m_anTractorTable));
  if (pTractorTable) memcpy(m_anTractorTable, pTractorTable, sizeof(m_anTractorTable));
  m_nDeckCount = 0;
  m_bCardKindsFilled = FALSE;
  m_nCardKindsValuesPerSuit = 0;
  // Qualified, so this class's own version runs during construction. It reads m_nDefaultBid, which
  // the initializer list has already set.
  CCardGameLogic::ResetData(TRUE);
}

CCardGameLogic::~CCardGameLogic() {
  CCardGameLogic::ResetData(TRUE);
  m_nDeckCount = 0;
}

// Clears the round's data after the base class has cleared its own. With bAll FALSE,
// m_nDealStartChair and m_nFirstChair keep their values. The card kind table is left alone in both
// cases.
int CCardGameLogic::ResetData(BOOL bAll) {
  CGameLogic::ResetData(bAll);
  if (bAll) {
    m_nDealStartChair = -1;
    m_nFirstChair = -1;
  }
  m_nDeckCount = 0;
  memset(m_aDeck, 0, sizeof(m_aDeck));
  memset(m_aanHandCounts, 0, sizeof(m_aanHandCounts));
  memset(m_anBottomCards, 0, sizeof(m_anBottomCards));
  m_nBidCount = 0;
  memset(m_aBids, 0, sizeof(m_aBids));
  m_nCurrentBid = m_nDefaultBid;
  m_nCutPosition = 0;
  // -1 marks "none" here, since 0 is a valid card id.
  m_nTurnUpIndex = -1;
  m_nTurnUpCard = -1;
  m_nTrickPoints = 0;
  memset(m_aanCapturedCards, 0, sizeof(m_aanCapturedCards));
  memset(m_anCapturedCount, 0, sizeof(m_anCapturedCount));
  m_dwLastPlayTick = 0;
  m_nTrickPlays = 0;
  return 1;
}

// The card-game class alone knows no suits: suit 0, value id + 1.
int CCardGameLogic::GetSuit(int nId) { return 0; }

// The added 1 keeps id 0 away from kind 0, which means no card.
int CCardGameLogic::GetValue(int nId) { return nId + 1; }

// A kind outside the count vector (only possible with odd parameters) counts as no card.
int CCardGameLogic::GetCardKind(int nId) {
  if (nId == NO_CARD) return 0;
  // In this class id 4 has suit 0 and value 5, so its kind is 5. With 64 vector entries, id 62
  // gets the last kind, 63, and id 63 falls to 0.
  int nKind = GetSuit(nId) * m_nValuesPerSuit + GetValue(nId);
  return nKind > 0 && nKind < KIND_VECTOR ? nKind : 0;
}

void CCardGameLogic::FillCardKinds() {
  for (int nId = 0; nId < TOTAL_CARDS; nId++) m_anCardKinds[nId] = GetCardKind(nId);
  // Recorded with the table because every kind outside suit 0 depends on this number.
  m_nCardKindsValuesPerSuit = m_nValuesPerSuit;
  m_bCardKindsFilled = TRUE;
}

int CCardGameLogic::GetCardPoints(int nId) {
  int nValue = GetValue(nId);
  if (nValue == RANK_FIVE) return 5;
  if (nValue == RANK_TEN || nValue == RANK_KING) return 10;
  return 0;
}

// Negative ids are empty slots and score nothing; a five, a ten and a king together give 25.
int CCardGameLogic::GetCardsPoints(const int* pIds, int n) {
  int nPoints = 0;
  for (int i = 0; i < n; i++)
    if (pIds[i] >= 0) nPoints += GetCardPoints(pIds[i]);
  return nPoints;
}

// Adds to pCounts without clearing it, so several lists can be tallied together, and a fresh count
// needs a zeroed vector of KIND_VECTOR entries. Returns the number of cards counted, not of kinds.
int CCardGameLogic::CountByKind(const int* pIds, int n, int* pCounts) {
  const int* pKinds = CardKinds();
  int nCounted = 0;
  for (int i = 0; i < n; i++) {
    int nId = pIds[i];
    if (nId < 0) continue;
    // Ids past the table's end are worked out directly instead of being read out of bounds.
    int nKind = nId < TOTAL_CARDS ? pKinds[nId] : GetCardKind(nId);
    if (nKind == 0) continue;
    pCounts[nKind]++;
    nCounted++;
  }
  return nCounted;
}

// The ids of every used kind, kind by kind in list order: the list sorted by kind.
int CCardGameLogic::GroupByKind(const int* pCounts, const int* pIds, int n, int* pOut) {
  // pOut needs room for n ids and must not be the same array as pIds, which is still to be read.
  FillMinusOne(pOut, n);
  int nWritten = 0;
  for (int nKind = 0; nKind < m_nKindLength; nKind++) {
    // pCounts only decides which kinds are visited. Cards of kinds 7, 3, 7 come out as 3, 7, 7
    // with equal kinds in list order, and a card whose kind has a zero count is left out.
    if (pCounts[nKind] == 0) continue;
    for (int i = 0; i < n && nWritten < n; i++)
      if (pIds[i] >= 0 && CardKindOf(pIds[i]) == nKind) pOut[nWritten++] = pIds[i];
  }
  return nWritten;
}

int CCardGameLogic::CountKindsUsed(const int* pCounts) {
  int nCount = 0;
  for (int k = 0; k < m_nKindLength; k++)
    if (pCounts[k] != 0) nCount++;
  return nCount;
}

// Same count over the second kind length, which can differ from the first.
int CCardGameLogic::CountKindsUsed2(const int* pCounts) {
  int nCount = 0;
  for (int k = 0; k < m_nKindLength2; k++)
    if (pCounts[k] != 0) nCount++;
  return nCount;
}

// Every count vector holds KIND_VECTOR entries: the sum of all of them less the entries past
// the kind length, in unsigned arithmetic so that no entry can overflow it.
int CCardGameLogic::SumKindCounts(const int* pCounts) {
  unsigned nSum = 0;
  for (int k = 0; k < KIND_VECTOR; k++) nSum += (unsigned)pCounts[k];
  // Unsigned arithmetic wraps, so subtracting the same entries cancels them exactly even if the
  // full sum ran over.
  for (int k = m_nKindLength; k < KIND_VECTOR; k++) nSum -= (unsigned)pCounts[k];
  return (int)nSum;
}

int CCardGameLogic::SumKindCounts2(const int* pCounts) {
  return SumInts(pCounts, m_nKindLength2);
}

// Returns the lowest kind present, or -1 for an empty vector.
int CCardGameLogic::FirstKindUsed(const int* pCounts) {
  for (int k = 0; k < m_nKindLength; k++)
    if (pCounts[k] != 0) return k;
  return -1;
}

int CCardGameLogic::FirstKindUsed2(const int* pCounts) {
  for (int k = 0; k < m_nKindLength2; k++)
    if (pCounts[k] != 0) return k;
  return -1;
}

// Bits set in dwMask are cleared on both sides first: 0x13 and 0x11 with mask 0x02 both become
// 0x11 and compare equal.
BOOL CCardGameLogic::EqualIgnoringBits(DWORD dwA, DWORD dwB, DWORD dwMask) {
  return (dwA & ~dwMask) == (dwB & ~dwMask);
}

// These five hooks return constants and touch no state.
int CCardGameLogic::CardHookA() { return 1; }
int CCardGameLogic::CardHookB() { return 1; }
int CCardGameLogic::CardHookC() { return 0; }
int CCardGameLogic::CardHookD() { return 0; }
int CCardGameLogic::CardHookE() { return 1; }
