// Card selection, play checks, the play button's face, automatic play and trump calls.
#include <gtest/gtest.h>

#include "TableFakeHost.h"
#include "rules/Cards.h"

static int Card(int nSuit, int nRank, int nPack = 0) { return nSuit * 52 + nPack * 13 + nRank - 1; }

TEST(TableSelection, PlayButtonFaceAndNumber) {
  struct Row {
    BOOL bLeading, bValid;
    int s, k, nFace, nNumber;
  } rows[] = {
      {FALSE, FALSE, 2, 4, PLAY_FACE_SHAO, 2},   // following four cards with two selected
      {FALSE, FALSE, 5, 4, PLAY_FACE_DUO, 1},
      {FALSE, FALSE, 4, 4, PLAY_FACE_CENTER, 0},  // right count that breaks the rules
      {FALSE, TRUE, 4, 4, PLAY_FACE_CENTER, 0},
      {TRUE, FALSE, 3, 0, PLAY_FACE_CENTER, 0},   // leading: always the plain face
      {TRUE, FALSE, 0, 0, PLAY_FACE_CENTER, 0},
      {FALSE, FALSE, 0, 2, PLAY_FACE_SHAO, 2},
  };
  for (const Row& r : rows) {
    int n = -1;
    EXPECT_EQ(r.nFace, ChoosePlayFace(r.bLeading, r.bValid, r.s, r.k, &n)) << r.s << "/" << r.k;
    EXPECT_EQ(r.nNumber, n);
  }
}

struct PlayFixture : TableFixture {
  PlayFixture() {
    host.m_state.nTrumpSuit = 3;
    host.m_state.nLevel = 2;  // the threes
    host.m_state.nStatus = STATE_PLAYING;
    // Hearts (suit 0) 5, 5, 9, K; suit 1: 7, 8; a trump 4.
    Hand(3, {Card(0, 4), Card(0, 4, 1), Card(0, 8), Card(0, 12), Card(1, 6), Card(1, 7),
             Card(3, 3)});
    layout.SortHand(3);
  }
  void Select(std::vector<int> ids) {
    int an[LAYOUT_SLOTS];
    MakeList(an, ids);
    layout.SelectCards(3, an);
  }
  void Lead(std::vector<int> ids) {
    int an[LAYOUT_SLOTS];
    MakeList(an, ids);
    layout.SetLeadCards(an, LAYOUT_SLOTS);
  }
};

TEST(TableSelection, LeadsAreCheckedByTypeAndFollowsAgainstTheLead) {
  PlayFixture f;
  EXPECT_FALSE(f.layout.CheckSelection(3, TRUE));  // nothing selected
  f.Select({Card(0, 4), Card(0, 4, 1)});
  EXPECT_TRUE(f.layout.CheckSelection(3, TRUE));   // a pair leads
  EXPECT_FALSE(f.layout.CheckSelection(2, TRUE));  // only the own seat plays
  f.Select({Card(0, 4), Card(1, 6)});
  EXPECT_FALSE(f.layout.CheckSelection(3, TRUE));  // two suits: no lead type

  // Following a lead of two hearts: two hearts follow, a heart and a club do not.
  f.Lead({Card(0, 10, 2), Card(0, 10, 3)});
  f.Select({Card(0, 4), Card(0, 4, 1)});
  EXPECT_TRUE(f.layout.CheckSelection(3, FALSE));
  f.Select({Card(0, 8), Card(1, 6)});
  EXPECT_FALSE(f.layout.CheckSelection(3, FALSE));
  f.Select({Card(0, 8)});
  EXPECT_FALSE(f.layout.CheckSelection(3, FALSE));  // count differs from the lead
  // Without a lead no follow is valid and nothing is proposed.
  f.Lead({});
  f.Select({Card(0, 4)});
  EXPECT_FALSE(f.layout.CheckSelection(3, FALSE));
  int anOut[LAYOUT_SLOTS];
  EXPECT_FALSE(f.layout.ProposeFollow(anOut));
  EXPECT_EQ(0, CountCards(anOut));
}

