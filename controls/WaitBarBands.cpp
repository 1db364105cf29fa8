// Colour and band arithmetic of CWaitBar (portable).
#include "controls/WaitBarBands.h"

#include <cmath>

// Calculates the wait bar's colours and band positions. WaitBarSteps gives the fade per channel,
// WaitBarMakeBands applies it outwards from the peak through WaitBarFade, and WaitBarRotate shifts
// the result. The peak index must not be 0, since it is the divisor here.
static int StepOf(int nPeak, int nBack, int nPeakIndex)
{
  return (int)std::lround((double)(nPeak - nBack) / nPeakIndex);
}

void WaitBarSteps(COLORREF crPeak, COLORREF crBack, int nPeakIndex, int* pnRed, int* pnGreen, int* pnBlue)
{
  *pnRed = StepOf(GetRValue(crPeak), GetRValue(crBack), nPeakIndex);
  *pnGreen = StepOf(GetGValue(crPeak), GetGValue(crBack), nPeakIndex);
  *pnBlue = StepOf(GetBValue(crPeak), GetBValue(crBack), nPeakIndex);
}

static BYTE FadeChannel(int nChannel, int nBack, int nStep)
{
  int nNew = nChannel - nStep;
  // The sign of the step tells on which side the background lies: 40 less 33 is 7, but a
  // background of 10 holds it at 10.
  if (nStep >= 0 && nNew < nBack)
    return (BYTE)nBack;
  if (nStep < 0 && nNew > nBack)
    return (BYTE)nBack;
  return (BYTE)nNew;
}

COLORREF WaitBarFade(COLORREF cr, COLORREF crBack, int nRed, int nGreen, int nBlue)
{
  return RGB(FadeChannel(GetRValue(cr), GetRValue(crBack), nRed),
             FadeChannel(GetGValue(cr), GetGValue(crBack), nGreen),
             FadeChannel(GetBValue(cr), GetBValue(crBack), nBlue));
}

void WaitBarMakeBands(COLORREF crPeak, COLORREF crBack, int nPeakIndex, int nRed, int nGreen, int nBlue,
                      COLORREF crBands[WAITBAR_BANDS])
{
  crBands[nPeakIndex] = crPeak;
  // Each band is faded from its neighbour nearer the peak, so both loops must run outwards.
  for (int i = nPeakIndex - 1; i >= 0; --i)
    crBands[i] = WaitBarFade(crBands[i + 1], crBack, nRed, nGreen, nBlue);
  for (int i = nPeakIndex + 1; i < WAITBAR_BANDS; ++i)
    crBands[i] = WaitBarFade(crBands[i - 1], crBack, nRed, nGreen, nBlue);
}

void WaitBarRotate(COLORREF crBands[WAITBAR_BANDS], BOOL bForward)
{
  if (bForward) {
    COLORREF crLast = crBands[WAITBAR_BANDS - 1];
    // Runs downwards so that each colour is read before it is overwritten.
    for (int i = WAITBAR_BANDS - 1; i > 0; --i)
      crBands[i] = crBands[i - 1];
    crBands[0] = crLast;
  } else {
    COLORREF crFirst = crBands[0];
    for (int i = 0; i < WAITBAR_BANDS - 1; ++i)
      crBands[i] = crBands[i + 1];
    crBands[WAITBAR_BANDS - 1] = crFirst;
  }
}

void WaitBarBandSpan(int nStart, int nExtent, int i, int* pnFrom, int* pnTo)
{
  // Truncated width: 100 px give bands of 16, and the last runs from 80 to 100.
  int nBand = nExtent / WAITBAR_BANDS;
  *pnFrom = nStart + i * nBand;
  *pnTo = i == WAITBAR_BANDS - 1 ? nStart + nExtent : nStart + (i + 1) * nBand;
}
