// A frame made by a single-document template: a static splitter of one row and two columns,
// the right column split again into fixed-height rows of form views and a browser view, and a
// dialog bar. Checks layout, drawing hooks, bar dragging, dialog keys, initial updates, the
// browser stand-in and the end of the application when the frame closes.
#include "afx/afxext.h"
#include "DocViewTestRes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

const int kTableWidth = 600;
const int kRowHeights[2] = {50, 120};   // the third row takes the rest

class CTestApp : public CWinApp
{
public:
  CTestApp() : CWinApp("docview") {}
};
CTestApp theApp;

// Every view counts its initial updates.
std::map<const CView*, int> g_initialUpdates;
int g_nDocuments = 0;

class CTestDoc : public CDocument
{
  DECLARE_DYNCREATE(CTestDoc)
public:
  CTestDoc() { ++g_nDocuments; }
  ~CTestDoc() override { --g_nDocuments; }
  BOOL OnNewDocument() override
  {
    m_bNewCalled = CDocument::OnNewDocument();
    return m_bNewCalled;
  }
  BOOL m_bNewCalled = FALSE;
};
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

class CTestView : public CView
{
  DECLARE_DYNCREATE(CTestView)
protected:
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CTestView, CView)

// The left pane: an edit whose Enter must reach the form's IDOK handler.
class CEditForm : public CFormView
{
  DECLARE_DYNCREATE(CEditForm)
public:
  CEditForm() : CFormView(IDD_TESTFORM) {}
  void OnInitialUpdate() override
  {
    CFormView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, CSize(0, 0));
    ++g_initialUpdates[this];
  }
  int m_nOk = 0;
  int m_nCancel = 0;
  CWnd m_wndEdit;

protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TESTEDIT, m_wndEdit); }
  afx_msg void OnOK() { ++m_nOk; }
  afx_msg void OnCancel() { ++m_nCancel; }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CEditForm, CFormView)
BEGIN_MESSAGE_MAP(CEditForm, CFormView)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

class CPaneForm : public CFormView
{
  DECLARE_DYNCREATE(CPaneForm)
public:
  CPaneForm() : CFormView(IDD_TESTPANE) {}
  void OnInitialUpdate() override
  {
    CFormView::OnInitialUpdate();
    ++g_initialUpdates[this];
  }
};
IMPLEMENT_DYNCREATE(CPaneForm, CFormView)

// The browser stand-in with a host filter of the simplest kind.
class CTestHtmlView : public CHtmlView
{
  DECLARE_DYNCREATE(CTestHtmlView)
public:
  void OnInitialUpdate() override
  {
    CHtmlView::OnInitialUpdate();
    ++g_initialUpdates[this];
  }
  void OnBeforeNavigate2(LPCSTR lpszURL, DWORD nFlags, LPCSTR lpszTargetFrameName,
                         CByteArray& baPostedData, LPCSTR lpszHeaders, BOOL* pbCancel) override
  {
    m_asked.push_back(lpszURL);
    m_nPostBytes = baPostedData.GetSize();
    if (strstr(lpszURL, "blocked") != NULL)
      *pbCancel = TRUE;
  }
  std::vector<std::string> m_asked;
  int m_nPostBytes = -1;
};
IMPLEMENT_DYNCREATE(CTestHtmlView, CHtmlView)

// A splitter that counts its layout and drawing and can lock single bars against dragging.
class CTestSplitter : public CSplitterWnd
{
public:
  CTestSplitter()
  {
    m_cxSplitter = m_cySplitter = 5;
    m_cxBorderShare = m_cyBorderShare = 0;
    m_cxSplitterGap = m_cySplitterGap = 5;
    m_cxBorder = m_cyBorder = 1;
    for (BOOL& b : m_abTrackable)
      b = TRUE;
  }
  using CSplitterWnd::LayoutRowCol;
  void RecalcLayout() override
  {
    ++m_nRecalc;
    CSplitterWnd::RecalcLayout();
  }
  void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect) override
  {
    ++m_nDraw[pDC != NULL][nType];
    CSplitterWnd::OnDrawSplitter(pDC, nType, rect);
  }
  int m_nRecalc = 0;
  int m_nDraw[2][4] = {};
  BOOL m_abTrackable[526];

