// CTableSplitterWnd: the splitter of the main frame's right column; single bars can be locked
// against dragging by their hit-test code.
#pragma once

#include "controls/BarSplitterWnd.h"

class CTableSplitterWnd : public CBarSplitterWnd
{
  DECLARE_DYNAMIC(CTableSplitterWnd)

public:
  enum { HIT_CODES = 526 };  // hit-test codes 0 to 525

  CTableSplitterWnd();
  ~CTableSplitterWnd() override;

  // Allows or forbids dragging the bar of the hit code; answers 1 when it was locked before.
  int SetTracking(int nHitCode, BOOL bAllowed);
  BOOL IsTrackable(int nHitCode) const;

protected:
  BOOL m_abTrackable[HIT_CODES];

  afx_msg void OnMouseMove(UINT nFlags, CPoint pt);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint pt);
  DECLARE_MESSAGE_MAP()
};
