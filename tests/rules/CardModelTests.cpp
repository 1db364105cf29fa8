// Card ids, kinds, points, order values, rank names and the count-vector helpers.
#include <gtest/gtest.h>

#include <cstring>

#include "RulesTestUtil.h"

// Pins down how a card id maps to suit, rank, kind and points, and how lists of ids turn into
// count vectors and back. An id is suit * 52 + pack * 13 + rank - 1 for the plain suits, with the
// eight jokers from 208 up as suit 4. A kind is suit * 14 + rank, so the four copies of a card
// share one slot of a vector. The later tests use those kinds as vector indexes, and -1 marks an
// empty place in a list.
TEST(CardModel, IdClassesGiveSuitRankKindAndPoints) {
  CRulesCalculator calc;
  struct Row {
    int nId, nSuit, nRank, nKind, nPoints;
  } rows[] = {
      {-1, 0, 0, 0, 0},    {0, 0, 1, 1, 0},     {13, 0, 1, 1, 0},    {26, 0, 1, 1, 0},
      {39, 0, 1, 1, 0},    {51, 0, 13, 13, 0},  {52, 1, 1, 15, 0},   {3, 0, 4, 4, 5},
      {8, 0, 9, 9, 10},    {11, 0, 12, 12, 10}, {207, 3, 13, 55, 0}, {155, 2, 13, 41, 0},
      {208, 4, 1, 57, 0},  {209, 4, 2, 58, 0},  {215, 4, 2, 58, 0},  {214, 4, 1, 57, 0},
      {216, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nId);
    EXPECT_EQ(r.nSuit, GetCardSuit(r.nId));
    EXPECT_EQ(r.nRank, GetCardRank(r.nId));
    // The calculator's suit, value and points are asked only for real ids, 0 to 215; the free
    // functions also answer 0 for -1 and 216.
    if (r.nId >= 0 && r.nId < 216) {
      EXPECT_EQ(r.nSuit, calc.GetSuit(r.nId));
      EXPECT_EQ(r.nRank, calc.GetValue(r.nId));
      EXPECT_EQ(r.nPoints, calc.GetCardPoints(r.nId));
    }
    if (r.nId < 216) {
      EXPECT_EQ(r.nKind, calc.GetCardKind(r.nId));
    }
  }
}

TEST(CardModel, KindsCoverTheDeckFourTimesAndPointsSumTo400) {
  CRulesCalculator calc;
  int anCounts[KIND_VECTOR] = {0};
  int anIds[TOTAL_CARDS];
  for (int i = 0; i < TOTAL_CARDS; i++) anIds[i] = i;
  EXPECT_EQ(216, calc.CountByKind(anIds, TOTAL_CARDS, anCounts));
  for (int k = 0; k < KIND_VECTOR; k++) {
    // Multiples of 14 are rank 0 of a suit and stay empty. That leaves 54 kinds below 59, and 54 *
    // 4 = 216 cards.
    bool bUsed = k > 0 && k < 59 && k % 14 != 0;
    EXPECT_EQ(bUsed ? 4 : 0, anCounts[k]) << "kind " << k;
  }
  int nPoints = 0, nPointCards = 0;
  for (int i = 0; i < TOTAL_CARDS; i++) {
    nPoints += calc.GetCardPoints(i);
    nPointCards += calc.GetCardPoints(i) > 0;
  }
  // Sixteen fives give 80 and thirty-two tens and kings give 320, which makes 400 points on 48
  // cards.
  EXPECT_EQ(400, nPoints);
  EXPECT_EQ(48, nPointCards);
  std::vector<int> play = Play("53 T3 K3 A3 bj");
  EXPECT_EQ(25, calc.GetCardsPoints(play.data()));
}

// The values fall from the jokers (100, 99) to the trump suit's level card (98), other level cards
// (97), the trump 2 (96) and other 2s (95); remaining cards give 0. With t = 4 no suit is trump,
// so id 108 drops from 98 to 97.
TEST(CardModel, OrderValuesOfTheTrumpsByRank) {
  struct Row {
    int nId, t, l, nValue;
  } rows[] = {
      {209, 2, 5, 100}, {208, 2, 5, 99}, {108, 2, 5, 98}, {4, 2, 5, 97},   {104, 2, 5, 96},
      {156, 2, 5, 95},  {109, 2, 5, 0},  {51, 2, 5, 0},   {4, 4, 5, 97},   {108, 4, 5, 97},
      {0, 4, 5, 95},    {156, 4, 5, 95}, {209, 4, 5, 100}, {12, 0, 13, 98}, {0, 0, 13, 96},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nId);
    EXPECT_EQ(r.nValue, GetCardOrderValue(GetCardSuit(r.nId), GetCardRank(r.nId), r.t, r.l));
  }
}

TEST(CardModel, RankNamesAreFullWidthGbk) {
  EXPECT_STREQ("", RankNames[0]);
  EXPECT_STREQ("\xA3\xB2", RankNames[1]);          // ２
  EXPECT_STREQ("\xA3\xB1\xA3\xB0", RankNames[9]);  // １０
  EXPECT_STREQ("\xA3\xCA", RankNames[10]);         // Ｊ
  EXPECT_STREQ("\xA3\xC1", RankNames[13]);         // Ａ
}

