// CLevelGameLogic and CVornLogic: combination buckets of a hand's class cards.
#include "rules/VornLogic.h"

#include <cstring>

static int VectorCards(const ComboVector& v) { return SumInts(v.data(), KIND_VECTOR); }

static ComboVector ToVector(const int* pCounts) {
  ComboVector v;
  memcpy(v.data(), pCounts, sizeof(int) * KIND_VECTOR);
  return v;
}

// Whether a count vector holds anything: a split of an all-zero vector finds nothing.
static bool AnyCount(const int* pCounts) {
  int nAny = 0;
  for (int k = 0; k < KIND_VECTOR; ++k) nAny |= pCounts[k];
  return nAny != 0;
}

// Group size of an element of a bucket: cards per group.
static int GroupSizeOf(int nBucket, const ComboVector& v) {
  return nBucket <= 1 ? VectorCards(v) : VectorCards(v) / nBucket;
}

// Takes the class's groups of nSize cards out of pCounts, highest first: singles to the back
// of bucket 0, larger groups to the front of bucket 1.
void CLevelGameLogic::SplitGroups(int nSize, int* pCounts, int nClass, CComboBuckets& buckets,
                                  int t, int l) {
  int anOut[KIND_VECTOR];
  for (;;) {
    memset(anOut, 0, sizeof(anOut));
    if (!FindSameKind(nSize, pCounts, nClass, anOut, TRUE, t, l)) break;
    if (nSize == 1)
      buckets.lists[0].push_back(ToVector(anOut));
    else
      buckets.lists[1].insert(buckets.lists[1].begin(), ToVector(anOut));
  }
}

// Takes the class's tractors of nSize-card groups out of pCounts, highest first, each to the
// back of the bucket of its number of groups.
void CLevelGameLogic::SplitTractors(int nSize, int* pCounts, int nClass, CComboBuckets& buckets,
                                    int t, int l) {
  int nMin = TractorMinGroups(nSize);
  if (nMin == 0) return;
  int anOut[KIND_VECTOR];
  for (;;) {
    memset(anOut, 0, sizeof(anOut));
    int nLength = 0;
    if (!FindTractor(nMin, nSize, pCounts, nClass, anOut, TRUE, &nLength, t, l)) break;
    int nGroups = SumInts(anOut, KIND_VECTOR) / nSize;
    if (nGroups < 2 || nGroups >= COMBO_BUCKETS) break;
    buckets.lists[nGroups].push_back(ToVector(anOut));
  }
}

// This game's split: quads, triple tractors, triples, pair tractors, pairs, singles.
int CVornLogic::SplitCombinations(int* pCounts, int nClass, CComboBuckets& buckets, int t, int l,
                                  int nArg) {
  SplitGroups(4, pCounts, nClass, buckets, t, l);
  SplitTractors(3, pCounts, nClass, buckets, t, l);
  SplitGroups(3, pCounts, nClass, buckets, t, l);
  SplitTractors(2, pCounts, nClass, buckets, t, l);
  SplitGroups(2, pCounts, nClass, buckets, t, l);
  SplitGroups(1, pCounts, nClass, buckets, t, l);
  return CountCombinationCards(buckets);
}

// The level-game split: for group sizes from packs - 1 down to 2, tractors then groups; then
// the singles.
int CLevelGameLogic::SplitCombinations(int* pCounts, int nClass, CComboBuckets& buckets, int t,
                                       int l, int nArg) {
  for (int nSize = m_nPacks - 1; nSize >= 2; --nSize) {
    SplitTractors(nSize, pCounts, nClass, buckets, t, l);
    SplitGroups(nSize, pCounts, nClass, buckets, t, l);
  }
  SplitGroups(1, pCounts, nClass, buckets, t, l);
  return CountCombinationCards(buckets);
}

void CLevelGameLogic::FreeCombinations(CComboBuckets& buckets) {
  for (auto& list : buckets.lists) list.clear();
}

// Levels: 1 when some element from bucket nGroups up has at least nSize cards per group.
int CLevelGameLogic::HasCombination(const CComboBuckets& buckets, int nGroups, int nSize) {
  for (int k = nGroups < 0 ? 0 : nGroups; k < COMBO_BUCKETS; ++k)
    for (const ComboVector& v : buckets.lists[k])
      if (GroupSizeOf(k, v) >= nSize) return 1;
  return 0;
}

// This game also answers 2 for a quad asked of a hand that has a tractor of two pairs.
int CVornLogic::HasCombination(const CComboBuckets& buckets, int nGroups, int nSize) {
  if (CLevelGameLogic::HasCombination(buckets, nGroups, nSize)) return 1;
  if (nSize == 4 && CLevelGameLogic::HasCombination(buckets, 2, 2)) return 2;
  return 0;
}

