// The deal, the automatic pass after it, the flights of captured point cards and the reviews.
#include <gtest/gtest.h>

#include "TableFakeHost.h"

static int Card(int nSuit, int nRank, int nPack = 0) { return nSuit * 52 + nPack * 13 + nRank - 1; }

struct DealFixture : TableFixture {
  DealFixture() {
    host.m_state.nLevel = 13;  // the aces: the hand below holds none
    for (int i = 0; i < 54; i++) host.m_state.anHand[i] = (i / 12) * 13 + i % 12;
  }
  void DealAll() {
    layout.StartRoundLayout();
    for (int i = 0; i < 216 && layout.IsDealing(); i++) layout.DealStep();
  }
};

TEST(TableDeal, EachPositionGetsItsCardsInSlotOrderFromTheStartChair) {
  DealFixture f;
  f.host.m_nOwnChair = 1;
  f.host.m_state.nDealStartChair = 3;  // position 1 seen from chair 1
  f.layout.StartRoundLayout();
  EXPECT_TRUE(f.layout.IsDealing());
  EXPECT_EQ((UINT)DEAL_PERIOD, f.host.m_mapTimers[DEAL_TIMER]);
  EXPECT_TRUE(f.host.m_bCallShown);
  EXPECT_EQ(0, f.layout.GetHandCount(3));
  for (int i = 0; i < 8; i++) f.layout.DealStep();
  // Turn order from position 1: 1, 0, 3, 2, then slot 1.
  std::vector<std::pair<int, int>> expected = {{1, 0}, {0, 0}, {3, 0}, {2, 0},
                                               {1, 1}, {0, 1}, {3, 1}, {2, 1}};
  EXPECT_EQ(expected, f.host.m_aSlotRedraws);
  // The deck empties from slot 0, the top of the left column.
  EXPECT_FALSE(f.layout.m_aDeck[7].bPresent);
  EXPECT_TRUE(f.layout.m_aDeck[8].bPresent);
  EXPECT_EQ(1, f.host.m_anDeckRedraws[0]);
  // Only the own hand's cards sound.
  EXPECT_EQ(2u, f.host.m_aSounds.size());
  EXPECT_EQ(SOUND_DEAL, f.host.m_aSounds[0].nId);
  EXPECT_EQ(TABLE_SOUND_ASYNC, f.host.m_aSounds[0].nFlags);
  for (int i = 8; i < 216; i++) f.layout.DealStep();
  EXPECT_FALSE(f.layout.IsDealing());
  EXPECT_EQ(0u, f.host.m_mapTimers.count(DEAL_TIMER));
  for (int p = 0; p < 4; p++) EXPECT_EQ(54, f.layout.GetHandCount(p)) << p;
  // The 108th card empties the left column; the table repaints where that card lay.
  EXPECT_EQ(108, f.host.m_anDeckRedraws[107]);
  EXPECT_EQ(216, f.host.m_anDeckRedraws.back());
  for (int i = 0; i < 216; i++) EXPECT_FALSE(f.layout.m_aDeck[i].bPresent);
}

TEST(TableDeal, DeckColumnsAndRect) {
  TableFixture f;
  f.layout.InitDeck();
  f.layout.FillDeck();
  struct Row {
    int nSlot, x, y;
  } rows[] = {{0, 0, 0}, {3, 0, 0}, {4, 0, 2}, {107, 0, 52}, {108, 58, 0}, {215, 58, 52}};
  for (const Row& r : rows) {
    EXPECT_EQ(r.x, f.layout.m_aDeck[r.nSlot].x) << r.nSlot;
    EXPECT_EQ(r.y, f.layout.m_aDeck[r.nSlot].y) << r.nSlot;
    EXPECT_TRUE(f.layout.m_aDeck[r.nSlot].bPresent);
    EXPECT_FALSE(f.layout.m_aDeck[r.nSlot].bFaceUp);
  }
  f.layout.ClearDeck();
  EXPECT_FALSE(f.layout.m_aDeck[0].bPresent);
}

TEST(TableDeal, TheOwnHandIsSortedAsItArrivesAndALevelCardEnablesItsCall) {
  DealFixture f;
  f.host.m_state.anHand[1] = Card(2, 13);  // a level card, the own hand's second card
  f.layout.StartRoundLayout();
  for (int i = 0; i < 8; i++) f.layout.DealStep();  // two cards to position 3
  EXPECT_EQ(SOUND_DEAL, f.host.m_aSounds[0].nId);
  EXPECT_EQ(SOUND_CALL_POSSIBLE, f.host.m_aSounds[1].nId);
  EXPECT_TRUE(f.host.m_abCallEnabled[2]);
  // Sorted: the level card first.
  EXPECT_EQ(Card(2, 13), f.layout.m_aHand[3][0].nCard);
  // A looker-on's face-down hand always sounds the plain deal.
  DealFixture l;
  l.host.m_bLookOn = TRUE;
  l.host.m_state.anHand[0] = Card(2, 13);
  l.layout.StartRoundLayout();
  l.layout.DealStep();
  EXPECT_EQ(SOUND_DEAL, l.host.m_aSounds[0].nId);
  EXPECT_FALSE(l.host.m_abCallEnabled[2]);
}

