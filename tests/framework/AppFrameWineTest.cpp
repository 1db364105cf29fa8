// The main frame under Wine: server messages of the current connection only, the disconnect
// notice and the status the lobby gets on closing, the close sequence by room and answer, the
// lobby's blocks (snapshot into the enter-game request, a player who left) and the skin menu's
// choice.
#include "AppWineFixture.h"

#include "framework/GameFrameWnd.h"
#include "framework/GameSkin.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

CTestGameApp theApp;

const UINT WM_TEST_PING = WM_APP + 77;  // stands for the input a person gives the window

// The game's frame as a test sees it: records WM_GAME_ENTERED and the test's pings.
class CTestFrame : public CGameFrameWnd {
public:
  int m_nEntered = 0;
  int m_nPings = 0;
  std::string m_strBrowserDone;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_GAME_ENTERED) ++m_nEntered;
    if (message == WM_TEST_PING) ++m_nPings;
    if (message == WM_BROWSER_DONE) m_strBrowserDone = ((const BrowserRequest*)wParam)->szUrl;
    return CGameFrameWnd::WindowProc(message, wParam, lParam);
  }
};

class AppFrame : public testing::Test {
protected:
  CLobbyRecorder m_lobby;
  CTestFrame* m_pFrame = NULL;
  HWND m_hFrame = NULL;
  CRecordingHandler m_handler;

  void SetUp() override {
    theApp.ResetState();
    ASSERT_TRUE(m_lobby.Make());
    theApp.SetPlayer(3001, 3, 1, FALSE, m_lobby.m_hWnd);
    theApp.m_pHandler = &m_handler;
    m_pFrame = new CTestFrame;  // deletes itself when destroyed
    ASSERT_TRUE(m_pFrame->Create(NULL, "vorn", WS_OVERLAPPEDWINDOW));
    m_hFrame = m_pFrame->m_hWnd;
    theApp.m_pMainWnd = m_pFrame;
  }
  void TearDown() override {
    if (IsWindow(m_hFrame)) {
      theApp.m_conn.m_bGameRunning = FALSE;
      ::DestroyWindow(m_hFrame);
    }
    theApp.m_pMainWnd = NULL;
    m_lobby.DestroyWindow();
    PumpFor(50);
  }
  void PostSocketMessage(DWORD dwConnection, DWORD dwWord, const std::vector<BYTE>& payload) {
    ReceiveInfo* pInfo = new ReceiveInfo();
    pInfo->dwConnectionId = dwConnection;
    MessageRecord* pRecord = new MessageRecord();
    pRecord->head[1] = dwWord;
    pRecord->length = (int32_t)payload.size();
    if (!payload.empty()) {
      pRecord->payload = new BYTE[payload.size()];
      memcpy(pRecord->payload, payload.data(), payload.size());
    }
    ::PostMessage(m_hFrame, WM_SOCKET_MESSAGE, (WPARAM)pInfo, (LPARAM)pRecord);
  }
  void SendLobbyBlock(DWORD dwType, const void* p, size_t n) {
    std::vector<BYTE> e = EncipherForLobby(p, n, theApp.GetLobbyKey());
    COPYDATASTRUCT cds = {dwType, (DWORD)e.size(), e.data()};
    ::SendMessage(m_hFrame, WM_COPYDATA, (WPARAM)m_lobby.m_hWnd, (LPARAM)&cds);
  }
};

TEST_F(AppFrame, ServerMessagesOfAnEarlierConnectionAreDroppedUnseen) {
  PostSocketMessage(7, 211200, {1, 2, 3});
  PostSocketMessage(8, 211200, {4, 5});
  PumpFor(300, [&] { return !m_handler.m_ids.empty(); });
  ASSERT_EQ(m_handler.m_ids.size(), 1u);
  EXPECT_EQ(m_handler.m_ids[0], 211200u);
  EXPECT_EQ(m_handler.m_last, (std::vector<BYTE>{4, 5}));
}

