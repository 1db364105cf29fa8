// CSplitterWnd: static panes, row and column layout, bar drawing, hit codes and bar dragging.
#include "afx/AfxSplitter.h"
#include "afx/AfxFrame.h"

#include <climits>

// Tiles a window with a fixed grid of child panes separated by draggable bars. CreateStatic sets
// up the grid and must come before CreateView, which fills one cell and records its ideal size.
// RecalcLayout turns ideal sizes into current ones through LayoutRowCol, moves the panes and
// invalidates the bars; a resize and an accepted drag both lead to it. A drag runs from HitTest
// through StartTracking and OnMouseMove to StopTracking, which share the tracker rectangles and
// change nothing but an ideal size on each dragged axis, leaving the current sizes to the next
// layout.
IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_CANCELMODE()
END_MESSAGE_MAP()

namespace {

const char kSplitterClass[] = "VornSplitter";

BOOL RegisterSplitterClass()
{
  WNDCLASSA wc;
  HINSTANCE hInst = ::GetModuleHandleA(NULL);
  // Registering the same class name twice fails, so a class found here counts as success for every
  // later splitter.
  if (::GetClassInfoA(hInst, kSplitterClass, &wc))
    return TRUE;
  memset(&wc, 0, sizeof(wc));
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ::DefWindowProcA;
  wc.hInstance = hInst;
  wc.hCursor = NULL;   // the mouse-move handling sets the cursor over bars and elsewhere
  // Win32 takes a system colour index plus one in place of a brush handle.
  wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
  wc.lpszClassName = kSplitterClass;
  return ::RegisterClassA(&wc) != 0;
}

// Draws a frame 1 px wide. The top and left strips stop 1 px short, so the top-right and
// bottom-left corners take crBottomRight: in a 10 by 10 rectangle at 0,0 the top strip covers x 0
// to 8 and the right strip owns x 9.
void Frame3d(HDC hDC, CRect rect, COLORREF crTopLeft, COLORREF crBottomRight)
{
  HBRUSH hTL = ::CreateSolidBrush(crTopLeft);
  HBRUSH hBR = ::CreateSolidBrush(crBottomRight);
  RECT r;
  ::SetRect(&r, rect.left, rect.top, rect.right - 1, rect.top + 1);
  ::FillRect(hDC, &r, hTL);
  ::SetRect(&r, rect.left, rect.top, rect.left + 1, rect.bottom - 1);
  ::FillRect(hDC, &r, hTL);
  ::SetRect(&r, rect.right - 1, rect.top, rect.right, rect.bottom);
  ::FillRect(hDC, &r, hBR);
  ::SetRect(&r, rect.left, rect.bottom - 1, rect.right, rect.bottom);
  ::FillRect(hDC, &r, hBR);
  ::DeleteObject(hTL);
  ::DeleteObject(hBR);
}

}  // namespace

// m_cxSplitter is the width of the bar and m_cxSplitterGap the room the layout leaves for it;
// equal values and a border share of 0 make a bar fill the gap exactly. Zero rows and columns keep
// RecalcLayout idle until CreateStatic.
CSplitterWnd::CSplitterWnd()
  : m_cxSplitter(7), m_cySplitter(7), m_cxBorderShare(0), m_cyBorderShare(0),
    m_cxSplitterGap(7), m_cySplitterGap(7), m_cxBorder(2), m_cyBorder(2),
    m_nMaxRows(0), m_nMaxCols(0), m_nRows(0), m_nCols(0), m_pRowInfo(NULL), m_pColInfo(NULL),
    m_bTracking(FALSE), m_htTrack(noHit)
{
}

