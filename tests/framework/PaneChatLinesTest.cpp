// The chat pane's lines: event lines from payloads, the send guard and the input cut.
#include "framework/GameChatViewLines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A payload of nBytes zero bytes with 32-bit fields and texts put in place.
struct Payload {
  std::vector<BYTE> bytes;
  explicit Payload(int nBytes) : bytes(nBytes, 0) {}
  // The copy goes byte by byte, so nOffset needs no alignment, but nOffset + 4 must stay within
  // the size given to the constructor. Returning *this lets a test chain its fields, and a later
  // call on the same offset overwrites the earlier value.
  Payload& Int(int nOffset, int n) { memcpy(&bytes[nOffset], &n, 4); return *this; }
  // No NUL is copied: the zero fill behind the text ends it. A text that reaches the last byte
  // therefore stays unterminated, which one test uses on purpose.
  Payload& Text(int nOffset, const char* psz) { memcpy(&bytes[nOffset], psz, strlen(psz)); return *this; }
  const BYTE* p() const { return bytes.data(); }
  int n() const { return (int)bytes.size(); }
};

// The fixture is built anew for each test, so a test may change its seats or context without
// touching the others. User 101 plays the part of this client's own user.
class ChatLines : public ::testing::Test {
protected:
  void SetUp() override {
    Seat(101, 0, "甲", 1);   // a member
    Seat(102, 1, "乙", 0);
    Seat(103, 2, "丙", 1);
  }
  // ASSERT_TRUE leaves only this helper, so SetUp goes on with the next seat, but gtest then skips
  // the test body because a fatal failure was recorded. The name is copied with strcpy and must
  // fit szName with its NUL.
  void Seat(int nUserId, int nChair, const char* pszName, int nFlags) {
    LobbyPlayerRecord r;
    memset(&r, 0, sizeof(r));
    r.nUserId = nUserId;
    r.nChair = nChair;
    r.nFlags = nFlags;
    strcpy(r.szName, pszName);
    ASSERT_TRUE(seats.PlaceSeatedPlayer(r));
  }
  CSeatTable seats;
  // In order: the own user id, the table counted from zero, whether the room is anonymous and
  // whether this client looks on. Table 4 is therefore shown as 第5桌 in the expected lines.
  ChatPaneContext ctx = {101, 4, FALSE, FALSE};
};

// The sender's id sits at offset 0 and the text at 48. The name comes from the seat table, so an
// id without a seat yields an empty line. The line's own colour tag goes in front, and tags typed
// by the player pass through unchanged.
TEST_F(ChatLines, PlayerChatKeepsTypedMarkupAndDropsUnknownSenders) {
  Payload chat(110);
  chat.Int(0, 102).Text(48, "<c=255>红字");
  EXPECT_STREQ(" 乙说：<c=8421440><c=255>红字\r\n", (LPCSTR)ChatFromPlayerLine(seats, chat.p(), chat.n()));
  chat.Int(0, 999);
  EXPECT_STREQ("", (LPCSTR)ChatFromPlayerLine(seats, chat.p(), chat.n()));
  // 40 bytes end before the text at 48, so the line is empty although user 102 is seated.
  Payload shortChat(40);
  shortChat.Int(0, 102);
  EXPECT_STREQ("", (LPCSTR)ChatFromPlayerLine(seats, shortChat.p(), shortChat.n()));
  // A text without its NUL ends with the payload.
  Payload full(52);
  // 48 + 4 = 52, so the text fills the payload to its last byte and only the payload length can
  // stop the read.
  full.Int(0, 102).Text(48, "abcd");
  EXPECT_STREQ(" 乙说：<c=8421440>abcd\r\n", (LPCSTR)ChatFromPlayerLine(seats, full.p(), full.n()));
}

