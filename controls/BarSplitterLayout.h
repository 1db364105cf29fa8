// Geometry of the bar splitter: which bitmap a bar takes, the tiles that fill a bar with a
// pattern anchored at the window's origin, and where a pane goes over the 1-px border.
#pragma once

#include "compat/Win32Compat.h"

#include <vector>

// One plain source copy: cx x cy pixels from (xSrc, ySrc) of the bitmap to (x, y).
struct CTileCopy {
  int x, y, cx, cy;
  int xSrc, ySrc;
};

class CBarSplitterLayout
{
public:
  // Bars wider than tall take the horizontal-bar bitmap; the others (a square crossing too)
  // the vertical-bar bitmap.
  static BOOL IsHorizontalBar(const RECT& rect);
  // The copies that tile a cxBitmap x cyBitmap bitmap into the rectangle so that the pattern
  // continues from the window's origin: the first tile from the offsets, the rest of the
  // left column and of the top row, then whole tiles cut at the right and bottom edges.
  // Nothing for a zero-sized bitmap or an empty rectangle.
  static std::vector<CTileCopy> PlanTiles(const RECT& rect, int cxBitmap, int cyBitmap);
  // A pane's rectangle at (x, y) of size cx x cy; a pane with its own edge (client edge, or
  // a splitter) grows 1 px on every side so that its edge covers the splitter's border.
  static RECT PlacePane(int x, int y, int cx, int cy, BOOL bCoversBorder);
};
