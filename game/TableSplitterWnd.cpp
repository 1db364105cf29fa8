// The right column's splitter: the normal splitter handling only over bars that may move.
#include "game/TableSplitterWnd.h"

IMPLEMENT_DYNAMIC(CTableSplitterWnd, CBarSplitterWnd)

BEGIN_MESSAGE_MAP(CTableSplitterWnd, CBarSplitterWnd)
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CTableSplitterWnd::CTableSplitterWnd() {
  for (int i = 0; i < HIT_CODES; ++i)
    m_abTrackable[i] = TRUE;
}

CTableSplitterWnd::~CTableSplitterWnd() {}

int CTableSplitterWnd::SetTracking(int nHitCode, BOOL bAllowed) {
  if (nHitCode < 0 || nHitCode >= HIT_CODES)
    return 0;
  int nWasLocked = m_abTrackable[nHitCode] == 0 ? 1 : 0;
  m_abTrackable[nHitCode] = bAllowed;
  return nWasLocked;
}

BOOL CTableSplitterWnd::IsTrackable(int nHitCode) const {
  return nHitCode >= 0 && nHitCode < HIT_CODES && m_abTrackable[nHitCode];
}

void CTableSplitterWnd::OnMouseMove(UINT nFlags, CPoint pt) {
  // While a bar is dragged the splitter follows the mouse whatever lies under it.
  if (IsTracking() || IsTrackable(HitTest(pt)))
    CBarSplitterWnd::OnMouseMove(nFlags, pt);
  else
    Default();
}

void CTableSplitterWnd::OnLButtonDown(UINT nFlags, CPoint pt) {
  if (IsTrackable(HitTest(pt)))
    CBarSplitterWnd::OnLButtonDown(nFlags, pt);
}
