// Play classification: play types, tractor and group detection, and the tractor and group
// searches inside a hand or a lead.
#include <cstring>

#include "rules/VornLogic.h"

int CLevelGameLogic::GetTractorType(int nSize) {
  switch (nSize) {
    case 2: return CT_PAIR_TRACTOR;
    case 3: return CT_TRIPLE_TRACTOR;
    case 4: return CT_QUAD_TRACTOR;
  }
  return 0;
}

int CLevelGameLogic::GetGroupType(int nSize) {
  switch (nSize) {
    case 2: return CT_PAIR;
    case 3: return CT_TRIPLE;
  }
  return 0;
}

BOOL CLevelGameLogic::IsSameKindSet(const int* pCounts, int n) {
  if (n <= 0 || SumKindCounts(pCounts) != n) return FALSE;
  for (int k = 1; k < m_nKindLength; k++)
    if (pCounts[k] == n) return TRUE;
  return FALSE;
}

// The play type of a count vector; only the level-game class's own classification looks for
// tractors of fours.
int CLevelGameLogic::ClassifyCounts(const int* pCounts, BOOL bQuadTractors, int t, int l) {
  if (SumKindCounts(pCounts) == 0) return CT_ERROR;
  if (IsSameKindSet(pCounts, 1)) return CT_SINGLE;
  if (IsSameKindSet(pCounts, 2)) return CT_PAIR;
  if (IsSameKindSet(pCounts, 3)) return CT_TRIPLE;
  if (IsSameKindSet(pCounts, 4)) return CT_QUAD;
  if (IsTractor(pCounts, TractorMinGroups(2), 2, t, l)) return CT_PAIR_TRACTOR;
  if (IsTractor(pCounts, TractorMinGroups(3), 3, t, l)) return CT_TRIPLE_TRACTOR;
  if (bQuadTractors && IsTractor(pCounts, TractorMinGroups(4), 4, t, l)) return CT_QUAD_TRACTOR;
  return CT_THROW;
}

int CLevelGameLogic::GetCardType(const int* pIds, int n, int t, int l) {
  int anCounts[KIND_VECTOR] = {0};
  CountByKind(pIds, n, anCounts);
  return ClassifyCounts(anCounts, TRUE, t, l);
}

// A throw leads only when throws are allowed and all its cards share one class.
int CLevelGameLogic::GetLeadCardType(const int* pIds, int n, int t, int l) {
  int nType = GetCardType(pIds, n, t, l);
  if (nType != CT_THROW) return nType;
  if ((m_dwOption & OPT_ALLOW_THROW) == 0) return 0;
  int anCounts[KIND_VECTOR] = {0};
  CountByKind(pIds, n, anCounts);
  return GetSetClass(anCounts, t, l) != -1 ? CT_THROW : 0;
}

// The kinds of the class (any class for nClass < 0) that hold at least nMinCount cards, in
// ascending tractor order: each kind goes before the first listed kind that ranks above it.
int CLevelGameLogic::SortKindsForTractor(const int* pCounts, int nMinCount, int nClass,
                                         int* pKinds, int t, int l) {
  const int* pClasses = KindClasses(t, l);
  CompareSignRow* pSigns = CompareSigns(FALSE, TRUE, t, l);
  int nFirst, nEnd;
  ClassKindRange(nClass, &nFirst, &nEnd, t, l);
  int nKinds = 0;
  for (int k = nFirst; k < nEnd; k++) {
    if (pCounts[k] == 0 || pCounts[k] < nMinCount) continue;
    if (nClass >= 0 && pClasses[k] != nClass) continue;
    int nAt = nKinds;
    for (int i = 0; i < nKinds; i++) {
      if (SignFrom(pSigns, pKinds[i], k, FALSE, TRUE, t, l) > 0) {
        nAt = i;
        break;
      }
    }
    for (int j = nKinds; j > nAt; j--) pKinds[j] = pKinds[j - 1];
    pKinds[nAt] = k;
    nKinds++;
  }
  return nKinds;
}

