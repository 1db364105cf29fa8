// Start-up under Wine against the stand-in game server: the comm thread with its wait window,
// the connect and version check on the game's connection, and each failure's text in the
// wait window, the status block the lobby gets and the versions it names; a command line of
// too few fields asks for the lobby and ends start-up before anything else starts.
#include "AppWineFixture.h"

#include "afx/AfxSocket.h"
#include "controls/RichEditLoader.h"
#include "framework/GameCommThread.h"
#include "framework/LobbyCommandLine.h"
#include "net/DailyLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class CStartupApp : public CGameApp {
public:
  CGameConnection* m_pConnection = NULL;
  CStartupApp() : CGameApp("vornstart", 31385, 1, 3) {}
  CGameConnection* GetConnection() override { return m_pConnection; }
  void SetServer(LPCSTR pszHost, int nPort, HWND hLobby) {
    lstrcpynA(m_line.szServerHost, pszHost, sizeof(m_line.szServerHost));
    m_line.nServerPort = nPort;
    m_line.nUserId = 3001;
    m_line.nTableNo = 0;
    m_line.nChair = 0;
    m_line.nGameId = 9;
    m_line.nLobbyWnd = (int)(LONG_PTR)hLobby;
  }
  void SetVersion(int nMajor, int nMinor) {
    m_nVersionMajor = nMajor;
    m_nVersionMinor = nMinor;
  }
};

CStartupApp theApp;

int EnvInt(const char* pszName) {
  const char* psz = getenv(pszName);
  return psz ? atoi(psz) : 0;
}

// The application's INI file names the deployment's key file.
void WriteKeyFileSetting() {
  const char* pszKeys = getenv("VORN_E2E_KEYS");
  WritePrivateProfileStringA("KEYS", "KeyFile", pszKeys != NULL ? pszKeys : "",
                             theApp.GetAppIniPath());
}

std::string WaitText() {
  CGameCommThread* pThread = CGameApp::GetCommThread();
  if (pThread == NULL) return "";
  char sz[256] = "";
  GetDlgItemTextA(pThread->GetWaitWnd(), IDC_WAIT_TEXT, sz, sizeof(sz));
  return sz;
}

class AppStartup : public testing::Test {
protected:
  CLobbyRecorder m_lobby;
  CGameConnection m_conn;
  void SetUp() override {
    LogOpen("AppStartupTest", 0x80008);  // the log file next to the test program
    ASSERT_TRUE(m_lobby.Make());
    theApp.m_pConnection = &m_conn;
    theApp.SetVersion(1, 3);
    WriteKeyFileSetting();
    ASSERT_TRUE(AfxSocketInit());
    ASSERT_TRUE(CPacketSocket::RegisterSocketWindowClass());
    ASSERT_TRUE(theApp.StartCommThread());
    ASSERT_NE(CGameApp::GetCommThread(), nullptr);
  }
  void TearDown() override {
    theApp.CloseConnection();
    // Under Xvfb without a window manager a shown window takes about two seconds to go away:
    // the wait window is hidden first so that the thread ends by itself.
    theApp.ShowWaitText(NULL, FALSE);
    PumpFor(2500);
    theApp.StopCommThread();
    EXPECT_EQ(CGameApp::GetCommThread(), nullptr);
    m_lobby.DestroyWindow();
  }
};

TEST_F(AppStartup, ConnectsAndPassesTheVersionCheck) {
  int nPort = EnvInt("VORN_E2E_PORT");
  ASSERT_GT(nPort, 0) << "run through run-server-round.sh";
  theApp.SetServer("127.0.0.1", nPort, m_lobby.m_hWnd);
  EXPECT_TRUE(theApp.ConnectToServer());
  EXPECT_TRUE(m_conn.IsConnected());
  EXPECT_EQ(theApp.GetRequiredMajor(), 0);
  EXPECT_EQ(theApp.GetRequiredMinor(), 0);
  EXPECT_TRUE(m_lobby.m_statusTypes.empty());
  // The lobby key came from the same key file.
  BYTE abZero[LOBBY_KEY_BYTES] = {0};
  EXPECT_NE(memcmp(theApp.GetLobbyKey(), abZero, sizeof(abZero)), 0);
}

