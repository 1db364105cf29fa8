// Wait bar window: the six bands read back from the screen, one tick moving them, and the
// animation timer starting and stopping.
#include "PaintTestApp.h"
#include "controls/WaitBar.h"

#include <gtest/gtest.h>

namespace {

COLORREF Grey(int n) { return RGB(n, n, n); }

class PaintWaitBarWnd : public ::testing::Test
{
protected:
  void SetUp() override
  {
    PaintTestInit();
    ASSERT_TRUE(m_parent.CreateEx(WS_EX_TOPMOST, PaintWndClass(), "wait", WS_POPUP | WS_VISIBLE, 300, 400, 200,
                                  60, NULL, NULL));
    RECT rc = {10, 10, 110, 30};  // 100 px: five bands of 16 px and a last one of 20
    ASSERT_TRUE(m_bar.Create("", WS_CHILD | WS_VISIBLE, rc, &m_parent));
  }
  void TearDown() override { m_parent.DestroyWindow(); }

  // The colour at the middle of each band.
  void ReadBands(COLORREF crBands[6])
  {
    m_bar.UpdateWindow();
    PaintPumpFor(80);
    const int nMiddles[6] = {8, 24, 40, 56, 72, 90};
    for (int i = 0; i < 6; ++i)
      crBands[i] = PaintScreenPixel(m_bar.m_hWnd, nMiddles[i], 10);
  }

  CWnd m_parent;
  CWaitBar m_bar;
};

TEST_F(PaintWaitBarWnd, BandsShowAndOneTickMovesThem)
{
  COLORREF cr[6];
  m_bar.SetColors(Grey(0), Grey(255));
  m_bar.DrawBar();
  ReadBands(cr);
  const COLORREF start[6] = {Grey(255), Grey(170), Grey(85), Grey(0), Grey(85), Grey(170)};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(start[i], cr[i]) << i;
  EXPECT_EQ(Grey(170), PaintScreenPixel(m_bar.m_hWnd, 99, 10));  // the last band reaches the edge
  EXPECT_EQ(Grey(85), PaintScreenPixel(m_bar.m_hWnd, 79, 10));
  EXPECT_EQ(Grey(170), PaintScreenPixel(m_bar.m_hWnd, 80, 10));

  m_bar.SendMessage(WM_TIMER, 1);
  ReadBands(cr);
  const COLORREF ticked[6] = {Grey(170), Grey(255), Grey(170), Grey(85), Grey(0), Grey(85)};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(ticked[i], cr[i]) << i;
}

TEST_F(PaintWaitBarWnd, AnimationRunsUntilStopped)
{
  m_bar.SetColors(RGB(0, 0, 200), Grey(255));
  m_bar.StartAnimation(20);
  ASSERT_TRUE(PaintPumpUntil([&] { return m_bar.GetBandColour(4) == RGB(0, 0, 200); }, 3000));
  m_bar.StopAnimation();
  COLORREF crBefore[6];
  for (int i = 0; i < 6; ++i)
    crBefore[i] = m_bar.GetBandColour(i);
  PaintPumpFor(120);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(crBefore[i], m_bar.GetBandColour(i)) << i;
}

TEST_F(PaintWaitBarWnd, BackgroundOnlyBeforeColours)
{
  m_bar.DrawBar();
  COLORREF cr[6];
  ReadBands(cr);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(Grey(255), cr[i]) << i;
}

}  // namespace
