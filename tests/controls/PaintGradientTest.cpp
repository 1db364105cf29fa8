// Gradient bands: step counts and colours, runs, palette limits, rotation and cutting.
#include "controls/MultiGradient.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

typedef std::vector<std::pair<COLORREF, int>> Bands;

// Copies the bands into a plain vector of colour and size, so that a whole expected list can be
// compared with one EXPECT_EQ.
Bands ToVector(const CGradientBandArray& bands)
{
  Bands out;
  for (int i = 0; i < bands.GetSize(); ++i)
    out.push_back(std::make_pair(bands[i].m_crColour, bands[i].m_nSize));
  return out;
}

// Sums the band lengths; with no cut this must equal the length asked for, whatever rounding the
// single bands went through.
int Total(const Bands& bands)
{
  int n = 0;
  for (const auto& b : bands)
    n += b.second;
  return n;
}

const COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

TEST(PaintGradient, BlackToWhiteOneBandPerGreyLevelWhenLongEnough)
{
  CMultiGradient grad;
  grad.SetColours(2, kBlack, kWhite);
  CGradientBandArray bands;
  // The arguments after the length are the stretch, where -1 means up to the end, and the largest
  // number of bands; (UINT)-1 is the largest UINT and so sets no limit.
  grad.GetRunBands(bands, 300, 0, -1, (UINT)-1);
  Bands v = ToVector(bands);
  // The channels differ by 255, which gives 255 steps in 300 px, so bands cannot all be equally
  // long. A band has the colour of its start, so the levels run from 0 to 254.
  ASSERT_EQ(255u, v.size());
  for (int i = 0; i < 255; ++i)
    EXPECT_EQ(RGB(i, i, i), v[i].first) << i;
  EXPECT_EQ(300, Total(v));  // the last band ends on the edge; white itself is never drawn
}

TEST(PaintGradient, ShortRunStepsPerPixelWithSinglePrecisionColours)
{
  CMultiGradient grad;
  grad.SetColours(2, kBlack, kWhite);
  CGradientBandArray bands;
  grad.GetRunBands(bands, 100, 0, -1, (UINT)-1);
  Bands v = ToVector(bands);
  // 100 px cannot hold 255 levels, so the count is held to one band per pixel and the colour step
  // becomes 255 / 100 = 2.55.
  ASSERT_EQ(100u, v.size());
  for (const auto& b : v)
    EXPECT_EQ(1, b.second);
  // 2.55f lies slightly below 2.55, so the product is about 50.999999. Rounding it back to float
  // before the cut would give 51, so a change in precision here shifts visible colours.
  EXPECT_EQ(RGB(50, 50, 50), v[20].first);  // 20 x 2.55f truncates to 50
  EXPECT_EQ(RGB(252, 252, 252), v[99].first);
}

TEST(PaintGradient, FlatFirstRunThenFadeForPopupColours)
{
  const COLORREF c = RGB(40, 120, 200);
  CMultiGradient grad;
  grad.m_nDirection = GRADIENT_TOP_TO_BOTTOM;
  grad.SetColours(3, c, c, kWhite);
  CGradientBandArray bands;
  grad.GetBands(bands, 0, 120, 0, -1, (UINT)-1);
  Bands v = ToVector(bands);
  ASSERT_GE(v.size(), 2u);
  // Equal end colours leave nothing to step through, so the first run collapses into a single
  // 60-px band.
  EXPECT_EQ(std::make_pair(c, 60), v[0]);
  EXPECT_EQ(c, v[1].first);  // the second run starts at its first colour exactly
  // One flat band plus 60 one-pixel bands; the 215 levels are the red channel's way from 40 to
  // 255, the largest of the three differences.
  EXPECT_EQ(61u, v.size());  // 215 levels squeezed into 60 pixels
  EXPECT_EQ(120, Total(v));
}

TEST(PaintGradient, PaletteLimitSplitsAcrossRuns)
{
  CMultiGradient grad;
  grad.SetColours(3, kBlack, kWhite, kBlack);
  CGradientBandArray bands;
  grad.GetRunBands(bands, 1000, 0, -1, 236);
  Bands v = ToVector(bands);
  // Each run has 500 px and 255 levels to show, so the limit of 236 is what decides; it is shared
  // equally between the two runs.
  EXPECT_EQ(236u, v.size());  // 118 per run
  // Band 118 is the first one of the second run. White appears here because it starts a run, while
  // the end colour of the last run is not reached.
  EXPECT_EQ(kWhite, v[118].first);
  EXPECT_EQ(1000, Total(v));
}

