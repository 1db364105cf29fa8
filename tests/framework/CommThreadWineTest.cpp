// The comm thread under Windows: socket messages relayed to the target or freed, the wait
// window's text, skin picture, running bar and hide timer, the lobby's sign reply at the wait
// window, and the thread ending in time.
#include "framework/GameCommThread.h"
#include "framework/LobbyLink.h"
#include "net/AesCipher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

// ---- freed blocks: the global delete notes the blocks a test watches -----------------------

namespace {
// One slot for each block of a socket message. Fixed arrays of atomics let operator delete look
// them up without allocating, and let the test thread read counts that the comm thread raises.
const int WATCH_SLOTS = 3;
std::atomic<void*> g_apWatch[WATCH_SLOTS];
std::atomic<int> g_anFreed[WATCH_SLOTS];

// Null is left out because unused slots hold null too: without the check, each delete of a null
// pointer would count as a free in them.
void NoteFree(void* p) {
  if (p == nullptr) return;
  for (int i = 0; i < WATCH_SLOTS; ++i)
    if (g_apWatch[i].load() == p) g_anFreed[i]++;
}
}  // namespace

void* operator new(size_t n) {
  // A request for 0 bytes asks malloc for 1, since malloc(0) may return null, which would be taken
  // for a lack of memory and throw.
  void* p = malloc(n ? n : 1);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new[](size_t n) { return operator new(n); }
// The address is compared before free. Afterwards another thread could already have been given the
// same address, and its own delete would be mixed up with this one.
void operator delete(void* p) noexcept { NoteFree(p); free(p); }
void operator delete[](void* p) noexcept { NoteFree(p); free(p); }
void operator delete(void* p, size_t) noexcept { NoteFree(p); free(p); }
void operator delete[](void* p, size_t) noexcept { NoteFree(p); free(p); }

namespace {

class CCommTestApp : public CWinApp {
public:
  CCommTestApp() : CWinApp("commtest") {}
};
// MFC finds the application through its one CWinApp object, so it is a global that exists before
// SetUpTestSuite calls AfxWinInit.
CCommTestApp theApp;

// Tests the condition before the clock, so one that already holds returns TRUE even with a
// time-out of 0. One message is dispatched per pass and the condition is asked again after each.
// With a condition that is never true it serves the tests as a delay during which this thread's
// windows still get their messages.
BOOL PumpUntil(const std::function<bool()>& condition, DWORD dwTimeout) {
  DWORD dwStart = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - dwStart > dwTimeout) return FALSE;
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    else MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return TRUE;
}

// Reads the screen and not the window's own DC, so the result is what a user would see at that
// client position, child controls included. A window lying above would give its own colour.
COLORREF ScreenPixel(HWND hWnd, int x, int y) {
  POINT pt = {x, y};
  ClientToScreen(hWnd, &pt);
  HDC hScreen = GetDC(nullptr);
  COLORREF cr = GetPixel(hScreen, pt.x, pt.y);
  ReleaseDC(nullptr, hScreen);
  return cr;
}

// A 24-bit bitmap file of one colour.
void WriteSolidBmp(const std::string& strPath, int cx, int cy, BYTE r, BYTE g, BYTE b) {
  // Bitmap rows are padded to a multiple of 4 bytes: 40 pixels take 120 bytes and need no padding,
  // 41 would take 123 and be stored as 124.
  int nRow = (cx * 3 + 3) & ~3;
  BITMAPFILEHEADER fh = {};
  BITMAPINFOHEADER ih = {};
  // The letters "BM" as a little-endian word, the mark every bitmap file starts with.
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof(fh) + sizeof(ih);
  fh.bfSize = fh.bfOffBits + nRow * cy;
  ih.biSize = sizeof(ih);
  ih.biWidth = cx;
  ih.biHeight = cy;
  ih.biPlanes = 1;
  ih.biBitCount = 24;
  std::vector<BYTE> row(nRow, 0);
  for (int x = 0; x < cx; ++x) {
    // A 24-bit pixel is stored blue first, then green, then red.
    row[x * 3] = b;
    row[x * 3 + 1] = g;
    row[x * 3 + 2] = r;
  }
  FILE* pFile = fopen(strPath.c_str(), "wb");
  // A failed ASSERT leaves only this function, so MakeSkin would carry on without the picture; the
  // test is still marked as failed.
  ASSERT_NE(nullptr, pFile);
  fwrite(&fh, sizeof(fh), 1, pFile);
  fwrite(&ih, sizeof(ih), 1, pFile);
  for (int y = 0; y < cy; ++y) fwrite(row.data(), 1, nRow, pFile);
  fclose(pFile);
}

// Bytes 1, 6, 11 and so on. The host hands out this key and SigningLobbyProc enciphers with it, so
// both sides of a sign reply agree. The static buffer keeps the pointer valid after the call.
const BYTE* TestKey() {
  static BYTE s_abKey[LOBBY_KEY_BYTES];
  for (int i = 0; i < LOBBY_KEY_BYTES; ++i) s_abKey[i] = (BYTE)(i * 5 + 1);
  return s_abKey;
}

class CTestHost : public CWaitDlgHost {
public:
  CString GetSkinIniPath() override { return m_strSkin; }
  const BYTE* GetLobbyKey() override {
    if (m_hBlock != nullptr) WaitForSingleObject(m_hBlock, INFINITE);  // a comm thread that hangs
    return TestKey();
  }
  // The same list that the sign test passes to RequestLobbySign, so a reply reaching the wait
  // window can be matched with the request of the waiting caller.
  CSignRequestList* GetSignRequests() override { return &m_requests; }
  CString m_strSkin;
  CSignRequestList m_requests;
  // Null except in the test of the hanging thread. While it is set and not signalled, whichever
  // thread asks for the lobby key stops there and handles no messages.
  HANDLE m_hBlock = nullptr;
};

// A skin folder under the temporary folder, with a green picture beside it and in it.
std::string MakeSkin(const char* pszFolder, const char* pszPicture, const char* pszPeak,
                     const char* pszBack) {
  char szTemp[MAX_PATH];
  GetTempPathA(sizeof(szTemp), szTemp);
  std::string strDir = std::string(szTemp) + pszFolder + "\\";
  // Fails when an earlier run left the folder behind, which does no harm: the files in it are
  // written anew.
  CreateDirectoryA(strDir.c_str(), nullptr);
  // The copy beside the skin folder makes "..\commbk.bmp" name a picture that exists. A button
  // face in the skin test then means that the path was refused, not that the file was missing.
  WriteSolidBmp(std::string(szTemp) + "commbk.bmp", 40, 10, 10, 200, 30);
  WriteSolidBmp(strDir + "commbk.bmp", 40, 10, 10, 200, 30);
  std::string strIni = strDir + "skin.ini";
  // Keys left by an earlier call must go, because a null value below writes no key and the test
  // counts on its absence.
  DeleteFileA(strIni.c_str());
  WritePrivateProfileStringA("BitmapResource", "CommDlgBK", pszPicture, strIni.c_str());
  WritePrivateProfileStringA("CommColors", "WaitBarfg", pszPeak, strIni.c_str());
  WritePrivateProfileStringA("CommColors", "WaitBarbg", pszBack, strIni.c_str());
  return strIni;
}

// The test skin: the green picture, and a bar that runs red over blue.
std::string MakeSkin() { return MakeSkin("vorn_comm_skin", "commbk.bmp", "255 0 0", "0 0 255"); }

// Written by TargetProc and read by the test without a lock: the target window belongs to the test
// thread, so its messages are handled only while that thread pumps.
HWND g_hReceived = nullptr;
std::vector<std::pair<WPARAM, LPARAM>> g_received;

LRESULT CALLBACK TargetProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == WM_SOCKET_MESSAGE) {
    g_hReceived = hWnd;
    g_received.push_back({wParam, lParam});
    // The target owns the blocks it is sent and releases them once. The pointers kept in
    // g_received are from then on good only for comparing addresses.
    ReleaseSocketMessage((ReceiveInfo*)wParam, (MessageRecord*)lParam);
    return 0;
  }
  return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

