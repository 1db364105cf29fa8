// End to end through the stand-in lobby: the lobby, started in a folder of the test's own,
// starts the real client, which announces its frame, takes the lobby's snapshot, connects to
// the stand-in server and enters its table; the runner takes a screenshot of the table; then
// the client's window is closed and the lobby follows its client out. What the lobby and the
// server recorded is checked. A client that cannot reach the server tells the lobby so. A
// client that gets ready has the server start the round, and ends when its lobby is gone.
#include <gtest/gtest.h>

#include "compat/Win32Compat.h"
#include "res/dialogs/TableResource.h"  // the table view's ready button
#include "tests/standin/LobbyTestHelpers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kUser = 1001;

std::string Env(const char* pszName) {
  char sz[1024] = "";
  GetEnvironmentVariableA(pszName, sz, sizeof(sz));
  return sz;
}

// The number after the first occurrence of a piece of text, or -1.
long NumberAfter(const std::string& strText, const std::string& strPiece) {
  size_t n = strText.find(strPiece);
  return n == std::string::npos ? -1 : atol(strText.c_str() + n + strPiece.size());
}

// Waits until the file holds the piece of text; FALSE after dwMs.
BOOL WaitForText(const std::string& strPath, const std::string& strPiece, DWORD dwMs) {
  DWORD dwStart = GetTickCount();
  do {
    if (ReadFile(strPath).find(strPiece) != std::string::npos) return TRUE;
    Sleep(200);
  } while (GetTickCount() - dwStart < dwMs);
  return FALSE;
}

// Asks the runner for a screenshot (artifact e2e-lobby-<name>.png) and waits until it is taken.
void TakeScreenshot(const std::string& strWork, const std::string& strName) {
  std::string strRequest = strWork + "\\shot-" + strName + ".request";
  std::string strDone = strWork + "\\shot-" + strName + ".done";
  FILE* pFile = fopen(strRequest.c_str(), "wb");
  if (pFile != nullptr) fclose(pFile);
  for (int i = 0; i < 150 && GetFileAttributesA(strDone.c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
    Sleep(200);
}

// The lobby copy in a folder of its own under the work folder, started with the options.
HANDLE StartLobby(const std::string& strWork, const std::string& strName,
                  const std::string& strOptions) {
  std::string strDir = strWork + "\\" + strName;
  std::string strLobby = strDir + "\\vorn_lobby.exe";
  if (!CreateDirectoryA(strDir.c_str(), nullptr) ||
      !CopyFileA(WinPath(VORN_LOBBY_EXE).c_str(), strLobby.c_str(), FALSE))
    return nullptr;
  std::string strLine = "\"" + strLobby + "\" --log \"" + strWork + "\\" + strName +
                        ".log\" --client \"" + WinPath(VORN_CLIENT_EXE) + "\" --keys \"" +
                        Env("VORN_E2E_KEYS") + "\" --share \"" + WinPath(VORN_SHARE_DIR) +
                        "\" --cardfaces \"" + WinPath(VORN_CARDFACES_DLL) + "\" " + strOptions;
  std::vector<char> line(strLine.begin(), strLine.end());
  line.push_back('\0');
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessA(strLobby.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      strDir.c_str(), &si, &pi))
    return nullptr;
  CloseHandle(pi.hThread);
  return pi.hProcess;
}

// The child window of the frame with this control id, at any depth.
struct ChildSearch {
  int nId;
  HWND hFound;
};
BOOL CALLBACK FindChildById(HWND hWnd, LPARAM lParam) {
  ChildSearch* p = (ChildSearch*)lParam;
  if (GetDlgCtrlID(hWnd) != p->nId) return TRUE;
  p->hFound = hWnd;
  return FALSE;
}

// The client's own settings file, next to the program: its section GAMESET is written only by
// the client's orderly end.
std::string ClientIniPath() {
  std::string strPath = WinPath(VORN_CLIENT_EXE);
  return strPath.substr(0, strPath.find_last_of('\\') + 1) + "vorn.ini";
}

void ForgetClientSettings() {
  WritePrivateProfileStringA("GAMESET", nullptr, nullptr, ClientIniPath().c_str());
}

// The client ended with status 0 and wrote its settings on the way out (its ExitInstance ran).
void ExpectAnOrderlyEnd(HANDLE hClient) {
  DWORD dwCode = 1;
  GetExitCodeProcess(hClient, &dwCode);
  EXPECT_EQ(0u, dwCode) << "the client did not end cleanly";
  char sz[16] = "";
  GetPrivateProfileStringA("GAMESET", "Silence", "", sz, sizeof(sz), ClientIniPath().c_str());
  EXPECT_STRNE("", sz) << "the client's end did not write its settings";
}

// Closes the lobby's window: the lobby ends, and the client, without its lobby, ends by itself.
void CloseLobbyAndExpectTheClientToEnd(HWND hLobbyWnd, HANDLE hLobby, HANDLE hClient) {
  PostMessageA(hLobbyWnd, WM_CLOSE, 0, 0);
  EXPECT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(hLobby, 20000));
  if (WaitForSingleObject(hClient, 20000) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "the client did not end when its lobby window was gone";
    TerminateProcess(hClient, 9);
  }
  ExpectAnOrderlyEnd(hClient);
  CloseHandle(hClient);
  CloseHandle(hLobby);
}