protected:
  afx_msg void OnMouseMove(UINT nFlags, CPoint pt)
  {
    int ht = HitTest(pt);
    if (IsTracking() || m_abTrackable[ht])
      CSplitterWnd::OnMouseMove(nFlags, pt);
    else
      Default();
  }
  afx_msg void OnLButtonDown(UINT nFlags, CPoint pt)
  {
    if (m_abTrackable[HitTest(pt)])
      CSplitterWnd::OnLButtonDown(nFlags, pt);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestSplitter, CSplitterWnd)
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class CTestFrame : public CFrameWnd
{
  DECLARE_DYNCREATE(CTestFrame)
public:
  CTestSplitter m_wndSplitter;
  CTestSplitter m_wndSide;
  CDialogBar m_wndBar;
  int m_nBarButton = 0;

protected:
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
  {
    if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
      return FALSE;
    if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CEditForm), CSize(kTableWidth, 0),
                                  pContext))
      return FALSE;
    if (!m_wndSide.CreateStatic(&m_wndSplitter, 3, 1, WS_CHILD | WS_VISIBLE,
                                m_wndSplitter.IdFromRowCol(0, 1)))
      return FALSE;
    m_wndSide.m_abTrackable[CSplitterWnd::vSplitterBar1] = FALSE;
    return m_wndSide.CreateView(0, 0, RUNTIME_CLASS(CPaneForm), CSize(0, kRowHeights[0]),
                                pContext) &&
           m_wndSide.CreateView(1, 0, RUNTIME_CLASS(CTestHtmlView), CSize(0, kRowHeights[1]),
                                pContext) &&
           m_wndSide.CreateView(2, 0, RUNTIME_CLASS(CPaneForm), CSize(0, 0), pContext);
  }
  afx_msg int OnCreate(LPCREATESTRUCT lpcs)
  {
    if (CFrameWnd::OnCreate(lpcs) == -1)
      return -1;
    return m_wndBar.Create(this, IDD_TESTBAR, CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY,
                           IDD_TESTBAR) ? 0 : -1;
  }
  afx_msg void OnBarButton() { ++m_nBarButton; }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_COMMAND(IDC_TESTBARBUTTON, OnBarButton)
END_MESSAGE_MAP()

// A frame whose client cannot be made.
int g_nFailFramesAlive = 0;
class CFailFrame : public CFrameWnd
{
  DECLARE_DYNCREATE(CFailFrame)
public:
  CFailFrame() { ++g_nFailFramesAlive; }
  ~CFailFrame() override { --g_nFailFramesAlive; }

protected:
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
  {
    // One view made, then a failure: the view and the frame must both go.
    return m_wndSplitter.CreateStatic(this, 1, 2) &&
           m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CPaneForm), CSize(100, 0), pContext) &&
           m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CPaneForm), CSize(100, 0), pContext);
  }
  CSplitterWnd m_wndSplitter;
};
IMPLEMENT_DYNCREATE(CFailFrame, CFrameWnd)

void Pump()
{
  MSG msg;
  while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT)
      continue;   // a closed main frame in an earlier step; the loop test checks it itself
    if (!theApp.PreTranslateMessage(&msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  }
}

// A window's rectangle in the client coordinates of another.
CRect RectIn(HWND hWnd, HWND hWndRef)
{
  CRect rect;
  ::GetWindowRect(hWnd, &rect);
  ::MapWindowPoints(NULL, hWndRef, (LPPOINT)&rect, 2);
  return rect;
}

std::string Str(const CRect& r)
{
  char sz[64];
  snprintf(sz, sizeof(sz), "(%d,%d)-(%d,%d)", (int)r.left, (int)r.top, (int)r.right,
           (int)r.bottom);
  return sz;
}