HWND MakeWindow(WNDPROC pfn, const char* pszClass) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = pfn;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = pszClass;
  // Registering the same class a second time fails, but the window is then created from the first
  // registration; the socket message test makes two windows this way.
  RegisterClassA(&wc);
  return CreateWindowA(pszClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

class CommThreadWine : public ::testing::Test {
protected:
  static void SetUpTestSuite() { AfxWinInit(GetModuleHandleA(nullptr), nullptr, (LPSTR) "", SW_SHOWNORMAL); }
  void SetUp() override {
    // The skin path is set before the thread starts, since the host can be asked for it from then
    // on.
    m_host.m_strSkin = MakeSkin().c_str();
    m_pThread = StartCommThread(&m_host);
    ASSERT_NE(nullptr, m_pThread);
    m_hWait = m_pThread->GetWaitWnd();
    ASSERT_TRUE(IsWindow(m_hWait));
  }
  // The hanging-thread test has already stopped its thread and left the pointer null, so there is
  // nothing to do here. Otherwise the thread is settled first, so that it is not waiting for this
  // thread's queue when the stop begins, and must then end by itself in under a second.
  void TearDown() override {
    if (m_pThread == nullptr) return;
    EXPECT_TRUE(Settle());
    DWORD dwStart = GetTickCount();
    EXPECT_TRUE(StopCommThread(m_pThread));
    EXPECT_LT(GetTickCount() - dwStart, 1000u);
    EXPECT_EQ(nullptr, m_pThread);
    EXPECT_FALSE(IsWindow(m_hWait));
  }
  BOOL WaitVisible(BOOL bVisible, DWORD dwTimeout) {
    // BOOL may be any non-zero value, so both sides are reduced to true or false before they are
    // compared.
    return PumpUntil([&] { return (IsWindowVisible(m_hWait) != FALSE) == (bVisible != FALSE); }, dwTimeout) &&
           Settle();
  }
  // Pumps until the comm thread is back in its loop: under Wine a change of the active window
  // waits for this thread's queue, as the application's UI thread would run it.
  BOOL Settle() {
    // WM_NULL does nothing, but it is answered only when the comm thread handles messages. Each
    // try gives up after 50 ms, so this thread can dispatch what the other may be waiting for, and
    // then tries again for up to 3 s.
    return PumpUntil([&] {
      DWORD_PTR dwResult = 0;
      return SendMessageTimeoutA(m_hWait, WM_NULL, 0, 0, SMTO_NORMAL, 50, &dwResult) != 0;
    }, 3000);
  }
  CString WaitText() {
    char sz[256] = "";
    GetDlgItemTextA(m_hWait, IDC_WAIT_TEXT, sz, sizeof(sz));
    return sz;
  }
  CTestHost m_host;
  CGameCommThread* m_pThread = nullptr;
  HWND m_hWait = nullptr;
};

// A socket message as the socket's worker makes it, with its three blocks watched.
void PostSocketMessage(CGameCommThread* pThread, uint32_t nId) {
  // Slot 0 watches the info, slot 1 the record and slot 2 the payload; the delivery test compares
  // the received pointers with slots 0 and 1.
  ReceiveInfo* pInfo = new ReceiveInfo();
  MessageRecord* pRecord = new MessageRecord();
  pRecord->head[1] = nId;
  pRecord->length = 8;
  pRecord->payload = new BYTE[8]();
  void* apBlocks[WATCH_SLOTS] = {pInfo, pRecord, pRecord->payload};
  // The slots are filled before the message is posted, because the comm thread may free the blocks
  // at once. Each count is cleared before its address is set.
  for (int i = 0; i < WATCH_SLOTS; ++i) {
    g_anFreed[i] = 0;
    g_apWatch[i] = apBlocks[i];
  }
  ASSERT_TRUE(pThread->PostThreadMessage(WM_SOCKET_MESSAGE, (WPARAM)pInfo, (LPARAM)pRecord));
}

// Exactly one free per block: 0 means that it is still held, 2 that it was freed twice.
bool AllFreed() {
  for (int i = 0; i < WATCH_SLOTS; ++i)
    if (g_anFreed[i].load() != 1) return false;
  return true;
}

TEST_F(CommThreadWine, SocketMessagesReachTheTargetOrAreFreed) {
  enum Target { NONE, LIVE, GONE };
  struct Case { const char* pszName; Target target; bool bDelivered; };
  // The order matters: all rows use one comm thread and a target stays set once posted, so the row
  // without a target has to be first.
  const Case aCases[] = {
      {"before any target", NONE, false},
      {"to the frame", LIVE, true},
      {"to a frame that is gone", GONE, false},
  };
  HWND hLive = MakeWindow(TargetProc, "VornCommTarget");
  HWND hGone = MakeWindow(TargetProc, "VornCommTarget");
  // Leaves a handle that once named a window, which is how a closed frame looks to the comm
  // thread.
  DestroyWindow(hGone);
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.pszName);
    if (c.target != NONE) {
      ASSERT_TRUE(PostCommTarget(m_pThread, c.target == LIVE ? hLive : hGone));
    }
    g_received.clear();
    PostSocketMessage(m_pThread, 211011);
    // In the delivered row this pumping is also what runs TargetProc, which does the freeing.
    ASSERT_TRUE(PumpUntil(AllFreed, 3000));
    PumpUntil([] { return false; }, 100);  // nothing else arrives
    EXPECT_TRUE(AllFreed());
    if (c.bDelivered) {
      ASSERT_EQ(1u, g_received.size());
      EXPECT_EQ(hLive, g_hReceived);
      EXPECT_EQ(g_apWatch[0].load(), (void*)g_received[0].first);
      EXPECT_EQ(g_apWatch[1].load(), (void*)g_received[0].second);
    } else {
      EXPECT_TRUE(g_received.empty());
    }
  }
  // The addresses may be handed out again later, and frees of unrelated blocks should not be
  // counted.
  for (int i = 0; i < WATCH_SLOTS; ++i) g_apWatch[i] = nullptr;
  DestroyWindow(hLive);
}

