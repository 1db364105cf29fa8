// CLevelGameLogic: trumps, levels, play types, comparisons, follow and throw checks.
#pragma once

#include "rules/CallMainRecord.h"
#include "rules/CardGameLogic.h"
#include "rules/CardType.h"
#include "rules/Combinations.h"

// Option bits of the rules (the table logic reads further bits).
enum {
  OPT_CALL_JOKERS = 0x1,
  OPT_OVERCALL_BY_SUIT = 0x2,
  OPT_CHANGE_OWN_CALL = 0x4,
  OPT_STRENGTHEN_OWN_CALL = 0x8,
  OPT_SINGLE_CALL = 0x10,
  OPT_FOLLOW_STRUCTURE = 0x20,
  OPT_ALLOW_THROW = 0x40,
  OPT_THROW_ANY_HIGHER = 0x80,
  OPT_FORCE_ONE_CARD = 0x100,
  OPT_FORCE_MOST_CARDS = 0x200,
  OPT_FORCE_LOWEST_KIND = 0x400,
  OPT_LEVEL_NOT_RANK_TRUMP = 0x800,
  OPT_NO_LEVEL_LINKS = 0x1000,
  OPT_LEVEL_WRAP_LINK = 0x2000,
  OPT_STOP_PAST_ACE = 0x4000,
  OPT_NO_ACROSS_LEVEL = 0x8000,
  OPT_STOP_LEVELS_SKIP_THROWER = 0x10000,
  OPT_BIDS_CLOSE_ROUND = 0x100000,
  OPT_LOWEST_BID_WINS = 0x200000
};

// Every chair's count vector, as the throw checks take them.
typedef int ChairCounts[MAX_CHAIRS][KIND_VECTOR];

class CLevelGameLogic : public CCardGameLogic {
 public:
  CLevelGameLogic(int nTableId, int nTableNo, int nLevelUnit, int nChairs, DWORD dwOption,
                  int nTableSetting, int nChairQuotaLimit, int nTotalCards, int nPacks,
                  int nHandSize, int nBottomCards, int nKindLength, int nValuesPerSuit,
                  int nKindLength2, const int* pTractorTable, int nThrowWait, int nAutoPlayLimit,
                  int nEntrustWait, int nRisingWinBid, int nFallingWinBid, int nDefaultBid,
                  int nCallWait, int nBottomWait, int nLevelStep, int nBankThreshold,
                  int nLowestLevel, int nHighestLevel);
  ~CLevelGameLogic() override;

  int ResetData(BOOL bAll) override;

  // Play classification.
  virtual int GetLeadCardType(const int* pIds, int n, int t, int l);
  virtual int GetCardType(const int* pIds, int n, int t, int l);
  virtual int GetTractorType(int nSize);
  virtual int GetGroupType(int nSize);
  virtual BOOL IsSameKindSet(const int* pCounts, int n);
  virtual BOOL IsTractor(const int* pCounts, int nMinGroups, int nSize, int t, int l);
  virtual BOOL IsTractorExact(const int* pCounts, int nMinGroups, int nSize, int t, int l);

  // Throw checks.
  virtual int CheckThrow(const int* pThrown, int nThrower, const ChairCounts& hands,
                         BOOL bBuild, int* pOutIds, int t, int l);
  virtual int CheckThrowCards(const int* pThrownIds, int nThrower, const ChairCounts& hands,
                              BOOL bBuild, int* pOutIds, int t, int l);

  // Trumps and suit classes.
  virtual int CountClassCards(const int* pCounts, int nClass, int t, int l);
  virtual int CountClassCardsInList(const int* pIds, int n, int nClass, int t, int l);
  virtual int GetKindClass(int nKind, int t, int l);
  virtual int GetCardClass(int nId, int t, int l);
  virtual int GetSetClass(const int* pCounts, int t, int l);
  virtual int CountClasses(const int* pIds, int n, int t, int l);
  virtual BOOL IsRankTrump(int nSuit, int nRank, BOOL bTractor, int t, int l);
  virtual BOOL IsTrump(int nSuit, int nRank, int t, int l);

  // Tractor and group searches.
  virtual BOOL FindTractor(int nMinGroups, int nSize, int* pCounts, int nClass, int* pOut,
                           BOOL bRemove, int* pLength, int t, int l);
  virtual BOOL FindTractorRun(int nMinGroups, int nSize, int* pCounts, int nClass, int* pOut,
                              BOOL bRemove, int* pLength, int t, int l);
  virtual BOOL FindSameKind(int n, int* pCounts, int nClass, int* pOut, BOOL bRemove, int t,
                            int l);

