// Bar splitter windows: pane placement over the 1-px border, layout, and the bar looks read
// back from the screen.
#include "controls/BarSplitterWnd.h"
#include "controls/FixHtmlView.h"

#include <gtest/gtest.h>

namespace {

// The blue value names the source bitmap, so a tiled pixel read back from the screen shows whether
// the vertical or the horizontal bitmap was used there.
const int kVertBlue = 77, kHorzBlue = 155;

// Drains whatever is queued now and returns at once; it does not wait for messages that arrive
// later.
void PumpMessages()
{
  MSG msg;
  while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

// Red grows with x up to 15 x 15 = 225 and green with y up to 7 x 30 = 210, so nothing overflows a
// byte and each of the 128 positions has its own colour. Screen pixel (103, 150) comes from bitmap
// pixel (7, 6) and should read RGB(105, 180, blue).
COLORREF PatternColour(int x, int y, int nBlue) { return RGB(x * 15, y * 30, nBlue); }

// A 16 x 8 bitmap whose every pixel tells where it came from.
HBITMAP MakePatternBitmap(int nBlue)
{
  HDC hScreen = ::GetDC(NULL);
  // The bitmap is made for the screen DC: a fresh memory DC holds a monochrome bitmap, and one
  // compatible with it would lose the colours.
  HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 16, 8);
  HDC hMem = ::CreateCompatibleDC(hScreen);
  HGDIOBJ hOld = ::SelectObject(hMem, hBitmap);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      ::SetPixel(hMem, x, y, PatternColour(x, y, nBlue));
  ::SelectObject(hMem, hOld);
  ::DeleteDC(hMem);
  ::ReleaseDC(NULL, hScreen);
  // The caller owns the bitmap; for the fixture's two, TearDown deletes them.
  return hBitmap;
}

CRect RectInParent(HWND hWnd)
{
  // The rectangle is mapped as two corner points, from the screen to the parent's client area. For
  // a pane the parent is the splitter, so the results compare directly with bar positions.
  CRect rect;
  ::GetWindowRect(hWnd, &rect);
  ::MapWindowPoints(NULL, ::GetParent(hWnd), (LPPOINT)&rect, 2);
  return rect;
}

// A popup holding one splitter of 2 rows and 3 columns, 330 x 200, panes with client edges.
class FrameSplitterTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_wndHost.CreateEx(0, "STATIC", "splitter test", WS_POPUP | WS_VISIBLE,
                                   CRect(0, 0, 330, 200), NULL, 0));
    ASSERT_TRUE(m_wndSplitter.CreateStatic(&m_wndHost, 2, 3));
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < 3; ++col)
        ASSERT_TRUE(m_wndSplitter.CreateView(row, col, RUNTIME_CLASS(CFixHtmlView),
                                             CSize(100, 80), NULL));
    m_hVert = MakePatternBitmap(kVertBlue);
    m_hHorz = MakePatternBitmap(kHorzBlue);
    m_wndSplitter.SetBarBitmaps(m_hVert, m_hHorz);
    ::MoveWindow(m_wndSplitter.m_hWnd, 0, 0, 330, 200, TRUE);
    // The 100 x 80 given to CreateView is the wanted size of each row and column; only this layout
    // at the final 330 x 200 decides what the last row and column get.
    m_wndSplitter.RecalcLayout();
    PumpMessages();
  }
  void TearDown() override
  {
    // Destroying the host takes the splitter and its panes with it, so the bitmaps are deleted
    // only after the window that was given them is gone.
    m_wndHost.DestroyWindow();
    PumpMessages();
    ::DeleteObject(m_hVert);
    ::DeleteObject(m_hHorz);
  }
  void Repaint(int nStyle)
  {
    // The style is set before the redraw, and RDW_ERASE wipes the look of the previous style, so
    // one test can go through several styles on the same window.
    m_wndSplitter.SetBarStyle(nStyle);
    ::RedrawWindow(m_wndSplitter.m_hWnd, NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessages();
  }
  COLORREF Pixel(int x, int y)
  {
    // Coordinates are the splitter's client coordinates. The point has to be visible on the
    // screen, since GetPixel returns CLR_INVALID for a clipped one.
    HDC hDC = ::GetDC(m_wndSplitter.m_hWnd);
    COLORREF clr = ::GetPixel(hDC, x, y);
    ::ReleaseDC(m_wndSplitter.m_hWnd, hDC);
    return clr;
  }

  CWnd m_wndHost;
  CBarSplitterWnd m_wndSplitter;
  HBITMAP m_hVert = NULL, m_hHorz = NULL;
};

}  // namespace