CSplitterWnd::~CSplitterWnd()
{
  delete[] m_pRowInfo;
  delete[] m_pColInfo;
}

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle,
                                UINT nID)
{
  // The limit of 16 follows from the pane ids, which hold the column as the remainder of 16 and
  // the row as the quotient.
  if (pParentWnd == NULL || m_hWnd != NULL || nRows < 1 || nRows > 16 || nCols < 1 ||
      nCols > 16 || !RegisterSplitterClass())
    return FALSE;
  // Arrays can remain from an earlier call whose window failed or is gone.
  delete[] m_pRowInfo;
  delete[] m_pColInfo;
  m_nMaxRows = m_nRows = nRows;
  m_nMaxCols = m_nCols = nCols;
  m_pRowInfo = new CRowColInfo[nRows];
  m_pColInfo = new CRowColInfo[nCols];
  for (int i = 0; i < nRows; ++i)
    m_pRowInfo[i] = CRowColInfo{0, 0, 0};
  for (int i = 0; i < nCols; ++i)
    m_pColInfo[i] = CRowColInfo{0, 0, 0};
  // The counts and zeroed arrays are set before the window exists, because RecalcLayout relies on
  // them as soon as m_hWnd is set. WS_CLIPCHILDREN keeps bar painting off the panes.
  return CreateEx(0, kSplitterClass, NULL, dwStyle | WS_CHILD | WS_CLIPCHILDREN,
                  CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit,
                              CCreateContext* pContext)
{
  // A cell takes one pane; a second call for an occupied cell fails and leaves its sizes alone.
  if (m_hWnd == NULL || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols ||
      pViewClass == NULL || GetPane(row, col) != NULL)
    return FALSE;
  // Sizes belong to the whole column and row, so the last view created decides: widths 200 and
  // then 150 in one column leave 150. They are stored even if the creation below fails.
  m_pColInfo[col].nIdealSize = sizeInit.cx;
  m_pRowInfo[row].nIdealSize = sizeInit.cy;

  CObject* pObject = pViewClass->CreateObject();
  if (pObject == NULL)
    return FALSE;
  CWnd* pWnd = DYNAMIC_DOWNCAST(CWnd, pObject);
  if (pWnd == NULL) {
    // An object that is no CWnd has no window to free it, so it is deleted here.
    delete pObject;
    return FALSE;
  }
  // A view that fails after its window existed frees itself in PostNcDestroy.
  CRect rect(CPoint(0, 0), sizeInit);
  // The control id is the sole link between a pane and its cell; GetPane and IsChildPane both work
  // from it. No layout is run here.
  return pWnd->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER, rect, this,
                      IdFromRowCol(row, col), pContext);
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
  // An index outside the grid yields 0 for both sizes.
  cyCur = cyMin = 0;
  if (row >= 0 && row < m_nRows) {
    cyCur = m_pRowInfo[row].nCurSize;
    cyMin = m_pRowInfo[row].nMinSize;
  }
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
  // Takes effect at the next RecalcLayout. An ideal size below the minimum hides the row there,
  // unless it is the last: ideal 20 with minimum 50 becomes 0.
  if (row >= 0 && row < m_nRows) {
    m_pRowInfo[row].nIdealSize = cyIdeal;
    m_pRowInfo[row].nMinSize = cyMin;
  }
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
  cxCur = cxMin = 0;
  if (col >= 0 && col < m_nCols) {
    cxCur = m_pColInfo[col].nCurSize;
    cxMin = m_pColInfo[col].nMinSize;
  }
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
  if (col >= 0 && col < m_nCols) {
    m_pColInfo[col].nIdealSize = cxIdeal;
    m_pColInfo[col].nMinSize = cxMin;
  }
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
  if (m_hWnd == NULL || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols)
    return NULL;
  // Panes are looked up by id on each call, so a destroyed pane or an empty cell simply gives
  // NULL.
  HWND hWnd = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
  return hWnd ? CWnd::FromHandle(hWnd) : NULL;
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol) const
{
  // Direct children alone qualify; a window nested inside a pane is refused.
  if (pWnd == NULL || m_hWnd == NULL || ::GetParent(pWnd->m_hWnd) != m_hWnd)
    return FALSE;
  // Splits the id offset back into row and column: 35 is row 2, column 3. The outputs are written
  // only on success.
  int nID = ::GetDlgCtrlID(pWnd->m_hWnd) - AFX_IDW_PANE_FIRST;
  if (nID < 0 || nID / 16 >= m_nRows || nID % 16 >= m_nCols)
    return FALSE;
  if (pRow)
    *pRow = nID / 16;
  if (pCol)
    *pCol = nID % 16;
  return TRUE;
}

void CSplitterWnd::GetInsideRect(CRect& rect) const
{
  ::GetClientRect(m_hWnd, &rect);
  rect.DeflateRect(m_cxBorder, m_cyBorder);
}

