// The lobby link under Windows: status blocks and messages to a lobby window, sign requests
// answered by a lobby on another thread, and the restart of this program with its fields.
#include "framework/FrameworkHelpers.h"
#include "framework/LobbyLink.h"
#include "net/AesCipher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A started copy of this test program only writes its command line to the named file.
struct CommandLineEcho {
  // The object is static, so its constructor runs before main and the copy ends before any test
  // starts.
  CommandLineEcho() {
    char szFile[MAX_PATH] = "";
    // Without the variable this is the normal test run, which must go on.
    if (GetEnvironmentVariableA("VORN_ECHO_COMMAND_LINE", szFile, sizeof(szFile)) == 0) return;
    FILE* pFile = fopen(szFile, "wb");
    if (pFile != nullptr) {
      fputs(GetCommandLineA(), pFile);
      fclose(pFile);
    }
    // Ends the copy even if the file could not be opened; otherwise it would run the tests itself
    // and start further copies.
    ExitProcess(0);
  }
} s_echo;

// What the stand-in lobby window of a test received.
struct LobbyInbox {
  std::vector<UINT> messages;
  std::vector<WPARAM> wParams;
  std::vector<LPARAM> lParams;
  DWORD dwCopyType = 0;
  std::vector<BYTE> copyData;
};
// A window procedure gets no pointer of the test's own, so the tests hand over their objects
// through these globals. A null inbox means that nothing is recorded.
LobbyInbox* g_pInbox = nullptr;
const BYTE* g_pKey = nullptr;
CSignRequestList* g_pRequests = nullptr;
int g_nSignUser = 0;

LRESULT CALLBACK LobbyProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == WM_COPYDATA && g_pInbox != nullptr) {
    const COPYDATASTRUCT* p = (const COPYDATASTRUCT*)lParam;
    g_pInbox->dwCopyType = (DWORD)p->dwData;
    // The data of WM_COPYDATA is valid only while the message is handled, so it has to be copied
    // here.
    g_pInbox->copyData.assign((const BYTE*)p->lpData, (const BYTE*)p->lpData + p->cbData);
    return TRUE;
  }
  if (nMsg >= WM_LOBBY_GAMESTARTED && nMsg <= WM_LOBBY_SIGNREQUEST && g_pInbox != nullptr) {
    g_pInbox->messages.push_back(nMsg);
    g_pInbox->wParams.push_back(wParam);
    g_pInbox->lParams.push_back(lParam);
  }
  return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// A child of HWND_MESSAGE only receives messages: it is not shown and gets no broadcasts, which
