// Message-map dispatch: handlers in the class and in its bases, commands by notification
// code, command ranges, reflection of notifications, colour requests to the control, and
// the life of a window object from creation to a PostNcDestroy that deletes it.
#include "AfxWinTestApp.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Sends messages to real windows and compares the handlers that ran, noted in g_log in order, with
// the expected list. RoutingTest shares one parent, five wrapped controls and two plain ones among
// its tests, and Dispatch clears the log before each send. The HandleMapTest cases make windows of
// their own to check how objects are bound to handles and when an object that deletes itself in
// PostNcDestroy really goes. SendMessage to a window of the same thread returns only after the
// handler has, so the log can be compared straight after it.
std::string g_log;
void Log(const std::string& s)
{
  if (!g_log.empty())
    g_log += ",";
  g_log += s;
}

// Its entries are reached from a CRoutingWnd only where the derived map has no match: WM_APP + 1
// and the command IDOK end up here, while WM_APP + 2 is taken by the derived class.
class CBaseTestWnd : public CWnd
{
protected:
  afx_msg LRESULT OnBaseOnly(WPARAM, LPARAM) { Log("base-only"); return 11; }
  afx_msg LRESULT OnOverridden(WPARAM, LPARAM) { Log("base-overridden"); return 12; }
  afx_msg void OnOK() { Log("base-ok"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTestWnd, CWnd)
  ON_MESSAGE(WM_APP + 1, OnBaseOnly)
  ON_MESSAGE(WM_APP + 2, OnOverridden)
  ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

class CRoutingWnd : public CBaseTestWnd
{
public:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override
  {
    cs.dwExStyle |= WS_EX_TOOLWINDOW;
    return CBaseTestWnd::PreCreateWindow(cs);
  }
  void PreSubclassWindow() override { Log("presubclass"); }
protected:
  // WM_NCCREATE must be answered with a nonzero value or the creation stops, so the message goes
  // on to Default() after it is logged.
  afx_msg LRESULT OnNcCreateMsg(WPARAM, LPARAM) { Log("nccreate"); return Default(); }
  afx_msg int OnCreate(LPCREATESTRUCT lpcs) { Log("create"); return CBaseTestWnd::OnCreate(lpcs); }
  // The result shows both that this handler ran and that wParam arrived: 1 gives 21 and 5 gives
  // 25.
  afx_msg LRESULT OnOwn(WPARAM wParam, LPARAM) { Log("own"); return 20 + (LRESULT)wParam; }
  afx_msg LRESULT OnOverriddenHere(WPARAM, LPARAM) { Log("derived-overridden"); return 22; }
  afx_msg void OnComboSelChange() { Log("combo-selchange"); }
  afx_msg void OnRange(UINT nID) { Log("range-" + std::to_string(nID)); }
  afx_msg void OnChild11() { Log("parent-click-11"); }
  afx_msg void OnChild12() { Log("parent-click-12"); }
  afx_msg void OnChild10() { Log("parent-click-10"); }
  // The results 5 and 6 here and 7 in CNotifyChild differ, so the value returned also tells which
  // side answered.
  afx_msg void OnNotifyClick(NMHDR*, LRESULT* pResult) { Log("parent-nm-click"); *pResult = 5; }
  afx_msg void OnNotifyDblClk(NMHDR*, LRESULT* pResult) { Log("parent-nm-dblclk"); *pResult = 6; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRoutingWnd, CBaseTestWnd)
  ON_MESSAGE(WM_NCCREATE, OnNcCreateMsg)
  ON_WM_CREATE()
  ON_MESSAGE(WM_APP + 3, OnOwn)
  ON_MESSAGE(WM_APP + 2, OnOverriddenHere)
  ON_CONTROL(CBN_SELCHANGE, IDOK, OnComboSelChange)
  ON_COMMAND_RANGE(100, 109, OnRange)
  ON_COMMAND(10, OnChild10)
  ON_COMMAND(11, OnChild11)
  ON_COMMAND(12, OnChild12)
  ON_NOTIFY(NM_CLICK, 13, OnNotifyClick)
  ON_NOTIFY(NM_DBLCLK, 13, OnNotifyDblClk)
END_MESSAGE_MAP()

class CReflectButton : public CButton
{
protected:
  // ON_CONTROL_REFLECT takes the click for good. The parent has an entry for id 10 as well, and
  // "parent-click-10" must not appear in the log.
  afx_msg void OnClicked() { Log("child-reflect"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectButton, CButton)
  ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

class CReflectExButton : public CButton
{
public:
  // bKeep is what the reflected handler answers, and that decides whether the parent still sees
  // the click. FALSE logs "child-reflect-ex,parent-click-11"; TRUE stops after "child-reflect-ex".
  explicit CReflectExButton(BOOL bKeep) : m_bKeep(bKeep) {}
protected:
  afx_msg BOOL OnClicked() { Log("child-reflect-ex"); return m_bKeep; }
  BOOL m_bKeep;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectExButton, CButton)
  ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

class CNotifyChild : public CStatic
{
protected:
  afx_msg void OnDblClk(NMHDR*, LRESULT* pResult) { Log("child-nm-dblclk"); *pResult = 7; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifyChild, CStatic)
  ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblClk)
END_MESSAGE_MAP()

class CColourStatic : public CStatic
{
public:
  CColourStatic() : m_brush(RGB(1, 2, 3)) {}
  // A member rather than a local of CtlColor, because the brush is used for painting after the
  // handler has returned and so must live as long as the control needs it.
  CBrush m_brush;
protected:
  afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor)
  {
    Log(nCtlColor == CTLCOLOR_STATIC ? "child-ctlcolor-static" : "child-ctlcolor-other");
    pDC->SetBkMode(TRANSPARENT);
    return m_brush;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColourStatic, CStatic)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

// Where a case takes its lParam from.
enum EArg { ARG_NONE, ARG_PLAIN_BUTTON, ARG_PLAIN_COMBO, ARG_CHILD, ARG_NOTIFY };
// Expected results other than a number.
const LRESULT RESULT_CHILD_BRUSH = -100;
// This value and the one above are negative, so neither can be mistaken for a result in the table,
// which run from 0 to 22.
const LRESULT RESULT_NONZERO = -101;

// One message to the parent and what should come of it. The log has to match pszLog in full, and
// an empty pszLog means that no handler may run. For WM_COMMAND the log alone is compared;
// lExpected counts for the other messages.
struct RoutingCase
{
  const char* pszName;
  UINT nMsg;
  WPARAM wParam;
  EArg eArg;
  int nChildID;   // ARG_CHILD/ARG_NOTIFY: the control that sends
  UINT nCode;     // ARG_NOTIFY: the notification code
  const char* pszLog;
  LRESULT lExpected;
};

// CBN_SELCHANGE has the value 1, the same code that an accelerator sends, so the pair (IDOK, 1)
// occurs twice with different outcomes. Only lParam tells them apart: 0 makes it a command and
// runs OnOK, while the combo box's handle makes it a notification and runs OnComboSelChange.
const RoutingCase kRoutingCases[] = {
  {"handler in the class", WM_APP + 3, 1, ARG_NONE, 0, 0, "own", 21},
  {"handler only in the base class", WM_APP + 1, 0, ARG_NONE, 0, 0, "base-only", 11},
  {"the class's entry hides the base's", WM_APP + 2, 0, ARG_NONE, 0, 0, "derived-overridden", 22},
  {"menu command", WM_COMMAND, MAKEWPARAM(IDOK, 0), ARG_NONE, 0, 0, "base-ok", 1},
  {"accelerator (code 1, no control) is a command", WM_COMMAND, MAKEWPARAM(IDOK, 1), ARG_NONE, 0, 0, "base-ok", 1},
  {"button click (code 0) runs ON_COMMAND", WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), ARG_PLAIN_BUTTON, 0, 0, "base-ok", 1},
  {"combo box id 1 with another code skips OnOK", WM_COMMAND, MAKEWPARAM(IDOK, CBN_SELCHANGE), ARG_PLAIN_COMBO, 0, 0, "combo-selchange", 1},
  {"code without a handler goes nowhere", WM_COMMAND, MAKEWPARAM(IDOK, CBN_DROPDOWN), ARG_PLAIN_COMBO, 0, 0, "", 0},
  {"first id of a range", WM_COMMAND, MAKEWPARAM(100, 0), ARG_NONE, 0, 0, "range-100", 1},
  {"last id of a range", WM_COMMAND, MAKEWPARAM(109, 0), ARG_NONE, 0, 0, "range-109", 1},
  {"id past a range", WM_COMMAND, MAKEWPARAM(110, 0), ARG_NONE, 0, 0, "", 0},
  {"reflected click handled by the control alone", WM_COMMAND, MAKEWPARAM(10, BN_CLICKED), ARG_CHILD, 10, 0, "child-reflect", 1},
  {"_EX answering FALSE passes the click on", WM_COMMAND, MAKEWPARAM(11, BN_CLICKED), ARG_CHILD, 11, 0, "child-reflect-ex,parent-click-11", 1},
  {"_EX answering TRUE keeps the click", WM_COMMAND, MAKEWPARAM(12, BN_CLICKED), ARG_CHILD, 12, 0, "child-reflect-ex", 1},
  {"notification for the parent", WM_NOTIFY, 13, ARG_NOTIFY, 13, (UINT)NM_CLICK, "parent-nm-click", 5},
  {"notification reflected to the control", WM_NOTIFY, 13, ARG_NOTIFY, 13, (UINT)NM_DBLCLK, "child-nm-dblclk", 7},
  {"colour request answered by the control", WM_CTLCOLORSTATIC, 0, ARG_CHILD, 14, 0, "child-ctlcolor-static", RESULT_CHILD_BRUSH},
  {"colour request of a control without its own", WM_CTLCOLORSTATIC, 0, ARG_CHILD, 10, 0, "", RESULT_NONZERO},
};

// The windows are made once for the whole suite and held in statics, so a test must leave the
// parent and the shared controls alive for the tests after it. Whatever a test creates under the
// parent, it destroys itself.
class RoutingTest : public ::testing::TestWithParam<RoutingCase>
{
protected:
  static void SetUpTestSuite()
  {
    TestInitApp();
    s_pParent = new CRoutingWnd;
    g_log.clear();
    ASSERT_TRUE(s_pParent->CreateEx(0, TestWndClass(), "routing", WS_OVERLAPPEDWINDOW,
                                    10, 10, 300, 200, NULL, NULL));
    // Copied before the child controls are made, so it holds only what the parent's own creation
    // logged.
    s_strCreateLog = g_log;
    CRect rc(0, 0, 40, 20);
    s_pButton10 = new CReflectButton;
    s_pButton11 = new CReflectExButton(FALSE);
    s_pButton12 = new CReflectExButton(TRUE);
    s_pNotify13 = new CNotifyChild;
    s_pColour14 = new CColourStatic;
    ASSERT_TRUE(s_pButton10->Create("10", WS_CHILD | WS_VISIBLE, rc, s_pParent, 10));
    ASSERT_TRUE(s_pButton11->Create("11", WS_CHILD | WS_VISIBLE, rc, s_pParent, 11));
    ASSERT_TRUE(s_pButton12->Create("12", WS_CHILD | WS_VISIBLE, rc, s_pParent, 12));
    ASSERT_TRUE(s_pNotify13->Create("13", WS_CHILD | WS_VISIBLE, rc, s_pParent, 13));
    ASSERT_TRUE(s_pColour14->Create("14", WS_CHILD | WS_VISIBLE, rc, s_pParent, 14));
    // Made without wrapper objects, so nothing is reflected and the parent's map alone decides.
    // Both have the id IDOK, which is why their handles are kept instead of being looked up
    // through ChildWnd.
    s_hPlainButton = ::CreateWindowA("BUTTON", "ok", WS_CHILD, 0, 0, 10, 10, s_pParent->m_hWnd,
                                     (HMENU)IDOK, NULL, NULL);
    s_hPlainCombo = ::CreateWindowA("COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 10, 80,
                                    s_pParent->m_hWnd, (HMENU)IDOK, NULL, NULL);
  }
  static void TearDownTestSuite()
  {
    // The windows go first: destroying the parent destroys its children as well. These objects do
    // not delete themselves with their windows, so each is then deleted here.
    s_pParent->DestroyWindow();
    delete s_pButton10;
    delete s_pButton11;
    delete s_pButton12;
    delete s_pNotify13;
    delete s_pColour14;
    delete s_pParent;
  }
  static HWND ChildWnd(int nID) { return ::GetDlgItem(s_pParent->m_hWnd, nID); }

  static CRoutingWnd* s_pParent;
  static CReflectButton* s_pButton10;
  static CReflectExButton* s_pButton11;
  static CReflectExButton* s_pButton12;
  static CNotifyChild* s_pNotify13;
  static CColourStatic* s_pColour14;
  static HWND s_hPlainButton;
  static HWND s_hPlainCombo;
  static std::string s_strCreateLog;
};

CRoutingWnd* RoutingTest::s_pParent;
CReflectButton* RoutingTest::s_pButton10;
CReflectExButton* RoutingTest::s_pButton11;
CReflectExButton* RoutingTest::s_pButton12;
CNotifyChild* RoutingTest::s_pNotify13;
CColourStatic* RoutingTest::s_pColour14;
HWND RoutingTest::s_hPlainButton;
HWND RoutingTest::s_hPlainCombo;
std::string RoutingTest::s_strCreateLog;

TEST_P(RoutingTest, Dispatch)
{
  const RoutingCase& c = GetParam();
  LPARAM lParam = 0;
  WPARAM wParam = c.wParam;
  NMHDR nmhdr = {};
  HDC hDC = ::GetDC(s_pParent->m_hWnd);
  switch (c.eArg) {
  case ARG_NONE: break;
  case ARG_PLAIN_BUTTON: lParam = (LPARAM)s_hPlainButton; break;
  case ARG_PLAIN_COMBO: lParam = (LPARAM)s_hPlainCombo; break;
  case ARG_CHILD: lParam = (LPARAM)ChildWnd(c.nChildID); break;
  case ARG_NOTIFY:
    // The dispatch finds the control to reflect to from hwndFrom. The structure may live on the
    // stack because SendMessage is done with it when it returns.
    nmhdr.hwndFrom = ChildWnd(c.nChildID);
    nmhdr.idFrom = (UINT_PTR)c.nChildID;
    nmhdr.code = c.nCode;
    lParam = (LPARAM)&nmhdr;
    break;
  }
  // The DC of a colour request is not known when the table is built, so it replaces the table's
  // wParam here; lParam already names the control.
  if (c.nMsg == WM_CTLCOLORSTATIC)
    wParam = (WPARAM)hDC;
  g_log.clear();
  LRESULT lResult = ::SendMessage(s_pParent->m_hWnd, c.nMsg, wParam, lParam);
  ::ReleaseDC(s_pParent->m_hWnd, hDC);
  EXPECT_EQ(c.pszLog, g_log);
  // The handle of the control's own brush must come back through the parent unchanged, which shows
  // that the control's answer was used and not a default one.
  if (c.lExpected == RESULT_CHILD_BRUSH) {
    EXPECT_EQ((LRESULT)(HBRUSH)s_pColour14->m_brush, lResult);
  } else if (c.lExpected == RESULT_NONZERO) {
    EXPECT_NE(0, lResult);
  } else if (c.nMsg != WM_COMMAND) {
    EXPECT_EQ(c.lExpected, lResult);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutingTest, ::testing::ValuesIn(kRoutingCases),
                         [](const ::testing::TestParamInfo<RoutingCase>& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // everything else becomes '_': "menu command" turns into
                           // "menu_command". Two case names must therefore differ in more than
                           // their punctuation.
                           std::string s;
                           for (const char* p = info.param.pszName; *p; p++)
                             s += isalnum((unsigned char)*p) ? *p : '_';
                           return s;
                         });

TEST_F(RoutingTest, CreationMessagesReachTheObject)
{
  // WM_NCCREATE is the first message of a window: the object must be bound before it.
  ASSERT_GE(s_strCreateLog.size(), std::string("presubclass,nccreate,create").size());
  // 27 is the length of the expected start, 11 + 1 + 8 + 1 + 6. Only the start is compared, so
  // entries logged later in the creation do no harm.
  EXPECT_EQ("presubclass,nccreate,create", s_strCreateLog.substr(0, 27));
  EXPECT_TRUE(s_pParent->GetExStyle() & WS_EX_TOOLWINDOW);  // PreCreateWindow's change
  // Each class style and brush is its own window class.
  EXPECT_STRNE(AfxRegisterWndClass(0), AfxRegisterWndClass(0, NULL, (HBRUSH)(COLOR_WINDOW + 1)));
  // Asking again for the same style has to give the same class name.
  EXPECT_STREQ(AfxRegisterWndClass(CS_DBLCLKS), AfxRegisterWndClass(CS_DBLCLKS));
  EXPECT_EQ(s_pParent, CWnd::FromHandlePermanent(s_pParent->m_hWnd));
  EXPECT_EQ(s_pButton10, CWnd::FromHandle(ChildWnd(10)));
}

// An owner-drawn combo box that measures its own items.
class CMeasureCombo : public CComboBox
{
public:
  int m_nMeasured = 0;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override
  {
    lpMIS->itemHeight = 33;
    m_nMeasured++;
  }
  void DrawItem(LPDRAWITEMSTRUCT) override {}
};

// An owner-drawn combo box sends WM_MEASUREITEM to its parent while it is still being created. The
// parent has to find the C++ object at that point, before Create has returned, or the height of 33
// would never be set.
TEST_F(RoutingTest, MeasureItemOfAControlReachesItsObjectDuringCreation)
{
  CMeasureCombo combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                           CRect(0, 0, 80, 100), s_pParent, 15));
  EXPECT_GT(combo.m_nMeasured, 0);
  EXPECT_EQ(33, combo.GetItemHeight(0));
  combo.DestroyWindow();
}

TEST(HandleMapTest, TemporarySubclassedAndDetachedWindows)
{
  TestInitApp();
  // Made with the plain API, so no object is bound to the handle at first.
  HWND hWnd = ::CreateWindowA(TestWndClass(), "plain", WS_OVERLAPPED, 0, 0, 50, 50, NULL, NULL, NULL, NULL);
  ASSERT_TRUE(hWnd != NULL);
  // An unknown handle gets one temporary object until the thread is idle again.
  CWnd* pTemp = CWnd::FromHandle(hWnd);
  EXPECT_EQ(pTemp, CWnd::FromHandle(hWnd));
  EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));
  // pTemp must not be used after this call, which frees the temporary wrappers.
  AfxDeleteTempMaps();
  EXPECT_TRUE(::IsWindow(hWnd));  // freeing the wrapper leaves the window alone

  // Subclassed, the window's messages reach the object's map; unsubclassed, they do not.
  CRoutingWnd wnd;
  g_log.clear();
  ASSERT_TRUE(wnd.SubclassWindow(hWnd));
  EXPECT_EQ(&wnd, CWnd::FromHandle(hWnd));
  EXPECT_EQ(25, ::SendMessage(hWnd, WM_APP + 3, 5, 0));
  EXPECT_EQ(hWnd, wnd.UnsubclassWindow());
  // The same message as above, now without the object: it answers 0 instead of 20 + 5.
  EXPECT_EQ(0, ::SendMessage(hWnd, WM_APP + 3, 5, 0));
  // A single "own" for two sends confirms that the second did not reach the handler. "presubclass"
  // shows that SubclassWindow calls PreSubclassWindow, just as creation does.
  EXPECT_EQ("presubclass,own", g_log);

  // Attach/Detach bind and unbind without touching the window.
  ASSERT_TRUE(wnd.Attach(hWnd));
  EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(hWnd));
  EXPECT_EQ(hWnd, wnd.Detach());
  EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));
  EXPECT_TRUE(::DestroyWindow(hWnd));

  // A control unbound without its procedure given back still works as itself.
  HWND hEdit = ::CreateWindowA("EDIT", "", WS_OVERLAPPED, 0, 0, 50, 20, NULL, NULL, NULL, NULL);
  // This value comes from the edit control's own procedure. Being nonzero, it can be told from a
  // default answer of 0, so reading it again after Detach shows whether messages still get through
  // to that procedure.
  LRESULT nLimit = ::SendMessage(hEdit, EM_GETLIMITTEXT, 0, 0);
  ASSERT_NE(0, nLimit);
  CEdit edit;
  ASSERT_TRUE(edit.SubclassWindow(hEdit));
  edit.Detach();
  EXPECT_EQ(nLimit, ::SendMessage(hEdit, EM_GETLIMITTEXT, 0, 0));
  EXPECT_TRUE(::DestroyWindow(hEdit));
}

