// The skin manager under Wine: the skin library applied and removed through its binding, the
// skin menu as the user sees it, and a skin's icon.
#include "framework/GameSkin.h"
#include "framework/GameSkinLibrary.h"

#include "afx/afxwin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Wine shows the Unix root as drive Z:, so "/src/skins" becomes "Z:\src\skins". A path without a
// leading slash only has its slashes turned.
std::string WinPath(const char* pszUnix) {
  std::string s = pszUnix;
  if (!s.empty() && s[0] == '/') s = "Z:" + s;
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}

void WriteText(const std::string& strPath, const char* pszText) {
  // Binary mode keeps the "\r\n" in the text as written; text mode would turn it into "\r\r\n".
  FILE* f = fopen(strPath.c_str(), "wb");
  ASSERT_TRUE(f != NULL) << strPath;
  fputs(pszText, f);
  fclose(f);
}

// What the tracked skin menu held, read while it was open.
struct MenuItemSeen {
  UINT nId;
  BOOL bChecked;
  BOOL bSeparator;
};
// These are globals because a timer procedure has no parameter for the test's own data.
std::vector<MenuItemSeen> g_seen;
// Also keeps a later timer tick from adding the same items to g_seen again.
BOOL g_bSawMenu = FALSE;
int g_nKeyDowns = 0;  // > 0: the probe picks the item that many steps down instead of closing

// Runs inside the menu's own message loop while TrackSkinMenu has not yet returned, which is the
// only time the menu can be read or operated.
void CALLBACK ProbeMenu(HWND, UINT, UINT_PTR, DWORD) {
  // "#32768" is the window class the system uses for popup menus.
  HWND hMenuWnd = FindWindowA("#32768", NULL);
  // The menu is not open yet; the timer repeats, so the next tick looks again.
  if (hMenuWnd == NULL) return;
  HMENU hMenu = (HMENU)SendMessageA(hMenuWnd, MN_GETHMENU, 0, 0);
  if (hMenu != NULL && !g_bSawMenu) {
    g_bSawMenu = TRUE;
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
      MENUITEMINFOA mii = {};
      mii.cbSize = sizeof(mii);
      mii.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID;
      GetMenuItemInfoA(hMenu, i, TRUE, &mii);
      g_seen.push_back({mii.wID, (mii.fState & MFS_CHECKED) != 0, (mii.fType & MFT_SEPARATOR) != 0});
    }
  }
  if (g_nKeyDowns <= 0) {
    // Closes the menu without a choice, which TrackMenu reports as command 0.
    EndMenu();
    return;
  }
  // The keys are posted so that the menu loop handles them after this procedure returns. The first
  // step down selects the first item, so two steps select the second.
  for (int i = 0; i < g_nKeyDowns; ++i) PostMessageA(hMenuWnd, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageA(hMenuWnd, WM_KEYDOWN, VK_RETURN, 0);
  // The keys are sent only once; if the menu were still open at the next tick, it would be closed
  // instead.
  g_nKeyDowns = 0;
}

class SkinWineTest : public ::testing::Test {
protected:
  void SetUp() override {
    char szTemp[MAX_PATH];
    GetTempPathA(MAX_PATH, szTemp);
    m_strDir = std::string(szTemp) + "vorn_h3_skin\\";
    // Skins left by an interrupted run would be listed too and upset the counts.
    RemoveTree(m_strDir);
    CreateDirectoryA(m_strDir.c_str(), NULL);
    CreateDirectoryA((m_strDir + "skins").c_str(), NULL);
    m_skin.SetAppPaths(m_strDir.c_str(), (m_strDir + "vorn.ini").c_str());
    // The globals outlive a single test, so they are reset for each one.
    g_seen.clear();
    g_bSawMenu = FALSE;
    g_nKeyDowns = 0;
  }
  void TearDown() override {
    // The library is reached through static calls and outlives the fixture, so the skin is removed
    // here to keep it out of the next test.
    m_skin.Unload();
    RemoveTree(m_strDir);
  }
  static void RemoveTree(const std::string& strDir) {
    // The closing backslash is cut off because, right before the quote, it could be read as
    // escaping it.
    std::string strCmd = "cmd /c rmdir /s /q \"" + strDir.substr(0, strDir.size() - 1) + "\" 2>nul";
    WinExecWait(strCmd);
  }
  static void WinExecWait(const std::string& strCmd) {
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    // CreateProcessA takes a non-const command line, so the text is copied into a buffer with its
    // own terminator.
    std::vector<char> cmd(strCmd.begin(), strCmd.end());
    cmd.push_back('\0');
    if (CreateProcessA(NULL, cmd.data(), NULL, NULL, FALSE, CREATE_NO_WINDOW, NULL, NULL, &si, &pi)) {
      // Waits for the command to end, for at most 20 seconds, so that SetUp does not create
      // folders while they are still being deleted.
      WaitForSingleObject(pi.hProcess, 20000);
      CloseHandle(pi.hProcess);
      CloseHandle(pi.hThread);
    }
  }
  std::string MakeSkin(const char* pszFolder, const char* pszName) {
    std::string strFolder = m_strDir + "skins\\" + pszFolder;
    CreateDirectoryA(strFolder.c_str(), NULL);
    std::string strIni = strFolder + "\\skin.ini";
    std::string strText = std::string("[SKIN]\r\nName=") + pszName +
                          "\r\n[BitmapResource]\r\nOperateBK=OperateBK.bmp\r\n";
    WriteText(strIni, strText.c_str());
    // The skin.ini names this picture, so a real one is copied beside it for the library to load.
    CopyFileA((WinPath(VORN_TEST_SOURCE_DIR) + "\\skins\\skin1\\OperateBK.bmp").c_str(),
              (strFolder + "\\OperateBK.bmp").c_str(), FALSE);
    return strIni;
  }
  UINT TrackMenu() {
    CWnd wndOwner;
    EXPECT_TRUE(wndOwner.CreateEx(0, "STATIC", "skin menu owner", WS_POPUP | WS_VISIBLE,
                                  CRect(0, 0, 300, 200), NULL, 0));
    ::SetForegroundWindow(wndOwner.m_hWnd);
    // The timer must be started before the menu, because the next call does not return until the
    // menu is closed. Without a window the system picks the timer's ID, which is kept for stopping
    // it.
    UINT_PTR nTimer = ::SetTimer(NULL, 0, 150, ProbeMenu);
    UINT nCommand = m_skin.TrackSkinMenu(250, 20, &wndOwner);
    ::KillTimer(NULL, nTimer);
    wndOwner.DestroyWindow();
    return nCommand;
  }

