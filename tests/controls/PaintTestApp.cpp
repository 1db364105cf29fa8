// Application object, message pump and pixel helpers of the painted-control window tests.
#include "PaintTestApp.h"

class CPaintTestApp : public CWinApp
{
public:
  CPaintTestApp() : CWinApp("painttest") {}
};

// MFC finds the application through this global object, which must exist before AfxWinInit runs.
static CPaintTestApp theApp;

void PaintTestInit()
{
  static BOOL s_bDone = FALSE;
  // Each window test calls this, but MFC may be set up only once per process.
  if (s_bDone)
    return;
  s_bDone = TRUE;
  AfxWinInit(::GetModuleHandle(NULL), NULL, (LPSTR) "", SW_SHOWNORMAL);
}

BOOL PaintPumpUntil(const std::function<bool()>& condition, DWORD nTimeoutMs)
{
  DWORD dwStart = ::GetTickCount();
  CWinThread* pThread = AfxGetThread();
  while (!condition()) {
    // Unsigned subtraction stays right when the tick count wraps. The condition is tested first,
    // so one that already holds succeeds even with a timeout of 0.
    if (::GetTickCount() - dwStart > nTimeoutMs)
      return FALSE;
    MSG msg;
    if (!::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
      ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
      continue;
    }
    // A WM_QUIT is dropped, so it cannot end the pump early.
    if (msg.message == WM_QUIT)
      continue;
    if (pThread == NULL || !pThread->PreTranslateMessage(&msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
  }
  return TRUE;
}

void PaintPumpFor(DWORD nMs)
{
  DWORD dwStart = ::GetTickCount();
  // The extra second lets the condition end the wait, not the timeout.
  PaintPumpUntil([&] { return ::GetTickCount() - dwStart >= nMs; }, nMs + 1000);
}

LPCSTR PaintWndClass()
{
  return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)::GetStockObject(WHITE_BRUSH));
}

COLORREF PaintScreenPixel(HWND hWnd, int x, int y)
{
  POINT pt = {x, y};
  ::ClientToScreen(hWnd, &pt);
  HDC hScreen = ::GetDC(NULL);
  COLORREF cr = ::GetPixel(hScreen, pt.x, pt.y);
  ::ReleaseDC(NULL, hScreen);
  return cr;
}
