// Geometry of the bar splitter: bar bitmap choice, tile plan and pane placement.
#include "controls/BarSplitterLayout.h"

#include <algorithm>

namespace {

int PositiveMod(int n, int m)
{
  int r = n % m;
  return r < 0 ? r + m : r;
}

}  // namespace

BOOL CBarSplitterLayout::IsHorizontalBar(const RECT& rect)
{
  return (rect.right - rect.left) > (rect.bottom - rect.top);
}

std::vector<CTileCopy> CBarSplitterLayout::PlanTiles(const RECT& rect, int cxBitmap,
                                                     int cyBitmap)
{
  std::vector<CTileCopy> copies;
  const int cx = rect.right - rect.left, cy = rect.bottom - rect.top;
  if (cxBitmap <= 0 || cyBitmap <= 0 || cx <= 0 || cy <= 0)
    return copies;
  const int xOff = PositiveMod(rect.left, cxBitmap), yOff = PositiveMod(rect.top, cyBitmap);
  const int cxFirst = std::min(cxBitmap - xOff, cx), cyFirst = std::min(cyBitmap - yOff, cy);
  copies.push_back({rect.left, rect.top, cxFirst, cyFirst, xOff, yOff});
  // Down the left column: the first tile's width, whole rows of the bitmap.
  for (int y = rect.top + cyFirst; y < rect.bottom; y += cyBitmap)
    copies.push_back({rect.left, y, cxFirst, std::min(cyBitmap, (int)rect.bottom - y), xOff, 0});
  // Along the top row: the first tile's height, whole columns of the bitmap.
  for (int x = rect.left + cxFirst; x < rect.right; x += cxBitmap)
    copies.push_back({x, rect.top, std::min(cxBitmap, (int)rect.right - x), cyFirst, 0, yOff});
  // The rest, row by row, in whole tiles from the bitmap's origin.
  for (int y = rect.top + cyFirst; y < rect.bottom; y += cyBitmap)
    for (int x = rect.left + cxFirst; x < rect.right; x += cxBitmap)
      copies.push_back({x, y, std::min(cxBitmap, (int)rect.right - x),
                        std::min(cyBitmap, (int)rect.bottom - y), 0, 0});
  return copies;
}

RECT CBarSplitterLayout::PlacePane(int x, int y, int cx, int cy, BOOL bCoversBorder)
{
  RECT rect = {x, y, x + cx, y + cy};
  if (bCoversBorder) {
    rect.left -= 1;
    rect.top -= 1;
    rect.right += 1;
    rect.bottom += 1;
  }
  return rect;
}