BOOL CLevelGameLogic::IsTractorExact(const int* pCounts, int nMinGroups, int nSize, int t,
                                     int l) {
  if (nSize <= 0) return FALSE;
  int nTotal = SumKindCounts(pCounts);
  if (nTotal < nMinGroups * nSize || nTotal % nSize != 0) return FALSE;
  for (int k = 1; k < m_nKindLength; k++)
    if (pCounts[k] != 0 && pCounts[k] != nSize) return FALSE;
  int anKinds[KIND_VECTOR];
  int nKinds = SortKindsForTractor(pCounts, 1, -1, anKinds, t, l);
  if (nKinds < nMinGroups || nKinds == 0) return FALSE;
  for (int i = 0; i + 1 < nKinds; i++)
    if (!IsAdjacentKind(anKinds[i], anKinds[i + 1], TRUE, t, l)) return FALSE;
  return TRUE;
}

// With option 0x2000 a group at the lowest level rank links to one at the highest level rank
// of a plain suit: answers that highest-level kind when both hold exactly nSize cards.
int CLevelGameLogic::FindLevelWrapKind(const int* pCounts, int nSize, int nClass, int t,
                                       int l) {
  if ((m_dwOption & OPT_LEVEL_WRAP_LINK) == 0) return -1;
  if (nClass < 0 || nClass >= NO_TRUMP_SUIT || nClass == t) return -1;
  if (m_nLowestLevel < 1 || m_nHighestLevel > RANK_ACE || m_nLowestLevel >= m_nHighestLevel)
    return -1;
  int nLow = nClass * KINDS_PER_SUIT + m_nLowestLevel;
  int nHigh = nClass * KINDS_PER_SUIT + m_nHighestLevel;
  if (pCounts[nLow] != nSize || pCounts[nHigh] != nSize) return -1;
  if (l != m_nLowestLevel && l != m_nHighestLevel) return nHigh;
  return (m_dwOption & OPT_LEVEL_NOT_RANK_TRUMP) ? nHigh : -1;
}

BOOL CLevelGameLogic::IsTractor(const int* pCounts, int nMinGroups, int nSize, int t, int l) {
  if (nMinGroups == 0) return FALSE;
  int nClass = GetSetClass(pCounts, t, l);
  if (nClass == -1) return FALSE;
  int nWrap = FindLevelWrapKind(pCounts, nSize, nClass, t, l);
  if (nWrap >= 0) {
    int anCopy[KIND_VECTOR];
    memcpy(anCopy, pCounts, sizeof(anCopy));
    anCopy[nWrap] = 0;
    return IsTractorExact(anCopy, nMinGroups - 1, nSize, t, l);
  }
  return IsTractorExact(pCounts, nMinGroups, nSize, t, l);
}

BOOL CVornLogic::IsTractor(const int* pCounts, int nMinGroups, int nSize, int t, int l) {
  if (nMinGroups == 0) return FALSE;
  if (GetSetClass(pCounts, t, l) == -1) return FALSE;
  return IsTractorExact(pCounts, nMinGroups, nSize, t, l);
}

int CVornLogic::GetCountsType(const int* pCounts, int t, int l) {
  return ClassifyCounts(pCounts, FALSE, t, l);
}

int CVornLogic::GetCardType(const int* pIds, int n, int t, int l) {
  int anCounts[KIND_VECTOR] = {0};
  CountByKind(pIds, n, anCounts);
  return GetCountsType(anCounts, t, l);
}

