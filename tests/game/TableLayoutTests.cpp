// Card layout: hand geometry, laying out and sorting hands, hit testing and the played areas.
#include <gtest/gtest.h>

#include "TableFakeHost.h"

// Card of a suit and rank value (1 = the 2 ... 13 = the ace) from one of the four packs.
static int Card(int nSuit, int nRank, int nPack = 0) { return nSuit * 52 + nPack * 13 + nRank - 1; }
// Jokers follow the 4 * 52 = 208 plain cards and alternate small and big up to 215, so 210 is
// again a small one.
static const int SMALL_JOKER = 208, BIG_JOKER = 209;

// RECT is a plain C struct without a comparison operator, so the edges are compared one by one.
static bool SameRect(const RECT& a, int l, int t, int r, int b) {
  return a.left == l && a.top == t && a.right == r && a.bottom == b;
}

// Cards overlap with 15 pixels showing and the last one shows its full 71, so a row of n cards is
// (n - 1) * 15 + 71 = n * 15 + 56 wide. At 759 pixels (759 - 71) / 15 gives 45 cards, which leaves
// nine for a second row. One pixel decides at the limit: 881 gives exactly 54, 880 only 53.
TEST(TableLayout, RowsOfTheBottomHandFollowTheTableWidth) {
  struct Row {
    int nWidth;
    BOOL bSmall;
    int nPerRow, nRows, nRowWidth;
  } rows[] = {
      {1280, FALSE, 54, 1, 54 * 15 + 56},  // (1280 - 71) / 15 = 80: one row of 54
      {759, FALSE, 45, 2, 45 * 15 + 56},
      {759, TRUE, 43, 2, 43 * 15 + 56},    // small screens keep two cards fewer
      {881, FALSE, 54, 1, 866},            // exactly 54
      {880, FALSE, 53, 2, 851},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nWidth);
    TableFixture f(r.nWidth, 700, r.bSmall);
    EXPECT_EQ(r.nPerRow, f.layout.GetCardsPerRow());
    EXPECT_EQ(r.nRows, f.layout.GetRows());
    EXPECT_EQ(r.nRowWidth, f.layout.GetRowWidth());
    RECT hand = f.layout.GetHandRect(3);
    // The two halves are rounded separately, and this matters: at width 880 the left edge is 440 -
    // 425 = 15, while half of the difference 880 - 851 would be 14.
    EXPECT_EQ(r.nWidth / 2 - r.nRowWidth / 2, hand.left);
    // One row takes 14 pixels of room for raised cards plus the card height of 96, which makes
    // 110. A second row lies 48 lower, hence 158. The hand ends 26 pixels above the table's
    // bottom.
    EXPECT_EQ(700 - 26 - (r.nRows == 1 ? 110 : 158), hand.top);
    EXPECT_EQ(hand.left + r.nRowWidth, hand.right);
  }
}

TEST(TableLayout, HandRectanglesAndPlayedOriginsOfEveryPosition) {
  TableFixture f(1000, 700);  // (1000 - 71) / 15 = 61: one row
  EXPECT_TRUE(SameRect(f.layout.GetHandRect(0), 26, 252, 94, 408));
  EXPECT_TRUE(SameRect(f.layout.GetHandRect(1), 422, 26, 578, 94));
  EXPECT_TRUE(SameRect(f.layout.GetHandRect(2), 906, 252, 974, 408));
  // Each played area is 813 wide, room for 54 cards 14 pixels apart: 53 * 14 + 71. The left and
  // right areas mirror each other, both keeping 104 pixels from their own table edge.
  EXPECT_TRUE(SameRect(f.layout.GetPlayedOrigin(0), 104, 282, 917, 378));
  EXPECT_TRUE(SameRect(f.layout.GetPlayedOrigin(1), 94, 104, 907, 200));
  EXPECT_TRUE(SameRect(f.layout.GetPlayedOrigin(2), 83, 282, 896, 378));
  EXPECT_TRUE(SameRect(f.layout.GetPlayedOrigin(3), 94, 416, 907, 552));
  EXPECT_TRUE(SameRect(f.layout.GetDeckRect(), 446, 270, 554, 391));
  TableFixture two(759, 700);
  // The area is wider than this table, so its left edge is negative: 379 - 406 = -27. It still
  // ends 12 pixels above the hand, whose top is 516 with two rows.
  EXPECT_TRUE(SameRect(two.layout.GetPlayedOrigin(3), 379 - 406, 408, 379 + 407, 504));
}

