// Typed handlers: each ON_WM_* entry gets its message's parameters decoded into its own
// arguments (signed coordinates, packed flags, handles turned into objects) and its answer
// becomes the message's result.
#include "AfxWinTestApp.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Sends messages straight to a window's procedure and checks the arguments its handler received
// and the result that came back. Handlers write their arguments through Call into g_strCall, and
// the tests compare that text with an expected line. A table covers messages whose parameters are
// plain values or handles; a separate test covers those that point to structures, where a handler
// may also write back. The last test repeats two messages with other handler signatures. Since
// g_strCall holds one text at a time, it has to be read before the next message is sent.
std::string g_strCall;

// Replaces the previous text rather than adding to it, so only the last handler call can be seen.
// Text beyond 127 characters is cut by vsnprintf, so expected lines have to stay shorter.
void Call(const char* pszFormat, ...)
{
  char sz[128];
  va_list args;
  va_start(args, pszFormat);
  vsnprintf(sz, sizeof(sz), pszFormat, args);
  va_end(args);
  g_strCall = sz;
}

class CAllMessagesWnd : public CWnd
{
public:
  HWND m_hOther = NULL;  // the window that stands for "another window" in the cases
protected:
  // Another window's object answers "other", this one "self", none "null".
  const char* Who(CWnd* pWnd) const
  {
    // Compares window handles instead of object addresses, so the answer doesn't depend on which
    // CWnd object stands for the window. The null test comes first because the others read m_hWnd.
    // "?" makes an unexpected window show up as a mismatch in the text.
    return pWnd == NULL ? "null" : pWnd->m_hWnd == m_hWnd ? "self" : pWnd->m_hWnd == m_hOther ? "other" : "?";
  }
  afx_msg void OnDestroy() { Call("destroy"); }
  afx_msg void OnSize(UINT nType, int cx, int cy) { Call("size %u %d %d", nType, cx, cy); }
  afx_msg void OnTimer(UINT_PTR nID) { Call("timer %llu", (unsigned long long)nID); }
  afx_msg void OnPaint() { Call("paint"); }
  // Answers 7 instead of TRUE so that the test can tell the handler's own value from a plain
  // "handled". The device context handle is a made-up number: it may be compared but not drawn
  // with.
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) { Call("erase %d", pDC != NULL && pDC->m_hDC == (HDC)0x1234); return 7; }
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
  {
    // nCtlColor isn't in the parameters but comes from the message number, as its distance from
    // WM_CTLCOLORMSGBOX: WM_CTLCOLORBTN gives 0x135 - 0x132 = 3 and WM_CTLCOLORSTATIC gives 0x138
    // - 0x132 = 6.
    Call("ctlcolor %d %s %u", pDC->m_hDC == (HDC)0x1234, Who(pWnd), nCtlColor);
    return (HBRUSH)(UINT_PTR)0x55;
  }
  afx_msg void OnMouseMove(UINT nFlags, CPoint pt) { Call("move %u %d %d", nFlags, pt.x, pt.y); }
  afx_msg void OnLButtonDown(UINT nFlags, CPoint pt) { Call("ldown %u %d %d", nFlags, pt.x, pt.y); }
  afx_msg void OnRButtonDown(UINT nFlags, CPoint pt) { Call("rdown %u %d %d", nFlags, pt.x, pt.y); }
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
  {
    // The hit test arrives unsigned. Going through short turns a low word of 0xFFFE into -2
    // (HTERROR), whatever the upper bits hold.
    Call("setcursor %s %d %u", Who(pWnd), (int)(short)nHitTest, message);
    return TRUE;
  }
  afx_msg void OnKillFocus(CWnd* pNewWnd) { Call("killfocus %s", Who(pNewWnd)); }
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint pt) { Call("context %s %d %d", Who(pWnd), pt.x, pt.y); }
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus) { Call("show %d %u", bShow, nStatus); }
  // Records the incoming values before changing cy, so the text shows the sender's height while
  // the sender's structure ends up with 99.
  afx_msg void OnWindowPosChanging(WINDOWPOS* p) { Call("poschanging %d %d", p->x, p->cy); p->cy = 99; }
  afx_msg LRESULT OnNcHitTest(CPoint pt) { Call("hittest %d %d", pt.x, pt.y); return HTCAPTION; }
  afx_msg int OnMouseActivate(CWnd* pDesktop, UINT nHitTest, UINT message)
  {
    Call("mouseactivate %s %u %u", Who(pDesktop), nHitTest, message);
    return MA_NOACTIVATE;
  }
  afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pcds)
  {
    // Prints lpData as a C string, so the sender has to include the terminating zero in the data.
    Call("copydata %s %llu %lu %s", Who(pWnd), (unsigned long long)pcds->dwData, pcds->cbData, (const char*)pcds->lpData);
    return TRUE;
  }
  afx_msg void OnClose() { Call("close"); }
  afx_msg UINT OnGetDlgCode() { Call("getdlgcode"); return DLGC_WANTARROWS; }
  afx_msg void OnEnable(BOOL bEnable) { Call("enable %d", bEnable); }
  afx_msg void OnCancelMode() { Call("cancelmode"); }
  afx_msg void OnActivate(UINT nState, CWnd* pOther, BOOL bMinimized) { Call("activate %u %s %d", nState, Who(pOther), bMinimized); }
  afx_msg void OnSysColorChange() { Call("syscolorchange"); }
  afx_msg void OnMeasureItem(int nID, LPMEASUREITEMSTRUCT p) { Call("measure %d %u", nID, p->itemID); p->itemHeight = 17; }
  afx_msg void OnDrawItem(int nID, LPDRAWITEMSTRUCT p) { Call("draw %d %u", nID, p->itemID); }
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { Call("keydown %u %u %u", nChar, nRepCnt, nFlags); }
  DECLARE_MESSAGE_MAP()
};