// The highest kind of the class with at least n cards: n of it go into out.
BOOL CLevelGameLogic::FindSameKind(int n, int* pCounts, int nClass, int* pOut, BOOL bRemove,
                                   int t, int l) {
  if (n <= 0 || SumKindCounts(pCounts) < n) return FALSE;
  const int* pClasses = KindClasses(t, l);
  int nLength = m_nKindLength;
  int anCandidates[KIND_VECTOR];
  int nAny = 0;
  for (int k = 0; k < KIND_VECTOR; k++) {
    anCandidates[k] = pCounts[k] & -((k >= 1) & (k < nLength) & (pCounts[k] >= n) &
                                     (pClasses[k] == nClass));
    nAny |= anCandidates[k];
  }
  if (nAny == 0) return FALSE;  // no kind qualifies
  int nBest = GetHighestKind(anCandidates, FALSE, t, l);
  if (nBest < 0) return FALSE;
  pOut[nBest] += n;
  if (bRemove) pCounts[nBest] -= n;
  return TRUE;
}

// The highest run of adjacent kinds of the class holding nSize cards each. With a preset
// length the run must have exactly that many groups: a shorter run is passed over and the
// scan goes on to lower kinds; a longer run gives its top *pLength groups.
BOOL CLevelGameLogic::FindTractorRun(int nMinGroups, int nSize, int* pCounts, int nClass,
                                     int* pOut, BOOL bRemove, int* pLength, int t, int l) {
  memset(pOut, 0, KIND_VECTOR * sizeof(int));
  if (nMinGroups <= 0 || nSize <= 0) return FALSE;
  if (SumKindCounts(pCounts) < nMinGroups * nSize) return FALSE;
  int anKinds[KIND_VECTOR];
  int nKinds = SortKindsForTractor(pCounts, nSize, nClass, anKinds, t, l);
  if (nKinds < nMinGroups) return FALSE;

  int nPreset = pLength ? *pLength : 0;
  int nWanted = nPreset > nMinGroups ? nPreset : nMinGroups;
  int nRun = 1;
  pOut[anKinds[nKinds - 1]] += nSize;
  for (int i = nKinds - 2; i >= 0; i--) {
    if (nPreset && nRun >= nPreset) break;
    if (IsAdjacentKind(anKinds[i], anKinds[i + 1], TRUE, t, l)) {
      pOut[anKinds[i]] += nSize;
      nRun++;
      continue;
    }
    if (!nPreset && nRun >= nMinGroups) break;
    memset(pOut, 0, KIND_VECTOR * sizeof(int));
    pOut[anKinds[i]] += nSize;
    nRun = 1;
  }
  if (nRun < nWanted || (nPreset && nRun != nPreset)) {
    memset(pOut, 0, KIND_VECTOR * sizeof(int));
    return FALSE;
  }
  if (pLength && !nPreset) *pLength = nRun;
  if (bRemove) SubtractCounts(pCounts, pOut, KIND_VECTOR);
  return TRUE;
}

// Works on a copy; with option 0x2000 the highest-level group of a plain suit may close a run
// that reaches the lowest level rank, counting as one of its groups.
BOOL CLevelGameLogic::FindTractor(int nMinGroups, int nSize, int* pCounts, int nClass,
                                  int* pOut, BOOL bRemove, int* pLength, int t, int l) {
  int anCopy[KIND_VECTOR];
  int nWrap = FindLevelWrapKind(pCounts, nSize, nClass, t, l);
  if (nWrap >= 0 && nMinGroups > 1) {
    memcpy(anCopy, pCounts, sizeof(anCopy));
    anCopy[nWrap] -= nSize;
    int nLength = pLength && *pLength ? *pLength - 1 : 0;
    int nLow = nClass * KINDS_PER_SUIT + m_nLowestLevel;
    if (FindTractorRun(nMinGroups - 1, nSize, anCopy, nClass, pOut, bRemove, &nLength, t, l) &&
        pOut[nLow] != 0) {
      pOut[nWrap] += nSize;
      if (pLength) *pLength = nLength + 1;
      if (bRemove) memcpy(pCounts, anCopy, sizeof(anCopy));
      return TRUE;
    }
  }
  memcpy(anCopy, pCounts, sizeof(anCopy));
  if (!FindTractorRun(nMinGroups, nSize, anCopy, nClass, pOut, bRemove, pLength, t, l))
    return FALSE;
  if (bRemove) memcpy(pCounts, anCopy, sizeof(anCopy));
  return TRUE;
}
