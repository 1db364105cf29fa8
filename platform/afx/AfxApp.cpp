// CWinApp: the one application object, the program's WinMain that runs it, message boxes,
// the wait cursor and the instance and resource handles.
#include "afx/AfxApp.h"
#include "afx/AfxState.h"

#include <commctrl.h>
#include <ole2.h>

// Carries the program from WinMain to its exit code around one statically constructed application
// object. The constructor publishes the object in s_pApp; AfxWinMain finds it there, has
// AfxWinInit store the start parameters, then calls InitInstance and, if that succeeds, Run. The
// global functions for the instance handle, the application name and message boxes read the same
// pointer and have a fallback for when it is null. Resource lookups try the module in s_hResource
// first and then the program's own instance.
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

static CWinApp* s_pApp = NULL;
// NULL means that no separate resource module is set, and AfxGetResourceHandle then answers the
// instance handle.
static HINSTANCE s_hResource = NULL;

CWinApp::CWinApp(LPCSTR lpszAppName)
  : m_pDocManager(NULL), m_hInstance(NULL), m_hPrevInstance(NULL), m_lpCmdLine(NULL),
    m_nCmdShow(SW_SHOWNORMAL), m_pszAppName(lpszAppName), m_pszExeName(NULL),
    m_nWaitCursorCount(0), m_hcurWaitCursorRestore(NULL)
{
  m_szExeName[0] = 0;
  // Constructed statically on the program's first thread, which becomes the UI thread.
  s_pApp = this;
  AfxGetThreadState()->m_pCurrentWinThread = this;
  m_hThread = NULL;
  m_nThreadID = ::GetCurrentThreadId();
  // The object has static storage, so it must not be deleted when its loop ends.
  m_bAutoDelete = FALSE;
}

CWinApp::~CWinApp()
{
  // Cleared only if it still points here, since a later constructed object would have replaced it.
  if (s_pApp == this)
    s_pApp = NULL;
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (pState->m_pCurrentWinThread == this)
    pState->m_pCurrentWinThread = NULL;
}

BOOL CWinApp::InitInstance()
{
  return TRUE;
}

int CWinApp::ExitInstance()
{
  // For WM_QUIT, wParam is the exit code that was given to PostQuitMessage.
  return (int)m_msgCur.wParam;
}

int CWinApp::Run()
{
  if (m_pMainWnd == NULL)
    AfxPostQuitMessage(0);  // nothing to run for
  return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
  return CWinThread::OnIdle(lCount);
}

int CWinApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt)
{
  // Owner: the enabled top-level window of the main window, so the box is modal to it.
  HWND hWndOwner = NULL;
  if (CWnd* pMainWnd = AfxGetMainWnd()) {
    hWndOwner = pMainWnd->GetSafeHwnd();
    // A child window cannot own a message box, so the search climbs to the first window without
    // WS_CHILD.
    while (hWndOwner != NULL && (::GetWindowLongPtr(hWndOwner, GWL_STYLE) & WS_CHILD))
      hWndOwner = ::GetParent(hWndOwner);
    // If a dialog is already open over the main window, the new box belongs to that dialog, unless
    // it is disabled.
    HWND hWndPopup = hWndOwner != NULL ? ::GetLastActivePopup(hWndOwner) : NULL;
    if (hWndPopup != NULL && ::IsWindowEnabled(hWndPopup))
      hWndOwner = hWndPopup;
  }
  // An icon chosen by the caller is kept. Otherwise MB_YESNO gets the question mark, while a type
  // not listed, such as MB_RETRYCANCEL, stays without an icon.
  if ((nType & MB_ICONMASK) == 0) {
    switch (nType & MB_TYPEMASK) {
    case MB_OK:
    case MB_OKCANCEL:
      nType |= MB_ICONEXCLAMATION;
      break;
    case MB_YESNO:
    case MB_YESNOCANCEL:
      nType |= MB_ICONQUESTION;
      break;
    default:
      break;
    }
  }
  (void)nIDPrompt;
  return ::MessageBox(hWndOwner, lpszPrompt, AfxGetAppName(), nType);
}

void CWinApp::DoWaitCursor(int nCode)
{
  // Calls nest: 1, 1, -1 leaves the count at 1 and the wait cursor showing, and a further -1
  // restores the earlier cursor. That cursor is saved only on the step from 0 to 1, as an inner
  // call would save the wait cursor itself.
  m_nWaitCursorCount += nCode;
  if (m_nWaitCursorCount > 0) {
    HCURSOR hcurPrev = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    if (nCode > 0 && m_nWaitCursorCount == 1)
      m_hcurWaitCursorRestore = hcurPrev;
  } else {
    // A surplus -1 is absorbed here; a negative count would swallow the next request for the wait
    // cursor.
    m_nWaitCursorCount = 0;
    ::SetCursor(m_hcurWaitCursorRestore != NULL ? m_hcurWaitCursorRestore : ::LoadCursor(NULL, IDC_ARROW));
  }
}

HICON CWinApp::LoadIcon(LPCSTR lpszResourceName) const
{
  return ::LoadIcon(AfxFindResourceHandle(lpszResourceName, RT_GROUP_ICON), lpszResourceName);
}

HCURSOR CWinApp::LoadCursor(LPCSTR lpszResourceName) const
{
  return ::LoadCursor(AfxFindResourceHandle(lpszResourceName, RT_GROUP_CURSOR), lpszResourceName);
}

