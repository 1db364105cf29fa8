// The application object: a message box from a string resource (closed by the test) and the
// counted wait cursor.
#include "AfxWinTestApp.h"
#include "AfxWinTestRes.h"

#include <gtest/gtest.h>

namespace {

std::string g_strBoxText, g_strBoxCaption;

BOOL CALLBACK CloseMessageBox(HWND hWnd, LPARAM)
{
  char szClass[16];
  ::GetClassNameA(hWnd, szClass, sizeof(szClass));
  if (lstrcmpA(szClass, "#32770") != 0 || !::IsWindowVisible(hWnd))
    return TRUE;
  char szText[256];
  ::GetDlgItemTextA(hWnd, 0xFFFF, szText, sizeof(szText));  // the box's text item
  g_strBoxText = szText;
  ::GetWindowTextA(hWnd, szText, sizeof(szText));
  g_strBoxCaption = szText;
  ::PostMessage(hWnd, WM_COMMAND, IDOK, 0);
  return FALSE;
}

void CALLBACK OnBoxTimer(HWND, UINT, UINT_PTR nID, DWORD)
{
  ::EnumThreadWindows(::GetCurrentThreadId(), CloseMessageBox, 0);
}

TEST(AppTest, MessageBoxShowsTheStringResourceUnderTheAppName)
{
  TestInitApp();
  UINT_PTR nTimer = ::SetTimer(NULL, 0, 300, OnBoxTimer);
  EXPECT_EQ(IDOK, AfxMessageBox(IDS_TEST_PROMPT, MB_OK));
  ::KillTimer(NULL, nTimer);
  EXPECT_EQ("请稍候", g_strBoxText);
  EXPECT_EQ("afxwintest", g_strBoxCaption);
  EXPECT_EQ(0, AfxMessageBox(9999));  // no such string: no box
}

TEST(AppTest, WaitCursorIsCounted)
{
  TestInitApp();
  HCURSOR hWait = ::LoadCursor(NULL, IDC_WAIT);
  CWinApp* pApp = AfxGetApp();
  ASSERT_TRUE(pApp != NULL);
  {
    CWaitCursor outer;
    pApp->BeginWaitCursor();
    EXPECT_EQ(2, pApp->m_nWaitCursorCount);
    pApp->EndWaitCursor();
    EXPECT_EQ(hWait, ::GetCursor());  // the outer wait still holds
  }
  EXPECT_EQ(0, pApp->m_nWaitCursorCount);
  EXPECT_NE(hWait, ::GetCursor());
  pApp->EndWaitCursor();  // one too many changes nothing
  EXPECT_EQ(0, pApp->m_nWaitCursorCount);
}

}  // namespace
