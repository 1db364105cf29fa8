// Threads: a UI thread made from its class runs its thread-message map, has its own main
// window, ends when that window goes and is deleted; a worker function runs with its argument.
#include "AfxWinTestApp.h"

#include <gtest/gtest.h>

namespace {

HANDLE g_hThreadDeleted = NULL;
WPARAM g_nPing = 0;
BOOL g_bOwnMainWnd = FALSE;
BOOL g_bOwnThread = FALSE;

class CPingThread : public CWinThread
{
  DECLARE_DYNCREATE(CPingThread)
public:
  BOOL InitInstance() override
  {
    if (!m_wnd.CreateEx(0, TestWndClass(), "ping", WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL))
      return FALSE;
    m_pMainWnd = &m_wnd;
    return TRUE;
  }
  int ExitInstance() override { return 7; }
  ~CPingThread() override { ::SetEvent(g_hThreadDeleted); }

protected:
  afx_msg void OnPing(WPARAM wParam, LPARAM)
  {
    g_nPing = wParam;
    g_bOwnThread = AfxGetThread() == this;
    g_bOwnMainWnd = AfxGetMainWnd() == &m_wnd;
    m_wnd.DestroyWindow();  // the thread's main window gone ends its loop
  }
  CWnd m_wnd;
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CPingThread, CWinThread)

BEGIN_MESSAGE_MAP(CPingThread, CWinThread)
  ON_THREAD_MESSAGE(WM_APP + 5, OnPing)
END_MESSAGE_MAP()

TEST(ThreadTest, UiThreadRunsItsThreadMessageMapAndIsDeleted)
{
  TestInitApp();
  g_hThreadDeleted = ::CreateEvent(NULL, TRUE, FALSE, NULL);
  CWinThread* pThread = AfxBeginThread(RUNTIME_CLASS(CPingThread));
  ASSERT_TRUE(pThread != NULL);
  HANDLE hThread = NULL;
  ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(),
                                &hThread, 0, FALSE, DUPLICATE_SAME_ACCESS));
  // The queue exists as soon as AfxBeginThread returns.
  EXPECT_TRUE(::PostThreadMessage(pThread->m_nThreadID, WM_APP + 5, 77, 0));
  EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(g_hThreadDeleted, 10000));
  EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(hThread, 10000));
  DWORD dwExit = 0;
  ::GetExitCodeThread(hThread, &dwExit);
  EXPECT_EQ(7u, dwExit);
  EXPECT_EQ(77u, g_nPing);
  EXPECT_TRUE(g_bOwnThread);
  EXPECT_TRUE(g_bOwnMainWnd);
  EXPECT_NE(AfxGetThread(), (CWinThread*)NULL);  // this thread keeps the application
  ::CloseHandle(hThread);
  ::CloseHandle(g_hThreadDeleted);
}

UINT WorkerProc(LPVOID pParam)
{
  *static_cast<LONG*>(pParam) = 5;
  return 3;
}

TEST(ThreadTest, WorkerFunctionRunsWithItsArgument)
{
  LONG nValue = 0;
  CWinThread* pThread = AfxBeginThread(WorkerProc, &nValue, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_TRUE(pThread != NULL);
  HANDLE hThread = NULL;
  ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(),
                                &hThread, 0, FALSE, DUPLICATE_SAME_ACCESS));
  ::Sleep(50);
  EXPECT_EQ(0, nValue);  // suspended until resumed
  pThread->ResumeThread();
  EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(hThread, 10000));
  DWORD dwExit = 0;
  ::GetExitCodeThread(hThread, &dwExit);
  EXPECT_EQ(3u, dwExit);
  EXPECT_EQ(5, nValue);
  ::CloseHandle(hThread);
}

}  // namespace

namespace {

TEST(ThreadTest, RuntimeClassesCreateAndCheckKinds)
{
  // A window class is dynamic but not a thread: AfxBeginThread refuses it and frees it.
  EXPECT_EQ(NULL, AfxBeginThread(RUNTIME_CLASS(CWnd)));
  CObject* pObject = RUNTIME_CLASS(CPingThread)->CreateObject();
  ASSERT_TRUE(pObject != NULL);
  EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CWinThread)));
  EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
  EXPECT_FALSE(pObject->IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_EQ(NULL, DYNAMIC_DOWNCAST(CWnd, pObject));
  EXPECT_STREQ("CPingThread", pObject->GetRuntimeClass()->m_lpszClassName);
  g_hThreadDeleted = ::CreateEvent(NULL, TRUE, FALSE, NULL);
  delete pObject;
  ::CloseHandle(g_hThreadDeleted);
  // Dynamic but not creatable by class.
  EXPECT_EQ(NULL, RUNTIME_CLASS(CWinThread)->CreateObject());
}

}  // namespace
