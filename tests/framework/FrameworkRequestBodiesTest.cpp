// Request bodies of the framework against golden bytes laid out by hand from the wire layouts,
// and the texts made from the replies' codes and words.
#include "framework/FrameworkRequestBodies.h"

#include <gtest/gtest.h>

#include <climits>

#include <cstring>
#include <string>
#include <vector>

namespace {

// An expected body: zeros with little-endian words and texts at given offsets.
struct Golden {
  std::vector<BYTE> bytes;
  explicit Golden(int nSize) : bytes(nSize, 0) {}
  // Stores the lowest byte first whatever the host's byte order, so 0x01020304 becomes 04 03 02
  // 01. A negative int converts to its two's complement bits, and the returned reference lets
  // calls be chained.
  Golden& Word(int nOffset, uint32_t dw) {
    for (int i = 0; i < 4; ++i) bytes[nOffset + i] = (BYTE)(dw >> (8 * i));
    return *this;
  }
  // Copies the characters without a terminator. The zeros of the constructor serve as the
  // terminator and as the rest of the field, so a body that leaves old bytes after its text
  // differs from the golden one.
  Golden& Text(int nOffset, const std::string& s) {
    memcpy(&bytes[nOffset], s.data(), s.size());
    return *this;
  }
};

// Takes the object's whole memory, sizeof(T) bytes with any gaps between members. A golden body of
// another length fails the comparison too, so the tests also pin the size of the structures.
template <typename T>
std::vector<BYTE> BytesOf(const T& body) {
  const BYTE* p = reinterpret_cast<const BYTE*>(&body);
  return std::vector<BYTE>(p, p + sizeof(body));
}

const char kMachine[] = "M0123456789abcdefghijklmnopqrstu";  // 32 bytes: the last is cut

// The numbers differ from one another, so a builder that swaps two fields produces wrong bytes
// instead of passing by chance.
RequestContext Context() {
  RequestContext ctx = {};
  ctx.nUserId = 0x01020304;
  ctx.nRoomId = 7;
  ctx.nTableNo = 12;
  ctx.nChair = 2;
  ctx.nGameId = 55;
  ctx.bLookOn = TRUE;
  // The literal's terminator is not copied: the 32nd byte is the letter 'u'. The bodies must
  // replace it with a zero, which is why the goldens hold 31 characters.
  memcpy(ctx.szMachineId, kMachine, 32);
  return ctx;
}

// The part of the id that may appear in a body: 31 characters, with the 32nd byte of the field
// left zero by the golden.
const std::string kId31(kMachine, 31);

}  // namespace

// The three bodies begin with the same four words: user, room, table and chair at offsets 0, 4, 8
// and 12. The extra values of the longer ones start at offset 16.
TEST(FrameworkRequestBodies, HeadBodies) {
  RequestContext ctx = Context();
  // Only the first 16 of the 32 bytes carry words; the other 16 must be sent as zeros.
  Golden head(32);
  head.Word(0, 0x01020304).Word(4, 7).Word(8, 12).Word(12, 2);
  HeadBody body;
  // The 0xAA fill stands for stack garbage. A byte that the builder does not write stays 0xAA and
  // breaks the comparison with the zeros of the golden body.
  memset(&body, 0xAA, sizeof(body));
  BuildHeadBody(body, ctx);
  EXPECT_EQ(BytesOf(body), head.bytes);

  CallPlayerBody call;
  memset(&call, 0xAA, sizeof(call));
  // The -1 must arrive as a full 32-bit word, 0xFFFFFFFF at offset 20, with the 16 bytes after it
  // zero.
  BuildCallPlayerBody(call, ctx, 4444, -1);
  Golden goldenCall(40);
  goldenCall.Word(0, 0x01020304).Word(4, 7).Word(8, 12).Word(12, 2).Word(16, 4444).Word(20,
                                                                                       0xFFFFFFFF);
  EXPECT_EQ(BytesOf(call), goldenCall.bytes);

  ValueBody value;
  BuildValueBody(value, ctx, 0x11223344);
  Golden goldenValue(36);
  goldenValue.Word(0, 0x01020304).Word(4, 7).Word(8, 12).Word(12, 2).Word(16, 0x11223344);
  EXPECT_EQ(BytesOf(value), goldenValue.bytes);
}

