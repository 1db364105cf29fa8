// CLevelGameLogic and CVornLogic: whether a follow keeps the lead's pairs, triples and tractors
// as far as the hand allows (check mode), and which cards the hand must play for that (build
// mode). Both modes read the hand through its combination buckets.
#include "rules/VornLogic.h"

#include <cstring>

BOOL CLevelGameLogic::CheckFollowStructureCards(const int* pLeadIds, int n, int nClass,
                                                const int* pHandCounts, int* pPlayedCounts,
                                                BOOL bBuild, int t, int l) {
  int anLead[KIND_VECTOR] = {};
  CountByKind(pLeadIds, n, anLead);
  return CheckFollowStructure(anLead, nClass, pHandCounts, pPlayedCounts, bBuild, t, l);
}

BOOL CLevelGameLogic::CheckFollowStructure(const int* pLeadCounts, int nClass,
                                           const int* pHandCounts, int* pPlayedCounts,
                                           BOOL bBuild, int t, int l) {
  return MatchFollowStructure(pLeadCounts, nClass, pHandCounts, pPlayedCounts, bBuild, FALSE, t, l);
}

// A follow that is itself a simple play beating the lead passes at once.
BOOL CVornLogic::CheckFollowStructure(const int* pLeadCounts, int nClass, const int* pHandCounts,
                                      int* pPlayedCounts, BOOL bBuild, int t, int l) {
  if (!bBuild) {
    int nLeadType = GetCountsType(pLeadCounts, t, l);
    int nPlayedType = GetCountsType(pPlayedCounts, t, l);
    if (nLeadType != CT_ERROR && nLeadType != CT_THROW && nPlayedType != CT_ERROR &&
        nPlayedType != CT_THROW &&
        ComparePlays(pLeadCounts, nLeadType, pPlayedCounts, nPlayedType, t, l) < 0)
      return TRUE;
  }
  return MatchFollowStructure(pLeadCounts, nClass, pHandCounts, pPlayedCounts, bBuild, TRUE, t, l);
}

// Takes one shape the hand's buckets demand (nGroups groups of nSize; h = 2: a tractor of two
// pairs in place of a quad) out of the hand. Build mode takes it as the hand's buckets give it
// and adds it to pPlayed. Check mode finds it in the played cards and takes the same cards
// from the hand's buckets; FALSE when the played cards do not hold it. The played cards' own
// buckets give it when they answer as the hand's do; the hand's buckets give it when the
// played cards hold those cards. bHandFirst asks the hand's buckets first.
//
// The played cards are split on their own, so a shape they hold may not stand as one element
// of their buckets: build mode takes a tractor of pairs out of a triple tractor (55 66 from
// 555 666), and the played 555 66 split into a triple and a pair. Reading the shape through
// the hand's buckets, the way build mode took it, lets the check take every follow that build
// mode plays.
BOOL CLevelGameLogic::TakeFollowShape(CComboBuckets& hand, CComboBuckets& played, int* pPlayed,
                                      int nGroups, int nSize, int h, BOOL bBuild,
                                      BOOL bHandFirst, int nClass, int t, int l) {
  int nTakeGroups = h == 2 ? 2 : nGroups, nTakeSize = h == 2 ? 2 : nSize;
  int anTake[KIND_VECTOR] = {};
  if (bBuild) {
    TakeCombination(hand, nTakeGroups, nTakeSize, anTake, nClass, t, l);
    AddCounts(pPlayed, anTake, KIND_VECTOR);
    return TRUE;
  }
  // The shape as the played cards' buckets give it.
  auto takeAsPlayed = [&]() -> BOOL {
    if (HasCombination(played, nGroups, nSize) != h) return FALSE;
    memset(anTake, 0, sizeof(anTake));
    TakeCombination(played, nTakeGroups, nTakeSize, anTake, nClass, t, l);
    RemoveCombination(hand, 0, 0, anTake, nClass, t, l);
    return TRUE;
  };
  // The shape as the hand's buckets give it, when the played cards hold those cards.
  auto takeAsHand = [&]() -> BOOL {
    CComboBuckets trial = hand;
    memset(anTake, 0, sizeof(anTake));
    TakeCombination(trial, nTakeGroups, nTakeSize, anTake, nClass, t, l);
    if (SumInts(anTake, KIND_VECTOR) == 0 || !ContainsCombinationCards(played, anTake))
      return FALSE;
    RemoveCardsAndResplit(played, anTake, nClass, t, l);
    hand = trial;
    return TRUE;
  };
  return bHandFirst ? takeAsHand() || takeAsPlayed() : takeAsPlayed() || takeAsHand();
}

