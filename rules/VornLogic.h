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
  int PrepareRound() override;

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
  // Tricks, levels, calls and follows of this game (Tricks.cpp, LevelChange.cpp,
  // TrumpCalling.cpp, FollowChecks.cpp, Combinations.cpp).
  int GetDealStartChair() override;
  int GetFirstChair() override;
  int GetDealStartChairNext(const void* pResult, int nSize) override;
  int GetFirstChairNext(const void* pResult, int nSize) override;
  int ChooseNextBanker(const void* pResult, int nSize) override;
  int AddTrickPoints(int nChair, const int* pIds, int n) override;
  int GetBottomMultiple(const int* pIds) override;
  int GetInitLevel() override;
  BOOL IsInProgress(int nValue, int nSeriesLimit) override;
  DWORD SetCallEndStatus() override;
  int EndCallPhase() override;
  int GiveBottomToBanker() override;
  int SelectFollowCards(const int* pHandIds, int n, int* pOutIds, int nLeadClass, int nLeadCount,
                        const int* pLeadIds, int t, int l) override;
  int ComparePlays(const int* pCountsA, int nTypeA, const int* pCountsB, int nTypeB, int t,
                   int l) override;
  BOOL CheckFollowStructure(const int* pLeadCounts, int nClass, const int* pHandCounts,
                            int* pPlayedCounts, BOOL bBuild, int t, int l) override;
  int SplitCombinations(int* pCounts, int nClass, CComboBuckets& buckets, int t, int l,
                        int nArg) override;
  int HasCombination(const CComboBuckets& buckets, int nGroups, int nSize) override;
  int RemoveCombination(CComboBuckets& buckets, int nFirstBucket, int nGroups, const int* pCounts,
                        int nClass, int t, int l) override;
  virtual int CheckCallTime(const CallMainRequest* pCall);
  virtual int AdjustResultScores(const void* pResult, int nSize, int* pScoreChange,
                                 int* pSilverChange);
  // Multiple of the last trick's points by the type and size of the winning play.
  static int LastTrickMultiple(int nType, int nCards);

  // This game's records (GameRecordFills.cpp).
  int GetGameStateSize() override;
  int FillGameState(void* pBuffer, int nSize, int nChair, BOOL bHideHand) override;
  int GetChairStartSize() override;
  int FillChairStart(void* pBuffer, int nSize, int nChair, BOOL bHideHand) override;
  // This game's layer of the result: the last trick before the lower layers, the score
  // history after them.
  int FillResultLastTrick(void* pResult, int nSize);
  int FillResultHistory(void* pResult, int nSize);
  // This game's result size and fill around the lower layers (RecordChain.cpp).
  int GetResultSize() override;
  int FillResult(void* pResult, int nSize, int nChair) override;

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
