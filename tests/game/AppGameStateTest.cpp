// The game state model: chairs and screen positions, the round start, the entered state, the
// information panel's glyphs and the automatic-play watchdog.
#include "game/GameInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// Reading the table as (chair - own + 3) % 4 gives each expected value: own chair 1 sees chair 0
// at (0 - 1 + 3) % 4 = 2, the right side.
TEST(AppSeatHelper, ChairsAndPositionsForEveryOwnChair) {
  // Own chair m at the bottom (3); m + 1 left (0), m + 2 top (1), m + 3 right (2).
  const int kExpected[4][4] = {{3, 0, 1, 2}, {2, 3, 0, 1}, {1, 2, 3, 0}, {0, 1, 2, 3}};
  for (int m = 0; m < 4; ++m) {
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(ChairToScreenOf(m, c), kExpected[m][c]) << "own " << m << " chair " << c;
      // The round trip proves the two conversions are inverses for all sixteen pairs, so a change
      // to one formula has to be matched in the other.
      EXPECT_EQ(ScreenToChairOf(m, ChairToScreenOf(m, c)), c);
    }
    // Numbers outside 0..3 give -1 in both directions, on either side of the range; callers have
    // to test for it before they index with the result.
    EXPECT_EQ(ChairToScreenOf(m, 7), -1);
    EXPECT_EQ(ChairToScreenOf(m, -1), -1);
    EXPECT_EQ(ScreenToChairOf(m, 4), -1);
    EXPECT_EQ(ScreenToChairOf(m, -1), -1);
  }
  // Play passes to the next lower chair and wraps from 0 to 3, against the direction in which
  // ChairToScreenOf numbers the positions.
  EXPECT_EQ(CSeatHelper::NextInTurn(0), 3);
  EXPECT_EQ(CSeatHelper::NextInTurn(3), 2);

  // Both outputs start at 9, a value no position has, so an output left alone shows up. The pair
  // is checked as two digits: 13 means a = 1 and b = 3, and 2 means a = 0 and b = 2.
  int a = 9, b = 9;
  CSeatHelper::GetCrossPositions(0, &a, &b);
  EXPECT_EQ(a * 10 + b, 13);
  CSeatHelper::GetCrossPositions(3, &a, &b);
  EXPECT_EQ(a * 10 + b, 2);
  a = b = 9;
  // Position 5 does not exist, and the call must leave both outputs as they were, hence 99.
  CSeatHelper::GetCrossPositions(5, &a, &b);
  EXPECT_EQ(a * 10 + b, 99);

  int anList[54];
  // The array is uninitialised until this call. An empty slot holds -1, which is why searching for
  // -1 succeeds on a cleared list while card 0 is not found.
  CSeatHelper::ClearCardList(anList);
  EXPECT_FALSE(CSeatHelper::ListHasCard(anList, 0));
  EXPECT_TRUE(CSeatHelper::ListHasCard(anList, -1));
  // The card goes into the last of the 54 slots, so a search that stops early would miss it.
  anList[53] = 200;
  EXPECT_TRUE(CSeatHelper::ListHasCard(anList, 200));
}

