// Bitmap menu core: template steps, accelerator padding, item sizes, boxes and colours.
#include "controls/BitmapMenuLayout.h"

#include <gtest/gtest.h>

namespace {

// Appends one template item: flags, the id unless a popup, UTF-16 text with its NUL.
void AddItem(std::vector<BYTE>& data, WORD wFlags, WORD wID, const wchar_t* psz)
{
  data.push_back((BYTE)wFlags);
  data.push_back((BYTE)(wFlags >> 8));
  if (!(wFlags & 0x10)) {
    data.push_back((BYTE)wID);
    data.push_back((BYTE)(wID >> 8));
  }
  for (const wchar_t* p = psz;; ++p) {
    data.push_back((BYTE)*p);
    data.push_back((BYTE)(*p >> 8));
    if (*p == 0)
      break;
  }
}

std::string Steps(const std::vector<CMenuTemplateStep>& steps)
{
  std::string str;
  for (const CMenuTemplateStep& s : steps) {
    if (s.nKind == CMenuTemplateStep::stepClose) {
      str += ")";
      continue;
    }
    str += s.nKind == CMenuTemplateStep::stepPopup ? "P" : "I";
    str += std::to_string(s.nID);
    for (wchar_t ch : s.strText)
      str += (char)ch;
    str += s.nKind == CMenuTemplateStep::stepPopup ? "(" : " ";
  }
  return str;
}

RECT Rect(int l, int t, int r, int b) { return RECT{l, t, r, b}; }
bool Same(const RECT& a, const RECT& b)
{
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

TEST(FrameMenuLayout, TemplateStepsOpenAndCloseLevels)
{
  // Bar "S" (popup, last): items 1 "a", popup "b" with item 2 "c" (last), item 0 "" (last).
  std::vector<BYTE> data = {0, 0, 0, 0};
  AddItem(data, 0x10 | 0x80, 0, L"S");
  AddItem(data, 0, 1, L"a");
  AddItem(data, 0x10, 0, L"b");
  AddItem(data, 0x80, 2, L"c");
  AddItem(data, 0x80, 0, L"");
  std::vector<CMenuTemplateStep> steps;
  ASSERT_TRUE(CBitmapMenuLayout::ParseMenuTemplate(data.data(), data.size(), steps));
  EXPECT_EQ(Steps(steps), "P0S(I1a P0b(I2c )I0 ))");
  EXPECT_EQ(steps[0].nFlags, 0x10u);   // the end mark is removed

  // The header's offset is honoured; a cut template is refused with nothing built.
  std::vector<BYTE> offset = {0, 0, 2, 0, 0xEE, 0xEE};
  AddItem(offset, 0x80, 7, L"x");
  ASSERT_TRUE(CBitmapMenuLayout::ParseMenuTemplate(offset.data(), offset.size(), steps));
  EXPECT_EQ(Steps(steps), "I7x )");
  for (size_t nCut : {size_t(0), size_t(3), size_t(8), data.size() - 1}) {
    EXPECT_FALSE(CBitmapMenuLayout::ParseMenuTemplate(data.data(), nCut, steps)) << nCut;
    EXPECT_TRUE(steps.empty());
  }
}

TEST(FrameMenuLayout, AcceleratorsStartInOneColumn)
{
  // 10 px a character, so padding is visible in the character count.
  auto width = [](const std::wstring& str, void*) { return (int)str.size() * 10; };
  std::vector<std::wstring> texts = {L"Open\tCtrl+O", L"Save as\tCtrl+S", L"Quit", L""};
  CBitmapMenuLayout::AlignAccelerators(texts, width, nullptr);
  EXPECT_EQ(texts[0], L"Open    \tCtrl+O");   // as wide as "Save as" plus one space
  EXPECT_EQ(texts[1], L"Save as \tCtrl+S");
  EXPECT_EQ(texts[2], L"Quit");               // no tab: unchanged
  EXPECT_EQ(texts[3], L"");
  // A font whose space has no width still ends.
  std::vector<std::wstring> stuck = {L"a\tb", L"long label"};
  CBitmapMenuLayout::AlignAccelerators(stuck, [](const std::wstring&, void*) { return 0; },
                                       nullptr);
  EXPECT_EQ(stuck[0], L"a\tb");

  std::wstring strLabel, strAccel;
  CBitmapMenuLayout::SplitItemText(L"left\tmiddle\tright", strLabel, strAccel);
  EXPECT_EQ(strLabel, L"left");
  EXPECT_EQ(strAccel, L"right");
  CBitmapMenuLayout::SplitItemText(L"plain", strLabel, strAccel);
  EXPECT_EQ(strLabel, L"plain");
  EXPECT_EQ(strAccel, L"");
}

TEST(FrameMenuLayout, ItemSizes)
{
  struct Case { BOOL bSeparator; int cxText, cyMenu, nExtra; int cx, cy; } cases[] = {
    {TRUE, 50, 19, 0, 0, 9},      // separator: half the menu height
    {FALSE, 50, 19, 0, 83, 19},   // 50 + 2 x 16 + 1; 15 + 4 = 19
    {FALSE, 50, 18, 0, 83, 19},   // still 19 with a lower menu bar
    {FALSE, 50, 22, 0, 83, 22},
    {FALSE, 50, 19, 3, 83 + 3 * 10 + 2 * 4 + 4, 19},   // a row of three 10-px extra images
  };
  for (const Case& c : cases) {
    CMenuItemSize size = CBitmapMenuLayout::MeasureItem(c.bSeparator, c.cxText, c.cyMenu, 16, 15,
                                               c.nExtra, 10);
    EXPECT_EQ(size.cx, c.cx) << c.cyMenu << " " << c.nExtra;
    EXPECT_EQ(size.cy, c.cy) << c.cyMenu << " " << c.nExtra;
  }
}

TEST(FrameMenuLayout, ItemBoxesOfBothLooks)
{
  CMenuItemBoxes b = CBitmapMenuLayout::ItemBoxes(Rect(0, 0, 100, 19), 16, 15);
  EXPECT_EQ(b.dy, 0);
  EXPECT_EQ(b.g, 2);
  EXPECT_TRUE(Same(b.rcPicture, Rect(1, 1, 19, 18)));
  EXPECT_TRUE(Same(b.rcPictureFrame, Rect(0, 0, 20, 19)));
  EXPECT_TRUE(Same(b.rcText, Rect(25, 1, 100, 18)));
  EXPECT_TRUE(Same(b.rcAccel, Rect(25, 1, 84, 18)));
  EXPECT_TRUE(Same(b.rcCheckClassic, Rect(1, 2, 17, 17)));
  EXPECT_TRUE(Same(b.rcCheckFlat, Rect(2, 2, 18, 18)));
  EXPECT_TRUE(Same(b.rcColumn, Rect(0, 0, 21, 19)));
  // A taller item centres the picture; a lower one never moves it up.
  EXPECT_EQ(CBitmapMenuLayout::ItemBoxes(Rect(0, 40, 100, 64), 16, 15).dy, 2);
  EXPECT_TRUE(Same(CBitmapMenuLayout::ItemBoxes(Rect(0, 40, 100, 64), 16, 15).rcPicture,
                   Rect(1, 43, 19, 60)));
  EXPECT_EQ(CBitmapMenuLayout::ItemBoxes(Rect(0, 0, 100, 10), 16, 15).dy, 0);
}

TEST(FrameMenuLayout, LookAndColours)
{
  const COLORREF crGrey = RGB(192, 192, 192), crWhite = RGB(255, 255, 255);
  EXPECT_EQ(CBitmapMenuLayout::ChooseLook(FALSE, crGrey, crGrey), CBitmapMenuLayout::lookClassic);
  EXPECT_EQ(CBitmapMenuLayout::ChooseLook(FALSE, crGrey, crWhite), CBitmapMenuLayout::lookFlat);
  EXPECT_EQ(CBitmapMenuLayout::ChooseLook(TRUE, crGrey, crWhite), CBitmapMenuLayout::lookClassic);

  struct Case { COLORREF cr; double d; COLORREF crResult; } cases[] = {
    {RGB(0, 0, 128), 0.7, RGB(178, 178, 216)},
    {RGB(10, 36, 106), 0.85, RGB(218, 222, 232)},
    {RGB(10, 36, 106), 1.0, RGB(255, 255, 255)},
    {RGB(10, 36, 106), 0.0, RGB(10, 36, 106)},     // outside (0, 1]: unchanged
    {RGB(10, 36, 106), 1.5, RGB(10, 36, 106)},
    {RGB(10, 36, 106), -0.2, RGB(10, 36, 106)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CBitmapMenuLayout::LightenColour(c.cr, c.d), c.crResult) << c.d;

  const int kTick[7] = {2, 3, 4, 3, 2, 1, 0};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(CBitmapMenuLayout::TickTop(i), kTick[i]);
}
