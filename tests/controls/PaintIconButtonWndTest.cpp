// Icon button as a face cell: state colours read back from the screen while the mouse comes
// and goes, no hover with the button held, double clicks, focus on disabling, the grey idle
// icon, setter answers, system colour changes and the tooltip.
#include "PaintTestApp.h"
#include "PaintTestRes.h"
#include "controls/IconButton.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0);
const UINT kCellId = 300, kOtherId = 301;

// A 16 x 16 opaque icon of one colour.
HICON MakeIcon(COLORREF cr)
{
  HDC hScreen = ::GetDC(NULL);
  HBITMAP hColour = ::CreateCompatibleBitmap(hScreen, 16, 16);
  HDC hdc = ::CreateCompatibleDC(hScreen);
  HGDIOBJ hOld = ::SelectObject(hdc, hColour);
  RECT rc = {0, 0, 16, 16};
  HBRUSH hbr = ::CreateSolidBrush(cr);
  ::FillRect(hdc, &rc, hbr);
  ::DeleteObject(hbr);
  ::SelectObject(hdc, hOld);
  ::DeleteDC(hdc);
  ::ReleaseDC(NULL, hScreen);
  // Rows of a monochrome bitmap are padded to 16 bits, so 16 pixels take 2 bytes. A zero mask bit
  // means the colour bitmap is drawn there.
  BYTE mask[16 * 2] = {};  // all opaque
  HBITMAP hMask = ::CreateBitmap(16, 16, 1, 1, mask);
  ICONINFO ii = {TRUE, 8, 8, hMask, hColour};
  // CreateIconIndirect copies both bitmaps, so the originals can be deleted right away.
  HICON hIcon = ::CreateIconIndirect(&ii);
  ::DeleteObject(hColour);
  ::DeleteObject(hMask);
  return hIcon;
}

// Stands in for the owner of the cells and counts the click notifications of kCellId alone; other
// buttons do not affect the count.
class CCellParent : public CWnd
{
public:
  int m_nClicks = 0;

protected:
  afx_msg void OnCellClicked() { m_nClicks++; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCellParent, CWnd)
  ON_BN_CLICKED(kCellId, OnCellClicked)
END_MESSAGE_MAP()

class PaintIconButtonWnd : public ::testing::Test
{
protected:
  void SetUp() override
  {
    PaintTestInit();
    ::SetCursorPos(0, 0);
    // Topmost, because the colours are read from the real screen and another window in front would
    // be read instead. The pointer was parked at the corner beforehand, so no test starts with the
    // cell hovered.
    ASSERT_TRUE(m_parent.CreateEx(WS_EX_TOPMOST, PaintWndClass(), "cells", WS_POPUP | WS_VISIBLE, 300, 200,
                                  200, 100, NULL, NULL));
    // The cell is 24 x 24 and the icon 16 x 16, so the icon covers 4 to 19. Pixel (1, 1) therefore
    // shows the background and (12, 12) the icon.
    RECT rcCell = {10, 10, 34, 34};
    ASSERT_TRUE(m_cell.Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, rcCell, &m_parent, kCellId));
    RECT rcOther = {60, 10, 120, 34};
    ASSERT_TRUE(m_other.Create("其他", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, rcOther, &m_parent,
                               kOtherId));
    // A face cell as the face picker sets it up.
    EXPECT_EQ((UINT)BTNST_OK, m_cell.SetIcons(MakeIcon(kRed), NULL));
    m_cell.SetTip("微笑", TRUE);
    m_cell.SetStateColour(BTNST_COLOR_BK_IN, kWhite);
    m_cell.SetStateColour(BTNST_COLOR_BK_OUT, kWhite);
    // The shift works on the stored colour, so it has to follow SetStateColour; white shifted by
    // -255 makes the hover background black.
    m_cell.ShiftStateColour(BTNST_COLOR_BK_IN, -255);
    ::SetForegroundWindow(m_parent.m_hWnd);
    ::SetActiveWindow(m_parent.m_hWnd);  // the focus lives in the active window
    Settle();
  }
  // Destroys the child windows too, while the C++ objects that wrap them still exist.
  void TearDown() override { m_parent.DestroyWindow(); }

  // Paints what is pending, then pumps for a moment so that the screen has the result before a
  // pixel is read.
  void Settle()
  {
    m_cell.UpdateWindow();
    PaintPumpFor(80);
  }
  COLORREF Pixel(int x, int y) { return PaintScreenPixel(m_cell.m_hWnd, x, y); }
  POINT CellCentre()
  {
    POINT pt = {12, 12};
    m_cell.ClientToScreen(&pt);
    return pt;
  }

