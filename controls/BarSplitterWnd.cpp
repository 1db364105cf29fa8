// CBarSplitterWnd: thin bars, pane placement over a 1-px border and the five bar looks.
#include "controls/BarSplitterWnd.h"
#include "controls/BarSplitterLayout.h"

// Replaces the pane placement and the painting of a static splitter. OnDrawSplitter draws the
// border itself, but lets the base class paint bars first and then covers them according to the
// style. The tiled styles go through TileBitmap, which gets its copies from CBarSplitterLayout.
// The bitmap handles are borrowed, so they must stay valid as long as the window may paint.
IMPLEMENT_DYNAMIC(CBarSplitterWnd, CSplitterWnd)

BEGIN_MESSAGE_MAP(CBarSplitterWnd, CSplitterWnd)
END_MESSAGE_MAP()

CBarSplitterWnd::CBarSplitterWnd()
  : m_nBarStyle(barStyle3d), m_crBar(::GetSysColor(COLOR_BTNSHADOW)), m_hVertBitmap(NULL),
    m_hHorzBitmap(NULL), m_hOverlayBitmap(NULL)
{
  m_cxSplitter = m_cySplitter = 5;
  m_cxBorderShare = m_cyBorderShare = 0;
  m_cxSplitterGap = m_cySplitterGap = 5;
  // The border width matches the 1 px by which PlacePane grows a pane; change both together.
  m_cxBorder = m_cyBorder = 1;
}

CBarSplitterWnd::~CBarSplitterWnd() {}

CRect CBarSplitterWnd::GetPaneRect(CWnd* pPane, int x, int y, int cx, int cy) const
{
  // A nested splitter counts as edged even without the client-edge style. Such a pane at (1, 1) of
  // 100 x 50 gets the rectangle (0, 0)-(102, 52).
  BOOL bEdge = (::GetWindowLongA(pPane->m_hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) ||
               pPane->IsKindOf(RUNTIME_CLASS(CSplitterWnd));
  return CRect(CBarSplitterLayout::PlacePane(x, y, cx, cy, bEdge));
}

void CBarSplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect)
{
  if (m_nBarStyle < barStyle3d || m_nBarStyle > barStyleFlat)
    return;
  if (pDC != NULL && nType == splitBorder) {
    switch (m_nBarStyle) {
    case barStyle3d:
      pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
      break;
    case barStyleColour:
      pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_GRAYTEXT), ::GetSysColor(COLOR_BTNHIGHLIGHT));
      break;
    case barStyleFlat:
      pDC->Draw3dRect(&rect, m_crBar, m_crBar);
      break;
    default:
      break;   // the tiled looks draw no border
    }
    return;
  }
  // The base class goes first because the fills below must end up on top; barStyle3d keeps its
  // bars as they are.
  CSplitterWnd::OnDrawSplitter(pDC, nType, rect);
  if (pDC == NULL || nType != splitBar)
    return;
  switch (m_nBarStyle) {
  case barStyleColour:
  case barStyleFlat:
    pDC->FillSolidRect(&rect, m_crBar);
    break;
  case barStyleTiled:
  case barStyleOverlay:
    // A 200 x 5 bar takes the horizontal bitmap, a 5 x 200 bar the vertical one. If that handle is
    // NULL, the base class's bar stays visible.
    TileBitmap(pDC, CBarSplitterLayout::IsHorizontalBar(rect) ? m_hHorzBitmap : m_hVertBitmap,
               rect);
    if (m_nBarStyle == barStyleOverlay && m_hOverlayBitmap != NULL) {
      BITMAP bm;
      CDC dcMem;
      if (::GetObjectA(m_hOverlayBitmap, sizeof(bm), &bm) && dcMem.CreateCompatibleDC(pDC)) {
        HGDIOBJ hOld = ::SelectObject(dcMem.m_hDC, m_hOverlayBitmap);
        pDC->BitBlt(rect.left, rect.top, bm.bmWidth, bm.bmHeight, &dcMem, 0, 0, SRCCOPY);
        ::SelectObject(dcMem.m_hDC, hOld);
      }
    }
    break;
  default:
    break;
  }
}

void CBarSplitterWnd::TileBitmap(CDC* pDC, HBITMAP hBitmap, const CRect& rect)
{
  BITMAP bm;
  if (hBitmap == NULL || !::GetObjectA(hBitmap, sizeof(bm), &bm) || bm.bmWidth == 0)
    return;
  CDC dcMem;
  if (!dcMem.CreateCompatibleDC(pDC))
    return;
  HGDIOBJ hOld = ::SelectObject(dcMem.m_hDC, hBitmap);
  // With an 8 px wide bitmap and a bar starting at x = 10, the first copy takes 6 px from source
  // column 2 and the next starts at x = 16, so neighbouring bars continue one pattern.
  for (const CTileCopy& t : CBarSplitterLayout::PlanTiles(rect, bm.bmWidth, bm.bmHeight))
    pDC->BitBlt(t.x, t.y, t.cx, t.cy, &dcMem, t.xSrc, t.ySrc, SRCCOPY);
  ::SelectObject(dcMem.m_hDC, hOld);
}