TEST_F(ChatLines, ServerLinesByType) {
  // The type at offset 8 picks the form: 2 passes the text through without looking at the user, 8
  // puts the speaker in front, and 5 gives nothing even for a seated user.
  struct Row { int nUserId, nType; const char* pszText; const char* pszLine; } rows[] = {
      {0, 2, "<c=255>系统公告\r\n", "<c=255>系统公告\r\n"},  // as it is
      {102, 8, "你好\r\n", " 乙说：你好\r\n"},              // no line break of its own
      {101, 8, "我来了", " 我说：我来了"},                   // the own user is "我"
      {999, 8, "谁", ""},                                   // no such player
      {102, 5, "别的", ""},
  };
  // Each row gets a fresh payload, because a shorter text written over a longer one would keep the
  // old tail.
  for (const Row& r : rows) {
    Payload line(100);
    line.Int(0, r.nUserId).Int(8, r.nType).Text(36, r.pszText);
    EXPECT_STREQ(r.pszLine, (LPCSTR)ChatServerLine(seats, ctx, line.p(), line.n())) << r.nType;
  }
  // The type at 8 can still be read here, but 30 bytes end before the text at 36.
  Payload tooShort(30);
  tooShort.Int(8, 2);
  EXPECT_STREQ("", (LPCSTR)ChatServerLine(seats, ctx, tooShort.p(), tooShort.n()));
}

TEST_F(ChatLines, CallSeatAndTableLines) {
  // The caller's id is at 0 and the called user's at 16, so a call needs 20 bytes. With 18 the
  // second id is cut in half and no line is made.
  Payload call(40);
  call.Int(0, 102).Int(16, 103);
  EXPECT_STREQ(" 乙呼叫 <c=32768>丙\r\n", (LPCSTR)ChatCallLine(seats, call.p(), call.n()));
  EXPECT_STREQ("", (LPCSTR)ChatCallLine(seats, call.p(), 18));

  // These are copies, so setting nTable leaves the records in the seat table as they were.
  SeatRecord other = *seats.GetSeat(1);
  other.nTable = 4;
  SeatRecord own = *seats.GetSeat(0);
  own.nTable = 4;
  EXPECT_STREQ(" <c=255>乙进入第5桌 \r\n", (LPCSTR)ChatSeatedLine(ctx, other));
  EXPECT_STREQ(" <c=255>乙离开第5桌 \r\n", (LPCSTR)ChatLeftLine(ctx, other));
  // The own user is addressed as 您 instead of by name; the record's id 101 matches the one in the
  // context.
  EXPECT_STREQ(" <c=255>您离开第5桌 \r\n", (LPCSTR)ChatLeftLine(ctx, own));
  EXPECT_STREQ(" <c=255>您已经被随机分配到第5桌\r\n", (LPCSTR)ChatRandomSeatedLine(ctx));
  EXPECT_STREQ(" <c=255>您已经被换到第5桌\r\n", (LPCSTR)ChatMovedTableLine(ctx));

  // In an anonymous room a player must not learn who sits where, so the seated and left lines are
  // empty and the random-seat line names no table. A looker-on in the same room still gets all
  // three in full.
  ChatPaneContext anonPlaying = {101, 4, TRUE, FALSE};
  ChatPaneContext anonWatching = {101, 4, TRUE, TRUE};
  EXPECT_STREQ("", (LPCSTR)ChatSeatedLine(anonPlaying, other));
  EXPECT_STREQ("", (LPCSTR)ChatLeftLine(anonPlaying, other));
  EXPECT_STREQ(" <c=255>乙进入第5桌 \r\n", (LPCSTR)ChatSeatedLine(anonWatching, other));
  EXPECT_STREQ(" <c=255>随机分桌成功，游戏开始\r\n", (LPCSTR)ChatRandomSeatedLine(anonPlaying));
  EXPECT_STREQ(" <c=255>您已经被随机分配到第5桌\r\n", (LPCSTR)ChatRandomSeatedLine(anonWatching));
  EXPECT_STREQ("", (LPCSTR)ChatMovedTableLine(anonWatching));  // any anonymous room

  EXPECT_STREQ(" <c=2906200>丁进入旁观 \r\n", (LPCSTR)ChatLookerOnArrivedLine("丁"));
  EXPECT_STREQ(" <c=2906200>丁退出旁观 \r\n", (LPCSTR)ChatLookerOnLeftLine("丁"));
}

