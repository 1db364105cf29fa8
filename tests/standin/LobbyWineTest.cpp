// The stand-in lobby program under Wine: a copy of it in a folder of the test's own lays the
// folder out, names itself in fenu.ini, starts the test's fake client with the command line,
// answers it, records what it received, refuses windows of other processes, and ends after
// its client.
#include "controls/HostFilter.h"
#include "framework/FrameworkHelpers.h"
#include "framework/LobbyBlocks.h"
#include "standin/lobby/LobbyAnswers.h"
#include "tests/standin/LobbyTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

BOOL Exists(const std::string& strPath) {
  return GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A missing entry gives an empty text, so callers that depend on the key check its length or
// compare it with another copy.
std::string KeyHex(const std::string& strKeys, const char* pszName) {
  char sz[300] = "";
  GetPrivateProfileStringA("Keys", pszName, "", sz, sizeof(sz), strKeys.c_str());
  return sz;
}

// Empties the folder from the inside out, since RemoveDirectory takes just empty folders. A folder
// that is not there is no error: the search finds nothing and the removal fails quietly, which
// SetUp counts on.
void DeleteTree(const std::string& strDir) {
  WIN32_FIND_DATAA find;
  HANDLE h = FindFirstFileA((strDir + "\\*").c_str(), &find);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::string strName = find.cFileName;
      // Without this skip the recursion would go back into the same folder and up into its parent.
      if (strName == "." || strName == "..") continue;
      std::string strPath = strDir + "\\" + strName;
      if (find.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        DeleteTree(strPath);
      else
        DeleteFileA(strPath.c_str());
    } while (FindNextFileA(h, &find));
    // The search handle is closed before the folder is removed, because an open one can keep the
    // folder in use.
    FindClose(h);
  }
  RemoveDirectoryA(strDir.c_str());
}

// What a window of the test (a process the lobby did not start) gets back.
int g_nCopies = 0;
// Counts the data blocks that reach the test's own window. The count must stay 0, as the lobby
// answers just the client processes it follows.
LRESULT CALLBACK StrangerProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == WM_COPYDATA) {
    ++g_nCopies;
    return TRUE;
  }
  return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// Pumps for the full time, with no early end, because the test wants to see that nothing arrives.
// Messages sent from other processes are delivered inside PeekMessage.
void Pump(DWORD dwMs) {
  DWORD dwStart = GetTickCount();
  while (GetTickCount() - dwStart < dwMs) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(20);
  }
}