int CLevelGameLogic::TakeCombination(CComboBuckets& buckets, int nGroups, int nSize, int* pOut,
                                     int nClass, int t, int l) {
  for (int k = nGroups < 0 ? 0 : nGroups; k < COMBO_BUCKETS; ++k) {
    std::vector<ComboVector>& list = buckets.lists[k];
    for (size_t e = 0; e < list.size(); ++e)
      if (GroupSizeOf(k, list[e]) >= nSize)
        return RemoveCombinationNode(buckets, k, nSize, (int)e, nGroups, pOut, nClass, t, l);
  }
  return 0;
}

// Takes nSize cards of each of the element's first nGroups kinds into pCounts (or, with
// nGroups 0, removes pCounts from the element); what is left is split again.
int CLevelGameLogic::RemoveCombinationNode(CComboBuckets& buckets, int nBucket, int nSize,
                                           int nElement, int nGroups, int* pCounts, int nClass,
                                           int t, int l) {
  if (nBucket < 0 || nBucket >= COMBO_BUCKETS) return 0;
  std::vector<ComboVector>& list = buckets.lists[nBucket];
  if (nElement < 0 || nElement >= (int)list.size() || pCounts == nullptr) return 0;
  ComboVector rest = list[nElement];
  list.erase(list.begin() + nElement);
  if (nGroups != 0) {
    MoveCounts(rest.data(), pCounts, nGroups, nSize, KIND_VECTOR);
  } else if (ContainsCounts(rest.data(), pCounts, KIND_VECTOR)) {
    SubtractCounts(rest.data(), pCounts, KIND_VECTOR);
  }
  if (AnyCount(rest.data())) SplitCombinations(rest.data(), nClass, buckets, t, l, 0);
  return 1;
}

// Levels: removes the cards from the first element (from nFirstBucket up) holding all of them.
int CLevelGameLogic::RemoveCombination(CComboBuckets& buckets, int nFirstBucket, int nGroups,
                                       const int* pCounts, int nClass, int t, int l) {
  int anCards[KIND_VECTOR];
  for (int k = nFirstBucket < 0 ? 0 : nFirstBucket; k < COMBO_BUCKETS; ++k) {
    std::vector<ComboVector>& list = buckets.lists[k];
    for (size_t e = 0; e < list.size(); ++e) {
      if (!ContainsCounts(list[e].data(), pCounts, KIND_VECTOR)) continue;
      memcpy(anCards, pCounts, sizeof(anCards));
      RemoveCombinationNode(buckets, k, 0, (int)e, 0, anCards, nClass, t, l);
      return 1;
    }
  }
  return 0;
}

// This game falls back to removing the cards from all elements merged, then splitting again.
int CVornLogic::RemoveCombination(CComboBuckets& buckets, int nFirstBucket, int nGroups,
                                  const int* pCounts, int nClass, int t, int l) {
  if (CLevelGameLogic::RemoveCombination(buckets, nFirstBucket, nGroups, pCounts, nClass, t, l))
    return 1;
  int anAll[KIND_VECTOR] = {};
  MergeCombinations(buckets, anAll);
  for (int k = 1; k < KIND_VECTOR; ++k)
    if (pCounts[k] != 0 && anAll[k] >= pCounts[k]) anAll[k] -= pCounts[k];
  FreeCombinations(buckets);
  SplitCombinations(anAll, nClass, buckets, t, l, 0);
  return 0;
}

int CLevelGameLogic::CountCombinationCards(const CComboBuckets& buckets) {
  int n = 0;
  for (const auto& list : buckets.lists)
    for (const ComboVector& v : list) n += VectorCards(v);
  return n;
}

int CLevelGameLogic::MergeCombinations(const CComboBuckets& buckets, int* pOut) {
  for (const auto& list : buckets.lists)
    for (const ComboVector& v : list)
      for (int k = 0; k < KIND_VECTOR; ++k) pOut[k] += v[k];
  return SumInts(pOut, KIND_VECTOR);
}

int CLevelGameLogic::CountKindsWithAtLeast(const CComboBuckets& buckets, int n) {
  int nKinds = 0;
  for (const auto& list : buckets.lists)
    for (const ComboVector& v : list)
      for (int k = 1; k < KIND_VECTOR; ++k)
        if (v[k] > 0 && v[k] >= n) ++nKinds;
  return nKinds;
}

BOOL CLevelGameLogic::ContainsCombinationCards(const CComboBuckets& buckets, const int* pCounts) {
  int anAll[KIND_VECTOR] = {};
  MergeCombinations(buckets, anAll);
  return ContainsCounts(anAll, pCounts, KIND_VECTOR);
}

int CLevelGameLogic::RemoveCardsAndResplit(CComboBuckets& buckets, const int* pCounts, int nClass,
                                           int t, int l) {
  int anAll[KIND_VECTOR] = {};
  MergeCombinations(buckets, anAll);
  SubtractCounts(anAll, pCounts, KIND_VECTOR);
  FreeCombinations(buckets);
  SplitCombinations(anAll, nClass, buckets, t, l, 0);
  return CountCombinationCards(buckets);
}