// ---- globals ------------------------------------------------------------------------------

CWinApp* AfxGetApp()
{
  return s_pApp;
}

CWnd* AfxGetMainWnd()
{
  CWinThread* pThread = AfxGetThread();
  return pThread != NULL ? pThread->GetMainWnd() : NULL;
}

HINSTANCE AfxGetInstanceHandle()
{
  if (s_pApp != NULL && s_pApp->m_hInstance != NULL)
    return s_pApp->m_hInstance;
  // Serves callers that run before AfxWinInit has stored the instance, such as static
  // constructors; it answers the handle of the executable.
  return ::GetModuleHandle(NULL);
}

HINSTANCE AfxGetResourceHandle()
{
  return s_hResource != NULL ? s_hResource : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hInstResource)
{
  s_hResource = hInstResource;
}

HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType)
{
  HINSTANCE hInst = AfxGetResourceHandle();
  // The probe only picks the module. When the resource is in neither one, the program's instance
  // is still answered and the caller's load fails.
  if (::FindResource(hInst, lpszName, lpszType) != NULL)
    return hInst;
  return AfxGetInstanceHandle();
}

LPCSTR AfxGetAppName()
{
  if (s_pApp != NULL && s_pApp->m_pszAppName != NULL)
    return s_pApp->m_pszAppName;
  return "";
}

void AfxPostQuitMessage(int nExitCode)
{
  ::PostQuitMessage(nExitCode);
}

BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
  CWinApp* pApp = AfxGetApp();
  if (pApp == NULL)
    return FALSE;
  pApp->m_hInstance = hInstance;
  pApp->m_hPrevInstance = hPrevInstance;
  pApp->m_lpCmdLine = lpCmdLine;
  pApp->m_nCmdShow = nCmdShow;
  pApp->m_nThreadID = ::GetCurrentThreadId();
  AfxGetThreadState()->m_pCurrentWinThread = pApp;

  // The module's base name is the default application name.
  char szPath[MAX_PATH];
  DWORD nLen = ::GetModuleFileNameA(hInstance, szPath, MAX_PATH);
  // A result equal to MAX_PATH means the path was cut off; the executable name then stays empty
  // and m_pszExeName stays NULL.
  if (nLen > 0 && nLen < MAX_PATH) {
    LPSTR pszName = szPath;
    // CharNextA steps over whole double-byte characters, whose trail byte can equal a backslash.
    for (LPSTR p = szPath; *p; p = ::CharNextA(p))
      if (*p == '\\' || *p == '/')
        pszName = p + 1;
    lstrcpynA(pApp->m_szExeName, pszName, MAX_PATH);
    // Cuts at the last dot only, so "my.app.exe" becomes "my.app"; a name without a dot is kept
    // whole.
    for (LPSTR p = pApp->m_szExeName, pDot = NULL; ; p = ::CharNextA(p)) {
      if (*p == '.')
        pDot = p;
      if (*p == 0) {
        if (pDot != NULL)
          *pDot = 0;
        break;
      }
    }
    pApp->m_pszExeName = pApp->m_szExeName;
    // A name passed to the constructor wins. Both pointers refer to the object's own array, so
    // they live as long as it does.
    if (pApp->m_pszAppName == NULL)
      pApp->m_pszAppName = pApp->m_szExeName;
  }

  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&icc);
  return TRUE;
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
  CWinApp* pApp = AfxGetApp();
  if (pApp == NULL || !AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow))
    return -1;
  // Rich-edit pictures are OLE objects: OLE lives on the UI thread for the whole run.
  BOOL bOle = SUCCEEDED(::OleInitialize(NULL));
  int nReturnCode;
  // When InitInstance fails, the message loop never starts: a main window that already exists is
  // destroyed, and ExitInstance supplies the exit code.
  if (!pApp->InitInstance()) {
    if (pApp->m_pMainWnd != NULL)
      pApp->m_pMainWnd->DestroyWindow();
    nReturnCode = pApp->ExitInstance();
  } else {
    nReturnCode = pApp->Run();
  }
  // Runs before OLE is shut down, and OleUninitialize is called only to balance an OleInitialize
  // that succeeded.
  AfxDeleteTempMaps();
  if (bOle)
    ::OleUninitialize();
  return nReturnCode;
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp)
{
  CWinApp* pApp = AfxGetApp();
  if (pApp != NULL)
    return pApp->DoMessageBox(lpszText, nType, nIDHelp);
  return ::MessageBox(NULL, lpszText, "", nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
  CString strText;
  // A missing string shows no box and answers 0, which matches no button id.
  if (!strText.LoadString(nIDPrompt))
    return 0;
  // The default help id of -1 is replaced by the id of the prompt.
  return AfxMessageBox(strText, nType, nIDHelp == (UINT)-1 ? nIDPrompt : nIDHelp);
}

BOOL AfxInitRichEdit()
{
  // The static local makes the load happen once; a failure is remembered too, so later calls
  // answer FALSE without trying again. The library is not released here, which keeps its window
  // classes available.
  static HMODULE s_hRichEdit = ::LoadLibraryA("RICHED32.DLL");
  return s_hRichEdit != NULL;
}

BOOL AfxInitRichEdit2()
{
  static HMODULE s_hRichEdit = ::LoadLibraryA("RICHED20.DLL");
  return s_hRichEdit != NULL;
}

// The program's entry: the application object was constructed statically, WinMain runs it.
extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
  return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
