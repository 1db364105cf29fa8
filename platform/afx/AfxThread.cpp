// CWinThread: the message loop with idle work and PreTranslateMessage, the thread-message
// map, and threads started by AfxBeginThread (UI threads by class, worker functions).
#include "afx/AfxApp.h"
#include "afx/AfxState.h"

#include <process.h>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinThread, CCmdTarget)
END_MESSAGE_MAP()

void CWinThread::CommonConstruct()
{
  m_pMainWnd = NULL;
  m_bAutoDelete = TRUE;
  m_hThread = NULL;
  m_nThreadID = 0;
  m_msgCur = MSG();
}

CWinThread::CWinThread() : m_pfnThreadProc(NULL), m_pThreadParams(NULL)
{
  CommonConstruct();
}

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
  : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam)
{
  CommonConstruct();
}

CWinThread::~CWinThread()
{
  if (m_hThread != NULL)
    ::CloseHandle(m_hThread);
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (pState->m_pCurrentWinThread == this)
    pState->m_pCurrentWinThread = NULL;
}

CWnd* CWinThread::GetMainWnd()
{
  return m_pMainWnd;
}

BOOL CWinThread::InitInstance()
{
  return FALSE;  // a UI thread class says TRUE to run its loop
}

int CWinThread::ExitInstance()
{
  return (int)m_msgCur.wParam;
}

void CWinThread::Delete()
{
  if (m_bAutoDelete)
    delete this;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
  // Mouse moves that do not move and the caret's timer do not restart idle work.
  static thread_local POINT s_ptLast = {-1, -1};
  static thread_local UINT s_nLastMsg = 0;
  if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
    if (s_nLastMsg == pMsg->message && s_ptLast.x == pMsg->pt.x && s_ptLast.y == pMsg->pt.y)
      return FALSE;
    s_ptLast = pMsg->pt;
    s_nLastMsg = pMsg->message;
    return TRUE;
  }
  return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

BOOL CWinThread::OnIdle(LONG lCount)
{
  if (lCount == 0)
    AfxDeleteTempMaps();
  return FALSE;
}

BOOL CWinThread::DispatchThreadMessageEx(MSG* pMsg)
{
  for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != NULL;
       pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL) {
    for (const AFX_MSGMAP_ENTRY* p = pMap->lpEntries; p->nSig != AfxSig_end; p++) {
      if (p->nMessage == pMsg->message && p->nSig == AfxSig_vwl) {
        (this->*AfxMsgFromPMSG<void (CWinThread::*)(WPARAM, LPARAM)>(p->pfn))(pMsg->wParam, pMsg->lParam);
        return TRUE;
      }
    }
  }
  return FALSE;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
  if (pMsg->hwnd == NULL && DispatchThreadMessageEx(pMsg))
    return TRUE;
  CWnd* pMainWnd = GetMainWnd();
  if (CWnd::WalkPreTranslateTree(pMainWnd->GetSafeHwnd(), pMsg))
    return TRUE;
  // A window outside the main window's tree still gives the main window its chance.
  if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL && pMsg->hwnd != NULL &&
      pMsg->hwnd != pMainWnd->m_hWnd && !::IsChild(pMainWnd->m_hWnd, pMsg->hwnd)) {
    HWND hWnd = pMsg->hwnd;
    while (hWnd != NULL && hWnd != pMainWnd->m_hWnd)
      hWnd = ::GetParent(hWnd);
    if (hWnd == NULL && pMainWnd->PreTranslateMessage(pMsg))
      return TRUE;
  }
  return FALSE;
}

BOOL CWinThread::PumpMessage()
{
  if (!::GetMessage(&m_msgCur, NULL, 0, 0))
    return FALSE;
  if (!PreTranslateMessage(&m_msgCur)) {
    ::TranslateMessage(&m_msgCur);
    ::DispatchMessage(&m_msgCur);
  }
  return TRUE;
}

int CWinThread::Run()
{
  BOOL bIdle = TRUE;
  LONG lIdleCount = 0;
  for (;;) {
    while (bIdle && !::PeekMessage(&m_msgCur, NULL, 0, 0, PM_NOREMOVE)) {
      if (!OnIdle(lIdleCount++))
        bIdle = FALSE;
    }
    do {
      if (!PumpMessage())
        return ExitInstance();
      if (IsIdleMessage(&m_msgCur)) {
        bIdle = TRUE;
        lIdleCount = 0;
      }
    } while (::PeekMessage(&m_msgCur, NULL, 0, 0, PM_NOREMOVE));
  }
}

