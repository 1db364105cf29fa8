// The score board's tab strip and the per-round score ring.
#include "game/ScoreBoardCore.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

namespace {

TEST(ScoreTabs, TabsStartHalfAHeightApart) {
  CScoreTabStrip strip;
  EXPECT_EQ(-1, strip.HitTest(10, 10, 0));
  strip.SetTabHeight(24);
  ASSERT_TRUE(strip.AddTab(50));  // 60 wide
  ASSERT_TRUE(strip.AddTab(40));  // 50 wide
  EXPECT_EQ(12, strip.GetTabStart(0));
  EXPECT_EQ(12 + 60 + 12, strip.GetTabStart(1));
  POINT apt[4];
  strip.GetTabPolygon(1, apt);
  EXPECT_EQ(72, apt[0].x);   // b - h/2, at the bottom
  EXPECT_EQ(24, apt[0].y);
  EXPECT_EQ(84, apt[1].x);
  EXPECT_EQ(134, apt[2].x);
  EXPECT_EQ(146, apt[3].x);
}

TEST(ScoreTabs, HitTestPrefersTheOtherTabsAndFallsBackToTheCurrent) {
  CScoreTabStrip strip;
  strip.SetTabHeight(24);
  strip.AddTab(50);  // tab 0: 12..72 at the top
  strip.AddTab(40);  // tab 1: 84..134 at the top
  struct { int x, y, nCur, nHit; } aCases[] = {
      {40, 12, 1, 0},    // inside tab 0 while tab 1 is current
      {100, 12, 0, 1},   // inside tab 1 while tab 0 is current
      {40, 12, 0, 0},    // inside the current tab
      {300, 12, 0, 0},   // right of every tab: the current one
      {300, 12, 1, 1},
      {40, 30, 1, 1},    // below the strip
      // Where the slanted edges cross: tab 0's hit area stops at its right edge's middle,
      // so the upper part of the overlap belongs to tab 0, the lower to tab 1.
      {73, 4, 1, 0},
      {73, 21, 0, 1},
  };
  for (auto& c : aCases)
    EXPECT_EQ(c.nHit, strip.HitTest(c.x, c.y, c.nCur)) << c.x << "," << c.y << " cur " << c.nCur;
}

TEST(ScoreTabs, PolygonCoversPixelsLikeARegion) {
  POINT apt[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(PointInPolygon(apt, 4, 0, 0));
  EXPECT_TRUE(PointInPolygon(apt, 4, 9, 9));
  EXPECT_FALSE(PointInPolygon(apt, 4, 10, 5));
  EXPECT_FALSE(PointInPolygon(apt, 4, 5, 10));
  EXPECT_FALSE(PointInPolygon(apt, 4, -1, 5));
}

GameStateRecord State(int nRound, int nStatus) {
  GameStateRecord s;
  memset(&s, 0, sizeof(s));
  s.nRound = nRound;
  s.nStatus = nStatus;
  return s;
}

TEST(ScoreRing, RoundsShareTheEntriesOfAHundredRoundRing) {
  struct { int nRound, nIndex; } aCases[] = {{1, 0}, {2, 1}, {100, 99}, {101, 0}, {250, 49}, {0, 99}};
  for (auto& c : aCases) EXPECT_EQ(c.nIndex, ScoreHistoryIndex(c.nRound)) << c.nRound;

  GameStateRecord state = State(0, 0);
  GameResultRecord result;
  memset(&result, 0, sizeof(result));
  int anChange[4] = {3, -3, 3, -3};
  memcpy(result.anScoreChange, anChange, sizeof(anChange));
  StoreRoundScores(state, result, 1);
  result.anScoreChange[0] = 7;
  StoreRoundScores(state, result, 101);  // overwrites round 1's entry, adds to the total
  EXPECT_EQ(7, state.anScoreHistory[0][0]);
  EXPECT_EQ(-3, state.anScoreHistory[1][0]);
  EXPECT_EQ(10, state.anScoreTotal[0]);
  EXPECT_EQ(-6, state.anScoreTotal[1]);
  StoreRoundScores(state, result, 0);  // no round: nothing stored
  EXPECT_EQ(10, state.anScoreTotal[0]);
}

// The running total of a chair stays within the int range whatever changes arrive.
TEST(ScoreRing, TotalsStayWithinTheIntRange) {
  struct {
    int nTotal, nChange, nAfter;
  } cases[] = {
      {10, -3, 7}, {INT_MAX, 1, INT_MAX}, {INT_MIN, -1, INT_MIN}, {INT_MIN, INT_MAX, -1},
  };
  for (const auto& c : cases) {
    GameStateRecord state;
    memset(&state, 0, sizeof(state));
    state.anScoreTotal[2] = c.nTotal;
    GameResultRecord result;
    memset(&result, 0, sizeof(result));
    result.anScoreChange[2] = c.nChange;
    StoreRoundScores(state, result, 4);
    EXPECT_EQ(c.nAfter, state.anScoreTotal[2]) << c.nTotal << " " << c.nChange;
    EXPECT_EQ(c.nChange, state.anScoreHistory[2][3]);
  }
}

TEST(ScoreRing, EnteredSeriesListsTheFinishedRoundsNewestFirst) {
  struct { int nRound, nStatus; std::vector<int> aRounds; } aCases[] = {
      {3, 0, {3, 2, 1}},       // three finished rounds
      {3, 0x101, {2, 1}},      // round 3 in progress
      {1, 5, {}},
      {0, 0, {}},
      {-4, 0, {}},
  };
  for (auto& c : aCases) {
    int anRounds[100];
    int n = ListEnteredRounds(State(c.nRound, c.nStatus), anRounds);
    EXPECT_EQ(c.aRounds, std::vector<int>(anRounds, anRounds + n)) << c.nRound;
  }
  int anRounds[100];
  ASSERT_EQ(100, ListEnteredRounds(State(150, 0), anRounds));
  EXPECT_EQ(150, anRounds[0]);
  EXPECT_EQ(51, anRounds[99]);
}

}  // namespace