// would disturb the counts in the inbox.
HWND MakeWindow(WNDPROC pfn, const char* pszClass) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = pfn;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = pszClass;
  RegisterClassA(&wc);
  return CreateWindowA(pszClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

// Handles what is already waiting in this thread's queue and returns at once when it is empty.
void PumpPosted() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

TEST(LobbyLinkWine, StatusBlockAndMessagesReachTheLobbyWindowOnly) {
  LobbyInbox inbox;
  g_pInbox = &inbox;
  HWND hLobby = MakeWindow(LobbyProc, "VornTestLobby");
  ASSERT_NE(nullptr, hLobby);
  // The lobby passes its window as a decimal int. Window handles have only 32 significant bits, so
  // the way through an int loses nothing even in a 64-bit process.
  EXPECT_EQ(hLobby, LobbyWndFromField((int)(LONG_PTR)hLobby));
  LobbyStatusBlock block;
  memset(&block, 0, sizeof(block));
  block.nWnd = 0x1234;
  block.nUserId = 1001;
  block.nGameRunning = 1;
  ASSERT_TRUE(SendLobbyStatus(hLobby, (HWND)0x1234, block));
  // The type follows from nGameRunning, set to 1 above; the block itself must arrive unchanged in
  // all 188 bytes.
  EXPECT_EQ((DWORD)LOBBY_DATA_STATUS_LOST, inbox.dwCopyType);
  ASSERT_EQ(188u, inbox.copyData.size());
  EXPECT_EQ(0, memcmp(&block, inbox.copyData.data(), 188));

  ASSERT_TRUE(NotifyLobbyGameStarted(hLobby, (HWND)0x55, 4));
  ASSERT_TRUE(PostLobbyMessage(hLobby, WM_LOBBY_SHOWUSER, (HWND)0x55, 2002));
  // Posted messages reach the window procedure only when this thread takes them from its queue, so
  // the inbox is checked after pumping.
  PumpPosted();
  ASSERT_EQ(2u, inbox.messages.size());
  EXPECT_EQ((UINT)WM_LOBBY_GAMESTARTED, inbox.messages[0]);
  EXPECT_EQ(4, inbox.lParams[0]);
  EXPECT_EQ((UINT)WM_LOBBY_SHOWUSER, inbox.messages[1]);
  EXPECT_EQ((WPARAM)0x55, inbox.wParams[1]);
  EXPECT_EQ(2002, inbox.lParams[1]);

  DestroyWindow(hLobby);
  // A handle whose window is gone and a null handle must both be reported as failures.
  EXPECT_FALSE(SendLobbyStatus(hLobby, nullptr, block));
  EXPECT_FALSE(PostLobbyMessage(hLobby, WM_LOBBY_FORWARD, nullptr, 1));
  EXPECT_FALSE(NotifyLobbyGameStarted(nullptr, nullptr, 0));
  g_pInbox = nullptr;
}

void TestKey(BYTE* pKey) {
  for (int i = 0; i < LOBBY_KEY_BYTES; ++i) pKey[i] = (BYTE)(i * 7 + 3);
}

// The lobby's side of a sign: a reply enciphered block by block with the lobby key.
std::vector<BYTE> EncipherReply(const LobbySignReply& reply, const BYTE* pKey) {
  CAesCipher aes;
  aes.SetKey(pKey, LOBBY_KEY_BITS);
  std::vector<BYTE> out(sizeof(reply));
  for (size_t i = 0; i < sizeof(reply); i += 16)
    aes.EncryptBlock((const BYTE*)&reply + i, out.data() + i);
  return out;
}

// The comm thread's wait window: takes the sign replies.
LRESULT CALLBACK WaitProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  // Runs on the window's thread while the requester waits on another; the list of requests is what
  // connects the two.
  if (nMsg == WM_COPYDATA) return OnLobbySignReply((const COPYDATASTRUCT*)lParam, g_pKey, *g_pRequests);
  return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// A lobby that answers 0x910C by sending the reply to the window in wParam.
LRESULT CALLBACK SigningLobbyProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == WM_LOBBY_SIGNREQUEST) {
    LobbySignReply reply;
    memset(&reply, 0, sizeof(reply));
    reply.nUserId = g_nSignUser;
    // The request carries its token in lParam. The reply must return the same one, or the list
    // cannot match it to the request.
    reply.dwToken = (DWORD)lParam;
    strcpy(reply.szSign, "签名abc");
    std::vector<BYTE> data = EncipherReply(reply, g_pKey);
    COPYDATASTRUCT cds = {LOBBY_DATA_SIGN_REPLY, (DWORD)data.size(), data.data()};
    // SendMessage returns only after the wait window has handled the reply, so the local data
    // outlives its use.
    SendMessageA((HWND)wParam, WM_COPYDATA, (WPARAM)hWnd, (LPARAM)&cds);
    return 0;
  }
  return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

