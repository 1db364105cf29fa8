// The pane base's size rules without a window: the last client size a pane saw and the
// one-pixel overlap of its splitter cell.
#pragma once

#include "compat/Win32Compat.h"

// The client size a pane last saw; 0 x 0 until the first non-empty WM_SIZE.
struct CPaneSize
{
  int nWidth = 0;
  int nHeight = 0;

  // 0 when cx or cy is 0 (a minimised frame) or both equal the stored size; otherwise stores
  // them and answers 1.
  BOOL Update(int cx, int cy);
};

// The placement a pane asks for, grown by one pixel on every side (x - 1, y - 1, cx + 2,
// cy + 2) so that the neighbours cover its border.
void GrowPanePlacement(int* px, int* py, int* pcx, int* pcy);