  // Comparisons (> 0: A ranks above B; < 0: below; 0: equal; -2: not ordered).
  virtual int CompareTractor(const int* pCountsA, const int* pCountsB, int t, int l);
  virtual int CompareSameKind(const int* pCountsA, const int* pCountsB, int t, int l);
  virtual int CompareCardAndSuit(int nIdA, int nIdB, int t, int l);
  virtual int CompareKind(int nKindA, int nKindB, BOOL bTie, BOOL bTractor, int t, int l);
  virtual int CompareCard(int nIdA, int nIdB, BOOL bTie, BOOL bTractor, int t, int l);
  virtual int CompareRankTrumps(int nSuitA, int nRankA, int nSuitB, int nRankB, BOOL bTie,
                                BOOL bTractor, int t, int l);
  virtual int CompareTrumpSuitCards(int nSuitA, int nRankA, int nSuitB, int nRankB, BOOL bTie,
                                    BOOL bTractor, int t, int l);
  virtual int ComparePlainCards(int nSuitA, int nRankA, int nSuitB, int nRankB, BOOL bTie,
                                BOOL bTractor, int t, int l);

  // Adjacency in tractors (A the lower kind, B the higher) and highest / lowest searches.
  virtual BOOL IsAdjacentKind(int nKindA, int nKindB, BOOL bTractor, int t, int l);
  virtual BOOL IsAdjacentRankTrump(int nSuitA, int nRankA, int nSuitB, int nRankB,
                                   BOOL bTractor, int t, int l);
  virtual BOOL IsAdjacentTrumpSuit(int nSuitA, int nRankA, int nSuitB, int nRankB,
                                   BOOL bTractor, int t, int l);
  virtual BOOL IsAdjacentPlain(int nSuitA, int nRankA, int nSuitB, int nRankB, int t, int l);
  virtual BOOL IsAcrossLevel(int nSuitA, int nRankA, int nSuitB, int nRankB, int t, int l);
  virtual BOOL IsOffSuitLevelCard(int nSuit, int nRank, BOOL bTractor, int t, int l);
  virtual int GetHighestKind(const int* pCounts, BOOL bTractor, int t, int l);
  virtual int GetTopTrumpSuitKind(BOOL bTractor, int t, int l);
  virtual int GetNextTrumpSuitKind(int nKind, BOOL bTractor, int t, int l);
  virtual int GetNextPlainKind(int nKind, int t, int l);
  virtual int GetLowestKind(const int* pCounts, BOOL bTractor, int t, int l);
  virtual int GetLowestCard(const int* pIds, int n, BOOL bTractor, int t, int l);

  // Ruff test of a trick led by a throw: -1 when the follow ruffs, else 1.
  virtual int CheckRuffThrow(int n, const int* pLeadIds, int nLeadType, const int* pFollowIds,
                             int nFollowType, int* pOutCounts, int* pType, int t, int l);

  virtual int CountsToCards(const int* pCounts, const int* pIds, int n, int* pOut);

  // -- deck, dealing, tricks, follows, calls --
  // Tricks, points and levels (Tricks.cpp, LevelChange.cpp).
  DWORD BeginPlayPhase() override;
  int AdvanceTurn() override;
  int StorePlayedCards(int nChair, const int* pIds, int nType) override;
  int AddTrickPoints(int nChair, const int* pIds, int n) override;
  int CheckRoundOver(int nChair, int nArg2, int nArg3) override;
  int MakeCardId(int nSuit, int nValue) override;
  int GetTimedOutChair(int nChair, int nSeconds) override;
  DWORD SetPlayingStatus() override;
  BOOL IsRoundIdle() override;
  BOOL IsInProgress(int nValue, int nSeriesLimit) override;
  int GetResultFlag1(const void* pResult, int nSize) override;
  int GetResultFlag2(const void* pResult, int nSize) override;
  virtual BOOL IsBottomWon(const int* pIds);
  virtual int GetNextBanker(const void* pResult, int nSize, BOOL bTakeBank);
  virtual int GetBottomMultiple(const int* pIds);
  virtual int ApplyLevelChange(const void* pResult, int nSize, int* pTakeBank, int* pWraps);
  virtual int CalcLevelChange(const void* pResult, int nSize, int* pTakeBank);
  virtual int AdvanceLevel(int nChair, int n, int* pWraps);
  virtual BOOL IsStopLevel(int nLevel);
  virtual int AdjustNewLevel(int nOld, int nNew);
  virtual int GetChairPlayedCards(int nChair, int* pOut);
  virtual int GetInitTrumpSuit();
  virtual int GetInitLevel();
  virtual int InitChairLevels();
  virtual int GetNextTrumpSuit(const void* pResult, int nSize);
  virtual int GetNextLevel(const void* pResult, int nSize);
  virtual int GetBottomPoints(const int* pIds);
  virtual int FindTrickWinner();
  virtual int GetDefenderPoints();
  virtual int ComparePlays(const int* pCountsA, int nTypeA, const int* pCountsB, int nTypeB, int t,
                           int l);
  virtual int ComparePlayCards(int n, const int* pIdsA, int nTypeA, const int* pIdsB, int nTypeB,
                               int t, int l);
  virtual int CalcLevelDeltas(const void* pResult, int nSize, int nArg, int* pUnits);
  virtual BOOL IsWinner(const void* pResult, int nSize, int nChair);

