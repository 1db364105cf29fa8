// CWaitBar: timer-driven rotation of the band colours and the painting of the bands.
#include "controls/WaitBar.h"

// Animates a peak colour by rotating six band colours on a timer and repainting the whole control.
// SetColors fills the band colours and their brushes; each tick rotates the colours, rebuilds the
// brushes from them and calls DrawBar, which OnPaint uses as well. The brushes must be rebuilt
// after every colour change, because DrawBar reads only them.
#define WAITBAR_TIMER 1

BEGIN_MESSAGE_MAP(CWaitBar, CStatic)
  ON_WM_TIMER()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CWaitBar::CWaitBar()
    : m_crPeak(0), m_crBack(RGB(255, 255, 255)), m_bHorizontal(TRUE), m_bForward(TRUE),
      m_nPeakIndex(3), m_nRedStep(0), m_nGreenStep(0), m_nBlueStep(0)
{
  for (int i = 0; i < WAITBAR_BANDS; ++i)
    m_crBands[i] = 0;
}

CWaitBar::~CWaitBar()
{
  for (int i = 0; i < WAITBAR_BANDS; ++i)
    m_brBands[i].DeleteObject();
  DestroyWindow();
}

void CWaitBar::SetColors(COLORREF crPeak, COLORREF crBack)
{
  m_crPeak = crPeak;
  m_crBack = crBack;
  WaitBarSteps(crPeak, crBack, m_nPeakIndex, &m_nRedStep, &m_nGreenStep, &m_nBlueStep);
  WaitBarMakeBands(crPeak, crBack, m_nPeakIndex, m_nRedStep, m_nGreenStep, m_nBlueStep, m_crBands);
  RebuildBrushes();
}

void CWaitBar::RebuildBrushes()
{
  for (int i = 0; i < WAITBAR_BANDS; ++i) {
    // The old brush is freed first, as the object can hold only one handle.
    if (m_brBands[i].GetSafeHandle() != NULL)
      m_brBands[i].DeleteObject();
    m_brBands[i].CreateSolidBrush(m_crBands[i]);
  }
}

void CWaitBar::StartAnimation(UINT nPeriod)
{
  // Timers belong to the window, so the control must have been created before this call.
  KillTimer(WAITBAR_TIMER);
  SetTimer(WAITBAR_TIMER, nPeriod);
}

void CWaitBar::StopAnimation()
{
  KillTimer(WAITBAR_TIMER);
}

void CWaitBar::DrawBar()
{
  if (m_hWnd == NULL)
    return;
  CClientDC dc(this);
  RECT rc;
  GetClientRect(&rc);
  CBrush brBack(m_crBack);
  dc.FillRect(&rc, &brBack);
  for (int i = 0; i < WAITBAR_BANDS; ++i) {
    if (m_brBands[i].GetSafeHandle() == NULL)
      continue;  // no colours yet: the background alone
    RECT rcBand = rc;
    int nFrom, nTo;
    if (m_bHorizontal) {
      WaitBarBandSpan(rc.left, rc.right - rc.left, i, &nFrom, &nTo);
      rcBand.left = nFrom;
      rcBand.right = nTo;
    } else {
      WaitBarBandSpan(rc.top, rc.bottom - rc.top, i, &nFrom, &nTo);
      rcBand.top = nFrom;
      rcBand.bottom = nTo;
    }
    dc.FillRect(&rcBand, &m_brBands[i]);
  }
}

void CWaitBar::OnTimer(UINT_PTR nIDEvent)
{
  WaitBarRotate(m_crBands, m_bForward);
  RebuildBrushes();
  DrawBar();
  CStatic::OnTimer(nIDEvent);
}

void CWaitBar::OnPaint()
{
  {
    // Constructing and destroying the paint DC validates the window; without it WM_PAINT would
    // keep coming. DrawBar then paints through its own client DC.
    CPaintDC dc(this);
  }
  DrawBar();
}
