// Colour and placement arithmetic of CIconButton (portable).
#include "controls/IconButtonLook.h"

UINT IconButtonShiftColour(COLORREF* pcr, int nShift)
{
  if (nShift < -255 || nShift > 255)
    return BTNST_BADPARAM;
  int nChannels[3] = {GetRValue(*pcr), GetGValue(*pcr), GetBValue(*pcr)};
  int nApplied = nShift;
  for (int i = 0; i < 3; ++i) {
    int nAllowed = nShift > 0 ? 255 - nChannels[i] : -nChannels[i];
    if (nShift > 0 ? nAllowed < nApplied : nAllowed > nApplied)
      nApplied = nAllowed;
  }
  *pcr = RGB(nChannels[0] + nApplied, nChannels[1] + nApplied, nChannels[2] + nApplied);
  return BTNST_OK;
}

COLORREF IconButtonFaceColour(const COLORREF crColours[BTNST_MAX_COLORS], BOOL bHovering, BOOL bPressed,
                              BOOL bFocused)
{
  if (bHovering || bPressed)
    return crColours[BTNST_COLOR_BK_IN];
  return bFocused ? crColours[BTNST_COLOR_BK_FOCUS] : crColours[BTNST_COLOR_BK_OUT];
}

RECT IconButtonPlaceImage(BOOL bHasCaption, const RECT& rcItem, RECT* prcCaption, BOOL bPressed, BOOL bCheckBox,
                          int nMarginX, int nOffsetX, int nOffsetY, int w, int h)
{
  RECT rcImage = rcItem;
  if (bHasCaption) {
    rcImage.left = rcItem.left + nMarginX;
    prcCaption->left += nMarginX + w;
  } else {
    rcImage.left = rcItem.left + (rcItem.right - rcItem.left - w) / 2;
  }
  rcImage.top = rcItem.top + (rcItem.bottom - rcItem.top - h) / 2;
  if (bPressed && !bCheckBox) {
    rcImage.left += nOffsetX;
    rcImage.top += nOffsetY;
  }
  rcImage.right = rcImage.left + w;
  rcImage.bottom = rcImage.top + h;
  return rcImage;
}

BOOL IconButtonShowsActive(BOOL bCheckBox, BOOL bPressed, BOOL bHovering)
{
  return bCheckBox ? bPressed : (bPressed || bHovering);
}

BYTE IconButtonGreyLevel(COLORREF cr)
{
  return (BYTE)(0.299 * GetRValue(cr) + 0.587 * GetGValue(cr) + 0.114 * GetBValue(cr));
}