TEST(FrameworkRequestBodies, EnterBlockAndRandomSeatTail) {
  RequestContext ctx = Context();
  // The user id and the flags at offsets 0 and 4 are those of the seat record; game, room, table
  // and chair come from the context.
  SeatRecord own = {};
  own.nUserId = 0x01020304;
  own.nFlags = 0x1001;
  EnterGameRandomBody body;
  memset(&body, 0xAA, sizeof(body));
  BuildEnterGameBlock(body.block, ctx, own, 0, 0x0A0B);
  // 108 bytes reach past the last expected word, which ends at offset 92, so the 16 bytes after it
  // are checked to be zero.
  Golden golden(108);
  golden.Word(0, 0x01020304).Word(4, 0x1001).Word(8, 55).Word(12, 7).Word(16, 12).Word(20, 2)
      .Text(24, kId31).Word(56, 1).Word(72, 0).Word(88, 0x0A0B);
  // The comparison starts at the whole body and not at its block member, and takes exactly 108
  // bytes whatever sizeof(body) is.
  EXPECT_EQ(std::vector<BYTE>((BYTE*)&body, (BYTE*)&body + 108), golden.bytes);
}

// The words at 0 and 12 name the player who leaves, those at 20, 24 and 28 the table, chair and id
// of the sender. For the sender's own id the word at 16 is 0; for user 999 on chair 3 it is 1,
// while the sender's words stay the same.
TEST(FrameworkRequestBodies, LeaveBodies) {
  RequestContext ctx = Context();
  struct Case {
    int nUser, nChair;
    uint32_t dwOther;
  } cases[] = {{0x01020304, 2, 0}, {999, 3, 1}};
  for (const Case& c : cases) {
    LeaveBody body;
    memset(&body, 0xAA, sizeof(body));
    BuildLeaveBody(body, ctx, c.nUser, c.nChair);
    Golden golden(96);
    golden.Word(0, c.nUser).Word(4, 7).Word(8, 12).Word(12, c.nChair).Word(16, c.dwOther)
        .Word(20, 12).Word(24, 2).Word(28, 0x01020304).Text(32, kId31);
    EXPECT_EQ(BytesOf(body), golden.bytes) << c.nUser;
  }
}

// The text field starts at offset 48 and takes at most 61 bytes, so the longest text ends at 109
// and the remaining bytes up to 128 must be zero.
TEST(FrameworkRequestBodies, ChatTextCutAt61BytesOnCharacterBoundary) {
  RequestContext ctx = Context();
  std::string str100(100, 'x');
  // The 61st byte would be the first half of the double-byte character. Sending it alone would
  // leave a broken character at the end, so the cut goes back to 60 bytes.
  std::string strWide = std::string(60, 'a') + "中文";  // the first double-byte char at 60
  struct Case {
    std::string strText, strSent;
  } cases[] = {
      {"hello", "hello"},
      {str100, std::string(61, 'x')},
      {strWide, std::string(60, 'a')},
      {"", ""},
  };
  for (const Case& c : cases) {
    ChatBody body;
    // With the short and the empty text nearly the whole field depends on the builder's own zeros,
    // since the fill would otherwise remain behind the text.
    memset(&body, 0xAA, sizeof(body));
    BuildChatBody(body, ctx, c.strText.c_str());
    Golden golden(128);
    golden.Word(0, 0x01020304).Word(4, 7).Word(8, 12).Word(12, 2).Text(16, kId31)
        .Text(48, c.strSent);
    EXPECT_EQ(BytesOf(body), golden.bytes) << c.strText;
  }
}

