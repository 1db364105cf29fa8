// The exit-request dialog's button text and layout for a chair's count of requests and the
// table's forced-exit option (pure, tested natively). Positions are 96-DPI pixels.
#pragma once

#include "afx/AfxString.h"

enum { EXIT_REQUESTS_PER_GAME = 2, EXIT_REASON_CHARS = 40 };

struct ExitButtonPlace {
  BOOL bVisible;
  int x;
  int nWidth;
};

struct ExitRequestLayout {
  CString strRequestText;  // "请求退出(%d)" with the requests left
  BOOL bRequestEnabled;
  ExitButtonPlace request;  // button 1085
  ExitButtonPlace forced;   // button 1 "强行退出"
  ExitButtonPlace cont;     // button 2 "继续游戏"
  int y;
  int nHeight;
};

void LayoutExitRequest(int nRequestsMade, BOOL bNoForcedExit, ExitRequestLayout& layout);

// How much wider the dialog's client area must become so that the row of visible buttons fits
// with a right margin as wide as its left one (0 when it fits). The places are in the same
// pixels as the client width: the row is laid out in fixed pixels, the dialog in dialog units
// of its font, so a narrower font gives a dialog too narrow for the row.
int GetExitRowShortfall(const ExitButtonPlace* pPlaces, int nCount, int nClientWidth);
