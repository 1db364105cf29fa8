// CString: formatting, GBK-aware searching and folding, clamped extraction, buffers, edits.
#include "afx/AfxString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Bytes of a CString, so failures print readably and embedded bytes compare exactly.
std::string Bytes(const CString& s) { return std::string((LPCSTR)s, s.GetLength()); }

// "\x95\x5C" and "\x81\x7C" are double-byte characters whose trail bytes are '\' and '|';
// "\x81\x41" and "\x81\x61" have trail bytes 'A' and 'a'.
#define DB_BACKSLASH "\x95\x5C"
#define DB_BAR "\x81\x7C"
#define DB_UPPER_A "\x81\x41"
#define DB_LOWER_A "\x81\x61"

TEST(CStringLayout, IsOnePointerToItsText)
{
  static_assert(sizeof(CString) == sizeof(char*), "CString must be one pointer");
  CString s("abc");
  EXPECT_EQ(*reinterpret_cast<char* const*>(&s), (LPCSTR)s);
}

TEST(CStringFormat, PrintfRules)
{
  CString s;
  s.Format("%d|%5s|%-3d|%x|%.2f|%c|%%", -12, "ab", 7, 255u, 3.14159, 'z');
  EXPECT_EQ(Bytes(s), "-12|   ab|7  |ff|3.14|z|%");
  s.Format("%s:%d", CString("房间"), 3);
  EXPECT_EQ(Bytes(s), "房间:3");
  s.Format("no arguments");
  EXPECT_EQ(Bytes(s), "no arguments");
  s.Format("%s", "");
  EXPECT_TRUE(s.IsEmpty());
}

TEST(CStringFormat, CStringArgumentPassesItsText)
{
  // The MFC habit of passing a CString straight to a "%s".
  CString strName("玩家"), strHost("127.0.0.1"), s;
  s.Format("%s@%s", strName, strHost);
  EXPECT_EQ(Bytes(s), "玩家@127.0.0.1");
  s.Format("[%s]", strName + "甲");
  EXPECT_EQ(Bytes(s), "[玩家甲]");
}

TEST(CStringFormat, FieldsOfPackedRecords)
{
#pragma pack(push, 1)
  struct CRecord {
    char chTag;
    int nUserId;
    short nChair;
    unsigned nFlags : 3;
    char szName[8];
  };
#pragma pack(pop)
  CRecord rec = {'t', 12345, 2, 5, "甲乙"};
  CString s;
  s.Format("%d/%d/%u/%s", rec.nUserId, rec.nChair, rec.nFlags, rec.szName);
  EXPECT_EQ(Bytes(s), "12345/2/5/甲乙");
}

TEST(CStringFormat, OwnTextAsArgument)
{
  CString s("abc");
  s.Format("<%s>", s);
  EXPECT_EQ(Bytes(s), "<abc>");
  s.AppendFormat("%s", s);
  EXPECT_EQ(Bytes(s), "<abc><abc>");
}

TEST(CStringFormat, NoLengthLimit)
{
  std::string strLong(100000, 'x');
  CString s;
  s.Format("%s%d", strLong.c_str(), 42);
  EXPECT_EQ(s.GetLength(), 100002);
  EXPECT_EQ(Bytes(s), strLong + "42");
}

TEST(CStringFormat, AppendFormatKeepsText)
{
  CString s("n=");
  for (int i = 0; i < 200; ++i) s.AppendFormat("%d,", i % 10);
  EXPECT_EQ(s.GetLength(), 2 + 400);
  EXPECT_EQ(Bytes(s.Left(8)), "n=0,1,2,");
  EXPECT_EQ(Bytes(s.Right(4)), "8,9,");
}

struct FindCase {
  const char* pszText;
  const char* pszSub;  // a one-byte needle is also looked up as a char
  int nStart;
  int nExpected;
};

TEST(CStringFind, StepsOverDoubleByteCharacters)
{
  const FindCase cases[] = {
      {DB_BACKSLASH, "\\", 0, -1},
      {DB_BAR, "|", 0, -1},
      {"a" DB_BACKSLASH "\\b", "\\", 0, 3},
      {DB_BAR "|", "|", 0, 2},
      {DB_BACKSLASH DB_BAR "x|", "|", 0, 5},
      {DB_BACKSLASH "\\", "\\", 1, 2},   // start inside a character: next character
      {"a\\b\\c", "\\", 2, 3},
      {"a\\b", "\\", 2, -1},
      {"abc", "a", 5, -1},
      {"abc", "c", -3, 2},
      {"", "a", 0, -1},
      {DB_BACKSLASH "x", "\x95", 0, -1},   // a lead byte alone is not the character
      {"x" DB_BACKSLASH "\\\\", "\\\\", 0, 3},
      {"key=" DB_BAR "|v", "|v", 0, 6},
      {"aa" DB_UPPER_A "A", "A", 0, 4},
      {"abcabc", "bc", 2, 4},
      {"abc", "abcd", 0, -1},
  };
  for (const FindCase& c : cases) {
    CString s(c.pszText);
    SCOPED_TRACE(std::string("text ") + c.pszText + " needle " + c.pszSub);
    EXPECT_EQ(s.Find(c.pszSub, c.nStart), c.nExpected);
    if (strlen(c.pszSub) == 1) {
      EXPECT_EQ(s.Find(c.pszSub[0], c.nStart), c.nExpected);
    }
  }
  EXPECT_EQ(CString("abc").Find(""), -1);
  EXPECT_EQ(CString("abc").Find((LPCSTR)nullptr), -1);
}