// The query carries only the user, the game and the machine id. The transfer adds room, table,
// chair and amount, and moves the id from offset 12 to 48.
TEST(FrameworkRequestBodies, SafeBoxBodies) {
  RequestContext ctx = Context();
  SafeBoxQueryBody query;
  memset(&query, 0xAA, sizeof(query));
  BuildSafeBoxQueryBody(query, ctx);
  Golden goldenQuery(76);
  goldenQuery.Word(0, 0x01020304).Word(4, 55).Text(12, kId31);
  EXPECT_EQ(BytesOf(query), goldenQuery.bytes);

  // Both cases pass 4321 to the builder. A deposit sends 0 in its place at offset 24 and the flag
  // 1 at 84; a withdrawal sends the 4321 itself and the flag 0.
  struct Case {
    BOOL bDeposit;
    uint32_t dwCheck, dwFlag;
  } cases[] = {{TRUE, 0, 1}, {FALSE, 4321, 0}};
  for (const Case& c : cases) {
    SafeBoxTransferBody body;
    memset(&body, 0xAA, sizeof(body));
    BuildSafeBoxTransferBody(body, ctx, c.bDeposit, 300, 4321, 9000);
    Golden golden(112);
    golden.Word(0, 0x01020304).Word(4, 55).Word(8, 7).Word(12, 12).Word(16, 2).Word(20, 300)
        .Word(24, c.dwCheck).Text(48, kId31).Word(80, 9000).Word(84, c.dwFlag);
    EXPECT_EQ(BytesOf(body), golden.bytes) << c.bDeposit;
  }
}

// The average is total divided by count. 601 / 3 gives 200; 200000 / 2 gives 100000, which is cut
// to 60000, and so is the longest value 90000. A count of 0 must give an average of 0 without
// dividing.
TEST(FrameworkRequestBodies, NetStatsAverageAndCaps) {
  struct Case {
    DWORD dwTotal, dwCount, dwLongest;
    uint32_t dwAverage, dwLongestSent;
  } cases[] = {
      {0, 0, 0, 0, 0},
      {601, 3, 301, 200, 301},           // rounded down
      {200000, 2, 90000, 60000, 60000},  // both capped
  };
  for (const Case& c : cases) {
    NetStatsBody body;
    memset(&body, 0xAA, sizeof(body));
    BuildNetStatsBody(body, 77, c.dwTotal, c.dwCount, c.dwLongest);
    Golden golden(16);
    // The last word, at offset 12, has no value and must be zero.
    golden.Word(0, 77).Word(4, c.dwAverage).Word(8, c.dwLongestSent);
    EXPECT_EQ(BytesOf(body), golden.bytes) << c.dwTotal;
  }
}

// The client is 1.3 in all rows. A higher server major refuses and reports that major; the same
// major with a higher minor refuses and reports the minor. An older server, 1.1 or 0.9, also
// refuses, but reports no version because there is nothing newer to fetch.
TEST(FrameworkRequestReplies, ServerVersionAgainstClient13) {
  struct Case {
    int nMajor, nMinor;
    BOOL bResult;
    const char* pszText;
    int nRequiredMajor, nRequiredMinor;
  } cases[] = {
      {1, 3, TRUE, "", -1, -1},
      {2, 0, FALSE, "您的游戏程序太旧了,必须下载新的程序才能玩游戏。", 2, -1},
      {1, 5, FALSE, "您的游戏程序需要更新。", -1, 5},
      {1, 1, FALSE, "服务正在更新中，请稍候再试。", -1, -1},
      {0, 9, FALSE, "服务正在更新中，请稍候再试。", -1, -1},
  };
  for (const Case& c : cases) {
    CString strText;
    // -1 marks an output that was not written, so the table can tell which of the two required
    // numbers a verdict sets.
    int nMajor = -1, nMinor = -1;
    EXPECT_EQ(JudgeServerVersion(c.nMajor, c.nMinor, 1, 3, strText, &nMajor, &nMinor),
              c.bResult) << c.nMajor << "." << c.nMinor;
    EXPECT_STREQ(strText, c.pszText) << c.nMajor << "." << c.nMinor;
    EXPECT_EQ(nMajor, c.nRequiredMajor);
    EXPECT_EQ(nMinor, c.nRequiredMinor);
  }
}