// One axis: every entry but the last takes its ideal size (0 when below its minimum), the last
// takes what is left. An entry that no longer fits its minimum gives its room (plus the
// 2 px of its edge) to the one before it; a gap is only taken while more than it is left.
void CSplitterWnd::LayoutRowCol(CRowColInfo* pInfo, int nMax, int nSize, int nSizeSplitter)
{
  // A window smaller than its two borders gives a negative size, treated as no room.
  if (nSize < 0)
    nSize = 0;
  for (int i = 0; i < nMax - 1; ++i) {
    // The 0 is stored in the ideal size itself, so the entry stays hidden in later layouts until
    // it is given a new one.
    if (pInfo[i].nIdealSize < pInfo[i].nMinSize)
      pInfo[i].nIdealSize = 0;
    pInfo[i].nCurSize = pInfo[i].nIdealSize;
  }
  // INT_MAX is larger than any room left, so the last entry takes the branch that cuts it to the
  // rest: 300 px with a first ideal size of 100 and a gap of 7 gives 100 and 193.
  pInfo[nMax - 1].nCurSize = INT_MAX;

  for (int i = 0; i < nMax; ++i) {
    CRowColInfo& info = pInfo[i];
    if (nSize == 0) {
      info.nCurSize = 0;
      continue;
    }
    // With 300 px, a first size of 280, a gap of 7 and a last minimum of 50, 13 px remain for the
    // last entry. It is hidden and the first grows by 13 + 2 to 295, so its bar ends at 302, 2 px
    // over the border.
    if (nSize < info.nMinSize && i != 0) {
      info.nCurSize = 0;
      pInfo[i - 1].nCurSize += nSize + 2;
      nSize = 0;
    } else if (info.nCurSize == 0) {
      // a hidden entry stays hidden
    } else if (nSize < info.nCurSize) {
      info.nCurSize = nSize;
      nSize = 0;
    } else {
      nSize -= info.nCurSize;
    }
    if (i != nMax - 1) {
      // A hidden entry still uses up the gap after it, as GetPaneStart also assumes.
      if (nSize > nSizeSplitter) {
        nSize -= nSizeSplitter;
      } else {
        // The gap does not fit, so the entry absorbs the rest and then gives up all but 2 px of a
        // bar: with 300 px, a size of 298 and a gap of 7 it becomes 300, then 295. Later entries
        // get 0.
        info.nCurSize += nSize;
        if (info.nCurSize > nSizeSplitter - 2)
          info.nCurSize -= nSizeSplitter - 2;
        nSize = 0;
      }
    }
  }
}

