// Throw checks: whether a throw stands against the other hands, the forced play of a failed
// throw, the ruff test of a trick led by a throw, and the client's check against its own hand.
#include <cstring>

#include "rules/VornLogic.h"

namespace {

// The largest group size the checks look at: a group can hold at most one card per pack.
int GroupSizeLimit(int nPacks) {
  if (nPacks < 1) return 1;
  return nPacks > TRACTOR_TABLE_SIZE - 1 ? TRACTOR_TABLE_SIZE - 1 : nPacks;
}

}  // namespace

// Whether the hand holds a card of the class that ranks above the kind (equal ranks do not).
BOOL CLevelGameLogic::HandBeatsKind(const int* pHand, int nKind, int nClass, int t, int l) {
  const int* pClasses = KindClasses(t, l);
  CompareSignRow* pSigns = CompareSigns(TRUE, FALSE, t, l);
  for (int h = 1; h < KIND_RANGE; h++)
    if (pHand[h] > 0 && pClasses[h] == nClass && SignFrom(pSigns, nKind, h, TRUE, FALSE, t, l) < 0)
      return TRUE;
  return FALSE;
}

// Component by component: every thrown tractor (from the largest group size given) and then
// every remaining thrown group must be unbeatable in every other hand. Answers 1 when the
// throw stands. With pBeaten the walk goes on to the end and pBeaten receives the last
// component that some hand beats. The searches are given aHands, the caller's working copy.
int CLevelGameLogic::CheckThrowComponents(const int* pThrown, int nThrower, ChairCounts& aHands,
                                          int nClass, int nFirstTractorSize, int* pBeaten, int t,
                                          int l) {
  int anThrown[KIND_VECTOR];
  memcpy(anThrown, pThrown, sizeof(anThrown));
  BOOL bSkipThrower = (m_dwOption & OPT_STOP_LEVELS_SKIP_THROWER) != 0;
  int nStands = 1;
  // Records a beaten component; answers whether the walk stops here.
  auto beaten = [&](const int* pPart) {
    nStands = 0;
    if (pBeaten == NULL) return true;
    memcpy(pBeaten, pPart, KIND_VECTOR * sizeof(int));
    return false;
  };

  for (int nSize = nFirstTractorSize; nSize >= 2; nSize--) {
    int nMinGroups = TractorMinGroups(nSize);
    if (nMinGroups == 0) continue;
    for (;;) {
      int anPart[KIND_VECTOR];
      int nLength = 0;
      if (!FindTractor(nMinGroups, nSize, anThrown, nClass, anPart, TRUE, &nLength, t, l)) break;
      for (int c = 0; c < m_nChairs; c++) {
        if (bSkipThrower && c == nThrower) continue;
        // The hand's best run of the thrown length: a shorter run above a long enough one
        // must not hide it.
        int anBest[KIND_VECTOR];
        int nHandLength = nLength;
        if (FindTractor(nMinGroups, nSize, aHands[c], nClass, anBest, FALSE, &nHandLength, t,
                        l) &&
            CompareTractor(anPart, anBest, t, l) < 0) {
          if (beaten(anPart)) return 0;
          break;
        }
      }
    }
  }
  for (int nSize = GroupSizeLimit(m_nPacks); nSize >= 1; nSize--) {
    for (;;) {
      int anPart[KIND_VECTOR] = {0};
      if (!FindSameKind(nSize, anThrown, nClass, anPart, TRUE, t, l)) break;
      for (int c = 0; c < m_nChairs; c++) {
        if (bSkipThrower && c == nThrower) continue;
        int anBest[KIND_VECTOR] = {0};
        if (FindSameKind(nSize, aHands[c], nClass, anBest, FALSE, t, l) &&
            CompareSameKind(anPart, anBest, t, l) < 0) {
          if (beaten(anPart)) return 0;
          break;
        }
      }
    }
  }
  return nStands;
}

// The forced play with option 0x100: one card of a thrown kind that some hand beats.
int CLevelGameLogic::ChooseBeatenKind(const int* pThrown, const ChairCounts& hands,
                                      int nClass, int t, int l) {
  int nMost = -1, nLowest = -1, nLast = -1;
  for (int k = 1; k < KIND_RANGE; k++) {
    if (pThrown[k] <= 0) continue;
    BOOL bBeaten = FALSE;
    for (int c = 0; c < m_nChairs && !bBeaten; c++)
      bBeaten = HandBeatsKind(hands[c], k, nClass, t, l);
    if (!bBeaten) continue;
    if (nLowest < 0) nLowest = k;
    if (nMost < 0 || pThrown[k] >= pThrown[nMost]) nMost = k;
    nLast = k;
  }
  if (m_dwOption & OPT_FORCE_MOST_CARDS) return nMost;
  if (m_dwOption & OPT_FORCE_LOWEST_KIND) return nLowest;
  return nLast;
}

