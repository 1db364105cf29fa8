// Notice popup slide: steps and end heights, hooks once per process, the show time, turning
// while rising, and the default place, on a fake clock that runs the timers the answers ask for.
#include "controls/NoticePopupSlide.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs the popup's two timers on a millisecond clock as the shell would.
struct FakeTimers
{
  CNoticePopupSlide slide;
  // TRUE means the hook has still to fire. OnTimer clears a flag once its hook is spent, so the
  // same struct handed to a later popup keeps that hook silent.
  NoticeOnceFlags flags = {TRUE, TRUE, TRUE};
  int nShowTime = 3000;
  int nNow = 0;
  int nSlideDue = -1, nShowDue = -1;  // -1: not running
  std::vector<int> heights;           // visible height after each move
  int nRisenAt = -1, nGoneAt = -1;
  UINT nHooks = 0;
  int nFullyRisen = 0;

  // Carries out the answer bits of OnTimer or StartClosing. Kills come before starts, so an answer
  // holding both for one timer leaves it running. A timer started here counts from nNow.
  void Apply(UINT n)
  {
    if (n & NOTICE_KILL_SLIDE) nSlideDue = -1;
    if (n & NOTICE_KILL_SHOW) nShowDue = -1;
    if (n & NOTICE_START_SHOW) nShowDue = nNow + nShowTime;
    if (n & NOTICE_START_SLIDE) nSlideDue = nNow + NOTICE_SLIDE_PERIOD;
    if (n & NOTICE_MOVE) heights.push_back(slide.GetVisibleHeight());
    if (n & NOTICE_HOOK_FULLY_RISEN) { nFullyRisen++; nRisenAt = nNow; }
    if (n & NOTICE_DESTROY) nGoneAt = nNow;
    nHooks |= n & (NOTICE_HOOK_RISE_TO_HALF | NOTICE_HOOK_SINK_TO_TWO_THIRDS | NOTICE_HOOK_SINK_TO_HALF);
  }
  // The first step is due at the absolute time NOTICE_SLIDE_PERIOD, so this expects the clock
  // still at 0.
  void Start(int nHeight, int nBottom = 700)
  {
    slide.Start(100, 240, nBottom, nHeight);
    nSlideDue = NOTICE_SLIDE_PERIOD;
  }
  // Runs until the popup is gone or nUntil ms have passed.
  void Run(int nUntil)
  {
    // nUntil itself is still run and nNow ends one past it, so a second Run goes on without
    // repeating a tick.
    for (; nNow <= nUntil && nGoneAt < 0; ++nNow) {
      // The next due time is set before Apply, so that a kill in the answer has the last word.
      if (nNow == nSlideDue) { nSlideDue += NOTICE_SLIDE_PERIOD; Apply(slide.OnTimer(NOTICE_SLIDE_TIMER, flags)); }
      // The show timer runs once: it is cleared first and only a new start bit brings it back.
      if (nNow == nShowDue) { nShowDue = -1; Apply(slide.OnTimer(NOTICE_SHOW_TIMER, flags)); }
    }
  }
};

TEST(PaintNoticePopupSlide, RisesInStepsToExactFullHeightThenSinksAway)
{
  struct Case { int nHeight, nRiseSteps; };
  // A step is 5 px and the last one is cut to fit: 120 takes 24 steps, 131 takes 26 steps to 130
  // and one more for the last pixel, 3 takes a single short one.
  const Case cases[] = {{120, 24}, {131, 27}, {3, 1}};
  for (const Case& c : cases) {
    FakeTimers t;
    t.Start(c.nHeight, 650);
    t.Run(100000);
    ASSERT_GE(t.heights.size(), (size_t)c.nRiseSteps) << c.nHeight;
    EXPECT_EQ(c.nHeight < 5 ? c.nHeight : 5, t.heights[0]) << c.nHeight;
    EXPECT_EQ(c.nHeight, t.heights[c.nRiseSteps - 1]) << c.nHeight;
    EXPECT_EQ(c.nRiseSteps * NOTICE_SLIDE_PERIOD, t.nRisenAt) << c.nHeight;
    EXPECT_EQ(650, t.slide.m_rcWindow.bottom);
    EXPECT_EQ(1, t.nFullyRisen);
    // Sinking takes as many steps as rising. For 120 px: risen at 480, show time over at 3480,
    // gone at 3960.
    EXPECT_EQ(t.nRisenAt + 3000 + (c.nRiseSteps) * NOTICE_SLIDE_PERIOD, t.nGoneAt) << c.nHeight;
  }
}