TEST(CStringFind, ReverseFindStepsOverDoubleByteCharacters)
{
  const struct {
    const char* pszText;
    char ch;
    int nExpected;
  } cases[] = {
      {"c:\\dir\\" DB_BACKSLASH, '\\', 6},
      {DB_BACKSLASH, '\\', -1},
      {"a|b" DB_BAR, '|', 1},
      {"", 'a', -1},
      {"aXa", 'a', 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszText);
    EXPECT_EQ(CString(c.pszText).ReverseFind(c.ch), c.nExpected);
  }
}

TEST(CStringCase, FoldingLeavesTrailBytes)
{
  CString s("Ab" DB_UPPER_A "Z" DB_LOWER_A "q" DB_BACKSLASH);
  s.MakeLower();
  EXPECT_EQ(Bytes(s), "ab" DB_UPPER_A "z" DB_LOWER_A "q" DB_BACKSLASH);
  s.MakeUpper();
  EXPECT_EQ(Bytes(s), "AB" DB_UPPER_A "Z" DB_LOWER_A "Q" DB_BACKSLASH);
  CString strMixed("Skin.INI 方案");
  EXPECT_EQ(Bytes(strMixed.MakeLower()), "skin.ini 方案");
}

TEST(CStringCompare, OrderAndCaseless)
{
  const struct {
    const char* a;
    const char* b;
    int nCompare;        // sign
    int nCompareNoCase;  // sign
  } cases[] = {
      {"abc", "abc", 0, 0},
      {"abc", "ABC", 1, 0},
      {"ab", "abc", -1, -1},
      {"", "", 0, 0},
      {"", "a", -1, -1},
      {"\xB0\xA1", "a", 1, 1},  // bytes compare unsigned
      {"ABC" "\xB0\xA1", "abc" "\xB0\xA1", -1, 0},
      {DB_UPPER_A, DB_LOWER_A, -1, -1},  // different characters, not case variants
      {"x" DB_UPPER_A, "X" DB_UPPER_A, 1, 0},
      {"a" DB_UPPER_A, "A" DB_LOWER_A, 1, -1},
  };
  auto sign = [](int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    CString a(c.a);
    EXPECT_EQ(sign(a.Compare(c.b)), c.nCompare);
    EXPECT_EQ(sign(a.CompareNoCase(c.b)), c.nCompareNoCase);
    EXPECT_EQ(a == c.b, c.nCompare == 0);
    EXPECT_EQ(a != CString(c.b), c.nCompare != 0);
    EXPECT_EQ(a < c.b, c.nCompare < 0);
    EXPECT_EQ(c.b > a, c.nCompare < 0);
  }
  EXPECT_NE(CString("a\0b", 3), CString("a\0c", 3));  // embedded NULs count between CStrings
  EXPECT_LT(CString("a\0b", 3), CString("a\0c", 3));
  EXPECT_EQ(CString("a").Compare(nullptr), 1);
  EXPECT_EQ(CString().CompareNoCase(nullptr), 0);
}

TEST(CStringExtract, ClampedAtBoundaries)
{
  const CString s("abcdef");
  const struct {
    CString strGot;
    const char* pszExpected;
  } cases[] = {
      {s.Left(0), ""},       {s.Left(3), "abc"},    {s.Left(6), "abcdef"},
      {s.Left(99), "abcdef"}, {s.Left(-1), ""},
      {s.Right(0), ""},      {s.Right(2), "ef"},    {s.Right(6), "abcdef"},
      {s.Right(99), "abcdef"}, {s.Right(-5), ""},
      {s.Mid(0), "abcdef"},  {s.Mid(4), "ef"},      {s.Mid(6), ""},
      {s.Mid(7), ""},        {s.Mid(-2), "abcdef"},
      {s.Mid(1, 2), "bc"},   {s.Mid(4, 99), "ef"},  {s.Mid(2, 0), ""},
      {s.Mid(2, -1), ""},    {s.Mid(9, 2), ""},     {s.Mid(-3, 2), "ab"},
      {CString().Left(2), ""}, {CString().Mid(1, 1), ""}, {CString().Right(1), ""},
  };
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Bytes(cases[i].strGot), cases[i].pszExpected);
  }
}

