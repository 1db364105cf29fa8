// Picture names from skin.ini: only names that stay inside the skin folder pass.
#include "skin/SkinPathRules.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
  const char* pszName;
  BOOL bSafe;
};

const NameCase kNames[] = {
    {"TableCloth.bmp", TRUE},
    {"cards/back.bmp", TRUE},
    {"cards\\back.bmp", TRUE},
    {"./back.bmp", TRUE},
    {"..back.bmp", TRUE},                // dots inside a name are fine
    {"\x81\x5C" "..", TRUE},             // GBK character whose trail byte is '\': one component
    {"", FALSE},
    {"..", FALSE},
    {"..\\skin2\\a.bmp", FALSE},
    {"a/../../b.bmp", FALSE},
    {"a\\...\\b.bmp", FALSE},            // Windows drops trailing dots: "..." climbs too
    {"a\\.. \\b.bmp", FALSE},            // and trailing blanks
    {"\\Windows\\a.bmp", FALSE},
    {"/etc/a.bmp", FALSE},
    {"\\\\server\\share\\a.bmp", FALSE},
    {"C:\\a.bmp", FALSE},
    {"C:a.bmp", FALSE},                  // drive-relative
    {"a.bmp:stream", FALSE},
    {"a\tb.bmp", FALSE},
    {"a.bmp\x81", FALSE},                // a cut double-byte character
};

TEST(SkinPathRules, NamesInsideTheFolderOnly) {
  for (const NameCase& c : kNames) {
    EXPECT_EQ(c.bSafe, CSkinPathRules::IsSafeRelativeName(c.pszName)) << "name: " << c.pszName;
  }
  EXPECT_FALSE(CSkinPathRules::IsSafeRelativeName(NULL));
  EXPECT_FALSE(CSkinPathRules::IsSafeRelativeName(std::string(MAX_PATH, 'a').c_str()));
}

TEST(SkinPathRules, FoldsAsciiOnlyAndKeepsDoubleByteCharacters) {
  EXPECT_EQ("cardback_large3", CSkinPathRules::FoldKey("CardBack_Large3"));
  // "\x81\x41" is one character; a byte-wise fold would turn its trail 'A' into 'a'.
  EXPECT_EQ("\x81\x41" "x", CSkinPathRules::FoldKey("\x81\x41X"));
  EXPECT_NE(CSkinPathRules::FoldKey("\x81\x41"), CSkinPathRules::FoldKey("\x81\x61"));
}

TEST(SkinPathRules, TrimsAndFindsTheFolder) {
  EXPECT_EQ("a b.bmp", CSkinPathRules::TrimBlanks(" \ta b.bmp\t "));
  EXPECT_EQ("", CSkinPathRules::TrimBlanks("   "));
  EXPECT_EQ("C:\\game\\skins\\skin1\\", CSkinPathRules::FolderOf("C:\\game\\skins\\skin1\\skin.ini"));
  EXPECT_EQ("Z:/w/skins/", CSkinPathRules::FolderOf("Z:/w/skins/skin.ini"));
  // the trail byte 0x5C of the folder's last character is not where the folder ends
  EXPECT_EQ("C:\\\x81\x5C" "d\\", CSkinPathRules::FolderOf("C:\\\x81\x5C" "d\\skin.ini"));
  EXPECT_EQ("", CSkinPathRules::FolderOf("skin.ini"));
}

}  // namespace