TEST(TableSelection, ProposedFollowIsALegalFollow) {
  PlayFixture f;
  f.Lead({Card(0, 10, 2), Card(0, 10, 3)});
  int anOut[LAYOUT_SLOTS];
  ASSERT_TRUE(f.layout.ProposeFollow(anOut));
  EXPECT_EQ(2, CountCards(anOut));
  f.layout.SelectCards(3, anOut);
  EXPECT_TRUE(f.layout.CheckSelection(3, FALSE));
}

TEST(TableSelection, AutomaticPlayTakesTheLowestCardAloneWhenLeading) {
  PlayFixture f;
  // Under trump suit 3 the suits sort 3, 2, 1, 0: the lowest card is one of the heart 5s.
  ASSERT_TRUE(f.layout.PrepareAutoPlay(TRUE));
  int anSel[LAYOUT_SLOTS];
  EXPECT_EQ(1, f.layout.GetSelectedCards(3, anSel));
  EXPECT_EQ(4, GetCardRank(anSel[0]));  // the 5 (rank value 4)
  EXPECT_EQ(0, GetCardSuit(anSel[0]));
  EXPECT_TRUE(f.host.HasEvent("hand3"));
  // The lead proposal takes the lowest card with its copies.
  f.layout.SelectSameCards(3);
  EXPECT_EQ(2, f.layout.GetSelectedCount(3));
  // Following: the rules' proposal.
  f.Lead({Card(1, 10, 2)});
  ASSERT_TRUE(f.layout.PrepareAutoPlay(FALSE));
  EXPECT_EQ(1, f.layout.GetSelectedCards(3, anSel));
  EXPECT_EQ(1, GetCardSuit(anSel[0]));
}

TEST(TableSelection, AnotherSeatsTimeOutArmsTheAutoStepTimerDuringCardPlayOnly) {
  struct Row {
    int nStatus, nPos;
    UINT nElapse;  // 0: not armed
  } rows[] = {{STATE_PLAYING, 0, 3000}, {STATE_PLAYING, 1, 5000}, {STATE_PLAYING, 2, 7000},
              {0x101, 1, 5000},         {5, 0, 0},                {STATE_PLAYING, 3, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nPos);
    TableFixture f;
    f.host.m_state.nStatus = r.nStatus;
    f.layout.ArmAutoStepTimer(r.nPos);
    EXPECT_EQ(r.nElapse != 0, (bool)f.layout.IsAutoStepArmed());
    EXPECT_EQ(r.nElapse, f.host.m_mapTimers.count(AUTO_STEP_TIMER) ? f.host.m_mapTimers[AUTO_STEP_TIMER] : 0u);
    f.layout.StopAutoStepTimer();
    EXPECT_FALSE(f.layout.IsAutoStepArmed());
    EXPECT_EQ(0u, f.host.m_mapTimers.count(AUTO_STEP_TIMER));
  }
}

TEST(TableSelection, PlaySoundOfFourOfAKind) {
  int an[LAYOUT_SLOTS];
  MakeList(an, {Card(0, 7), Card(0, 7, 1), Card(0, 7, 2), Card(0, 7, 3)});
  EXPECT_EQ(SOUND_FOUR_OF_A_KIND, GetPlaySoundId(an, 3, 2));
  MakeList(an, {Card(0, 7), Card(0, 7, 1)});
  EXPECT_EQ(SOUND_PLAY, GetPlaySoundId(an, 3, 2));
  TableFixture f;
  f.layout.PlayCardsSound(an, 0);
  ASSERT_EQ(1u, f.host.m_aSounds.size());
  EXPECT_EQ(4, f.host.m_aSounds[0].nFlags);  // waits for the end, from memory
}

// ---- the own play ----

