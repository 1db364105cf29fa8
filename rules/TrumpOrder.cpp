// Trumps, suit classes, card comparison, tractor adjacency and highest/lowest searches,
// in the level-game class's form and in this game's (CVornLogic) form.
#include <cstring>

#include "rules/VornLogic.h"

// A kind packs suit and rank into one number, suit * KINDS_PER_SUIT + rank, so kind 2 *
// KINDS_PER_SUIT + 5 splits into suit 2 and rank 5. Ranks start at 1.
static inline int KindSuit(int nKind) { return nKind / KINDS_PER_SUIT; }
static inline int KindRank(int nKind) { return nKind % KINDS_PER_SUIT; }
// Remainder 0 is a gap at the start of each suit's block. Such a kind names no card, and loops
// over count vectors have to step past it.
static inline BOOL IsCardKind(int nKind) {
  return nKind > 0 && nKind < KIND_RANGE && nKind % KINDS_PER_SUIT != 0;
}

// The tables of one trump suit and level --------------------------------------------------

// The kinds first: GetCardClass reads them.
void CLevelGameLogic::FillOrderTables(int t, int l) {
  // First 0 and last -1 make an empty range, so a walk from first to last over a class without
  // kinds does nothing.
  for (int c = 0; c < 5; c++) {
    m_anClassFirstKind[c] = 0;
    m_anClassLastKind[c] = -1;
  }
  for (int k = 0; k < KIND_VECTOR; k++) {
    m_anKindClasses[k] = GetKindClass(k, t, l);
    int nClass = m_anKindClasses[k];
    // One bit per class lets a set of cards be folded together with OR: a gap gives 0, class 3
    // gives 8, and a class outside 0..4 gives the marker 32.
    m_anClassBits[k] = !IsCardKind(k) ? 0 : (nClass >= 0 && nClass <= 4 ? 1 << nClass : 1 << 5);
    if (k == 0 || nClass < 0 || nClass > 4) continue;
    // A negative last kind means the class has not been met yet. The range only bounds the class:
    // level cards of other suits belong to the trump class, so it can enclose kinds of other
    // classes, and gaps too. Check m_anKindClasses for each kind inside it.
    if (m_anClassLastKind[nClass] < 0) m_anClassFirstKind[nClass] = k;
    m_anClassLastKind[nClass] = k;
  }
  // These fields record what the tables were filled for: trump, level, option word and values per
  // suit. They are set before the card loop below, because GetCardClass goes back to the kind
  // table through KindClasses with the same t and l.
  m_bOrderFilled = TRUE;
  m_nOrderTrump = t;
  m_nOrderLevel = l;
  m_dwOrderOption = m_dwOption;
  m_nOrderValuesPerSuit = m_nValuesPerSuit;
  for (int nId = 0; nId < TOTAL_CARDS; nId++) m_anCardClasses[nId] = GetCardClass(nId, t, l);
  // The signs depend on trump, level and options, so answers kept for the previous order must be
  // dropped here. memset can write the marker because each entry is a single signed char.
  memset(m_aacCompareSigns, ORDER_NOT_ASKED, sizeof(m_aacCompareSigns));
}

// Asks CompareKind and keeps the sign of its answer for kinds inside the vector.
int CLevelGameLogic::AskCompareKind(int nKindA, int nKindB, BOOL bTie, BOOL bTractor, int t,
                                    int l) {
  // CompareKind can also answer -2 for rank trumps it does not order; only the sign is kept, so
  // that becomes -1 here.
  int nResult = CompareKind(nKindA, nKindB, bTie, bTractor, t, l);
  int nSign = nResult > 0 ? 1 : (nResult < 0 ? -1 : 0);
  // The unsigned casts turn a negative kind into a huge number, so one test per kind covers both
  // ends of the table. The first index is 2 for bTie plus 1 for bTractor: a tie comparison in
  // plain order goes to table 2.
  if ((unsigned)nKindA < (unsigned)KIND_VECTOR && (unsigned)nKindB < (unsigned)KIND_VECTOR)
    m_aacCompareSigns[(bTie ? 2 : 0) + (bTractor ? 1 : 0)][nKindA][nKindB] = (signed char)nSign;
  return nSign;
}