void CSplitterWnd::RecalcLayout()
{
  if (m_hWnd == NULL || m_nRows == 0 || m_nCols == 0)
    return;
  CRect rectClient;
  ::GetClientRect(m_hWnd, &rectClient);
  rectClient.DeflateRect(m_cxBorder, m_cyBorder);
  CRect rectInside;
  GetInsideRect(rectInside);

  LayoutRowCol(m_pColInfo, m_nCols, rectInside.Width(), m_cxSplitterGap);
  LayoutRowCol(m_pRowInfo, m_nRows, rectInside.Height(), m_cySplitterGap);

  // The count is just a starting size; Windows enlarges the list when needed.
  HDWP hDwp = ::BeginDeferWindowPos((m_nCols + 1) * (m_nRows + 1) + 1);
  int x = rectClient.left;
  for (int col = 0; col < m_nCols; ++col) {
    int cx = m_pColInfo[col].nCurSize;
    int y = rectClient.top;
    for (int row = 0; row < m_nRows; ++row) {
      int cy = m_pRowInfo[row].nCurSize;
      CWnd* pPane = GetPane(row, col);
      if (pPane != NULL) {
        CRect rect(GetPaneRect(pPane, x, y, cx, cy));
        CRect rectNow;
        ::GetWindowRect(pPane->m_hWnd, &rectNow);
        ::MapWindowPoints(NULL, m_hWnd, (LPPOINT)&rectNow, 2);
        // Both rectangles are in client coordinates, so panes already in place are not moved
        // again. DeferWindowPos can return a new handle, which must be kept, or NULL on failure,
        // after which the remaining panes are skipped.
        if (rect != rectNow && hDwp != NULL)
          hDwp = ::DeferWindowPos(hDwp, pPane->m_hWnd, NULL, rect.left, rect.top, rect.Width(),
                                  rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
      }
      y += cy + m_cySplitterGap;
    }
    x += cx + m_cxSplitterGap;
  }
  if (hDwp != NULL)
    ::EndDeferWindowPos(hDwp);
  // With no DC the bars are invalidated and drawn by the next OnPaint.
  DrawAllSplitBars(NULL, rectInside.right, rectInside.bottom);
}

CRect CSplitterWnd::GetPaneRect(CWnd* pPane, int x, int y, int cx, int cy) const
{
  CRect rect(x, y, x + cx, y + cy);
  // A client edge is 2 px, as wide as the border: it covers the border it meets.
  if (::GetWindowLongA(pPane->m_hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)
    rect.InflateRect(2, 2);
  return rect;
}

// Adds up the sizes and gaps before pane n, the same steps RecalcLayout takes: with the inside
// starting at 2, a first size of 100 and a gap of 7, pane 1 starts at 109.
int CSplitterWnd::GetPaneStart(BOOL bRow, int n, const CRect& rectInside) const
{
  const CRowColInfo* pInfo = bRow ? m_pRowInfo : m_pColInfo;
  int nGap = bRow ? m_cySplitterGap : m_cxSplitterGap;
  int nPos = bRow ? rectInside.top : rectInside.left;
  for (int i = 0; i < n; ++i)
    nPos += pInfo[i].nCurSize + nGap;
  return nPos;
}

// The bar begins where its pane ends, less the border share: a pane at 2 with size 100 puts its
// bar at 102 to 109. It reads current sizes, so it matches the panes only after a layout.
CRect CSplitterWnd::GetBarRect(BOOL bRowBar, int nBar, const CRect& rectInside) const
{
  if (bRowBar) {
    int y = GetPaneStart(TRUE, nBar, rectInside) + m_pRowInfo[nBar].nCurSize - m_cyBorderShare;
    return CRect(rectInside.left, y, rectInside.right, y + m_cySplitter);
  }
  int x = GetPaneStart(FALSE, nBar, rectInside) + m_pColInfo[nBar].nCurSize - m_cxBorderShare;
  return CRect(x, rectInside.top, x + m_cxSplitter, rectInside.bottom);
}

void CSplitterWnd::DrawAllSplitBars(CDC* pDC, int cxInside, int cyInside)
{
  if (m_hWnd == NULL)
    return;
  CRect rectInside;
  GetInsideRect(rectInside);
  rectInside.right = cxInside;
  rectInside.bottom = cyInside;
  for (int col = 0; col < m_nCols - 1; ++col) {
    CRect rect = GetBarRect(FALSE, col, rectInside);
    // Bars behind hidden trailing panes start at or beyond the inner edge and are skipped.
    if (rect.left < cxInside)
      OnDrawSplitter(pDC, splitBar, rect);
  }
  for (int row = 0; row < m_nRows - 1; ++row) {
    CRect rect = GetBarRect(TRUE, row, rectInside);
    if (rect.top < cyInside)
      OnDrawSplitter(pDC, splitBar, rect);
  }
  // Row and column bars both run the full inner length, so the crossings are drawn last, over
  // both.
  for (int row = 0; row < m_nRows - 1; ++row)
    for (int col = 0; col < m_nCols - 1; ++col) {
      CRect rect = GetBarRect(TRUE, row, rectInside) & GetBarRect(FALSE, col, rectInside);
      if (!rect.IsRectEmpty())
        OnDrawSplitter(pDC, splitIntersection, rect);
    }
}

void CSplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect)
{
  if (pDC == NULL) {
    ::RedrawWindow(m_hWnd, &rect, NULL, RDW_INVALIDATE | RDW_NOCHILDREN);
    return;
  }
  HDC hDC = pDC->m_hDC;
  if (nType == splitBorder) {
    CRect r(rect);
    Frame3d(hDC, r, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    // The first frame is already drawn, so the default border of 2 adds one inner frame.
    for (int i = 1; i < m_cxBorder && i < m_cyBorder; ++i) {
      r.DeflateRect(1, 1);
      Frame3d(hDC, r, ::GetSysColor(COLOR_WINDOWFRAME), ::GetSysColor(COLOR_BTNFACE));
    }
    return;
  }
  ::FillRect(hDC, &rect, ::GetSysColorBrush(COLOR_BTNFACE));
}

void CSplitterWnd::OnPaint()
{
  CPaintDC dc(this);
  CRect rectClient;
  ::GetClientRect(m_hWnd, &rectClient);
  OnDrawSplitter(&dc, splitBorder, rectClient);
  CRect rectInside;
  GetInsideRect(rectInside);
  DrawAllSplitBars(&dc, rectInside.right, rectInside.bottom);
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
  // Minimizing reports no usable size; skipping it keeps the current sizes from collapsing to 0.
  if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
    RecalcLayout();
}

int CSplitterWnd::HitTest(CPoint pt) const
{
  if (m_hWnd == NULL)
    return noHit;
  CRect rectInside;
  GetInsideRect(rectInside);
  if (!rectInside.PtInRect(pt))
    return noHit;
  int nRowBar = -1, nColBar = -1;
  // The v codes stand for row bars, which move up and down, and the h codes for column bars, which
  // move sideways.
  for (int row = 0; row < m_nRows - 1 && row < kMaxBars; ++row)
    if (GetBarRect(TRUE, row, rectInside).PtInRect(pt))
      nRowBar = row;
  for (int col = 0; col < m_nCols - 1 && col < kMaxBars; ++col)
    if (GetBarRect(FALSE, col, rectInside).PtInRect(pt))
      nColBar = col;
  // Packs both bars into one code: row bar 1 and column bar 2 give offset 17, which StartTracking
  // splits again as 17 / 15 = 1 and 17 % 15 = 2.
  if (nRowBar >= 0 && nColBar >= 0)
    return splitterIntersection1 + nRowBar * 15 + nColBar;
  if (nRowBar >= 0)
    return vSplitterBar1 + nRowBar;
  if (nColBar >= 0)
    return hSplitterBar1 + nColBar;
  return noHit;
}

// Inverting the same rectangle twice restores the pixels, so each tracker shown must be inverted
// once more at the same place before it moves or goes away.
void CSplitterWnd::OnInvertTracker(const CRect& rect)
{
  if (rect.IsRectEmpty())
    return;
  HDC hDC = ::GetDC(m_hWnd);
  ::PatBlt(hDC, rect.left, rect.top, rect.Width(), rect.Height(), DSTINVERT);
  ::ReleaseDC(m_hWnd, hDC);
}

void CSplitterWnd::StartTracking(int ht)
{
  // Rejects noHit as well as a second start during a drag, which would lose track of the inverted
  // rectangles.
  if (ht < vSplitterBar1 || ht > splitterIntersection225 || m_bTracking)
    return;
  int nRowBar = -1, nColBar = -1;
  if (ht >= splitterIntersection1) {
    nRowBar = (ht - splitterIntersection1) / 15;
    nColBar = (ht - splitterIntersection1) % 15;
  } else if (ht >= hSplitterBar1) {
    nColBar = ht - hSplitterBar1;
  } else if (ht <= vSplitterBar15) {
    nRowBar = ht - vSplitterBar1;
  }
  // A grid of n rows has n - 1 row bars. A code that falls between the v and h ranges sets neither
  // index and also ends here.
  if (nRowBar >= m_nRows - 1 || nColBar >= m_nCols - 1 || (nRowBar < 0 && nColBar < 0))
    return;

  CRect rectInside;
  GetInsideRect(rectInside);
  // An empty tracker marks an axis that is not dragged; OnMouseMove and OnInvertTracker skip it.
  m_rectTracker.SetRectEmpty();
  m_rectTracker2.SetRectEmpty();
  m_rectLimit = rectInside;
  if (nColBar >= 0) {
    m_rectTracker = GetBarRect(FALSE, nColBar, rectInside);
    // The limits apply to the bar's left edge, not to the mouse: from the start of the pane before
    // it, which shrinks that pane to 0, to the last place where the whole bar fits. An inside of 2
    // to 302 with a 7 px bar allows 2 to 295 for the first bar.
    m_rectLimit.left = GetPaneStart(FALSE, nColBar, rectInside) - m_cxBorderShare;
    m_rectLimit.right = rectInside.right - m_cxSplitter;
  }
  if (nRowBar >= 0) {
    m_rectTracker2 = GetBarRect(TRUE, nRowBar, rectInside);
    m_rectLimit.top = GetPaneStart(TRUE, nRowBar, rectInside) - m_cyBorderShare;
    m_rectLimit.bottom = rectInside.bottom - m_cySplitter;
  }
  CPoint pt = m_ptDown;
  // Keeps the grabbed point under the mouse: pressing at 105 on a bar at 102 gives offset 3, so
  // moving to 155 puts the bar at 152.
  m_ptTrackOffset = CPoint(pt.x - m_rectTracker.left, pt.y - m_rectTracker2.top);
  m_htTrack = ht;
  m_bTracking = TRUE;
  ::SetCapture(m_hWnd);
  OnInvertTracker(m_rectTracker);
  OnInvertTracker(m_rectTracker2);
}

void CSplitterWnd::StopTracking(BOOL bAccept)
{
  if (!m_bTracking)
    return;
  // The trackers are erased first, while the window still looks as it did when they were inverted.
  OnInvertTracker(m_rectTracker);
  OnInvertTracker(m_rectTracker2);
  // Cleared before ReleaseCapture, which sends the window a message, so a nested call would return
  // at once.
  m_bTracking = FALSE;
  if (::GetCapture() == m_hWnd)
    ::ReleaseCapture();
  // The drag has moved nothing but the trackers, so there is no size to restore.
  if (!bAccept)
    return;
  CRect rectInside;
  GetInsideRect(rectInside);
  int ht = m_htTrack;
  int nRowBar = -1, nColBar = -1;
  if (ht >= splitterIntersection1) {
    nRowBar = (ht - splitterIntersection1) / 15;
    nColBar = (ht - splitterIntersection1) % 15;
  } else if (ht >= hSplitterBar1) {
    nColBar = ht - hSplitterBar1;
  } else {
    nRowBar = ht - vSplitterBar1;
  }
  // The pane before the bar takes the size up to where the bar was dropped.
  if (nColBar >= 0)
    m_pColInfo[nColBar].nIdealSize = m_rectTracker.left + m_cxBorderShare -
                                     GetPaneStart(FALSE, nColBar, rectInside);
  if (nRowBar >= 0)
    m_pRowInfo[nRowBar].nIdealSize = m_rectTracker2.top + m_cyBorderShare -
                                     GetPaneStart(TRUE, nRowBar, rectInside);
  // The layout can still override the drop. In an inside of 2 to 302, a first bar dropped at 295
  // asks for 293; the 7 px left are not more than the gap, so the first pane gets 295 and the last
  // is hidden.
  RecalcLayout();
}

void CSplitterWnd::OnMouseMove(UINT nFlags, CPoint pt)
{
  if (m_bTracking) {
    CRect rectOld = m_rectTracker, rectOld2 = m_rectTracker2;
    if (!m_rectTracker.IsRectEmpty()) {
      int x = pt.x - m_ptTrackOffset.x;
      x = x < m_rectLimit.left ? m_rectLimit.left : (x > m_rectLimit.right ? m_rectLimit.right : x);
      m_rectTracker.MoveToX(x);
    }
    if (!m_rectTracker2.IsRectEmpty()) {
      int y = pt.y - m_ptTrackOffset.y;
      y = y < m_rectLimit.top ? m_rectLimit.top : (y > m_rectLimit.bottom ? m_rectLimit.bottom : y);
      m_rectTracker2.MoveToY(y);
    }
    // Repeated moves at a limit leave the trackers in place and cause no flicker. Otherwise the
    // old positions are inverted back before the new ones are drawn.
    if (rectOld != m_rectTracker || rectOld2 != m_rectTracker2) {
      OnInvertTracker(rectOld);
      OnInvertTracker(rectOld2);
      OnInvertTracker(m_rectTracker);
      OnInvertTracker(m_rectTracker2);
    }
    return;
  }
  int ht = HitTest(pt);
  LPCSTR pszCursor = IDC_ARROW;
  // The tests run from the highest codes down, relying on the order row bars, column bars,
  // crossings, with noHit below them.
  if (ht >= splitterIntersection1)
    pszCursor = IDC_SIZEALL;
  else if (ht >= hSplitterBar1)
    pszCursor = IDC_SIZEWE;
  else if (ht >= vSplitterBar1)
    pszCursor = IDC_SIZENS;
  ::SetCursor(::LoadCursorA(NULL, pszCursor));
}

void CSplitterWnd::OnLButtonDown(UINT nFlags, CPoint pt)
{
  if (!m_bTracking) {
    // StartTracking reads m_ptDown for its offset, so it must be set first.
    m_ptDown = pt;
    StartTracking(HitTest(pt));
  }
}

void CSplitterWnd::OnLButtonUp(UINT nFlags, CPoint pt)
{
  // The release point is not used; the tracker position from the last mouse move decides.
  if (m_bTracking)
    StopTracking(TRUE);
}

void CSplitterWnd::OnCancelMode()
{
  // Windows sends this when something such as a dialog interrupts the drag; the sizes stay as they
  // were, and without a drag nothing happens.
  StopTracking(FALSE);
}
