// The table view's portable parts: button places, overlay rectangles, texts, the clock's tick,
// ready marks, chat bubbles and the waiting animation.
#include <gtest/gtest.h>

#include <string>

#include "game/TableViewState.h"

static bool SameRect(const RECT& a, int l, int t, int r, int b) {
  return a.left == l && a.top == t && a.right == r && a.bottom == b;
}

TEST(TableViewState, ButtonPlacesOnANormalAndASmallScreen) {
  RECT hand = {100, 500, 900, 674};
  struct Row {
    int nId;
    BOOL bSmall;
    int l, t, r, b;
  } rows[] = {
      {IDC_TABLE_READY, FALSE, 453, 516, 548, 551},
      {IDC_TABLE_PLAY, FALSE, 460, 462, 540, 492},
      {IDC_TABLE_CALL0, FALSE, 860, 460, 888, 487},
      {IDC_TABLE_CALL0 + 3, FALSE, 770, 460, 798, 487},
      {IDC_TABLE_CALL0 + 3, TRUE, 785, 460, 813, 487},
      {IDC_TABLE_SCREENSHOT, FALSE, 0, 674, 79, 699},
      {IDC_TABLE_ASK_TO_SEE, FALSE, 79, 674, 158, 699},
      {IDC_TABLE_LAST_TRICK, FALSE, 946, 674, 1000, 699},
      {IDC_TABLE_POINT_CARDS, FALSE, 892, 674, 946, 699},
      {IDC_TABLE_HINT, FALSE, 838, 674, 892, 699},
      {1047, FALSE, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nId * 10 + r.bSmall);
    EXPECT_TRUE(SameRect(GetTableButtonRect(r.nId, 1000, 700, hand, r.bSmall), r.l, r.t, r.r, r.b));
  }
  EXPECT_TRUE(SameRect(GetCentreRect(1000, 700), 376, 251, 624, 448));
  EXPECT_TRUE(SameRect(GetWaitingRect(1000, 700), 353, 511, 648, 539));
}

TEST(TableViewState, BubblesSitByTheirPlayedAreaAndMoveInOnNarrowScreens) {
  RECT p = {100, 200, 900, 296};
  struct Row {
    int nPos, nScreen, l, t;
  } rows[] = {{0, 1280, 38, 344},  {1, 1280, 130, 200}, {1, 1024, 160, 200},
              {2, 1280, 713, 56},  {3, 1280, 663, 200}, {3, 800, 633, 200}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.nPos * 10000 + r.nScreen);
    EXPECT_TRUE(SameRect(GetBubbleRect(r.nPos, p, r.nScreen), r.l, r.t, r.l + 187, r.t + 144));
  }
  RECT b = {0, 0, 187, 144};
  EXPECT_TRUE(SameRect(GetBubbleTextRect(1, b), 25, 50, 162, 124));
  EXPECT_TRUE(SameRect(GetBubbleTextRect(2, b), 25, 35, 162, 109));
}

TEST(TableViewState, BubbleTextOfAChatLine) {
  struct Row {
    const char* pszText;
    BOOL bLookOn, bSmall, bCalling;
    const char* pszBubble;  // null: no bubble
  } rows[] = {
      {"<>你好<>", FALSE, FALSE, FALSE, "你好"},
      {"你好", TRUE, FALSE, FALSE, nullptr},
      {"你好", FALSE, TRUE, FALSE, nullptr},
      {"你好", FALSE, FALSE, TRUE, nullptr},
      {"看<z=12>", FALSE, FALSE, FALSE, nullptr},
      {"<><>", FALSE, FALSE, FALSE, nullptr},
      {"", FALSE, FALSE, FALSE, nullptr},
  };
  for (const Row& r : rows) {
    CString str;
    BOOL b = MakeBubbleText(r.pszText, r.bLookOn, r.bSmall, r.bCalling, str);
    EXPECT_EQ(r.pszBubble != nullptr, (bool)b) << r.pszText;
    if (r.pszBubble) {
      EXPECT_STREQ(r.pszBubble, (LPCSTR)str);
    }
  }
  // A long line is cut to 63 bytes without splitting a double-byte character.
  std::string strLong = "a";
  for (int i = 0; i < 40; i++) strLong += "牌";
  CString str;
  ASSERT_TRUE(MakeBubbleText(strLong.c_str(), FALSE, FALSE, FALSE, str));
  EXPECT_EQ(63, str.GetLength());
  std::string strOdd;
  for (int i = 0; i < 40; i++) strOdd += "牌";
  ASSERT_TRUE(MakeBubbleText(strOdd.c_str(), FALSE, FALSE, FALSE, str));
  EXPECT_EQ(62, str.GetLength());
}