// Both classes' throw check: the class of the throw, the hands without the thrown cards, the
// check (any higher card with option 0x80, else component by component from tractors of
// nFirstTractorSize) or, in build mode, the forced play. bForceLastBeaten selects the
// level-game class's forced play (the last beaten component) over this game's (the lowest
// thrown kind).
int CLevelGameLogic::CheckThrowWith(const int* pThrown, int nThrower, const ChairCounts& hands,
                                    BOOL bBuild, int* pOutIds, int nFirstTractorSize,
                                    BOOL bForceLastBeaten, int t, int l) {
  int nClass = GetSetClass(pThrown, t, l);
  if (nClass == -1) return 0;
  // The checks read the rows of the table's chairs only.
  ChairCounts aHands;
  int nRows = m_nChairs < 0 ? 0 : (m_nChairs > MAX_CHAIRS ? MAX_CHAIRS : m_nChairs);
  memcpy(aHands, hands, nRows * sizeof(aHands[0]));
  if (nThrower >= 0 && nThrower < nRows) {
    for (int k = 1; k < KIND_VECTOR; k++) {
      aHands[nThrower][k] -= pThrown[k];
      if (aHands[nThrower][k] < 0) aHands[nThrower][k] = 0;
    }
  }
  BOOL bSkipThrower = (m_dwOption & OPT_STOP_LEVELS_SKIP_THROWER) != 0;

  if (!bBuild) {
    if (m_dwOption & OPT_THROW_ANY_HIGHER) {
      for (int k = 1; k < KIND_RANGE; k++) {
        if (pThrown[k] <= 0) continue;
        for (int c = 0; c < m_nChairs; c++)
          if (!(bSkipThrower && c == nThrower) && HandBeatsKind(aHands[c], k, nClass, t, l))
            return 0;
      }
      return 1;
    }
    return CheckThrowComponents(pThrown, nThrower, aHands, nClass, nFirstTractorSize, NULL, t,
                                l);
  }

  int anForced[KIND_VECTOR] = {0};
  BOOL bForced = FALSE;
  if (m_dwOption & OPT_FORCE_ONE_CARD) {
    int nKind = ChooseBeatenKind(pThrown, aHands, nClass, t, l);
    if (nKind < 0) nKind = GetLowestKind(pThrown, FALSE, t, l);
    anForced[nKind] = 1;
    bForced = TRUE;
  } else if (bForceLastBeaten) {
    bForced = !CheckThrowComponents(pThrown, nThrower, aHands, nClass, nFirstTractorSize,
                                    anForced, t, l);
  }
  if (!bForced) {
    int nKind = GetLowestKind(pThrown, FALSE, t, l);
    anForced[nKind] = pThrown[nKind];
  }
  PickCardsByCount(anForced, pOutIds, nThrower);
  return 1;
}

int CVornLogic::CheckThrow(const int* pThrown, int nThrower, const ChairCounts& hands,
                           BOOL bBuild, int* pOutIds, int t, int l) {
  return CheckThrowWith(pThrown, nThrower, hands, bBuild, pOutIds, GroupSizeLimit(m_nPacks) - 1,
                        FALSE, t, l);
}

// The level-game class's own check: tractors from groups of packs cards; its forced play is
// the last component that some hand beats.
int CLevelGameLogic::CheckThrow(const int* pThrown, int nThrower, const ChairCounts& hands,
                                BOOL bBuild, int* pOutIds, int t, int l) {
  return CheckThrowWith(pThrown, nThrower, hands, bBuild, pOutIds, GroupSizeLimit(m_nPacks),
                        TRUE, t, l);
}

int CLevelGameLogic::CheckThrowCards(const int* pThrownIds, int nThrower,
                                     const ChairCounts& hands, BOOL bBuild, int* pOutIds, int t,
                                     int l) {
  int anCounts[KIND_VECTOR] = {0};
  CountByKind(pThrownIds, PLAY_BUFFER, anCounts);
  return CheckThrow(anCounts, nThrower, hands, bBuild, pOutIds, t, l);
}

