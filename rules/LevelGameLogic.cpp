// CLevelGameLogic construction and resets, and turning a chosen count vector back into cards.
#include "rules/LevelGameLogic.h"

#include <cstring>

// Sets up the level game's rule settings and table state, clears that state again between uses,
// and turns a count per card kind back into concrete card ids. The settings are fixed at
// construction and no reset here touches them.
CLevelGameLogic::CLevelGameLogic(int nTableId, int nTableNo, int nLevelUnit, int nChairs,
                                 DWORD dwOption, int nTableSetting, int nChairQuotaLimit,
                                 int nTotalCards, int nPacks, int nHandSize, int nBottomCards,
                                 int nKindLength, int nValuesPerSuit, int nKindLength2,
                                 const int* pTractorTable, int nThrowWait, int nAutoPlayLimit,
                                 int nEntrustWait, int nRisingWinBid, int nFallingWinBid,
                                 int nDefaultBid, int nCallWait, int nBottomWait,
                                 int nLevelStep, int nBankThreshold, int nLowestLevel,
                                 int nHighestLevel)
    : CCardGameLogic(nTableId, nTableNo, nLevelUnit, nChairs, dwOption, nTableSetting,
                     nChairQuotaLimit, nTotalCards, nPacks, nHandSize, nBottomCards,
                     nKindLength, nValuesPerSuit, nKindLength2, pTractorTable, nThrowWait,
                     nAutoPlayLimit, nEntrustWait, nRisingWinBid, nFallingWinBid, nDefaultBid),
      m_nCallWait(nCallWait),
      m_nBottomWait(nBottomWait),
      m_nLevelStep(nLevelStep),
      m_nBankThreshold(nBankThreshold),
      m_nLowestLevel(nLowestLevel),
      m_nHighestLevel(nHighestLevel) {
  // The first SyncOrderTables call must fill the tables, as the trump suit and level it compares
  // with are not set yet.
  m_bOrderFilled = FALSE;
  // A use stamp of 0 marks a kept split as empty.
  memset(m_adwSplitUse, 0, sizeof(m_adwSplitUse));
  m_dwSplitClock = 0;
  CLevelGameLogic::ResetData(TRUE);
}

CLevelGameLogic::~CLevelGameLogic() { CLevelGameLogic::ResetData(TRUE); }

int CLevelGameLogic::ResetData(BOOL bAll) {
  CCardGameLogic::ResetData(bAll);
  // A partial reset keeps these, because after round 1 GetInitLevel and InitChairLevels carry on
  // from the stored levels.
  if (bAll) {
    m_nTargetLevel = 0;
    m_nTrumpSuit = 0;
    m_nLevel = 0;
    memset(m_anChairLevel, 0, sizeof(m_anChairLevel));
  }
  m_nCallAnswers = 0;
  // -1 means no chair, since 0 is a real one.
  m_nCallChair = -1;
  memset(m_aCallMain, 0, sizeof(m_aCallMain));
  m_nCallWinCount = 0;
  m_nTrickWinner = 0;
  m_nLeadType = 0;
  m_nLeadClass = 0;
  for (int i = 0; i < MAX_CHAIRS; i++) {
    m_anPlayChair[i] = -1;
    m_anPlayType[i] = 0;
    FillMinusOne(m_aanPlayCards[i], PLAY_BUFFER);
  }
  return 1;
}

// Takes, kind by kind, the first counts[kind] ids of that kind from the list.
int CLevelGameLogic::CountsToCards(const int* pCounts, const int* pIds, int n, int* pOut) {
  // Clearing first means pOut needs room for n ids and must not overlap pIds; unused entries stay
  // -1.
  FillMinusOne(pOut, n);
  int nTaken = 0;
  for (int nKind = 0; nKind < m_nKindLength; nKind++) {
    int nWant = pCounts[nKind];
    // Ids of kinds 7, 3, 7, 7 with one 3 and two 7s wanted give entries 1, 0, 2, then -1.
    for (int i = 0; i < n && nWant > 0 && nTaken < n; i++) {
      if (pIds[i] >= 0 && CardKindOf(pIds[i]) == nKind) {
        pOut[nTaken++] = pIds[i];
        nWant--;
      }
    }
  }
  // Less than the sum of the counts when the list runs short of a kind.
  return nTaken;
}
