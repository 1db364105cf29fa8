// Trump order ladders, the tie and tractor flags, classes, adjacency and highest/lowest.
#include <gtest/gtest.h>

#include <algorithm>

#include "RulesTestUtil.h"

namespace {

int Id(const std::string& card) { return Cards(card)[0]; }

// The kind of one card token.
int K(const std::string& card) {
  int nId = Id(card);
  return nId >= 208 ? 57 + (nId & 1) : GetCardSuit(nId) * 14 + GetCardRank(nId);
}

// Sorts the cards from the highest down, as the client lays out a hand.
std::string SortedText(CLevelGameLogic& logic, const std::string& hand, int t, int l) {
  std::vector<int> ids = Cards(hand);
  std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
    return logic.CompareCardAndSuit(a, b, t, l) > 0;
  });
  static const char kRanks[] = "23456789TJQKA";
  std::string text;
  for (int nId : ids) {
    if (!text.empty()) text += ' ';
    if (nId >= 208) {
      text += (nId & 1) ? "bj" : "sj";
    } else {
      text += kRanks[GetCardRank(nId) - 1];
      text += (char)('0' + GetCardSuit(nId));
    }
  }
  return text;
}

}  // namespace

TEST(TrumpOrder, LaddersSortHands) {
  CRulesCalculator calc;
  struct Row {
    int t, l;
    const char* pszHand;
    const char* pszSorted;
  } rows[] = {
      // Trump suit 1, level 5 (the 6): jokers, trump level card, other level cards by suit,
      // trump 2, other 2s by suit, the trump suit by rank, then the plain suits.
      {1, 5, "A0 30 21 K3 sj 60 A1 23 63 31 A2 bj 20 61 K1 A3",
       "bj sj 61 63 60 21 23 20 A1 K1 31 A3 K3 A2 A0 30"},
      // No trump suit, level 13 (the ace): only jokers, aces and 2s are trumps.
      {4, 13, "K0 A0 20 A3 bj 23 K3 sj 50", "bj sj A3 A0 23 20 K3 K0 50"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.pszSorted, SortedText(calc, r.pszHand, r.t, r.l));
}

TEST(TrumpOrder, TieAndTractorFlags) {
  CRulesCalculator calc;
  struct Row {
    const char *a, *b;
    int bTie, bTractor, nWant;
  } rows[] = {
      {"60", "63", 1, 0, 1},   // two other level cards: the tie flag decides
      {"60", "63", 0, 0, 0},
      {"A2", "T3", 1, 0, 1},   // two plain suits: the earlier card keeps the lead
      {"A2", "T3", 0, 0, -1},  // ... or the suit number for sorting
      {"A1", "A1", 1, 0, 0},   // one kind is always equal
      {"21", "A1", 0, 1, 1},   // tractor order: the trump 2 follows the trump ace
      {"A1", "21", 0, 1, -1},
      {"31", "21", 0, 1, 1},   // ... and stays below the 3
      {"60", "K1", 0, 1, -1},  // tractor order: a level card of another suit is not a rank trump
      {"60", "K1", 0, 0, 1},
      {"bj", "A1", 0, 1, 1},
      {"63", "61", 1, 0, -1},  // the trump suit's level card beats the other level cards
      {"K3", "A3", 1, 0, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.a) + " vs " + r.b);
    EXPECT_EQ(r.nWant, calc.CompareKind(K(r.a), K(r.b), r.bTie, r.bTractor, 1, 5));
  }
  EXPECT_EQ(1, calc.CompareCardAndSuit(Id("63"), Id("60"), 1, 5));
  EXPECT_EQ(0, calc.CompareCardAndSuit(Id("63"), Cards("63 63")[1], 1, 5));
}

TEST(TrumpOrder, ClassesFollowTheTrumpSuit) {
  CRulesCalculator calc;
  struct Row {
    const char* card;
    int t, l, nClass;
  } rows[] = {
      {"23", 1, 5, 1}, {"60", 1, 5, 1}, {"A3", 1, 5, 3}, {"bj", 1, 5, 1},
      {"20", 4, 5, 4}, {"bj", 4, 5, 4}, {"A3", 4, 5, 3}, {"K1", 1, 5, 1},
  };
  for (const Row& r : rows) EXPECT_EQ(r.nClass, calc.GetCardClass(Id(r.card), r.t, r.l)) << r.card;
  EXPECT_EQ(3, calc.GetSetClass(Counts("A3 K3").data(), 1, 5));
  EXPECT_EQ(1, calc.GetSetClass(Counts("A1 23 sj").data(), 1, 5));
  EXPECT_EQ(-1, calc.GetSetClass(Counts("A3 21").data(), 1, 5));
  EXPECT_EQ(-1, calc.GetSetClass(Counts("").data(), 1, 5));
  std::vector<int> play = Play("A3 21 K3 60 52");
  EXPECT_EQ(3, calc.CountClasses(play.data(), PLAY_BUFFER, 1, 5));
  EXPECT_EQ(2, calc.CountClassCardsInList(play.data(), PLAY_BUFFER, 1, 1, 5));
  EXPECT_EQ(3, calc.CountClassCards(Counts("A0 A0 20 70").data(), 0, 1, 5));
}

