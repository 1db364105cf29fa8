// GDI wrappers drawn into a memory bitmap and read back pixel by pixel.
#include "AfxWinTestApp.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kBack = RGB(255, 255, 255), kTL = RGB(10, 20, 30), kBR = RGB(200, 100, 50);

class GdiTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CClientDC dcScreen(NULL);
    ASSERT_TRUE(m_dc.CreateCompatibleDC(&dcScreen));
    ASSERT_TRUE(m_bitmap.CreateCompatibleBitmap(&dcScreen, 20, 20));
    m_pOld = m_dc.SelectObject(&m_bitmap);
    m_dc.FillSolidRect(0, 0, 20, 20, kBack);
  }
  void TearDown() override { m_dc.SelectObject(m_pOld); }
  CDC m_dc;
  CBitmap m_bitmap;
  CBitmap* m_pOld = NULL;
};

struct PixelCase
{
  int x, y;
  COLORREF clr;
};

TEST_F(GdiTest, Draw3dRectFramesWithTwoColours)
{
  m_dc.Draw3dRect(CRect(2, 3, 12, 9), kTL, kBR);  // 10 x 6
  const PixelCase cases[] = {
    {2, 3, kTL}, {10, 3, kTL}, {2, 7, kTL},      // top row and left column
    {11, 3, kBR}, {11, 8, kBR}, {2, 8, kBR},     // right column and bottom row own the corners
    {3, 4, kBack}, {10, 7, kBack},               // inside untouched
    {1, 3, kBack}, {12, 5, kBack}, {5, 9, kBack} // outside untouched
  };
  for (const PixelCase& c : cases)
    EXPECT_EQ(c.clr, m_dc.GetPixel(c.x, c.y)) << c.x << "," << c.y;
}

TEST_F(GdiTest, SelectionAnswersThePreviousObject)
{
  CPen pen(PS_SOLID, 1, kBR);
  CBrush brush(kTL);
  CPen* pOldPen = m_dc.SelectObject(&pen);
  CBrush* pOldBrush = m_dc.SelectObject(&brush);
  ASSERT_TRUE(pOldPen != NULL && pOldBrush != NULL);
  m_dc.Rectangle(4, 4, 10, 10);
  EXPECT_EQ(kBR, m_dc.GetPixel(4, 4));  // the pen's outline
  EXPECT_EQ(kTL, m_dc.GetPixel(6, 6));  // the brush's inside
  EXPECT_EQ((HGDIOBJ)pen.m_hObject, m_dc.SelectObject(pOldPen)->m_hObject);
  EXPECT_EQ((HGDIOBJ)brush.m_hObject, m_dc.SelectObject(pOldBrush)->m_hObject);
  CRgn rgn;
  ASSERT_TRUE(rgn.CreateRectRgn(0, 0, 5, 5));
  EXPECT_TRUE(rgn.PtInRegion(4, 4));
  EXPECT_FALSE(rgn.PtInRegion(5, 5));
}

}  // namespace