TEST(TablePlay, AnAcceptedPlayLeavesTheRestOfTheHandAndMovesTheClock) {
  struct Row {
    int nNextChair, nLeading;
    int nClockPos;         // where the clock goes (own chair 0)
    BOOL bClearTimer;      // the own seat took the trick: cleared one second later
  } rows[] = {{1, 0, 0, FALSE}, {0, 1, 3, TRUE}, {2, 1, 1, FALSE}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nNextChair * 10 + r.nLeading);
    PlayFixture f;
    f.host.m_aPlayAnswers = {{TRUE, r.nNextChair, r.nLeading, {}}};
    f.Select({Card(0, 4), Card(0, 4, 1)});
    f.layout.PlaySelectedCards();
    ASSERT_EQ(1u, f.host.m_aPlaysSent.size());
    EXPECT_EQ(2u, f.host.m_aPlaysSent[0].size());
    EXPECT_EQ(5, f.layout.GetHandCount(3));
    EXPECT_EQ(0, f.layout.GetSelectedCount(3));
    EXPECT_EQ(2, f.layout.GetPlayedCount(3));
    EXPECT_EQ(r.nClockPos, f.host.m_nClockPos);
    EXPECT_EQ(r.nLeading != 0, (bool)f.host.m_bLeading);
    EXPECT_EQ(r.bClearTimer, (BOOL)f.host.m_mapTimers.count(CLEAR_TRICK_TIMER));
    // A completed trick is kept as the last trick.
    EXPECT_EQ(r.nLeading != 0, (bool)f.layout.m_aLastTrick[3][26].bPresent);
    EXPECT_TRUE(f.host.HasEvent("play-"));
    EXPECT_TRUE(f.host.HasEvent("bubbles"));
    EXPECT_EQ(SOUND_PLAY, f.host.m_aSounds[0].nId);
    EXPECT_EQ(TABLE_SOUND_ASYNC | 4, f.host.m_aSounds[0].nFlags);
    EXPECT_EQ(0, f.host.m_nRefetches);
  }
}

TEST(TablePlay, TheHandsLastCardsEndTheRoundWithoutAFetch) {
  // The server names no next chair for the round's last play; the cards are still played.
  PlayFixture f;
  f.host.m_aPlayAnswers = {{TRUE, -1, 1, {}}};
  f.Hand(3, {Card(0, 12)});
  f.Select({Card(0, 12)});
  f.layout.PlaySelectedCards();
  ASSERT_EQ(1u, f.host.m_aPlaysSent.size());
  EXPECT_EQ(0, f.host.m_nRefetches);
  EXPECT_EQ(0, f.layout.GetHandCount(3));
  EXPECT_EQ(1, f.layout.GetPlayedCount(3));
  EXPECT_EQ(0u, f.host.m_mapTimers.count(CLEAR_TRICK_TIMER));
  ASSERT_EQ(1u, f.host.m_aSounds.size());
  EXPECT_EQ(SOUND_PLAY, f.host.m_aSounds[0].nId);
}

TEST(TablePlay, RefusalsAreCorrectedABoundedNumberOfTimesOrRefetched) {
  struct Row {
    const char* pszCase;
    std::vector<CFakeTableHost::PlayAnswer> answers;
    size_t nSent;
    int nRefetches;
    int nHandLeft;
  } rows[] = {
      {"corrected once, then accepted",
       {{FALSE, 0, 0, {Card(0, 8)}}, {TRUE, 1, 0, {}}}, 2, 0, 6},
      {"refused without a correction", {{FALSE, 0, 0, {}}}, 1, 1, 7},
      {"a next chair off the table", {{TRUE, 7, 0, {}}}, 1, 1, 7},
      {"corrected for ever",
       std::vector<CFakeTableHost::PlayAnswer>(10, {FALSE, 0, 0, {Card(0, 8)}}), 4, 1, 7},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pszCase);
    PlayFixture f;
    f.host.m_aPlayAnswers = r.answers;
    f.Select({Card(0, 4), Card(0, 4, 1)});
    f.layout.PlaySelectedCards();
    EXPECT_EQ(r.nSent, f.host.m_aPlaysSent.size());
    EXPECT_EQ(r.nRefetches, f.host.m_nRefetches);
    EXPECT_EQ(r.nHandLeft, f.layout.GetHandCount(3));
  }
  // The corrected cards are what the second request carries, after the refusal's sound.
  PlayFixture f;
  f.host.m_aPlayAnswers = {{FALSE, 0, 0, {Card(0, 8)}}};
  f.Select({Card(0, 4), Card(0, 4, 1)});
  f.layout.PlaySelectedCards();
  ASSERT_EQ(2u, f.host.m_aPlaysSent.size());
  EXPECT_EQ(std::vector<int>{Card(0, 8)}, f.host.m_aPlaysSent[1]);
  EXPECT_EQ(SOUND_REFUSED, f.host.m_aSounds[0].nId);
  EXPECT_EQ(TABLE_SOUND_WAIT, f.host.m_aSounds[0].nFlags);
  // Nothing is sent when the selection may not be played, or without a selection.
  PlayFixture g;
  g.host.m_bCanPlay = FALSE;
  g.Select({Card(0, 4)});
  g.layout.PlaySelectedCards();
  PlayFixture h;
  h.layout.PlaySelectedCards();
  EXPECT_TRUE(g.host.m_aPlaysSent.empty());
  EXPECT_TRUE(h.host.m_aPlaysSent.empty());
}

