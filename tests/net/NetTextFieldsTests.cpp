// Field splitting, trimming and the program folder.
#include "net/SysUtil.h"
#include "net/TextFields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct SplitCase {
  const char* pszText;
  int nMax;
  std::vector<std::string> fields;
  const char* pszRest;  // null: no remainder expected
};

TEST(SplitFields, CasesTable) {
  const SplitCase cases[] = {
      {"a|b|c", 15, {"a", "b", "c"}, nullptr},
      {"", 15, {""}, nullptr},
      {"a|", 15, {"a", ""}, nullptr},
      {"|", 15, {"", ""}, nullptr},
      {"a|b|c|d", 2, {"a", "b"}, "c|d"},
      {"a|b", 2, {"a", "b"}, nullptr},
      {"a|b|", 2, {"a", "b"}, ""},
      // "牌|" in GBK: the trail byte of 牌 is not '|' but a real '|' after it splits.
      {"牌|x", 15, {"牌", "x"}, nullptr},
  };
  for (const SplitCase& c : cases) {
    std::vector<char> text(c.pszText, c.pszText + strlen(c.pszText) + 1);
    char* apsz[16] = {};
    char* pRest = reinterpret_cast<char*>(1);
    int n = SplitFields(text.data(), apsz, c.nMax, &pRest);
    ASSERT_EQ((int)c.fields.size(), n) << c.pszText;
    for (int i = 0; i < n; ++i) EXPECT_EQ(c.fields[i], apsz[i]) << c.pszText << " field " << i;
    if (c.pszRest == nullptr) {
      EXPECT_EQ(nullptr, pRest) << c.pszText;
    } else {
      ASSERT_NE(nullptr, pRest) << c.pszText;
      EXPECT_STREQ(c.pszRest, pRest) << c.pszText;
    }
  }
}

TEST(SplitFields, TwentyFieldsCutAtFifteenLeavesFieldSixteen) {
  std::string s;
  for (int i = 1; i <= 20; ++i) s += std::to_string(i) + (i < 20 ? "|" : "");
  std::vector<char> text(s.begin(), s.end());
  text.push_back('\0');
  char* apsz[15];
  char* pRest = nullptr;
  EXPECT_EQ(15, SplitFields(text.data(), apsz, 15, &pRest));
  EXPECT_STREQ("15", apsz[14]);
  ASSERT_NE(nullptr, pRest);
  EXPECT_EQ(0, strncmp(pRest, "16|", 3));
}

TEST(SplitFields, GbkTrailBarDoesNotSplit) {
  // 0x81 0x7C is a double-byte character whose trail byte is '|'.
  char text[] = {'a', '|', (char)0x81, '|', 'b', '|', 'c', '\0'};
  char* apsz[8];
  ASSERT_EQ(3, SplitFields(text, apsz, 8, nullptr));
  EXPECT_EQ(3u, strlen(apsz[1]));
  EXPECT_STREQ("c", apsz[2]);
}

TEST(SplitFields, NullTextGivesNoField) {
  char* apsz[2];
  EXPECT_EQ(0, SplitFields(nullptr, apsz, 2, nullptr));
}

TEST(TrimSpaces, BlanksOnly) {
  char a[] = "  x y  ";
  EXPECT_STREQ("x y", TrimSpaces(a));
  char b[] = "\tx ";
  EXPECT_STREQ("\tx", TrimSpaces(b));
  char c[] = "   ";
  EXPECT_STREQ("", TrimSpaces(c));
}

TEST(GetAppDir, EndsInSeparatorAndIsTruncationSafe) {
  char szDir[MAX_PATH * 4];
  int n = GetAppDir(szDir, sizeof(szDir));
  ASSERT_GT(n, 0);
  EXPECT_EQ(n, (int)strlen(szDir));
  char cLast = szDir[n - 1];
  EXPECT_TRUE(cLast == '/' || cLast == '\\');
  char szSmall[2] = {'x', 'x'};
  EXPECT_EQ(0, GetAppDir(szSmall, sizeof(szSmall)));
  EXPECT_EQ('\0', szSmall[0]);
}

}  // namespace