// Holds the frame's server messages whenever it is handed the id to hold on, as the table
// does while it shows a failed throw.
class CHoldingHandler : public CRecordingHandler {
public:
  CGameFrameWnd* m_pFrame = NULL;
  UINT m_nHoldId = 0;
  UINT m_nHoldMs = 0;
  void Dispatch(UINT nId, const BYTE* pData, int nLength) override {
    CRecordingHandler::Dispatch(nId, pData, nLength);
    if (nId == m_nHoldId) m_pFrame->HoldServerMessages(m_nHoldMs);
  }
};

TEST_F(AppFrame, AHoldKeepsTheServersMessagesInTheirOrderWhileTheWindowGoesOn) {
  CHoldingHandler handler;
  handler.m_pFrame = m_pFrame;
  handler.m_nHoldId = 221175;
  handler.m_nHoldMs = 1000;
  theApp.m_pHandler = &handler;
  PostSocketMessage(8, 221175, {1});
  PostSocketMessage(8, 221170, {2});
  PostSocketMessage(8, 221175, {3});
  PostSocketMessage(8, 211200, {4});
  ::PostMessage(m_hFrame, WM_TEST_PING, 0, 0);
  // The window takes its own messages at once; the server's wait behind the first hold.
  PumpFor(5000, [&] { return m_pFrame->m_nPings > 0; });
  EXPECT_EQ(m_pFrame->m_nPings, 1);
  EXPECT_EQ(handler.m_ids, (std::vector<UINT>{221175}));
  EXPECT_TRUE(m_pFrame->IsHoldingServerMessages());
  // When it ends they follow in their order, up to the second hold, which the last awaits.
  PumpFor(5000, [&] { return handler.m_ids.size() >= 3; });
  EXPECT_EQ(handler.m_ids, (std::vector<UINT>{221175, 221170, 221175}));
  EXPECT_EQ(handler.m_last, (std::vector<BYTE>{3}));
  PumpFor(5000, [&] { return handler.m_ids.size() >= 4; });
  EXPECT_EQ(handler.m_ids, (std::vector<UINT>{221175, 221170, 221175, 211200}));
  EXPECT_FALSE(m_pFrame->IsHoldingServerMessages());
  theApp.m_pHandler = &m_handler;
}

TEST_F(AppFrame, AFloodOfServerMessagesEndsAHoldEarlyAndKeepsTheirOrder) {
  CHoldingHandler handler;
  handler.m_pFrame = m_pFrame;
  handler.m_nHoldId = 221175;
  handler.m_nHoldMs = 600000;  // would outlast the test
  theApp.m_pHandler = &handler;
  PostSocketMessage(8, 221175, {});
  const int nFlood = FRAME_HELD_MAX + 1;
  for (int i = 0; i < nFlood; ++i) PostSocketMessage(8, 300000 + i, {});
  PumpFor(10000, [&] { return handler.m_ids.size() >= (size_t)nFlood + 1; });
  ASSERT_EQ(handler.m_ids.size(), (size_t)nFlood + 1);
  for (int i = 0; i < nFlood; ++i) ASSERT_EQ(handler.m_ids[i + 1], (UINT)(300000 + i)) << i;
  EXPECT_FALSE(m_pFrame->IsHoldingServerMessages());
  theApp.m_pHandler = &m_handler;
}

TEST_F(AppFrame, ALostConnectionInAGameShowsThePositionAndTellsTheLobbyOnClosing) {
  strcpy(theApp.GetRoomBlock().szWelcomeName, "新手区");
  strcpy(theApp.GetRoomBlock().szPositionName, "第3桌");
  theApp.m_bRunning = TRUE;
  PostSocketMessage(8, SOCKET_EVENT_ERROR, {});
  PumpFor(2000, [] { return FindCountdownBox() != NULL; });
  HWND hBox = FindCountdownBox();
  ASSERT_NE(hBox, (HWND)NULL);
  EXPECT_EQ(BoxText(hBox), "断线了！请尽快重入房间续玩。\r\n\r\n您的位置【新手区_第3桌】。");
  EXPECT_TRUE(theApp.m_conn.Called("disconnect"));
  EXPECT_TRUE(m_handler.m_ids.empty());
  // Its OK ends the notice, which closes the frame; the lobby hears status type 5.
  theApp.m_bRunning = FALSE;
  ::PostMessage(hBox, WM_COMMAND, IDOK, 0);
  PumpFor(2000, [&] { return !IsWindow(m_hFrame); });
  EXPECT_FALSE(IsWindow(m_hFrame));
  ASSERT_EQ(m_lobby.m_statusTypes.size(), 1u);
  EXPECT_EQ(m_lobby.m_statusTypes[0], (DWORD)LOBBY_DATA_STATUS_LOST);
  EXPECT_EQ(m_lobby.m_status[0].nGameRunning, 1);
  EXPECT_EQ(m_lobby.m_status[0].nWnd, (int32_t)(LONG_PTR)m_hFrame);
  EXPECT_TRUE(theApp.m_conn.Called("201120:3001:1"));
}