// After the client's window was told to close (pszHow): the client ends in order and the
// lobby follows it. Answers the lobby's exit status; closes both handles.
DWORD ExpectTheClientToEndAndTheLobbyToFollow(HANDLE hClient, HANDLE hLobby, const char* pszHow) {
  if (hClient != nullptr) {
    if (WaitForSingleObject(hClient, 20000) != WAIT_OBJECT_0) {
      ADD_FAILURE() << "the client did not end after " << pszHow;
      TerminateProcess(hClient, 9);
    }
    ExpectAnOrderlyEnd(hClient);
    CloseHandle(hClient);
  }
  if (WaitForSingleObject(hLobby, 30000) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "the lobby did not follow its client";
    TerminateProcess(hLobby, 9);
  }
  DWORD dwCode = 1;
  GetExitCodeProcess(hLobby, &dwCode);
  CloseHandle(hLobby);
  return dwCode;
}

// Starts a lobby (its log strName.log in the work folder) for a client without saved settings
// seated by strOptions, and waits until the lobby has sent it the table and it has entered.
// Answers the lobby's process, or nullptr after a failure (the lobby stopped).
HANDLE StartLobbyAndSeatTheClient(const std::string& strWork, const std::string& strName,
                                  const std::string& strOptions) {
  ForgetClientSettings();
  HANDLE hLobby = StartLobby(strWork, strName, strOptions);
  if (hLobby == nullptr) {
    ADD_FAILURE() << "the lobby " << strName << " did not start";
    return nullptr;
  }
  std::string strLobbyLog = strWork + "\\" + strName + ".log";
  if (!WaitForText(strLobbyLog, "send type=1 ", 90000)) {
    ADD_FAILURE() << "the lobby sent no table\n" << ReadFile(strLobbyLog);
    TerminateProcess(hLobby, 9);
    CloseHandle(hLobby);
    return nullptr;
  }
  Sleep(3000);  // the client enters the table and shows its ready button
  return hLobby;
}

}  // namespace