// Slot places are relative to their hand's rectangle, not to the table. Side hands step by 2
// pixels, so the far end is 53 * 2 = 106, and positions 1 and 2 run backwards from there. In the
// bottom hand slot 53 is the ninth of the second row: x = 8 * 15 = 120.
TEST(TableLayout, SlotPlacesOfTheFourHands) {
  TableFixture f(759, 700);  // 45 per row, two rows
  struct Row {
    int nPos, nSlot, x, y;
  } rows[] = {
      {0, 0, 0, 0},   {0, 53, 0, 106}, {1, 0, 106, 0}, {1, 53, 0, 0},  {2, 0, 0, 106},
      {2, 53, 0, 0},  {3, 0, 0, 14},   {3, 44, 660, 14}, {3, 45, 0, 62}, {3, 53, 120, 62},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nPos * 100 + r.nSlot);
    EXPECT_EQ(r.x, f.layout.m_aHand[r.nPos][r.nSlot].x);
    EXPECT_EQ(r.y, f.layout.m_aHand[r.nPos][r.nSlot].y);
  }
  EXPECT_TRUE(f.layout.m_aHand[3][0].bHittable);
  EXPECT_TRUE(f.layout.m_aHand[3][0].bFaceUp);
  // A looker-on's bottom hand starts face down.
  TableFixture look(759, 700);
  // The fixture has already built the geometry, so the flag has no effect on the faces until it is
  // built again.
  look.host.m_bLookOn = TRUE;
  look.layout.BuildHandGeometry();
  EXPECT_FALSE(look.layout.m_aHand[3][0].bFaceUp);
}

TEST(TableLayout, SideHandsAreCentredAndTheBottomHandSwitchesToOneRow) {
  TableFixture f(759, 700);
  // Ten copies of card 0: the centring goes by the number of cards, (54 - 10) / 2 = 22, and ids
  // may repeat.
  f.Hand(0, std::vector<int>(10, 0));
  EXPECT_EQ(22, f.layout.GetFirstCardSlot(0));
  EXPECT_EQ(31, f.layout.GetLastCardSlot(0));

  // 50 cards stay in two rows from slot 0.
  std::vector<int> ids;
  for (int i = 0; i < 50; i++) ids.push_back(i);
  f.Hand(3, ids);
  EXPECT_EQ(2, f.layout.GetRows());
  EXPECT_EQ(0, f.layout.GetFirstCardSlot(3));
  // The number of rows did not change, so the play button stays where it was.
  EXPECT_FALSE(f.host.m_bPlayMoved);

  // 30 cards fit into one row of 45: centred from slot 7, and the play button follows.
  ids.resize(30);
  f.Hand(3, ids);
  EXPECT_EQ(1, f.layout.GetRows());
  EXPECT_EQ(7, f.layout.GetFirstCardSlot(3));
  EXPECT_EQ(105, f.layout.m_aHand[3][7].x);
  // Slot 50 holds no card here, but it has moved up with the rest: in one-row mode the slots past
  // 45 no longer keep the second row's height of 62.
  EXPECT_EQ(14, f.layout.m_aHand[3][50].y);
  RECT hand = f.layout.GetHandRect(3);
  EXPECT_EQ(700 - 26 - 110, hand.top);
  EXPECT_TRUE(f.host.m_bPlayMoved);
  // The button is 80 by 30, centred on the table and 8 pixels above the hand, so it has to move
  // whenever the hand's top does.
  EXPECT_TRUE(SameRect(f.host.m_rcPlayMoved, 379 - 40, hand.top - 38, 379 + 40, hand.top - 8));
  EXPECT_TRUE(f.layout.TakeRowsChanged());
  // Reading the flag clears it, so a change of rows is reported once.
  EXPECT_FALSE(f.layout.TakeRowsChanged());

  // Odd hands in one row shift by 7 pixels; even ones do not.
  ids.resize(29);
  f.Hand(3, ids);
  // Hands of 29 and 28 both start at slot 8, since 16 / 2 and 17 / 2 round to the same number.
  // Only the 7 pixel shift tells them apart.
  EXPECT_EQ(8, f.layout.GetFirstCardSlot(3));
  EXPECT_EQ(15 * 8 + 7, f.layout.m_aHand[3][8].x);
  ids.resize(28);
  f.Hand(3, ids);
  EXPECT_EQ(15 * 8, f.layout.m_aHand[3][8].x);
  EXPECT_EQ(28, f.layout.GetHandCount(3));
}