TEST_F(CommThreadWine, WaitWindowShowsTextOnTheSkinPictureWithARunningBar) {
  EXPECT_FALSE(IsWindowVisible(m_hWait));
  ASSERT_TRUE(PostWaitText(m_pThread, "正在连接游戏服务器......", 0));
  ASSERT_TRUE(WaitVisible(TRUE, 3000));
  EXPECT_STREQ("正在连接游戏服务器......", (LPCSTR)WaitText());
  // Gives the window time to paint before its pixels are read.
  PumpUntil([] { return false; }, 300);
  EXPECT_EQ(RGB(10, 200, 30), ScreenPixel(m_hWait, 2, 2));  // the stretched background

  // The bar's six bands, read back twice: the red peak is on one band and moves on.
  HWND hBar = GetDlgItem(m_hWait, IDC_WAIT_BAR);
  RECT rc;
  GetClientRect(hBar, &rc);
  // Samples the middle of each sixth of the bar: at a width of 240 that is x = 20, 60, 100, 140,
  // 180 and 220.
  auto ReadBands = [&] {
    std::vector<COLORREF> bands;
    for (int i = 0; i < 6; ++i) bands.push_back(ScreenPixel(hBar, rc.right * (2 * i + 1) / 12, rc.bottom / 2));
    return bands;
  };
  std::vector<COLORREF> first = ReadBands();
  PumpUntil([] { return false; }, 450);
  std::vector<COLORREF> later = ReadBands();
  for (const std::vector<COLORREF>* pBands : {&first, &later}) {
    int nPeaks = 0;
    for (COLORREF cr : *pBands) nPeaks += cr == RGB(255, 0, 0);
    EXPECT_EQ(1, nPeaks);
  }
  EXPECT_NE(first, later);

  // Enter and Escape leave it up; the hide message takes it down.
  SendMessageA(m_hWait, WM_COMMAND, IDOK, 0);
  // Sent and not posted, so both commands have been handled by the time the visibility is asked.
  SendMessageA(m_hWait, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(IsWindowVisible(m_hWait));
  ASSERT_TRUE(PostWaitText(m_pThread, nullptr, 0));
  EXPECT_TRUE(WaitVisible(FALSE, 3000));
}

// The frame's skin switch: pictures outside the skin folder are not loaded; absent keys give
// the button face and the default bar colours.
TEST_F(CommThreadWine, SkinSwitchFallsBackToButtonFaceAndDefaultColours) {
  // The null row leaves the CommDlgBK key out of the file altogether.
  const char* apszPictures[] = {"..\\commbk.bmp", nullptr};
  ASSERT_TRUE(PostWaitText(m_pThread, "正在切换皮肤", 0));
  ASSERT_TRUE(WaitVisible(TRUE, 3000));
  for (const char* pszPicture : apszPictures) {
    SCOPED_TRACE(pszPicture != nullptr ? pszPicture : "no picture");
    std::string strIni = MakeSkin("vorn_comm_skin2", pszPicture, nullptr, nullptr);
    // The path travels by pointer and this test does not delete it: the buffer goes to the wait
    // window with the message. It must have this fixed size.
    char* pszPath = new char[WAIT_SKIN_PATH_SIZE];
    lstrcpynA(pszPath, strIni.c_str(), WAIT_SKIN_PATH_SIZE);
    SendMessageA(m_hWait, WM_SKIN_COMMAND, (WPARAM)pszPath, 0);
    PumpUntil([] { return false; }, 450);
    // The window started with the green picture of SetUp, so the button face also shows that the
    // old picture was dropped.
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), ScreenPixel(m_hWait, 2, 2));
    HWND hBar = GetDlgItem(m_hWait, IDC_WAIT_BAR);
    RECT rc;
    GetClientRect(hBar, &rc);
    int nPeaks = 0;
    for (int i = 0; i < 6; ++i)
      nPeaks += ScreenPixel(hBar, rc.right * (2 * i + 1) / 12, rc.bottom / 2) == WAIT_BAR_DEFAULT_PEAK;
    EXPECT_EQ(1, nPeaks);
  }
  ASSERT_TRUE(PostWaitText(m_pThread, nullptr, 0));
  EXPECT_TRUE(WaitVisible(FALSE, 3000));
}