// A plain-suit throw is ruffed by an all-trump follow that matches each of its tractors with a
// trump tractor of the same size and length, and each of its groups with a trump group.
int CLevelGameLogic::CheckRuffComponents(const int* pLeadIds, const int* pFollowIds,
                                         int* pOutCounts, int* pType, int nFirstTractorSize,
                                         int t, int l) {
  int anLead[KIND_VECTOR] = {0};
  int anFollow[KIND_VECTOR] = {0};
  if (CountByKind(pLeadIds, PLAY_BUFFER, anLead) == 0) return 1;
  CountByKind(pFollowIds, PLAY_BUFFER, anFollow);
  int nLeadClass = GetCardClass(FirstValid(pLeadIds, PLAY_BUFFER), t, l);
  int nFollowClass = GetSetClass(anFollow, t, l);
  if (nLeadClass == t || nFollowClass == -1 || nFollowClass != t) return 1;

  int anFollowAll[KIND_VECTOR];
  memcpy(anFollowAll, anFollow, sizeof(anFollowAll));
  BOOL bTypeSet = FALSE;
  for (int nSize = nFirstTractorSize; nSize >= 2; nSize--) {
    int nMinGroups = TractorMinGroups(nSize);
    if (nMinGroups == 0) continue;
    for (;;) {
      int anPart[KIND_VECTOR];
      int nLength = 0;
      if (!FindTractor(nMinGroups, nSize, anLead, nLeadClass, anPart, TRUE, &nLength, t, l)) break;
      int anMatch[KIND_VECTOR];
      int nMatchLength = nLength;
      if (!FindTractor(nMinGroups, nSize, anFollow, t, anMatch, TRUE, &nMatchLength, t, l))
        return 1;
      if (!bTypeSet) {
        *pType = GetTractorType(nSize);
        memcpy(pOutCounts, anMatch, KIND_VECTOR * sizeof(int));
        bTypeSet = TRUE;
      }
    }
  }
  for (int nSize = GroupSizeLimit(m_nPacks); nSize >= 2; nSize--) {
    for (;;) {
      int anPart[KIND_VECTOR] = {0};
      if (!FindSameKind(nSize, anLead, nLeadClass, anPart, TRUE, t, l)) break;
      int anMatch[KIND_VECTOR] = {0};
      if (!FindSameKind(nSize, anFollow, t, anMatch, TRUE, t, l)) return 1;
      if (!bTypeSet && GetGroupType(nSize) != 0) {
        *pType = GetGroupType(nSize);
        memcpy(pOutCounts, anMatch, KIND_VECTOR * sizeof(int));
        bTypeSet = TRUE;
      }
    }
  }
  if (!bTypeSet) {
    *pType = CT_SINGLE;
    memset(pOutCounts, 0, KIND_VECTOR * sizeof(int));
    int nHigh = GetHighestKind(anFollowAll, FALSE, t, l);
    if (nHigh > 0) pOutCounts[nHigh] = 1;
  }
  return -1;
}

int CLevelGameLogic::CheckRuffThrow(int n, const int* pLeadIds, int nLeadType,
                                    const int* pFollowIds, int nFollowType, int* pOutCounts,
                                    int* pType, int t, int l) {
  return CheckRuffComponents(pLeadIds, pFollowIds, pOutCounts, pType, GroupSizeLimit(m_nPacks),
                             t, l);
}

int CVornLogic::CheckRuffThrow(int n, const int* pLeadIds, int nLeadType, const int* pFollowIds,
                               int nFollowType, int* pOutCounts, int* pType, int t, int l) {
  return CheckRuffComponents(pLeadIds, pFollowIds, pOutCounts, pType,
                             GroupSizeLimit(m_nPacks) - 1, t, l);
}

// The selected cards stand as a throw when the player keeps no card of their class that
// ranks above one of them.
BOOL CVornLogic::CheckThrowByHand(const int* pSelectedIds, const int* pHandIds, int n, int t,
                                  int l) {
  int anSelected[KIND_VECTOR] = {0};
  int anHand[KIND_VECTOR] = {0};
  CountByKind(pSelectedIds, n, anSelected);
  CountByKind(pHandIds, n, anHand);
  int nClass = GetSetClass(anSelected, t, l);
  if (nClass == -1) return FALSE;
  for (int k = 1; k < KIND_VECTOR; k++)
    if (anSelected[k] > 0 && anHand[k] >= anSelected[k]) anHand[k] -= anSelected[k];
  for (int k = 1; k < KIND_RANGE; k++)
    if (anSelected[k] > 0 && HandBeatsKind(anHand, k, nClass, t, l)) return FALSE;
  return TRUE;
}