// The suit order after the trump suit is not one fixed rotation: trump 2 gives 2, 3, 0, 1, while
// the keys of the next test put suit 3 ahead of suit 1 under trump 0. A change to the order needs
// checking for each trump suit.
TEST(TableLayout, SortOrderWithTrumpSuitTwoAndLevelFive) {
  TableFixture f;
  f.host.m_state.nTrumpSuit = 2;
  f.host.m_state.nLevel = 5;  // the sixes
  // A mixed hand; expected: jokers, sixes of 2, 3, 0, 1, twos of 2, 3, 0, 1, then the other
  // cards of suits 2, 3, 0, 1 from the ace down.
  std::vector<int> hand = {Card(0, 3),  Card(1, 5),  SMALL_JOKER, Card(2, 1), Card(3, 13),
                           Card(0, 5),  Card(1, 1),  Card(2, 5),  BIG_JOKER,  Card(3, 5),
                           Card(0, 1),  Card(2, 13), Card(3, 1),  Card(2, 2), Card(1, 13)};
  f.Hand(3, hand);
  f.layout.SortHand(3);
  std::vector<int> expected = {BIG_JOKER,  SMALL_JOKER, Card(2, 5),  Card(3, 5), Card(0, 5),
                               Card(1, 5), Card(2, 1),  Card(3, 1),  Card(0, 1), Card(1, 1),
                               Card(2, 13), Card(2, 2), Card(3, 13), Card(0, 3), Card(1, 13)};
  EXPECT_EQ(expected, f.Cards(3));
}

// Plain cards get 14 times their suit's place plus the rank value. Ranks end at 13, so suits
// cannot overlap, and the highest plain key, 3 * 14 + 13 = 55, stays below the twos, level cards
// and jokers from 91 up. The same card moves with the trump suit: Card(3, 7) is 49 under trump 3,
// 21 under trump 1 and 7 without trump.
TEST(TableLayout, SortKeysByTrumpSuitAndWithoutTrump) {
  struct Row {
    int nCard, t, l, nKey;
  } rows[] = {
      {BIG_JOKER, 0, 2, 100},    {SMALL_JOKER + 2, 0, 2, 99}, {Card(0, 2), 0, 2, 98},
      {Card(1, 2), 0, 2, 95},    {Card(3, 2), 0, 2, 97},      {Card(0, 1), 0, 2, 94},
      {Card(1, 1), 0, 2, 91},    {Card(0, 13), 0, 2, 3 * 14 + 13}, {Card(1, 13), 1, 2, 3 * 14 + 13},
      {Card(3, 7), 1, 2, 14 + 7}, {Card(3, 7), 3, 9, 3 * 14 + 7},
      {Card(1, 7), 4, 2, 7},     {Card(3, 7), 4, 2, 7},       {Card(2, 2), 4, 2, 95},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nCard * 100 + r.t * 10);
    EXPECT_EQ(r.nKey, GetCardSortKey(r.nCard, r.t, r.l));
  }
  // Without a trump suit, plain cards of one rank compare equal across suits.
  EXPECT_EQ(0, CompareCardSortKey(Card(0, 9), Card(3, 9), 4, 2));
  // A negative result puts the first card ahead, so the comparison sorts from the highest key
  // down.
  EXPECT_LT(CompareCardSortKey(Card(0, 10), Card(3, 9), 4, 2), 0);
}

