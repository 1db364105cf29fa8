// The private-profile calls as the project uses them, in both builds.
#include "compat/Win32Compat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Falls back to the current directory when VORN_BINARY_DIR is unset. The "./" still matters there:
// Windows looks for a bare profile file name in its own directory.
std::string TempIni(const char* name) {
  const char* dir = getenv("VORN_BINARY_DIR");
  return std::string(dir ? dir : ".") + "/" + name;
}

TEST(PrivateProfile, WritesReadsAndReplacesWithoutCase) {
  std::string ini = TempIni("pp_test.ini");
  remove(ini.c_str());
  char buf[64];
  // The file was just removed, so the default comes back; the result counts characters without the
  // terminator, 3 for "def".
  EXPECT_EQ(3u, GetPrivateProfileStringA("S", "k", "def", buf, sizeof buf, ini.c_str()));
  EXPECT_STREQ("def", buf);
  ASSERT_TRUE(WritePrivateProfileStringA("GAMESET", "Silence", "1", ini.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringA("OTHER", "Silence", "7", ini.c_str()));
  // This write must replace the 1 above: a second key beside it could leave the next read at 1.
  ASSERT_TRUE(WritePrivateProfileStringA("gameset", "silence", "0", ini.c_str()));
  EXPECT_EQ(0u, GetPrivateProfileIntA("GAMESET", "Silence", 5, ini.c_str()));
  EXPECT_EQ(7u, GetPrivateProfileIntA("other", "SILENCE", 5, ini.c_str()));
  EXPECT_EQ(5u, GetPrivateProfileIntA("GAMESET", "Missing", 5, ini.c_str()));
  remove(ini.c_str());
}

TEST(PrivateProfile, TruncatesToBufferWithTerminator) {
  std::string ini = TempIni("pp_trunc.ini");
  remove(ini.c_str());
  ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "abcdefghij", ini.c_str()));
  char buf[5];
  // Five bytes hold four characters and the terminator, so 4 is returned, not the stored length of
  // 10.
  DWORD n = GetPrivateProfileStringA("S", "k", "", buf, sizeof buf, ini.c_str());
  EXPECT_EQ(4u, n);
  EXPECT_STREQ("abcd", buf);
  remove(ini.c_str());
}

}  // namespace