// Level-game class --------------------------------------------------------------------------

// Jokers and level cards are trumps by rank; with option 0x800 the trump suit's level card
// is not one in tractor order.
BOOL CLevelGameLogic::IsRankTrump(int nSuit, int nRank, BOOL bTractor, int t, int l) {
  if (nSuit == JOKER_SUIT) return TRUE;
  if (nRank != l) return FALSE;
  if (bTractor && (m_dwOption & OPT_LEVEL_NOT_RANK_TRUMP) && nSuit == t) return FALSE;
  return TRUE;
}

BOOL CLevelGameLogic::IsTrump(int nSuit, int nRank, int t, int l) {
  return IsRankTrump(nSuit, nRank, FALSE, t, l) || nSuit == t;
}

int CLevelGameLogic::GetKindClass(int nKind, int t, int l) {
  int nSuit = KindSuit(nKind);
  // Jokers and level cards leave their printed suit and join class t. Tractor order is not asked
  // for here, so a card's class is the same whether or not tractors are being judged. IsRankTrump
  // is virtual, so the derived game's trumps are classed by its own rule.
  return IsRankTrump(nSuit, KindRank(nKind), FALSE, t, l) ? t : nSuit;
}

int CLevelGameLogic::GetCardClass(int nId, int t, int l) {
  int nKind = CardKindOf(nId);
  // A kind outside the vector has no table entry, so its class is worked out directly instead of
  // reading past the array.
  if ((unsigned)nKind >= (unsigned)KIND_VECTOR) return GetKindClass(nKind, t, l);
  return KindClasses(t, l)[nKind];
}

int CLevelGameLogic::CountClassCards(const int* pCounts, int nClass, int t, int l) {
  const int* pClasses = KindClasses(t, l);
  const int* pBits = m_anClassBits;
  int nCount = 0;
  // Negating the 0 or 1 of the test gives a mask of no bits or all bits: a count of 3 adds 3 for a
  // kind of the class and 0 otherwise. The bits test is needed because a gap kind also carries a
  // class number.
  for (int k = 1; k < KIND_RANGE; k++)
    nCount += pCounts[k] & -((pBits[k] != 0) & (pClasses[k] == nClass));
  return nCount;
}

int CLevelGameLogic::CountClassCardsInList(const int* pIds, int n, int nClass, int t, int l) {
  int anCounts[KIND_VECTOR] = {0};
  CountByKind(pIds, n, anCounts);
  return CountClassCards(anCounts, nClass, t, l);
}

// The one class of a set of cards, -1 for an empty set, a set spanning classes or a kind of
// a class outside 0..4.
int CLevelGameLogic::GetSetClass(const int* pCounts, int t, int l) {
  SyncOrderTables(t, l);
  const int* pBits = m_anClassBits;
  int nUsed = 0;
  for (int k = 1; k < KIND_RANGE; k++) nUsed |= pBits[k] & -(pCounts[k] != 0);
  // nUsed & (nUsed - 1) clears the lowest bit, so anything left means several classes. Classes 1
  // and 3 give 10, and 10 & 9 = 8, hence -1; class 3 alone gives 8, and 8 & 7 = 0. The tests also
  // guarantee that the loop below finds a bit.
  if (nUsed == 0 || (nUsed & (1 << 5)) || (nUsed & (nUsed - 1)) != 0) return -1;
  int nClass = 0;
  while (!(nUsed & (1 << nClass))) nClass++;
  return nClass;
}

int CLevelGameLogic::CountClasses(const int* pIds, int n, int t, int l) {
  BOOL abUsed[5] = {FALSE};
  for (int i = 0; i < n; i++) {
    // Negative ids are empty slots and count for no class; classes outside 0..4 are left out as
    // well.
    if (pIds[i] < 0) continue;
    int nClass = CardClassOf(pIds[i], t, l);
    if (nClass >= 0 && nClass <= 4) abUsed[nClass] = TRUE;
  }
  int nClasses = 0;
  for (int i = 0; i < 5; i++)
    if (abUsed[i]) nClasses++;
  return nClasses;
}

