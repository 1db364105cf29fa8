// CGameCommThread: relay of socket messages, the wait texts, and starting and stopping the
// thread from the UI thread.
#include "framework/GameCommThread.h"

#include "net/DailyLog.h"
#include "net/MessageRecord.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CGameCommThread, CWinThread)

BEGIN_MESSAGE_MAP(CGameCommThread, CWinThread)
  ON_THREAD_MESSAGE(WM_COMM_SETTARGET, OnSetTarget)
  ON_THREAD_MESSAGE(WM_COMM_QUIT, OnQuit)
  ON_THREAD_MESSAGE(WM_SOCKET_MESSAGE, OnSocketMessage)
  ON_THREAD_MESSAGE(WM_COMM_WAITTEXT, OnWaitText)
END_MESSAGE_MAP()

CGameCommThread::CGameCommThread() : m_hTarget(NULL), m_pHost(NULL)
{
  m_hReady = ::CreateEvent(NULL, TRUE, FALSE, NULL);
}

CGameCommThread::~CGameCommThread()
{
  if (m_hReady != NULL)
    ::CloseHandle(m_hReady);
}

BOOL CGameCommThread::InitInstance()
{
  LPCSTR pszClass = AfxRegisterWndClass(0);
  BOOL bMade = m_wndHidden.CreateEx(0, pszClass, "", 0, CW_USEDEFAULT, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL);
  if (bMade) {
    m_pMainWnd = &m_wndHidden;
    bMade = m_dlgWait.CreateWait(&m_wndHidden, m_pHost);
  }
  if (bMade)
    ::SetEvent(m_hReady);
  else
    LogPrintf("comm thread: the wait window cannot be made");
  return bMade;
}

// Blocks still queued when the thread ends are freed here: nobody else will.
int CGameCommThread::ExitInstance()
{
  MSG msg;
  while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
    if (msg.hwnd != NULL)
      continue;
    if (msg.message == WM_SOCKET_MESSAGE)
      ReleaseSocketMessage((ReceiveInfo*)msg.wParam, (MessageRecord*)msg.lParam);
    else if (msg.message == WM_COMM_WAITTEXT)
      delete[] (char*)msg.wParam;
  }
  return CWinThread::ExitInstance();
}

void CGameCommThread::OnSetTarget(WPARAM wParam, LPARAM)
{
  m_hTarget = (HWND)wParam;
}

void CGameCommThread::OnQuit(WPARAM, LPARAM)
{
  m_dlgWait.DestroyWindow();
  m_wndHidden.DestroyWindow();
  AfxPostQuitMessage(0);
}

// The frame owns the blocks once the post succeeds; without a live target they end here.
void CGameCommThread::OnSocketMessage(WPARAM wParam, LPARAM lParam)
{
  if (m_hTarget != NULL && ::IsWindow(m_hTarget) &&
      ::PostMessage(m_hTarget, WM_SOCKET_MESSAGE, wParam, lParam))
    return;
  ReleaseSocketMessage((ReceiveInfo*)wParam, (MessageRecord*)lParam);
}

void CGameCommThread::OnWaitText(WPARAM wParam, LPARAM lParam)
{
  if (wParam == 0) {
    m_dlgWait.ShowWindow(SW_HIDE);
    return;
  }
  CString strText = (LPCSTR)wParam;
  delete[] (char*)wParam;
  m_dlgWait.ShowText(strText, (int)lParam);
}

// ---- the UI thread's side ------------------------------------------------------------------

CGameCommThread* StartCommThread(CWaitDlgHost* pHost)
{
  CGameCommThread* pThread = (CGameCommThread*)AfxBeginThread(
      RUNTIME_CLASS(CGameCommThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  if (pThread == NULL)
    return NULL;
  pThread->SetHost(pHost);
  // The object deletes itself when InitInstance fails, so the wait holds its own handles.
  HANDLE hThread = NULL, hReady = NULL;
  ::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(), &hThread,
                    0, FALSE, DUPLICATE_SAME_ACCESS);
  ::DuplicateHandle(::GetCurrentProcess(), pThread->GetReadyEvent(), ::GetCurrentProcess(),
                    &hReady, 0, FALSE, DUPLICATE_SAME_ACCESS);
  pThread->ResumeThread();
  // Ready: the windows exist; the thread ending first: InitInstance failed.
  HANDLE ahWait[2] = {hReady, hThread};
  BOOL bRunning = ::WaitForMultipleObjects(2, ahWait, FALSE, 10000) == WAIT_OBJECT_0;
  if (!bRunning)
    LogPrintf("comm thread: did not start");
  ::CloseHandle(hReady);
  ::CloseHandle(hThread);
  return bRunning ? pThread : NULL;
}

BOOL StopCommThread(CGameCommThread*& pThread, DWORD dwWait)
{
  if (pThread == NULL)
    return FALSE;
  HANDLE hThread = NULL;
  ::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(), &hThread,
                    0, FALSE, DUPLICATE_SAME_ACCESS);
  pThread->PostThreadMessage(WM_COMM_QUIT, 0, 0);
  // Destroying the wait window may send activation messages to this thread's windows: those
  // sent messages are handled while waiting, nothing posted is taken from the queue.
  DWORD dwStart = ::GetTickCount();
  BOOL bEnded = FALSE;
  for (;;) {
    MSG msg;
    ::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);  // runs pending sends
    DWORD dwSpent = ::GetTickCount() - dwStart;
    DWORD dwResult = ::MsgWaitForMultipleObjects(1, &hThread, FALSE,
                                                 dwSpent < dwWait ? dwWait - dwSpent : 0,
                                                 QS_SENDMESSAGE);
    if (dwResult != WAIT_OBJECT_0 + 1) {
      bEnded = dwResult == WAIT_OBJECT_0;
      break;
    }
  }
  if (!bEnded) {
    LogPrintf("comm thread: did not end within %lu ms, terminated", (unsigned long)dwWait);
    ::TerminateThread(hThread, 0);
    ::WaitForSingleObject(hThread, 1000);
    delete pThread;
  }
  ::CloseHandle(hThread);
  pThread = NULL;
  return bEnded;
}

BOOL PostWaitText(CGameCommThread* pThread, LPCSTR pszText, int nSeconds)
{
  if (pThread == NULL)
    return FALSE;
  if (pszText == NULL)
    return pThread->PostThreadMessage(WM_COMM_WAITTEXT, 0, 0);
  size_t nLength = strlen(pszText);
  char* pszCopy = new char[nLength + 2];
  memcpy(pszCopy, pszText, nLength + 1);
  pszCopy[nLength + 1] = '\0';
  if (pThread->PostThreadMessage(WM_COMM_WAITTEXT, (WPARAM)pszCopy, nSeconds))
    return TRUE;
  delete[] pszCopy;  // never reached the thread
  return FALSE;
}

BOOL PostCommTarget(CGameCommThread* pThread, HWND hTarget)
{
  return pThread != NULL && pThread->PostThreadMessage(WM_COMM_SETTARGET, (WPARAM)hTarget, 0);
}