// A handler is reached only through its entry here. If one is left out, its table case finds
// g_strCall empty and fails.
BEGIN_MESSAGE_MAP(CAllMessagesWnd, CWnd)
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_RBUTTONDOWN()
  ON_WM_SETCURSOR()
  ON_WM_KILLFOCUS()
  ON_WM_CONTEXTMENU()
  ON_WM_SHOWWINDOW()
  ON_WM_WINDOWPOSCHANGING()
  ON_WM_NCHITTEST()
  ON_WM_MOUSEACTIVATE()
  ON_WM_COPYDATA()
  ON_WM_CLOSE()
  ON_WM_GETDLGCODE()
  ON_WM_ENABLE()
  ON_WM_CANCELMODE()
  ON_WM_ACTIVATE()
  ON_WM_SYSCOLORCHANGE()
  ON_WM_MEASUREITEM()
  ON_WM_DRAWITEM()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

// Parameters that the case fills in at run time.
enum { P_NONE, P_OTHER_WND, P_SELF_WND, P_DC, P_STRUCT };

// One message and what it should lead to. Where a kind is not P_NONE, Fill puts a run-time value
// in place of the stated parameter, because window handles aren't known when the table is built.
struct SignatureCase
{
  UINT nMsg;
  WPARAM wParam;
  LPARAM lParam;
  int nWParamKind;
  int nLParamKind;
  const char* pszCall;
  LRESULT lResult;
};

