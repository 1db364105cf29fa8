// The framework notifications' payloads: fields read only within the payload, the texts of the
// table-ending notices, the opening hours, the result link and the score entries.
#include "framework/GameNotifyCore.h"
#include "framework/GameNotifyHandler.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Stores n least significant byte first, growing a short vector with zero bytes. The shift is done
// on the unsigned value, so -7 becomes F9 FF FF FF.
void PutInt(std::vector<BYTE>& v, size_t nOffset, int32_t n) {
  if (v.size() < nOffset + 4) v.resize(nOffset + 4);
  for (int i = 0; i < 4; ++i) v[nOffset + i] = (BYTE)((uint32_t)n >> (8 * i));
}

TEST(NotifyFields, ReadOnlyWithinThePayload) {
  std::vector<BYTE> v;
  // The write at offset 4 grows the empty vector to 8 bytes, so the field ends exactly where the
  // payload does.
  PutInt(v, 4, -7);
  int32_t n = 0;
  EXPECT_TRUE(ReadNotifyInt(v.data(), 8, 4, &n));
  EXPECT_EQ(n, -7);
  // The length passed in decides, not the buffer behind it: 7 cuts off the field's last byte
  // although the vector still holds it.
  EXPECT_FALSE(ReadNotifyInt(v.data(), 7, 4, &n));
  EXPECT_FALSE(ReadNotifyInt(v.data(), 8, -1, &n));
  EXPECT_FALSE(ReadNotifyInt(nullptr, 8, 0, &n));
  const char abText[] = "xxxxxxxxhello";  // no NUL within the 13 bytes read
  CString s;
  // The text runs from offset 8 to the stated length when no NUL comes first: 13 - 8 gives five
  // characters, 11 - 8 gives three.
  EXPECT_TRUE(ReadNotifyText((const BYTE*)abText, 13, 8, s));
  EXPECT_EQ(std::string(s), "hello");
  EXPECT_TRUE(ReadNotifyText((const BYTE*)abText, 11, 8, s));
  EXPECT_EQ(std::string(s), "hel");
  // Here the text would start at 8, behind the 7 bytes of the payload, so the read fails instead
  // of giving an empty text.
  EXPECT_FALSE(ReadNotifyText((const BYTE*)abText, 7, 8, s));
}

TEST(NotifyTexts, LimitNotices) {
  EXPECT_EQ(std::string(MakeLimitNoticeText(NOTIFY_SILVER_EXHAUSTED, "甲", 0)),
            "甲的银子不够了，这一桌游戏结束。");
  EXPECT_EQ(std::string(MakeLimitNoticeText(NOTIFY_PLAYER_ROUND_LIMIT, "甲", 30)),
            "甲的总局数超出限制(30局)，这一桌游戏结束。");
  EXPECT_EQ(std::string(MakeLimitNoticeText(NOTIFY_TABLE_ROUND_LIMIT, "", 99)),
            "这一桌的局数超出限制(99局)，游戏结束。");
  // An id that is not one of the limit notices yields an empty text, not a generic sentence.
  EXPECT_EQ(std::string(MakeLimitNoticeText(211000, "甲", 0)), "");
}

TEST(NotifyTexts, OpeningHoursListEachPeriod) {
  // The count is at offset 8, up to eight start times begin at 28 and their end times at 60, so a
  // full payload is 60 + 8 * 4 = 92 bytes. A time is hour * 100 + minute: 2230 reads as 22点30分.
  std::vector<BYTE> v(92, 0);
  PutInt(v, 8, 2);
  PutInt(v, 28, 800);
  PutInt(v, 32, 1400);
  PutInt(v, 60, 1200);
  PutInt(v, 64, 2230);
  CString s;
  int nPeriods = 0;
  ASSERT_TRUE(MakeOpenHoursText(v.data(), (int)v.size(), s, &nPeriods));
  EXPECT_EQ(nPeriods, 2);
  EXPECT_EQ(std::string(s),
            "已超出限定时间，不能继续游戏。下列时间段开放：\r\n\r\n"
            "8点00分 ~ 12点00分\r\n14点00分 ~ 22点30分\r\n");
  // No period: the first sentence alone; a count beyond the payload is refused.
  std::vector<BYTE> none(12, 0);
  ASSERT_TRUE(MakeOpenHoursText(none.data(), 12, s, &nPeriods));
  EXPECT_EQ(nPeriods, 0);
  EXPECT_EQ(std::string(s), "已超出限定时间，不能继续游戏。");
  // Eight periods are within the limit of the list, but their times cannot lie in 12 bytes. The
  // result is a refusal, not a shortened list.
  PutInt(none, 8, 8);
  EXPECT_FALSE(MakeOpenHoursText(none.data(), 12, s, &nPeriods));
  // A count above 8 lists eight.
  std::vector<BYTE> many(92, 0);
  PutInt(many, 8, 1000);
  // The count of 1000 is cut to eight before it is held against the size. Otherwise these 92 bytes
  // would be too few and the call would fail.
  ASSERT_TRUE(MakeOpenHoursText(many.data(), 92, s, &nPeriods));
  EXPECT_EQ(nPeriods, 8);
}

