// The skin manager's portable part over a scratch program folder: choosing the current skin,
// listing the installed ones and reading the keys of skin.ini.
#include "framework/GameSkin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives every test its own program folder with an empty skins folder and no vorn.ini. A test first
// writes the files it needs and then calls Load, which works on what is on disk at that moment.
class SkinManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X letters, so this has to be a writable array and not
    // a pointer to a literal.
    char szTemplate[] = "/tmp/vorn-skin-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(szTemplate));
    // The slash at the end lets the other paths be made by plain joining, such as m_strDir +
    // "skins".
    m_strDir = std::string(szTemplate) + "/";
    m_strIni = m_strDir + "vorn.ini";
    mkdir((m_strDir + "skins").c_str(), 0755);
    m_skin.SetAppPaths(m_strDir.c_str(), m_strIni.c_str());
  }
  void TearDown() override { std::system(("rm -rf '" + m_strDir + "'").c_str()); }

  // A skin folder under skins/ with the given skin.ini text (no skin.ini when null).
  std::string MakeSkin(const char* pszFolder, const char* pszIni) {
    std::string strFolder = m_strDir + "skins/" + pszFolder;
    // The result is not checked: when the folder already exists the call just fails, and the
    // skin.ini below is replaced. The range test relies on this to reuse skin1 for each row.
    mkdir(strFolder.c_str(), 0755);
    std::string strIni = strFolder + "/skin.ini";
    if (pszIni != nullptr) WriteFile(strIni, pszIni);
    return strIni;
  }
  // The fatal assertion needs a function that returns void, and it leaves only this helper, not
  // the calling test.
  static void WriteFile(const std::string& strPath, const char* pszText) {
    FILE* f = fopen(strPath.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    fputs(pszText, f);
    fclose(f);
  }
  // Reads the path back from the file instead of asking m_skin, so it shows what was really
  // stored. A missing file or key gives an empty string.
  std::string ReadAppIniPath() {
    char sz[300] = "";
    GetPrivateProfileStringA("SKIN", "Path", "", sz, sizeof(sz), m_strIni.c_str());
    return sz;
  }

  std::string m_strDir, m_strIni;
  CGameSkin m_skin;
};

TEST_F(SkinManagerTest, AMissingSkinInTheIniFileFallsBackToTheDefaultAndWritesItBack) {
  std::string strDefault = MakeSkin("skin1", "[SKIN]\nName=Default\n");
  // The path names a folder that was never created, so Load has to look for another skin.
  WriteFile(m_strIni, ("[SKIN]\nPath=" + m_strDir + "skins/gone/skin.ini\n").c_str());
  EXPECT_EQ(0, m_skin.Load());  // the native tree has no skin library to apply it
  EXPECT_TRUE(m_skin.HasSkin());
  EXPECT_STREQ(strDefault.c_str(), m_skin.GetSkinPath());
  // The replacement is stored as well, so the ini file no longer names the missing skin.
  EXPECT_EQ(strDefault, ReadAppIniPath());
  // The folder is the path of skin.ini without the file name, and it keeps its closing slash.
  EXPECT_STREQ((m_strDir + "skins/skin1/").c_str(), m_skin.GetSkinFolder());
}

TEST_F(SkinManagerTest, AnExistingSkinInTheIniFileIsTakenWithoutWriting) {
  MakeSkin("skin1", "[SKIN]\n");
  std::string strBlue = MakeSkin("blue", "[SKIN]\nName=Blue\n");
  // Written in other letters than the file system's: kept exactly as the ini file says it.
  std::string strKept = "[SKIN]\r\nPath=" + strBlue + "\r\n";
  WriteFile(m_strIni, strKept.c_str());
  m_skin.Load();
  EXPECT_STREQ(strBlue.c_str(), m_skin.GetSkinPath());
  FILE* f = fopen(m_strIni.c_str(), "rb");
  char sz[512] = "";
  size_t n = fread(sz, 1, sizeof(sz) - 1, f);
  fclose(f);
  // Compares the whole file byte for byte, so even a rewrite with the same path but other line
  // ends or spacing would be noticed.
  EXPECT_EQ(strKept, std::string(sz, n));
}