// Negative coordinates check sign extension: (WORD)-5 is stored as 0xFFFB and must come out as -5,
// not 65531. The timer id needs more than 32 bits, so a handler path that cut it to a UINT would
// print another number. For WM_KEYDOWN the low word 3 is the repeat count and the high word 0x1C
// the flags, 28. Handlers that return nothing are expected to give 0.
const SignatureCase kSignatureCases[] = {
  {WM_DESTROY, 0, 0, P_NONE, P_NONE, "destroy", 0},
  {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(300, (WORD)-5), P_NONE, P_NONE, "size 2 300 -5", 0},
  {WM_TIMER, 0x1234567890ULL, 0, P_NONE, P_NONE, "timer 78187493520", 0},
  {WM_PAINT, 0, 0, P_NONE, P_NONE, "paint", 0},
  {WM_ERASEBKGND, 0, 0, P_DC, P_NONE, "erase 1", 7},
  {WM_CTLCOLORBTN, 0, 0, P_DC, P_OTHER_WND, "ctlcolor 1 other 3", 0x55},
  {WM_CTLCOLORSTATIC, 0, 0, P_DC, P_OTHER_WND, "ctlcolor 1 other 6", 0x55},
  {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((WORD)-3, 40), P_NONE, P_NONE, "move 1 -3 40", 0},
  {WM_LBUTTONDOWN, MK_SHIFT, MAKELPARAM(10, 20), P_NONE, P_NONE, "ldown 4 10 20", 0},
  {WM_RBUTTONDOWN, 0, MAKELPARAM(1, 2), P_NONE, P_NONE, "rdown 0 1 2", 0},
  {WM_SETCURSOR, 0, MAKELPARAM((WORD)HTERROR, WM_LBUTTONDOWN), P_OTHER_WND, P_NONE, "setcursor other -2 513", 1},
  {WM_KILLFOCUS, 0, 0, P_OTHER_WND, P_NONE, "killfocus other", 0},
  {WM_KILLFOCUS, 0, 0, P_NONE, P_NONE, "killfocus null", 0},
  {WM_CONTEXTMENU, 0, MAKELPARAM((WORD)-1, (WORD)-1), P_SELF_WND, P_NONE, "context self -1 -1", 0},
  {WM_SHOWWINDOW, TRUE, SW_PARENTOPENING, P_NONE, P_NONE, "show 1 3", 0},
  {WM_NCHITTEST, 0, MAKELPARAM((WORD)-20, 500), P_NONE, P_NONE, "hittest -20 500", HTCAPTION},
  {WM_MOUSEACTIVATE, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN), P_OTHER_WND, P_NONE, "mouseactivate other 1 513", MA_NOACTIVATE},
  {WM_CLOSE, 0, 0, P_NONE, P_NONE, "close", 0},
  {WM_GETDLGCODE, 0, 0, P_NONE, P_NONE, "getdlgcode", DLGC_WANTARROWS},
  {WM_ENABLE, FALSE, 0, P_NONE, P_NONE, "enable 0", 0},
  {WM_CANCELMODE, 0, 0, P_NONE, P_NONE, "cancelmode", 0},
  {WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), 0, P_NONE, P_OTHER_WND, "activate 0 other 1", 0},
  {WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 0), 0, P_NONE, P_NONE, "activate 2 null 0", 0},
  {WM_SYSCOLORCHANGE, 0, 0, P_NONE, P_NONE, "syscolorchange", 0},
  {WM_KEYDOWN, VK_RETURN, MAKELPARAM(3, 0x1C), P_NONE, P_NONE, "keydown 13 3 28", 0},
};