TEST(TrumpOrder, AdjacencyInTractors) {
  CRulesCalculator calc;
  struct Row {
    const char *a, *b;  // a the lower kind
    int t, l;
    DWORD dwOption;
    int nWant;
  } rows[] = {
      {"72", "82", 0, 5, 0x8000, 1},
      {"52", "72", 0, 5, 0x8000, 0},  // across the level rank, cut by 0x8000
      {"52", "72", 0, 5, 0, 1},
      {"K2", "A2", 0, 5, 0x8000, 1},
      {"A2", "22", 0, 5, 0x8000, 0},  // the 2 of a plain suit is a trump
      {"A0", "20", 0, 5, 0x8000, 1},  // the trump A-2 link
      {"20", "30", 0, 5, 0x8000, 1},
      {"50", "60", 0, 5, 0x8000, 1},  // the trump suit's level card sits in its suit
      {"60", "70", 0, 5, 0x8000, 1},
      {"sj", "bj", 0, 5, 0x8000, 1},
      {"bj", "sj", 0, 5, 0x8000, 1},
      {"A0", "bj", 0, 5, 0x8000, 0},
      {"A0", "sj", 0, 5, 0x8000, 0},
      {"62", "63", 0, 5, 0x8000, 0},  // level cards of two other suits
      {"62", "72", 0, 5, 0x8000, 0},  // a level card and a plain card of its suit
      {"21", "31", 0, 5, 0x8000, 0},
      {"21", "31", 0, 2, 0x8000, 1},  // level 2: both trumps by rank, one suit
      {"Q3", "A3", 4, 12, 0x8000, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.a) + "-" + r.b);
    calc.m_dwOption = r.dwOption;
    EXPECT_EQ(r.nWant, calc.IsAdjacentKind(K(r.a), K(r.b), TRUE, r.t, r.l));
  }
}

TEST(TrumpOrder, HighestAndLowest) {
  CRulesCalculator calc;
  std::vector<int> empty(KIND_VECTOR, 0);
  EXPECT_EQ(-1, calc.GetHighestKind(empty.data(), FALSE, 0, 5));
  EXPECT_EQ(0, calc.GetLowestKind(empty.data(), FALSE, 0, 5));
  std::vector<int> counts = Counts("A2 K2 20 30");
  EXPECT_EQ(K("20"), calc.GetHighestKind(counts.data(), FALSE, 0, 5));
  EXPECT_EQ(K("K2"), calc.GetLowestKind(counts.data(), FALSE, 0, 5));
  // Tractor order: away from the ace the trump 2 stays below the trump 3.
  EXPECT_EQ(K("30"), calc.GetHighestKind(Counts("20 30").data(), TRUE, 0, 5));
  std::vector<int> play = Play("A2 K2 20 K2");
  EXPECT_EQ(play[1], calc.GetLowestCard(play.data(), PLAY_BUFFER, FALSE, 0, 5));
  // Equal order keeps the lower kind: two other level cards.
  EXPECT_EQ(K("60"), calc.GetHighestKind(Counts("60 63").data(), FALSE, 1, 5));
}

TEST(TrumpOrder, LevelGameClassOwnOrder) {
  CLevelRules logic(0);
  // The 2s are plain cards here; level cards and jokers are trumps by rank.
  EXPECT_FALSE(logic.IsRankTrump(0, 1, FALSE, 1, 5));
  EXPECT_TRUE(logic.IsRankTrump(0, 5, FALSE, 1, 5));
  EXPECT_EQ(0, logic.GetCardClass(Id("20"), 1, 5));
  EXPECT_EQ(0, logic.ComparePlainCards(2, 5, 2, 5, TRUE, FALSE, 1, 5));
  EXPECT_EQ(1, logic.CompareKind(K("60"), K("63"), FALSE, FALSE, 1, 5));  // first gives 1
  EXPECT_EQ(-1, logic.CompareKind(K("63"), K("61"), FALSE, FALSE, 1, 5));
  struct Row {
    const char *a, *b;
    DWORD dwOption;
    int nWant;
  } rows[] = {
      {"61", "sj", 0, 1},       // trump level card -> small joker
      {"60", "61", 0, 1},       // other level card -> trump level card
      {"A1", "60", 0, 1},       // top plain trump -> other level card
      {"A1", "60", 0x1000, 0},  // ... cut by 0x1000
      {"60", "61", 0x1000, 0},
      {"sj", "bj", 0x1000, 1},  // the jokers' own link stays
      {"51", "71", 0, 1},       // trump suit across the level rank
      {"51", "71", 0x8000, 0},
      {"K1", "A1", 0, 1},
      {"60", "sj", 0, 0},
      {"60", "sj", 0x800, 1},   // with 0x800 in tractor order: other level card -> small joker
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.a) + "-" + r.b);
    logic.m_dwOption = r.dwOption;
    EXPECT_EQ(r.nWant, logic.IsAdjacentKind(K(r.a), K(r.b), TRUE, 1, 5));
  }
  logic.m_dwOption = 0x800;
  EXPECT_EQ(-2, logic.CompareRankTrumps(4, 2, 0, 5, FALSE, TRUE, 1, 5));
  EXPECT_EQ(K("K1"), logic.GetTopTrumpSuitKind(FALSE, 1, 13));  // the ace is the level
  EXPECT_EQ(-1, logic.GetTopTrumpSuitKind(FALSE, 4, 5));
}