// Pictures come 13 to a suit and start with rank value 2, so the two (rank value 1) is last at
// index 12. The pack makes no difference, the jokers follow at 52 and 53, and an id outside 0 to
// 215 gives -1.
TEST(TableLayout, FacePictureIndexOfCards) {
  struct Row {
    int nCard, nIndex;
  } rows[] = {{Card(0, 2), 0},  {Card(0, 13), 11}, {Card(0, 1), 12},   {Card(0, 1, 3), 12},
              {Card(1, 2), 13}, {Card(3, 1), 51},  {SMALL_JOKER, 52}, {215, 53},
              {-1, -1},         {216, -1}};
  for (const Row& r : rows) EXPECT_EQ(r.nIndex, GetCardImageIndex(r.nCard)) << r.nCard;
}

TEST(TableLayout, HitTestAnswersTheCardDrawnLastAndSkipsEmptyAndUnhittableSlots) {
  TableFixture f(1000, 700);
  f.Hand(3, {Card(0, 3), Card(0, 4), Card(0, 5)});  // one row of 54, odd: slots 25-27, x + 7
  int nFirst = f.layout.GetFirstCardSlot(3);
  ASSERT_EQ(25, nFirst);
  int x0 = f.layout.m_aHand[3][25].x;
  EXPECT_EQ(15 * 25 + 7, x0);
  // A card covers offsets 0 to 70 across and 0 to 95 down, so 71 and 96 already miss. At x0 + 20
  // both slot 25 and slot 26 lie under the point, and the later one wins because it is drawn on
  // top.
  struct Row {
    int x, y, nSlot;
  } rows[] = {
      {x0 + 5, 20, 25},  {x0 + 20, 20, 26}, {x0 + 40, 20, 27}, {x0 + 60, 20, 27},
      {x0 + 30 + 70, 20, 27}, {x0 + 30 + 71, 20, -1}, {x0 - 1, 20, -1}, {x0 + 5, 13, -1},
      {x0 + 5, 14 + 95, 25}, {x0 + 5, 14 + 96, -1},
  };
  for (const Row& r : rows) EXPECT_EQ(r.nSlot, f.layout.HitTest(r.x, r.y)) << r.x << "," << r.y;
  // A raised card is hit 14 pixels higher.
  f.layout.SetSelected(3, 25, TRUE);
  EXPECT_EQ(0, f.layout.m_aHand[3][25].y);
  EXPECT_EQ(25, f.layout.HitTest(x0 + 5, 0));
  f.layout.m_aHand[3][27].bHittable = FALSE;
  // The point lies on slots 25, 26 and 27; with the top one unhittable the search falls through to
  // the next card below instead of giving up.
  EXPECT_EQ(26, f.layout.HitTest(x0 + 40, 20));
}

TEST(TableLayout, SelectionRaisesCardsOfEitherRow) {
  TableFixture f(759, 700);
  std::vector<int> ids;
  // The ids tell the rows apart: in the first row the id equals the slot, and from slot 45 on it
  // is the slot plus 100, so slot 47 holds card 147.
  for (int i = 0; i < 50; i++) ids.push_back(i < 45 ? i : 100 + i);
  f.Hand(3, ids);
  f.layout.SetSelected(3, 3, TRUE);
  f.layout.SetSelected(3, 47, TRUE);
  EXPECT_EQ(0, f.layout.m_aHand[3][3].y);
  // A card is raised from its own row's height, here 62 - 14 = 48.
  EXPECT_EQ(48, f.layout.m_aHand[3][47].y);
  EXPECT_EQ(2, f.layout.GetSelectedCount(3));
  int anSel[LAYOUT_SLOTS], anRest[LAYOUT_SLOTS];
  EXPECT_EQ(2, f.layout.GetSelectedCards(3, anSel));
  EXPECT_EQ(3, anSel[0]);
  EXPECT_EQ(147, anSel[1]);
  EXPECT_EQ(48, f.layout.GetUnselectedCards(3, anRest));
  f.layout.SelectAll(3, FALSE);
  EXPECT_EQ(14, f.layout.m_aHand[3][3].y);
  EXPECT_EQ(62, f.layout.m_aHand[3][47].y);
  RECT rc1, rc2;
  // These rectangles span the cards actually lying in a row, 45 and 5 here, and start below the 14
  // pixels kept for raised cards.
  ASSERT_TRUE(f.layout.GetFirstRowRect(&rc1));
  ASSERT_TRUE(f.layout.GetSecondRowRect(&rc2));
  RECT hand = f.layout.GetHandRect(3);
  EXPECT_TRUE(SameRect(rc1, hand.left, hand.top + 14, hand.left + 44 * 15 + 71, hand.top + 110));
  EXPECT_TRUE(SameRect(rc2, hand.left, hand.top + 62, hand.left + 4 * 15 + 71, hand.top + 158));
  // Selecting cards by id: deselects the rest first.
  int anPick[LAYOUT_SLOTS];
  MakeList(anPick, {5, 149});
  f.layout.SelectCards(3, anPick);
  EXPECT_TRUE(f.layout.IsSelected(3, 5));
  EXPECT_TRUE(f.layout.IsSelected(3, 49));
  EXPECT_EQ(2, f.layout.GetSelectedCount(3));
}