  // Trump calling and the bury phase (TrumpCalling.cpp).
  virtual DWORD SetCallEndStatus();
  virtual DWORD SetBuryEndStatus();
  virtual int GiveTurnToBankerAfterCall();
  virtual int GiveTurnToBankerAfterBury();
  virtual int CheckCallMain(const CallMainRequest* pCall);
  virtual int EndCallPhase();
  virtual int CompareCallSuit(int nSuitA, int nSuitB);
  virtual int GetBankerAfterCall();
  virtual int EndBuryPhase(const void* pMessage);
  virtual int GiveBottomToBanker();
  virtual int BuryCards(const void* pMessage);

  // Follow checks and selection (FollowChecks.cpp) and combination buckets (Combinations.cpp).
  int ChooseAutoPlay(void* pRecord) override;
  int ValidatePlay(int nChair, const int* pIds, int nCount, int nType, int* pOutIds) override;
  virtual BOOL CheckFollowCards(const int* pHandIds, int n, const int* pPlayedIds,
                                int nPlayedCount, int nLeadClass, int nLeadCount,
                                const int* pLeadIds, int t, int l);
  virtual int SelectFollowCards(const int* pHandIds, int n, int* pOutIds, int nLeadClass,
                                int nLeadCount, const int* pLeadIds, int t, int l);
  virtual BOOL CheckFollowStructure(const int* pLeadCounts, int nClass, const int* pHandCounts,
                                    int* pPlayedCounts, BOOL bBuild, int t, int l);
  virtual BOOL CheckFollowStructureCards(const int* pLeadIds, int n, int nClass,
                                         const int* pHandCounts, int* pPlayedCounts, BOOL bBuild,
                                         int t, int l);
  virtual int SplitCombinations(int* pCounts, int nClass, CComboBuckets& buckets, int t, int l,
                                int nArg);
  virtual void FreeCombinations(CComboBuckets& buckets);
  virtual int HasCombination(const CComboBuckets& buckets, int nGroups, int nSize);
  virtual int TakeCombination(CComboBuckets& buckets, int nGroups, int nSize, int* pOut,
                              int nClass, int t, int l);
  virtual int RemoveCombination(CComboBuckets& buckets, int nFirstBucket, int nGroups,
                                const int* pCounts, int nClass, int t, int l);
  virtual int RemoveCombinationNode(CComboBuckets& buckets, int nBucket, int nSize, int nElement,
                                    int nGroups, int* pCounts, int nClass, int t, int l);
  virtual int CountCombinationCards(const CComboBuckets& buckets);
  virtual int MergeCombinations(const CComboBuckets& buckets, int* pOut);
  virtual int CountKindsWithAtLeast(const CComboBuckets& buckets, int n);
  virtual BOOL ContainsCombinationCards(const CComboBuckets& buckets, const int* pCounts);
  virtual int RemoveCardsAndResplit(CComboBuckets& buckets, const int* pCounts, int nClass, int t,
                                    int l);

  // The level-game layers of the records (GameRecordFills.cpp).
  void FillSnapshotLevelLayer(BYTE* pSnapshot, int nSize, int nViewer, BOOL bHideHand);
  int FillResultLevelLayer(void* pResult, int nSize);
  // Round start, table records and settlement of the level game (RecordChain.cpp).
  int StartNextRound(const void* pResult, int nSize) override;
  int GetSnapshotSize() override;
  int FillSnapshot(void* pOut, int nSize, int nViewerChair, BOOL bHideHand) override;
  int GetResultSize() override;
  int FillResult(void* pResult, int nSize, int nChair) override;