// One frame serves the tests in turn (making and closing top-level windows is slow under
// Wine without a window manager); a test that closes it gets a new one for the next.
class DocViewFrameTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    static BOOL s_bTemplate = FALSE;
    if (!s_bTemplate) {
      theApp.AddDocTemplate(new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(CTestDoc),
                                                   RUNTIME_CLASS(CTestFrame),
                                                   RUNTIME_CLASS(CTestView)));
      s_bTemplate = TRUE;
    }
    if (!::IsWindow(s_hFrame)) {
      theApp.m_pMainWnd = NULL;
      g_initialUpdates.clear();
      CCommandLineInfo cmdInfo;
      theApp.ParseCommandLine(cmdInfo);
      cmdInfo.m_nShellCommand = CCommandLineInfo::FileNew;
      ASSERT_TRUE(theApp.ProcessShellCommand(cmdInfo));
      ASSERT_NE(nullptr, theApp.m_pMainWnd);
      s_hFrame = theApp.m_pMainWnd->m_hWnd;
    }
    m_pFrame = static_cast<CTestFrame*>(CWnd::FromHandlePermanent(s_hFrame));
    ASSERT_NE(nullptr, m_pFrame);
    m_hFrame = s_hFrame;
    Pump();
  }

  static void TearDownTestSuite()
  {
    if (::IsWindow(s_hFrame))
      ::DestroyWindow(s_hFrame);
    Pump();
    theApp.m_pMainWnd = NULL;
    EXPECT_EQ(0, g_nDocuments);
  }

  void SizeFrame(int cx, int cy)
  {
    ::MoveWindow(m_hFrame, 0, 0, cx, cy, TRUE);
    Pump();
    ::UpdateWindow(m_hFrame);
  }

  static HWND s_hFrame;
  CTestFrame* m_pFrame = nullptr;
  HWND m_hFrame = NULL;
};
HWND DocViewFrameTest::s_hFrame = NULL;