TEST(LobbyGameE2E, TheLobbyStartsTheClientWhichEntersTheServersTable) {
  std::string strWork = Env("VORN_E2E_WORK");
  std::string strPort = Env("VORN_E2E_PORT");
  std::string strKeys = Env("VORN_E2E_KEYS");
  ASSERT_FALSE(strWork.empty() || strPort.empty() || strKeys.empty())
      << "run through LobbyGame.sh";
  std::string strServerLog = strWork + "\\server.log";
  std::string strLobbyLog = strWork + "\\lobby.log";
  ForgetClientSettings();
  HANDLE hLobby = StartLobby(strWork, "lobby",
                             "--server 127.0.0.1 --port " + strPort + " --user " +
                                 std::to_string(kUser) +
                                 " --table 0 --chair 0 --exit-grace 2 --name 测试玩家");
  ASSERT_NE(nullptr, hLobby);

  // The client announces its frame and takes the snapshot; it connects and enters the table.
  EXPECT_TRUE(WaitForText(strLobbyLog, "send type=1 ", 90000)) << ReadFile(strLobbyLog);
  EXPECT_TRUE(WaitForText(strServerLog, "word1=200110", 60000)) << ReadFile(strLobbyLog);
  Sleep(3000);  // the table is drawn
  std::string strLog = ReadFile(strLobbyLog);
  HWND hFrame = (HWND)(LONG_PTR)NumberAfter(strLog, "recv 0x9105 from=");
  DWORD dwClient = (DWORD)NumberAfter(strLog, "client started pid=");
  HANDLE hClient =
      OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, dwClient);
  EXPECT_NE(nullptr, hClient);
  EXPECT_TRUE(IsWindow(hFrame));
  DWORD dwOwner = 0;
  GetWindowThreadProcessId(hFrame, &dwOwner);
  EXPECT_EQ(dwClient, dwOwner);

  TakeScreenshot(strWork, "table");

  // Closing the client's window ends the client, and the lobby follows it.
  PostMessageA(hFrame, WM_CLOSE, 0, 0);
  EXPECT_EQ(0u, ExpectTheClientToEndAndTheLobbyToFollow(hClient, hLobby, "its window was closed"));

  strLog = ReadFile(strLobbyLog);
  std::string strFrame = std::to_string((int)(LONG_PTR)hFrame);
  ExpectInOrder(strLog, {"lobby started wnd=", "client started pid=",
                         "|0|" + std::to_string(kUser) + "|0|0|0|0|",
                         "recv 0x9105 from=" + strFrame + " table=0",
                         "send type=1 bytes=", "to=" + strFrame,
                         "recv copydata type=2 bytes=188 from=" + strFrame + " wnd=" + strFrame +
                             " user=" + std::to_string(kUser) + " table=0 chair=0",
                         "client ended pid=" + std::to_string(dwClient),
                         "lobby ends: no client is left", "lobby ended"});
  EXPECT_EQ(std::string::npos, strLog.find("refuse ")) << strLog;
  EXPECT_EQ(std::string::npos, strLog.find("drop ")) << strLog;
  // The server saw the version check and the client enter with the lobby's seat.
  std::string strServer = ReadFile(strServerLog);
  ExpectInOrder(strServer, {"word1=201001", "word1=200110"});
}

// The close box of the window and Alt+F4 reach the frame as the system menu's close: the
// client ends in order, as through its own leave button.
TEST(LobbyGameE2E, TheSystemMenusCloseEndsTheClientInOrder) {
  std::string strWork = Env("VORN_E2E_WORK");
  std::string strPort = Env("VORN_E2E_PORT");
  ASSERT_FALSE(strWork.empty() || strPort.empty()) << "run through LobbyGame.sh";
  std::string strLobbyLog = strWork + "\\lobby-close.log";
  HANDLE hLobby = StartLobbyAndSeatTheClient(
      strWork, "lobby-close",
      "--server 127.0.0.1 --port " + strPort + " --user " + std::to_string(kUser + 3) +
          " --table 0 --chair 0 --exit-grace 1");
  ASSERT_NE(nullptr, hLobby);
  std::string strLog = ReadFile(strLobbyLog);
  HWND hFrame = (HWND)(LONG_PTR)NumberAfter(strLog, "recv 0x9105 from=");
  HANDLE hClient = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION,
                               FALSE, (DWORD)NumberAfter(strLog, "client started pid="));
  ASSERT_NE(nullptr, hClient);
  PostMessageA(hFrame, WM_SYSCOMMAND, SC_CLOSE, 0);
  ExpectTheClientToEndAndTheLobbyToFollow(hClient, hLobby, "the system menu's close");
}