 protected:
  // Moves the closed trick's points and point cards to its winner; nMultiple 0 for a trick
  // that is not the round's last.
  int CloseTrick(int nMultiple);
  BOOL MatchFollowStructure(const int* pLeadCounts, int nClass, const int* pHandCounts,
                            int* pPlayedCounts, BOOL bBuild, BOOL bVorn, int t, int l);
  BOOL WalkFollowStructure(const int* pLeadCounts, int nClass, const int* pHandCounts,
                           int* pPlayedCounts, BOOL bBuild, BOOL bHandFirst, BOOL bVorn, int t,
                           int l);
  BOOL TakeFollowShape(CComboBuckets& hand, CComboBuckets& played, int* pPlayed, int nGroups,
                       int nSize, int h, BOOL bBuild, BOOL bHandFirst, int nClass, int t, int l);
  // SplitCombinations of a count vector into empty buckets, as the follow checks ask it: the
  // last few splits are kept with everything they read, since a trick's lead is split for
  // every follower and a hand for both the selection and the check of its play.
  void SplitForFollow(const int* pCounts, int nClass, CComboBuckets& buckets, int t, int l);
  int ClassifyCounts(const int* pCounts, BOOL bQuadTractors, int t, int l);
  // The cases of the trump order that the comparisons and adjacency tests tell apart.
  enum {
    PAIR_RANK_TRUMPS,  // both trumps by rank
    PAIR_RANK_A,       // two trumps, only A by rank
    PAIR_RANK_B,       // two trumps, only B by rank
    PAIR_TRUMP_SUIT,   // two trumps, neither by rank
    PAIR_TRUMP_A,      // A a trump, B a plain card
    PAIR_TRUMP_B,      // B a trump, A a plain card
    PAIR_PLAIN         // two plain cards
  };
  int ClassifyKindPair(int nSuitA, int nRankA, int nSuitB, int nRankB, BOOL bTractor, int t,
                       int l);
  // The steps of the splits into combination buckets.
  void SplitGroups(int nSize, int* pCounts, int nClass, CComboBuckets& buckets, int t, int l);
  void SplitTractors(int nSize, int* pCounts, int nClass, CComboBuckets& buckets, int t, int l);
  int SelectFollow(const int* pHandIds, int n, int* pOutIds, int nLeadClass, int nLeadCount,
                   const int* pLeadIds, BOOL bVorn, int t, int l);
  BOOL IsValidCall(const CallMainRequest* pCall);
  int FinishCallPhase(int nNeeded);

 public:

 protected:
  // Sorts the used kinds of a vector in tractor order (ascending); answers how many.
  int SortKindsForTractor(const int* pCounts, int nMinCount, int nClass, int* pKinds, int t,
                          int l);
  // Fewest groups of a tractor of this group size (0: no tractor of that size).
  int TractorMinGroups(int nSize) const {
    return nSize >= 0 && nSize < TRACTOR_TABLE_SIZE ? m_anTractorTable[nSize] : 0;
  }
  // The level-game link of option 0x2000: answers the kind at the highest level rank that may
  // stand in for the missing link, or -1.
  int FindLevelWrapKind(const int* pCounts, int nSize, int nClass, int t, int l);
  // Shared body of the throw checks (the first tractor group size and the forced play differ
  // by class).
  int CheckThrowWith(const int* pThrown, int nThrower, const ChairCounts& hands, BOOL bBuild,
                     int* pOutIds, int nFirstTractorSize, BOOL bForceLastBeaten, int t, int l);
  int CheckThrowComponents(const int* pThrown, int nThrower, ChairCounts& aHands, int nClass,
                           int nFirstTractorSize, int* pBeaten, int t, int l);
  int ChooseBeatenKind(const int* pThrown, const ChairCounts& hands, int nClass, int t, int l);
  BOOL HandBeatsKind(const int* pHand, int nKind, int nClass, int t, int l);
  int CheckRuffComponents(const int* pLeadIds, const int* pFollowIds, int* pOutCounts,
                          int* pType, int nFirstTractorSize, int t, int l);
  // The trump order's answers for one trump suit and level, read through GetKindClass,
  // GetCardClass and CompareKind and kept while the trump suit, the level, the option word and
  // the values per suit stay what they were filled for.
  const int* KindClasses(int t, int l) {
    SyncOrderTables(t, l);
    return m_anKindClasses;
  }
  int CardClassOf(int nId, int t, int l) { return ClassFrom(CardClasses(t, l), nId, t, l); }
  const int* CardClasses(int t, int l) {
    SyncOrderTables(t, l);
    return m_anCardClasses;
  }
  int ClassFrom(const int* pClasses, int nId, int t, int l) {
    return (unsigned)nId < (unsigned)TOTAL_CARDS ? pClasses[nId] : GetCardClass(nId, t, l);
  }
  // The sign of CompareKind's answer; each pair of kinds is asked once. A loop takes the
  // table of its flags once and reads it with SignFrom.
  typedef signed char CompareSignRow[KIND_VECTOR];
  CompareSignRow* CompareSigns(BOOL bTie, BOOL bTractor, int t, int l) {
    SyncOrderTables(t, l);
    return m_aacCompareSigns[(bTie ? 2 : 0) + (bTractor ? 1 : 0)];
  }
  int SignFrom(CompareSignRow* pSigns, int nKindA, int nKindB, BOOL bTie, BOOL bTractor, int t,
               int l) {
    if ((unsigned)nKindA < (unsigned)KIND_VECTOR && (unsigned)nKindB < (unsigned)KIND_VECTOR &&
        pSigns[nKindA][nKindB] != ORDER_NOT_ASKED)
      return pSigns[nKindA][nKindB];
    return AskCompareKind(nKindA, nKindB, bTie, bTractor, t, l);
  }
  // The kinds 1..length-1 a search for kinds of the class needs to look at: [*pFirst, *pEnd).
  void ClassKindRange(int nClass, int* pFirst, int* pEnd, int t, int l) {
    SyncOrderTables(t, l);
    *pFirst = 1;
    *pEnd = m_nKindLength;
    if (nClass < 0 || nClass > 4) return;
    if (m_anClassFirstKind[nClass] > *pFirst) *pFirst = m_anClassFirstKind[nClass];
    if (m_anClassLastKind[nClass] + 1 < *pEnd) *pEnd = m_anClassLastKind[nClass] + 1;
  }
  int CompareKindSign(int nKindA, int nKindB, BOOL bTie, BOOL bTractor, int t, int l) {
    return SignFrom(CompareSigns(bTie, bTractor, t, l), nKindA, nKindB, bTie, bTractor, t, l);
  }

