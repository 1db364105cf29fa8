// The pane base's size rules without a window.
#include "framework/GameFormViewCore.h"

BOOL CPaneSize::Update(int cx, int cy)
{
  if (cx == 0 || cy == 0) return FALSE;
  if (cx == nWidth && cy == nHeight) return FALSE;
  nWidth = cx;
  nHeight = cy;
  return TRUE;
}

void GrowPanePlacement(int* px, int* py, int* pcx, int* pcy)
{
  *px -= 1;
  *py -= 1;
  *pcx += 2;
  *pcy += 2;
}