// Gives each test a folder of its own with a copy of the lobby program in it, and clears both
// process and folder away afterwards.
class LobbyWine : public ::testing::Test {
protected:
  void SetUp() override {
    char szTemp[MAX_PATH] = "";
    GetTempPathA(sizeof(szTemp), szTemp);
    // The process id and the test name keep parallel runs and neighbouring tests apart. Process
    // ids are reused, so a leftover folder is deleted first.
    m_strDir = std::string(szTemp) + "vorn-lobby-test-" + std::to_string(GetCurrentProcessId()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    DeleteTree(m_strDir);
    ASSERT_TRUE(CreateDirectoryA(m_strDir.c_str(), nullptr));
    m_strLobby = m_strDir + "\\vorn_lobby.exe";
    // The program is copied because the lobby lays out its files next to itself. Started from the
    // build folder, it would write there.
    ASSERT_TRUE(CopyFileA(WinPath(VORN_LOBBY_EXE).c_str(), m_strLobby.c_str(), FALSE));
    m_strLog = m_strDir + "\\messages.log";
    m_strKeys = WinPath(VORN_KEY_FILE);
  }
  void TearDown() override {
    if (m_hProcess != nullptr) {
      // A lobby still running, say after a failed assertion, is ended first. Windows does not
      // delete the file of a running program, so the folder would otherwise stay behind.
      if (WaitForSingleObject(m_hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(m_hProcess, 9);
      CloseHandle(m_hProcess);
    }
    DeleteTree(m_strDir);
  }

  // Starts the lobby copy with the message log first and the test's options after it.
  BOOL StartLobby(const std::string& strOptions) {
    std::string strLine = "\"" + m_strLobby + "\" --log \"" + m_strLog + "\" " + strOptions;
    // CreateProcess takes a writable command line, so the text is copied into a buffer with its
    // own terminator.
    std::vector<char> line(strLine.begin(), strLine.end());
    line.push_back('\0');
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(m_strLobby.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        m_strDir.c_str(), &si, &pi))
      return FALSE;
    CloseHandle(pi.hThread);
    // The process handle is kept for the waits and for TearDown. A test that starts the lobby more
    // than once has to close the old handle before the next start overwrites it.
    m_hProcess = pi.hProcess;
    return TRUE;
  }
  DWORD WaitForLobby(DWORD dwMs) {
    // -1 means the lobby is still running after the time given, so a comparison with an expected
    // exit code fails on a hang as well.
    if (WaitForSingleObject(m_hProcess, dwMs) != WAIT_OBJECT_0) return (DWORD)-1;
    DWORD dwCode = 0;
    GetExitCodeProcess(m_hProcess, &dwCode);
    return dwCode;
  }
  // The lobby window that the log's first line names, once it is there.
  HWND WaitForLobbyWindow() {
    // Up to 300 rounds of 50 ms, about 15 seconds. The log is read before the process is checked,
    // so a lobby that logged its window and then ended is still found.
    for (int i = 0; i < 300; ++i) {
      std::string strLog = ReadFile(m_strLog);
      size_t n = strLog.find("lobby started wnd=");
      // 18 is the length of "lobby started wnd=", so atoi starts at the first digit and stops at
      // whatever follows the number.
      if (n != std::string::npos) return (HWND)(LONG_PTR)atoi(strLog.c_str() + n + 18);
      if (WaitForSingleObject(m_hProcess, 0) == WAIT_OBJECT_0) return nullptr;
      Sleep(50);
    }
    return nullptr;
  }

  std::string m_strDir, m_strLobby, m_strLog, m_strKeys;
  HANDLE m_hProcess = nullptr;
};

}  // namespace

TEST_F(LobbyWine, StartsTheClientAnswersItRecordsItAndEndsAfterIt) {
  std::string strClientOut = m_strDir + "\\client.txt";
  // The variable is set in the test's own environment before the start, so that the lobby inherits
  // it and the client gets it in turn.
  SetEnvironmentVariableA("VORN_FAKE_CLIENT_OUT", strClientOut.c_str());
  ASSERT_TRUE(StartLobby("--client \"" + WinPath(VORN_FAKE_CLIENT_EXE) + "\" --keys \"" +
                         m_strKeys + "\" --share \"" + WinPath(VORN_SHARE_DIR) +
                         "\" --cardfaces \"" + WinPath(VORN_CARDFACES_DLL) +
                         "\" --exit-grace 3 --game 7 --server 127.0.0.1 --room 12 "
                         "--lobby-number 5 --user 4321 --table 3 --chair 2 --room-name 红磡房间 "
                         "--port 31999 --option1 4 --option2 16777216 --room-value 9 "
                         "--name 小明 --level 1 --domains 127.0.0.1|Example.com"));
  HWND hLobby = WaitForLobbyWindow();
  ASSERT_NE(nullptr, hLobby) << ReadFile(m_strLog);

  // A window of this test, which the lobby did not start, gets nothing back.
  WNDCLASSA wc = {};
  wc.lpfnWndProc = StrangerProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "VornLobbyStranger";
  RegisterClassA(&wc);
  // A message-only window is enough: it is not shown, but it can still be sent data through its
  // handle.
  HWND hStranger = CreateWindowA(wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 wc.hInstance, nullptr);
  ASSERT_NE(nullptr, hStranger);
  int nStranger = (int)(LONG_PTR)hStranger;
  PostMessageA(hLobby, WM_LOBBY_SIGNREQUEST, (WPARAM)hStranger, 77);
  PostMessageA(hLobby, WM_LOBBY_SHOWUSER, (WPARAM)hStranger, 4321);
  DWORD_PTR dwResult = 0;
  // Sent with a time limit, so a lobby that hangs cannot hold up the test for more than 5 seconds.
  SendMessageTimeoutA(hLobby, WM_LOBBY_GAMESTARTED, (WPARAM)hStranger, 3, SMTO_NORMAL, 5000,
                      &dwResult);
  // Ten bytes are far fewer than the 188 of a status block, so the lobby has to drop this one on
  // its length instead of reading past the end.
  BYTE abShort[10] = {};
  COPYDATASTRUCT cds = {LOBBY_DATA_STATUS, sizeof(abShort), abShort};
  SendMessageTimeoutA(hLobby, WM_COPYDATA, (WPARAM)hStranger, (LPARAM)&cds, SMTO_NORMAL, 5000,
                      &dwResult);
  // The window belongs to this thread, so a wrong answer could be counted just while the thread
  // pumps. Checking the count straight away would prove nothing.
  Pump(1500);
  EXPECT_EQ(0, g_nCopies);
  DestroyWindow(hStranger);

  // The lobby ends by itself once its client has gone and the grace time is over, so exit code 0
  // within a minute shows that it followed the client.
  ASSERT_EQ(0u, WaitForLobby(60000)) << ReadFile(m_strLog);
  std::string strLog = ReadFile(m_strLog);
  std::string strClient = ReadFile(strClientOut);

  // The fake client: its fields, the lobby folder through fenu.ini, and every answer.
  BYTE abKey[LOBBY_KEY_BYTES];
  ASSERT_TRUE(LoadLobbyKey(m_strKeys.c_str(), abKey));
  char szSign[LOBBY_SIGN_SIZE];
  // The expected sign is worked out here from the same key file and user id, so the client's
  // reported sign is compared with a value that did not pass through the lobby.
  MakeLobbySign(abKey, 4321, szSign, sizeof(szSign));
  ExpectInOrder(strClient, {
      "fields game=7 host=127.0.0.1 room=12 number=5 user=4321 table=3 chair=2 lookon=0 "
      "relaunched=0 roomname=红磡房间 port=31999 option1=4 option2=16777216 value=9",
      "lobby-window 1", "lobby-dir " + m_strDir + "\\\n", "key 1", "sent 0x9105 1",
      "frame got copydata type=1",
      "snapshot received=1 confirmed=1 name=小明 title1=入门 welcome=vorn 游戏大厅 option2=16777216",
      "forward 1", "frame got copydata type=7", "details received=1 user=4321 name=小明",
      std::string("sign ") + szSign + "\n", "status sent=1", "done"});
  size_t nFrame = strClient.find("status sent=1 frame=");
  ASSERT_NE(std::string::npos, nFrame);
  // The offset 20 is the length of "status sent=1 frame=". Going through atoi and back to text
  // cuts off the rest of the report.
  std::string strFrame = std::to_string(atoi(strClient.c_str() + nFrame + 20));

  // The lobby's record of the same conversation.
  ExpectInOrder(strLog, {
      "lobby started wnd=" + std::to_string((int)(LONG_PTR)hLobby),
      "client started pid=", "line=\"7|127.0.0.1|12|" + std::to_string((int)(LONG_PTR)hLobby) +
          "|5|4321|3|2|0|0|红磡房间|31999|4|16777216|9\"",
      "recv 0x9105 from=" + strFrame + " table=3", "send type=1 bytes=", "to=" + strFrame,
      "recv 0x9107 from=" + strFrame + " word=-42",
      "recv 0x9108 from=" + strFrame + " user=4321", "send type=7 bytes=320 to=" + strFrame,
      "recv 0x910C from=", "send type=14 bytes=272 to=",
      "recv copydata type=2 bytes=188 from=" + strFrame + " wnd=" + strFrame +
          " user=4321 table=3 chair=2 major=0 lookon=0 running=0 game=7 minor=0",
      "client ended pid=", "code=0", "lobby ends: no client is left", "lobby ended"});
  // These are looked for anywhere in the log, not in order, because the stranger's messages may
  // fall at different points in the client's conversation.
  for (const char* pszMsg : {"0x910C", "0x9108", "0x9105"})
    EXPECT_NE(std::string::npos,
              strLog.find(std::string("refuse ") + pszMsg + " from=" + std::to_string(nStranger)))
        << pszMsg << "\n" << strLog;
  EXPECT_NE(std::string::npos,
            strLog.find("drop copydata type=2 bytes=10 from=" + std::to_string(nStranger)));
  // Keys and signs are never written.
  for (const char* pszKey : {"Connection", "Lobby", "DomainList"}) {
    std::string strHex = KeyHex(m_strKeys, pszKey);
    // The length check gives the search a meaning, since find reports an empty text as present in
    // every string. The first 16 hex digits, 8 key bytes, are enough to spot a leak.
    ASSERT_GE(strHex.size(), 32u);
    EXPECT_EQ(std::string::npos, strLog.find(strHex.substr(0, 16))) << pszKey;
  }
  EXPECT_EQ(std::string::npos, strLog.find(szSign));

  // The lobby folder as the client reads it.
  EXPECT_EQ(CString(m_strLobby.c_str()), ReadLobbyExePath(GetFenuIniPath()));
  for (const char* pszFile : {"\\Share\\Image\\portrait\\1_0.bmp", "\\Share\\Image\\face\\face.ini",
                              "\\Share\\Image\\face\\1.bmp", "\\keys.ini", "\\cardfaces.dll",
                              "\\users"})
    EXPECT_TRUE(Exists(m_strDir + pszFile)) << pszFile;
  EXPECT_EQ(KeyHex(m_strKeys, "Lobby"), KeyHex(m_strDir + "\\keys.ini", "Lobby"));
  BYTE abListKey[DOMAIN_KEY_BYTES];
  ASSERT_TRUE(CHostFilter::LoadDomainListKey(m_strKeys.c_str(), abListKey));
  CStringList hosts;
  EXPECT_EQ(2, CHostFilter::LoadDomainList(
                   MakeDomainListPath((m_strDir + "\\").c_str()), abListKey, hosts));
  EXPECT_TRUE(CHostFilter::IsHostListed("www.example.com", hosts));
  EXPECT_TRUE(CHostFilter::IsHostListed("127.0.0.1", hosts));
}

TEST_F(LobbyWine, KeepsAnsweringAClientThatRestartedItself) {
  std::string strClientOut = m_strDir + "\\client.txt";
  SetEnvironmentVariableA("VORN_FAKE_CLIENT_OUT", strClientOut.c_str());
  // Makes the fake client start itself again. The second process is not started by the lobby
  // itself, yet it has to be recognised and answered.
  SetEnvironmentVariableA("VORN_FAKE_CLIENT_RELAUNCH", "1");
  BOOL bStarted = StartLobby("--client \"" + WinPath(VORN_FAKE_CLIENT_EXE) + "\" --keys \"" +
                             m_strKeys + "\" --share \"" + WinPath(VORN_SHARE_DIR) +
                             "\" --exit-grace 3 --user 99 --table 1 --chair 3 --look-on 1 "
                             "--option2 72");
  // Cleared before the assertion on the start, so that a failure here does not pass the setting on
  // to later tests. The lobby already has its own copy of the environment.
  SetEnvironmentVariableA("VORN_FAKE_CLIENT_RELAUNCH", nullptr);
  ASSERT_TRUE(bStarted);
  ASSERT_EQ(0u, WaitForLobby(60000)) << ReadFile(m_strLog);
  BYTE abKey[LOBBY_KEY_BYTES];
  ASSERT_TRUE(LoadLobbyKey(m_strKeys.c_str(), abKey));
  char szSign[LOBBY_SIGN_SIZE];
  MakeLobbySign(abKey, 99, szSign, sizeof(szSign));
  // The first process is a looker-on and is confirmed as one. The second comes back with lookon=0,
  // which is why its snapshot is received but not confirmed.
  ExpectInOrder(ReadFile(strClientOut), {"lookon=1 relaunched=0", "confirmed=1", "relaunch 1"});
  // The new process: a player again at the same table and chair, still answered in full (the
  // lobby still seats its user as a looker-on, which the player does not take as its seat).
  ExpectInOrder(ReadFile(strClientOut + ".2"),
                {"user=99 table=1 chair=3 lookon=0 relaunched=1", "option2=72",
                 "snapshot received=1 confirmed=0", "details received=1 user=99",
                 std::string("sign ") + szSign + "\n", "status sent=1", "done"});
  std::string strLog = ReadFile(m_strLog);
  // The search moves past each piece it finds, so naming "client ended" twice requires two
  // separate lines, one per process, before the lobby ends.
  ExpectInOrder(strLog, {"client started pid=", "client restarted pid=", "client ended pid=",
                         "client ended pid=", "lobby ends: no client is left"});
  // A single refusal would mean that the restarted process was taken for a stranger.
  EXPECT_EQ(std::string::npos, strLog.find("refuse ")) << strLog;
}

// Each case must end with exit code 2 and leave its reason in the log. The cases cover a missing
// key file, a room name that breaks the command line, an unreadable share folder and a chair out
// of range.
TEST_F(LobbyWine, RefusesToStartWithSettingsItCannotUse) {
  struct Case {
    std::string strOptions;
    const char* pszLogged;
  } aCases[] = {
      {"--keys Z:\\no\\such\\keys.ini --share x", "no lobby key ([Keys] Lobby) in Z:\\no\\such"},
      {"--keys \"" + m_strKeys + "\" --room-name a|b", "would break the client's command line"},
      {"--keys \"" + m_strKeys + "\" --share Z:\\no\\such\\share", "cannot read the folder"},
      {"--keys \"" + m_strKeys + "\" --share " + WinPath(VORN_SHARE_DIR) + " --chair 9",
       "chair: 9 is outside 0 to 7"},
  };
  for (const Case& c : aCases) {
    ASSERT_TRUE(StartLobby(c.strOptions));
    EXPECT_EQ(2u, WaitForLobby(30000)) << c.strOptions;
    std::string strLog = ReadFile(m_strLog);
    EXPECT_NE(std::string::npos, strLog.find("lobby cannot start: ")) << strLog;
    EXPECT_NE(std::string::npos, strLog.find(c.pszLogged)) << strLog;
    CloseHandle(m_hProcess);
    // Reset so that the next round starts clean and TearDown does not wait on a handle that has
    // already been closed.
    m_hProcess = nullptr;
  }
}

TEST_F(LobbyWine, WithoutABuiltClientWaitsUntilItIsClosed) {
  ASSERT_TRUE(StartLobby("--keys \"" + m_strKeys + "\" --share " + WinPath(VORN_SHARE_DIR) +
                         " --client Z:\\no\\such\\vorn.exe"));
  HWND hLobby = WaitForLobbyWindow();
  ASSERT_NE(nullptr, hLobby);
  // The time running out is the expected result here: after 2.5 seconds the lobby must still be
  // there although it has no client to follow.
  EXPECT_EQ((DWORD)-1, WaitForLobby(2500));  // still there, no client to follow
  // Closing the window is a normal end, so the exit code is 0 and not the 2 of a failed start.
  PostMessageA(hLobby, WM_CLOSE, 0, 0);
  EXPECT_EQ(0u, WaitForLobby(30000));
  ExpectInOrder(ReadFile(m_strLog), {"the client Z:\\no\\such\\vorn.exe is not built: the lobby "
                                     "waits until it is closed", "lobby ended"});
}
