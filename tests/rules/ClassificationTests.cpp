// Play types, lead types, tractor detection and the tractor and group searches.
#include <gtest/gtest.h>

#include <memory>

#include "RulesTestUtil.h"

TEST(Classification, PlayTypesOfThisGame) {
  CRulesCalculator calc;  // option 0x8000: no link across the level rank
  struct Row {
    int t, l;
    const char* cards;
    int nType;
  } rows[] = {
      {0, 5, "", CT_ERROR},
      {0, 5, "A2", CT_SINGLE},
      {0, 5, "A2 A2", CT_PAIR},
      {0, 5, "A2 K2", CT_THROW},
      {0, 5, "A2 A2 A2", CT_TRIPLE},
      {0, 5, "A2 A2 A2 A2", CT_QUAD},  // never two pairs
      {0, 5, "72 72 82 82", CT_PAIR_TRACTOR},
      {0, 5, "52 52 72 72", CT_THROW},  // across the level rank
      {0, 5, "Q2 Q2 K2 K2 A2 A2", CT_PAIR_TRACTOR},
      {0, 5, "A0 A0 20 20", CT_PAIR_TRACTOR},        // the trump A-2 link
      {0, 5, "A0 A0 20 20 30 30", CT_PAIR_TRACTOR},  // A-2-3 in trumps
      {0, 5, "K0 K0 A0 A0 20 20", CT_THROW},         // K-A-2: sorted A, 2, K; 2-K do not link
      {0, 5, "50 50 60 60", CT_PAIR_TRACTOR},        // the trump suit's level card in its suit
      {0, 5, "62 62 63 63", CT_THROW},               // two other level cards
      {0, 5, "sj sj bj bj", CT_PAIR_TRACTOR},
      {0, 5, "bj bj A0 A0", CT_THROW},
      {0, 2, "21 21 31 31", CT_PAIR_TRACTOR},  // level 2: a 2 and a level card of one suit
      {0, 5, "21 21 31 31", CT_THROW},
      {0, 5, "K2 K2 A2 A2 22 22", CT_THROW},  // the 2 of a plain suit is a trump
      {0, 5, "72 72 82 82 82", CT_THROW},     // pair plus triple
      {0, 5, "72 72 72 82 82 82", CT_TRIPLE_TRACTOR},
      {0, 5, "72 72 72 72 82 82 82 82", CT_THROW},  // no tractor of fours in this game
      {4, 5, "20 20 23 23", CT_THROW},              // two 2s of different suits
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.cards);
    std::vector<int> ids = Cards(r.cards);
    ids.resize(CARDS_PER_HAND, NO_CARD);
    EXPECT_EQ(r.nType, calc.GetCardType(ids.data(), CARDS_PER_HAND, r.t, r.l));
  }
}

TEST(Classification, LeadTypeNeedsAllowedOneClassThrows) {
  CRulesCalculator calc;
  std::vector<int> oneClass = Play("A2 K2"), twoClasses = Play("A2 K3"), pair = Play("A2 A2");
  EXPECT_EQ(CT_THROW, calc.GetLeadCardType(oneClass.data(), PLAY_BUFFER, 0, 5));
  EXPECT_EQ(0, calc.GetLeadCardType(twoClasses.data(), PLAY_BUFFER, 0, 5));
  calc.m_dwOption &= ~OPT_ALLOW_THROW;
  EXPECT_EQ(0, calc.GetLeadCardType(oneClass.data(), PLAY_BUFFER, 0, 5));
  EXPECT_EQ(CT_PAIR, calc.GetLeadCardType(pair.data(), PLAY_BUFFER, 0, 5));
}

