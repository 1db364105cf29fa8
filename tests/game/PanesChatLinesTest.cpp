// The game's chat lines, the bubble text without "<>" pairs and the payloads of the lines.
#include "game/GameChatLines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The expected strings are whole lines, tags and line ends included. A tag such as <c=255> opens a
// style and "<>" closes it, so a changed space or a missing "\r\n" fails here too.
TEST(GameChatLines, TextsOfTheGamesOwnLines) {
  EXPECT_STREQ("【第3局】打<c=255>５ <>基础分<c=255>20<>分\r\n",
               FormatRoundStartLine(3, "５", 20));
  EXPECT_STREQ("<c=8421504> 张三[小张] 已经开始\r\n", FormatReadyLine("张三[小张]"));
  EXPECT_STREQ(" 翻主：<c=255>李四\r\n<c=0> 坐庄：<c=255>王五\r\n",
               FormatTrumpLine(2, "李四", "王五"));
  // With chair -1 and an empty name the line puts 系统 where the caller's name would stand; the
  // banker is still named.
  EXPECT_STREQ(" 翻主：<c=255>系统\r\n<c=0> 坐庄：<c=255>王五\r\n",
               FormatTrumpLine(-1, "", "王五"));
  EXPECT_STREQ(" <c=2906200>甲允许乙看牌 \r\n", FormatLookPermissionLine("甲", TRUE, "乙"));
  EXPECT_STREQ(" <c=2906200>甲禁止乙看牌 \r\n", FormatLookPermissionLine("甲", FALSE, "乙"));
  EXPECT_STREQ(" <c=2906200>甲答应乙的退出请求 \r\n", FormatExitAnswerLine("甲", TRUE, "乙"));
  EXPECT_STREQ(" <c=2906200>甲拒绝乙的退出请求 \r\n", FormatExitAnswerLine("甲", FALSE, "乙"));
  // The flag changes only the opening tag; the text and its closing "<>" are the same in both
  // echoes.
  EXPECT_STREQ(" 我说: <c=8421440>hi<>\r\n", FormatChatEcho("hi", FALSE));
  EXPECT_STREQ(" 我说: <c=255,e=b,s=300>hi<>\r\n", FormatChatEcho("hi", TRUE));
}

TEST(GameChatLines, StripEmptyTagsRemovesOnlyClosedPairs) {
  // bAny is the expected return: TRUE when something is left after the pairs are gone. "<<>" keeps
  // its first "<" because the character after it is not ">", and "<b>" stays because its brackets
  // are not adjacent.
  struct { const char *pszIn, *pszOut; BOOL bAny; } aCases[] = {
      {"a<>b<>", "ab", TRUE},
      {"<>", "", FALSE},
      {"<><>", "", FALSE},
      {"x", "x", TRUE},
      {"<", "<", TRUE},
      {"<<>", "<", TRUE},
      {"<>>", ">", TRUE},
      {"<>x", "x", TRUE},
      {"a<b>c", "a<b>c", TRUE},
      {"中<>文", "中文", TRUE},
      {"", "", FALSE},
  };
  for (auto& c : aCases) {
    char szOut[80];
    // The junk fill makes a missing terminator show, and for "<>" and "" it proves that an empty
    // result is really written.
    memset(szOut, 'Z', sizeof(szOut));
    EXPECT_EQ(c.bAny, StripEmptyTags(c.pszIn, szOut, sizeof(szOut))) << c.pszIn;
    EXPECT_STREQ(c.pszOut, szOut) << c.pszIn;
  }
}

TEST(GameChatLines, StripEmptyTagsNeverOverrunsOrHalvesACharacter) {
  std::string strIn = "ab";
  for (int i = 0; i < 10; i++) strIn += "中";  // 22 bytes
  // Room for seven bytes and the terminator: "ab" and two characters take six, and the seventh
  // stays unused.
  char szOut[8];
  EXPECT_TRUE(StripEmptyTags(strIn.c_str(), szOut, sizeof(szOut)));
  EXPECT_EQ("ab中中", std::string(szOut));      // 7 bytes would halve the third character
  // Null input must also empty the buffer, which still holds the text of the call before.
  EXPECT_FALSE(StripEmptyTags(nullptr, szOut, sizeof(szOut)));
  EXPECT_STREQ("", szOut);
}

TEST(GameChatLines, LocalFileLinksInAnyCase) {
  struct { const char* pszText; BOOL bFile; } aCases[] = {
      {"file:///C:/shots/1.jpg", TRUE},
      {"FILE:///C:/SHOTS/1.JPG", TRUE},
      {"File:///x", TRUE},
      {"file:///", FALSE},          // not longer than 8
      {"file://host/x.jpg", FALSE},
      {"http://example.com/", FALSE},
      {"", FALSE},
  };
  for (auto& c : aCases) EXPECT_EQ(c.bFile, IsLocalFileLink(c.pszText)) << c.pszText;
}