TEST_F(ChatLines, WelcomeCarriesTheTableExceptForAnAnonymousPlayer) {
  ChatPaneContext anonPlaying = {101, 4, TRUE, FALSE};
  ChatPaneContext anonWatching = {101, 4, TRUE, TRUE};
  EXPECT_STREQ(" 欢迎来到<s=180,c=10715996,e=b>升级房\r\n<> 您的位置：一区 第5桌\r\n",
               (LPCSTR)ChatWelcomeLine(ctx, "升级房", "一区"));
  EXPECT_STREQ(" 欢迎来到<s=180,c=10715996,e=b>升级房\r\n<> 您的位置：一区 第5桌\r\n",
               (LPCSTR)ChatWelcomeLine(anonWatching, "升级房", "一区"));
  // Only the table part drops out: the area name and the space after it stay.
  EXPECT_STREQ(" 欢迎来到<s=180,c=10715996,e=b>升级房\r\n<> 您的位置：一区 \r\n",
               (LPCSTR)ChatWelcomeLine(anonPlaying, "升级房", "一区"));
}

// The payload holds a flag word at 0, user ids from 4 and points from 36, each slot 4 bytes wide.
// Slot 2, for example, has its id at 4 + 2 * 4 = 12 and its points at 36 + 2 * 4 = 44.
TEST_F(ChatLines, AmuletLinesOnlyForMembersWithPointsWhenUsed) {
  Payload amulet(68);
  amulet.Int(4, 101).Int(36, 50)     // member, 50 points
        .Int(8, 102).Int(40, 30)     // not a member
        .Int(12, 103).Int(44, 0);    // member without points
  EXPECT_TRUE(ChatAmuletLines(seats, amulet.p(), amulet.n()).empty());  // bit 0 clear
  // Nothing but this bit changes between the two calls, so the empty result before it comes from
  // the flag and not from the slots.
  amulet.Int(0, 1);
  std::vector<CString> lines = ChatAmuletLines(seats, amulet.p(), amulet.n());
  ASSERT_EQ(1u, lines.size());
  EXPECT_STREQ(" <c=15114240>甲<>发动<c=15114240>会员积分护身符<>技能，补回<c=255>50<>分\r\n",
               (LPCSTR)lines[0]);
  // One byte short of the full 68 rejects the whole payload, even though the filled slots lie well
  // inside it.
  EXPECT_TRUE(ChatAmuletLines(seats, amulet.p(), 67).empty());
}

TEST_F(ChatLines, SafeBoxLinesByKindAndBaseSilver) {
  // Kind 1 is a withdrawal and kind 2 a deposit; both fill the first text. Kind 3 leaves it empty
  // and reports the base silver through the second.
  struct Row { int nKind, nBase; const char* pszLine; const char* pszBase; } rows[] = {
      {1, 0, "【保险箱】<c=255>乙<>从保险箱中取出<c=255>300<>两银子, 现有<c=255>900<>两银子 \r\n", ""},
      {2, 0, "【保险箱】<c=255>乙<>存入<c=255>300<>两银子到保险箱, 现有<c=255>900<>两银子 \r\n", ""},
      {3, 500, "", "【保险箱】当前基础银为<c=255>500<>两 \r\n"},
  };
  for (const Row& r : rows) {
    Payload box(24);
    // User at 0, chair at 4, kind at 8, amount moved at 12, silver now held at 16, base silver at
    // 20.
    box.Int(0, 102).Int(4, 1).Int(8, r.nKind).Int(12, 300).Int(16, 900).Int(20, r.nBase);
    CString strLine, strBase;
    ASSERT_TRUE(ChatSafeBoxLines(seats, box.p(), box.n(), &strLine, &strBase));
    EXPECT_STREQ(r.pszLine, (LPCSTR)strLine) << r.nKind;
    EXPECT_STREQ(r.pszBase, (LPCSTR)strBase) << r.nKind;
  }
  // 20 bytes stop just before the base silver at 20, so the call fails instead of giving lines
  // from a partial payload.
  Payload shortBox(20);
  CString strLine, strBase;
  EXPECT_FALSE(ChatSafeBoxLines(seats, shortBox.p(), shortBox.n(), &strLine, &strBase));
}