// ---- trump calls ----

TEST(TableCalls, WhoMayCallOverTheCurrentCall) {
  // The own chair is 0; the card to call is a level card of suit 1.
  struct Row {
    int nCallCount, nCallChair, nCallCard;
    int nSuit, n;
    BOOL bCan;
  } rows[] = {
      {0, -1, -1, 1, 1, TRUE},          // nothing called: any level card
      {0, -1, -1, 1, 0, FALSE},         // no card of the suit: nothing to show
      {2, 3, -1, 1, 2, FALSE},          // as many as the current call: not enough
      {2, 3, -1, 1, 3, TRUE},           // more cards than another seat's call
      {2, 0, Card(2, 2), 1, 3, FALSE},  // own call: only the same suit may be raised
      {2, 0, Card(1, 2), 1, 3, TRUE},
      {4, 2, -1, 1, 4, FALSE},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nCallCount * 100 + r.nCallChair * 10 + r.n);
    TableFixture f;
    f.host.m_state.nCallCount = r.nCallCount;
    f.host.m_state.nCallChair = r.nCallChair;
    f.host.m_state.nCallCard = r.nCallCard;
    EXPECT_EQ(r.bCan, f.layout.CanCall(Card(r.nSuit, 2), r.n));
  }
}

TEST(TableCalls, CallButtonsFollowTheLevelCardsOfTheOwnHand) {
  TableFixture f;
  f.host.m_state.nLevel = 2;
  f.Hand(3, {Card(0, 2), Card(0, 2, 1), Card(2, 2), Card(1, 5), 208});
  f.host.m_state.nCallCount = 1;
  f.host.m_state.nCallChair = 2;
  f.layout.UpdateCallButtons();
  EXPECT_TRUE(f.host.m_abCallEnabled[0]);   // two threes beat one card
  EXPECT_FALSE(f.host.m_abCallEnabled[1]);  // no level card of suit 1
  EXPECT_FALSE(f.host.m_abCallEnabled[2]);  // one card does not beat one
  EXPECT_FALSE(f.host.m_abCallEnabled[3]);
  EXPECT_EQ(2, f.layout.CountSameCards(3, Card(0, 2, 3)));
  EXPECT_EQ(Card(2, 2), f.layout.FindLevelCard(3, 2));
  EXPECT_EQ(-1, f.layout.FindLevelCard(3, 1));
  EXPECT_FALSE(f.layout.IsLevelCard(208));
  // A looker-on's buttons are never touched.
  f.host.m_bLookOn = TRUE;
  f.host.m_abCallEnabled[1] = TRUE;
  f.layout.UpdateCallButtons();
  EXPECT_TRUE(f.host.m_abCallEnabled[1]);
}

TEST(TableCalls, OwnCallSendsEveryCopyAndShowsIt) {
  TableFixture f;
  f.host.m_state.nLevel = 2;
  f.host.m_nOwnChair = 2;
  f.Hand(3, {Card(0, 2), Card(0, 2, 1), Card(0, 2, 2), Card(1, 5)});
  // A disabled button calls nothing.
  EXPECT_FALSE(f.layout.CallTrump(0));
  EXPECT_TRUE(f.host.m_aCalls.empty());
  f.host.m_abCallEnabled[0] = TRUE;
  f.host.m_bCallSucceeds = FALSE;
  EXPECT_FALSE(f.layout.CallTrump(0));  // refused: the kept call stays
  ASSERT_EQ(1u, f.host.m_aCalls.size());
  EXPECT_EQ(0, f.host.m_state.nCallCount);
  f.host.m_bCallSucceeds = TRUE;
  EXPECT_TRUE(f.layout.CallTrump(0));
  ASSERT_EQ(2u, f.host.m_aCalls.size());
  EXPECT_EQ(-1, f.host.m_aCalls[1].nExtra);
  EXPECT_EQ(3, f.host.m_aCalls[1].nCount);
  EXPECT_EQ(3, f.host.m_state.nCallCount);
  EXPECT_EQ(2, f.host.m_state.nCallChair);
  EXPECT_EQ(-1, f.host.m_state.nCallExtra);
  EXPECT_EQ(3, f.layout.GetPlayedCount(3));  // the three copies in the own played area
  EXPECT_TRUE(f.layout.m_aPlayed[3][25].bFaceUp);
  ASSERT_EQ(1u, f.host.m_anCallSounds.size());
  EXPECT_EQ(SOUND_CALL_MANY, f.host.m_anCallSounds[0]);
  // The own call can now only be raised in its suit: one more copy would be needed.
  EXPECT_FALSE(f.host.m_abCallEnabled[0]);
}

