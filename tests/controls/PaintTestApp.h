// Application object, message pump and pixel helpers of the painted-control window tests.
#pragma once

#include "afx/afxwin.h"

#include <functional>

void PaintTestInit();
// Dispatches messages until the condition holds or nTimeoutMs has passed; answers it.
BOOL PaintPumpUntil(const std::function<bool()>& condition, DWORD nTimeoutMs = 5000);
// Dispatches messages for nMs.
void PaintPumpFor(DWORD nMs);
// A white top-level test window class.
LPCSTR PaintWndClass();
// The colour of a client pixel of the window as it stands on the screen.
COLORREF PaintScreenPixel(HWND hWnd, int x, int y);