// A window allocated with new that deletes itself when its window is gone, destroyed from
// inside one of its own handlers.
class CSelfDeletingWnd : public CWnd
{
public:
  // Counts live objects, since a pointer to a deleted one cannot be asked whether it is still
  // there.
  static int s_nLive;
  CSelfDeletingWnd() { s_nLive++; }
  ~CSelfDeletingWnd() override { s_nLive--; Log("deleted"); }
protected:
  void PostNcDestroy() override { delete this; }
  // DestroyWindow sends WM_DESTROY and WM_NCDESTROY before it returns, so the window is gone while
  // this handler still runs. PostNcDestroy, and with it the deletion, has to wait until the
  // handler is finished; the write to m_nAfterDestroy relies on that.
  afx_msg LRESULT OnCloseNow(WPARAM, LPARAM)
  {
    DestroyWindow();
    m_nAfterDestroy = 1;  // the object must still be alive here
    Log("handler-end");
    return 1;
  }
  int m_nAfterDestroy = 0;
  DECLARE_MESSAGE_MAP()
};
int CSelfDeletingWnd::s_nLive = 0;

BEGIN_MESSAGE_MAP(CSelfDeletingWnd, CWnd)
  ON_MESSAGE(WM_APP + 9, OnCloseNow)
END_MESSAGE_MAP()