// What follows the first bar is kept whole, so an address may contain bars of its own.
TEST(NotifyTexts, ResultLinkSplitsAtTheFirstBar) {
  CString m, a;
  SplitResultLink("本局结束|http://r/x?a=1|b", m, a);
  EXPECT_EQ(std::string(m), "本局结束");
  EXPECT_EQ(std::string(a), "http://r/x?a=1|b");
  // Without a bar the whole text is the address. m still holds the message of the call before, so
  // the check for "" also proves that it is emptied.
  SplitResultLink("http://r/only", m, a);
  EXPECT_EQ(std::string(m), "");
  EXPECT_EQ(std::string(a), "http://r/only");
}

TEST(NotifyScores, EntriesAreCountedWithinThePayload) {
  // A header of 20 bytes is followed by entries of 52. This payload has 124 bytes, while three
  // entries would need 20 + 3 * 52 = 176.
  std::vector<BYTE> v(20 + 2 * 52, 0);
  PutInt(v, 0, 3);  // names three, carries two: dropped
  PutInt(v, 20, 3001);
  PutInt(v, 28, 150);
  PutInt(v, 32, 9000);
  PutInt(v, 36, 4);
  memset(&v[40], 'T', 32);  // a title without a NUL
  EXPECT_EQ(CountScoreEntries(v.data(), (int)v.size()), 0);
  PutInt(v, 0, 2);
  EXPECT_EQ(CountScoreEntries(v.data(), (int)v.size()), 2);
  // The count may be lower than what the payload carries; the surplus entry is then left out.
  PutInt(v, 0, 1);  // one of the two carried
  EXPECT_EQ(CountScoreEntries(v.data(), (int)v.size()), 1);
  NotifyScoreEntry e;
  ReadScoreEntry(v.data(), 0, &e);
  EXPECT_EQ(e.nUserId, 3001);
  EXPECT_EQ(e.nScore, 150);
  EXPECT_EQ(e.nSilver, 9000);
  EXPECT_EQ(e.nLevel, 4);
  // The 32 bytes of the title are all 'T', so the reader has to end the copy itself: 31 characters
  // and the NUL.
  EXPECT_EQ(strlen(e.szLevelTitle), 31u);
  PutInt(v, 0, -1);
  EXPECT_EQ(CountScoreEntries(v.data(), (int)v.size()), 0);
  // Three bytes cannot even hold the count, which gives zero entries like a negative count does.
  EXPECT_EQ(CountScoreEntries(v.data(), 3), 0);
}

// Only the kinds of a transfer (1 taken out, 2 stored) and 0 (nothing moved) at one of the
// eight chairs are read; anything else drops the notification.
TEST(NotifySafeBox, KindsAndChairsOutOfRangeAreRefused) {
  struct Case {
    int nChair, nKind;
    bool bRead;
  } cases[] = {
      {0, SAFEBOX_KIND_NONE, true},  {3, SAFEBOX_KIND_TAKEN, true}, {7, SAFEBOX_KIND_STORED, true},
      {2, 3, false},                 {2, -1, false},                {2, INT_MAX, false},
      {8, SAFEBOX_KIND_TAKEN, false}, {-1, SAFEBOX_KIND_STORED, false},
      {1000, SAFEBOX_KIND_TAKEN, false},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> v(24, 0);
    PutInt(v, 4, c.nChair);
    PutInt(v, 8, c.nKind);
    // The start value -5 is neither a chair nor a kind, so a value that was not written cannot
    // pass for one that was read.
    int nChair = -5, nKind = -5;
    EXPECT_EQ(c.bRead, !!ReadSafeBoxTransfer(v.data(), 24, &nChair, &nKind))
        << c.nChair << " " << c.nKind;
    if (c.bRead) {
      EXPECT_EQ(c.nChair, nChair);
      EXPECT_EQ(c.nKind, nKind);
    }
  }
}

TEST(NotifySafeBox, KindAndChairNeedTheirFields) {
  std::vector<BYTE> v(24, 0);
  PutInt(v, 4, 2);
  PutInt(v, 8, 1);
  int nChair = -1, nKind = -1;
  ASSERT_TRUE(ReadSafeBoxTransfer(v.data(), 24, &nChair, &nKind));
  EXPECT_EQ(nChair, 2);
  EXPECT_EQ(nKind, 1);
  // The kind lies at offsets 8 to 11 and needs 12 bytes. With 11 the call fails, though the chair
  // at offset 4 is complete.
  EXPECT_FALSE(ReadSafeBoxTransfer(v.data(), 11, &nChair, &nKind));
}

}  // namespace