TEST_F(DocViewFrameTest, TemplateMakesTheFrameFromItsResources)
{
  char szTitle[64] = {0};
  ::GetWindowTextA(m_hFrame, szTitle, sizeof(szTitle));
  // The frame keeps FWS_ADDTOTITLE here, so the document's name comes first.
  EXPECT_STREQ("VornDoc - 牌桌测试", szTitle);
  EXPECT_NE(nullptr, ::GetMenu(m_hFrame));
  EXPECT_NE(0u, (UINT_PTR)::GetClassLongPtrA(m_hFrame, GCLP_HICON));
  EXPECT_TRUE(::IsWindowVisible(m_hFrame));

  CTestDoc* pDoc = DYNAMIC_DOWNCAST(CTestDoc, m_pFrame->GetActiveDocument());
  ASSERT_NE(nullptr, pDoc);
  EXPECT_TRUE(pDoc->m_bNewCalled);
  EXPECT_EQ(4, pDoc->GetViewCount());   // the form, the two panes and the browser view

  // Each view had exactly one initial update, and its data exchange ran with it.
  ASSERT_EQ(4u, g_initialUpdates.size());
  for (const auto& entry : g_initialUpdates)
    EXPECT_EQ(1, entry.second);
  CEditForm* pForm = DYNAMIC_DOWNCAST(CEditForm, m_pFrame->m_wndSplitter.GetPane(0, 0));
  ASSERT_NE(nullptr, pForm);
  EXPECT_EQ(::GetDlgItem(pForm->m_hWnd, IDC_TESTEDIT), pForm->m_wndEdit.m_hWnd);
  EXPECT_EQ(CSize(0, 0), pForm->GetTotalSize());
  EXPECT_FALSE(pForm->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
  EXPECT_TRUE(pForm->GetExStyle() & WS_EX_CLIENTEDGE);
}

TEST_F(DocViewFrameTest, LaysOutPanesAndBarAtTwoSizes)
{
  const SIZE sizes[] = {{1280, 800}, {800, 600}};
  for (SIZE size : sizes) {
    SCOPED_TRACE(testing::Message() << size.cx << "x" << size.cy);
    SizeFrame(size.cx, size.cy);
    CRect rectClient;
    ::GetClientRect(m_hFrame, &rectClient);
    const int W = rectClient.Width(), H = rectClient.Height();

    // The dialog bar across the top: its template height plus the 2-px bottom border.
    CRect rectBarClient;
    ::GetClientRect(m_pFrame->m_wndBar.m_hWnd, &rectBarClient);
    ASSERT_GT(rectBarClient.Height(), 0);
    const int hb = rectBarClient.Height() + 2;
    EXPECT_EQ(Str(CRect(0, 0, W, hb)), Str(RectIn(m_pFrame->m_wndBar.m_hWnd, m_hFrame)));

    // Outer splitter below it; 1-px border, 5-px gaps; panes with a client edge grow by 2.
    EXPECT_EQ(Str(CRect(0, hb, W, H)), Str(RectIn(m_pFrame->m_wndSplitter.m_hWnd, m_hFrame)));
    const int insideW = W - 2, insideH = H - hb - 2;
    const int col1 = insideW - kTableWidth - 5;
    CRect rectLeft(1 - 2, hb + 1 - 2, 1 + kTableWidth + 2, hb + 1 + insideH + 2);
    EXPECT_EQ(Str(rectLeft), Str(RectIn(m_pFrame->m_wndSplitter.GetPane(0, 0)->m_hWnd, m_hFrame)));
    int cur, min;
    m_pFrame->m_wndSplitter.GetColumnInfo(1, cur, min);
    EXPECT_EQ(col1, cur);

    // The right column: a splitter in pane (0, 1), not grown; rows 50, 120 and the rest.
    const int sideX = 1 + kTableWidth + 5, sideY = hb + 1;
    EXPECT_EQ(Str(CRect(sideX, sideY, sideX + col1, sideY + insideH)),
              Str(RectIn(m_pFrame->m_wndSide.m_hWnd, m_hFrame)));
    const int rows[3] = {kRowHeights[0], kRowHeights[1],
                         insideH - 2 - kRowHeights[0] - kRowHeights[1] - 2 * 5};
    int y = sideY + 1;
    for (int row = 0; row < 3; ++row) {
      SCOPED_TRACE(row);
      CRect rect(sideX + 1 - 2, y - 2, sideX + 1 + col1 - 2 + 2, y + rows[row] + 2);
      EXPECT_EQ(Str(rect), Str(RectIn(m_pFrame->m_wndSide.GetPane(row, 0)->m_hWnd, m_hFrame)));
      m_pFrame->m_wndSide.GetRowInfo(row, cur, min);
      EXPECT_EQ(rows[row], cur);
      y += rows[row] + 5;
    }
  }
}

TEST_F(DocViewFrameTest, DerivedSplitterLaysOutAndDrawsThroughItsHooks)
{
  CTestSplitter& side = m_pFrame->m_wndSide;
  side.m_nRecalc = 0;
  memset(side.m_nDraw, 0, sizeof(side.m_nDraw));
  SizeFrame(1000, 700);
  EXPECT_GT(side.m_nRecalc, 0);
  // The layout invalidates the two bars; the paint draws the border and the bars.
  EXPECT_GE(side.m_nDraw[0][CSplitterWnd::splitBar], 2);
  ::RedrawWindow(side.m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_GE(side.m_nDraw[1][CSplitterWnd::splitBorder], 1);
  EXPECT_GE(side.m_nDraw[1][CSplitterWnd::splitBar], 2);
  EXPECT_EQ(0, side.m_nDraw[1][CSplitterWnd::splitIntersection]);   // one column: no crossings
}

TEST_F(DocViewFrameTest, HitCodesAndDraggingHonourTheLocks)
{
  SizeFrame(1280, 800);
  CTestSplitter& side = m_pFrame->m_wndSide;
  // Bars of the right column (its own coordinates): row bar 0 at y 51-55, row bar 1 at
  // 176-180; outer column bar at x 601-605.
  struct HitCase {
    CSplitterWnd* pSplitter;
    CPoint pt;
    int nExpected;
  } hits[] = {
    {&side, CPoint(10, 53), CSplitterWnd::vSplitterBar1},
    {&side, CPoint(10, 178), CSplitterWnd::vSplitterBar1 + 1},
    {&side, CPoint(10, 100), CSplitterWnd::noHit},
    {&side, CPoint(0, 53), CSplitterWnd::noHit},   // on the border
    {&m_pFrame->m_wndSplitter, CPoint(603, 300), CSplitterWnd::hSplitterBar1},
    {&m_pFrame->m_wndSplitter, CPoint(598, 300), CSplitterWnd::noHit},
  };
  for (const HitCase& c : hits) {
    SCOPED_TRACE(testing::Message() << c.pt.x << "," << c.pt.y);
    EXPECT_EQ(c.nExpected, c.pSplitter->HitTest(c.pt));
  }

  auto drag = [&](int y0, int y1) {
    side.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, y0));
    BOOL bCaptured = ::GetCapture() == side.m_hWnd;
    side.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, y1));
    side.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, y1));
    Pump();
    return bCaptured;
  };
  int cur, min;
  // The locked bar under the first row does nothing.
  EXPECT_FALSE(drag(53, 83));
  side.GetRowInfo(0, cur, min);
  EXPECT_EQ(kRowHeights[0], cur);
  side.GetRowInfo(1, cur, min);
  EXPECT_EQ(kRowHeights[1], cur);
  // The next one moves 30 px down: the second row grows by 30, the last shrinks by 30.
  side.GetRowInfo(2, cur, min);
  const int nLast = cur;
  EXPECT_TRUE(drag(178, 208));
  EXPECT_NE(side.m_hWnd, ::GetCapture());
  side.GetRowInfo(0, cur, min);
  EXPECT_EQ(kRowHeights[0], cur);
  side.GetRowInfo(1, cur, min);
  EXPECT_EQ(kRowHeights[1] + 30, cur);
  side.GetRowInfo(2, cur, min);
  EXPECT_EQ(nLast - 30, cur);
  CRect rect = RectIn(side.GetPane(2, 0)->m_hWnd, side.m_hWnd);
  EXPECT_EQ(1 + 50 + 5 + 150 + 5 - 2, rect.top);
  side.SetRowInfo(1, kRowHeights[1], 0);
  side.RecalcLayout();

  // The outer column bar, 100 px to the left; then a drag that is cancelled changes nothing.
  CTestSplitter& outer = m_pFrame->m_wndSplitter;
  outer.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(603, 300));
  outer.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(503, 310));
  outer.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(503, 310));
  outer.GetColumnInfo(0, cur, min);
  EXPECT_EQ(kTableWidth - 100, cur);
  EXPECT_EQ(1 + kTableWidth - 100 + 2, RectIn(outer.GetPane(0, 0)->m_hWnd, outer.m_hWnd).right);
  outer.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(503, 300));
  EXPECT_EQ(outer.m_hWnd, ::GetCapture());
  outer.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(700, 300));
  outer.SendMessage(WM_CANCELMODE);
  EXPECT_FALSE(outer.IsTracking());
  EXPECT_NE(outer.m_hWnd, ::GetCapture());
  outer.GetColumnInfo(0, cur, min);
  EXPECT_EQ(kTableWidth - 100, cur);
  outer.SetColumnInfo(0, kTableWidth, 0);
  outer.RecalcLayout();
}