TEST(AppGameInfo, RoundStartCopiesItsHeadHandAndLevelsAndKeepsTheRest) {
  CGameInfo info;
  // This is a reference into the model, not a copy: the fields set here are the old round's, and
  // the checks after StoreGameStart read the same record.
  GameStateRecord& s = info.GetState();
  s.nTrickPlays = 2;
  s.anPoints[1] = 35;
  s.anScoreHistory[0][0] = 9;
  s.nCallCount = 3;
  s.nCallCard = 44;
  info.SetBanker(1);

  GameStartRecord start;
  memset(&start, 0, sizeof(start));
  int32_t* pHead = reinterpret_cast<int32_t*>(&start);
  // Sixteen different values, 100 to 115, so a word copied to the wrong field cannot pass for the
  // right one.
  for (int i = 0; i < 16; ++i) pHead[i] = 100 + i;  // round .. any 0x4000, in order
  for (int i = 0; i < 54; ++i) start.anHand[i] = i < 27 ? i * 2 : -1;
  for (int i = 0; i < 8; ++i) start.anChairLevel[i] = i + 2;
  start.anScoreHistory[0][0] = 55;
  info.StoreGameStart(start);

  // Byte offsets in the state where the sixteen start words must land. They are not one block: the
  // state has a word at offset 24 that the start does not carry, so word 5 goes to 20 and word 6
  // to 28. Reordering fields in either record breaks this map.
  const int kStateOffsets[16] = {0, 4, 8, 12, 16, 20, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64};
  const BYTE* pState = reinterpret_cast<const BYTE*>(&s);
  for (int i = 0; i < 16; ++i) {
    int32_t v;
    memcpy(&v, pState + kStateOffsets[i], 4);
    EXPECT_EQ(v, 100 + i) << "start word " << i;
  }
  // Status 5 is none of the head's values, so it does not come from a copied word. It has the
  // calling bit 4 set and not 0x100.
  EXPECT_EQ(info.GetStatus(), 5);
  EXPECT_TRUE(info.IsCalling());
  EXPECT_FALSE(info.IsPlaying());
  EXPECT_EQ(s.anHand[26], 52);
  EXPECT_EQ(s.anHand[27], -1);
  EXPECT_EQ(s.anChairLevel[7], 9);
  // Start word 4 is the banker, 100 + 4, and it replaces the 1 saved by SetBanker above. The call
  // count also goes from 3 back to 0.
  EXPECT_EQ(info.GetSavedBanker(), 104);
  EXPECT_EQ(info.GetCallCount(), 0);
  EXPECT_EQ(info.GetCallCard(), 44);  // the call stays
  EXPECT_EQ(s.nTrickPlays, 2);
  EXPECT_EQ(s.anPoints[1], 35);
  EXPECT_EQ(s.anScoreHistory[0][0], 9);  // the history is not the start's to change
}

TEST(AppGameInfo, BankerSurvivesAReplacedStateAndEnteringRepairsAFreshTable) {
  CGameInfo info;
  // SetBanker fills the saved banker too. ReplaceState swaps the whole record but leaves that
  // saved value at 2 until SaveBanker copies the new record's 1 over it.
  info.SetBanker(2);
  GameStateRecord fresh;
  memset(&fresh, 0, sizeof(fresh));
  fresh.nStatus = 0x101;
  fresh.nBanker = 1;
  info.ReplaceState(fresh);
  EXPECT_EQ(info.GetSavedBanker(), 2);
  // The zeroed record has level 0 and call count 0 in a playing status; the repair raises them to
  // 2 and 1. A level already set, like the 9 below, is kept.
  info.PrepareEnteredState();
  EXPECT_EQ(info.GetLevel(), 2);
  EXPECT_EQ(info.GetCallCount(), 1);
  info.SaveBanker();
  EXPECT_EQ(info.GetSavedBanker(), 1);

  fresh.nStatus = 4;
  fresh.nLevel = 9;
  info.ReplaceState(fresh);
  info.PrepareEnteredState();
  EXPECT_EQ(info.GetLevel(), 9);
  EXPECT_EQ(info.GetCallCount(), 0);  // not playing: no call count made up
}

TEST(AppGameInfo, StatusTestsAreBitwise) {
  CGameInfo info;
  EXPECT_TRUE(info.IsIdle());
  // Bit 4 means calling and bit 0x100 playing. 0x104 has both and so answers yes twice, which a
  // comparison with whole values would get wrong.
  struct {
    int nStatus;
    BOOL bCalling, bPlaying, bIdle;
  } cases[] = {{4, 1, 0, 0}, {5, 1, 0, 0}, {0x101, 0, 1, 0}, {0x100, 0, 1, 0}, {0x104, 1, 1, 0},
               {0, 0, 0, 1}};
  for (const auto& c : cases) {
    info.SetStatus(c.nStatus);
    EXPECT_EQ(info.IsCalling(), c.bCalling) << c.nStatus;
    EXPECT_EQ(info.IsPlaying(), c.bPlaying) << c.nStatus;
    EXPECT_EQ(info.IsIdle(), c.bIdle) << c.nStatus;
  }
}

TEST(AppGameInfo, RankNamesCountFromTheTwo) {
  CString str;
  CGameInfo::GetRankName(str, 1);
  EXPECT_STREQ(str, "２");
  CGameInfo::GetRankName(str, 2);
  EXPECT_STREQ(str, "３");
  CGameInfo::GetRankName(str, 13);
  EXPECT_STREQ(str, "Ａ");
  CGameInfo::GetRankName(str, 14);
  // The string still holds the name from the call before, so the empty result shows that a rank
  // outside 1..13 clears it.
  EXPECT_STREQ(str, "");
  CGameInfo::GetRankName(str, -3);
  EXPECT_STREQ(str, "");
  CGameInfo info;
  // Rank 1 is the two, so level 10 is the jack: 9 is the ten and 10 comes after it.
  info.SetLevel(10);
  info.GetLevelName(str);
  EXPECT_STREQ(str, "Ｊ");
}