  CCellParent m_parent;
  CIconButton m_cell;
  CButton m_other;
};

TEST_F(PaintIconButtonWnd, FaceCellLightsWhileTheMouseIsOver)
{
  // The cell was created as BS_PUSHBUTTON; it has to turn itself into an owner-drawn button.
  EXPECT_TRUE(m_cell.GetStyle() & BS_OWNERDRAW);
  EXPECT_EQ(kWhite, Pixel(1, 1));
  EXPECT_EQ(kRed, Pixel(12, 12));  // the icon, centred

  POINT pt = CellCentre();
  ::SetCursorPos(pt.x, pt.y);
  // The real pointer is moved first and the message is then sent directly, so the hover starts at
  // once and the pointer position agrees with it.
  m_cell.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(12, 12));
  EXPECT_TRUE(m_cell.IsHovering());
  Settle();
  EXPECT_EQ(kBlack, Pixel(1, 1));
  EXPECT_EQ(kRed, Pixel(12, 12));

  ::SetCursorPos(pt.x + 100, pt.y + 150);  // off the cell and its parent: the leave arrives
  // The leave comes through the queue at a time the test cannot fix, so it waits up to 3 seconds
  // for the state. The pointer is then at y 372, below the parent, which ends at y 300.
  ASSERT_TRUE(PaintPumpUntil([&] { return !m_cell.IsHovering(); }, 3000));
  Settle();
  EXPECT_EQ(kWhite, Pixel(1, 1));
}

TEST_F(PaintIconButtonWnd, NoHoverWithTheButtonHeld)
{
  POINT pt = CellCentre();
  ::SetCursorPos(pt.x, pt.y);
  // MK_LBUTTON in the message is what blocks the hover: a pointer dragged in with the button down
  // must not light the cell.
  m_cell.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(12, 12));
  EXPECT_FALSE(m_cell.IsHovering());
  ::SetCursorPos(0, 0);
}

TEST_F(PaintIconButtonWnd, DoubleClickCountsAsTwoClicks)
{
  const LPARAM lp = MAKELPARAM(12, 12);
  // Posted messages pass through the thread's message loop like real input. Windows reports the
  // second press as WM_LBUTTONDBLCLK, which an owner-drawn button normally answers with a
  // double-click notification instead of a second click, so the cell has to treat it as a plain
  // press.
  m_cell.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, lp);
  m_cell.PostMessage(WM_LBUTTONUP, 0, lp);
  m_cell.PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, lp);
  m_cell.PostMessage(WM_LBUTTONUP, 0, lp);
  PaintPumpFor(150);
  EXPECT_EQ(2, m_parent.m_nClicks);
  EXPECT_EQ(m_cell.m_hWnd, ::GetFocus());  // a click takes the focus
}

// The same quick pair of clicks dispatched without the thread's PreTranslateMessage, as the
// message loop of a blocking request does: still two clicks.
TEST_F(PaintIconButtonWnd, DoubleClickOutsideTheMainLoopCountsAsTwoClicks)
{
  const LPARAM lp = MAKELPARAM(12, 12);
  // SendMessage goes straight to the window procedure, so handling double clicks only in
  // PreTranslateMessage would count one click here.
  m_cell.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lp);
  m_cell.SendMessage(WM_LBUTTONUP, 0, lp);
  m_cell.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, lp);
  m_cell.SendMessage(WM_LBUTTONUP, 0, lp);
  PaintPumpFor(50);
  EXPECT_EQ(2, m_parent.m_nClicks);
}

TEST_F(PaintIconButtonWnd, DisablingMovesTheFocusOn)
{
  m_cell.SetFocus();
  ASSERT_EQ(m_cell.m_hWnd, ::GetFocus());
  // Windows leaves the focus on a window that gets disabled, which would swallow the keyboard. The
  // cell passes it on to the next tab stop, here m_other.
  m_cell.EnableWindow(FALSE);
  EXPECT_EQ(m_other.m_hWnd, ::GetFocus());
}

TEST_F(PaintIconButtonWnd, GreyIdleIconUntilHovered)
{
  // The handle value -2 is no icon but a request to make a grey idle copy of the first one. Red
  // has grey level 76, so the idle centre reads RGB(76, 76, 76), and hovering brings the coloured
  // icon back.
  ASSERT_EQ((UINT)BTNST_OK, m_cell.SetIcons(MakeIcon(kRed), (HICON)(INT_PTR)-2));
  Settle();
  EXPECT_EQ(RGB(76, 76, 76), Pixel(12, 12));
  POINT pt = CellCentre();
  ::SetCursorPos(pt.x, pt.y);
  m_cell.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(12, 12));
  Settle();
  EXPECT_EQ(kRed, Pixel(12, 12));
  ::SetCursorPos(0, 0);
}

