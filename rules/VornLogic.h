// CVornLogic: this game's variant of the level-game rules, and the client's rules calculator.
#pragma once

#include "rules/LevelGameLogic.h"

const int VORN_CHAIRS = 4;
const int SCORE_ROUNDS = 100;

class CVornLogic : public CLevelGameLogic {
 public:
  // The 27 parameters of the chain; the last two are ignored (levels run 2 to 13).
  CVornLogic(int nTableId, int nTableNo, int nLevelUnit, int nChairs, DWORD dwOption,
             int nTableSetting, int nChairQuotaLimit, int nTotalCards, int nPacks,
             int nHandSize, int nBottomCards, int nKindLength, int nValuesPerSuit,
             int nKindLength2, const int* pTractorTable, int nThrowWait, int nAutoPlayLimit,
             int nEntrustWait, int nRisingWinBid, int nFallingWinBid, int nDefaultBid,
             int nCallWait, int nBottomWait, int nLevelStep, int nBankThreshold,
             int nLowestLevel, int nHighestLevel);
  ~CVornLogic() override;

  int ResetData(BOOL bAll) override;
  DWORD ResetRoundData() override;
  int SetupTeams() override;
  BOOL IsSameTeam(int nChairA, int nChairB) override;
  int ChooseBanker() override;

  int GetSuit(int nId) override;
  int GetValue(int nId) override;

  int GetCardType(const int* pIds, int n, int t, int l) override;
  BOOL IsTractor(const int* pCounts, int nMinGroups, int nSize, int t, int l) override;
  int CheckThrow(const int* pThrown, int nThrower, const ChairCounts& hands, BOOL bBuild,
                 int* pOutIds, int t, int l) override;
  BOOL IsRankTrump(int nSuit, int nRank, BOOL bTractor, int t, int l) override;
  int CompareRankTrumps(int nSuitA, int nRankA, int nSuitB, int nRankB, BOOL bTie,
                        BOOL bTractor, int t, int l) override;
  int CompareTrumpSuitCards(int nSuitA, int nRankA, int nSuitB, int nRankB, BOOL bTie,
                            BOOL bTractor, int t, int l) override;
  int ComparePlainCards(int nSuitA, int nRankA, int nSuitB, int nRankB, BOOL bTie,
                        BOOL bTractor, int t, int l) override;
  BOOL IsAdjacentKind(int nKindA, int nKindB, BOOL bTractor, int t, int l) override;
  int CheckRuffThrow(int n, const int* pLeadIds, int nLeadType, const int* pFollowIds,
                     int nFollowType, int* pOutCounts, int* pType, int t, int l) override;

  virtual BOOL IsNaturalAdjacent(int nSuitA, int nRankA, int nSuitB, int nRankB, BOOL bTractor,
                                 int t, int l);

  // The classification of GetCardType on a count vector.
  int GetCountsType(const int* pCounts, int t, int l);
  // The client's check of a throw against the player's own remaining cards.
  BOOL CheckThrowByHand(const int* pSelectedIds, const int* pHandIds, int n, int t, int l);
  // Reads the four waits of this table from the rules INI file (defaults without a file).
  void ReadRoundWaits();

  // -- deck, dealing, tricks, follows, calls --

 public:
  char m_szRulesIni[MAX_PATH];  // set by the owner of a server-side object
  int m_nReserved;
  int m_nLastTrickPoints;
  int m_nTrickMultiplier;
  int m_anTableCounters[4];
  int m_aanScoreHistory[VORN_CHAIRS][SCORE_ROUNDS];
  int m_anScoreTotal[VORN_CHAIRS];
  DWORD m_adwStartTick[VORN_CHAIRS];
  int m_aanDealtHand[VORN_CHAIRS][CARDS_PER_HAND];
};

// The client's rules calculator: a short-lived CVornLogic built from the one fixed list of
// parameters, so that every caller sorts, classifies and checks cards by the same rules.
class CRulesCalculator : public CVornLogic {
 public:
  CRulesCalculator();
};

// The option word of the client's calculator.
const DWORD CALCULATOR_OPTIONS = 0x184E8;
