// The application object and helpers shared by the window-layer tests.
#pragma once

#include "afx/afxwin.h"

#include <functional>
#include <string>

// Runs once per process: the application's WinMain start-up without its loop.
void TestInitApp();
// Dispatches this thread's messages (through the application's PreTranslateMessage) until
// the condition holds or nTimeoutMs has passed; answers the condition.
BOOL TestPumpUntil(const std::function<bool()>& condition, DWORD nTimeoutMs = 5000);
// A top-level test window class (white background).
LPCSTR TestWndClass();
// Where a test keeps files for people to look at afterwards (the build folder, or the test
// program's folder when run by hand).
std::string TestArtifactPath(const char* pszName);
