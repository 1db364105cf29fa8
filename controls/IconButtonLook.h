// Colour and placement arithmetic of CIconButton: state colours, colour shifts, the image
// rectangle, the icon choice and grey levels (portable).
#pragma once

#include "compat/Win32Compat.h"

// Indexes of the six state colours.
enum
{
  BTNST_COLOR_BK_IN = 0,   // back when hovered or pressed
  BTNST_COLOR_FG_IN = 1,   // text when hovered or pressed
  BTNST_COLOR_BK_OUT = 2,  // back normally
  BTNST_COLOR_FG_OUT = 3,  // text normally
  BTNST_COLOR_BK_FOCUS = 4,
  BTNST_COLOR_FG_FOCUS = 5,
  BTNST_MAX_COLORS = 6
};

// Answers of the setters.
enum
{
  BTNST_OK = 0,
  BTNST_INVALIDRESOURCE = 1,
  BTNST_INVALIDINDEX = 3,
  BTNST_BADPARAM = 5,
  BTNST_INVALIDPRESSEDSTYLE = 6
};

// cr moved by nShift on all three channels, the shift cut to what every channel allows so
// the colour keeps its balance. BTNST_BADPARAM (and *pcr unchanged) outside -255..255.
UINT IconButtonShiftColour(COLORREF* pcr, int nShift);
// The background: colour 0 when hovering or pressed, else 4 when focused, else 2.
COLORREF IconButtonFaceColour(const COLORREF crColours[BTNST_MAX_COLORS], BOOL bHovering, BOOL bPressed,
                              BOOL bFocused);
// The image rectangle of a w x h image with the image left of the caption (or centred without
// one); moves the caption's left edge past the image. Pressed (outside check-box mode) adds
// the pressed offset.
RECT IconButtonPlaceImage(BOOL bHasCaption, const RECT& rcItem, RECT* prcCaption, BOOL bPressed, BOOL bCheckBox,
                          int nMarginX, int nOffsetX, int nOffsetY, int w, int h);
// TRUE when the active icon shows (else the idle one, when there is one).
BOOL IconButtonShowsActive(BOOL bCheckBox, BOOL bPressed, BOOL bHovering);
// trunc(0.299 R + 0.587 G + 0.114 B)
BYTE IconButtonGreyLevel(COLORREF cr);