// How two cards stand in the trump order: both trumps by rank, only one of two trumps by rank,
// two trumps of the trump suit, one trump and one plain card, or two plain cards.
int CLevelGameLogic::ClassifyKindPair(int nSuitA, int nRankA, int nSuitB, int nRankB,
                                      BOOL bTractor, int t, int l) {
  // Being a trump is judged without tractor order, being a trump by rank with it. A card can
  // therefore be a trump here yet not a rank trump below, which is how a level card of another
  // suit can reach PAIR_TRUMP_SUIT in the derived game.
  BOOL bTrumpA = IsTrump(nSuitA, nRankA, t, l);
  BOOL bTrumpB = IsTrump(nSuitB, nRankB, t, l);
  if (bTrumpA && bTrumpB) {
    BOOL bRankA = IsRankTrump(nSuitA, nRankA, bTractor, t, l);
    BOOL bRankB = IsRankTrump(nSuitB, nRankB, bTractor, t, l);
    if (bRankA && bRankB) return PAIR_RANK_TRUMPS;
    if (bRankA) return PAIR_RANK_A;
    if (bRankB) return PAIR_RANK_B;
    return PAIR_TRUMP_SUIT;
  }
  if (bTrumpA) return PAIR_TRUMP_A;
  if (bTrumpB) return PAIR_TRUMP_B;
  return PAIR_PLAIN;
}

int CLevelGameLogic::CompareKind(int nKindA, int nKindB, BOOL bTie, BOOL bTractor, int t,
                                 int l) {
  // Equal kinds answer 0 before bTie is looked at, so bTie only matters between different kinds.
  if (nKindA == nKindB) return 0;
  // A kind that names no card ranks below every card.
  if (!IsCardKind(nKindA)) return -1;
  if (!IsCardKind(nKindB)) return 1;
  int nSuitA = KindSuit(nKindA), nRankA = KindRank(nKindA);
  int nSuitB = KindSuit(nKindB), nRankB = KindRank(nKindB);
  switch (ClassifyKindPair(nSuitA, nRankA, nSuitB, nRankB, bTractor, t, l)) {
    case PAIR_RANK_TRUMPS:
      return CompareRankTrumps(nSuitA, nRankA, nSuitB, nRankB, bTie, bTractor, t, l);
    case PAIR_TRUMP_SUIT:
      return CompareTrumpSuitCards(nSuitA, nRankA, nSuitB, nRankB, bTie, bTractor, t, l);
    case PAIR_PLAIN:
      return ComparePlainCards(nSuitA, nRankA, nSuitB, nRankB, bTie, bTractor, t, l);
    case PAIR_RANK_A:
    case PAIR_TRUMP_A:
      return 1;
    // What remains is B as the only rank trump or the only trump, so B is higher.
    default:
      return -1;
  }
}

int CLevelGameLogic::CompareCard(int nIdA, int nIdB, BOOL bTie, BOOL bTractor, int t, int l) {
  return CompareKind(CardKindOf(nIdA), CardKindOf(nIdB), bTie, bTractor, t, l);
}

// A total order for sorting: equal rank order falls back to the suit number.
int CLevelGameLogic::CompareCardAndSuit(int nIdA, int nIdB, int t, int l) {
  int nResult = CompareCard(nIdA, nIdB, FALSE, FALSE, t, l);
  if (nResult != 0) return nResult;
  int nSuitA = GetSuit(nIdA), nSuitB = GetSuit(nIdB);
  // Two copies of one card from different packs end here as equal.
  if (nSuitA == nSuitB) return 0;
  return nSuitA > nSuitB ? 1 : -1;
}

int CLevelGameLogic::CompareRankTrumps(int nSuitA, int nRankA, int nSuitB, int nRankB,
                                       BOOL bTie, BOOL bTractor, int t, int l) {
  if (nSuitA == nSuitB && nRankA == nRankB) return bTie ? 1 : 0;
  if (bTractor && (m_dwOption & OPT_LEVEL_NOT_RANK_TRUMP) &&
      (nSuitA == t || nSuitA == JOKER_SUIT))
    return -2;
  // From here the tests go from the top down: joker of rank 2, joker of rank 1, then the trump
  // suit's level card. Each one relies on the higher cards having been settled already.
  if (nSuitA == JOKER_SUIT && nRankA == 2) return 1;
  if (nSuitB == JOKER_SUIT && nRankB == 2) return -1;
  if (nSuitA == JOKER_SUIT && nRankA == 1) return 1;
  if (nSuitB == JOKER_SUIT && nRankB == 1) return -1;
  if (nRankA == l && nRankB == l) {
    if (nSuitA == t) return 1;
    if (nSuitB == t) return -1;
    return 1;
  }
  return -2;
}