TEST(CStringBuffer, GetBufferAndRelease)
{
  CString s;
  char* p = s.GetBuffer(16);
  strcpy(p, "hello");
  s.ReleaseBuffer();
  EXPECT_EQ(Bytes(s), "hello");

  p = s.GetBuffer(0);  // the current text stays in the buffer
  EXPECT_STREQ(p, "hello");
  p[1] = 'E';
  s.ReleaseBuffer(3);
  EXPECT_EQ(Bytes(s), "hEl");

  // A buffer filled to the end without a terminator stops at its size.
  CString strFull;
  memset(strFull.GetBuffer(8), 'x', 8);
  strFull.ReleaseBuffer(-1);
  EXPECT_EQ(Bytes(strFull), "xxxxxxxx");

  p = s.GetBufferSetLength(4);
  memcpy(p, "wxyz", 4);
  s.ReleaseBuffer();
  EXPECT_EQ(Bytes(s), "wxyz");

  // A copy taken before the buffer is written keeps its own text.
  CString strCopy(s);
  s.GetBuffer(0)[0] = 'W';
  s.ReleaseBuffer();
  EXPECT_EQ(Bytes(strCopy), "wxyz");
  EXPECT_EQ(Bytes(s), "Wxyz");

  CString strEmpty;
  strEmpty.GetBuffer(0)[0] = '\0';
  strEmpty.ReleaseBuffer();
  EXPECT_TRUE(strEmpty.IsEmpty());
}

TEST(CStringEmpty, EmptyStringsBehave)
{
  CString a, b(nullptr), c("abc"), d("abc", 0), e('x', 0);
  c.Empty();
  for (const CString* p : {&a, &b, &c, &d, &e}) {
    EXPECT_TRUE(p->IsEmpty());
    EXPECT_EQ(p->GetLength(), 0);
    EXPECT_STREQ((LPCSTR)*p, "");
    EXPECT_EQ(p->GetAt(0), '\0');
    EXPECT_EQ((*p)[0], '\0');
  }
  CString s;
  s += "";
  s += CString();
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(s.Replace("a", "b"), 0);
  EXPECT_EQ(s.Replace('a', 'b'), 0);
  s.TrimLeft();
  s.TrimRight();
  s.MakeUpper();
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_TRUE(CString(" \t\r\n ").Trim().IsEmpty());
  EXPECT_EQ(s + "", CString());
}

TEST(CStringBuild, AssignAndConcatenate)
{
  CString a("游戏"), b;
  b = a;
  b += "大厅";
  b += '!';
  EXPECT_EQ(Bytes(a), "游戏");
  EXPECT_EQ(Bytes(b), "游戏大厅!");
  EXPECT_EQ(Bytes("<" + a + ">"), "<游戏>");
  EXPECT_EQ(Bytes('[' + a + ']'), "[游戏]");
  EXPECT_EQ(Bytes(CString('-', 3)), "---");
  EXPECT_EQ(Bytes(CString("abcdef", 3)), "abc");

  CString s("abc");
  s += s;  // appending its own text
  EXPECT_EQ(Bytes(s), "abcabc");
  s = s.Mid(2);
  EXPECT_EQ(Bytes(s), "cabc");
  s = (LPCSTR)s + 1;  // assigning a tail of its own text
  EXPECT_EQ(Bytes(s), "abc");
  CString strMoved(std::move(s));
  EXPECT_EQ(Bytes(strMoved), "abc");

  std::string strExpected;
  CString strGrow;
  for (int i = 0; i < 1000; ++i) {
    strGrow += "ab";
    strExpected += "ab";
  }
  EXPECT_EQ(Bytes(strGrow), strExpected);

  CString strAt("abc");
  strAt.SetAt(1, 'X');
  strAt.SetAt(5, 'Y');  // out of range: ignored
  EXPECT_EQ(Bytes(strAt), "aXc");
  EXPECT_EQ(strAt[size_t(2)], 'c');
}

