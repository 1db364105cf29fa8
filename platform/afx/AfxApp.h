// CWinThread (a thread with its own message loop and thread-message map, or a worker
// function), AfxBeginThread, and CWinApp, the one application object whose WinMain runs it.
#pragma once

#include "afx/AfxWnd.h"

typedef UINT (*AFX_THREADPROC)(LPVOID);

class CWinThread : public CCmdTarget
{
  DECLARE_DYNAMIC(CWinThread)
public:
  CWinThread();
  CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
  ~CWinThread() override;  // closes the thread handle

  // Starts the thread; with CREATE_SUSPENDED it waits for ResumeThread.
  BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0,
                    LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
  DWORD ResumeThread() { return ::ResumeThread(m_hThread); }
  DWORD SuspendThread() { return ::SuspendThread(m_hThread); }
  BOOL SetThreadPriority(int nPriority) { return ::SetThreadPriority(m_hThread, nPriority); }
  int GetThreadPriority() { return ::GetThreadPriority(m_hThread); }
  BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
  {
    return ::PostThreadMessage(m_nThreadID, message, wParam, lParam);
  }
  virtual CWnd* GetMainWnd();

  virtual BOOL InitInstance();
  virtual int ExitInstance();
  virtual int Run();
  // Thread messages go to the thread-message map; others up the window tree to m_pMainWnd.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  virtual BOOL PumpMessage();
  virtual BOOL OnIdle(LONG lCount);
  virtual BOOL IsIdleMessage(MSG* pMsg);
  virtual void Delete();  // deletes the object when m_bAutoDelete

  CWnd* m_pMainWnd;
  BOOL m_bAutoDelete;
  HANDLE m_hThread;
  DWORD m_nThreadID;
  MSG m_msgCur;

  AFX_THREADPROC m_pfnThreadProc;
  LPVOID m_pThreadParams;

protected:
  // Runs an ON_THREAD_MESSAGE entry for a message without a window.
  BOOL DispatchThreadMessageEx(MSG* pMsg);
  DECLARE_MESSAGE_MAP()

private:
  friend unsigned __stdcall AfxThreadEntry(void* pParam);
  void CommonConstruct();
};

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam,
                           int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                           DWORD dwCreateFlags = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL,
                           UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
// Ends the calling thread (deleting its object when auto-delete); does not return.
void AfxEndThread(UINT nExitCode, BOOL bDelete = TRUE);
CWinThread* AfxGetThread();

class CDocTemplate;
class CDocManager;
class CCommandLineInfo;

class CWinApp : public CWinThread
{
  DECLARE_DYNAMIC(CWinApp)
public:
  explicit CWinApp(LPCSTR lpszAppName = NULL);
  ~CWinApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;
  int Run() override;
  BOOL OnIdle(LONG lCount) override;
  // Text, style and help id of AfxMessageBox; the caption is the application name.
  virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);
  // nCode 1 shows the wait cursor (counted), -1 takes one back, 0 shows it again if counted.
  virtual void DoWaitCursor(int nCode);

  HICON LoadIcon(LPCSTR lpszResourceName) const;
  HICON LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCE(nIDResource)); }
  HICON LoadStandardIcon(LPCSTR lpszIconName) const { return ::LoadIcon(NULL, lpszIconName); }
  HCURSOR LoadCursor(LPCSTR lpszResourceName) const;
  HCURSOR LoadCursor(UINT nIDResource) const { return LoadCursor(MAKEINTRESOURCE(nIDResource)); }
  HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const { return ::LoadCursor(NULL, lpszCursorName); }
  // Kept for the callers' sake: controls have the system look here, so there is nothing to do.
  BOOL Enable3dControls() { return TRUE; }
  BOOL Enable3dControlsStatic() { return TRUE; }

  // Document templates (supplied with the document/view classes).
  void AddDocTemplate(CDocTemplate* pTemplate);
  void ParseCommandLine(CCommandLineInfo& rCmdInfo);
  BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
  CDocManager* m_pDocManager;

  HINSTANCE m_hInstance;
  HINSTANCE m_hPrevInstance;
  LPSTR m_lpCmdLine;
  int m_nCmdShow;
  LPCSTR m_pszAppName;
  LPCSTR m_pszExeName;  // module name without folder and extension
  int m_nWaitCursorCount;
  HCURSOR m_hcurWaitCursorRestore;

  char m_szExeName[MAX_PATH];

protected:
  DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
// The main window of the calling thread's CWinThread (the application's on the UI thread).
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);
// The module that holds the resource (the resource module, else the program itself).
HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType);
LPCSTR AfxGetAppName();
// Fills in the application's instance, command line and show state (WinMain does it).
BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
// What WinMain runs: init, InitInstance, Run; OLE is initialised on this thread meanwhile.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
void AfxPostQuitMessage(int nExitCode);

int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);

// Kept for the callers' sake: no OLE control is hosted, so there is nothing to enable.
inline void AfxEnableControlContainer() {}
// The framework's rich-edit start-up: loads the rich-edit library ("RICHED32.DLL") once for the
// process; FALSE when it cannot be loaded.
BOOL AfxInitRichEdit();
// Loads the rich-edit 2.0 library ("RICHED20.DLL", class "RichEdit20A") once; FALSE when it
// cannot be loaded.
BOOL AfxInitRichEdit2();