TEST_F(SkinManagerTest, NoSkinAtAllLeavesEveryKeyAtItsDefault) {
  EXPECT_EQ(0, m_skin.Load());
  EXPECT_FALSE(m_skin.HasSkin());
  // -1 stands for no current skin, as 0 is a valid index.
  EXPECT_EQ(-1, m_skin.GetCurrentSkinIndex());
  EXPECT_EQ(0, m_skin.GetListedSkinCount());
  EXPECT_STREQ("", m_skin.GetSkinFolder());
  // With no skin.ini to read, the getters answer with their built-in defaults, while GetColor
  // answers with the default its caller passed.
  EXPECT_EQ(3, m_skin.GetAdvertLeft());
  EXPECT_EQ(8, m_skin.GetSplitterWidth());
  EXPECT_EQ((COLORREF)0x4000, m_skin.GetColor("CommColors", "TableColor", 0x4000));
  EXPECT_STREQ("", m_skin.GetBitmapResourcePath("CommDlgBK"));
  m_skin.Unload();  // nothing current: nothing to remove
  EXPECT_FALSE(m_skin.HasSkin());
}

TEST_F(SkinManagerTest, InstalledSkinsAreListedAndTheCurrentOneIsFoundWithoutCase) {
  // Sets are used on both sides because the order in which a folder's entries are listed is not
  // fixed.
  std::set<std::string> made = {MakeSkin("skin1", "[SKIN]\n"), MakeSkin("red", "[SKIN]\n"),
                                MakeSkin("green", "[SKIN]\n")};
  MakeSkin("empty", nullptr);  // a folder without skin.ini is not a skin
  WriteFile(m_strDir + "skins/skin.ini", "[SKIN]\n");  // a file, not a folder
  m_skin.Load();
  ASSERT_EQ(3, m_skin.GetListedSkinCount());
  std::set<std::string> listed;
  for (int i = 0; i < 3; ++i) {
    CString str;
    ASSERT_TRUE(m_skin.GetListedSkin(i, str)) << i;
    listed.insert((LPCSTR)str);
  }
  EXPECT_EQ(made, listed);
  CString strCurrent;
  // The index depends on the listing order, so the test only requires a valid one and then
  // compares the path stored under it.
  int nIndex = m_skin.GetCurrentSkinIndex();
  ASSERT_GE(nIndex, 0);
  m_skin.GetListedSkin(nIndex, strCurrent);
  EXPECT_STREQ(m_skin.GetSkinPath(), strCurrent);

  // Upper case changes every letter of the path, so a match shows that the comparison ignores
  // case.
  CString strUpper = m_skin.GetSkinPath();
  strUpper.MakeUpper();
  EXPECT_TRUE(m_skin.IsCurrentSkin(strUpper));
  // A skin is identified by the full path of its skin.ini; the folder alone does not match.
  EXPECT_FALSE(m_skin.IsCurrentSkin((m_strDir + "skins/red").c_str()));
  // Listing again replaces the same indices instead of adding.
  m_skin.EnumSkins();
  EXPECT_EQ(3, m_skin.GetListedSkinCount());
}