TEST(CStringTrim, StepsOverDoubleByteCharacters)
{
  const struct {
    const char* pszText;
    const char* pszLeft;   // TrimLeft(pszSet)
    const char* pszRight;  // TrimRight(pszSet)
    const char* pszSet;
  } cases[] = {
      {"  a b \t\r\n", "a b \t\r\n", "  a b", nullptr},
      {DB_BACKSLASH, DB_BACKSLASH, DB_BACKSLASH, "\\"},
      {"\\\\a" DB_BACKSLASH "\\\\", "a" DB_BACKSLASH "\\\\", "\\\\a" DB_BACKSLASH, "\\"},
      {"|" DB_BAR "|", DB_BAR "|", "|" DB_BAR, "|"},
      {"x" DB_BAR, "x" DB_BAR, "x", DB_BAR},          // a double-byte target
      {DB_BAR "x", "x", DB_BAR "x", DB_BAR "|"},
      {"\x95" "ab", "\x95" "ab", "\x95" "ab", "\x95"},  // a lead byte of a pair is no target
      {"..;a;.", "a;.", "..;a", ".;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszText);
    CString strLeft(c.pszText), strRight(c.pszText);
    if (c.pszSet) {
      strLeft.TrimLeft(c.pszSet);
      strRight.TrimRight(c.pszSet);
    } else {
      strLeft.TrimLeft();
      strRight.TrimRight();
    }
    EXPECT_EQ(Bytes(strLeft), c.pszLeft);
    EXPECT_EQ(Bytes(strRight), c.pszRight);
  }
  CString s("xxaxx");
  EXPECT_EQ(Bytes(s.TrimLeft('x')), "axx");
  EXPECT_EQ(Bytes(s.TrimRight('x')), "a");
}

TEST(CStringReplace, WholeCharactersOnly)
{
  CString s("c:\\" DB_BACKSLASH "\\x");
  EXPECT_EQ(s.Replace('\\', '/'), 2);
  EXPECT_EQ(Bytes(s), "c:/" DB_BACKSLASH "/x");

  const struct {
    const char* pszText;
    const char* pszOld;
    const char* pszNew;
    int nCount;
    const char* pszExpected;
  } cases[] = {
      {"a|b|c", "|", "||", 2, "a||b||c"},
      {DB_BAR "|", "|", "-", 1, DB_BAR "-"},
      {"aaaa", "aa", "b", 2, "bb"},
      {"abc", "x", "y", 0, "abc"},
      {"abcabc", "abc", "", 2, ""},
      {"abc", "b", nullptr, 1, "ac"},
      {"abc", "", "x", 0, "abc"},
      {"的的", "的", "之", 2, "之之"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszText);
    CString t(c.pszText);
    EXPECT_EQ(t.Replace(c.pszOld, c.pszNew), c.nCount);
    EXPECT_EQ(Bytes(t), c.pszExpected);
  }
}

TEST(CStringEdit, InsertAndDeleteClamp)
{
  const struct {
    int nIndex;
    const char* pszInsert;
    const char* pszExpected;
  } inserts[] = {
      {0, "x", "xabc"}, {2, "xy", "abxyc"}, {3, "x", "abcx"}, {9, "x", "abcx"},
      {-4, "x", "xabc"}, {1, "", "abc"},
  };
  for (const auto& c : inserts) {
    CString s("abc");
    EXPECT_EQ(s.Insert(c.nIndex, c.pszInsert), (int)strlen(c.pszExpected));
    EXPECT_EQ(Bytes(s), c.pszExpected);
  }
  CString s("abc");
  s.Insert(1, '-');
  EXPECT_EQ(Bytes(s), "a-bc");

  const struct {
    int nIndex;
    int nCount;
    const char* pszExpected;
  } deletes[] = {
      {0, 1, "bcd"}, {1, 2, "ad"}, {2, 99, "ab"}, {4, 1, "abcd"}, {-1, 1, "bcd"}, {1, 0, "abcd"},
      {1, -2, "abcd"},
  };
  for (const auto& c : deletes) {
    CString t("abcd");
    EXPECT_EQ(t.Delete(c.nIndex, c.nCount), (int)strlen(c.pszExpected));
    EXPECT_EQ(Bytes(t), c.pszExpected);
  }
}

TEST(GbkCut, NeverSplitsACharacter)
{
  const char* psz = "ab" DB_BACKSLASH "c" DB_BAR;  // a b [2] c [2]
  const struct {
    int nMax;
    int nExpected;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 4}, {5, 5}, {6, 5}, {7, 7}, {50, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nMax);
    EXPECT_EQ(AfxGbkCutLength(psz, 7, c.nMax), c.nExpected);
  }
  EXPECT_EQ(AfxGbkCutLength("\x95", 1, 1), 1);  // a lone lead byte is one byte
}

#ifdef _WIN32
TEST(CStringResource, LoadStringFromTheModule)
{
  CString s("old");
  EXPECT_TRUE(s.LoadString(128));
  EXPECT_EQ(Bytes(s), "游戏大厅");  // the UTF-8 table entry arrives as GBK

  std::string strLong;
  for (int i = 0; i < 150; ++i) {
    char sz[8];
    snprintf(sz, sizeof(sz), "%03d,", i);
    strLong += sz;
  }
  EXPECT_TRUE(s.LoadString(129));  // longer than the first buffer tried
  EXPECT_EQ(Bytes(s), strLong);

  EXPECT_FALSE(s.LoadString(4242));
  EXPECT_TRUE(s.IsEmpty());
}
#endif

}  // namespace