TEST_F(DocViewFrameTest, RowAndColumnLayoutCases)
{
  struct Case {
    const char* pszName;
    int nSize;
    std::vector<CSplitterWnd::CRowColInfo> in;   // min, ideal
    std::vector<int> cur;
  } cases[] = {
    {"ideal sizes, last takes the rest", 300, {{0, 100, 0}, {0, 50, 0}, {0, 0, 0}},
     {100, 50, 140}},
    {"too small for the last minimum: the one before takes the room plus 2", 200,
     {{0, 150, 0}, {60, 0, 0}}, {197, 0}},
    {"ideal below its minimum hides the entry", 200, {{80, 50, 0}, {0, 0, 0}}, {0, 195}},
    {"the first entry is cut to what is there, less gap - 2", 100, {{0, 150, 0}, {0, 0, 0}},
     {97, 0}},
    {"no room for the gap: the entry takes what is left less gap - 2", 103,
     {{0, 100, 0}, {0, 0, 0}}, {100, 0}},
    {"negative size counts as 0", -5, {{0, 10, 0}, {0, 0, 0}}, {0, 0}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.pszName);
    CTestSplitter::LayoutRowCol(c.in.data(), (int)c.in.size(), c.nSize, 5);
    std::vector<int> cur;
    for (const auto& info : c.in)
      cur.push_back(info.nCurSize);
    EXPECT_EQ(c.cur, cur);
  }
}