// 210085 needs one payload word, the seconds still to wait, while 210086 has a fixed text and
// accepts a NULL payload.
TEST(FrameworkRequestReplies, AskLeaveTexts) {
  int32_t an[1] = {30};
  CString strText;
  EXPECT_TRUE(MakeAskLeaveText(210085, (const BYTE*)an, 4, strText));
  EXPECT_STREQ(strText, "系统已经为您分配了随机桌位，\r\n\r\n必须再等 30 秒钟才能离开。");
  EXPECT_TRUE(MakeAskLeaveText(210086, NULL, 0, strText));
  EXPECT_STREQ(strText,
               "生命不息，战斗不止，请继续游戏。\r\n(如果有玩家长时间不活动，请您等待2分钟后再退出)");
  // Clears the text of the successful call, so the last check shows that neither refused call puts
  // anything into it.
  strText = "";
  EXPECT_FALSE(MakeAskLeaveText(210085, (const BYTE*)an, 3, strText));  // word cut short
  EXPECT_FALSE(MakeAskLeaveText(10, NULL, 0, strText));
  EXPECT_STREQ(strText, "");
}

// A word is read only if its four bytes lie inside the payload: with 7 bytes, index 1 would need
// bytes 4 to 7 and is refused. Index 0x40000000 times 4 wraps to 0 in 32 bits, so a range check
// made on that product would accept it.
TEST(FrameworkRequestReplies, ReplyWordsOnlyInsideThePayload) {
  const int32_t an[2] = {11, 22};
  struct Case {
    int nLength;
    int nIndex;
    BOOL bRead;
    int nWord;
  } cases[] = {
      {8, 0, TRUE, 11}, {8, 1, TRUE, 22}, {7, 1, FALSE, -5}, {8, 2, FALSE, -5},
      {8, -1, FALSE, -5}, {8, INT_MIN, FALSE, -5}, {8, INT_MAX, FALSE, -5},
      {8, 0x40000000, FALSE, -5}, {-4, 0, FALSE, -5},
  };
  for (const Case& c : cases) {
    // -5 is not among the payload words, so finding it again after a refusal proves that the
    // output was left alone.
    int nWord = -5;
    EXPECT_EQ(c.bRead, ReadReplyWord((const BYTE*)an, c.nLength, c.nIndex, 200042, &nWord))
        << c.nLength << " " << c.nIndex;
    EXPECT_EQ(c.nWord, nWord) << c.nLength << " " << c.nIndex;
  }
}