namespace {
// Writes glyphs as "number@x" joined by spaces, so a whole layout compares as one string; no
// glyphs give an empty one.
std::string Glyphs(const PanelGlyph* p, int n) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += (s.empty() ? "" : " ") + std::to_string(p[i].nGlyph) + "@" + std::to_string(p[i].x);
  return s;
}
}  // namespace

// Digits stand 13 pixels apart. In face mode the ten is a pair that starts 8 pixels further left,
// at 82, and 11 to 14 become the single glyphs 10 to 13. Values with no picture, such as 15 as a
// face or 1000 as a number, produce nothing, which also keeps the output within three glyphs.
TEST(AppInfoPanel, NumbersInBothModes) {
  struct {
    int nValue;
    BOOL bFace;
    const char* pszGlyphs;
  } cases[] = {
      {5, FALSE, "5@90"},          {25, FALSE, "2@90 5@103"},  {150, FALSE, "1@90 5@103 0@116"},
      {3, TRUE, "3@90"},           {10, TRUE, "1@82 0@95"},    {11, TRUE, "10@90"},
      {14, TRUE, "13@90"},         {15, TRUE, ""},             {-1, FALSE, ""},
      {1000, FALSE, ""},
  };
  for (const auto& c : cases) {
    PanelGlyph a[3];
    int n = LayoutPanelNumber(90, 11, c.nValue, c.bFace, a);
    EXPECT_EQ(Glyphs(a, n), c.pszGlyphs) << c.nValue << (c.bFace ? " face" : " number");
  }
}

TEST(AppInfoPanel, BaseScoreLevelsAndTrumpCorners) {
  GameStateRecord s;
  memset(&s, 0, sizeof(s));
  InfoPanelLayout layout;
  LayoutInfoPanel(s, 0, layout);  // before the first round: only the labels
  EXPECT_EQ(layout.nGlyphs, 0);
  EXPECT_EQ(layout.nCallCorners, 0);

  // Own chair 1, opponent after it (1 + 3) % 4 = 0. Levels: chair 1 at 9, chair 0 at 10.
  s.nRound = 3;
  s.nStatus = 0x101;
  s.anChairLevel[1] = 9;
  s.anChairLevel[0] = 10;
  s.nCallCard = 30;
  s.nCallCount = 2;
  // Level 9 reads as ten, "1@42 0@55" around x 50; level 10 is the single glyph 10. With banker 0
  // the two sides swap, so the ten moves to 102 and 115. The base score starts further left the
  // longer it is: 90, 85, 75.
  struct {
    int nBase, nBanker;
    const char* pszGlyphs;
  } cases[] = {
      // banker side (x 50) first: own side when the banker is 1 or 3
      {5, 1, "5@90 1@42 0@55 10@110"},
      {25, 3, "2@85 5@98 1@42 0@55 10@110"},
      {150, 0, "1@75 5@88 0@101 10@50 1@102 0@115"},
  };
  for (const auto& c : cases) {
    s.nBaseScore = c.nBase;
    s.nBanker = c.nBanker;
    LayoutInfoPanel(s, 1, layout);
    EXPECT_EQ(Glyphs(layout.aGlyphs, layout.nGlyphs), c.pszGlyphs) << c.nBase;
    // The base score's digits come first in the array, at y 11, and the level glyphs follow at y
    // 36.
    for (int i = 0; i < layout.nGlyphs; ++i)
      EXPECT_EQ(layout.aGlyphs[i].y, i < (c.nBase < 10 ? 1 : c.nBase < 100 ? 2 : 3) ? 11 : 36);
    EXPECT_EQ(layout.nCallCorners, 2);
  }

  // Round 1 while calling: the own side after "庄：" whoever the banker is; no trump yet.
  s.nRound = 1;
  s.nStatus = 5;
  // Banker 0 would put the opponent first in a later round, as in the 150 case above.
  s.nBanker = 0;
  s.nBaseScore = 5;
  LayoutInfoPanel(s, 1, layout);
  EXPECT_EQ(Glyphs(layout.aGlyphs, layout.nGlyphs), "5@90 1@42 0@55 10@110");
  EXPECT_EQ(layout.nCallCorners, 0);

  // A hostile call count draws at most the four packs' corners; no card, no corners.
  s.nStatus = 0x100;
  s.nCallCount = 1000;
  LayoutInfoPanel(s, 1, layout);
  EXPECT_EQ(layout.nCallCorners, 4);
  s.nCallCard = -1;
  LayoutInfoPanel(s, 1, layout);
  EXPECT_EQ(layout.nCallCorners, 0);
}

