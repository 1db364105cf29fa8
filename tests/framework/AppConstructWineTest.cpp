// The application object under Wine: what construction leaves, the getters over the room
// block and the lobby's fields, and the paths under the program's folder.
#include "framework/GameApp.h"
#include "framework/GameAppCore.h"
#include "framework/GameFrameWnd.h"
#include "framework/GameTableView.h"

#include <gtest/gtest.h>

namespace {

// Builds one application object for the whole program and checks it in place, with no message loop
// run here. The first test reads the fields as construction left them, the next ones ask whether a
// game runs, with and without a main window, and the last two work on real files and folders
// beside the test program. theApp is shared, so a test that lends it a window or writes a setting
// takes that back before it ends.
class CTestGameApp : public CGameApp {
public:
  CTestGameApp() : CGameApp("vorntest", 31385, 1, 3) {}
};

// MFC expects its one application object to exist before main runs, so it is a global.
CTestGameApp theApp;

TEST(AppConstruct, FieldsStartEmptyWithTableAndChairUnset) {
  EXPECT_EQ(GetGameApp(), &theApp);
  EXPECT_EQ(theApp.GetAppName(), CString("vorntest"));
  EXPECT_EQ(theApp.GetVersionMajor(), 1);
  EXPECT_EQ(theApp.GetVersionMinor(), 3);
  EXPECT_EQ(theApp.GetTableNo(), -1);
  EXPECT_EQ(theApp.GetChair(), -1);
  EXPECT_EQ(theApp.GetUserId(), 0);
  EXPECT_FALSE(theApp.IsLookOn());
  EXPECT_EQ(theApp.IsSmallScreen(), GetSystemMetrics(SM_CYSCREEN) <= 600);
  EXPECT_EQ(theApp.GetMaxChairs(), 8);
  EXPECT_EQ(theApp.GetNotifyHandler(), nullptr);
  EXPECT_EQ(theApp.GetConnection(), nullptr);
  EXPECT_STREQ(theApp.GetAdvertAddress(), "");
  EXPECT_EQ(CGameApp::GetCommThread(), nullptr);
}

TEST(AppConstruct, WithoutMainWindowNoGameRunsAndChatLinesGoNowhere) {
  EXPECT_FALSE(theApp.IsGameRunning());
  // Nothing is asserted: the call only has to return while there is no main window.
  theApp.AppendChatLine("<>hello");
}

// A table pane whose clock a test starts and stops without a window.
class CClockPane : public CGameTableView {
public:
  CClockPane() : CGameTableView(0) {}
  void SetClock(UINT nTimer) { m_nClockTimer = nTimer; }
};

class CPaneFrame : public CGameFrameWnd {
public:
  CClockPane m_table;
  CGameTableView* GetTableView() override { return &m_table; }
};

TEST(AppConstruct, AGameRunsWhileTheTablePanesClockRuns) {
  CPaneFrame* pFrame = new CPaneFrame;  // deletes itself when destroyed
  ASSERT_TRUE(pFrame->Create(NULL, "vorn", WS_OVERLAPPEDWINDOW));
  // Kept so that the window can be destroyed by its handle, as the object deletes itself during
  // that call.
  HWND hFrame = pFrame->m_hWnd;
  theApp.m_pMainWnd = pFrame;
  EXPECT_FALSE(theApp.IsGameRunning());
  // IsGameRunning follows the pane's timer id: 1000 counts as running and 0 as stopped, though no
  // timer was set.
  pFrame->m_table.SetClock(1000);
  EXPECT_TRUE(theApp.IsGameRunning());
  pFrame->m_table.SetClock(0);
  EXPECT_FALSE(theApp.IsGameRunning());
  // Cleared before the destroy: theApp outlives the frame, and MFC posts a quit message when the
  // window it holds as the main one goes.
  theApp.m_pMainWnd = NULL;
  ::DestroyWindow(hFrame);
}

TEST(AppConstruct, PathsAndPagesOfTheProgramFolderAndTheRoom) {
  char szModule[MAX_PATH];
  GetModuleFileNameA(NULL, szModule, sizeof(szModule));
  CString strDir(szModule);
  // The + 1 keeps the backslash: in C:\t\a.exe it stands at index 4, so Left(5) gives C:\t\.
  strDir = strDir.Left(strDir.ReverseFind('\\') + 1);
  EXPECT_EQ(theApp.GetAppIniPath(), strDir + "vorntest.ini");
  CString strTemp = theApp.GetTempDir();
  EXPECT_EQ(strTemp, strDir + "temp\\");
  EXPECT_NE(GetFileAttributesA(strTemp), INVALID_FILE_ATTRIBUTES);
  // The advert page: the setting when there is one, else the room's page.
  WritePrivateProfileStringA("ADVERT", "WWW3", NULL, theApp.GetAppIniPath());
  strcpy(theApp.GetRoomBlock().szWebBase, "http://room.example");
  EXPECT_EQ(theApp.GetAdvertUrl(), CString("http://room.example/advert/window/0/index.htm"));
  WritePrivateProfileStringA("ADVERT", "WWW3", " http://ads.example/a ", theApp.GetAppIniPath());
  EXPECT_EQ(theApp.GetAdvertUrl(), CString("http://ads.example/a"));
  // A NULL value deletes the key, so no setting is left for a later run.
  WritePrivateProfileStringA("ADVERT", "WWW3", NULL, theApp.GetAppIniPath());
  EXPECT_EQ(theApp.GetSkinDownloadUrl(), CString(APP_DEFAULT_PORTAL "skin/vorntest/"));
}

TEST(AppConstruct, SoundFoldersBeginningWithZeroOrOne) {
  char szModule[MAX_PATH];
  GetModuleFileNameA(NULL, szModule, sizeof(szModule));
  CString strDir(szModule);
  strDir = strDir.Left(strDir.ReverseFind('\\') + 1) + "Sound\\";
  // The folders are left behind. On a later run these calls fail because the folders exist, which
  // changes nothing.
  CreateDirectoryA(strDir, NULL);
  const char* apszDirs[] = {"0classic", "1modern", "2other"};
  for (const char* psz : apszDirs) CreateDirectoryA(strDir + psz, NULL);
  HANDLE hFile = CreateFileA(strDir + "0file.wav", GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
  CloseHandle(hFile);
  CStringList list0, list1;
  theApp.ListSoundFolders(list0, list1);
  // ASSERT ends the test here if a list is empty, since GetHead needs an element.
  ASSERT_EQ(list0.GetCount(), 1);
  ASSERT_EQ(list1.GetCount(), 1);
  EXPECT_EQ(list0.GetHead(), CString("0classic"));
  EXPECT_EQ(list1.GetHead(), CString("1modern"));
}

}  // namespace