// The payload words fill the gaps of some texts, and a code whose words are missing falls back to
// the general failure text. For 60092 the amount allowed is the first word less the second, 500 -
// 200 = 300. INT_MAX - (-1) and INT_MIN - 1 do not fit an int and stop at INT_MAX and INT_MIN.
TEST(FrameworkRequestReplies, DepositTexts) {
  struct Case {
    int nCode;
    std::vector<int32_t> words;
    int nAmount;
    const char* pszText;
  } cases[] = {
      {60005, {}, 1000, "您的划帐数额超过现在拥有的金额。"},
      {60042, {}, 1000, "系统禁止在【新手房】里存放银子。"},
      {60070, {5}, 1000, "很抱歉，由于您在初次进入游戏房间时获赠了银两，\r\n请您至少玩 5 局才能转出。"},
      {60071, {8}, 1000, "很抱歉，由于您在初次进入游戏房间时获赠了银两，\r\n请您至少玩 8 分钟才能转出。"},
      {60092, {500, 200}, 300,
       "很抱歉，由于您在初次进入游戏房间时获赠了银两,系统只允许你转出300两。(至少保留200两)"},
      {60092, {500}, 1000, "操作失败！"},  // the second word is missing
      // Differences that no int holds are kept at the end of the range.
      {60092, {INT_MAX, -1}, INT_MAX,
       "很抱歉，由于您在初次进入游戏房间时获赠了银两,系统只允许你转出2147483647两。(至少保留-1两)"},
      {60092, {INT_MIN, 1}, INT_MIN,
       "很抱歉，由于您在初次进入游戏房间时获赠了银两,系统只允许你转出-2147483648两。(至少保留1两)"},
      {211421, {}, 1000, "已经准备的游戏不能划帐。"},
      {211422, {}, 1000, "正在玩的游戏不能划帐。"},
      {211424, {2000}, 1000, "低于房间最低银子限制【2000两】。"},
      {211424, {}, 1000, "操作失败！"},
      {60087, {}, 1000, "服务器繁忙！"},
      {4, {}, 1000, "操作失败！"},
  };
  for (const Case& c : cases) {
    CString strText;
    // Only a complete 60092 reply replaces the amount; the other rows expect the 1000 back
    // unchanged.
    int nAmount = 1000;
    // The length is in bytes, four for a word. Rows without words pass length 0, and data() of an
    // empty vector may be null, so the pointer must not be read then.
    MakeDepositErrorText(c.nCode, (const BYTE*)c.words.data(), (int)c.words.size() * 4,
                         "新手房", &nAmount, strText);
    EXPECT_STREQ(strText, c.pszText) << c.nCode;
    EXPECT_EQ(nAmount, c.nAmount) << c.nCode;
  }
}

// For 60086 the words are the sum already moved today and the daily limit: 5000 - 4000 leaves
// 1000, and a rest of 0 or less selects the text that the limit is reached. With INT_MIN moved and
// INT_MAX allowed the rest exceeds an int and is held at INT_MAX; 1 against INT_MIN must stay
// negative and not wrap to a large rest.
TEST(FrameworkRequestReplies, WithdrawTexts) {
  struct Case {
    int nCode;
    std::vector<int32_t> words;
    const char* pszText;
  } cases[] = {
      {1011, {}, "保护密码计算结果错误。"},
      {60005, {}, "您的保险箱里的银子不够。"},
      {60029, {}, "由于您连续的保护密码计算结果错误,系统禁止您在这段时间内取银子。"},
      {60042, {}, "系统禁止在【新手房】里存放银子。"},
      {60086, {4000, 5000}, "系统限定每日划入【新手房】不能超过5000两，\r\n今天您最多还可以划入1000两。"},
      {60086, {4999, 5000}, "系统限定每日划入【新手房】不能超过5000两，\r\n今天您最多还可以划入1两。"},
      {60086, {5000, 5000}, "系统限定每日划入【新手房】不能超过5000两，\r\n今天您已经超限，到明天才能划银。"},
      {60086, {INT_MIN, INT_MAX}, "系统限定每日划入【新手房】不能超过2147483647两，\r\n今天您最多还可以划入2147483647两。"},
      {60086, {1, INT_MIN}, "系统限定每日划入【新手房】不能超过-2147483648两，\r\n今天您已经超限，到明天才能划银。"},
      {211421, {}, "已经准备的游戏不能划帐。"},
      {211422, {}, "正在玩的游戏不能划帐。"},
      {211425, {90000}, "高于房间最高银子限制【90000两】。"},
      {60019, {}, "非常抱歉，系统正在维护中，请稍候再操作。"},
  };
  for (const Case& c : cases) {
    CString strText;
    MakeWithdrawErrorText(c.nCode, (const BYTE*)c.words.data(), (int)c.words.size() * 4,
                          "新手房", strText);
    EXPECT_STREQ(strText, c.pszText) << c.nCode;
  }
}
