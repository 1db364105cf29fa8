// The test program's application object (constructed statically, as in the client) and
// the helpers that pump its messages.
#include "AfxWinTestApp.h"

class CTestApp : public CWinApp
{
public:
  CTestApp() : CWinApp("afxwintest") {}
};

static CTestApp theApp;

void TestInitApp()
{
  static BOOL s_bDone = FALSE;
  if (s_bDone)
    return;
  s_bDone = TRUE;
  AfxWinInit(::GetModuleHandle(NULL), NULL, (LPSTR)"", SW_SHOWNORMAL);
  ::OleInitialize(NULL);
}

BOOL TestPumpUntil(const std::function<bool()>& condition, DWORD nTimeoutMs)
{
  DWORD dwStart = ::GetTickCount();
  CWinThread* pThread = AfxGetThread();
  while (!condition()) {
    if (::GetTickCount() - dwStart > nTimeoutMs)
      return FALSE;
    MSG msg;
    if (!::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
      ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
      continue;
    }
    if (msg.message == WM_QUIT)
      continue;  // a destroyed main window of an earlier step; nothing to end here
    if (pThread == NULL || !pThread->PreTranslateMessage(&msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
  }
  return TRUE;
}

LPCSTR TestWndClass()
{
  return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                             (HBRUSH)::GetStockObject(WHITE_BRUSH));
}

std::string TestArtifactPath(const char* pszName)
{
  const char* pszDir = getenv("VORN_BINARY_DIR");
  std::string strPath;
  if (pszDir != NULL) {
    // The build folder is a Unix path here; Wine maps it through the Z: drive.
    strPath = pszDir[0] == '/' ? std::string("Z:") + pszDir : pszDir;
  } else {
    // Run by hand: next to the test program.
    char szExe[MAX_PATH];
    DWORD nLen = ::GetModuleFileNameA(NULL, szExe, MAX_PATH);
    strPath.assign(szExe, nLen);
    strPath.erase(strPath.find_last_of("\\/") + 1);
    strPath.pop_back();
  }
  return strPath + "/" + pszName;
}
