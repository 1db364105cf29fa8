// Wait bar arithmetic: fade steps, the six band colours, rotation and band spans.
#include "controls/WaitBarBands.h"

#include <gtest/gtest.h>

namespace {

COLORREF Grey(int n) { return RGB(n, n, n); }

TEST(PaintWaitBar, StepsRoundHalvesAwayFromZero)
{
  struct Case { COLORREF crPeak, crBack; int nRed, nGreen, nBlue; };
  // A step is a third of peak minus background, per channel. In the second case red gives (100 -
  // 255) / 3 = -51.67, so -52; in the third blue gives 1/3, so 0.
  const Case cases[] = {
    {RGB(0, 0, 0), RGB(255, 255, 255), -85, -85, -85},
    {RGB(100, 0, 0), RGB(255, 255, 255), -52, -85, -85},
    {RGB(255, 10, 128), RGB(0, 10, 127), 85, 0, 0},
    {RGB(0, 0, 0), RGB(0, 0, 1), 0, 0, 0},  // -1/3 rounds to 0
  };
  for (const Case& c : cases) {
    int r, g, b;
    WaitBarSteps(c.crPeak, c.crBack, 3, &r, &g, &b);
    EXPECT_EQ(c.nRed, r);
    EXPECT_EQ(c.nGreen, g);
    EXPECT_EQ(c.nBlue, b);
  }
}

TEST(PaintWaitBar, FadeStopsOnTheBackground)
{
  struct Case { COLORREF cr, crBack; int nStep; COLORREF expected; };
  // Fading subtracts the step and stops at the background: 200 + 85 = 285 is held at 255, 200 - 85
  // = 115 stands, and 150 - 85 = 65 is held at 100.
  const Case cases[] = {
    {Grey(170), Grey(255), -85, Grey(255)},
    {Grey(200), Grey(255), -85, Grey(255)},   // overshoot clamps
    {Grey(200), Grey(100), 85, Grey(115)},
    {Grey(150), Grey(100), 85, Grey(100)},
    {Grey(50), Grey(100), 0, Grey(100)},      // step 0 below the background jumps to it
    {Grey(150), Grey(100), 0, Grey(150)},     // and above it stays
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, WaitBarFade(c.cr, c.crBack, c.nStep, c.nStep, c.nStep)) << (int)GetRValue(c.cr);
}

TEST(PaintWaitBar, BandsFadeAroundPeakAndRotateBackAfterSixTicks)
{
  int r, g, b;
  WaitBarSteps(Grey(0), Grey(255), 3, &r, &g, &b);
  COLORREF bands[WAITBAR_BANDS];
  WaitBarMakeBands(Grey(0), Grey(255), 3, r, g, b, bands);
  // The peak sits in band 3 and the colours fade to both sides by 85 a band, reaching the
  // background in band 0.
  const COLORREF start[] = {Grey(255), Grey(170), Grey(85), Grey(0), Grey(85), Grey(170)};
  for (int i = 0; i < WAITBAR_BANDS; ++i)
    EXPECT_EQ(start[i], bands[i]) << i;

  WaitBarRotate(bands, TRUE);
  // TRUE moves each colour one band up, and the last one wraps round to band 0.
  const COLORREF ticked[] = {Grey(170), Grey(255), Grey(170), Grey(85), Grey(0), Grey(85)};
  for (int i = 0; i < WAITBAR_BANDS; ++i)
    EXPECT_EQ(ticked[i], bands[i]) << i;

  // Starts at 1 because one turn is already done; six turns bring the first picture back.
  for (int n = 1; n < 6; ++n)
    WaitBarRotate(bands, TRUE);
  for (int i = 0; i < WAITBAR_BANDS; ++i)
    EXPECT_EQ(start[i], bands[i]) << i;

  WaitBarRotate(bands, FALSE);
  // FALSE turns the other way: band 1 moves to band 0, and the old band 0 wraps to the end.
  EXPECT_EQ(start[1], bands[0]);
  EXPECT_EQ(start[0], bands[5]);
}

TEST(PaintWaitBar, LastBandTakesTheRemainder)
{
  struct Case { int nExtent, i, nFrom, nTo; };
  // Bands are a sixth of the extent rounded down: 100 / 6 = 16, so five bands end at 80 and the
  // last takes the remaining 20.
  const Case cases[] = {
    {100, 0, 0, 16}, {100, 4, 64, 80}, {100, 5, 80, 100},
    {5, 0, 0, 0}, {5, 5, 0, 5},  // narrower than six: only the last band shows
  };
  for (const Case& c : cases) {
    int nFrom, nTo;
    WaitBarBandSpan(0, c.nExtent, c.i, &nFrom, &nTo);
    EXPECT_EQ(c.nFrom, nFrom) << c.nExtent << "/" << c.i;
    EXPECT_EQ(c.nTo, nTo) << c.nExtent << "/" << c.i;
  }
}

}  // namespace