TEST_F(DocViewFrameTest, EnterInAFormEditRunsItsOkCommand)
{
  CEditForm* pForm = DYNAMIC_DOWNCAST(CEditForm, m_pFrame->m_wndSplitter.GetPane(0, 0));
  ASSERT_NE(nullptr, pForm);
  HWND hEdit = ::GetDlgItem(pForm->m_hWnd, IDC_TESTEDIT);
  const int nOk = pForm->m_nOk, nCancel = pForm->m_nCancel, nBar = m_pFrame->m_nBarButton;
  ::SetWindowTextA(hEdit, "");
  ::SetForegroundWindow(m_hFrame);
  ::SetFocus(hEdit);
  ::PostMessageA(hEdit, WM_KEYDOWN, VK_RETURN, 1);
  ::PostMessageA(hEdit, WM_KEYUP, VK_RETURN, 0xC0000001);
  Pump();
  EXPECT_EQ(nOk + 1, pForm->m_nOk);
  EXPECT_EQ(nCancel, pForm->m_nCancel);
  // Typed text still reaches the edit.
  ::PostMessageA(hEdit, WM_CHAR, 'a', 1);
  Pump();
  char sz[8] = {0};
  ::GetWindowTextA(hEdit, sz, sizeof(sz));
  EXPECT_STREQ("a", sz);

  // The dialog bar's button command reaches the frame.
  HWND hButton = ::GetDlgItem(m_pFrame->m_wndBar.m_hWnd, IDC_TESTBARBUTTON);
  ::SendMessageA(hButton, BM_CLICK, 0, 0);
  EXPECT_EQ(nBar + 1, m_pFrame->m_nBarButton);
}

TEST_F(DocViewFrameTest, FormScrollsOnlyBeyondItsClientArea)
{
  SizeFrame(1280, 800);
  CPaneForm* pPane = DYNAMIC_DOWNCAST(CPaneForm, m_pFrame->m_wndSide.GetPane(0, 0));
  ASSERT_NE(nullptr, pPane);
  pPane->SetScrollSizes(MM_TEXT, CSize(100, 400));   // 50 px high, wide enough
  EXPECT_TRUE(pPane->GetStyle() & WS_VSCROLL);
  EXPECT_FALSE(pPane->GetStyle() & WS_HSCROLL);
  pPane->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_GT(pPane->GetScrollPosition().y, 0);
  pPane->SetScrollSizes(MM_TEXT, CSize(0, 0));
  EXPECT_FALSE(pPane->GetStyle() & (WS_VSCROLL | WS_HSCROLL));
  EXPECT_EQ(CPoint(0, 0), pPane->GetScrollPosition());
}