TEST_F(SkinManagerTest, ColoursIntegersAndNamesOfTheCurrentSkin) {
  MakeSkin("skin1",
           "[SKIN]\n"
           "[CommColors]\nWaitBarfg=255 0 128\nWaitBarbg=\nTableColor=  0 64 0  \nGrey=300\n"
           "[DLGBAR]\nAdvertLeft=12abc\nBTNWidth=61\nBTNHeight=x\n"
           "[SPLITTER]\nHorHeight=4\n"
           "[FRAMECOLOR]\nLeftIn=1 2 3\nRightOut=10 20 30\n");
  // There is no vorn.ini here, so Load falls back to skin1.
  m_skin.Load();
  struct ColorCase { const char* pszKey; COLORREF crDefault; COLORREF crExpected; };
  // A COLORREF keeps red in its lowest byte and blue in its third, so "255 0 128" becomes 0x8000FF
  // and "0 64 0" becomes 0x004000. For the single number, 300 - 256 = 44 is used for all three
  // parts.
  const ColorCase colours[] = {
      {"WaitBarfg", 0x1A462E, 0x8000FF},  // r 255, g 0, b 128
      {"WaitBarbg", 0x429473, 0x429473},  // empty: the caller's default
      {"TableColor", 0x4000, 0x004000},   // blanks around it trimmed
      {"Grey", 0, RGB(44, 44, 44)},       // one number: a grey, modulo 256
      {"Missing", 0x123456, 0x123456},
  };
  for (const ColorCase& c : colours)
    EXPECT_EQ(c.crExpected, m_skin.GetColor("CommColors", c.pszKey, c.crDefault)) << c.pszKey;

  struct IntCase { const char* pszName; int nValue; int nExpected; };
  // The getters run while this table is being built, so it has to come after Load. "12abc" gives
  // 12 from its leading digits, and a missing VerWidth gives 8 although HorHeight in the same
  // section is set.
  const IntCase ints[] = {
      {"AdvertLeft (leading digits)", m_skin.GetAdvertLeft(), 12},
      {"AdvertTop (default)", m_skin.GetAdvertTop(), 3},
      {"BTNWidth", m_skin.GetButtonWidth(), 61},
      {"BTNHeight (not a number)", m_skin.GetButtonHeight(), 0},
      {"VerWidth (default)", m_skin.GetSplitterWidth(), 8},
      {"HorHeight", m_skin.GetSplitterHeight(), 4},
      {"DlgBarBKLeftWidth (default)", m_skin.GetDlgBarLeftWidth(), 0},
  };
  for (const IntCase& c : ints) EXPECT_EQ(c.nExpected, c.nValue) << c.pszName;

  // The skin sets only LeftIn and RightOut; the other two colours keep their built-in values, so
  // each key falls back on its own.
  FrameColors fc;
  m_skin.GetFrameColors(&fc);
  EXPECT_EQ(RGB(1, 2, 3), fc.crLeftIn);
  EXPECT_EQ((COLORREF)0x808080, fc.crLeftOut);
  EXPECT_EQ((COLORREF)0xC8D0D4, fc.crRightIn);
  EXPECT_EQ(RGB(10, 20, 30), fc.crRightOut);
}

TEST_F(SkinManagerTest, IntegerKeysOutsideTheirRangesTakeTheNearerEnd) {
  // The rows show these ranges: button width 0 to 64, button height 0 to 50, advert left and top 0
  // to 64, both splitter sizes 2 to 32, and the bar's left width 0 to 256. A splitter size of 0
  // therefore becomes 2.
  struct Case {
    const char* pszIni;   // the keys of the skin.ini
    int nWidth, nHeight, nLeft, nTop, nVer, nHor, nBarLeft;
  };
  // The rows go above the ranges, below them, onto their ends, and last leave all keys out. In the
  // third row AdvertTop is missing and takes its default of 3 among keys that are set.
  const Case cases[] = {
      // BTNWidth=2147483647 put the rules, settings and exit buttons off the pane.
      {"[DLGBAR]\nBTNWidth=2147483647\nBTNHeight=2147483647\nAdvertLeft=2147483647\n"
       "AdvertTop=99999\n[SPLITTER]\nVerWidth=2147483647\nHorHeight=100000\n"
       "[BitmapResource]\nDlgBarBKLeftWidth=70000\n",
       64, 50, 64, 64, 32, 32, 256},
      {"[DLGBAR]\nBTNWidth=-1\nBTNHeight=-2147483648\nAdvertLeft=-3\nAdvertTop=-1\n"
       "[SPLITTER]\nVerWidth=0\nHorHeight=-6\n[BitmapResource]\nDlgBarBKLeftWidth=-1\n",
       0, 0, 0, 0, 2, 2, 0},
      // The ends themselves, and the defaults of missing keys, are kept.
      {"[DLGBAR]\nBTNWidth=64\nBTNHeight=50\nAdvertLeft=0\n[SPLITTER]\nVerWidth=2\n"
       "HorHeight=32\n[BitmapResource]\nDlgBarBKLeftWidth=256\n",
       64, 50, 0, 3, 2, 32, 256},
      {"[SKIN]\n", 0, 0, 3, 3, 8, 6, 0},
  };
  for (const Case& c : cases) {
    // Each row overwrites the same skin.ini, so after Load the getters must answer from the new
    // text and not from numbers kept from the row before.
    MakeSkin("skin1", c.pszIni);
    m_skin.Load();
    // Adds the row's ini text to every failure message below, which otherwise would not tell the
    // rows apart.
    SCOPED_TRACE(c.pszIni);
    EXPECT_EQ(c.nWidth, m_skin.GetButtonWidth());
    EXPECT_EQ(c.nHeight, m_skin.GetButtonHeight());
    EXPECT_EQ(c.nLeft, m_skin.GetAdvertLeft());
    EXPECT_EQ(c.nTop, m_skin.GetAdvertTop());
    EXPECT_EQ(c.nVer, m_skin.GetSplitterWidth());
    EXPECT_EQ(c.nHor, m_skin.GetSplitterHeight());
    EXPECT_EQ(c.nBarLeft, m_skin.GetDlgBarLeftWidth());
  }
}