TEST(GameChatLines, OnlyFileLinksIntoTheTempFolderMayBeOpened) {
  const char* pszTemp = "C:\\vorn\\temp\\";
  // Case and the direction of slashes do not matter. What passes is the folder with its closing
  // slash or a plainly named .jpg directly in it; "tempest" shows that sharing the first letters
  // of the folder's name is not enough.
  struct { const char* pszLink; BOOL bAllowed; } aCases[] = {
      {"file:///C:\\vorn\\temp\\shot1.jpg", TRUE},
      {"FILE:///c:/VORN/temp/shot1.jpg", TRUE},
      {"file:///C:/vorn/temp/", TRUE},                        // the folder, as the screenshot line links it
      {"file:///c:\\VORN\\TEMP\\", TRUE},
      {"file:///C:/vorn/temp", FALSE},                         // not the folder's link
      {"file:///C:\\vorn\\temp\\..\\..\\Windows\\cmd.exe", FALSE},
      {"file:///C:/vorn/temp/../x.jpg", FALSE},
      {"file:///C:/vorn/temp/sub/shot1.jpg", FALSE},
      {"file:///C:/vorn/temp/run.exe", FALSE},
      {"file:///C:/vorn/temp/run.bat", FALSE},
      {"file:///C:/vorn/temp/a.jpg\"&calc&\".jpg", FALSE},
      {"file:///C:/vorn/temp/a|calc.jpg", FALSE},
      {"file:///C:/vorn/temp/a.jpg:stream.jpg", FALSE},
      {"file:///C:/vorn/temp/%2e%2e.jpg", FALSE},
      {"file:///C:/vorn/temp/.jpg", FALSE},
      {"file:///C:\\Windows\\System32\\cmd.exe", FALSE},
      {"file:///C:\\vorn\\tempest\\x.jpg", FALSE},
      {"http://example.com/", FALSE},
  };
  for (auto& c : aCases) EXPECT_EQ(c.bAllowed, IsFileLinkInFolder(c.pszLink, pszTemp)) << c.pszLink;
  // The folder may be given without its closing backslash, but an empty folder matches nothing.
  EXPECT_TRUE(IsFileLinkInFolder("file:///C:/vorn/temp/a.jpg", "C:\\vorn\\temp"));
  EXPECT_FALSE(IsFileLinkInFolder("file:///C:/vorn/temp/a.jpg", ""));
}

int IntAt(const BYTE* p, int nOffset) {
  int32_t v;
  // Copied out because a byte buffer need not be aligned for an int.
  memcpy(&v, p + nOffset, 4);
  return v;
}

TEST(GameChatLines, RecordsOfTheBubbleAndOfTheLookPermission) {
  BYTE abRecord[CHAT_RECORD_BYTES];
  EXPECT_TRUE(BuildOwnChatRecord(abRecord, 1234, 2, "a<>b<>"));
  EXPECT_EQ(1234, IntAt(abRecord, 0));
  EXPECT_EQ(2, IntAt(abRecord, 12));
  EXPECT_STREQ("ab", (const char*)abRecord + 48);
  // Nothing is left of "<>" once the pair is removed, so there is no record to send.
  EXPECT_FALSE(BuildOwnChatRecord(abRecord, 1234, 2, "<>"));

  BYTE abPerm[LOOK_PERMISSION_BYTES];
  BuildLookPermission(abPerm, 11, 22, 33, 1, 55, TRUE);
  // The six arguments fill bytes 0 to 23 in order. The buffer was never cleared, so the four zeros
  // after them must come from BuildLookPermission.
  int anExpected[10] = {11, 22, 33, 1, 55, 1, 0, 0, 0, 0};
  for (int i = 0; i < 10; i++) EXPECT_EQ(anExpected[i], IntAt(abPerm, 4 * i)) << i;
  int nPlayer = 0, nLooker = 0;
  // Starts as the opposite of the expected answer, so a value that was not written is noticed.
  BOOL bAllow = TRUE;
  BuildLookPermission(abPerm, 11, 22, 33, 1, 55, FALSE);
  ASSERT_TRUE(ReadLookPermission(abPerm, sizeof(abPerm), &nPlayer, &nLooker, &bAllow));
  EXPECT_EQ(11, nPlayer);
  EXPECT_EQ(55, nLooker);
  EXPECT_FALSE(bAllow);
  // One byte short of the six ints that carry the values.
  EXPECT_FALSE(ReadLookPermission(abPerm, 23, &nPlayer, &nLooker, &bAllow));
  int nUser = 0;
  // The user id is the first int, here the 11 still in the permission buffer; three bytes cannot
  // hold it.
  EXPECT_TRUE(ReadReadyUserId(abPerm, 4, &nUser));
  EXPECT_EQ(11, nUser);
  EXPECT_FALSE(ReadReadyUserId(abPerm, 3, &nUser));
}

}  // namespace
