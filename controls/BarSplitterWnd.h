// CBarSplitterWnd: a static splitter with thin bars and a choice of looks for bars and border.
#pragma once

#include "afx/afxext.h"

class CBarSplitterWnd : public CSplitterWnd
{
  DECLARE_DYNAMIC(CBarSplitterWnd)

public:
  enum {
    barStyle3d = 0,         // platform bars, 3D border
    barStyleColour = 1,     // bars filled with the bar colour
    barStyleTiled = 2,      // bars tiled with the bar bitmaps, no border
    barStyleOverlay = 3,    // tiled, then the overlay bitmap at each bar's corner
    barStyleFlat = 4,       // bars and border in the bar colour
  };

  CBarSplitterWnd();
  ~CBarSplitterWnd() override;

  // Takes effect at the next painting.
  void SetBarStyle(int nStyle) { m_nBarStyle = nStyle; }
  // Bitmaps for bars at least as tall as wide and for bars wider than tall; not owned.
  void SetBarBitmaps(HBITMAP hVertical, HBITMAP hHorizontal)
  {
    m_hVertBitmap = hVertical;
    m_hHorzBitmap = hHorizontal;
  }

  void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect) override;

protected:
  // Thin bars: a pane with its own edge covers the 1-px border.
  CRect GetPaneRect(CWnd* pPane, int x, int y, int cx, int cy) const override;
  // Copies the bitmap over the rectangle as one pattern anchored at the window's origin.
  void TileBitmap(CDC* pDC, HBITMAP hBitmap, const CRect& rect);
  DECLARE_MESSAGE_MAP()

  int m_nBarStyle;
  COLORREF m_crBar;
  HBITMAP m_hVertBitmap;
  HBITMAP m_hHorzBitmap;
  HBITMAP m_hOverlayBitmap;
};