TEST(Classification, LevelGameClassTractorsOfFoursAndTheLevelWrap) {
  std::unique_ptr<CLevelRules> logic(new CLevelRules(0));
  std::vector<int> quads = Play("72 72 72 72 82 82 82 82");
  EXPECT_EQ(CT_QUAD_TRACTOR, logic->GetCardType(quads.data(), PLAY_BUFFER, 0, 5));
  std::vector<int> wrap = Play("A2 A2 32 32");
  EXPECT_EQ(CT_THROW, logic->GetCardType(wrap.data(), PLAY_BUFFER, 0, 5));
  logic->m_dwOption = OPT_LEVEL_WRAP_LINK;
  EXPECT_EQ(CT_PAIR_TRACTOR, logic->GetCardType(wrap.data(), PLAY_BUFFER, 0, 5));
  EXPECT_EQ(CT_THROW, logic->GetCardType(wrap.data(), PLAY_BUFFER, 0, 13));  // level at a end

  // The search uses the same link and hands the wrap group back with the run.
  std::vector<int> counts = Counts("A2 A2 32 32 42 42 92");
  int anOut[KIND_VECTOR];
  int nLength = 0;
  EXPECT_TRUE(logic->FindTractor(2, 2, counts.data(), 2, anOut, TRUE, &nLength, 0, 5));
  EXPECT_EQ("32 32 42 42 A2 A2", CountsText(anOut));
  EXPECT_EQ(3, nLength);
  EXPECT_EQ("92", CountsText(counts.data()));
}

TEST(Classification, TractorRunSearch) {
  CRulesCalculator calc;
  struct Row {
    const char* hand;
    int nPreset;
    const char* found;  // "" = not found
    int nLength;
  } rows[] = {
      // Trump suit 0, level 5: AA KK sit above a gap, 99 88 77 below it.
      {"A0 A0 K0 K0 90 90 80 80 70 70", 0, "K0 K0 A0 A0", 2},
      // A preset length passes over the shorter run above and finds the lower one.
      {"A0 A0 K0 K0 90 90 80 80 70 70", 3, "70 70 80 80 90 90", 3},
      {"A0 A0 K0 K0 90 90 80 80", 3, "", 0},
      // A longer run gives its top groups.
      {"T0 T0 90 90 80 80", 2, "90 90 T0 T0", 2},
      {"T0 T0 90 90 80 80 30", 0, "80 80 90 90 T0 T0", 3},
      {"A0 A0 20 20 30 30 sj", 0, "20 20 30 30 A0 A0", 3},
      {"K0 K0 90 90", 0, "", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.hand) + " preset " + std::to_string(r.nPreset));
    std::vector<int> counts = Counts(r.hand);
    std::vector<int> before = counts;
    int anOut[KIND_VECTOR];
    int nLength = r.nPreset;
    BOOL bFound = calc.FindTractorRun(2, 2, counts.data(), 0, anOut, TRUE, &nLength, 0, 5);
    EXPECT_EQ(r.found[0] != '\0', bFound != FALSE);
    EXPECT_EQ(r.found, CountsText(anOut));
    if (bFound) {
      EXPECT_EQ(r.nLength, nLength);
      AddCounts(counts.data(), anOut, KIND_VECTOR);  // removal took exactly the run
    }
    EXPECT_EQ(before, counts);
  }
}

TEST(Classification, SameKindSearch) {
  CRulesCalculator calc;
  std::vector<int> counts = Counts("A2 A2 A2 K2 K2 20 30");
  int anOut[KIND_VECTOR] = {0};
  EXPECT_TRUE(calc.FindSameKind(2, counts.data(), 2, anOut, TRUE, 0, 5));
  EXPECT_EQ("A2 A2", CountsText(anOut));
  EXPECT_EQ(1, counts[41]);
  EXPECT_TRUE(calc.FindSameKind(2, counts.data(), 2, anOut, FALSE, 0, 5));  // adds to out
  EXPECT_EQ("K2 K2 A2 A2", CountsText(anOut));
  EXPECT_FALSE(calc.FindSameKind(3, counts.data(), 2, anOut, FALSE, 0, 5));
  int anSingle[KIND_VECTOR] = {0};
  EXPECT_TRUE(calc.FindSameKind(1, counts.data(), 0, anSingle, FALSE, 0, 5));
  EXPECT_EQ("20", CountsText(anSingle));  // the trump 2 above the trump 3
}