TEST_F(AppFrame, ClosingInARunningGameStaysOpenWhenTheConfirmationIsCancelled) {
  theApp.m_conn.m_bGameRunning = TRUE;
  std::string strQuestion;
  ProbeCountdownBox([&](HWND hBox) {
    strQuestion = BoxText(hBox);
    ::PostMessage(hBox, WM_COMMAND, IDCANCEL, 0);
  });
  ::SendMessage(m_hFrame, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(m_hFrame));
  EXPECT_EQ(strQuestion, "游戏还没有结束，现在退出要扣你分，还要扣你银子。确定退出吗？");
  EXPECT_FALSE(theApp.m_conn.Called("201120:3001:1"));
  EXPECT_TRUE(m_lobby.m_statusTypes.empty());
}

TEST_F(AppFrame, ARandomSeatRoomAsksToLeaveAndARefusalKeepsTheWindow) {
  theApp.GetRoomBlock().nOptionWord2 = 1 << 6;
  theApp.m_conn.m_bRefuseLeave = TRUE;
  std::string strRefusal;
  ProbeCountdownBox([&](HWND hBox) {
    strRefusal = BoxText(hBox);
    ::PostMessage(hBox, WM_COMMAND, IDOK, 0);
  });
  ::SendMessage(m_hFrame, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(m_hFrame));
  EXPECT_EQ(strRefusal, "现在不能离开");
  theApp.m_conn.m_bRefuseLeave = FALSE;
  ::SendMessage(m_hFrame, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(m_hFrame));
  EXPECT_TRUE(theApp.m_conn.Called("201125"));
  EXPECT_FALSE(theApp.m_conn.Called("201120:3001:1"));
  ASSERT_EQ(m_lobby.m_statusTypes.size(), 1u);
  EXPECT_EQ(m_lobby.m_statusTypes[0], (DWORD)LOBBY_DATA_STATUS);
}

TEST_F(AppFrame, ASnapshotThatConfirmsTheSeatEntersTheGame) {
  std::vector<BYTE> snapshot(LOBBY_SNAPSHOT_SEATS_OFFSET + sizeof(SeatRecord), 0);
  TableInfoBlock table = {};
  table.nTableNo = 3;
  table.nSeatCount = 1;
  memcpy(&snapshot[LOBBY_SNAPSHOT_TABLE_OFFSET], &table, sizeof(table));
  SeatRecord own = {};
  own.nUserId = 3001;
  own.nChair = 1;
  own.nTable = 3;
  strcpy(own.szName, "自己");
  memcpy(&snapshot[LOBBY_SNAPSHOT_SEATS_OFFSET], &own, sizeof(own));
  SendLobbyBlock(LOBBY_DATA_SNAPSHOT, snapshot.data(), snapshot.size());
  EXPECT_EQ(theApp.GetSeatName(1), CString("自己"));
  PumpFor(2000, [&] { return m_pFrame->m_nEntered > 0; });
  EXPECT_EQ(m_pFrame->m_nEntered, 1);
  EXPECT_TRUE(theApp.m_conn.Called("200110"));

  // The same record as a looker-on does not confirm the seat.
  theApp.m_conn.m_calls.clear();
  own.nLookOn = 1;
  memcpy(&snapshot[LOBBY_SNAPSHOT_SEATS_OFFSET], &own, sizeof(own));
  SendLobbyBlock(LOBBY_DATA_SNAPSHOT, snapshot.data(), snapshot.size());
  PumpFor(300);
  EXPECT_FALSE(theApp.m_conn.Called("200110"));
}

