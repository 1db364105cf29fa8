// Where the look-on request toast stands.
#include "framework/LookOnRequestWndPlace.h"

#include "framework/FrameworkHelpers.h"

// Scales the toast's size and margin to the screen's DPI and places it by the main window's
// corner. At 96 DPI a right edge of 1000 gives left 1000 - 160 - 10 = 830.
LookOnToastPlace PlaceLookOnToast(int nMainRight, int nMainBottom, int nWorkBottom, int nDpiX,
                                  int nDpiY)
{
  LookOnToastPlace place;
  place.nWidth = ScaleByDpi(LOOKON_TOAST_WIDTH, nDpiX);
  place.nHeight = ScaleByDpi(LOOKON_TOAST_HEIGHT, nDpiY);
  place.nLeft = nMainRight - place.nWidth - ScaleByDpi(LOOKON_TOAST_MARGIN, nDpiX);
  // A work area ending at 1040 and a main window ending at 900 give 10 + 1040 - 900 = 150.
  place.nRaise = ScaleByDpi(LOOKON_TOAST_MARGIN, nDpiY) + nWorkBottom - nMainBottom;
  return place;
}