 private:
  void SyncOrderTables(int t, int l) {
    if (!m_bOrderFilled || t != m_nOrderTrump || l != m_nOrderLevel ||
        m_dwOption != m_dwOrderOption || m_nValuesPerSuit != m_nOrderValuesPerSuit)
      FillOrderTables(t, l);
  }
  void FillOrderTables(int t, int l);
  int AskCompareKind(int nKindA, int nKindB, BOOL bTie, BOOL bTractor, int t, int l);
  enum { ORDER_NOT_ASKED = 2 };
  BOOL m_bOrderFilled;
  int m_nOrderTrump, m_nOrderLevel, m_nOrderValuesPerSuit;
  DWORD m_dwOrderOption;
  int m_anKindClasses[KIND_VECTOR];
  // Of the kinds 1..58 that name a card: 1 << class (classes 0..4), 1 << 5 for any other
  // class; 0 for every other kind.
  int m_anClassBits[KIND_VECTOR];
  // Of the classes 0..4: the lowest and highest kind (1..63) of the class; 0 and -1 for none.
  int m_anClassFirstKind[5], m_anClassLastKind[5];
  int m_anCardClasses[TOTAL_CARDS];
  // By bTie * 2 + bTractor: 1, 0, -1, or ORDER_NOT_ASKED.
  signed char m_aacCompareSigns[4][KIND_VECTOR][KIND_VECTOR];
  // The splits kept by SplitForFollow, the least recently used one replaced first.
  struct SplitInput {
    int anCounts[KIND_VECTOR];
    int nClass, nTrump, nLevel, nValuesPerSuit, nKindLength, nPacks, nLowestLevel, nHighestLevel;
    DWORD dwOption;
    int anTractorTable[TRACTOR_TABLE_SIZE];
  };
  enum { KEPT_SPLITS = 4 };
  SplitInput m_aSplitInputs[KEPT_SPLITS];
  CComboBuckets m_aSplitBuckets[KEPT_SPLITS];
  DWORD m_adwSplitUse[KEPT_SPLITS];  // 0: empty
  DWORD m_dwSplitClock;

 public:
  int m_nCallWait;
  int m_nBottomWait;
  int m_nLevelStep;      // 80
  int m_nBankThreshold;  // 160
  int m_nLowestLevel;    // 2
  int m_nHighestLevel;   // 13
  int m_nTargetLevel;
  int m_nTrumpSuit;
  int m_nLevel;
  int m_anChairLevel[MAX_CHAIRS];
  int m_nCallAnswers;
  int m_nCallChair;
  CallMainRecord m_aCallMain[MAX_CHAIRS];
  int m_nCallWinCount;
  int m_nTrickWinner;
  int m_nLeadType;
  int m_nLeadClass;
  int m_anPlayChair[MAX_CHAIRS];
  int m_anPlayType[MAX_CHAIRS];
  int m_aanPlayCards[MAX_CHAIRS][PLAY_BUFFER];
};