TEST(PaintNoticePopupSlide, ShowTimeKeepsItUp)
{
  FakeTimers t;
  t.nShowTime = 30 * 1000;
  t.Start(120);
  t.Run(30000);
  // The show time starts only when the popup is fully risen, at 480, so it ends at 30480 and at
  // 30000 the popup still stands at full height.
  EXPECT_LT(t.nGoneAt, 0);
  EXPECT_EQ(120, t.slide.GetVisibleHeight());
  t.Run(40000);
  EXPECT_EQ(480 + 30000 + 480, t.nGoneAt);
}

TEST(PaintNoticePopupSlide, OnceHooksFireOnlyForTheFirstPopup)
{
  NoticeOnceFlags flags = {TRUE, TRUE, TRUE};
  FakeTimers first;
  first.Start(120);
  // Watch the heights at which each hook fires.
  int nHalfHeight = -1, nTwoThirdsHeight = -1, nSinkHalfHeight = -1;
  first.flags = flags;
  // The loop of Run written out, because the height has to be read on the very tick whose answer
  // carries the hook.
  for (; first.nNow <= 10000 && first.nGoneAt < 0; ++first.nNow) {
    UINT n = 0;
    if (first.nNow == first.nSlideDue) { first.nSlideDue += 20; n = first.slide.OnTimer(NOTICE_SLIDE_TIMER, first.flags); }
    else if (first.nNow == first.nShowDue) { first.nShowDue = -1; n = first.slide.OnTimer(NOTICE_SHOW_TIMER, first.flags); }
    if (n & NOTICE_HOOK_RISE_TO_HALF) nHalfHeight = first.slide.GetVisibleHeight();
    if (n & NOTICE_HOOK_SINK_TO_TWO_THIRDS) nTwoThirdsHeight = first.slide.GetVisibleHeight();
    if (n & NOTICE_HOOK_SINK_TO_HALF) nSinkHalfHeight = first.slide.GetVisibleHeight();
    first.Apply(n);
  }
  EXPECT_EQ(60, nHalfHeight);
  // Two thirds of 120, reached after eight sinking steps; the half follows four steps later.
  EXPECT_EQ(80, nTwoThirdsHeight);
  EXPECT_EQ(60, nSinkHalfHeight);
  EXPECT_FALSE(first.flags.m_bRiseToHalf || first.flags.m_bSinkToTwoThirds || first.flags.m_bSinkToHalf);

  FakeTimers second;
  // Spent flags carried over make this a later popup of the same process. The fully-risen hook has
  // no flag and still fires.
  second.flags = first.flags;
  second.Start(120);
  second.Run(10000);
  EXPECT_EQ(0u, second.nHooks);
  EXPECT_EQ(1, second.nFullyRisen);
}

TEST(PaintNoticePopupSlide, BothSinkHooksCanFireOnOneTick)
{
  // Height 6: after the first sink step 1 px shows, under both 4 and 3.
  FakeTimers t;
  t.Start(6);
  t.Run(10000);
  EXPECT_EQ((UINT)(NOTICE_HOOK_SINK_TO_TWO_THIRDS | NOTICE_HOOK_SINK_TO_HALF),
            t.nHooks & (NOTICE_HOOK_SINK_TO_TWO_THIRDS | NOTICE_HOOK_SINK_TO_HALF));
}

TEST(PaintNoticePopupSlide, ClosingWhileRisingSinksFromWhereItStands)
{
  FakeTimers t;
  t.Start(120);
  t.Run(200);  // ten steps: 50 px
  ASSERT_EQ(50, t.slide.GetVisibleHeight());
  int nClosedAt = t.nNow;
  t.Apply(t.slide.StartClosing());
  t.Run(10000);
  EXPECT_EQ(0, t.nFullyRisen);
  // Entries 0 to 9 hold the rise from 5 to 50, so entry 10 is the first sinking step.
  EXPECT_EQ(45, t.heights[10]);
  // Closing starts the slide period afresh: closed at 201, first step at 221, gone at 401.
  EXPECT_EQ(nClosedAt + 10 * NOTICE_SLIDE_PERIOD, t.nGoneAt);
}

TEST(PaintNoticePopupSlide, OtherTimersGoToTheDefault)
{
  CNoticePopupSlide slide;
  NoticeOnceFlags flags = {TRUE, TRUE, TRUE};
  slide.Start(0, 10, 100, 50);
  EXPECT_EQ((UINT)NOTICE_DEFAULT, slide.OnTimer(7, flags));
  EXPECT_EQ(0, slide.GetVisibleHeight());
}

TEST(PaintNoticePopupSlide, DefaultPlaceStepsLeftPerOpenPopup)
{
  // The place is 250 px in from the right edge, and 10 px more for each popup already open: 1280 -
  // 250 - 10 = 1020.
  EXPECT_EQ(1030, NoticeDefaultLeft(1280, 0));
  EXPECT_EQ(1020, NoticeDefaultLeft(1280, 1));
}

}  // namespace