TEST_F(PaintIconButtonWnd, LoadsIconResourceAtItsStoredSize)
{
  ASSERT_EQ((UINT)BTNST_OK, m_cell.LoadIcons(IDI_PAINT_FACE, 0));
  Settle();
  EXPECT_EQ(RGB(0, 160, 0), Pixel(4, 4));    // 16 x 16 centred in 24 x 24
  EXPECT_EQ(RGB(0, 160, 0), Pixel(19, 19));
  // One pixel left of the icon: had the icon been stretched to a larger size, this would not be
  // background.
  EXPECT_EQ(kWhite, Pixel(3, 12));
  EXPECT_EQ((UINT)BTNST_INVALIDRESOURCE, m_cell.LoadIcons(4242, 0));
}

TEST_F(PaintIconButtonWnd, SetterAnswersAndSystemColourReset)
{
  // There are six colours, so 6 is the first index out of range.
  EXPECT_EQ((UINT)BTNST_INVALIDINDEX, m_cell.SetStateColour(6, kRed));
  EXPECT_EQ((UINT)BTNST_INVALIDINDEX, m_cell.ShiftStateColour(6, 10));
  EXPECT_EQ((UINT)BTNST_BADPARAM, m_cell.ShiftStateColour(0, -256));
  EXPECT_EQ((UINT)BTNST_INVALIDPRESSEDSTYLE, m_cell.SetPressedStyle(2));
  EXPECT_EQ((UINT)BTNST_INVALIDRESOURCE, m_cell.SetIcons(NULL, NULL));
  // SetUp left this colour black; the refused calls above must not have changed it.
  EXPECT_EQ(kBlack, m_cell.GetStateColour(BTNST_COLOR_BK_IN));

  m_cell.SendMessage(WM_SYSCOLORCHANGE);
  // A system colour change throws away the custom colours as well: even slots are backgrounds and
  // return to the button face, odd slots are text colours.
  for (int i = 0; i < BTNST_MAX_COLORS; ++i)
    EXPECT_EQ(::GetSysColor(i % 2 == 0 ? COLOR_BTNFACE : COLOR_BTNTEXT), m_cell.GetStateColour(i)) << i;
}

// Makes the protected address buffer readable, so the test can measure what was stored.
class CCheckButton : public CIconButton
{
public:
  using CIconButton::m_szUrl;
};

TEST_F(PaintIconButtonWnd, CheckBoxModeTogglesAndAddressIsCutWhole)
{
  CCheckButton check;
  RECT rc = {130, 10, 190, 34};
  ASSERT_TRUE(check.Create("选", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, rc, &m_parent, 302));
  // The check-box type is replaced by BS_OWNERDRAW. The system keeps no check state for such a
  // button, so the control has to toggle and to answer BM_GETCHECK and BM_SETCHECK itself.
  EXPECT_EQ(BS_OWNERDRAW, (int)(check.GetStyle() & 0x1F));
  check.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  check.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(BST_CHECKED, (int)check.SendMessage(BM_GETCHECK));
  check.SendMessage(BM_SETCHECK, BST_UNCHECKED);
  EXPECT_EQ(BST_UNCHECKED, (int)check.SendMessage(BM_GETCHECK));

  std::string strLong;
  for (int i = 0; i < 150; ++i)
    strLong += "汉";  // 300 bytes of double-byte characters
  check.SetUrl(strLong.c_str());
  // At most 259 bytes fit. That is an odd number, so the cut goes back to 129 whole characters of
  // 2 bytes, 258 in all; half a character would garble the end.
  EXPECT_EQ(258u, strlen(check.m_szUrl));  // 259 would end inside a character
  check.SetUrl(NULL);
  EXPECT_EQ(0u, strlen(check.m_szUrl));
}

TEST_F(PaintIconButtonWnd, TooltipCarriesTheRemark)
{
  CToolTipCtrl& tip = m_cell.GetToolTip();
  ASSERT_NE((HWND)NULL, tip.m_hWnd);
  EXPECT_EQ(1, tip.GetToolCount());
  char szText[80] = "";
  TOOLINFOA ti = {};
  ti.cbSize = sizeof(ti);
  // A tool is found by window and id together, so both must match what the button registered: its
  // own handle and id 1.
  ti.hwnd = m_cell.m_hWnd;
  ti.uId = 1;
  ti.lpszText = szText;
  tip.SendMessage(TTM_GETTEXTA, sizeof(szText), (LPARAM)&ti);
  EXPECT_STREQ("微笑", szText);
}

}  // namespace