int CLevelGameLogic::CompareTrumpSuitCards(int nSuitA, int nRankA, int nSuitB, int nRankB,
                                           BOOL bTie, BOOL bTractor, int t, int l) {
  if (nRankA == nRankB) return bTie ? 1 : 0;
  return nRankA > nRankB ? 1 : -1;
}

int CLevelGameLogic::ComparePlainCards(int nSuitA, int nRankA, int nSuitB, int nRankB,
                                       BOOL bTie, BOOL bTractor, int t, int l) {
  if (nSuitA == nSuitB) {
    if (nRankA == nRankB) return 0;
    return nRankA > nRankB ? 1 : -1;
  }
  // Cards of two different plain suits do not beat each other. With bTie the first argument
  // stands, so pass the play that is already winning as A; without it the suit number gives a
  // fixed order for sorting.
  if (bTie) return 1;
  return nSuitA > nSuitB ? 1 : -1;
}

// Only the first kind of each vector is compared, so both plays must consist of copies of a single
// kind, such as a pair or a triple.
int CLevelGameLogic::CompareSameKind(const int* pCountsA, const int* pCountsB, int t, int l) {
  return CompareKind(FirstKindUsed(pCountsA), FirstKindUsed(pCountsB), TRUE, FALSE, t, l);
}

int CLevelGameLogic::CompareTractor(const int* pCountsA, const int* pCountsB, int t, int l) {
  // A larger play by A wins outright. Otherwise the top kind of each side decides in tractor
  // order, with A standing on a tie.
  if (SumKindCounts(pCountsA) > SumKindCounts(pCountsB)) return 1;
  return CompareKind(GetHighestKind(pCountsA, TRUE, t, l), GetHighestKind(pCountsB, TRUE, t, l),
                     TRUE, TRUE, t, l);
}

// The link has a direction: A must be the lower kind and B the next higher one. Swapped arguments
// give FALSE, so callers walk upwards.
BOOL CLevelGameLogic::IsAdjacentKind(int nKindA, int nKindB, BOOL bTractor, int t, int l) {
  if (nKindA == nKindB || !IsCardKind(nKindA) || !IsCardKind(nKindB)) return FALSE;
  int nSuitA = KindSuit(nKindA), nRankA = KindRank(nKindA);
  int nSuitB = KindSuit(nKindB), nRankB = KindRank(nKindB);
  switch (ClassifyKindPair(nSuitA, nRankA, nSuitB, nRankB, bTractor, t, l)) {
    case PAIR_RANK_TRUMPS:
      return IsAdjacentRankTrump(nSuitA, nRankA, nSuitB, nRankB, bTractor, t, l);
    case PAIR_TRUMP_SUIT:
      return IsAdjacentTrumpSuit(nSuitA, nRankA, nSuitB, nRankB, bTractor, t, l);
    case PAIR_RANK_B:
      // The top plain trump links up to a level card of another suit.
      if (m_dwOption & OPT_NO_LEVEL_LINKS) return FALSE;
      return nKindA == GetTopTrumpSuitKind(bTractor, t, l) &&
             IsOffSuitLevelCard(nSuitB, nRankB, bTractor, t, l);
    case PAIR_PLAIN:
      return IsAdjacentPlain(nSuitA, nRankA, nSuitB, nRankB, t, l);
    default:
      return FALSE;
  }
}