// ---- starting threads ---------------------------------------------------------------------

namespace {
// Made by the creator, freed by the new thread once it may start its work.
struct CThreadStartup
{
  CWinThread* pThread;
  HANDLE hEvent;   // set by the thread once it has its message queue
  HANDLE hEvent2;  // set by the creator once the thread may go on (suspended first if asked)
};
}  // namespace

unsigned __stdcall AfxThreadEntry(void* pParam)
{
  CThreadStartup* pStartup = static_cast<CThreadStartup*>(pParam);
  CWinThread* pThread = pStartup->pThread;
  AfxGetThreadState()->m_pCurrentWinThread = pThread;
  MSG msg;
  ::PeekMessage(&msg, NULL, WM_USER, WM_USER, PM_NOREMOVE);  // makes the queue for PostThreadMessage
  ::SetEvent(pStartup->hEvent);
  ::WaitForSingleObject(pStartup->hEvent2, INFINITE);
  ::CloseHandle(pStartup->hEvent2);
  delete pStartup;

  UINT nResult;
  if (pThread->m_pfnThreadProc != NULL) {
    nResult = pThread->m_pfnThreadProc(pThread->m_pThreadParams);
  } else if (!pThread->InitInstance()) {
    if (pThread->m_pMainWnd != NULL)
      pThread->m_pMainWnd->DestroyWindow();
    nResult = (UINT)pThread->ExitInstance();
  } else {
    nResult = (UINT)pThread->Run();
  }
  pThread->Delete();
  AfxTermThreadState();
  return nResult;
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
  CThreadStartup* pStartup = new CThreadStartup;
  pStartup->pThread = this;
  pStartup->hEvent = ::CreateEvent(NULL, TRUE, FALSE, NULL);
  pStartup->hEvent2 = ::CreateEvent(NULL, TRUE, FALSE, NULL);
  HANDLE hEvent = pStartup->hEvent;
  unsigned nThreadID = 0;
  if (pStartup->hEvent != NULL && pStartup->hEvent2 != NULL)
    m_hThread = (HANDLE)_beginthreadex(lpSecurityAttrs, nStackSize, AfxThreadEntry, pStartup,
                                       CREATE_SUSPENDED, &nThreadID);
  if (m_hThread == NULL) {
    if (pStartup->hEvent != NULL)
      ::CloseHandle(pStartup->hEvent);
    if (pStartup->hEvent2 != NULL)
      ::CloseHandle(pStartup->hEvent2);
    delete pStartup;
    return FALSE;
  }
  m_nThreadID = nThreadID;
  ::ResumeThread(m_hThread);
  ::WaitForSingleObject(hEvent, INFINITE);
  ::CloseHandle(hEvent);
  // The queue exists now; a suspended start stops the thread before its own work begins.
  if (dwCreateFlags & CREATE_SUSPENDED)
    ::SuspendThread(m_hThread);
  ::SetEvent(pStartup->hEvent2);  // the thread owns pStartup from here on
  return TRUE;
}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority,
                           UINT nStackSize, DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
  CWinThread* pThread = new CWinThread(pfnThreadProc, pParam);
  if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
    delete pThread;
    return NULL;
  }
  pThread->SetThreadPriority(nPriority);
  if (!(dwCreateFlags & CREATE_SUSPENDED))
    pThread->ResumeThread();
  return pThread;
}

CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize,
                           DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
  CObject* pObject = pThreadClass->CreateObject();
  if (pObject == NULL)
    return NULL;
  if (!pObject->IsKindOf(RUNTIME_CLASS(CWinThread))) {
    delete pObject;
    return NULL;
  }
  CWinThread* pThread = static_cast<CWinThread*>(pObject);
  if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
    delete pThread;
    return NULL;
  }
  pThread->SetThreadPriority(nPriority);
  if (!(dwCreateFlags & CREATE_SUSPENDED))
    pThread->ResumeThread();
  return pThread;
}

void AfxEndThread(UINT nExitCode, BOOL bDelete)
{
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  CWinThread* pThread = pState->m_pCurrentWinThread;
  if (pThread != NULL && bDelete)
    pThread->Delete();
  AfxTermThreadState();
  _endthreadex(nExitCode);
}

CWinThread* AfxGetThread()
{
  return AfxGetThreadState()->m_pCurrentWinThread;
}