  std::string m_strDir;
  CGameSkin m_skin;
};

TEST_F(SkinWineTest, LoadAppliesTheSkinThroughTheLibraryAndUnloadRemovesIt) {
  std::string strIni = MakeSkin("skin1", "默认");
  EXPECT_NE(0, m_skin.Load());
  EXPECT_STREQ(strIni.c_str(), m_skin.GetSkinPath());
  EXPECT_TRUE(CSkinLibrary::GetBitmapRes("OperateBK") != NULL);
  m_skin.Unload();
  EXPECT_FALSE(m_skin.HasSkin());
  // The same lookup that succeeded after Load now finds nothing, so Unload reached the library and
  // did not just clear the path.
  EXPECT_TRUE(CSkinLibrary::GetBitmapRes("OperateBK") == NULL);
}

TEST_F(SkinWineTest, WithoutAnySkinTheLibraryIsNotAsked) {
  EXPECT_EQ(0, m_skin.Load());
  EXPECT_TRUE(CSkinLibrary::GetBitmapRes("OperateBK") == NULL);
}

TEST_F(SkinWineTest, MenuListsTheSkinsInIndexOrderThenASeparatorAndMoreSkins) {
  MakeSkin("skin1", "经典");
  MakeSkin("red", "红色");
  MakeSkin("green", "绿色");
  m_skin.Load();
  ASSERT_EQ(3, m_skin.GetListedSkinCount());
  int nCurrent = m_skin.GetCurrentSkinIndex();
  ASSERT_GE(nCurrent, 0);

  EXPECT_EQ(0u, TrackMenu());
  ASSERT_TRUE(g_bSawMenu);
  // Three skins, the separator and "more skins" make five items.
  ASSERT_EQ(5u, g_seen.size());
  for (int i = 0; i < 3; ++i) {
    // The command is IDM_SKIN_FIRST plus the list index, so the index of a picked skin is the
    // command minus IDM_SKIN_FIRST. Only the current skin is checked.
    EXPECT_EQ((UINT)(IDM_SKIN_FIRST + i), g_seen[i].nId) << i;
    EXPECT_EQ(i == nCurrent, g_seen[i].bChecked) << i;
  }
  EXPECT_TRUE(g_seen[3].bSeparator);
  EXPECT_EQ((UINT)IDM_SKIN_MORE, g_seen[4].nId);
  EXPECT_FALSE(g_seen[4].bChecked);
}

TEST_F(SkinWineTest, MenuAnswersTheCommandOfThePickedItem) {
  MakeSkin("skin1", "经典");
  MakeSkin("red", "红色");
  m_skin.Load();
  g_nKeyDowns = 2;  // the second listed skin
  EXPECT_EQ((UINT)(IDM_SKIN_FIRST + 1), TrackMenu());
  // Has to be set again, since the probe put it back to zero after the first menu.
  g_nKeyDowns = 3;  // the separator is stepped over: "more skins"
  g_bSawMenu = FALSE;
  EXPECT_EQ((UINT)IDM_SKIN_MORE, TrackMenu());
}

TEST_F(SkinWineTest, MenuWithoutSkinsHoldsOnlyMoreSkins) {
  m_skin.Load();
  EXPECT_EQ(0u, TrackMenu());
  ASSERT_TRUE(g_bSawMenu);
  // With no skins listed the separator is left out too.
  ASSERT_EQ(1u, g_seen.size());
  EXPECT_EQ((UINT)IDM_SKIN_MORE, g_seen[0].nId);
}

TEST_F(SkinWineTest, SkinIconFromTheSkinFolderOrNone) {
  std::string strWith = MakeSkin("skin1", "a");
  std::string strWithout = MakeSkin("bare", "b");
  CopyFileA((WinPath(VORN_TEST_SOURCE_DIR) + "\\skins\\skin1\\skin.ico").c_str(),
            (m_strDir + "skins\\skin1\\skin.ico").c_str(), FALSE);
  // No skin has been loaded: the icon is looked for in the folder of the skin.ini passed in.
  HICON hIcon = m_skin.LoadSkinIcon(strWith.c_str());
  EXPECT_TRUE(hIcon != NULL);
  // The caller owns the returned icon and has to destroy it.
  if (hIcon != NULL) DestroyIcon(hIcon);
  EXPECT_TRUE(m_skin.LoadSkinIcon(strWithout.c_str()) == NULL);
}

}  // namespace