// Owns both windows on a thread of its own, so that they can answer while the test's thread is
// blocked in RequestLobbySign.
struct LobbyThread {
  HWND hLobby = nullptr, hWait = nullptr;
  HANDLE hReady = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  DWORD dwThreadId = 0;
  static DWORD WINAPI Run(void* pv) {
    LobbyThread* p = (LobbyThread*)pv;
    // Messages go to the thread that created a window, so both windows are made here and not by
    // the test.
    p->hLobby = MakeWindow(SigningLobbyProc, "VornTestSigningLobby");
    p->hWait = MakeWindow(WaitProc, "VornTestWaitWindow");
    // Signalled after both handles are stored; the test may read them only once it has seen the
    // event.
    SetEvent(p->hReady);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    // A window can be destroyed only by the thread that created it, so this happens here after
    // WM_QUIT has ended the loop.
    DestroyWindow(p->hLobby);
    DestroyWindow(p->hWait);
    return 0;
  }
};

TEST(LobbyLinkWine, SignRequestTakesOnlyItsOwnReply) {
  BYTE abKey[LOBBY_KEY_BYTES];
  TestKey(abKey);
  CSignRequestList requests;
  // The window procedures read these globals, so they are set before the thread starts.
  g_pKey = abKey;
  g_pRequests = &requests;
  LobbyThread lobby;
  HANDLE hThread = CreateThread(nullptr, 0, LobbyThread::Run, &lobby, 0, &lobby.dwThreadId);
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(lobby.hReady, 10000));

  g_nSignUser = 1001;
  EXPECT_STREQ("签名abc", (LPCSTR)RequestLobbySign(lobby.hLobby, lobby.hWait, 1001, requests, 6000));
  g_nSignUser = 999;  // a reply for another user is not taken
  // The reply carries the right token but user 999, so the request stays unanswered and returns an
  // empty sign.
  EXPECT_STREQ("", (LPCSTR)RequestLobbySign(lobby.hLobby, lobby.hWait, 1001, requests, 300));

  // Tokens the client never issued and finished requests take no reply.
  LobbySignReply reply;
  memset(&reply, 0, sizeof(reply));
  reply.nUserId = 1001;
  reply.dwToken = 12345;
  EXPECT_FALSE(requests.Deliver(reply));
  reply.dwToken = 1;
  EXPECT_FALSE(requests.Deliver(reply));
  // A short or wrongly typed block is dropped.
  std::vector<BYTE> data = EncipherReply(reply, abKey);
  // The pointer is valid but only 100 bytes are announced, less than a reply. The second call
  // keeps that length and changes the type as well.
  COPYDATASTRUCT cds = {LOBBY_DATA_SIGN_REPLY, 100, data.data()};
  EXPECT_FALSE(OnLobbySignReply(&cds, abKey, requests));
  cds.dwData = LOBBY_DATA_GAME;
  EXPECT_FALSE(OnLobbySignReply(&cds, abKey, requests));

  PostThreadMessageA(lobby.dwThreadId, WM_QUIT, 0, 0);
  // The thread uses the local lobby object, so the test waits for its end before that object goes
  // away.
  WaitForSingleObject(hThread, 10000);
  CloseHandle(hThread);
  CloseHandle(lobby.hReady);
  EXPECT_STREQ("", (LPCSTR)RequestLobbySign(lobby.hLobby, nullptr, 1001, requests, 100));
  g_pRequests = nullptr;
}

// Starts a copy of this program through pfnStart and answers the command line it saw.
template <class START>
std::string EchoedCommandLine(START pfnStart) {
  char szDir[MAX_PATH * 4];
  if (GetAppDir(szDir, sizeof(szDir)) <= 0) return "";
  std::string strEcho = std::string(szDir) + "relaunch_echo.txt";
  remove(strEcho.c_str());
  // The child inherits the environment, which is how the copy learns that it should only echo and
  // where to write.
  SetEnvironmentVariableA("VORN_ECHO_COMMAND_LINE", strEcho.c_str());
  BOOL bStarted = pfnStart();
  // The child has its own copy of the environment by now; removing the variable keeps it from
  // affecting programs started later.
  SetEnvironmentVariableA("VORN_ECHO_COMMAND_LINE", nullptr);
  if (!bStarted) return "";
  std::string strLine;
  // Tries for up to 300 * 100 ms = 30 seconds. A missing file and one that is still empty both
  // mean that the copy has not finished writing.
  for (int i = 0; i < 300 && strLine.empty(); ++i) {
    Sleep(100);
    FILE* pFile = fopen(strEcho.c_str(), "rb");
    if (pFile == nullptr) continue;
    char sz[600] = "";
    size_t n = fread(sz, 1, sizeof(sz) - 1, pFile);
    fclose(pFile);
    strLine.assign(sz, n);
  }
  remove(strEcho.c_str());
  return strLine;
}