// Runs on a thread of its own, because the send blocks until the comm thread answers. The limit of
// 3 s lets the sender end even if no answer comes.
DWORD WINAPI SendSignReply(void* pv) {
  BYTE abData[272] = {};
  COPYDATASTRUCT cds = {LOBBY_DATA_SIGN_REPLY, sizeof(abData), abData};
  DWORD_PTR dwResult = 0;
  SendMessageTimeoutA((HWND)pv, WM_COPYDATA, 0, (LPARAM)&cds, SMTO_NORMAL, 3000, &dwResult);
  return 0;
}

TEST_F(CommThreadWine, HangingThreadIsTerminatedAfterOneSecond) {
  // Set before the reply is sent: on handling it the comm thread asks the host for the key and
  // waits for this event.
  m_host.m_hBlock = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE hSender = CreateThread(nullptr, 0, SendSignReply, m_hWait, 0, nullptr);
  Sleep(200);  // the comm thread is now stuck in the reply
  DWORD dwStart = GetTickCount();
  EXPECT_FALSE(StopCommThread(m_pThread));
  DWORD dwSpent = GetTickCount() - dwStart;
  // A little under 1000 ms, because GetTickCount advances in steps of several milliseconds.
  EXPECT_GE(dwSpent, 990u);
  EXPECT_LT(dwSpent, 2500u);
  EXPECT_EQ(nullptr, m_pThread);
  // The wait of 5 s is longer than the sender's own limit of 3 s, so the sender has ended either
  // way.
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(hSender, 5000));
  CloseHandle(hSender);
  SetEvent(m_host.m_hBlock);
  CloseHandle(m_host.m_hBlock);
  m_host.m_hBlock = nullptr;
}