TEST_F(AppFrame, AFailedEnterShowsItsTextAndClosesTheWindow) {
  theApp.m_conn.m_bEnterOk = FALSE;
  ::PostMessage(m_hFrame, WM_ENTER_GAME, 0, 0);
  PumpFor(6000, [&] { return !IsWindow(m_hFrame); });
  EXPECT_FALSE(IsWindow(m_hFrame));
  EXPECT_EQ(m_pFrame->m_nEntered, 0);
  EXPECT_TRUE(theApp.m_conn.Called("200110"));
  ASSERT_EQ(m_lobby.m_statusTypes.size(), 1u);  // the close told the lobby
}

TEST_F(AppFrame, TheBrowserWorkerHandsItsBlockBackToTheFrame) {
  // An address that is not a web address is not opened, and the block still comes back.
  theApp.OpenUrl("C:\\windows\\notepad.exe", FALSE);
  PumpFor(3000, [&] { return !m_pFrame->m_strBrowserDone.empty(); });
  EXPECT_EQ(m_pFrame->m_strBrowserDone, "C:\\windows\\notepad.exe");
  EXPECT_EQ(FindWindowA("Notepad", NULL), (HWND)NULL);
}

TEST_F(AppFrame, TheIdleTimerAsksThePlayerToLeave) {
  ::SetTimer(m_hFrame, FRAME_TIMER_IDLE, 10, NULL);
  PumpFor(2000, [] { return FindCountdownBox() != NULL; });
  HWND hBox = FindCountdownBox();
  ASSERT_NE(hBox, (HWND)NULL);
  EXPECT_EQ(BoxText(hBox), "由于您长时间没有开始，系统请您离开游戏！");
  EXPECT_EQ(BoxText(hBox, IDC_COUNTDOWN_SECONDS), "10");
  ::DestroyWindow(hBox);
}

TEST_F(AppFrame, APlayerWhoLeftTheOwnTableEndsItOthersChangeNothing) {
  SeatRecord other = {};
  other.nUserId = 3002;
  other.nChair = 2;
  strcpy(other.szName, "对手");
  *theApp.GetSeat(2) = other;
  LobbyUserLeftBlock block = {(int32_t)(LONG_PTR)m_lobby.m_hWnd, 3002, 4, 2};  // another table
  SendLobbyBlock(LOBBY_DATA_USER_LEFT, &block, sizeof(block));
  block.nTableNo = 3;
  block.nLobbyWnd = 12345;  // another lobby
  SendLobbyBlock(LOBBY_DATA_USER_LEFT, &block, sizeof(block));
  EXPECT_TRUE(theApp.m_conn.m_calls.empty());
  block.nLobbyWnd = (int32_t)(LONG_PTR)m_lobby.m_hWnd;
  SendLobbyBlock(LOBBY_DATA_USER_LEFT, &block, sizeof(block));
  EXPECT_TRUE(theApp.m_conn.Called("201120:3002:2"));
  // The close timer closes the frame after three seconds.
  PumpFor(5000, [&] { return !IsWindow(m_hFrame); });
  EXPECT_FALSE(IsWindow(m_hFrame));
}

TEST_F(AppFrame, WithAutoCloseOffAPlayerWhoLeftChangesNothing) {
  m_pFrame->SetAutoClose(FALSE);
  LobbyUserLeftBlock block = {(int32_t)(LONG_PTR)m_lobby.m_hWnd, 3002, 3, 2};
  SendLobbyBlock(LOBBY_DATA_USER_LEFT, &block, sizeof(block));
  EXPECT_TRUE(theApp.m_conn.m_calls.empty());
}

TEST_F(AppFrame, TheLobbyWatchEndsTheLoopWhenTheLobbyIsGone) {
  m_lobby.DestroyWindow();
  BOOL bQuit = FALSE;
  DWORD dwStart = GetTickCount();
  while (!bQuit && GetTickCount() - dwStart < 3000) {
    MSG msg;
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) bQuit = TRUE;
      else DispatchMessage(&msg);
    }
    Sleep(5);
  }
  EXPECT_TRUE(bQuit);
}