TEST(HandleMapTest, PostNcDestroyDeletesOnlyAfterTheRunningHandler)
{
  TestInitApp();
  CSelfDeletingWnd* pWnd = new CSelfDeletingWnd;
  ASSERT_TRUE(pWnd->CreateEx(0, TestWndClass(), "self", WS_OVERLAPPED, 0, 0, 50, 50, NULL, NULL));
  // Kept in a local because pWnd may not be read once the message below has been handled.
  HWND hWnd = pWnd->m_hWnd;
  g_log.clear();
  EXPECT_EQ(1, ::SendMessage(hWnd, WM_APP + 9, 0, 0));
  EXPECT_EQ("handler-end,deleted", g_log);
  EXPECT_EQ(0, CSelfDeletingWnd::s_nLive);
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));
}

// A window allocated with new whose WM_CREATE refuses.
class CRefusingWnd : public CSelfDeletingWnd
{
protected:
  // With -1 the system destroys the window it has just made and the creation call fails. That
  // destruction leads to PostNcDestroy, which deletes the object.
  afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRefusingWnd, CSelfDeletingWnd)
  ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(HandleMapTest, FailedCreationDeletesOnlyWhenAWindowExisted)
{
  TestInitApp();
  // No window was ever made: the object stays with its owner.
  CSelfDeletingWnd* pWnd = new CSelfDeletingWnd;
  EXPECT_FALSE(pWnd->CreateEx(0, "NoSuchClassHere", "x", WS_OVERLAPPED, 0, 0, 5, 5, NULL, NULL));
  EXPECT_EQ(1, CSelfDeletingWnd::s_nLive);
  // PostNcDestroy has not run, so the caller still owns the object. After the refused creation
  // below it is the other way round: pRefusing is already deleted and must not be touched.
  delete pWnd;
  // The window existed and was destroyed: PostNcDestroy ran as for any destroyed window.
  CRefusingWnd* pRefusing = new CRefusingWnd;
  EXPECT_FALSE(pRefusing->CreateEx(0, TestWndClass(), "x", WS_OVERLAPPED, 0, 0, 5, 5, NULL, NULL));
  EXPECT_EQ(0, CSelfDeletingWnd::s_nLive);
}

