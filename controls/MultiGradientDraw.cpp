// CMultiGradient painting into a device context (Windows only).
#include "controls/MultiGradient.h"

#include "afx/afxwin.h"

// Paints the gradient by asking GetBands for the solid bands of the stretch and filling them one
// after another, with GetBandRect turning each offset pair into a rectangle for the current
// direction.
void CMultiGradient::Draw(CDC* pDC, RECT rect, int nFrom, int nTo, int nPhase)
{
  if (m_colours.GetSize() == 0)
    return;  // nothing to paint with before the colours are set
  BOOL bPalette = (pDC->GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0;
  // Too few colours for a gradient: the stretch is filled with the first colour alone.
  if (!bPalette && pDC->GetDeviceCaps(BITSPIXEL) * pDC->GetDeviceCaps(PLANES) < 8) {
    RECT rcBand = GetBandRect(rect, nFrom, nTo);
    pDC->FillSolidRect(&rcBand, m_colours[0]);
    return;
  }
  BOOL bAcross = m_nDirection == GRADIENT_LEFT_TO_RIGHT || m_nDirection == GRADIENT_RIGHT_TO_LEFT;
  int nLength = bAcross ? rect.right - rect.left : rect.bottom - rect.top;
  if (nTo == -1)
    nTo = nLength;
  UINT nMaxColours = bPalette ? 236 : (UINT)-1;

  CGradientBandArray bands;
  GetBands(bands, nPhase, nLength, nFrom, nTo, nMaxColours);
  // The bands are already cut to the stretch, so the first one starts at nFrom, not at 0.
  int nPos = nFrom;
  for (int i = 0; i < bands.GetSize(); ++i) {
    RECT rcBand = GetBandRect(rect, nPos, nPos + bands[i].m_nSize);
    if (bPalette) {
      CBrush brush(bands[i].m_crColour);
      pDC->FillRect(&rcBand, &brush);
    } else {
      pDC->FillSolidRect(&rcBand, bands[i].m_crColour);
    }
    nPos += bands[i].m_nSize;
  }
}