TEST(PaintGradient, CutsToStretch)
{
  CMultiGradient grad;
  grad.SetColours(2, kBlack, RGB(10, 0, 0));  // ten 10-px bands over 100 px
  // The stretch is half-open and cuts bands at both ends: 5 to 25 keeps the last 5 px of band 0,
  // all of band 1 and the first 5 px of band 2. The colours stay those of the uncut gradient.
  struct Case { int nFrom, nTo; Bands expected; };
  const Case cases[] = {
    {0, 10, {{RGB(0, 0, 0), 10}}},
    {5, 25, {{RGB(0, 0, 0), 5}, {RGB(1, 0, 0), 10}, {RGB(2, 0, 0), 5}}},
    {95, -1, {{RGB(9, 0, 0), 5}}},
  };
  for (const Case& c : cases) {
    CGradientBandArray bands;
    grad.GetRunBands(bands, 100, c.nFrom, c.nTo, (UINT)-1);
    EXPECT_EQ(c.expected, ToVector(bands)) << c.nFrom << ".." << c.nTo;
  }
}

// A two-run gradient whose unrotated bands are [A 50, B 50].
class CTwoBandGradient : public CMultiGradient
{
public:
  // Supplies fixed bands whatever colours were set, so the tests see only what GetBands does with
  // them: the rotation and the cut.
  void GetRunBands(CGradientBandArray& bands, int nLength, int nFrom, int nTo, UINT) override
  {
    if (nTo == -1)
      nTo = nLength;
    GradientBand a = {RGB(1, 0, 0), 50}, b = {RGB(2, 0, 0), 50};
    // GetBands must ask for bands from the very start even when its own caller wants 40 to 90,
    // because the cut applies to the rotated order.
    EXPECT_EQ(0, nFrom);
    bands.Add(a);
    bands.Add(b);
  }
};

TEST(PaintGradient, PhaseRotatesLastPixelsToFront)
{
  CTwoBandGradient grad;
  grad.SetColours(2, kBlack, kWhite);
  const COLORREF a = RGB(1, 0, 0), b = RGB(2, 0, 0);
  struct Case { int nPhase, nFrom, nTo; Bands expected; };
  // Phase 30 moves the last 30 px to the front, which splits B into 30 and 20. Phase -70 is the
  // same modulo 100, and phase 50 falls on a band edge and must not leave an empty band. In the
  // last case A covers 30 to 80 after rotation, so 40 to 90 takes 40 px of A and 10 of B.
  const Case cases[] = {
    {30, 0, -1, {{b, 30}, {a, 50}, {b, 20}}},
    {-70, 0, -1, {{b, 30}, {a, 50}, {b, 20}}},
    {50, 0, -1, {{b, 50}, {a, 50}}},
    {30, 40, 90, {{a, 40}, {b, 10}}},
  };
  for (const Case& c : cases) {
    CGradientBandArray bands;
    grad.GetBands(bands, c.nPhase, 100, c.nFrom, c.nTo, (UINT)-1);
    EXPECT_EQ(c.expected, ToVector(bands)) << c.nPhase;
  }
}

TEST(PaintGradient, BandRectPerDirection)
{
  CMultiGradient grad;
  const RECT rc = {10, 20, 110, 70};
  struct Case { int nDirection, nFrom, nTo; RECT expected; };
  // For the two reversed directions the stretch is measured back from the far edge and the ends
  // swap: right to left, 5 to 15 gives 110 - 15 = 95 up to 110 - 5 = 105, so left stays below
  // right.
  const Case cases[] = {
    {GRADIENT_LEFT_TO_RIGHT, 5, 15, {15, 20, 25, 70}},
    {GRADIENT_RIGHT_TO_LEFT, 5, 15, {95, 20, 105, 70}},
    {GRADIENT_TOP_TO_BOTTOM, 0, -1, {10, 20, 110, 70}},
    {GRADIENT_BOTTOM_TO_TOP, 0, 10, {10, 60, 110, 70}},
  };
  for (const Case& c : cases) {
    grad.m_nDirection = c.nDirection;
    RECT r = grad.GetBandRect(rc, c.nFrom, c.nTo);
    EXPECT_EQ(c.expected.left, r.left) << c.nDirection;
    EXPECT_EQ(c.expected.top, r.top) << c.nDirection;
    EXPECT_EQ(c.expected.right, r.right) << c.nDirection;
    EXPECT_EQ(c.expected.bottom, r.bottom) << c.nDirection;
  }
}

// A gradient needs two colours for one run. Fewer are ignored: an empty gradient stays empty, and
// a filled one keeps its colours and shares.
TEST(PaintGradient, FewerThanTwoColoursKeepTheGradient)
{
  CMultiGradient grad;
  grad.SetColours(1, kWhite);
  EXPECT_EQ(0, grad.m_colours.GetSize());
  grad.SetColours(3, kBlack, kWhite, kBlack);
  grad.SetColours(0);
  ASSERT_EQ(3, grad.m_colours.GetSize());
  // There is one share per run, so one fewer than colours; two equal runs get 50 per cent each.
  ASSERT_EQ(2, grad.m_shares.GetSize());
  EXPECT_DOUBLE_EQ(50.0, grad.m_shares[1]);
}

}  // namespace
