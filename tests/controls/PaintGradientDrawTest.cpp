// Gradient painting into a 32-bit memory bitmap: colours by direction and a partial stretch.
#include "PaintTestApp.h"
#include "controls/MultiGradient.h"

#include <gtest/gtest.h>

namespace {

// Draws into a memory bitmap, so the colours read back do not depend on what is visible on the
// screen.
class PaintGradientDraw : public ::testing::Test
{
protected:
  void SetUp() override
  {
    HDC hScreen = ::GetDC(NULL);
    m_dc.CreateCompatibleDC(CDC::FromHandle(hScreen));
    m_bitmap.CreateCompatibleBitmap(CDC::FromHandle(hScreen), 100, 120);
    ::ReleaseDC(NULL, hScreen);
    m_pOld = m_dc.SelectObject(&m_bitmap);
    // A fill colour that no gradient here produces at the checked points, so an untouched pixel
    // can be told from a painted one.
    m_dc.FillSolidRect(0, 0, 100, 120, RGB(1, 2, 3));
  }
  // The bitmap must leave the DC before the members are destroyed: m_bitmap goes before m_dc, and
  // GDI does not delete a bitmap that is still selected.
  void TearDown() override { m_dc.SelectObject(m_pOld); }

  CDC m_dc;
  CBitmap m_bitmap;
  CBitmap* m_pOld = NULL;
};

TEST_F(PaintGradientDraw, PopupColoursTopToBottom)
{
  CMultiGradient grad;
  grad.m_nDirection = GRADIENT_TOP_TO_BOTTOM;
  grad.SetColours(3, RGB(0, 0, 200), RGB(0, 0, 200), RGB(255, 255, 255));
  RECT rc = {0, 0, 100, 120};
  // The three colours make two runs of 60 rows. Rows 0 to 59 are flat blue, and the fade starts at
  // row 60 and stops just short of white, hence the open range for row 119.
  grad.Draw(&m_dc, rc, 0, -1, 0);
  EXPECT_EQ(RGB(0, 0, 200), m_dc.GetPixel(50, 0));
  EXPECT_EQ(RGB(0, 0, 200), m_dc.GetPixel(50, 59));
  COLORREF crLast = m_dc.GetPixel(50, 119);
  EXPECT_GT(GetRValue(crLast), 240);
  EXPECT_LT(GetRValue(crLast), 255);
  EXPECT_LT(GetRValue(m_dc.GetPixel(50, 80)), GetRValue(m_dc.GetPixel(50, 100)));
}

TEST_F(PaintGradientDraw, BottomToTopStretchPaintsOnlyTheBottom)
{
  CMultiGradient grad;
  grad.m_nDirection = GRADIENT_BOTTOM_TO_TOP;
  grad.SetColours(2, RGB(200, 0, 0), RGB(200, 0, 0));
  RECT rc = {0, 0, 100, 120};
  // The stretch 0 to 10 is measured from the gradient's start, here the bottom edge, so it covers
  // rows 119 down to 110 and leaves row 109 alone.
  grad.Draw(&m_dc, rc, 0, 10, 0);
  EXPECT_EQ(RGB(200, 0, 0), m_dc.GetPixel(50, 119));
  EXPECT_EQ(RGB(200, 0, 0), m_dc.GetPixel(50, 110));
  EXPECT_EQ(RGB(1, 2, 3), m_dc.GetPixel(50, 109));
}

TEST_F(PaintGradientDraw, RightToLeftStartsAtTheRightEdge)
{
  CMultiGradient grad;
  grad.m_nDirection = GRADIENT_RIGHT_TO_LEFT;
  grad.SetColours(2, RGB(0, 0, 0), RGB(255, 255, 255));
  RECT rc = {0, 0, 100, 120};
  grad.Draw(&m_dc, rc, 0, -1, 0);
  EXPECT_EQ(RGB(0, 0, 0), m_dc.GetPixel(99, 60));
  // The leftmost pixel is step 99 of 100: 99 x 2.55 = 252.45, cut to 252.
  EXPECT_EQ(RGB(252, 252, 252), m_dc.GetPixel(0, 60));
}

}  // namespace