TEST(ChatSending, GuardEchoFaceAndCut) {
  // A last-send time of 0 stands for no send yet. Taken as a real tick, it would make this send 5
  // ms later and refuse it.
  EXPECT_TRUE(ChatSendAllowed(0, 5));          // never sent
  EXPECT_FALSE(ChatSendAllowed(10000, 11500)); // 1500 ms later
  EXPECT_TRUE(ChatSendAllowed(10000, 12000));  // 2000 ms later
  // The ticks are subtracted as unsigned numbers: 0x100 - 0xFFFFFF00 wraps to 0x200, which is 512
  // ms. The next pair gives 0x1800, or 6144 ms, and is allowed.
  EXPECT_FALSE(ChatSendAllowed(0xFFFFFF00u, 0x00000100u));  // 512 ms across the wrap
  EXPECT_TRUE(ChatSendAllowed(0xFFFFF000u, 0x00000800u));

  EXPECT_STREQ(" 我说：<c=8421440>hi<c=255>x<>\r\n", (LPCSTR)ChatEchoLine("hi<c=255>x"));
  EXPECT_STREQ("<><z=12>", (LPCSTR)ChatFaceText(12));
  // A face text is echoed without the colour tag that typed text gets.
  EXPECT_STREQ(" 我说：<><z=12>\r\n", (LPCSTR)ChatFaceEchoLine(ChatFaceText(12)));

  std::string str70(70, 'a');
  EXPECT_EQ(61, CutChatInput(str70.c_str()).GetLength());
  // The cut normally falls after 61 bytes. Here byte 61 is the second half of a character, so the
  // cut moves back to 60 rather than leave half a character behind.
  std::string strChinese = std::string(60, 'a') + "中文";  // a double-byte character at 60-61
  EXPECT_EQ(60, CutChatInput(strChinese.c_str()).GetLength());
  EXPECT_STREQ("short", (LPCSTR)CutChatInput("short"));
}

TEST(ChatSending, QuickPhrasesTrimmedFromTheFile) {
  char szPath[L_tmpnam + 16];
  snprintf(szPath, sizeof(szPath), "%s", "pane_quick_phrases.txt");
  FILE* pFile = fopen(szPath, "w");
  ASSERT_NE(nullptr, pFile);
  fputs("  你好  \n快点吧\n", pFile);
  fclose(pFile);
  std::vector<CString> lines = ReadQuickPhrases(szPath);
  // The file is removed before the first check on the lines, so a failing ASSERT can't leave it
  // behind.
  remove(szPath);
  ASSERT_EQ(2u, lines.size());
  EXPECT_STREQ("你好", (LPCSTR)lines[0]);
  EXPECT_STREQ("快点吧", (LPCSTR)lines[1]);
  EXPECT_TRUE(ReadQuickPhrases("no_such_quick_phrases.txt").empty());
}

}  // namespace

namespace {

TEST(ChatLinks, OnlyWebAddressesAreOpened) {
  struct Row { const char* pszIn; const char* pszOut; } rows[] = {
      {"  http://a.example/x  ", "http://a.example/x"},
      {"HTTPS://a.example", "HTTPS://a.example"},
      {"www.example.com/p?q=1:2", "http://www.example.com/p?q=1:2"},
      {"example.com:8080/x", "http://example.com:8080/x"},  // a host with its port
      {"C:\\Windows\\calc.exe", ""},          // a program, not an address
      {"file:///C:/x.txt", ""},
      {"javascript:alert(1)", ""},
      {"mailto:a@b", ""},
      {"   ", ""},
  };
  for (const Row& r : rows) EXPECT_STREQ(r.pszOut, (LPCSTR)ChatLinkAddress(r.pszIn)) << r.pszIn;
}

}  // namespace
