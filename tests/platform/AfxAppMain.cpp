// A whole program on the window layer: the statically constructed application object, the
// layer's WinMain, InitInstance making a main window, Run, and ExitInstance's code as the
// process exit code. The window closes itself from a timer; OLE must be up on this thread.
#include "afx/afxwin.h"

#include <objbase.h>

class CSmokeFrame : public CWnd
{
protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpcs)
  {
    SetTimer(1, 100);
    return CWnd::OnCreate(lpcs);
  }
  afx_msg void OnTimer(UINT_PTR) { DestroyWindow(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSmokeFrame, CWnd)
  ON_WM_CREATE()
  ON_WM_TIMER()
END_MESSAGE_MAP()

class CSmokeApp : public CWinApp
{
public:
  CSmokeApp() : CWinApp("smoke") {}
  BOOL InitInstance() override
  {
    // S_FALSE: OLE is initialised on this thread already.
    m_bOleReady = ::OleInitialize(NULL) == S_FALSE;
    ::OleUninitialize();
    m_bSawCmdLine = m_lpCmdLine != NULL && lstrcmpA(m_lpCmdLine, "a|b|c") == 0;
    CSmokeFrame* pFrame = new CSmokeFrame;
    if (!pFrame->CreateEx(0, AfxRegisterWndClass(0), "smoke", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, NULL, NULL))
      return FALSE;
    m_pFrame = pFrame;
    m_pMainWnd = pFrame;
    pFrame->ShowWindow(m_nCmdShow);
    return TRUE;
  }
  int ExitInstance() override
  {
    delete m_pFrame;
    // 0: the loop ran and ended because the main window went away.
    if (AfxGetApp() != this || m_pMainWnd != NULL || !m_bOleReady || !m_bSawCmdLine)
      return 1;
    return 0;
  }
  CWnd* m_pFrame = NULL;
  BOOL m_bOleReady = FALSE;
  BOOL m_bSawCmdLine = FALSE;
};

CSmokeApp theApp;