// A pane allocated with new whose member button's click closes the top-level frame, as the
// game's leave button does: the frame and its panes are deleted while the button's own
// handling of the click is still running. The pane's storage is kept (filled with a pattern)
// after its deletion, so that any write into it shows.
const int kPaneButton = 1004;
const unsigned char kFreedPattern = 0xA5;
// Room for a single pane at a time, aligned for any of its members. As static storage it can still
// be read after the pane is deleted.
alignas(16) unsigned char g_paneStore[2048];
size_t g_nPaneSize = 0;

class CClosingPane : public CWnd
{
public:
  // Records the object's size, so the test later examines just the bytes that the pane occupied,
  // not the whole store.
  static void* operator new(size_t nSize)
  {
    EXPECT_LE(nSize, sizeof(g_paneStore));
    g_nPaneSize = nSize;
    memset(g_paneStore, 0, sizeof(g_paneStore));
    return g_paneStore;
  }
  // Runs after the destructors of the pane and its members, so the pattern covers everything they
  // left behind.
  static void operator delete(void* p, size_t nSize) { memset(p, kFreedPattern, nSize); }
  ~CClosingPane() override { Log("pane-deleted"); }
  // A member, so the button object dies with the pane although its own click may still be on the
  // call stack.
  CButton m_btnLeave;

protected:
  void PostNcDestroy() override { delete this; }
  afx_msg int OnCreate(LPCREATESTRUCT lpcs)
  {
    if (CWnd::OnCreate(lpcs) == -1)
      return -1;
    return m_btnLeave.Create("leave", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 60, 20),
                             this, kPaneButton) ? 0 : -1;
  }
  // The command makes the frame send itself WM_CLOSE, whose handler destroys the frame's window
  // and with it the pane's and the button's, all before this SendMessage returns. What follows it
  // uses no member of the pane.
  afx_msg void OnLeave()
  {
    GetParent()->SendMessage(WM_COMMAND, kPaneButton, 0);
    Log("pane-handler-end");
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClosingPane, CWnd)
  ON_WM_CREATE()
  ON_BN_CLICKED(kPaneButton, OnLeave)