TEST_F(AppStartup, AnOlderClientIsToldAndTheLobbyHearsTheVersionItLacks) {
  int nPort = EnvInt("VORN_E2E_PORT");
  ASSERT_GT(nPort, 0) << "run through run-server-round.sh";
  theApp.SetServer("127.0.0.1", nPort, m_lobby.m_hWnd);
  theApp.SetVersion(1, 2);
  DWORD dwStart = GetTickCount();
  EXPECT_FALSE(theApp.ConnectToServer());
  EXPECT_GE(GetTickCount() - dwStart, 2900u);
  EXPECT_FALSE(WaitText().empty());
  ASSERT_EQ(m_lobby.m_status.size(), 1u);
  EXPECT_EQ(m_lobby.m_statusTypes[0], (DWORD)LOBBY_DATA_STATUS);
  EXPECT_EQ(m_lobby.m_status[0].nWnd, 0);
  EXPECT_EQ(m_lobby.m_status[0].nMajorLacking, 0);
  EXPECT_EQ(m_lobby.m_status[0].nMinorLacking, 3);
  EXPECT_EQ(m_lobby.m_status[0].nUserId, 3001);
  EXPECT_EQ(m_lobby.m_status[0].nGameId, 9);
}

TEST_F(AppStartup, AClosedPortShowsTheServerTextAndTellsTheLobby) {
  int nClosed = EnvInt("VORN_CLOSED_PORT");
  if (nClosed <= 0) nClosed = 1;  // nothing listens on port 1 here
  theApp.SetServer("127.0.0.1", nClosed, m_lobby.m_hWnd);
  EXPECT_FALSE(theApp.ConnectToServer());
  EXPECT_EQ(WaitText(), "无法连接游戏服务器，请稍后再试。");
  ASSERT_EQ(m_lobby.m_status.size(), 1u);
  EXPECT_EQ(m_lobby.m_status[0].nWnd, 0);
}

TEST(AppStartupCommThread, AThreadWhoseWindowWasClosedByOthersIsStoppedWithoutHarm) {
  // Ending the task closes every top-level window, the comm thread's hidden one too, and the
  // thread ends by itself; the application still owns its object.
  ASSERT_TRUE(theApp.StartCommThread());
  CGameCommThread* pThread = CGameApp::GetCommThread();
  ASSERT_NE(pThread, nullptr);
  HWND hHidden = pThread->m_pMainWnd->GetSafeHwnd();
  ASSERT_NE(hHidden, (HWND)NULL);
  HANDLE hThread = NULL;
  DuplicateHandle(GetCurrentProcess(), pThread->m_hThread, GetCurrentProcess(), &hThread, 0,
                  FALSE, DUPLICATE_SAME_ACCESS);
  ::PostMessage(hHidden, WM_CLOSE, 0, 0);
  PumpFor(5000, [&] { return WaitForSingleObject(hThread, 0) == WAIT_OBJECT_0; });
  EXPECT_EQ(WaitForSingleObject(hThread, 0), (DWORD)WAIT_OBJECT_0);
  CloseHandle(hThread);
  theApp.ShowWaitText("无人接收", TRUE);  // the thread is gone: the copy is freed, not kept
  theApp.StopCommThread();
  EXPECT_EQ(CGameApp::GetCommThread(), nullptr);
}

TEST(AppStartupCommandLine, TooFewFieldsAskForTheLobbyAndEndStartUpFirst) {
  // This test program's own command line has one field. No is the answer.
  std::string strQuestion;
  struct Closer {
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR nId, DWORD) {
      HWND hBox = FindWindowA("#32770", NULL);
      if (hBox == NULL || GetWindowThreadProcessId(hBox, NULL) != GetCurrentThreadId()) return;
      KillTimer(NULL, nId);
      char sz[256] = "";
      GetDlgItemTextA(hBox, 0xFFFF, sz, sizeof(sz));
      Text() = sz;
      PostMessage(hBox, WM_COMMAND, IDNO, 0);
    }
    static std::string& Text() {
      static std::string s;
      return s;
    }
  };
  SetTimer(NULL, 0, 50, Closer::OnTimer);
  EXPECT_FALSE(theApp.InitInstance());
  EXPECT_EQ(Closer::Text(), "该程序必须从游戏大厅中启动,是否启动游戏大厅？");
  EXPECT_EQ(CGameApp::GetCommThread(), nullptr);  // start-up ended before the comm thread
  theApp.ExitInstance();
}

// Run on its own with a lobby's fields on the command line (see the test list): start-up goes
// through every step up to the connect, which finds nothing on port 1, and from then on the
// rich-edit 2.0 library is held for the whole process.
TEST(AppStartupFromTheLobby, HoldsTheRichEdit20LibraryAfterStartUp) {
  LobbyCommandLine line;
  ASSERT_TRUE(ParseLobbyCommandLine(GetCommandLineA(), 31385, &line))
      << "run with the lobby's fields";
  ASSERT_EQ(line.nServerPort, 1);
  ASSERT_EQ(g_richEditLoader.m_hModule, (HMODULE)NULL);
  EXPECT_FALSE(theApp.InitInstance());
  EXPECT_NE(g_richEditLoader.m_hModule, (HMODULE)NULL);
  EXPECT_EQ(g_richEditLoader.m_hModule, GetModuleHandleA("RICHED20.DLL"));
  theApp.ExitInstance();
}

}  // namespace