// Across: border 1, column 100, bar 5, column 100, bar 5, column 118, border 1, which makes 330.
// Each pane is then grown by 1 px on every side, so the first runs from 0 to 102 instead of 1 to
// 101.
TEST_F(FrameSplitterTest, PanesCoverTheBorderAndLayOutWithThinGaps)
{
  // Column bars at x 101-105 and 206-210, the row bar at y 81-85.
  EXPECT_EQ(RectInParent(m_wndSplitter.GetPane(0, 0)->m_hWnd), CRect(0, 0, 102, 82));
  EXPECT_EQ(RectInParent(m_wndSplitter.GetPane(0, 1)->m_hWnd), CRect(105, 0, 207, 82));
  EXPECT_EQ(RectInParent(m_wndSplitter.GetPane(1, 2)->m_hWnd), CRect(210, 85, 330, 200));
  int cx, cxMin;
  m_wndSplitter.GetColumnInfo(2, cx, cxMin);
  EXPECT_EQ(cx, 118);
}

TEST_F(FrameSplitterTest, TiledBarsContinueOnePatternAndDrawNoBorder)
{
  Repaint(CBarSplitterWnd::barStyleTiled);
  struct Case { int x, y, nBlue; } cases[] = {
    // The panes' edges cover 1 px of every bar and the border: bars show from 102-104 and
    // 207-209 across, and from 82 to 84 down.
    {102, 1, kVertBlue}, {104, 7, kVertBlue}, {103, 150, kVertBlue},   // first column bar
    {207, 1, kVertBlue}, {209, 198, kVertBlue},                        // second: same pattern
    {50, 82, kHorzBlue}, {150, 84, kHorzBlue}, {300, 83, kHorzBlue},   // row bar
  };
  // Both bitmaps are 16 x 8, and the remainders count from the window's origin, not from the bar's
  // corner. At (207, 1) the source pixel is (15, 1), although the bar itself begins at x 206.
  for (const Case& c : cases)
    EXPECT_EQ(Pixel(c.x, c.y), PatternColour(c.x % 16, c.y % 8, c.nBlue)) << c.x << "," << c.y;
  // On row 0 the panes hide the border except in the gaps between columns, so x 103 is a place
  // where a drawn border would show.
  EXPECT_EQ(Pixel(103, 0), ::GetSysColor(COLOR_BTNFACE));   // no border drawn
}

TEST_F(FrameSplitterTest, ColourFlatAnd3dLooks)
{
  const COLORREF crShadow = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF crFace = ::GetSysColor(COLOR_BTNFACE);
  struct Case { int nStyle; COLORREF crBar, crTopBorder, crBottomBorder; } cases[] = {
    {CBarSplitterWnd::barStyle3d, crFace, crShadow, ::GetSysColor(COLOR_BTNHIGHLIGHT)},
    {CBarSplitterWnd::barStyleColour, crShadow, ::GetSysColor(COLOR_GRAYTEXT),
     ::GetSysColor(COLOR_BTNHIGHLIGHT)},
    {CBarSplitterWnd::barStyleFlat, crShadow, crShadow, crShadow},
    {7, crFace, crFace, crFace},   // an unknown style draws nothing
  };
  // The three points are the middle of the first column bar, the top border in that bar's gap, and
  // the bottom border (last row, 199) in the second gap. The unknown style comes right after the
  // flat one, so reading the face colour also proves that the shadow pixels were erased.
  for (const Case& c : cases) {
    Repaint(c.nStyle);
    EXPECT_EQ(Pixel(103, 40), c.crBar) << c.nStyle;
    EXPECT_EQ(Pixel(103, 0), c.crTopBorder) << c.nStyle;
    EXPECT_EQ(Pixel(208, 199), c.crBottomBorder) << c.nStyle;
  }
}

TEST(FrameSplitterLayoutWnd, ColumnBelowItsMinimumGivesItsRoomToTheFirst)
{
  CWnd wndHost;
  ASSERT_TRUE(wndHost.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 202, 100), NULL, 0));
  CBarSplitterWnd wndSplitter;
  // No panes are created here; only the sizes that RecalcLayout works out are looked at, through
  // GetColumnInfo.
  ASSERT_TRUE(wndSplitter.CreateStatic(&wndHost, 1, 2));
  wndSplitter.SetColumnInfo(0, 150, 0);
  wndSplitter.SetColumnInfo(1, 0, 60);
  ::MoveWindow(wndSplitter.m_hWnd, 0, 0, 202, 100, FALSE);
  // With 150 of the 202 px wanted by the first column, the second cannot reach its minimum of 60.
  // It drops to 0 rather than staying too narrow, and the first grows from 150 to 197.
  wndSplitter.RecalcLayout();
  int cx, cxMin;
  wndSplitter.GetColumnInfo(0, cx, cxMin);
  EXPECT_EQ(cx, 197);
  wndSplitter.GetColumnInfo(1, cx, cxMin);
  EXPECT_EQ(cx, 0);
  wndHost.DestroyWindow();
}