TEST(TableCalls, OtherSeatsCallsShowAsBacksAndHideWhileCalling) {
  TableFixture f;
  f.host.m_state.nStatus = 5;
  f.host.m_state.nCallChair = 2;  // position 1 for own chair 0
  f.host.m_state.nCallCard = -1;
  f.host.m_state.nCallCount = 1;
  f.layout.ShowCurrentCall();
  EXPECT_EQ(1, f.layout.GetPlayedCount(1));
  EXPECT_FALSE(f.layout.m_aPlayed[1][26].bFaceUp);
  EXPECT_TRUE(f.layout.IsPlayedHidden(1));
  EXPECT_FALSE(f.layout.IsPlayedHidden(3));
  EXPECT_EQ(SOUND_PLAY, f.host.m_anCallSounds[0]);
  f.host.m_bLookOn = TRUE;
  EXPECT_TRUE(f.layout.IsPlayedHidden(3));
  f.host.m_state.nStatus = 0x101;
  EXPECT_FALSE(f.layout.IsPlayedHidden(1));
}

TEST(TableCalls, EndOfTheCallPhaseGivesTheBankerAFullHand) {
  TableFixture f;
  f.host.m_nSavedBanker = 0;  // the own chair
  f.layout.StartRoundLayout();
  for (int i = 0; i < 12; i++) f.layout.DealStep();
  f.layout.SetSelected(3, 0, TRUE);
  f.layout.EndCallPhase();
  EXPECT_EQ(54, f.layout.GetHandCount(3));
  EXPECT_EQ(0, f.layout.GetSelectedCount(3));
  EXPECT_FALSE(f.layout.m_aDeck[200].bPresent);
  EXPECT_FALSE(f.host.m_bCallShown);
  EXPECT_TRUE(f.host.HasEvent("play+"));
  TableFixture g;
  g.host.m_nSavedBanker = 1;  // position 0
  g.layout.EndCallPhase();
  EXPECT_EQ(54, g.layout.GetHandCount(0));
  EXPECT_FALSE(g.host.HasEvent("play+"));
}

TEST(TableCalls, TheEndOfTheCallingStopsADealStillDrawnAndAPendingPass) {
  // The calling closes while the deal is drawn, or once it is drawn but its pass still waits
  // for its timer: the whole deal lies down and no pass follows.
  struct Row {
    const char* pszCase;
    int nSteps;
    BOOL bPassPendingBefore;
  };
  const Row rows[] = {
      {"in the middle of the deal", 12, FALSE},
      {"the deal drawn, its pass waiting", 216, TRUE},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pszCase);
    TableFixture f;
    f.host.m_nSavedBanker = 1;
    f.layout.StartRoundLayout();
    for (int i = 0; i < r.nSteps && f.layout.IsDealing(); i++) f.layout.DealStep();
    ASSERT_EQ(r.bPassPendingBefore, f.host.m_bPassPending);
    f.layout.EndCallPhase();
    EXPECT_FALSE(f.layout.IsDealing());
    EXPECT_EQ(0u, f.host.m_mapTimers.count(DEAL_TIMER));
    EXPECT_TRUE(f.layout.m_aHand[2][53].bPresent);
    EXPECT_FALSE(f.host.m_bPassPending);
    EXPECT_EQ(0u, f.host.m_mapTimers.count(PASS_TIMER));
    EXPECT_TRUE(f.host.m_aCalls.empty());
  }
}