void CLevelGameLogic::SplitForFollow(const int* pCounts, int nClass, CComboBuckets& buckets,
                                     int t, int l) {
  SplitInput in;
  memcpy(in.anCounts, pCounts, sizeof(in.anCounts));
  in.nClass = nClass;
  in.nTrump = t;
  in.nLevel = l;
  in.nValuesPerSuit = m_nValuesPerSuit;
  in.nKindLength = m_nKindLength;
  in.nPacks = m_nPacks;
  in.nLowestLevel = m_nLowestLevel;
  in.nHighestLevel = m_nHighestLevel;
  in.dwOption = m_dwOption;
  memcpy(in.anTractorTable, m_anTractorTable, sizeof(in.anTractorTable));
  if (++m_dwSplitClock == 0) {  // the use stamps start again rather than wrap
    memset(m_adwSplitUse, 0, sizeof(m_adwSplitUse));
    m_dwSplitClock = 1;
  }
  int nOldest = 0;
  for (int i = 0; i < KEPT_SPLITS; ++i) {
    if (m_adwSplitUse[i] != 0 && memcmp(&m_aSplitInputs[i], &in, sizeof(in)) == 0) {
      m_adwSplitUse[i] = m_dwSplitClock;
      buckets = m_aSplitBuckets[i];
      return;
    }
    if (m_adwSplitUse[i] < m_adwSplitUse[nOldest]) nOldest = i;
  }
  int anWork[KIND_VECTOR];
  memcpy(anWork, pCounts, sizeof(anWork));
  SplitCombinations(anWork, nClass, buckets, t, l, 0);
  m_aSplitInputs[nOldest] = in;
  m_aSplitBuckets[nOldest] = buckets;
  m_adwSplitUse[nOldest] = m_dwSplitClock;
}

// Walks the lead's combinations from the longest tractors down to single groups and asks the
// hand's buckets for the same shape, then for fewer groups and smaller groups as far as the
// hand cannot keep it. bVorn selects this game's rules: a tractor of two pairs answers a quad,
// a quad answered by one pair needs a second pair, and a size is lowered only when no kind of
// the hand holds it. Check mode takes a follow when reading the played cards' buckets first
// keeps the structure, or else reading them through the hand's buckets first does; the second
// reading replays build mode, so every follow build mode makes passes.
BOOL CLevelGameLogic::MatchFollowStructure(const int* pLeadCounts, int nClass,
                                           const int* pHandCounts, int* pPlayedCounts,
                                           BOOL bBuild, BOOL bVorn, int t, int l) {
  if (pLeadCounts == nullptr || pHandCounts == nullptr || pPlayedCounts == nullptr) return FALSE;
  if (bBuild)
    return WalkFollowStructure(pLeadCounts, nClass, pHandCounts, pPlayedCounts, TRUE, FALSE,
                               bVorn, t, l);
  return WalkFollowStructure(pLeadCounts, nClass, pHandCounts, pPlayedCounts, FALSE, FALSE, bVorn,
                             t, l) ||
         WalkFollowStructure(pLeadCounts, nClass, pHandCounts, pPlayedCounts, FALSE, TRUE, bVorn,
                             t, l);
}

BOOL CLevelGameLogic::WalkFollowStructure(const int* pLeadCounts, int nClass,
                                          const int* pHandCounts, int* pPlayedCounts,
                                          BOOL bBuild, BOOL bHandFirst, BOOL bVorn, int t,
                                          int l) {
  CComboBuckets lead, hand, played;
  SplitForFollow(pLeadCounts, nClass, lead, t, l);
  SplitForFollow(pHandCounts, nClass, hand, t, l);
  if (!bBuild) SplitForFollow(pPlayedCounts, nClass, played, t, l);
  int nRemaining = SumInts(pLeadCounts, KIND_VECTOR);

  for (int k = COMBO_BUCKETS - 1; k >= 1; --k) {
    for (const ComboVector& combo : lead.lists[k]) {
      int G = k;
      int S = SumInts(combo.data(), KIND_VECTOR) / G;
      int nLeadSize = S;
      int nMatched = 0;
      bool bStop = false;
      while (nMatched < G && !bStop) {
        bool bProgress = false;
        for (int n = G - nMatched; n >= 1 && nMatched < G; --n) {
          int h;
          while (nMatched < G && (h = HasCombination(hand, n, S)) != 0) {
            if (!TakeFollowShape(hand, played, pPlayedCounts, n, S, h, bBuild, bHandFirst, nClass,
                                 t, l))
              return FALSE;
            nRemaining -= n * S;
            nMatched += n;
            bProgress = true;
            if (bVorn && nLeadSize == 4 && S == 2 && n == 1 && nMatched == 1 &&
                CountKindsWithAtLeast(hand, 2) > 0) {
              if (!TakeFollowShape(hand, played, pPlayedCounts, 1, 2, 1, bBuild, bHandFirst,
                                   nClass, t, l))
                return FALSE;
              nRemaining -= 2;
            }
            if (nMatched < G) n = G - nMatched;
          }
          if (nMatched >= G) break;
          int nLeft = CountCombinationCards(hand);
          if (nRemaining >= nLeft) {
            if (bBuild) {
              MergeCombinations(hand, pPlayedCounts);
              return TRUE;
            }
            return CountCombinationCards(played) >= nLeft;
          }
          if (n == 1) {
            if (S > 2 && CountKindsWithAtLeast(hand, S) == 0) {
              --S;
              bProgress = true;
            } else {
              bStop = true;
            }
          }
        }
        if (!bProgress) bStop = true;
      }
    }
  }
  return TRUE;
}