// Without a window manager (X under Wine) a maximised window keeps its restored size on the
// screen: the restored placement must give the client area the panes are laid out in.
TEST_F(AppFrame, MaximisedAndRestoredTheClientAreaIsOneSizeInsideTheWorkArea) {
  RECT rcWork;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0));
  m_pFrame->ShowMaximised();
  EXPECT_TRUE(IsZoomed(m_hFrame));
  RECT rcWindow, rcClient;
  GetWindowRect(m_hFrame, &rcWindow);
  GetClientRect(m_hFrame, &rcClient);
  MapWindowPoints(m_hFrame, NULL, (POINT*)&rcClient, 2);
  RECT rcInside;
  IntersectRect(&rcInside, &rcClient, &rcWork);
  EXPECT_TRUE(EqualRect(&rcInside, &rcClient)) << rcClient.left << "," << rcClient.top << ","
                                               << rcClient.right << "," << rcClient.bottom;
  // The borders lie outside the work area; the caption is the only part of the frame inside.
  EXPECT_EQ(rcClient.left, rcWork.left);
  EXPECT_EQ(rcClient.right, rcWork.right);
  EXPECT_EQ(rcClient.bottom, rcWork.bottom);

  WINDOWPLACEMENT placement = {sizeof(placement)};
  ASSERT_TRUE(GetWindowPlacement(m_hFrame, &placement));
  OffsetRect(&placement.rcNormalPosition, rcWork.left, rcWork.top);
  EXPECT_TRUE(EqualRect(&placement.rcNormalPosition, &rcWindow))
      << placement.rcNormalPosition.left << "," << placement.rcNormalPosition.top << ","
      << placement.rcNormalPosition.right << "," << placement.rcNormalPosition.bottom;
  m_pFrame->ShowWindow(SW_RESTORE);
  RECT rcRestored;
  GetClientRect(m_hFrame, &rcRestored);
  MapWindowPoints(m_hFrame, NULL, (POINT*)&rcRestored, 2);
  EXPECT_TRUE(EqualRect(&rcRestored, &rcClient));
}

// A skin manager whose list of skins the test gives.
class CListedSkins : public CGameSkin {
public:
  void List(int nIndex, LPCSTR pszPath) { m_mapSkins.SetAt(nIndex, pszPath); }
};

std::string MakeSkinFile(LPCSTR pszFolder) {
  std::string strDir = testing::TempDir() + pszFolder;
  CreateDirectoryA(strDir.c_str(), NULL);
  std::string strPath = strDir + "\\skin.ini";
  WritePrivateProfileStringA("SKIN", "Name", pszFolder, strPath.c_str());
  return strPath;
}

TEST_F(AppFrame, ChoosingTheCurrentSkinDoesNothingAnotherSwitchesAfterMinimising) {
  CListedSkins skins;
  std::string strIni = testing::TempDir() + "vorn-skin-app.ini";
  skins.SetAppPaths(testing::TempDir().c_str(), strIni.c_str());
  std::string strA = MakeSkinFile("vorn-skin-a"), strB = MakeSkinFile("vorn-skin-b");
  skins.List(0, strA.c_str());
  skins.List(1, strB.c_str());
  skins.List(2, (testing::TempDir() + "vorn-skin-none\\skin.ini").c_str());
  skins.SetSkinPath(strA.c_str());
  theApp.m_pSkin = &skins;
  m_pFrame->ShowWindow(SW_SHOWNORMAL);

  ::SendMessage(m_hFrame, WM_SKIN_COMMAND, 20001, 0);  // the current one
  ::SendMessage(m_hFrame, WM_SKIN_COMMAND, 20003, 0);  // a skin whose file is missing
  EXPECT_FALSE(IsIconic(m_hFrame));
  EXPECT_EQ(std::string(skins.GetSkinPath()), strA);

  ::SendMessage(m_hFrame, WM_SKIN_COMMAND, 20002, 0);
  EXPECT_TRUE(IsIconic(m_hFrame));
  PumpFor(2000, [&] { return std::string(skins.GetSkinPath()) == strB && !IsIconic(m_hFrame); });
  EXPECT_EQ(std::string(skins.GetSkinPath()), strB);
  EXPECT_FALSE(IsIconic(m_hFrame));
  theApp.m_pSkin = NULL;
}

}  // namespace