// Links a lower rank trump A to a higher one B.
BOOL CLevelGameLogic::IsAdjacentRankTrump(int nSuitA, int nRankA, int nSuitB, int nRankB,
                                          BOOL bTractor, int t, int l) {
  // The two jokers link before the option is read, so OPT_NO_LEVEL_LINKS leaves this pair intact.
  if (nSuitA == JOKER_SUIT && nRankA == 1 && nSuitB == JOKER_SUIT && nRankB == 2) return TRUE;
  if (m_dwOption & OPT_NO_LEVEL_LINKS) return FALSE;
  BOOL bSmallJokerB = nSuitB == JOKER_SUIT && nRankB == 1;
  BOOL bOffLevelA = nSuitA != t && nSuitA != JOKER_SUIT && nRankA == l;
  // With this option the trump suit's level card sits among its own suit in tractor order, so the
  // off-suit level card links straight to the small joker.
  if (bTractor && (m_dwOption & OPT_LEVEL_NOT_RANK_TRUMP)) return bOffLevelA && bSmallJokerB;
  // Without that option the chain has one more step. With trump suit 2 and level 5 it runs from
  // the 5 of suit 0 to the 5 of suit 2, then to the small joker and the big one.
  if (nSuitA == t && nRankA == l && bSmallJokerB) return TRUE;
  if (bOffLevelA && nSuitB == t && nRankB == l) return TRUE;
  // Without a trump suit there is no trump level card in between, so a level card of a suit links
  // directly to the small joker.
  if (t == NO_TRUMP_SUIT && nSuitA != JOKER_SUIT && nRankA == l && bSmallJokerB) return TRUE;
  return FALSE;
}

BOOL CLevelGameLogic::IsAdjacentTrumpSuit(int nSuitA, int nRankA, int nSuitB, int nRankB,
                                          BOOL bTractor, int t, int l) {
  if (nSuitA != nSuitB) return FALSE;
  // This test has to come before the search for the next kind. That search steps over a level card
  // that is a rank trump and would link its two neighbours even when OPT_NO_ACROSS_LEVEL forbids
  // it.
  if (IsAcrossLevel(nSuitA, nRankA, nSuitB, nRankB, t, l))
    return (m_dwOption & OPT_NO_ACROSS_LEVEL) == 0;
  return GetNextTrumpSuitKind(nSuitA * KINDS_PER_SUIT + nRankA, bTractor, t, l) ==
         nSuitB * KINDS_PER_SUIT + nRankB;
}

BOOL CLevelGameLogic::IsAdjacentPlain(int nSuitA, int nRankA, int nSuitB, int nRankB, int t,
                                      int l) {
  if (nSuitA != nSuitB) return FALSE;
  // At level 5, ranks 4 and 6 are settled here by the option. GetNextPlainKind skips the 5 as a
  // trump and would otherwise accept the pair regardless.
  if (IsAcrossLevel(nSuitA, nRankA, nSuitB, nRankB, t, l))
    return (m_dwOption & OPT_NO_ACROSS_LEVEL) == 0;
  return GetNextPlainKind(nSuitA * KINDS_PER_SUIT + nRankA, t, l) ==
         nSuitB * KINDS_PER_SUIT + nRankB;
}

BOOL CLevelGameLogic::IsAcrossLevel(int nSuitA, int nRankA, int nSuitB, int nRankB, int t,
                                    int l) {
  return nSuitA == nSuitB && nRankA == l - 1 && nRankB == l + 1;
}

BOOL CLevelGameLogic::IsOffSuitLevelCard(int nSuit, int nRank, BOOL bTractor, int t, int l) {
  return nSuit != t && nSuit != JOKER_SUIT && nRank == l &&
         IsRankTrump(nSuit, nRank, bTractor, t, l);
}

int CLevelGameLogic::GetTopTrumpSuitKind(BOOL bTractor, int t, int l) {
  if (t < 0 || t >= NO_TRUMP_SUIT) return -1;
  // The search goes down from the ace past rank trumps: with the ace as level in plain order, the
  // top is the rank just below it. The -1 for no trump suit equals no card kind, so the comparison
  // in IsAdjacentKind simply fails.
  for (int nRank = RANK_ACE; nRank >= 1; nRank--)
    if (!IsRankTrump(t, nRank, bTractor, t, l)) return t * KINDS_PER_SUIT + nRank;
  return -1;
}

