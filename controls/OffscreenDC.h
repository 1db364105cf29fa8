// COffscreenDC: a memory device context over a rectangle of a target that copies itself back
// to the target when it is destroyed, so that layered drawing never shows half-done.
#pragma once

#include "afx/afxwin.h"

class COffscreenDC : public CDC
{
public:
  // Drawing uses the target's coordinates. A printing target is drawn on directly.
  COffscreenDC(CDC* pTargetDC, const RECT& rect);
  ~COffscreenDC() override;

protected:
  CBitmap m_bitmap;          // the off-screen picture of the rectangle
  HGDIOBJ m_hOldBitmap;      // what the memory device context held before
  CDC* m_pTargetDC;
  RECT m_rect;
  BOOL m_bOffscreen;
};