END_MESSAGE_MAP()

// The top-level window: the command closes it, the close destroys it, and it deletes itself.
class CClosingFrame : public CWnd
{
public:
  ~CClosingFrame() override { Log("frame-deleted"); }

protected:
  void PostNcDestroy() override { delete this; }
  afx_msg void OnLeaveCommand() { SendMessage(WM_CLOSE); }
  afx_msg void OnClose() { DestroyWindow(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClosingFrame, CWnd)
  ON_COMMAND(kPaneButton, OnLeaveCommand)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

TEST(HandleMapTest, AControlWhoseClickDeletesItsOwnerIsNotTouchedAfterwards)
{
  TestInitApp();
  CClosingFrame* pFrame = new CClosingFrame;
  ASSERT_TRUE(pFrame->CreateEx(0, TestWndClass(), "closing", WS_OVERLAPPEDWINDOW, 0, 0,
                               200, 150, NULL, NULL));
  CClosingPane* pPane = new CClosingPane;
  ASSERT_TRUE(pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 100), pFrame, 1));
  HWND hFrame = pFrame->m_hWnd, hButton = pPane->m_btnLeave.m_hWnd;
  g_log.clear();
  ::SendMessage(hButton, BM_CLICK, 0, 0);
  // The frame's handlers have all returned by the time OnLeave's SendMessage does, so the frame is
  // deleted first. OnLeave is still running then, and the pane has to wait until it ends.
  EXPECT_EQ("frame-deleted,pane-handler-end,pane-deleted", g_log);
  EXPECT_FALSE(::IsWindow(hFrame));
  EXPECT_FALSE(::IsWindow(hButton));
  // Counts the bytes that no longer hold the pattern. Zero means that nothing changed the pane's
  // memory after operator delete filled it.
  size_t nTouched = 0;
  for (size_t i = 0; i < g_nPaneSize; ++i)
    nTouched += g_paneStore[i] != kFreedPattern;
  EXPECT_EQ(0u, nTouched) << "the deleted pane's storage was written to after its deletion";
}

}  // namespace