TEST(LobbyGameE2E, AClientThatCannotReachTheServerReportsItsFailedStart) {
  std::string strWork = Env("VORN_E2E_WORK");
  ASSERT_FALSE(strWork.empty() || Env("VORN_E2E_KEYS").empty()) << "run through LobbyGame.sh";
  // Port 1 on 127.0.0.1: nothing listens there, the connection is refused at once.
  HANDLE hLobby = StartLobby(strWork, "lobby-unreachable",
                             "--server 127.0.0.1 --port 1 --user " + std::to_string(kUser) +
                                 " --table 0 --chair 1 --exit-grace 1");
  ASSERT_NE(nullptr, hLobby);
  std::string strLobbyLog = strWork + "\\lobby-unreachable.log";
  if (WaitForSingleObject(hLobby, 60000) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "the lobby did not end with its client\n" << ReadFile(strLobbyLog);
    TerminateProcess(hLobby, 9);
  }
  CloseHandle(hLobby);
  // The client shows its failure, tells the lobby with no window of its own, and ends.
  std::string strLog = ReadFile(strLobbyLog);
  ExpectInOrder(strLog, {"client started pid=",
                         "recv copydata type=2 bytes=188 from=0 wnd=0 user=" +
                             std::to_string(kUser) + " table=0 chair=1",
                         "client ended pid=", "lobby ended"});
  EXPECT_EQ(std::string::npos, strLog.find("recv 0x9105")) << strLog;
}

TEST(LobbyGameE2E, TheClientGetsReadyAndTheServerStartsTheRound) {
  std::string strWork = Env("VORN_E2E_WORK");
  std::string strPort = Env("VORN_E2E_PORT");
  ASSERT_FALSE(strWork.empty() || strPort.empty()) << "run through LobbyGame.sh";
  std::string strServerLog = strWork + "\\server.log";
  std::string strLobbyLog = strWork + "\\lobby-round.log";
  size_t nServerAt = ReadFile(strServerLog).size();  // what the earlier tests left there
  HANDLE hLobby = StartLobbyAndSeatTheClient(
      strWork, "lobby-round",
      "--server 127.0.0.1 --port " + strPort + " --user " + std::to_string(kUser + 1) +
          " --table 0 --chair 0");
  ASSERT_NE(nullptr, hLobby);
  std::string strLog = ReadFile(strLobbyLog);
  HWND hLobbyWnd = (HWND)(LONG_PTR)NumberAfter(strLog, "lobby started wnd=");
  HWND hFrame = (HWND)(LONG_PTR)NumberAfter(strLog, "recv 0x9105 from=");
  HANDLE hClient = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION,
                               FALSE, (DWORD)NumberAfter(strLog, "client started pid="));
  ASSERT_NE(nullptr, hClient);
  // The table's ready button, clicked as its view hears a click.
  ChildSearch search = {IDC_TABLE_READY, nullptr};
  EnumChildWindows(hFrame, FindChildById, (LPARAM)&search);
  ASSERT_NE(nullptr, search.hFound) << "no ready button in the client's window";
  PostMessageA(GetParent(search.hFound), WM_COMMAND, MAKEWPARAM(IDC_TABLE_READY, BN_CLICKED),
               (LPARAM)search.hFound);
  // The bots are ready at once: the server starts the round and deals.
  DWORD dwStart = GetTickCount();
  std::string strServer;
  while (GetTickCount() - dwStart < 30000) {
    strServer = ReadFile(strServerLog).substr(nServerAt);
    if (strServer.find("word1=211040") != std::string::npos) break;
    Sleep(200);
  }
  ExpectInOrder(strServer, {"word1=200110", "user=" + std::to_string(kUser + 1),
                            "word1=201160", "word1=211040"});
  Sleep(2000);  // the deal is drawn
  TakeScreenshot(strWork, "round");

  CloseLobbyAndExpectTheClientToEnd(hLobbyWnd, hLobby, hClient);
}