TEST(TableLayout, HandIdsReplacedRemovedAndHidden) {
  TableFixture f;
  int anNew[LAYOUT_SLOTS];
  MakeList(anNew, {7, -1, 8});
  f.layout.ReplaceHandIds(3, anNew);  // empty hand: nothing changes
  EXPECT_EQ(0, f.layout.GetHandCount(3));
  EXPECT_EQ(-1, f.layout.m_aHand[3][0].nCard);

  f.Hand(1, {0, 0, 0, 0});
  f.layout.ReplaceHandIds(1, anNew);  // from the first present slot on, -1 skipped
  int nFirst = f.layout.GetFirstCardSlot(1);
  EXPECT_EQ(7, f.layout.m_aHand[1][nFirst].nCard);
  EXPECT_EQ(8, f.layout.m_aHand[1][nFirst + 1].nCard);
  // When the ids run out, the remaining present slots are set to -1 but stay present. The count of
  // a hand therefore comes from presence, not from ids.
  EXPECT_EQ(-1, f.layout.m_aHand[1][nFirst + 2].nCard);
  EXPECT_EQ(4, f.layout.GetHandCount(1));  // presence unchanged

  f.Hand(3, {10, 11, 12, 13, 14});
  int anPlayed[LAYOUT_SLOTS], anOut[LAYOUT_SLOTS];
  MakeList(anPlayed, {11, 14, 99});
  // Card 99 is not in the hand and is ignored, so three of the five cards remain, packed to the
  // front and ended by -1.
  EXPECT_EQ(3, f.layout.GetHandWithout(3, anOut, anPlayed));
  EXPECT_EQ(10, anOut[0]);
  EXPECT_EQ(12, anOut[1]);
  EXPECT_EQ(13, anOut[2]);
  EXPECT_EQ(-1, anOut[3]);
  f.layout.MakeHiddenHand(3, anOut, anPlayed);
  // Here only the number matters: five cards less the three listed ids, 99 included, leaves two,
  // each shown as id 0 instead of its real id.
  EXPECT_EQ(2, CountCards(anOut));
  EXPECT_EQ(0, anOut[1]);
}

TEST(TableLayout, PlayedAreasAreCentredOrGrowFromTheirEdge) {
  TableFixture f;
  int anIds[LAYOUT_SLOTS];
  // The gap at index 1 is skipped when the cards are laid down, so the count passed along is 4,
  // not the five entries.
  MakeList(anIds, {Card(0, 5), -1, Card(1, 5), Card(2, 5), Card(3, 5)});
  struct Row {
    int nPos, nFirstSlot, nFirstX;
  } rows[] = {{0, 0, 0}, {1, 25, 350}, {2, 0, 742}, {3, 25, 350}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nPos);
    // Positions 1 and 3 are centred: slot (54 - 4) / 2 = 25 at x = 25 * 14 = 350. Position 0 grows
    // rightwards from 0 and position 2 leftwards from 53 * 14 = 742.
    f.layout.SetPlayedCards(r.nPos, 4, anIds);
    EXPECT_EQ(4, f.layout.GetPlayedCount(r.nPos));
    EXPECT_TRUE(f.layout.m_aPlayed[r.nPos][r.nFirstSlot].bPresent);
    EXPECT_EQ(Card(0, 5), f.layout.m_aPlayed[r.nPos][r.nFirstSlot].nCard);
    EXPECT_EQ(r.nFirstX, f.layout.m_aPlayed[r.nPos][r.nFirstSlot].x);
  }
  RECT o = f.layout.GetPlayedOrigin(2);
  EXPECT_TRUE(SameRect(f.layout.GetPlayedRect(2), o.left + 742 - 42, o.top, o.left + 742 + 71,
                       o.top + 96));
  // Clearing the others erases their areas first.
  f.layout.ClearOtherPlayed(1);
  EXPECT_TRUE(f.host.HasEvent("erase0"));
  EXPECT_FALSE(f.host.HasEvent("erase1"));
  EXPECT_EQ(0, f.layout.GetPlayedCount(3));
  EXPECT_EQ(4, f.layout.GetPlayedCount(1));
  // An area without cards has an empty rectangle, which is why the erasing has to come before the
  // clearing.
  EXPECT_TRUE(SameRect(f.layout.GetPlayedRect(0), 0, 0, 0, 0));
}