int CLevelGameLogic::GetNextTrumpSuitKind(int nKind, BOOL bTractor, int t, int l) {
  if (t < 0 || t >= NO_TRUMP_SUIT || KindSuit(nKind) != t) return -1;
  for (int nRank = KindRank(nKind) + 1; nRank <= RANK_ACE; nRank++)
    if (!IsRankTrump(t, nRank, bTractor, t, l)) return t * KINDS_PER_SUIT + nRank;
  // Nothing lies above the last kind of the suit. As -1 matches no card kind, callers can compare
  // the answer without testing it first.
  return -1;
}

// The next higher kind of the same suit that is not a trump; a trump suit has no plain kinds.
int CLevelGameLogic::GetNextPlainKind(int nKind, int t, int l) {
  int nSuit = KindSuit(nKind);
  if (!IsCardKind(nKind) || nSuit == t || nSuit >= JOKER_SUIT) return -1;
  for (int nRank = KindRank(nKind) + 1; nRank <= RANK_ACE; nRank++)
    if (!IsTrump(nSuit, nRank, t, l)) return nSuit * KINDS_PER_SUIT + nRank;
  return -1;
}

int CLevelGameLogic::GetHighestKind(const int* pCounts, BOOL bTractor, int t, int l) {
  // Starting from the first kind used, a later kind replaces it only when strictly higher, so
  // among kinds of equal order the lowest number stays. An empty vector gives -1.
  int nBest = FirstKindUsed(pCounts);
  if (nBest < 0) return -1;
  CompareSignRow* pSigns = CompareSigns(FALSE, bTractor, t, l);
  for (int k = nBest + 1; k < m_nKindLength; k++)
    if (pCounts[k] != 0 && SignFrom(pSigns, k, nBest, FALSE, bTractor, t, l) > 0) nBest = k;
  return nBest;
}

int CLevelGameLogic::GetLowestKind(const int* pCounts, BOOL bTractor, int t, int l) {
  // For an empty vector the loop finds nothing to compare, and the answer of FirstNonZeroIndex is
  // returned unchanged.
  int nBest = FirstNonZeroIndex(pCounts, m_nKindLength);
  CompareSignRow* pSigns = CompareSigns(FALSE, bTractor, t, l);
  for (int k = nBest + 1; k < m_nKindLength; k++)
    if (pCounts[k] != 0 && SignFrom(pSigns, k, nBest, FALSE, bTractor, t, l) < 0) nBest = k;
  return nBest;
}

int CLevelGameLogic::GetLowestCard(const int* pIds, int n, BOOL bTractor, int t, int l) {
  int nBest = NO_CARD;
  for (int i = 0; i < n; i++) {
    // Empty slots are skipped, so a list with no cards returns NO_CARD. Among cards of equal order
    // the earliest in the list is kept.
    if (pIds[i] == NO_CARD) continue;
    if (nBest == NO_CARD || CompareCard(pIds[i], nBest, FALSE, bTractor, t, l) < 0)
      nBest = pIds[i];
  }
  return nBest;
}

// This game's order ------------------------------------------------------------------------

// Jokers, every 2 and every level card are trumps by rank; in tractor order only the jokers,
// so that level cards and 2s link with cards of their own suit.
BOOL CVornLogic::IsRankTrump(int nSuit, int nRank, BOOL bTractor, int t, int l) {
  if (nSuit == JOKER_SUIT) return TRUE;
  // The joker test comes first because jokers stay rank trumps in both orders. IsTrump asks
  // without tractor order, so 2s and level cards remain trumps there even though this line answers
  // FALSE for tractors.
  if (bTractor) return FALSE;
  return nRank == RANK_TWO || nRank == l;
}

int CVornLogic::CompareRankTrumps(int nSuitA, int nRankA, int nSuitB, int nRankB, BOOL bTie,
                                  BOOL bTractor, int t, int l) {
  if (nSuitA == nSuitB && nRankA == nRankB) return bTie ? 1 : 0;
  int nValueA = GetCardOrderValue(nSuitA, nRankA, t, l);
  int nValueB = GetCardOrderValue(nSuitB, nRankB, t, l);
  // Different cards can share an order value. The first one then stands if bTie is set, and
  // otherwise they count as equal.
  if (nValueA == nValueB) return bTie ? 1 : 0;
  return nValueA > nValueB ? 1 : -1;
}

