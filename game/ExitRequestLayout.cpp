// The exit-request dialog's layout.
#include "game/ExitRequestLayout.h"

// Computes button texts, places and the missing width from plain numbers, without touching a
// window. The dialog scales the places between the two calls. With one request made, one is left
// and the button is enabled; with three, the text shows 0, not -1.
void LayoutExitRequest(int nRequestsMade, BOOL bNoForcedExit, ExitRequestLayout& layout) {
  if (nRequestsMade < 0)
    nRequestsMade = 0;  // a count from the server below 0 is read as none made
  int nLeft = nRequestsMade >= EXIT_REQUESTS_PER_GAME ? 0 : EXIT_REQUESTS_PER_GAME - nRequestsMade;
  layout.strRequestText.Format("请求退出(%d)", nLeft);
  layout.bRequestEnabled = nRequestsMade < EXIT_REQUESTS_PER_GAME;
  layout.y = 115;
  layout.nHeight = 25;
  if (bNoForcedExit) {
    layout.request = {TRUE, 62, 82};
    layout.forced = {FALSE, 0, 0};
    layout.cont = {TRUE, 187, 80};
  } else {
    layout.request = {TRUE, 22, 82};
    layout.forced = {TRUE, 127, 80};
    layout.cont = {TRUE, 227, 80};
  }
}

int GetExitRowShortfall(const ExitButtonPlace* pPlaces, int nCount, int nClientWidth) {
  // -1 marks that no visible button has been found yet.
  int nLeft = -1, nRight = 0;
  for (int i = 0; i < nCount; ++i) {
    if (!pPlaces[i].bVisible)
      continue;
    if (nLeft < 0 || pPlaces[i].x < nLeft)
      nLeft = pPlaces[i].x;
    if (pPlaces[i].x + pPlaces[i].nWidth > nRight)
      nRight = pPlaces[i].x + pPlaces[i].nWidth;
  }
  if (nLeft < 0)
    return 0;
  // For places 22, 127 and 227 the row ends at 307 and needs 307 + 22 = 329 pixels; a client width
  // of 300 gives 29.
  int nNeeded = nRight + nLeft;
  return nNeeded > nClientWidth ? nNeeded - nClientWidth : 0;
}
