// The countdown boxes' styles, answers at zero and layout moves, and which addresses may be
// handed to the browser.
#include "framework/CountdownBoxCore.h"

#include <gtest/gtest.h>

namespace {

// Checks the countdown box's rules as plain functions, with no window made. A style number gives
// the icon and whether Cancel is enabled, and that second answer alone decides the reply at zero.
// The layout functions change a struct in place, so each case starts from a new SampleLayout.
TEST(CountdownStyle, IconAndCancelByStyle) {
  // The rows read as an icon part plus a low part: 33 is 32 + 1, a question with Cancel, and 48
  // has no low part and no Cancel. Style 0 still gets the information icon, while 7 gets none.
  struct Row { int nStyle; CountdownIcon icon; BOOL bCancel; int nAnswerAtZero; } rows[] = {
      {0, COUNTDOWN_ICON_INFORMATION, FALSE, COUNTDOWN_OK},
      {16, COUNTDOWN_ICON_ERROR, FALSE, COUNTDOWN_OK},
      {33, COUNTDOWN_ICON_QUESTION, TRUE, COUNTDOWN_CANCEL},
      {48, COUNTDOWN_ICON_EXCLAMATION, FALSE, COUNTDOWN_OK},
      {65, COUNTDOWN_ICON_INFORMATION, TRUE, COUNTDOWN_CANCEL},
      {7, COUNTDOWN_ICON_NONE, TRUE, COUNTDOWN_CANCEL},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(GetCountdownIcon(row.nStyle), row.icon) << row.nStyle;
    EXPECT_EQ(IsCountdownCancelEnabled(row.nStyle), row.bCancel) << row.nStyle;
    EXPECT_EQ(GetCountdownTimeoutAnswer(IsCountdownCancelEnabled(row.nStyle)), row.nAnswerAtZero);
  }
}

TEST(CountdownStyle, NoticeCountsTenSecondsUnlessGivenMore) {
  int n30 = 30, n0 = 0, nMinus = -4;
  EXPECT_EQ(GetNoticeSeconds(&n30), 30);
  EXPECT_EQ(GetNoticeSeconds(&n0), 10);
  EXPECT_EQ(GetNoticeSeconds(&nMinus), 10);
  EXPECT_EQ(GetNoticeSeconds(nullptr), 10);
  // Needed height less the height there is: 52 - 40 = 12. Text that already fits gives 0, not a
  // negative number.
  EXPECT_EQ(GetMissingTextHeight(52, 40), 12);
  EXPECT_EQ(GetMissingTextHeight(30, 40), 0);
}

CountdownLayout SampleLayout() {
  CountdownLayout layout = {};
  layout.cxWindow = 280;
  layout.cyWindow = 130;
  layout.nClientWidth = 270;
  layout.rcText = {60, 18, 255, 68};
  layout.rcSeconds = {225, 81, 250, 94};
  layout.rcOk = {60, 75, 135, 104};
  layout.rcCancel = {143, 75, 218, 104};
  return layout;
}

TEST(CountdownLayoutMoves, ExtraHeightMovesButtonsAndLabelDownAndGrowsTheText) {
  CountdownLayout layout = SampleLayout();
  // The text keeps its top and grows at the bottom, 68 + 16 = 84. Buttons and label move whole: 75
  // + 16 = 91 for OK, 81 + 16 = 97 for the label.
  ApplyCountdownExtraHeight(layout, 16);
  EXPECT_EQ(layout.cyWindow, 146);
  EXPECT_EQ(layout.cxWindow, 280);
  EXPECT_EQ(layout.rcText.top, 18);
  EXPECT_EQ(layout.rcText.bottom, 84);
  EXPECT_EQ(layout.rcOk.top, 91);
  EXPECT_EQ(layout.rcCancel.bottom, 120);
  EXPECT_EQ(layout.rcSeconds.top, 97);
  EXPECT_EQ(layout.rcOk.left, 60);
  CountdownLayout same = SampleLayout();
  ApplyCountdownExtraHeight(same, 0);
  EXPECT_EQ(same.cyWindow, 130);
}

TEST(CountdownLayoutMoves, ExtraWidthMovesButtonsAndLabelRightAndHideCancelCentresOk) {
  CountdownLayout layout = SampleLayout();
  ApplyCountdownExtraWidth(layout, 40);
  EXPECT_EQ(layout.cxWindow, 320);
  EXPECT_EQ(layout.rcText.right, 295);
  EXPECT_EQ(layout.rcText.left, 60);
  EXPECT_EQ(layout.rcSeconds.left, 265);
  EXPECT_EQ(layout.rcOk.left, 100);
  EXPECT_EQ(layout.rcCancel.left, 183);
  CentreCountdownOk(layout);
  // The client width has grown as well, 270 + 40 = 310, which gives 117 in whole numbers. Centring
  // on the window width of 320 would give 122.
  EXPECT_EQ(layout.rcOk.left, (310 - 75) / 2);
  EXPECT_EQ(layout.rcOk.right - layout.rcOk.left, 75);
  EXPECT_EQ(layout.rcOk.top, 75);
}

TEST(CountdownLinks, OnlyPlainWebAddressesAreOpened) {
  // The scheme matches in either case but needs something after it, and a blank refuses an address
  // that begins well. Null is answered FALSE.
  struct Row { const char* psz; BOOL bOk; } rows[] = {
      {"http://www.example.com/result?id=5", TRUE},
      {"HTTPS://example.com/", TRUE},
      {"http://", FALSE},
      {"C:\\Windows\\system32\\calc.exe", FALSE},
      {"file:///C:/x.exe", FALSE},
      {"http://a.com/\" -extoff", FALSE},
      {"http://a.com/ x", FALSE},
      {"", FALSE},
      {nullptr, FALSE},
  };
  for (const Row& row : rows) EXPECT_EQ(IsWebAddress(row.psz), row.bOk) << (row.psz ? row.psz : "null");
}

}  // namespace