// The window is shared by the tests of a suite. GoogleTest counts the table cases and the TEST_F
// below as separate suites, so set-up and tear-down run once for each and the static pointers are
// set anew.
class SignatureTest : public ::testing::TestWithParam<SignatureCase>
{
protected:
  static void SetUpTestSuite()
  {
    TestInitApp();
    s_pWnd = new CAllMessagesWnd;
    ASSERT_TRUE(s_pWnd->CreateEx(0, TestWndClass(), "all", WS_OVERLAPPED, 0, 0, 50, 50, NULL, NULL));
    // Created with the plain system call and no CWnd of its own here, so the object a handler gets
    // for it has to come from the framework.
    s_hOther = ::CreateWindowA(TestWndClass(), "other", WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    s_pWnd->m_hOther = s_hOther;
  }
  static void TearDownTestSuite()
  {
    ::DestroyWindow(s_hOther);
    // The window goes before its object, since messages sent during destruction still reach the
    // object's handlers.
    s_pWnd->DestroyWindow();
    delete s_pWnd;
  }
  // Serves both parameters. WPARAM and LPARAM have the same width, so casting a wParam there and
  // back keeps all its bits, including those of the long timer id.
  static LPARAM Fill(int nKind, LPARAM lValue)
  {
    switch (nKind) {
    case P_OTHER_WND: return (LPARAM)s_hOther;
    case P_SELF_WND: return (LPARAM)s_pWnd->m_hWnd;
    case P_DC: return (LPARAM)0x1234;
    default: return lValue;
    }
  }
  static CAllMessagesWnd* s_pWnd;
  static HWND s_hOther;
};

CAllMessagesWnd* SignatureTest::s_pWnd;
HWND SignatureTest::s_hOther;

TEST_P(SignatureTest, DecodesParameters)
{
  const SignatureCase& c = GetParam();
  // Without this, a message that reached no handler could pass on the text left by the case
  // before.
  g_strCall.clear();
  // Straight into our window procedure: the system would check or change some of these.
  LRESULT lResult = AfxWndProc(s_pWnd->m_hWnd, c.nMsg, (WPARAM)Fill(c.nWParamKind, (LPARAM)c.wParam),
                               Fill(c.nLParamKind, c.lParam));
  EXPECT_EQ(c.pszCall, g_strCall);
  EXPECT_EQ(c.lResult, lResult);
}

INSTANTIATE_TEST_SUITE_P(Messages, SignatureTest, ::testing::ValuesIn(kSignatureCases));

// Uses the fixture only for its windows; GetParam must not be called here, as a TEST_F has no
// parameter.
TEST_F(SignatureTest, PointerParameters)
{
  char szText[] = "abc";
  // The size is 4, three letters and the terminating zero, which is the 4 in the expected text.
  COPYDATASTRUCT cds = {42, sizeof(szText), szText};
  EXPECT_EQ(1, AfxWndProc(s_pWnd->m_hWnd, WM_COPYDATA, (WPARAM)s_hOther, (LPARAM)&cds));
  EXPECT_EQ("copydata other 42 4 abc", g_strCall);

  WINDOWPOS wp = {};
  wp.x = -7;
  wp.cy = 30;
  AfxWndProc(s_pWnd->m_hWnd, WM_WINDOWPOSCHANGING, 0, (LPARAM)&wp);
  EXPECT_EQ("poschanging -7 30", g_strCall);
  EXPECT_EQ(99, wp.cy);  // the handler may change the position

  MEASUREITEMSTRUCT mis = {ODT_BUTTON, 8, 5, 0, 0, 0};
  // The handler returns nothing, yet the message must answer TRUE to say it was handled. The same
  // holds for WM_DRAWITEM below.
  EXPECT_EQ(TRUE, AfxWndProc(s_pWnd->m_hWnd, WM_MEASUREITEM, 8, (LPARAM)&mis));
  EXPECT_EQ("measure 8 5", g_strCall);
  EXPECT_EQ(17u, mis.itemHeight);

  DRAWITEMSTRUCT dis = {};
  dis.CtlType = ODT_BUTTON;
  dis.CtlID = 9;
  dis.itemID = 2;
  EXPECT_EQ(TRUE, AfxWndProc(s_pWnd->m_hWnd, WM_DRAWITEM, 9, (LPARAM)&dis));
  EXPECT_EQ("draw 9 2", g_strCall);
}

}  // namespace

namespace {

// Handlers written with the older spellings of two signatures.
class COldStyleWnd : public CWnd
{
protected:
  // Takes a UINT where the class above takes a UINT_PTR; the same ON_WM_TIMER entry has to accept
  // both. Likewise OnNcHitTest returns UINT here and LRESULT there.
  afx_msg void OnTimer(UINT nIDEvent) { Call("old timer %u", nIDEvent); }
  afx_msg UINT OnNcHitTest(CPoint pt) { Call("old hittest %d %d", pt.x, pt.y); return HTBOTTOM; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COldStyleWnd, CWnd)
  ON_WM_TIMER()
  ON_WM_NCHITTEST()
END_MESSAGE_MAP()

TEST(SignatureOldStyleTest, TimerIdAsUintAndHitTestAsUint)
{
  TestInitApp();
  COldStyleWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, TestWndClass(), "old", WS_OVERLAPPED, 0, 0, 50, 50, NULL, NULL));
  AfxWndProc(wnd.m_hWnd, WM_TIMER, 12, 0);
  EXPECT_EQ("old timer 12", g_strCall);
  EXPECT_EQ(HTBOTTOM, AfxWndProc(wnd.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM((WORD)-4, 9)));
  EXPECT_EQ("old hittest -4 9", g_strCall);
  // The object lives on the stack, so its window has to be gone before the function returns.
  wnd.DestroyWindow();
}

}  // namespace