TEST(AppInfoPanel, LevelsShownOneAboveTheirValue) {
  // Levels 2, 9, 10 and 13 read 3, 10 (two glyphs), J and A.
  struct {
    int nLevel;
    const char* pszGlyphs;
  } cases[] = {{2, "3@50"}, {9, "1@42 0@55"}, {10, "10@50"}, {13, "13@50"}};
  for (const auto& c : cases) {
    GameStateRecord s;
    memset(&s, 0, sizeof(s));
    s.nRound = 2;
    s.nBaseScore = 1;
    s.nBanker = 0;
    s.anChairLevel[0] = c.nLevel;
    s.anChairLevel[3] = 0;  // the opponent's level 0 shows glyph 1
    InfoPanelLayout layout;
    LayoutInfoPanel(s, 0, layout);
    // Drops the first and last glyphs, the base score and the opponent's level. This works only
    // because both are one glyph wide here.
    std::string str = Glyphs(layout.aGlyphs + 1, layout.nGlyphs - 2);
    EXPECT_EQ(str, c.pszGlyphs) << c.nLevel;
  }
}

// The warning comes at the play before the limit: the third of 4, the first of 2. Limit 1 leaves
// no room for one, and plays past the limit keep answering leave.
TEST(AppWatchdog, WarnsBeforeTheLimitAndLeavesAtIt) {
  struct {
    int nLimit;
    BOOL bLookOn;
    std::vector<AutoPlayVerdict> verdicts;
  } cases[] = {
      {4, FALSE, {AUTO_PLAY_QUIET, AUTO_PLAY_QUIET, AUTO_PLAY_WARN, AUTO_PLAY_LEAVE}},
      {1, FALSE, {AUTO_PLAY_LEAVE}},
      {2, FALSE, {AUTO_PLAY_WARN, AUTO_PLAY_LEAVE, AUTO_PLAY_LEAVE}},
      {0, FALSE, {AUTO_PLAY_QUIET, AUTO_PLAY_QUIET}},
      {-1, FALSE, {AUTO_PLAY_QUIET, AUTO_PLAY_QUIET}},  // a bad limit does not leave at once
      {4, TRUE, {AUTO_PLAY_QUIET, AUTO_PLAY_QUIET, AUTO_PLAY_QUIET, AUTO_PLAY_QUIET}},
  };
  for (const auto& c : cases) {
    int nCount = 0;
    for (size_t i = 0; i < c.verdicts.size(); ++i) {
      EXPECT_EQ(CountAutoPlayStep(&nCount, c.nLimit, c.bLookOn), c.verdicts[i])
          << "limit " << c.nLimit << " play " << i + 1;
    }
    // With no usable limit, or for a looker-on, the caller's counter is not touched at all.
    if (c.bLookOn || c.nLimit <= 0) {
      EXPECT_EQ(nCount, 0);
    }
  }
}

TEST(AppWatchdog, ANewRoundCountsFromZero) {
  CGameInfo info;
  GameStartRecord start;
  memset(&start, 0, sizeof(start));
  start.nAutoPlayLimit = 4;
  info.StoreGameStart(start);
  EXPECT_EQ(info.StepAutoPlay(FALSE), AUTO_PLAY_QUIET);
  EXPECT_EQ(info.StepAutoPlay(FALSE), AUTO_PLAY_QUIET);
  EXPECT_EQ(info.StepAutoPlay(FALSE), AUTO_PLAY_WARN);
  info.StoreGameStart(start);
  // Three plays were counted, one short of the limit of 4; without the reset the next step would
  // answer leave instead of quiet.
  EXPECT_EQ(info.GetAutoPlayCount(), 0);
  EXPECT_EQ(info.StepAutoPlay(FALSE), AUTO_PLAY_QUIET);
  EXPECT_EQ(info.StepAutoPlay(TRUE), AUTO_PLAY_QUIET);  // a looker-on is never counted
  EXPECT_EQ(info.GetAutoPlayCount(), 1);
}
