// End to end through the stand-in lobby: the lobby, started in a folder of the test's own,
// starts the real client, which announces its frame, takes the lobby's snapshot, connects to
// the stand-in server and enters its table; the runner takes a screenshot of the table; then
// the client's window is closed and the lobby follows its client out. What the lobby and the
// server recorded is checked. A client that cannot reach the server tells the lobby so.
#include <gtest/gtest.h>

#include "compat/Win32Compat.h"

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

std::string WinPath(const char* pszUnix) {
  std::string str = std::string("Z:") + pszUnix;
  for (char& c : str)
    if (c == '/') c = '\\';
  return str;
}

std::string ReadFile(const std::string& strPath) {
  std::string str;
  FILE* pFile = fopen(strPath.c_str(), "rb");
  if (pFile == nullptr) return str;
  char sz[4096];
  size_t n;
  while ((n = fread(sz, 1, sizeof(sz), pFile)) > 0) str.append(sz, n);
  fclose(pFile);
  return str;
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

void ExpectInOrder(const std::string& strText, const std::vector<std::string>& pieces) {
  size_t nAt = 0;
  for (const std::string& piece : pieces) {
    size_t n = strText.find(piece, nAt);
    EXPECT_NE(std::string::npos, n) << "missing after offset " << nAt << ": " << piece << "\n"
                                    << strText;
    if (n != std::string::npos) nAt = n + piece.size();
  }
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
  std::string strLobbyDir = strWork + "\\lobby";
  ASSERT_TRUE(CreateDirectoryA(strLobbyDir.c_str(), nullptr));
  std::string strLobby = strLobbyDir + "\\vorn_lobby.exe";
  ASSERT_TRUE(CopyFileA(WinPath(VORN_LOBBY_EXE).c_str(), strLobby.c_str(), FALSE));

  std::string strLine = "\"" + strLobby + "\" --log \"" + strLobbyLog + "\" --client \"" +
                        WinPath(VORN_CLIENT_EXE) + "\" --keys \"" + strKeys + "\" --share \"" +
                        WinPath(VORN_SHARE_DIR) + "\" --cardfaces \"" +
                        WinPath(VORN_CARDFACES_DLL) + "\" --server 127.0.0.1 --port " + strPort +
                        " --user " + std::to_string(kUser) +
                        " --table 0 --chair 0 --exit-grace 2 --name 测试玩家";
  std::vector<char> line(strLine.begin(), strLine.end());
  line.push_back('\0');
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  ASSERT_TRUE(CreateProcessA(strLobby.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             strLobbyDir.c_str(), &si, &pi));
  CloseHandle(pi.hThread);
  HANDLE hLobby = pi.hProcess;

  // The client announces its frame and takes the snapshot; it connects and enters the table.
  EXPECT_TRUE(WaitForText(strLobbyLog, "send type=1 ", 90000)) << ReadFile(strLobbyLog);
  EXPECT_TRUE(WaitForText(strServerLog, "word1=200110", 60000)) << ReadFile(strLobbyLog);
  Sleep(3000);  // the table is drawn
  std::string strLog = ReadFile(strLobbyLog);
  HWND hFrame = (HWND)(LONG_PTR)NumberAfter(strLog, "recv 0x9105 from=");
  DWORD dwClient = (DWORD)NumberAfter(strLog, "client started pid=");
  HANDLE hClient = OpenProcess(SYNCHRONIZE, FALSE, dwClient);
  EXPECT_NE(nullptr, hClient);
  EXPECT_TRUE(IsWindow(hFrame));
  DWORD dwOwner = 0;
  GetWindowThreadProcessId(hFrame, &dwOwner);
  EXPECT_EQ(dwClient, dwOwner);

  FILE* pReady = fopen((strWork + "\\shot-ready").c_str(), "wb");
  if (pReady != nullptr) fclose(pReady);
  for (int i = 0; i < 150 && GetFileAttributesA((strWork + "\\shot-done").c_str()) ==
                                 INVALID_FILE_ATTRIBUTES; ++i)
    Sleep(200);

  // Closing the client's window ends the client, and the lobby follows it.
  PostMessageA(hFrame, WM_CLOSE, 0, 0);
  if (hClient != nullptr) {
    if (WaitForSingleObject(hClient, 20000) != WAIT_OBJECT_0) {
      ADD_FAILURE() << "the client did not end after its window was closed";
      TerminateProcess(hClient, 9);
    }
    CloseHandle(hClient);
  }
  if (WaitForSingleObject(hLobby, 30000) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "the lobby did not follow its client";
    TerminateProcess(hLobby, 9);
  }
  DWORD dwCode = 1;
  GetExitCodeProcess(hLobby, &dwCode);
  CloseHandle(hLobby);
  EXPECT_EQ(0u, dwCode);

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

TEST(LobbyGameE2E, AClientThatCannotReachTheServerReportsItsFailedStart) {
  std::string strWork = Env("VORN_E2E_WORK");
  std::string strKeys = Env("VORN_E2E_KEYS");
  ASSERT_FALSE(strWork.empty() || strKeys.empty()) << "run through LobbyGame.sh";
  std::string strLobbyLog = strWork + "\\lobby-unreachable.log";
  std::string strLobbyDir = strWork + "\\lobby-unreachable";
  ASSERT_TRUE(CreateDirectoryA(strLobbyDir.c_str(), nullptr));
  std::string strLobby = strLobbyDir + "\\vorn_lobby.exe";
  ASSERT_TRUE(CopyFileA(WinPath(VORN_LOBBY_EXE).c_str(), strLobby.c_str(), FALSE));
  // Port 1 on 127.0.0.1: nothing listens there, the connection is refused at once.
  std::string strLine = "\"" + strLobby + "\" --log \"" + strLobbyLog + "\" --client \"" +
                        WinPath(VORN_CLIENT_EXE) + "\" --keys \"" + strKeys + "\" --share \"" +
                        WinPath(VORN_SHARE_DIR) + "\" --server 127.0.0.1 --port 1 --user " +
                        std::to_string(kUser) + " --table 0 --chair 1 --exit-grace 1";
  std::vector<char> line(strLine.begin(), strLine.end());
  line.push_back('\0');
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  ASSERT_TRUE(CreateProcessA(strLobby.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             strLobbyDir.c_str(), &si, &pi));
  CloseHandle(pi.hThread);
  if (WaitForSingleObject(pi.hProcess, 60000) != WAIT_OBJECT_0) {
    ADD_FAILURE() << "the lobby did not end with its client\n" << ReadFile(strLobbyLog);
    TerminateProcess(pi.hProcess, 9);
  }
  CloseHandle(pi.hProcess);
  // The client shows its failure, tells the lobby with no window of its own, and ends.
  std::string strLog = ReadFile(strLobbyLog);
  ExpectInOrder(strLog, {"client started pid=",
                         "recv copydata type=2 bytes=188 from=0 wnd=0 user=" +
                             std::to_string(kUser) + " table=0 chair=1",
                         "client ended pid=", "lobby ended"});
  EXPECT_EQ(std::string::npos, strLog.find("recv 0x9105")) << strLog;
}