TEST(LobbyLinkWine, RelaunchStartsThisProgramAsAPlayerWithTheSameSeat) {
  LobbyCommandLine line;
  ASSERT_TRUE(ParseLobbyCommandLine("7|h|3|655|9|1001|4|2|1|0|房间|4000", 31385, &line));
  std::string strLine = EchoedCommandLine([&] { return RelaunchSelf(line, 1, 2, 3); });
  // The formatted fields are the entire command line, with no program path in front, so the new
  // process can parse it as it stands. The option words and the value, absent from the original
  // line, are now 1, 2 and 3.
  EXPECT_EQ("\"7|h|3|655|9|1001|4|2|0|1|房间|4000|1|2|3\"", strLine);
  LobbyCommandLine again;
  ASSERT_TRUE(ParseLobbyCommandLine(strLine.c_str(), 31385, &again));
  EXPECT_EQ(0, again.nLookOn);
  EXPECT_EQ(1, again.nRelaunched);
  EXPECT_EQ(4, again.nTableNo);
  EXPECT_EQ(2, again.nChair);
  EXPECT_FALSE(StartProgram("", "x", SW_SHOWNORMAL));
}

// Here the command line starts with the program's path and a space, unlike the one from
// RelaunchSelf, and the arguments follow unchanged, blanks included.
TEST(LobbyLinkWine, RunSelfPutsTheProgramPathBeforeTheArguments) {
  char szPath[MAX_PATH * 4];
  ASSERT_GT(GetModuleFileNameA(nullptr, szPath, sizeof(szPath)), 0u);
  std::string strLine = EchoedCommandLine([] { return RunSelfWithArguments("a|b c"); });
  EXPECT_EQ(std::string(szPath) + " a|b c", strLine);
}

}  // namespace

namespace {

// Answers No in the first box of this process titled pszTitle.
DWORD WINAPI AnswerNo(void* pv) {
  // Looks for the box for about 200 * 50 ms = 10 seconds, less than the 15 the test waits for this
  // thread. "#32770" is the window class of Windows dialogs and message boxes.
  for (int i = 0; i < 200; ++i) {
    HWND hBox = FindWindowA("#32770", (const char*)pv);
    if (hBox != nullptr) {
      PostMessageA(hBox, WM_COMMAND, IDNO, 0);
      // The value becomes the thread's exit code, from which the test learns that a box really
      // appeared.
      return 1;
    }
    Sleep(50);
  }
  return 0;
}

TEST(LobbyLinkWine, TooFewFieldsAskToStartTheLobby) {
  // This test program's own command line is not the lobby's.
  const char* pszTitle = "VornCommandLineTest";
  // The message box blocks its caller until it is answered, so the answer has to come from a
  // second thread started beforehand.
  HANDLE hThread = CreateThread(nullptr, 0, AnswerNo, (void*)pszTitle, 0, nullptr);
  LobbyCommandLine line;
  EXPECT_FALSE(ReadProcessCommandLine(31385, pszTitle, &line));
  WaitForSingleObject(hThread, 15000);
  DWORD dwAnswered = 0;
  GetExitCodeThread(hThread, &dwAnswered);
  CloseHandle(hThread);
  EXPECT_EQ(1u, dwAnswered);
  // The refused line leaves the chair at -1, the mark for no seat.
  EXPECT_EQ(-1, line.nChair);
}

}  // namespace