TEST_F(CommThreadWine, TimedTextHidesAlsoTheTextShownAfterIt) {
  // The first text asks to be hidden after 1 s, the second names no time. The second does not
  // cancel the running timer, so the window goes although its latest text set no limit.
  ASSERT_TRUE(PostWaitText(m_pThread, "连接失败", 1));
  ASSERT_TRUE(PostWaitText(m_pThread, "正在进入游戏", 0));
  ASSERT_TRUE(WaitVisible(TRUE, 3000));
  // The window may already be visible with the first text, so the second is waited for separately.
  PumpUntil([&] { return WaitText() == "正在进入游戏"; }, 1000);
  EXPECT_STREQ("正在进入游戏", (LPCSTR)WaitText());
  EXPECT_TRUE(WaitVisible(FALSE, 2500));
}

// The lobby's side of a sign: answers 0x910C by sending the enciphered reply to wParam.
LRESULT CALLBACK SigningLobbyProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg != WM_LOBBY_SIGNREQUEST) return DefWindowProcA(hWnd, nMsg, wParam, lParam);
  LobbySignReply reply;
  // Clears the unused rest of the text and any padding too, since the whole structure is
  // enciphered.
  memset(&reply, 0, sizeof(reply));
  reply.nUserId = 1001;
  // The token of the request goes back unchanged, to tie the reply to the request that is waiting
  // for it.
  reply.dwToken = (DWORD)lParam;
  strcpy(reply.szSign, "签名xyz");
  CAesCipher aes;
  aes.SetKey(TestKey(), LOBBY_KEY_BITS);
  std::vector<BYTE> data(sizeof(reply));
  // Each 16-byte block is enciphered by itself, so the size of the structure must be a multiple of
  // 16; otherwise the last step would run past its end.
  for (size_t i = 0; i < sizeof(reply); i += 16) aes.EncryptBlock((const BYTE*)&reply + i, data.data() + i);
  COPYDATASTRUCT cds = {LOBBY_DATA_SIGN_REPLY, (DWORD)data.size(), data.data()};
  // The data are local, so the message must be sent: SendMessage returns only after the receiver
  // has handled them.
  SendMessageA((HWND)wParam, WM_COPYDATA, (WPARAM)hWnd, (LPARAM)&cds);
  return 0;
}

DWORD WINAPI LobbyThread(void* pv) {
  HWND* phLobby = (HWND*)pv;
  *phLobby = MakeWindow(SigningLobbyProc, "VornCommLobby");
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  // Only the thread that created a window can destroy it, so this happens here after WM_QUIT has
  // ended the loop.
  DestroyWindow(*phLobby);
  return 0;
}

TEST_F(CommThreadWine, SignReplyArrivesAtTheWaitWindowWhileTheCallerWaits) {
  HWND hLobby = nullptr;
  DWORD dwLobbyThread = 0;
  HANDLE hLobbyThread = CreateThread(nullptr, 0, LobbyThread, &hLobby, 0, &dwLobbyThread);
  ASSERT_TRUE(PumpUntil([&] { return hLobby != nullptr; }, 3000));
  EXPECT_STREQ("签名xyz", (LPCSTR)RequestLobbySign(hLobby, m_hWait, 1001, m_host.m_requests, 6000));
  PostThreadMessageA(dwLobbyThread, WM_QUIT, 0, 0);
  // The lobby thread still reads hLobby, a local of this test, through its pointer, so it has to
  // end first.
  WaitForSingleObject(hLobbyThread, 3000);
  CloseHandle(hLobbyThread);
}

}  // namespace