// A whole round on a short clock: on each of its turns the client picks its cards with its
// own hint button and plays them (a turn it misses is played by its clock or the server's).
// The server sends the result with nothing of the client refused, and the client still
// answers with its result board up.
TEST(LobbyRoundE2E, TheClientPlaysAWholeRoundAndAnswersAfterTheResult) {
  std::string strWork = Env("VORN_E2E_WORK");
  std::string strPort = Env("VORN_E2E_PORT");
  ASSERT_FALSE(strWork.empty() || strPort.empty()) << "run through LobbyGame.sh";
  std::string strServerLog = strWork + "\\server.log";
  std::string strLobbyLog = strWork + "\\lobby-whole.log";
  HANDLE hLobby = StartLobbyAndSeatTheClient(
      strWork, "lobby-whole",
      "--server 127.0.0.1 --port " + strPort + " --user " + std::to_string(kUser + 2) +
          " --table 0 --chair 0");
  ASSERT_NE(nullptr, hLobby);
  std::string strLog = ReadFile(strLobbyLog);
  HWND hLobbyWnd = (HWND)(LONG_PTR)NumberAfter(strLog, "lobby started wnd=");
  HWND hFrame = (HWND)(LONG_PTR)NumberAfter(strLog, "recv 0x9105 from=");
  DWORD dwClient = (DWORD)NumberAfter(strLog, "client started pid=");
  HANDLE hClient =
      OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, dwClient);
  ASSERT_NE(nullptr, hClient);
  ChildSearch ready = {IDC_TABLE_READY, nullptr}, play = {IDC_TABLE_PLAY, nullptr},
              hint = {IDC_TABLE_HINT, nullptr};
  EnumChildWindows(hFrame, FindChildById, (LPARAM)&ready);
  EnumChildWindows(hFrame, FindChildById, (LPARAM)&play);
  EnumChildWindows(hFrame, FindChildById, (LPARAM)&hint);
  ASSERT_TRUE(ready.hFound != nullptr && play.hFound != nullptr && hint.hFound != nullptr)
      << "no ready, play or hint button in the client's window";
  HWND hTable = GetParent(ready.hFound);
  PostMessageA(hTable, WM_COMMAND, MAKEWPARAM(IDC_TABLE_READY, BN_CLICKED), (LPARAM)ready.hFound);

  // Until the result: the play button lights up when the hint's cards may be played.
  DWORD dwStart = GetTickCount();
  int nPlays = 0;
  BOOL bResult = FALSE;
  while (!bResult && GetTickCount() - dwStart < 150000 &&
         WaitForSingleObject(hClient, 0) == WAIT_TIMEOUT) {
    bResult = ReadFile(strServerLog).find("word1=211080") != std::string::npos;
    if (IsWindowVisible(play.hFound) && IsWindowEnabled(play.hFound)) {
      PostMessageA(hTable, WM_COMMAND, MAKEWPARAM(IDC_TABLE_PLAY, BN_CLICKED),
                   (LPARAM)play.hFound);
      ++nPlays;
      Sleep(400);
    } else if (IsWindowVisible(hint.hFound) && IsWindowEnabled(hint.hFound)) {
      PostMessageA(hTable, WM_COMMAND, MAKEWPARAM(IDC_TABLE_HINT, BN_CLICKED),
                   (LPARAM)hint.hFound);
      Sleep(150);
    }
    Sleep(100);
  }
  std::string strServer = ReadFile(strServerLog);
  EXPECT_TRUE(bResult) << "no result after " << (GetTickCount() - dwStart) / 1000 << " s, "
                       << nPlays << " plays of the client\n" << ReadFile(strLobbyLog);
  ExpectInOrder(strServer, {"user=" + std::to_string(kUser + 2), "word1=201160",
                            "word1=211040", "word1=211080"});
  EXPECT_EQ(std::string::npos, strServer.find("refused client=")) << strServer;
  EXPECT_GT(nPlays, 0);
  Sleep(3000);  // the result board is drawn

  // The client is still there and its frame answers.
  EXPECT_EQ((DWORD)WAIT_TIMEOUT, WaitForSingleObject(hClient, 0)) << "the client ended";
  DWORD_PTR dwAnswer = 0;
  EXPECT_NE(0, (int)SendMessageTimeoutA(hFrame, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000,
                                        &dwAnswer))
      << "the client's frame does not answer after the result";
  TakeScreenshot(strWork, "result");

  CloseLobbyAndExpectTheClientToEnd(hLobbyWnd, hLobby, hClient);
}