TEST(TableDeal, PassFollowsTheDealAfterThreeSecondsOrOneAfterAFourCardCall) {
  struct Row {
    int nCallCount;
    BOOL bLookOn;
    UINT nPassAfter;  // 0: no pass
    int nClock;
  } rows[] = {{0, FALSE, 3000, 3}, {2, FALSE, 3000, 3}, {4, FALSE, 1000, 0}, {0, TRUE, 0, 3},
              {4, TRUE, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nCallCount * 10 + r.bLookOn);
    DealFixture f;
    f.host.m_bLookOn = r.bLookOn;
    f.host.m_state.nCallCount = r.nCallCount;
    f.DealAll();
    EXPECT_TRUE(f.host.HasEvent("review5"));
    EXPECT_EQ(r.nPassAfter != 0, (bool)f.host.m_bPassPending);
    EXPECT_EQ(r.nPassAfter, f.host.m_mapTimers.count(PASS_TIMER) ? f.host.m_mapTimers[PASS_TIMER] : 0u);
    EXPECT_EQ(r.nClock, f.host.m_nPassClock);
    if (r.nPassAfter == 0) continue;
    f.layout.OnPassTimer();
    EXPECT_FALSE(f.host.m_bPassPending);
    EXPECT_FALSE(f.layout.IsPassArmed());
    ASSERT_EQ(1u, f.host.m_aCalls.size());
    EXPECT_EQ(0, f.host.m_aCalls[0].nCard);
    EXPECT_EQ(-1, f.host.m_aCalls[0].nExtra);
    EXPECT_EQ(0, f.host.m_aCalls[0].nCount);
  }
}

// A trick on the table: the left seat played a 5 and a 6, the top seat a king, the right seat
// a 4, the own seat a 10.
struct TrickFixture : TableFixture {
  TrickFixture() {
    int an[LAYOUT_SLOTS];
    MakeList(an, {Card(0, 4), Card(0, 5)});
    layout.SetPlayedCards(0, 2, an);
    MakeList(an, {Card(0, 12)});
    layout.SetPlayedCards(1, 1, an);
    MakeList(an, {Card(0, 3)});
    layout.SetPlayedCards(2, 1, an);
    MakeList(an, {Card(0, 9)});
    layout.SetPlayedCards(3, 1, an);
  }
};

TEST(TableFlights, OnlyTheDefendersCapturesFlyAndEachPointCardOnce) {
  struct Row {
    int nBanker, nWinner;  // banker chair (own chair 0), winner position
    size_t nFlown;
  } rows[] = {
      {0, 3, 0},  // the banker (position 3) takes it
      {0, 1, 0},  // the banker's partner
      {1, 0, 0},  // banker at position 0 takes it
      {1, 3, 3},  // a defender: the 5, the king and the 10 fly
      {0, 2, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nBanker * 10 + r.nWinner);
    TrickFixture f;
    f.host.m_nSavedBanker = r.nBanker;
    f.layout.CollectTrickPoints(r.nWinner);
    EXPECT_EQ(r.nFlown, f.host.m_anPane.size());
    EXPECT_EQ(r.nFlown > 0, (bool)f.host.HasEvent("stopsounds"));
  }
  // A card the pane already shows does not fly again; the others do.
  TrickFixture f;
  f.host.m_nSavedBanker = 1;
  f.host.m_anPane.push_back(Card(0, 12));
  f.layout.CollectTrickPoints(3);
  EXPECT_EQ((std::vector<int>{Card(0, 12), Card(0, 4), Card(0, 9)}), f.host.m_anPane);
  // A full pane takes nothing.
  TrickFixture g;
  g.host.m_nSavedBanker = 1;
  g.host.m_nPaneSlots = 0;
  g.layout.CollectTrickPoints(3);
  EXPECT_TRUE(g.host.m_anPane.empty());
  EXPECT_FALSE(g.host.HasEvent("stopsounds"));
}

