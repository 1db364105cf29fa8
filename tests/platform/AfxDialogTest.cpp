// Dialogs: PreTranslateMessage up the parent chain in the main loop and inside our modal loop,
// a modal result while another window's timer keeps firing, and a modeless dialog that
// deletes itself when its window is gone.
#include "AfxWinTestApp.h"
#include "AfxWinTestRes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int g_nOtherTicks = 0;

class CTickWnd : public CWnd
{
protected:
  afx_msg void OnTimer(UINT_PTR) { g_nOtherTicks++; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTickWnd, CWnd)
  ON_WM_TIMER()
END_MESSAGE_MAP()

class CKeyDialog : public CDialog
{
public:
  explicit CKeyDialog(CWnd* pParent) : CDialog(IDD_TEST_KEYS, pParent) {}
  CEdit m_edit;
  BOOL m_bEditBoundAtInit = FALSE;
  HWND m_hEdit = NULL;
  BOOL m_bOwnerDisabled = FALSE;
  std::vector<HWND> m_keyWnds;  // windows of the key presses PreTranslateMessage saw

protected:
  void DoDataExchange(CDataExchange* pDX) override
  {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEST_EDIT, m_edit);
  }
  BOOL OnInitDialog() override
  {
    CDialog::OnInitDialog();
    m_hEdit = ::GetDlgItem(m_hWnd, IDC_TEST_EDIT);
    m_bEditBoundAtInit = CWnd::FromHandlePermanent(m_hEdit) == &m_edit;
    m_edit.PostMessage(WM_KEYDOWN, 'K', 1);  // a key through the queue, as if typed
    SetTimer(1, 20, NULL);
    return TRUE;
  }
  BOOL PreTranslateMessage(MSG* pMsg) override
  {
    if (pMsg->message == WM_KEYDOWN)
      m_keyWnds.push_back(pMsg->hwnd);
    return CDialog::PreTranslateMessage(pMsg);
  }
  afx_msg void OnTimer(UINT_PTR)
  {
    m_bOwnerDisabled = !m_pParentWnd->IsWindowEnabled();
    if (g_nOtherTicks >= 3 && !m_keyWnds.empty())
      EndDialog(42);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CKeyDialog, CDialog)
  ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(DialogTest, ModalLoopKeepsPreTranslateAndOtherTimers)
{
  TestInitApp();
  CTickWnd wndOwner;
  ASSERT_TRUE(wndOwner.CreateEx(0, TestWndClass(), "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                20, 20, 200, 120, NULL, NULL));
  wndOwner.SetTimer(7, 10);
  g_nOtherTicks = 0;

  CKeyDialog dlg(&wndOwner);
  EXPECT_EQ(42, dlg.DoModal());
  EXPECT_TRUE(dlg.m_bEditBoundAtInit);
  ASSERT_FALSE(dlg.m_keyWnds.empty());
  EXPECT_EQ(dlg.m_hEdit, dlg.m_keyWnds[0]);
  EXPECT_GE(g_nOtherTicks, 3);
  EXPECT_TRUE(dlg.m_bOwnerDisabled);
  EXPECT_TRUE(wndOwner.IsWindowEnabled());  // given back when the dialog ends
  EXPECT_EQ(NULL, dlg.m_hWnd);
  wndOwner.DestroyWindow();
}

class CKeyParent : public CWnd
{
public:
  std::vector<HWND> m_keyWnds;
  BOOL PreTranslateMessage(MSG* pMsg) override
  {
    if (pMsg->message == WM_KEYDOWN)
      m_keyWnds.push_back(pMsg->hwnd);
    return FALSE;
  }
};

TEST(DialogTest, MainLoopPassesChildKeysToTheParent)
{
  TestInitApp();
  CKeyParent wndParent;
  ASSERT_TRUE(wndParent.CreateEx(0, TestWndClass(), "parent", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL));
  CEdit edit;  // the edit's own object has no filter: the key walks on to the parent
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 150, 30), &wndParent, 5));
  CWinThread* pThread = AfxGetThread();
  ASSERT_TRUE(pThread != NULL);
  pThread->m_pMainWnd = &wndParent;
  edit.PostMessage(WM_KEYDOWN, 'A', 1);
  EXPECT_TRUE(TestPumpUntil([&] { return !wndParent.m_keyWnds.empty(); }));
  pThread->m_pMainWnd = NULL;
  ASSERT_EQ(1u, wndParent.m_keyWnds.size());
  EXPECT_EQ(edit.m_hWnd, wndParent.m_keyWnds[0]);
  edit.DestroyWindow();
  wndParent.DestroyWindow();
}

class CSelfDeletingDialog : public CDialog
{
public:
  static int s_nLive;
  CSelfDeletingDialog() { s_nLive++; }
  ~CSelfDeletingDialog() override { s_nLive--; }
protected:
  void OnCancel() override { DestroyWindow(); }
  void PostNcDestroy() override { delete this; }
};
int CSelfDeletingDialog::s_nLive = 0;

TEST(DialogTest, ModelessDialogDeletesItselfInPostNcDestroy)
{
  TestInitApp();
  CSelfDeletingDialog* pDlg = new CSelfDeletingDialog;
  ASSERT_TRUE(pDlg->Create(IDD_TEST_KEYS, NULL));
  HWND hWnd = pDlg->m_hWnd;
  pDlg->ShowWindow(SW_SHOW);
  HWND hCancel = ::GetDlgItem(hWnd, IDCANCEL);
  ::PostMessage(hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)hCancel);
  EXPECT_TRUE(TestPumpUntil([] { return CSelfDeletingDialog::s_nLive == 0; }));
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));
  EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hCancel));
}

// An owner that destroys itself (and so its owned dialog) while the dialog is modal.
class CVanishingOwner : public CWnd
{
protected:
  afx_msg void OnTimer(UINT_PTR) { DestroyWindow(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CVanishingOwner, CWnd)
  ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL g_bWatchdogFired = FALSE;
void CALLBACK OnWatchdog(HWND, UINT, UINT_PTR, DWORD)
{
  g_bWatchdogFired = TRUE;
  ::PostQuitMessage(0);  // ends any modal loop of ours, so a fault cannot hang the test
}

TEST(DialogTest, ModalLoopEndsWhenItsWindowIsDestroyedUnderIt)
{
  TestInitApp();
  CVanishingOwner wndOwner;
  ASSERT_TRUE(wndOwner.CreateEx(0, TestWndClass(), "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                20, 20, 200, 120, NULL, NULL));
  wndOwner.SetTimer(1, 100);
  g_bWatchdogFired = FALSE;
  UINT_PTR nWatchdog = ::SetTimer(NULL, 0, 8000, OnWatchdog);
  CDialog dlg(IDD_TEST_KEYS, &wndOwner);
  EXPECT_EQ(-1, dlg.DoModal());
  ::KillTimer(NULL, nWatchdog);
  EXPECT_FALSE(g_bWatchdogFired);
  EXPECT_EQ(NULL, wndOwner.m_hWnd);
  TestPumpUntil([] { return false; }, 50);  // drop a WM_QUIT the watchdog may have left
}

TEST(DialogTest, MissingTemplateFailsWithoutAWindow)
{
  TestInitApp();
  CDialog dlg(9999);
  EXPECT_EQ(-1, dlg.DoModal());
  EXPECT_FALSE(dlg.Create(9999));
  EXPECT_EQ(NULL, dlg.m_hWnd);
}

}  // namespace
