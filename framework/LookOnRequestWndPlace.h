// Where the look-on request toast stands, without a window: its size, left edge and the line
// it rises from, 10 scaled pixels inside the main window's right and bottom edges.
#pragma once

#include "compat/Win32Compat.h"

enum {
  LOOKON_TOAST_TEMPLATE = 148,
  LOOKON_TOAST_WIDTH = 160,      // 96-DPI pixels
  LOOKON_TOAST_HEIGHT = 80,
  LOOKON_TOAST_MARGIN = 10,
  LOOKON_TOAST_SECONDS = 30,
  LOOKON_TOAST_COLOUR = 0x808000,
  LOOKON_TOAST_PORTRAIT = 162,   // bitmap shown without a portrait file
  LOOKON_SOUND_CLICK = 29010,
  LOOKON_SOUND_REQUEST = 29015,
  LOOKON_CTRL_PORTRAIT = 1016,
  LOOKON_CTRL_NAME = 1015,
  LOOKON_CTRL_AGREE = 1017,
  LOOKON_CTRL_REFUSE = 1018,
};

struct LookOnToastPlace
{
  int nWidth, nHeight;
  int nLeft;    // screen x of the toast's left edge
  int nRaise;   // how far above the work area's bottom it slides from
};

// The main window's right and bottom edges and the work area's bottom, in screen pixels.
LookOnToastPlace PlaceLookOnToast(int nMainRight, int nMainBottom, int nWorkBottom, int nDpiX,
                                  int nDpiY);
