// Runs the test thread's message loop for a while, so that posted messages, timers and paints
// reach the windows under test.
#pragma once

#include <windows.h>

inline void Pump(DWORD dwMs) {
  DWORD dwStart = ::GetTickCount();
  do {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    ::Sleep(5);
  } while (::GetTickCount() - dwStart < dwMs);
}