TEST(TableFlights, FlightPathStepsFromThePlayedCardToThePaneSlot) {
  struct Row {
    int nPos;
    int nSteps;
  } rows[] = {{0, 30}, {1, 15}, {2, 10}, {3, 20}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nPos);
    TrickFixture f;
    int nSlot = 0;
    for (int j = 0; j < LAYOUT_SLOTS; j++)
      if (f.layout.m_aPlayed[r.nPos][j].bPresent) {
        nSlot = j;
        break;
      }
    int nCard = f.layout.m_aPlayed[r.nPos][nSlot].nCard;
    ASSERT_TRUE(f.layout.FlyPointCard(r.nPos, nSlot, nCard));
    const FlyState& fly = f.layout.GetFlyState();
    RECT o = f.layout.GetPlayedOrigin(r.nPos);
    EXPECT_EQ(r.nSteps, fly.nSteps);
    EXPECT_EQ(o.left + f.layout.m_aPlayed[r.nPos][nSlot].x, fly.arcPath[0].left);
    EXPECT_EQ(o.top, fly.arcPath[0].top);
    EXPECT_EQ(1000 + 10, fly.arcPath[r.nSteps - 1].left);  // the pane lies right of the table
    EXPECT_EQ(40, fly.arcPath[r.nSteps - 1].top);
    EXPECT_EQ(71, fly.arcPath[3].right - fly.arcPath[3].left);
    EXPECT_EQ(96, fly.arcPath[3].bottom - fly.arcPath[3].top);
    // Drawn at rectangles 1 to steps - 1, handed to the pane at the end, 15 ms per step.
    ASSERT_EQ((size_t)r.nSteps - 1, f.host.m_aFlyCards.size());
    EXPECT_EQ(fly.arcPath[1].left, f.host.m_aFlyCards[0].left);
    EXPECT_EQ(fly.arcPath[r.nSteps - 1].left, f.host.m_aFlyCards.back().left);
    EXPECT_EQ((DWORD)(15 * r.nSteps), f.host.m_nSlept);
    EXPECT_EQ(std::vector<int>{nCard}, f.host.m_anPane);
    EXPECT_EQ(SOUND_POINT_FLY, f.host.m_aSounds[0].nId);
  }
  // Intermediate points are truncated toward zero: from x 104 to 1010 in 29 steps of 31.24.
  TrickFixture f;
  f.layout.FlyPointCard(0, 0, Card(0, 4));
  EXPECT_EQ(104 + 31, f.layout.GetFlyState().arcPath[1].left);
  EXPECT_EQ(104 + 62, f.layout.GetFlyState().arcPath[2].left);
}

TEST(TableReviews, CapturedPointCardsGatherSortedPerSeatAndReviewsLeaveThePlayedLayer) {
  TrickFixture f;
  f.layout.CopyPlayedToLastTrick();
  f.layout.CollectPointCards(2);  // chair 2: position 1
  int an[LAYOUT_SLOTS];
  int n = 0;
  for (int j = 0; j < LAYOUT_SLOTS; j++)
    if (f.layout.m_aPointCards[1][j].bPresent) an[n++] = f.layout.m_aPointCards[1][j].nCard;
  ASSERT_EQ(3, n);
  EXPECT_TRUE(f.layout.m_aPointCards[1][25].bPresent);  // (54 - 3) / 2
  EXPECT_EQ(Card(0, 12), an[0]);  // sorted: king, 10, 5
  EXPECT_EQ(Card(0, 9), an[1]);
  EXPECT_EQ(Card(0, 4), an[2]);
  // The same trick notice again adds nothing.
  f.layout.CollectPointCards(2);
  n = 0;
  for (int j = 0; j < LAYOUT_SLOTS; j++) n += f.layout.m_aPointCards[1][j].bPresent;
  EXPECT_EQ(3, n);
  f.layout.CollectPointCards(9);  // no such chair
  // A review repaints every area from the review layer and restores the played layer.
  f.layout.ClearPlayed(0);
  f.layout.ShowPointCardsLayer();
  EXPECT_EQ(0, f.layout.GetPlayedCount(0));
  EXPECT_EQ(1, f.layout.GetPlayedCount(1));
  EXPECT_EQ((UINT)REVIEW_PERIOD, f.host.m_mapTimers[POINT_CARDS_TIMER]);
  EXPECT_EQ(SOUND_CLICK, f.host.m_aSounds[0].nId);
  EXPECT_TRUE(f.host.HasEvent("erase3"));
  EXPECT_TRUE(f.host.HasEvent("played3"));
  f.layout.ShowLastTrickLayer();
  EXPECT_EQ((UINT)REVIEW_PERIOD, f.host.m_mapTimers[LAST_TRICK_TIMER]);
}
