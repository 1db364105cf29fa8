// Slots, rows, columns and the total of the captured point cards.
#include "game/PointCardSlots.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Card ids: suit * 52 + pack * 13 + rank - 1 (rank 4 five, 9 ten, 12 king).
int Card(int nSuit, int nRank, int nPack = 0) { return nSuit * 52 + nPack * 13 + nRank - 1; }

TEST(PointCardColumns, TwelveCardsSpreadAndCentred) {
  CPointCardSlots slots;
  slots.LayoutColumns(233);  // step (233 - 73) / 11 = 14, start (233 - 71 - 154) / 2 = 4
  for (int i = 0; i < 12; i++) EXPECT_EQ(4 + 14 * i, slots.GetColumnX(i)) << i;
  slots.LayoutColumns(400);  // step 29, start (400 - 71 - 319) / 2 = 5
  EXPECT_EQ(5, slots.GetColumnX(0));
  EXPECT_EQ(5 + 11 * 29, slots.GetColumnX(11));
}

TEST(PointCardSlots, TakenSlotsGoToTheNextColumnOfTheSuitRow) {
  CPointCardSlots slots;
  slots.LayoutColumns(233);
  POINT pt;
  // Twelve cards of suit 1 (every five, ten and king of four packs) fill the row.
  std::vector<int> aCards;
  for (int nPack = 0; nPack < 4; nPack++)
    for (int nRank : {4, 9, 12}) aCards.push_back(Card(1, nRank, nPack));
  for (int i = 0; i < 12; i++) {
    EXPECT_EQ(i, slots.TakeFreeSlot(&pt, aCards[i]));
    EXPECT_EQ(4 + 14 * i, pt.x);
    EXPECT_EQ(66, pt.y);
    EXPECT_EQ(i, slots.AddPointCard(aCards[i]));
  }
  // A further card of that suit (only a bad state has one) never passes the last column.
  EXPECT_EQ(12, slots.TakeFreeSlot(&pt, aCards[0]));
  EXPECT_EQ(4 + 14 * 11, pt.x);
  EXPECT_EQ(12, slots.TakeFreeSlot(&pt, aCards[0]));
  EXPECT_EQ(4 + 14 * 11, pt.x);
  // Other suits have their own rows: suit 3 at 2, suit 0 at 98.
  slots.TakeFreeSlot(&pt, Card(3, 12));
  EXPECT_EQ(2, pt.y);
  EXPECT_EQ(4, pt.x);
  slots.TakeFreeSlot(&pt, Card(0, 4));
  EXPECT_EQ(98, pt.y);
}

TEST(PointCardSlots, FullSlotsAndCardsWithoutARowAreRefused) {
  CPointCardSlots slots;
  slots.LayoutColumns(233);
  POINT pt = {-7, -7};
  EXPECT_EQ(-1, slots.AddPointCard(208));   // a joker has no suit row
  EXPECT_EQ(-1, slots.TakeFreeSlot(&pt, -1));
  EXPECT_EQ(-1, slots.TakeFreeSlot(&pt, 216));
  EXPECT_EQ(-7, pt.x);
  for (int i = 0; i < 48; i++) ASSERT_EQ(i, slots.AddPointCard(Card(i % 4, 9)));
  EXPECT_EQ(-1, slots.AddPointCard(Card(0, 4)));
  EXPECT_EQ(-1, slots.TakeFreeSlot(&pt, Card(0, 4)));
  EXPECT_EQ(-1, slots.FindPointCard(Card(0, 4)));
  EXPECT_EQ(0, slots.FindPointCard(Card(0, 9)));
  EXPECT_EQ(480, slots.GetPointsTotal());
  slots.ClearPointCards();
  EXPECT_EQ(0, slots.GetPointsTotal());
  EXPECT_EQ(-1, slots.FindPointCard(Card(0, 9)));
  EXPECT_EQ(0, slots.AddPointCard(Card(2, 12)));
}

TEST(PointCardSlots, PaintOrderRowsFromSuitThreeDown) {
  CPointCardSlots slots;
  slots.LayoutColumns(233);
  int aCards[] = {Card(0, 4), Card(3, 9), Card(0, 12), Card(2, 4), Card(3, 4)};
  slots.SetPointCards(5, aCards);
  PointCardPlace aPlaces[48];
  ASSERT_EQ(5, slots.ComputePlaces(aPlaces));
  struct { int nSlot, nX, nY; } aExpected[] = {
      {1, 4, 2}, {4, 18, 2}, {3, 4, 34}, {0, 4, 98}, {2, 18, 98}};
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(aExpected[i].nSlot, aPlaces[i].nSlot) << i;
    EXPECT_EQ(aExpected[i].nX, aPlaces[i].nX) << i;
    EXPECT_EQ(aExpected[i].nY, aPlaces[i].nY) << i;
  }
  EXPECT_EQ(5 + 10 + 10 + 5 + 5, slots.GetPointsTotal());
  EXPECT_EQ(2, slots.GetRowCount(0));
  EXPECT_EQ(2, slots.GetRowCount(3));
}

TEST(PointCardSlots, AStateFromOutsideIsKeptWithinTheSlotsAndColumns) {
  CPointCardSlots slots;
  slots.LayoutColumns(233);
  // Sixty entries, all of one suit, with a joker and a bad id among them: at most 48 slots,
  // cards without a row dropped, and no row past its twelfth column.
  std::vector<int> aCards(60, Card(2, 9));
  aCards[3] = 209;
  aCards[5] = 5000;
  slots.SetPointCards((int)aCards.size(), aCards.data());
  PointCardPlace aPlaces[48];
  int n = slots.ComputePlaces(aPlaces);
  EXPECT_EQ(46, n);
  for (int i = 0; i < n; i++) {
    EXPECT_LE(aPlaces[i].nX, slots.GetColumnX(11));
    EXPECT_EQ(34, aPlaces[i].nY);
  }
  EXPECT_EQ(460, slots.GetPointsTotal());
  slots.SetPointCards(-3, aCards.data());
  EXPECT_EQ(0, slots.ComputePlaces(aPlaces));
}

}  // namespace
