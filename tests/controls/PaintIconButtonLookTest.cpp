// Icon button arithmetic: balanced colour shifts, state colours, image placement, icon choice.
#include "controls/IconButtonLook.h"

#include <gtest/gtest.h>

namespace {

// All channels move by the same amount, cut to what the nearest channel allows, so their
// differences survive. RGB(200, 100, 50) shifted by 100 moves only 55, where red reaches 255;
// shifted by -80 it moves only 50, where blue reaches 0. Shifts beyond 255 either way are refused
// and leave the colour as it was.
TEST(PaintIconButtonLook, ShiftKeepsTheBalance)
{
  struct Case { COLORREF cr; int nShift; UINT nAnswer; COLORREF expected; };
  const Case cases[] = {
    {RGB(255, 255, 255), -255, BTNST_OK, RGB(0, 0, 0)},
    {RGB(200, 100, 50), 100, BTNST_OK, RGB(255, 155, 105)},
    {RGB(200, 100, 50), -80, BTNST_OK, RGB(150, 50, 0)},
    {RGB(10, 20, 30), 0, BTNST_OK, RGB(10, 20, 30)},
    {RGB(10, 20, 30), -256, BTNST_BADPARAM, RGB(10, 20, 30)},
    {RGB(10, 20, 30), 256, BTNST_BADPARAM, RGB(10, 20, 30)},
  };
  for (const Case& c : cases) {
    COLORREF cr = c.cr;
    EXPECT_EQ(c.nAnswer, IconButtonShiftColour(&cr, c.nShift)) << c.nShift;
    EXPECT_EQ(c.expected, cr) << c.nShift;
  }
}

TEST(PaintIconButtonLook, FaceColourFollowsState)
{
  // Each value is its index plus one, so an expected number names the slot chosen: 3 is slot 2, 1
  // is slot 0 and 5 is slot 4. Hovering wins over focus.
  const COLORREF cr[BTNST_MAX_COLORS] = {1, 2, 3, 4, 5, 6};
  struct Case { BOOL bHover, bPressed, bFocused; COLORREF expected; };
  const Case cases[] = {
    {FALSE, FALSE, FALSE, 3}, {TRUE, FALSE, FALSE, 1}, {FALSE, TRUE, FALSE, 1},
    {FALSE, FALSE, TRUE, 5}, {TRUE, FALSE, TRUE, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, IconButtonFaceColour(cr, c.bHover, c.bPressed, c.bFocused));
}

TEST(PaintIconButtonLook, ImagePlacement)
{
  const RECT rcItem = {0, 0, 24, 25};
  struct Case { BOOL bCaption, bPressed, bCheckBox; LONG nLeft, nTop, nCaptionLeft; };
  const Case cases[] = {
    {FALSE, FALSE, FALSE, 4, 4, 0},  // centred: (24 - 16) / 2, (25 - 16) / 2
    {FALSE, TRUE, FALSE, 5, 5, 0},   // pressed offset (1, 1)
    {FALSE, TRUE, TRUE, 4, 4, 0},    // check-box mode does not move
    {TRUE, FALSE, FALSE, 3, 4, 19},  // margin 3, caption moves past margin and image
  };
  for (const Case& c : cases) {
    // The function moves the caption's left edge in place, so each case starts from a fresh copy.
    RECT rcCaption = rcItem;
    RECT rc = IconButtonPlaceImage(c.bCaption, rcItem, &rcCaption, c.bPressed, c.bCheckBox, 3, 1, 1, 16, 16);
    EXPECT_EQ(c.nLeft, rc.left);
    EXPECT_EQ(c.nTop, rc.top);
    EXPECT_EQ(16, rc.right - rc.left);
    EXPECT_EQ(c.nCaptionLeft, rcCaption.left);
  }
}

TEST(PaintIconButtonLook, ActiveIconWhileHoveredOrPressed)
{
  // The arguments are check-box mode, pressed or checked, and hovering. In check-box mode hovering
  // has no say.
  EXPECT_FALSE(IconButtonShowsActive(FALSE, FALSE, FALSE));
  EXPECT_TRUE(IconButtonShowsActive(FALSE, FALSE, TRUE));
  EXPECT_TRUE(IconButtonShowsActive(FALSE, TRUE, FALSE));
  EXPECT_FALSE(IconButtonShowsActive(TRUE, FALSE, TRUE));  // check-box: only while checked
  EXPECT_TRUE(IconButtonShowsActive(TRUE, TRUE, FALSE));
}

TEST(PaintIconButtonLook, GreyLevel)
{
  // The usual luma weights 0.299, 0.587 and 0.114 give 76.2, 149.7 and 29.1; the fraction is
  // dropped, not rounded, hence 149 for green.
  EXPECT_EQ(76, IconButtonGreyLevel(RGB(255, 0, 0)));
  EXPECT_EQ(149, IconButtonGreyLevel(RGB(0, 255, 0)));
  EXPECT_EQ(29, IconButtonGreyLevel(RGB(0, 0, 255)));
}

}  // namespace