namespace {

// Runs a modal loop of its own from inside a handler, as a dialog started by a command does.
class CNestedLoopWnd : public CWnd
{
public:
  BOOL m_bTempKept = FALSE;
protected:
  afx_msg LRESULT OnRunNested(WPARAM, LPARAM)
  {
    HDC hDC = ::GetDC(m_hWnd);
    // A temporary wrapper that must survive the nested loop. If idling there freed it, a new
    // wrapper might even get the same address, so it is recognised by a marked field and not by
    // its pointer.
    CDC* pDC = CDC::FromHandle(hDC);
    pDC->m_hAttribDC = (HDC)(UINT_PTR)0x1234;  // marks this very wrapper
    // Set before RunModalLoop, which returns only after OnTimer has called EndModalLoop.
    SetTimer(1, 50);
    RunModalLoop(0);  // idles before the timer ends it
    // Looks the wrapper up again: a newly made one would not carry the mark 0x1234.
    m_bTempKept = CDC::FromHandle(hDC)->m_hAttribDC == (HDC)(UINT_PTR)0x1234;
    // The mark is not a real DC handle, so the true one is put back before the DC is released.
    CDC::FromHandle(hDC)->m_hAttribDC = hDC;
    ::ReleaseDC(m_hWnd, hDC);
    return 1;
  }
  afx_msg void OnTimer(UINT_PTR)
  {
    KillTimer(1);
    EndModalLoop(5);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNestedLoopWnd, CWnd)
  ON_MESSAGE(WM_APP + 4, OnRunNested)
  ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(HandleMapTest, NestedModalLoopKeepsTheHandlersTemporaries)
{
  TestInitApp();
  CNestedLoopWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, TestWndClass(), "nested", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 50, 50, NULL, NULL));
  // Sent and not posted, so the whole nested loop runs inside the handler; the result 1 shows that
  // the handler got to its end.
  EXPECT_EQ(1, wnd.SendMessage(WM_APP + 4));
  EXPECT_TRUE(wnd.m_bTempKept);
  wnd.DestroyWindow();
}

}  // namespace