TEST(CardModel, ListAndVectorHelpers) {
  int anZero[KIND_VECTOR] = {0};
  CRulesCalculator calc;
  // The two searches report an empty vector differently: 0 here, -1 from FirstKindUsed.
  EXPECT_EQ(0, FirstNonZeroIndex(anZero, KIND_VECTOR));
  EXPECT_EQ(-1, calc.FirstKindUsed(anZero));
  EXPECT_EQ(0, calc.CountKindsUsed(anZero));

  // SubtractCounts stops at the first short kind; the earlier kinds stay subtracted.
  int a[6] = {9, 3, 1, 5, 0, 2};
  // Index 0 takes no part: b[0] is 7, yet a[0] stays 9. Kind 1 goes from 3 to 2, then kind 2 has 1
  // where 2 are wanted and the call returns 0.
  const int b[6] = {7, 1, 2, 1, 0, 1};
  EXPECT_EQ(0, SubtractCounts(a, b, 6));
  const int aAfter[6] = {9, 2, 1, 5, 0, 2};
  EXPECT_EQ(0, memcmp(a, aAfter, sizeof(a)));
  const int held[6] = {0, 2, 1, 5, 0, 0};
  const int tooMany[6] = {0, 3, 0, 0, 0, 0};
  EXPECT_EQ(1, ContainsCounts(aAfter, held, 6));
  EXPECT_EQ(0, ContainsCounts(aAfter, tooMany, 6));

  int from[5] = {4, 2, 0, 3, 1};
  int to[5] = {0, 0, 0, 0, 0};
  // One card leaves each of two kinds, 1 and 3, the lowest that hold any. Index 0 is passed over
  // despite its 4, and kind 4 keeps its card.
  EXPECT_EQ(2, MoveCounts(from, to, 2, 1, 5));
  const int fromAfter[5] = {4, 1, 0, 2, 1};
  const int toAfter[5] = {0, 1, 0, 1, 0};
  EXPECT_EQ(0, memcmp(from, fromAfter, sizeof(from)));
  EXPECT_EQ(0, memcmp(to, toAfter, sizeof(to)));

  // The repeated -1 is no duplicate; only the second 7 is, so the first four entries pass. A
  // search for -1 itself also fails.
  const int list[5] = {-1, 7, -1, 9, 7};
  EXPECT_EQ(0, HasNoDuplicates(list, 5));
  EXPECT_EQ(1, HasNoDuplicates(list, 4));
  EXPECT_EQ(2, CountValid(list, 4));
  EXPECT_EQ(7, FirstValid(list, 5));
  EXPECT_EQ(1, ContainsValue(list, 5, 9));
  EXPECT_EQ(0, ContainsValue(list, 5, -1));

  // Values outside the ids, and ids beside them, repeat or not.
  const struct {
    int anList[4];
    int nNoDuplicates;
  } kDuplicates[] = {
      {{300, 5, 300, -1}, 0}, {{300, 5, 301, 5}, 0}, {{300, 5, 301, -1}, 1}, {{-5, -1, -5, 3}, 0},
      {{255, 0, 256, 255}, 0}, {{255, 0, 256, -1}, 1}, {{63, 64, 127, 128}, 1}, {{-1, -1, 2, 2}, 0},
  };
  // Ids must be compared whole: cut to a byte, 256 would equal 0 and the row 255, 0, 256, -1 would
  // wrongly show a repeat.
  for (const auto& c : kDuplicates)
    EXPECT_EQ(c.nNoDuplicates, HasNoDuplicates(c.anList, 4))
        << c.anList[0] << ' ' << c.anList[1] << ' ' << c.anList[2] << ' ' << c.anList[3];
}

TEST(CardModel, GroupingAndCountsBackToCards) {
  CRulesCalculator calc;
  std::vector<int> hand = Play("K2 32 sj K2 A0 32 K2");
  int anCounts[KIND_VECTOR] = {0};
  anCounts[5] = 9;  // counting adds to what the vector holds
  EXPECT_EQ(7, calc.CountByKind(hand.data(), PLAY_BUFFER, anCounts));
  EXPECT_EQ(9, anCounts[5]);
  EXPECT_EQ(3, anCounts[KindOf(2, 12)]);
  anCounts[5] = 0;

  int anOut[PLAY_BUFFER];
  EXPECT_EQ(7, calc.GroupByKind(anCounts, hand.data(), PLAY_BUFFER, anOut));
  // Groups come in rising kind order (13, 30, 40, 57), and cards of one kind keep their order from
  // the hand.
  std::vector<int> expected = {hand[4], hand[1], hand[5], hand[0], hand[3], hand[6], hand[2]};
  EXPECT_EQ(expected, std::vector<int>(anOut, anOut + 7));
  EXPECT_EQ(-1, anOut[7]);

  int anWant[KIND_VECTOR] = {0};
  anWant[KindOf(2, 12)] = 2;
  anWant[57] = 1;
  anWant[KindOf(1, 5)] = 1;  // not in the hand: nothing taken
  EXPECT_EQ(3, calc.CountsToCards(anWant, hand.data(), PLAY_BUFFER, anOut));
  EXPECT_EQ((std::vector<int>{hand[0], hand[3], hand[2], -1}), std::vector<int>(anOut, anOut + 4));
}