TEST_F(DocViewFrameTest, FailuresLeaveNothingBehind)
{
  CSingleDocTemplate failing(IDR_TESTFRAME, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CFailFrame),
                             RUNTIME_CLASS(CTestView));
  EXPECT_EQ(nullptr, failing.OpenDocumentFile(NULL));
  EXPECT_EQ(0, g_nFailFramesAlive);
  EXPECT_EQ(1, g_nDocuments);   // only the fixture's document
  EXPECT_EQ(nullptr, failing.GetDocument());
  EXPECT_EQ(m_pFrame, theApp.m_pMainWnd);

  // The one template holds one document at a time.
  CSingleDocTemplate* pSecond = new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(CTestDoc),
                                                       RUNTIME_CLASS(CTestFrame),
                                                       RUNTIME_CLASS(CTestView));
  CDocument* pDoc = pSecond->OpenDocumentFile(NULL, FALSE);
  ASSERT_NE(nullptr, pDoc);
  EXPECT_EQ(nullptr, pSecond->OpenDocumentFile(NULL, FALSE));
  EXPECT_EQ(nullptr, pSecond->OpenDocumentFile("some.file", FALSE));
  EXPECT_EQ(2, g_nDocuments);
  CView* pView = pDoc->GetView(0);
  ::DestroyWindow(pView->GetParentFrame()->m_hWnd);
  Pump();
  EXPECT_EQ(1, g_nDocuments);
  delete pSecond;

  CDialogBar bar;
  EXPECT_FALSE(bar.Create(m_pFrame, 9999, CBRS_TOP, 9999));   // no such template
  EXPECT_EQ(nullptr, bar.m_hWnd);
}