TEST(TableLayout, HandsRebuiltFromTheGameState) {
  TableFixture f;
  // The own chair always sits at position 3, so a chair's position is (chair - own + 3) % 4; chair
  // 3 seen from chair 1 gives 5 % 4 = 1.
  f.host.m_nOwnChair = 1;
  GameStateRecord& st = f.host.m_state;
  st.nStatus = STATE_PLAYING;
  st.nActiveChair = 1;
  st.anHandCount[0] = 12;
  st.anHandCount[1] = 3;
  st.anHandCount[2] = 70;  // out of range: cut to a full hand
  st.anHandCount[3] = 11;
  // The zeroed record would otherwise read as a hand full of card 0.
  for (int i = 0; i < 54; i++) st.anHand[i] = -1;
  st.anHand[0] = Card(0, 3);
  st.anHand[1] = BIG_JOKER;
  st.anHand[2] = Card(1, 9);
  st.nTrickPlays = 1;
  st.anTrickChair[0] = 3;
  for (int i = 0; i < 54; i++) st.anTrickCards[0][i] = -1;
  st.anTrickCards[0][0] = Card(2, 7);
  st.anTrickCards[0][1] = Card(2, 7, 1);
  f.layout.RestoreFromGameState();
  EXPECT_TRUE(f.host.m_bRoundRunning);
  EXPECT_EQ(12, f.layout.GetHandCount(2));  // seen from chair 1: chair 0 at position 2,
  EXPECT_EQ(54, f.layout.GetHandCount(0));  // chair 2 at position 0, chair 3 at 1
  EXPECT_EQ(11, f.layout.GetHandCount(1));
  EXPECT_FALSE(f.layout.IsFaceUp(2));
  EXPECT_TRUE(f.layout.IsFaceUp(3));
  // The restored hand comes out sorted, not in the order in which the record holds it.
  EXPECT_EQ((std::vector<int>{BIG_JOKER, Card(1, 9), Card(0, 3)}), f.Cards(3));
  EXPECT_EQ(2, f.layout.GetPlayedCount(1));
  EXPECT_EQ(2, CountCards(f.layout.GetLeadCards()));
  EXPECT_TRUE(f.host.HasEvent("play+"));
  EXPECT_TRUE(f.host.HasEvent("review5"));

  // During trump calling a player passes at once and the deck is full.
  TableFixture c;
  c.host.m_state.nStatus = 5;
  c.layout.RestoreFromGameState();
  ASSERT_EQ(1u, c.host.m_aCalls.size());
  // A pass travels as an ordinary call request with a count of 0.
  EXPECT_EQ(0, c.host.m_aCalls[0].nCard);
  EXPECT_EQ(-1, c.host.m_aCalls[0].nExtra);
  EXPECT_EQ(0, c.host.m_aCalls[0].nCount);
  EXPECT_TRUE(c.layout.m_aDeck[215].bPresent);
  // A looker-on does not pass.
  TableFixture l;
  l.host.m_bLookOn = TRUE;
  l.host.m_state.nStatus = 5;
  l.layout.RestoreFromGameState();
  EXPECT_TRUE(l.host.m_aCalls.empty());
}
