// Decimal text, web prefix, skin colours, wealth titles, machine id, lobby folders and DPI.
#include "framework/FrameworkHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The text lists red, green and blue, while a COLORREF keeps red in the lowest byte: "255 0 128"
// gives 0x8000FF. A missing number repeats the one before it, so "300" becomes 300 - 256 = 44, or
// 0x2C, in all three places.
TEST(ParseColor, CasesTable) {
  struct { const char* pszText; COLORREF crExpected; } cases[] = {
      {"255 0 128", 0x8000FF},
      {"", 0x123456},  // the default
      {"300", 0x2C2C2C},
      {"1  2   3", 0x030201},  // extra blanks are trimmed away
      {"-1 0 0", 0x0000FF},    // modulo 256 of a negative value keeps the low byte
      {"10 20", 0x14140A},     // no third number: b follows g
  };
  for (const auto& c : cases) EXPECT_EQ(c.crExpected, ParseColor(c.pszText, 0x123456)) << c.pszText;
  // A null text is treated like an empty one and gives the default colour.
  EXPECT_EQ(0x123456u, ParseColor(nullptr, 0x123456));
}

// The rows sit on both sides of a limit: 99 still has the lower title and 100 the next. The last
// limit tested is 26214400, and everything from there up to the largest int shares one title.
TEST(GetWealthTitle, Thresholds) {
  struct { int nSilver; const char* pszTitle; } cases[] = {
      {-1, "负债"},       {0, "待业"},           {99, "待业"},         {100, "临时工"},
      {199, "临时工"},    {200, "合同工"},       {6399, "副经理"},     {6400, "经理"},
      {13107199, "超级富豪"}, {26214399, "超级大富豪"}, {26214400, "世界首富"},
      {0x7FFFFFFF, "世界首富"},
  };
  for (const auto& c : cases) {
    char sz[32];
    GetWealthTitle(c.nSilver, sz, sizeof(sz));
    EXPECT_STREQ(c.pszTitle, sz) << c.nSilver;
  }
  char szSmall[4];  // "临时工" is 6 bytes: the cut keeps whole characters only
  GetWealthTitle(100, szSmall, sizeof(szSmall));
  // Four bytes leave room for three and the terminator. The third byte would be half of the second
  // character, so only the first one, two bytes long, remains.
  EXPECT_EQ(2u, strlen(szSmall));
}

// The prefix is recognised in either letter case and then left as written; an empty address
// becomes the bare prefix.
TEST(AddWebPrefix, CasesTable) {
  struct { const char* pszIn; const char* pszOut; } cases[] = {
      {"HTTP://a.b/", "HTTP://a.b/"},
      {"http://x", "http://x"},
      {"a.b/c", "http://a.b/c"},
      {"", "http://"},
      {"https://a", "http://https://a"},
  };
  for (const auto& c : cases) {
    CString str(c.pszIn);
    AddWebPrefix(str);
    EXPECT_STREQ(c.pszOut, (LPCSTR)str) << c.pszIn;
  }
  EXPECT_STREQ("-42", (LPCSTR)IntToString(-42));
}

// Gives the tests an ini file of their own next to the program and removes it before and after
// each test, so no id or path passes from one test to another.
class MachineIdTest : public ::testing::Test {
protected:
  void SetUp() override {
    char szDir[MAX_PATH * 4];
    ASSERT_GT(GetAppDir(szDir, sizeof(szDir)), 0);
    // The full path matters: the Windows profile functions look for a bare file name in the
    // Windows directory.
    m_strIni = std::string(szDir) + "machineid_test.ini";
    remove(m_strIni.c_str());
  }
  void TearDown() override { remove(m_strIni.c_str()); }
  std::string m_strIni;
};

TEST_F(MachineIdTest, AdaptersGiveTheFirst31HexDigits) {
  // One adapter address is given, the remaining bytes of the array are zero. Its digits are
  // written in lower case, and the zeros fill the id up to 31 characters.
  BYTE ab[128] = {0x00, 0x1A, 0x2B, 0xFF};
  WritePrivateProfileStringA("SYSTEM", "UniqueID", "fromfile", m_strIni.c_str());
  char szId[MACHINE_ID_SIZE];
  MakeMachineId(ab, 1, m_strIni.c_str(), szId);
  EXPECT_EQ("001a2bff" + std::string(23, '0'), szId);  // the file is not read
}

TEST_F(MachineIdTest, WithoutAdaptersTheFileIdIsTrimmedOrANewOneSaved) {
  char szId[MACHINE_ID_SIZE];
  MakeMachineId(nullptr, 0, m_strIni.c_str(), szId);
  ASSERT_EQ(30u, strlen(szId));
  char szAgain[MACHINE_ID_SIZE];
  // The second call can only return the same id if the first one saved it in the file. A count of
  // -1 is handled like no adapters.
  MakeMachineId(nullptr, -1, m_strIni.c_str(), szAgain);  // adapters unreadable
  EXPECT_STREQ(szId, szAgain);
  WritePrivateProfileStringA("SYSTEM", "UniqueID", "  abc  ", m_strIni.c_str());
  MakeMachineId(nullptr, 0, m_strIni.c_str(), szId);
  EXPECT_STREQ("abc", szId);
}

// The folder keeps its closing backslash, so names can be appended directly. A missing entry and
// an empty path both give an empty string.
TEST_F(MachineIdTest, LobbyPathAndFolders) {
  EXPECT_STREQ("", (LPCSTR)ReadLobbyExePath(m_strIni.c_str()));
  // The folder name contains double-byte characters, which the search for the last backslash has
  // to pass over unharmed.
  WritePrivateProfileStringA("SYSTEM", "ExePath", "C:\\Games\\大厅\\lobby.exe", m_strIni.c_str());
  CString strExe = ReadLobbyExePath(m_strIni.c_str());
  EXPECT_STREQ("C:\\Games\\大厅\\lobby.exe", (LPCSTR)strExe);
  CString strDir = GetFolderOfPath(strExe);
  EXPECT_STREQ("C:\\Games\\大厅\\", (LPCSTR)strDir);
  EXPECT_STREQ("C:\\Games\\大厅\\Share\\advert\\domain.dat", (LPCSTR)MakeDomainListPath(strDir));
  EXPECT_STREQ("", (LPCSTR)GetFolderOfPath(""));
}

// The result is n * dpi / 96 with the fraction dropped towards zero: 7 * 120 / 96 = 8.75 gives 8,
// and -7 gives -8 rather than -9.
TEST(ScaleByDpi, CasesTable) {
  struct { int n, nDpi, nExpected; } cases[] = {
      {12, 120, 15}, {12, 96, 12}, {7, 120, 8}, {-7, 120, -8}, {1, 144, 1}, {0, 192, 0}};
  for (const auto& c : cases) EXPECT_EQ(c.nExpected, ScaleByDpi(c.n, c.nDpi)) << c.n << "@" << c.nDpi;
}

}  // namespace