// Reads the frame's pixels from the screen; writes them as a PNG into the build's artifacts.
std::vector<BYTE> CaptureWindow(HWND hWnd, CRect& rect, const char* pszArtifact)
{
  ::GetWindowRect(hWnd, &rect);
  HDC hScreen = ::GetDC(NULL);
  HDC hMem = ::CreateCompatibleDC(hScreen);
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
  bmi.bmiHeader.biWidth = rect.Width();
  bmi.bmiHeader.biHeight = -rect.Height();
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  void* pBits = NULL;
  HBITMAP hBmp = ::CreateDIBSection(hScreen, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
  HGDIOBJ hOld = ::SelectObject(hMem, hBmp);
  ::BitBlt(hMem, 0, 0, rect.Width(), rect.Height(), hScreen, rect.left, rect.top, SRCCOPY);
  ::GdiFlush();
  std::vector<BYTE> bgra((BYTE*)pBits, (BYTE*)pBits + rect.Width() * rect.Height() * 4);
  ::SelectObject(hMem, hOld);
  ::DeleteObject(hBmp);
  ::DeleteDC(hMem);
  ::ReleaseDC(NULL, hScreen);

  std::vector<BYTE> rgb(rect.Width() * rect.Height() * 3);
  for (size_t i = 0; i < (size_t)rect.Width() * rect.Height(); ++i) {
    rgb[i * 3] = bgra[i * 4 + 2];
    rgb[i * 3 + 1] = bgra[i * 4 + 1];
    rgb[i * 3 + 2] = bgra[i * 4];
  }
  const char* pszDir = getenv("VORN_BINARY_DIR");
  if (pszDir != NULL) {
    std::string dir = std::string(pszDir) + "/artifacts";
    ::CreateDirectoryA(dir.c_str(), NULL);
    std::string path = dir + "/" + pszArtifact;
    stbi_write_png(path.c_str(), rect.Width(), rect.Height(), 3, rgb.data(), rect.Width() * 3);
  }
  return rgb;
}

TEST_F(DocViewFrameTest, BrowserStandInRecordsOnlyAllowedAddresses)
{
  SizeFrame(1280, 800);
  CTestHtmlView* pHtml = DYNAMIC_DOWNCAST(CTestHtmlView, m_pFrame->m_wndSide.GetPane(1, 0));
  ASSERT_NE(nullptr, pHtml);
  EXPECT_EQ(nullptr, pHtml->GetHtmlDocument());

  const CString strBefore = pHtml->GetLocationURL();
  const size_t nAsked = pHtml->m_asked.size();
  pHtml->Navigate("http://blocked.example/");
  EXPECT_STREQ(strBefore, pHtml->GetLocationURL());
  const char kPost[] = "a=1&b=2";
  pHtml->Navigate("http://vorn.example/advert/index.htm", 0, NULL, NULL, (LPVOID)kPost, 7);
  EXPECT_STREQ("http://vorn.example/advert/index.htm", pHtml->GetLocationURL());
  EXPECT_EQ(7, pHtml->m_nPostBytes);
  pHtml->Navigate("http://blocked.example/again");
  EXPECT_STREQ("http://vorn.example/advert/index.htm", pHtml->GetLocationURL());
  EXPECT_EQ(nAsked + 3, pHtml->m_asked.size());

  // A view that has no window navigates nowhere and asks nobody.
  CTestHtmlView* pLoose = static_cast<CTestHtmlView*>(RUNTIME_CLASS(CTestHtmlView)->CreateObject());
  pLoose->Navigate("http://vorn.example/");
  EXPECT_TRUE(pLoose->m_asked.empty());
  delete pLoose;

  // Other tests may show windows on the same display: capture only while the pane is the
  // window under every corner of it.
  auto paneOnTop = [&]() {
    CRect r;
    ::GetWindowRect(pHtml->m_hWnd, &r);
    r.DeflateRect(3, 3);
    const POINT pts[] = {{r.left, r.top}, {r.right, r.top}, {r.left, r.bottom},
                         {r.right, r.bottom}, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}};
    for (POINT pt : pts)
      if (::WindowFromPoint(pt) != pHtml->m_hWnd)
        return false;
    return true;
  };
  CRect rectFrame;
  std::vector<BYTE> rgb;
  bool bOnTop = false;
  for (int nTry = 0; nTry < 20 && !bOnTop; ++nTry) {
    if (nTry > 0)
      ::Sleep(250);
    ::SetWindowPos(m_hFrame, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::RedrawWindow(m_hFrame, NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    if (paneOnTop()) {
      rgb = CaptureWindow(m_hFrame, rectFrame, "docview_browser.png");
      bOnTop = paneOnTop();
    }
  }
  ::SetWindowPos(m_hFrame, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ASSERT_TRUE(bOnTop) << "the browser pane never came to the top of the display";

  // Inside the browser pane: the window colour as background and the text naming the page.
  CRect rectPane;
  ::GetClientRect(pHtml->m_hWnd, &rectPane);
  ::MapWindowPoints(pHtml->m_hWnd, NULL, (LPPOINT)&rectPane, 2);
  rectPane.OffsetRect(-rectFrame.left, -rectFrame.top);
  const COLORREF crWindow = ::GetSysColor(COLOR_WINDOW);
  int nBack = 0, nText = 0;
  for (int y = rectPane.top; y < rectPane.top + 20; ++y)
    for (int x = rectPane.left; x < rectPane.right; ++x) {
      const BYTE* p = &rgb[(y * rectFrame.Width() + x) * 3];
      COLORREF cr = RGB(p[0], p[1], p[2]);
      nBack += cr == crWindow;
      // Anti-aliased glyphs: anything clearly off the background.
      int nToBack = abs(p[0] - GetRValue(crWindow)) + abs(p[1] - GetGValue(crWindow)) +
                    abs(p[2] - GetBValue(crWindow));
      nText += nToBack > 90;
    }
  EXPECT_GT(nBack, rectPane.Width() * 10);
  EXPECT_GT(nText, 30);
}

// Last: closing the main frame ends the application's message loop and frees the document.
TEST_F(DocViewFrameTest, ClosingTheMainFrameEndsTheLoop)
{
  ASSERT_EQ(1, g_nDocuments);
  ::PostMessageA(m_hFrame, WM_CLOSE, 0, 0);
  theApp.Run();
  EXPECT_FALSE(::IsWindow(m_hFrame));
  EXPECT_EQ(nullptr, theApp.m_pMainWnd);
  EXPECT_EQ(0, g_nDocuments);
}

}  // namespace
