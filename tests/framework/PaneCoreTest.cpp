// Pane base sizes, table pane room rules, notice texts and the look-on toast's place.
#include "framework/GameFormViewCore.h"
#include "framework/GameTableViewCore.h"
#include "framework/LookOnRequestWndPlace.h"
#include "framework/NoticeDownloadCore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(PaneSize, RepeatedAndEmptySizesReportNoChange) {
  CPaneSize size;
  EXPECT_TRUE(size.Update(300, 200));
  EXPECT_FALSE(size.Update(300, 200));  // the same size twice
  // A size with a zero side is refused and the stored one kept, so restoring the frame to 300 x
  // 200 would again count as no change.
  EXPECT_FALSE(size.Update(0, 0));      // a minimised frame
  EXPECT_FALSE(size.Update(0, 150));
  EXPECT_FALSE(size.Update(150, 0));
  EXPECT_EQ(300, size.nWidth);
  EXPECT_EQ(200, size.nHeight);
  // A change of one side alone is enough.
  EXPECT_TRUE(size.Update(300, 201));
  EXPECT_EQ(201, size.nHeight);
}

TEST(PaneSize, PlacementGrowsOnePixelOnEverySide) {
  // The origin moves back by 1 and each extent grows by 2: the right edge goes from 10 + 100 = 110
  // to 9 + 102 = 111, one pixel further out.
  int x = 10, y = 20, cx = 100, cy = 50;
  GrowPanePlacement(&x, &y, &cx, &cy);
  EXPECT_EQ(9, x);
  EXPECT_EQ(19, y);
  EXPECT_EQ(102, cx);
  EXPECT_EQ(52, cy);
}

TEST(TableRoomRules, IdleLimitChangeAndRandomTableFollowTheRoomKind) {
  struct Row {
    // The flags stand for random seat, table change and auto-match, in that order.
    TableRoomKind room;
    int nLimit;      // after InitIdleTimeout from 0
    UINT nPeriod;    // of StartIdleTimer with that limit
    BOOL bChange, bRandom;
  } rows[] = {
      {{FALSE, FALSE, FALSE}, 0, 0, FALSE, FALSE},
      {{TRUE, FALSE, FALSE}, 0, 0, FALSE, FALSE},   // random seat without the table-change bit
      {{FALSE, TRUE, FALSE}, 0, 0, FALSE, FALSE},
      {{TRUE, TRUE, FALSE}, 120, 120000, TRUE, FALSE},
      {{TRUE, TRUE, TRUE}, 120, 120000, FALSE, TRUE},  // auto-match sends no table change
      {{FALSE, FALSE, TRUE}, 0, 0, FALSE, TRUE},
  };
  for (const Row& r : rows) {
    // Only rooms with both of the first two flags get the 120 s limit, and the timer period is
    // that limit in milliseconds. Changing table needs the same two flags and no auto-match; the
    // random table depends on auto-match alone.
    int nLimit = IdleLimitForRoom(r.room, 0);
    EXPECT_EQ(r.nLimit, nLimit);
    EXPECT_EQ(r.nPeriod, IdleTimerPeriod(r.room, nLimit));
    EXPECT_EQ(r.bChange, CanChangeTable(r.room));
    EXPECT_EQ(r.bRandom, CanRandomTable(r.room));
  }
  TableRoomKind both = {TRUE, TRUE, FALSE};
  EXPECT_EQ(0u, IdleTimerPeriod(both, 0));  // a limit under 1 s starts nothing
}

TEST(NoticeTexts, FieldsAddressAndMarker) {
  char szBase[NOTICE_BASE_BYTES], szPath[NOTICE_PATH_BYTES], szFile[NOTICE_PATH_BYTES];
  // The last number becomes the file name's prefix and the game id its second part, so 5 and 77
  // give 5_77.txt. The directory must bring its own trailing backslash.
  ASSERT_TRUE(MakeNoticeFields(szBase, szPath, szFile, "notice.example.com/room", 77,
                               "C:\\vorn\\temp\\", 5));
  EXPECT_STREQ("notice.example.com/room", szBase);
  EXPECT_STREQ("/notify/game/77.txt", szPath);
  EXPECT_STREQ("C:\\vorn\\temp\\5_77.txt", szFile);
  // The join always puts in a slash, and the path starts with one too, hence the double slash. A
  // base that already has a scheme, in either case, gets no second one.
  EXPECT_STREQ("http://notice.example.com/room//notify/game/77.txt",
               (LPCSTR)MakeNoticeAddress(szBase, szPath));
  EXPECT_STREQ("HTTP://h//notify/game/1.txt", (LPCSTR)MakeNoticeAddress("HTTP://h", "/notify/game/1.txt"));

  std::string strLongDir(300, 'd');
  EXPECT_FALSE(MakeNoticeFields(szBase, szPath, szFile, "h", 1, strLongDir.c_str(), 1));
  // Fields that don't fit make the call fail instead of being cut to a wrong address or file.
  std::string strLongBase(64, 'b');
  EXPECT_FALSE(MakeNoticeFields(szBase, szPath, szFile, strLongBase.c_str(), 1, "t\\", 1));

  EXPECT_TRUE(IsNoticeStart("<notify>hello", 13));
  EXPECT_TRUE(IsNoticeStart("<NOTIFY>", 8));
  EXPECT_TRUE(IsNoticeStart("<NoTiFy>x", 9));
  // The marker is 8 bytes long, so 6 bytes can't hold it. It must also stand at the very start:
  // even one blank before it counts as no notice.
  EXPECT_FALSE(IsNoticeStart("<notif", 6));
  EXPECT_FALSE(IsNoticeStart("<html><notify>", 14));
  EXPECT_FALSE(IsNoticeStart(" <notify>", 9));

  // The text ends at the first NUL or at the given length, whichever comes first: 6 bytes give 4
  // characters here, and a length of 3 cuts before the a.
  const char data[] = {'<', 'n', '>', 'a', '\0', 'b'};
  EXPECT_STREQ("<n>a", (LPCSTR)NoticeTextOf(data, sizeof(data)));
  EXPECT_STREQ("<n>", (LPCSTR)NoticeTextOf(data, 3));
}

TEST(LookOnToastPlace, SizeAndEdgesScaleWithTheScreen) {
  // Main window 0..1000 x 0..700 on a work area ending at 760.
  LookOnToastPlace p96 = PlaceLookOnToast(1000, 700, 760, 96, 96);
  EXPECT_EQ(160, p96.nWidth);
  EXPECT_EQ(80, p96.nHeight);
  EXPECT_EQ(1000 - 160 - 10, p96.nLeft);
  EXPECT_EQ(10 + 60, p96.nRaise);
  // Lengths scale by 120 / 96 = 1.25, so 160 becomes 200 and the margin 10 becomes 12.5, cut to
  // 12. The 760 - 700 = 60 pixels between window and work area are already screen pixels and
  // aren't scaled.
  LookOnToastPlace p120 = PlaceLookOnToast(1000, 700, 760, 120, 120);
  EXPECT_EQ(200, p120.nWidth);
  EXPECT_EQ(100, p120.nHeight);
  EXPECT_EQ(1000 - 200 - 12, p120.nLeft);  // 12 pixels in from the right edge
  EXPECT_EQ(12 + 60, p120.nRaise);         // and from the bottom edge
}

}  // namespace
