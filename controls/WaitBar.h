// CWaitBar: a static control that runs a fading peak along six colour bands.
#pragma once

#include "afx/afxwin.h"
#include "controls/WaitBarBands.h"

class CWaitBar : public CStatic
{
public:
  CWaitBar();
  ~CWaitBar() override;

  // Stores the colours, computes the fade steps and band colours and rebuilds the brushes;
  // the next paint or tick shows them.
  void SetColors(COLORREF crPeak, COLORREF crBack);
  void StartAnimation(UINT nPeriod);  // timer 1 with the given period in ms
  void StopAnimation();
  void DrawBar();  // paints at once through a client DC

  COLORREF GetBandColour(int i) const { return m_crBands[i]; }

protected:
  void RebuildBrushes();

  COLORREF m_crBands[WAITBAR_BANDS];
  COLORREF m_crPeak;
  COLORREF m_crBack;
  CBrush m_brBands[WAITBAR_BANDS];
  BOOL m_bHorizontal;
  BOOL m_bForward;
  int m_nPeakIndex;
  int m_nRedStep, m_nGreenStep, m_nBlueStep;

  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};
