// Colour and band arithmetic of CWaitBar: fade steps, the six band colours, their rotation
// and the band geometry (portable).
#pragma once

#include "compat/Win32Compat.h"

#define WAITBAR_BANDS 6

// Per-channel step of one fade: (peak - background) / nPeakIndex to the nearest integer,
// halves away from zero.
void WaitBarSteps(COLORREF crPeak, COLORREF crBack, int nPeakIndex, int* pnRed, int* pnGreen, int* pnBlue);
// One fade step of cr towards the background; a channel stops on the background channel.
COLORREF WaitBarFade(COLORREF cr, COLORREF crBack, int nRed, int nGreen, int nBlue);
// The six band colours: the peak at nPeakIndex, fading away from it on both sides.
void WaitBarMakeBands(COLORREF crPeak, COLORREF crBack, int nPeakIndex, int nRed, int nGreen, int nBlue,
                      COLORREF crBands[WAITBAR_BANDS]);
// Moves every colour one band on (forward: towards the higher index, the last wrapping to 0).
void WaitBarRotate(COLORREF crBands[WAITBAR_BANDS], BOOL bForward);
// Start and end of band i along a client extent of nExtent (the last band takes the remainder).
void WaitBarBandSpan(int nStart, int nExtent, int i, int* pnFrom, int* pnTo);