TEST(TableViewState, ClockTicksTheLastSevenSecondsAtTheOwnSeatThenPlays) {
  int n = 8;
  std::vector<int> sounds;
  int nAutoPlays = 0;
  for (int i = 0; i < 10; i++) {
    ClockTick t = TickClock(TRUE, n, TRUE, 3);
    if (t.nSound) sounds.push_back(t.nSound);
    if (t.bAutoPlay) nAutoPlays++;
    EXPECT_EQ(i < 8, (bool)t.bCounted) << i;
  }
  EXPECT_EQ((std::vector<int>{29006, 29005, 29004, 29003, 29002, 29001, 29000}), sounds);
  EXPECT_EQ(1, nAutoPlays);
  EXPECT_EQ(0, n);
  // Another seat's clock, a clock without ticks and a stopped clock make no sound.
  struct Row {
    BOOL bCounting, bTick;
    int nPos;
  } rows[] = {{TRUE, TRUE, 1}, {TRUE, FALSE, 3}, {FALSE, TRUE, 3}};
  for (const Row& r : rows) {
    int s = 3;
    ClockTick t = TickClock(r.bCounting, s, r.bTick, r.nPos);
    EXPECT_EQ(0, t.nSound);
    EXPECT_EQ(r.bCounting ? 2 : 3, s);
  }
}

// Each ready is announced once between two round starts, also past the three marks: the own
// click announces it and the server's notice of that click is a repeat.
TEST(TableViewState, EachReadyIsAnnouncedOnceBetweenRoundStarts) {
  CReadyMarks marks;
  struct Step { int nChair, nUserId; BOOL bNew; } aSteps[] = {
      {1, 201, TRUE},  {2, 202, TRUE}, {3, 203, TRUE},
      {0, 200, TRUE},   // the own click, fourth ready
      {0, 200, FALSE},  // the server's notice of it
      {2, 202, FALSE},
      {2, 212, TRUE},   // another player sat down in that chair
      {9, 200, TRUE},   // not a chair of the table: not tracked
  };
  for (const Step& s : aSteps) {
    SCOPED_TRACE(s.nChair * 1000 + s.nUserId);
    marks.Record(s.nChair, s.nChair);
    EXPECT_EQ(s.bNew, marks.Announce(s.nChair, s.nUserId));
  }
  marks.ClearMarks();  // the clear-marks notice does not end the round's readies
  EXPECT_FALSE(marks.Announce(1, 201));
  marks.Reset();
  EXPECT_TRUE(marks.Announce(1, 201));
  EXPECT_FALSE(marks.Announce(1, 201));
}

TEST(TableViewState, AtMostThreeReadyMarksBetweenRoundStarts) {
  CReadyMarks marks;
  EXPECT_TRUE(marks.Record(0, 1));
  EXPECT_TRUE(marks.Record(1, 2));
  EXPECT_TRUE(marks.Record(3, 0));
  EXPECT_FALSE(marks.Record(2, 3));
  EXPECT_EQ(-1, marks.m_anReadyChair[2]);
  marks.ClearMarks();  // the clear-marks notice keeps the count
  EXPECT_EQ(-1, marks.m_anReadyChair[0]);
  EXPECT_FALSE(marks.Record(2, 3));
  marks.Reset();
  EXPECT_TRUE(marks.Record(2, 3));
  EXPECT_FALSE(marks.Record(7, 3));
  // The own click and the server's notice of the same ready count once.
  EXPECT_TRUE(marks.Record(3, 0));
  EXPECT_TRUE(marks.Record(3, 0));
  EXPECT_EQ(2, marks.GetCount());
  EXPECT_TRUE(marks.Record(0, 1));
  EXPECT_EQ(3, marks.GetCount());
}

TEST(TableViewState, BubblesAndWaitingFrames) {
  CChatBubbles bubbles;
  bubbles.Show(2, 1, "你好");
  EXPECT_TRUE(bubbles.IsShown(2));
  EXPECT_FALSE(bubbles.IsShown(1));
  bubbles.Remove(2);
  EXPECT_FALSE(bubbles.IsShown(2));
  EXPECT_TRUE(bubbles.m_strBubble[2].IsEmpty());

  CWaitAnimation wait;
  EXPECT_EQ(-1, wait.GetFrame());
  EXPECT_TRUE(wait.Show(TRUE));
  std::vector<int> frames;
  for (int i = 0; i < 6; i++) {
    frames.push_back(wait.GetFrame());
    wait.Step();
  }
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 0, 1}), frames);
  EXPECT_FALSE(wait.Show(FALSE));
  EXPECT_EQ(-1, wait.GetFrame());
  wait.Step();  // a timer message after the stop changes nothing
  EXPECT_TRUE(wait.Show(TRUE));
  EXPECT_EQ(0, wait.GetFrame());
}

TEST(TableViewState, ConnectionLines) {
  EXPECT_STREQ("<c=255>【系统】<c=4953725>甲断开了游戏!\r\n", (LPCSTR)MakeConnectionLine(TRUE, "甲"));
  EXPECT_STREQ("<c=255>【系统】<c=4953725>甲重新回到了游戏!\r\n",
               (LPCSTR)MakeConnectionLine(FALSE, "甲"));
}