// In tractor order the 2 follows the ace, and the trump suit ranks above the other suits.
int CVornLogic::CompareTrumpSuitCards(int nSuitA, int nRankA, int nSuitB, int nRankB, BOOL bTie,
                                      BOOL bTractor, int t, int l) {
  // Outside tractor order 2s and level cards are rank trumps, so both cards here belong to the
  // trump suit and the rank number is enough.
  if (!bTractor) {
    if (nRankA == nRankB) return bTie ? 1 : 0;
    return nRankA > nRankB ? 1 : -1;
  }
  if (nSuitA == nSuitB) {
    if (nRankA == RANK_ACE && nRankB == RANK_KING) return 1;
    if (nRankB == RANK_ACE && nRankA == RANK_KING) return -1;
    // The 2 beats the ace only when these two meet; against other ranks the 2 goes by its rank
    // number.
    if (nRankA == RANK_ACE && nRankB == RANK_TWO) return -1;
    if (nRankB == RANK_ACE && nRankA == RANK_TWO) return 1;
    if (nRankA == nRankB) return bTie ? 1 : 0;
    return nRankA > nRankB ? 1 : -1;
  }
  // Different suits meet here because off-suit 2s and level cards are trumps, but not rank trumps,
  // in tractor order. The trump suit wins, then the higher suit number.
  if (nSuitA == t) return 1;
  if (nSuitB == t) return -1;
  return nSuitA > nSuitB ? 1 : -1;
}

int CVornLogic::ComparePlainCards(int nSuitA, int nRankA, int nSuitB, int nRankB, BOOL bTie,
                                  BOOL bTractor, int t, int l) {
  if (nSuitA == nSuitB) {
    if (nRankA == nRankB) return bTie ? 1 : 0;
    return nRankA > nRankB ? 1 : -1;
  }
  if (bTie) return 1;
  return nSuitA > nSuitB ? 1 : -1;
}

BOOL CVornLogic::IsAdjacentKind(int nKindA, int nKindB, BOOL bTractor, int t, int l) {
  if (nKindA == nKindB || !IsCardKind(nKindA) || !IsCardKind(nKindB)) return FALSE;
  int nSuitA = KindSuit(nKindA), nRankA = KindRank(nKindA);
  int nSuitB = KindSuit(nKindB), nRankB = KindRank(nKindB);
  switch (ClassifyKindPair(nSuitA, nRankA, nSuitB, nRankB, bTractor, t, l)) {
    // A trump never links with a plain card, so a 2 and a 3 of a plain suit are no neighbours
    // although their ranks touch.
    case PAIR_TRUMP_A:
    case PAIR_TRUMP_B:
      return FALSE;
    case PAIR_PLAIN:
      // The plain check still needs A as the lower card, while the check for two trumps below
      // accepts either order.
      return IsAdjacentPlain(nSuitA, nRankA, nSuitB, nRankB, t, l);
    default:  // two trumps
      return IsNaturalAdjacent(nSuitA, nRankA, nSuitB, nRankB, bTractor, t, l);
  }
}

// Neighbouring ranks of one suit, the ace next to the 2; the small joker next to the big one.
BOOL CVornLogic::IsNaturalAdjacent(int nSuitA, int nRankA, int nSuitB, int nRankB,
                                   BOOL bTractor, int t, int l) {
  // A joker links only with the other joker. Equal kinds were turned away by IsAdjacentKind, and a
  // direct caller is covered by the rank test.
  if (nSuitA == JOKER_SUIT || nSuitB == JOKER_SUIT)
    return nSuitA == nSuitB && nRankA != nRankB;
  if (nSuitA != nSuitB) return FALSE;
  // The remainder closes the circle: (13 + 1) % 13 = 1 makes ranks 13 and 1 neighbours. For rank
  // 12 it gives 0, which is no card's rank, so the plain differences of 1 are needed to link 12
  // with 13.
  return (nRankA + 1) % 13 == nRankB || (nRankB + 1) % 13 == nRankA || nRankA - nRankB == 1 ||
         nRankB - nRankA == 1;
}
