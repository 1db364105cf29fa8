// Scaling of 96-DPI lengths to the screen's logical pixels per inch.
#include "framework/FrameworkHelpers.h"

int ScaleByDpi(int n, int nDpi) { return (int)((long long)n * nDpi / 96); }

#ifdef _WIN32
// The screen's logical pixels per inch, read once on first use (0 until then).
static int s_nDpiX = 0;
static int s_nDpiY = 0;

static int ReadScreenDpi(int nIndex) {
  HDC hdc = GetDC(nullptr);
  int nDpi = hdc != nullptr ? GetDeviceCaps(hdc, nIndex) : 96;
  if (hdc != nullptr) ReleaseDC(nullptr, hdc);
  return nDpi > 0 ? nDpi : 96;
}

int ScaleDpiX(int n) {
  if (s_nDpiX == 0) s_nDpiX = ReadScreenDpi(LOGPIXELSX);
  return ScaleByDpi(n, s_nDpiX);
}

int ScaleDpiY(int n) {
  if (s_nDpiY == 0) s_nDpiY = ReadScreenDpi(LOGPIXELSY);
  return ScaleByDpi(n, s_nDpiY);
}
#endif
