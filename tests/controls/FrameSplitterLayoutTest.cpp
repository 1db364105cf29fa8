// Bar splitter geometry: bar bitmap choice, the tile plan's continuous pattern, pane placement.
#include "controls/BarSplitterLayout.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

TEST(FrameSplitterLayout, BarBitmapChoice)
{
  struct Case { RECT rect; BOOL bHorizontal; } cases[] = {
    {{100, 1, 105, 301}, FALSE},   // 5 x 300 vertical bar
    {{1, 60, 401, 65}, TRUE},      // 400 x 5 horizontal bar
    {{100, 60, 105, 65}, FALSE},   // a 5 x 5 crossing counts as vertical
  };
  for (const Case& c : cases)
    EXPECT_EQ(CBarSplitterLayout::IsHorizontalBar(c.rect), c.bHorizontal) << c.rect.left;
}

// Every pixel of the rectangle is copied exactly once, from the bitmap pixel that a pattern
// anchored at the window's origin puts there.
TEST(FrameSplitterLayout, TilesContinueOnePatternFromTheOrigin)
{
  struct Case { RECT rect; int cxBitmap, cyBitmap; } cases[] = {
    {{100, 1, 105, 301}, 16, 32},  // vertical bar, offsets in both directions
    {{121, 1, 126, 301}, 16, 32},  // the next bar of the same row
    {{1, 60, 401, 65}, 16, 8},     // horizontal bar
    {{0, 0, 16, 8}, 16, 8},        // exactly one tile
    {{3, 5, 4, 6}, 7, 9},          // a single pixel
    {{10, 10, 60, 47}, 1, 1},
  };
  for (const Case& c : cases) {
    std::map<std::pair<int, int>, int> covered;
    for (const CTileCopy& t : CBarSplitterLayout::PlanTiles(c.rect, c.cxBitmap, c.cyBitmap)) {
      ASSERT_TRUE(t.cx > 0 && t.cy > 0 && t.xSrc + t.cx <= c.cxBitmap &&
                  t.ySrc + t.cy <= c.cyBitmap) << c.rect.left;
      for (int y = 0; y < t.cy; ++y)
        for (int x = 0; x < t.cx; ++x) {
          int xd = t.x + x, yd = t.y + y;
          ASSERT_TRUE(xd >= c.rect.left && xd < c.rect.right && yd >= c.rect.top &&
                      yd < c.rect.bottom);
          EXPECT_EQ(t.xSrc + x, xd % c.cxBitmap);
          EXPECT_EQ(t.ySrc + y, yd % c.cyBitmap);
          ++covered[{xd, yd}];
        }
    }
    const int nArea = (c.rect.right - c.rect.left) * (c.rect.bottom - c.rect.top);
    EXPECT_EQ((int)covered.size(), nArea) << c.rect.left << "," << c.rect.top;
    for (const auto& entry : covered)
      EXPECT_EQ(entry.second, 1);
  }
  EXPECT_TRUE(CBarSplitterLayout::PlanTiles({0, 0, 5, 300}, 0, 8).empty());
  EXPECT_TRUE(CBarSplitterLayout::PlanTiles({0, 0, 0, 300}, 16, 8).empty());
}

TEST(FrameSplitterLayout, PaneWithItsOwnEdgeCoversTheBorder)
{
  RECT rect = CBarSplitterLayout::PlacePane(6, 1, 100, 50, TRUE);
  EXPECT_EQ(rect.left, 5);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right - rect.left, 102);
  EXPECT_EQ(rect.bottom - rect.top, 52);
  rect = CBarSplitterLayout::PlacePane(6, 1, 100, 50, FALSE);
  EXPECT_TRUE(rect.left == 6 && rect.top == 1 && rect.right == 106 && rect.bottom == 51);
}