TEST_F(SkinManagerTest, PictureNamesStayInsideTheSkinFolder) {
  MakeSkin("skin1",
           "[SKIN]\n[BitmapResource]\nCommDlgBK= CommDlgBK.bmp \nUp=..\\..\\secret.bmp\n"
           "Abs=/etc/passwd\nSub=pics/a.bmp\nEmpty=\n"
           "[JPGResource]\nBack=back.jpg\nDrive=C:\\x.jpg\n");
  m_skin.Load();
  std::string strFolder = m_strDir + "skins/skin1/";
  struct PathCase { const char* pszSection; const char* pszKey; std::string strExpected; };
  // A name is joined to the skin folder after its blanks are trimmed, and a subfolder is allowed.
  // Names that climb with "..", start at the root or carry a drive letter give an empty path. So
  // do empty and missing names, which would otherwise yield the bare folder.
  const PathCase cases[] = {
      {"BitmapResource", "CommDlgBK", strFolder + "CommDlgBK.bmp"},
      {"BitmapResource", "Sub", strFolder + "pics/a.bmp"},
      {"BitmapResource", "Up", ""},
      {"BitmapResource", "Abs", ""},
      {"BitmapResource", "Empty", ""},
      {"BitmapResource", "Missing", ""},
      {"JPGResource", "Back", strFolder + "back.jpg"},
      {"JPGResource", "Drive", ""},
  };
  for (const PathCase& c : cases) {
    // Each getter reads its own section, so the section decides which one is called.
    CString str = std::string(c.pszSection) == "JPGResource"
                      ? m_skin.GetJpgResourcePath(c.pszKey)
                      : m_skin.GetBitmapResourcePath(c.pszKey);
    EXPECT_EQ(c.strExpected, (LPCSTR)str) << c.pszSection << " " << c.pszKey;
  }
}

TEST_F(SkinManagerTest, SkinNamesDefaultAndTheChosenSkinWaits) {
  std::string strNamed = MakeSkin("named", "[SKIN]\nName=蓝色经典\n");
  std::string strPlain = MakeSkin("plain", "[SKIN]\n");
  // Nothing has been loaded yet: the name is read from the ini file passed in, which need not
  // belong to the current skin.
  EXPECT_STREQ("蓝色经典", m_skin.GetSkinName(strNamed.c_str()));
  EXPECT_STREQ("方案", m_skin.GetSkinName(strPlain.c_str()));
  // A file that does not exist gives the same default name as a skin.ini without a Name key.
  EXPECT_STREQ("方案", m_skin.GetSkinName((m_strDir + "none.ini").c_str()));

  m_skin.SetChosenSkinPath(strNamed.c_str());
  EXPECT_STREQ(strNamed.c_str(), m_skin.GetChosenSkinPath());
  EXPECT_FALSE(m_skin.HasSkin());  // chosen is not current until the frame switches
  // Unlike SetChosenSkinPath, this makes the skin current and stores its path in the program's ini
  // file straight away, without a Load.
  m_skin.SetSkinPath(strNamed.c_str());
  EXPECT_EQ(strNamed, ReadAppIniPath());
  m_skin.Unload();
  EXPECT_FALSE(m_skin.HasSkin());
}

}  // namespace
