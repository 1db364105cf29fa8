// The framework panes under Wine: pane base placement and control hiding, the table pane's
// timers, background and room rules, and the chat pane's sending, lines, notices and layout.
#include "tests/framework/PaneWineFixture.h"

#include "skin/TableSkin.h"

#include <gtest/gtest.h>

#include <cstring>

// Builds the environment that the pane tests share, then tests the pane base, the table pane and
// the chat pane in it. TestFrame() makes one frame with its three panes on the first call, and
// this application object holds the command line, room options, seat records and recording
// connection they work with. A test sets up records, acts through pane methods or window messages,
// and reads back controls or recorded requests. All of that state outlives a test, so it has to be
// cleared or put back, and posted messages take effect only once Pump() runs the queue.
CPaneTestApp theApp;

// MFC searches the derived class's map first, so this entry takes the link message before
// CGameChatView can, and all other messages go on to the base class.
BEGIN_MESSAGE_MAP(CTestChatView, CGameChatView)
  ON_MESSAGE(WM_CHAT_LINK, OnTestChatLink)
END_MESSAGE_MAP()

namespace {
// Each recorder window keeps its own log in its user data.
LRESULT CALLBACK RecorderProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  // The user data is still null while the window is being created, since CreateRecorderWindow()
  // sets it afterwards. Messages sent during creation are therefore not logged.
  auto* pLog = reinterpret_cast<std::vector<PostedMessage>*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
  // Messages below WM_APP, such as those for activation or painting, are left out, so that tests
  // can count the program's own messages exactly. The lobby message 0x9108 passes because WM_APP
  // is 0x8000.
  if (nMsg >= WM_APP && pLog != nullptr) pLog->push_back({nMsg, wParam, lParam});
  return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
}
}  // namespace

// The window keeps the bare pointer, so the log has to live at least as long as the window. The
// caller destroys the window.
HWND CreateRecorderWindow(std::vector<PostedMessage>* pLog) {
  // The class may be registered once per process; a second registration of the same name would
  // fail.
  static bool bRegistered = false;
  if (!bRegistered) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecorderProc;
    wc.hInstance = ::GetModuleHandleA(NULL);
    wc.lpszClassName = "PaneTestRecorder";
    ::RegisterClassA(&wc);
    bRegistered = true;
  }
  // The window has no WS_VISIBLE style, so it never shows on the screen or covers a pane.
  HWND hWnd = ::CreateWindowA("PaneTestRecorder", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL,
                              ::GetModuleHandleA(NULL), NULL);
  ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, (LONG_PTR)pLog);
  return hWnd;
}

void Pump(DWORD nMs) {
  DWORD dwStart = ::GetTickCount();
  // The queue is emptied at least once, so even a time of 0 handles what is already waiting.
  do {
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
      // A quit message is dropped, so that a closing window cannot end the test program's loop.
      if (msg.message == WM_QUIT) continue;
      if (!theApp.PreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
      }
    }
    // Checked before the wait, so that a pump whose time is up does not sleep again. The wait
    // lasts 5 ms at most and ends early when a message comes in. The unsigned difference stays
    // right even when the tick count wraps to zero.
    if (::GetTickCount() - dwStart >= nMs) break;
    ::MsgWaitForMultipleObjects(0, NULL, FALSE, 5, QS_ALLINPUT);
  } while (::GetTickCount() - dwStart < nMs);
}

// The order of the steps matters: the rich edit class, the skin library, the lobby window and the
// command line have to be ready before the frame is created, and the frame before its panes.
CTestFrame* TestFrame() {
  static CTestFrame* s_pFrame = nullptr;
  if (s_pFrame != nullptr) return s_pFrame;
  // Static because the lobby window made below is not destroyed here and keeps writing to this
  // log.
  static std::vector<PostedMessage> s_lobbyLog;
  // Registers the rich edit window class. Without it a template with a rich edit control, such as
  // the chat log's, could not be created.
  AfxInitRichEdit2();
  // The skin library, loaded before the frame binds it by name.
  char szDll[MAX_PATH];
  snprintf(szDll, sizeof(szDll), "%s", VORN_TABLESKIN_DLL);
  // LoadLibrary() wants backslashes in a path, while the build may hand over forward slashes.
  for (char* p = szDll; *p; ++p) if (*p == '/') *p = '\\';
  if (::LoadLibraryA(szDll) == NULL) ADD_FAILURE() << "no " << szDll;
  // A lobby window that stays, so the frame's lobby watch does not end the test.
  HWND hLobby = CreateRecorderWindow(&s_lobbyLog);
  theApp.Line().nLobbyWnd = (int)(INT_PTR)hLobby;
  // These values make user 101 in chair 0 the client's own player. Tests that seat 101 there rely
  // on it.
  theApp.Line().nUserId = 101;
  theApp.Line().nChair = 0;
  theApp.Line().nTableNo = 4;
  s_pFrame = new CTestFrame;
  if (!s_pFrame->Create(NULL, "panes", WS_OVERLAPPEDWINDOW)) {
    ADD_FAILURE() << "no frame, error " << ::GetLastError() << " hwnd " << (void*)s_pFrame->m_hWnd;
    return s_pFrame;
  }
  theApp.m_pMainWnd = s_pFrame;
  s_pFrame->MoveWindow(0, 0, 900, 600);
  s_pFrame->ShowWindow(SW_SHOW);
  // The pointers are set before any pane window is created, so the frame's getters already answer
  // while the panes come up.
  s_pFrame->m_pChat = new CTestChatView;
  s_pFrame->m_pPlayers = new CTestPlayerView;
  s_pFrame->m_pTable = new CTestTableView;
  s_pFrame->m_pTable->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 300), s_pFrame, 0xE900, NULL);
  s_pFrame->m_pPlayers->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(500, 0, 880, 200), s_pFrame, 0xE901, NULL);
  s_pFrame->m_pChat->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(500, 200, 880, 560), s_pFrame, 0xE902, NULL);
  // No document template makes these views, so the initial update is called by hand. It runs after
  // all three windows exist, which lets one pane reach another through the frame.
  s_pFrame->m_pTable->OnInitialUpdate();
  s_pFrame->m_pPlayers->OnInitialUpdate();
  s_pFrame->m_pChat->OnInitialUpdate();
  Pump(50);
  return s_pFrame;
}

// Writes straight into the application's seat, wiping whoever sat there. No pane is told, so a
// test has to send a message or call the pane before the player shows.
SeatRecord* SeatPlayer(int nUserId, int nChair, const char* pszName, int nFlags) {
  SeatRecord* p = theApp.GetSeat(nChair);
  memset(p, 0, sizeof(*p));
  p->nUserId = nUserId;
  p->nChair = nChair;
  p->nFlags = nFlags;
  p->nTable = theApp.GetTableNo();
  strcpy(p->szName, pszName);
  return p;
}

SeatRecord* AddLookerOn(int nUserId, int nWatchedChair, const char* pszName) {
  SeatRecord r;
  memset(&r, 0, sizeof(r));
  r.nUserId = nUserId;
  // For a looker-on the chair is the one being watched, and nLookOn tells the record apart from a
  // seated player's.
  r.nChair = nWatchedChair;
  r.nLookOn = 1;
  strcpy(r.szName, pszName);
  theApp.AddLookerOn(r);
  // The application is asked for its own record, because the local one ends with this function.
  // Tests that pass the pointer on need the lasting one.
  return theApp.FindPlayerRecord(nUserId);
}

void ClearSeats() {
  for (int i = 0; i < SEAT_COUNT; ++i) memset(theApp.GetSeat(i), 0, sizeof(SeatRecord));
  for (int i = 0; i < LOOKON_COUNT; ++i) memset(theApp.GetLookOn(i), 0, sizeof(SeatRecord));
  theApp.SetRoom(0, 0);
  // Makes the client a player again. The rows and texts already in the panes are not touched here,
  // nor are the recorded requests.
  theApp.Line().nLookOn = 0;
}

std::string ChatLogText() {
  // The rich edit's text length counts characters, not bytes: read into a large buffer.
  std::vector<char> buf(1 << 16, 0);
  ::GetWindowTextA(TestFrame()->m_pChat->GetChatLog().m_hWnd, buf.data(), (int)buf.size());
  return std::string(buf.data());
}

namespace {

// ---- pane base ------------------------------------------------------------------------------

TEST(PaneBase, PaneCoversItsCellByOnePixelOnEverySide) {
  CTestTableView* pTable = TestFrame()->m_pTable;
  // A cell at (10, 20) of 300 x 200 grows to 9, 19 at the top left and to 10 + 300 + 1 = 311, 20 +
  // 200 + 1 = 221 at the bottom right, which makes the pane 302 x 202.
  pTable->MoveWindow(10, 20, 300, 200);
  CRect rc;
  pTable->GetWindowRect(&rc);
  // GetWindowRect() answers in screen coordinates, while MoveWindow() placed the pane in the
  // frame's client coordinates.
  TestFrame()->ScreenToClient(&rc);
  EXPECT_EQ(CRect(9, 19, 311, 221), rc);
  EXPECT_EQ(302, pTable->GetClientWidth());
  EXPECT_EQ(202, pTable->GetClientHeight());
  // A minimised size leaves the stored size alone.
  pTable->SendMessage(WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
  EXPECT_EQ(302, pTable->GetClientWidth());
  // The pane is shared, so it goes back to the cell that TestFrame() gave it.
  pTable->MoveWindow(0, 0, 500, 300);
}

TEST(PaneBase, HidingAControlMakesTheSkinLibraryForgetItShowingDoesNot) {
  TestFrame();
  // Finds the library only because TestFrame() has loaded it already; this call neither loads it
  // nor adds a reference.
  HMODULE hSkin = ::GetModuleHandleA("tableskin.dll");
  ASSERT_NE(nullptr, hSkin);
  auto pSetBack = reinterpret_cast<PFN_SKINPPSETBACKGROUNDDC>(
      reinterpret_cast<void*>(::GetProcAddress(hSkin, "skinppSetBackgroundDC")));
  auto pGetBack = reinterpret_cast<PFN_SKINPPGETBACKGROUNDDC>(
      reinterpret_cast<void*>(::GetProcAddress(hSkin, "skinppGetBackgroundDC")));
  ASSERT_TRUE(pSetBack && pGetBack);

  CTestTableView* pTable = TestFrame()->m_pTable;
  CButton button;
  ASSERT_TRUE(button.Create("b", WS_CHILD | WS_VISIBLE, CRect(5, 5, 60, 30), pTable, 77));
  HDC hdc = ::CreateCompatibleDC(NULL);
  // The DC serves as a mark: as long as the library gives it back for the button, it still knows
  // the control.
  ASSERT_TRUE(pSetBack(button.m_hWnd, hdc));
  pTable->ShowControl(&button, SW_SHOW);
  EXPECT_EQ(hdc, pGetBack(button.m_hWnd));   // showing does not call the library
  pTable->ShowControl(&button, SW_HIDE);
  EXPECT_EQ(nullptr, pGetBack(button.m_hWnd));
  EXPECT_FALSE(button.IsWindowVisible());
  button.DestroyWindow();
  ::DeleteDC(hdc);
}

// ---- table pane -----------------------------------------------------------------------------

TEST(TablePane, ClockTimerRunsOnceAndStops) {
  CTestTableView* pTable = TestFrame()->m_pTable;
  pTable->StartClockTimer();
  // The second start must not add a timer or change the id, so that one stop is enough to end it.
  // The game counts as running exactly while the clock does.
  pTable->StartClockTimer();
  EXPECT_EQ(1000u, pTable->GetClockTimerId());
  EXPECT_TRUE(theApp.IsGameRunning());
  pTable->StopClockTimer();
  EXPECT_EQ(0u, pTable->GetClockTimerId());
  EXPECT_FALSE(theApp.IsGameRunning());
  // KillTimer() fails for a timer that does not exist, so FALSE proves that the stop reached the
  // real timer and not just the stored id.
  EXPECT_FALSE(::KillTimer(pTable->m_hWnd, 1000));  // nothing left running
  pTable->StopClockTimer();                          // stopping again changes nothing
  EXPECT_EQ(0u, pTable->GetClockTimerId());
}

TEST(TablePane, BackgroundIsTiledFromTheOriginOrFilled) {
  CTestTableView* pTable = TestFrame()->m_pTable;
  HDC hScreen = ::GetDC(NULL);
  HDC hdc = ::CreateCompatibleDC(hScreen);
  // Made from the screen DC, because a new memory DC holds a monochrome bitmap and a bitmap
  // compatible with it would have no colours.
  HBITMAP hTarget = ::CreateCompatibleBitmap(hScreen, 500, 300);
  HGDIOBJ hOld = ::SelectObject(hdc, hTarget);
  // A 64 x 64 tile: red with a blue first column.
  HBITMAP hTile = ::CreateCompatibleBitmap(hScreen, 64, 64);
  HDC hTileDC = ::CreateCompatibleDC(hScreen);
  // The old bitmap is kept to be selected back below. A bitmap can be in one DC at a time, so the
  // tile has to be free before the pane can draw from it.
  HGDIOBJ hOldTile = ::SelectObject(hTileDC, hTile);
  RECT rcTile = {0, 0, 64, 64}, rcColumn = {0, 0, 1, 64};
  HBRUSH hRed = ::CreateSolidBrush(RGB(255, 0, 0)), hBlue = ::CreateSolidBrush(RGB(0, 0, 255));
  ::FillRect(hTileDC, &rcTile, hRed);
  ::FillRect(hTileDC, &rcColumn, hBlue);
  ::SelectObject(hTileDC, hOldTile);
  ::DeleteDC(hTileDC);
  ::ReleaseDC(NULL, hScreen);

  CDC* pDC = CDC::FromHandle(hdc);
  pTable->SetBackColour(RGB(0, 128, 0));
  pTable->FillBackground(pDC, CRect(0, 0, 500, 300));
  EXPECT_EQ(RGB(0, 128, 0), ::GetPixel(hdc, 250, 150));
  pTable->SetBackBitmap(hTile);  // the pane owns it now
  // The rectangle starts at 100, which is no multiple of 64. Were the tiles laid from its left
  // edge, pixel 100 would be blue. It is red, since 100 - 64 = 36 lies inside a tile, and blue
  // stands at 2 * 64 = 128 and 7 * 64 = 448.
  pTable->FillBackground(pDC, CRect(100, 0, 500, 300));
  EXPECT_EQ(RGB(0, 0, 255), ::GetPixel(hdc, 128, 10));  // tiles stand at multiples of 64
  EXPECT_EQ(RGB(255, 0, 0), ::GetPixel(hdc, 100, 10));
  EXPECT_EQ(RGB(0, 0, 255), ::GetPixel(hdc, 448, 299));
  EXPECT_EQ(RGB(0, 128, 0), ::GetPixel(hdc, 50, 10));   // outside the rectangle untouched
  // Takes the pane back to the plain colour. The tile is not deleted by the test, as it was handed
  // over to the pane.
  pTable->SetBackBitmap(NULL);
  ::SelectObject(hdc, hOld);
  ::DeleteObject(hTarget);
  ::DeleteDC(hdc);
  ::DeleteObject(hRed);
  ::DeleteObject(hBlue);
}

TEST(TablePane, IdleTimerAndTableChangesFollowTheRoom) {
  CTestTableView* pTable = TestFrame()->m_pTable;
  CRecordingConnection& conn = theApp.m_connection;
  conn.Reset();
  // A random-seat room without the table-change bit: no limit, no timer, no change.
  theApp.SetRoom(0, ROOM2_RANDOM_SEAT);
  pTable->InitIdleTimeout();
  EXPECT_EQ(0, pTable->GetIdleLimit());
  // A limit of 0 means that the idle timer does not start at all, so its id stays 0.
  pTable->StartIdleTimer();
  EXPECT_EQ(0, pTable->GetIdleTimerId());
  pTable->ChangeTable();
  EXPECT_EQ(0, conn.nChangeTables);
  // An auto-match room sends a random table and no table change.
  theApp.SetRoom(0, ROOM2_RANDOM_SEAT | ROOM2_TABLE_CHANGE | ROOM2_AUTO_MATCH);
  // The auto-match bit outweighs the table-change bit: this call is dropped, and the one random
  // table counted below comes from RandomTable().
  pTable->ChangeTable();
  pTable->RandomTable();
  EXPECT_EQ(0, conn.nChangeTables);
  EXPECT_EQ(1, conn.nRandomTables);
  // Both bits: 120 s and timer 1005 on the main frame; a table change restarts it.
  theApp.SetRoom(0, ROOM2_RANDOM_SEAT | ROOM2_TABLE_CHANGE);
  pTable->InitIdleTimeout();
  EXPECT_EQ(120, pTable->GetIdleLimit());
  pTable->ChangeTable();
  EXPECT_EQ(1, conn.nChangeTables);
  // StartIdleTimer() was not called for this room, so the running timer comes from ChangeTable()
  // itself.
  EXPECT_EQ(1005, pTable->GetIdleTimerId());
  pTable->StopIdleTimer();
  EXPECT_EQ(0, pTable->GetIdleTimerId());
  // The timer belongs to the frame's window, not the pane's, so the frame is asked whether it is
  // gone.
  EXPECT_FALSE(::KillTimer(TestFrame()->m_hWnd, 1005));
  // This test has no fixture that would reset the room options for the next one.
  ClearSeats();
}

// ---- chat pane ------------------------------------------------------------------------------

class ChatPane : public ::testing::Test {
protected:
  void SetUp() override {
    pChat = TestFrame()->m_pChat;
    ClearSeats();
    SeatPlayer(101, 0, "甲", 1);
    SeatPlayer(102, 1, "乙");
    theApp.m_connection.Reset();
    pChat->SendMessage(WM_CHAT_CLEAR);
    // A last send time of 0 lets the first send of a test through; a time left by the test before
    // could hold it back for two seconds.
    pChat->m_dwLastSend = 0;
  }
  void Type(LPCSTR pszText) { pChat->GetInputBox().SetWindowText(pszText); }
  std::string Input() {
    CString str;
    pChat->GetInputBox().GetWindowText(str);
    return std::string((LPCSTR)str);
  }
  // The character format at the first occurrence of the text in the log.
  CHARFORMAT FormatOf(const char* pszText) {
    CMarkupRichEdit& log = pChat->GetChatLog();
    FINDTEXTEXA ft = {};
    ft.chrg.cpMin = 0;
    // A maximum of -1 searches to the end of the text.
    ft.chrg.cpMax = -1;
    ft.lpstrText = pszText;
    LONG nAt = (LONG)log.SendMessage(EM_FINDTEXTEX, 1 /* FR_DOWN */, (LPARAM)&ft);
    CHARFORMAT cf = {};
    cf.cbSize = sizeof(cf);
    // The search answers -1 when the text is missing. The check notes the failure but does not
    // stop the test, so the format returned then means nothing.
    EXPECT_GE(nAt, 0) << pszText;
    // One character is selected, so the answer is the format of that character and not a mix over
    // a range. The log's selection is left there.
    log.SetSel(nAt, nAt + 1);
    log.GetSelectionCharFormat(cf);
    return cf;
  }
  CTestChatView* pChat = nullptr;
};

TEST_F(ChatPane, SendWithEchoTakes61BytesEchoesAndKeepsTheHistory) {
  std::string str70(70, 'x');
  Type(str70.c_str());
  pChat->SendChatAndEcho();
  ASSERT_EQ(1u, theApp.m_connection.chats.size());
  // Of the 70 bytes typed 61 are sent, and the echo below shows the same cut text, so the sender
  // sees what the others get.
  EXPECT_EQ(std::string(61, 'x'), theApp.m_connection.chats[0]);
  EXPECT_NE(std::string::npos, ChatLogText().find(" 我说：" + std::string(61, 'x')));
  EXPECT_EQ("", Input());
  // SetUp() does not empty the box's list. The count is 1 because no earlier test in this file
  // sends typed text.
  EXPECT_EQ(1, pChat->GetInputBox().GetCount());
  EXPECT_NE(0u, pChat->GetLastSendTime());
}

TEST_F(ChatPane, SendsWithinTwoSecondsAreIgnoredAndTheTextStays) {
  // 1500 ms is less than the two seconds that must pass between sends, so nothing goes out and the
  // typed text is not lost.
  pChat->m_dwLastSend = ::GetTickCount() - 1500;
  Type("second");
  pChat->SendChat();
  EXPECT_TRUE(theApp.m_connection.quietChats.empty());
  EXPECT_EQ("second", Input());
  pChat->SendFace(3);  // a face is held back the same way
  EXPECT_TRUE(theApp.m_connection.chats.empty());
  // An age of exactly 2000 ms is already enough.
  pChat->m_dwLastSend = ::GetTickCount() - 2000;
  pChat->SendChat();
  ASSERT_EQ(1u, theApp.m_connection.quietChats.size());
  EXPECT_EQ("second", theApp.m_connection.quietChats[0]);
  EXPECT_EQ("", ChatLogText());  // the plain send has no echo
  Type("");
  // Clears the two-second hold, so that only the empty text can be the reason why nothing is sent.
  pChat->m_dwLastSend = 0;
  pChat->SendChat();  // an empty text sends nothing
  EXPECT_EQ(1u, theApp.m_connection.quietChats.size());
}

TEST_F(ChatPane, EnterInTheInputBoxSendsWithoutEcho) {
  pChat->SendMessage(WM_GAME_ENTERED);
  pChat->SendMessage(WM_CHAT_CLEAR);
  Type("enter");
  pChat->GetInputBox().SetFocus();
  // The focus may land on an edit inside the input box, so the key goes to whichever window holds
  // it.
  HWND hEdit = ::GetFocus();
  ASSERT_NE(nullptr, hEdit);
  ::PostMessage(hEdit, WM_KEYDOWN, VK_RETURN, 0x001C0001);
  // The key was posted, not sent, so it passes through PreTranslateMessage() here as it would in
  // the program's own loop.
  Pump(100);
  ASSERT_EQ(1u, theApp.m_connection.quietChats.size());
  EXPECT_EQ("enter", theApp.m_connection.quietChats[0]);
}

TEST_F(ChatPane, FaceGoesAsMarkupWithEchoAndLeavesTheInput) {
  Type("kept");
  pChat->SendMessage(WM_CHAT_FACE, 7);
  ASSERT_EQ(1u, theApp.m_connection.chats.size());
  // The face number from wParam becomes the number in the tag. The text typed before is neither
  // sent along nor cleared.
  EXPECT_EQ("<><z=7>", theApp.m_connection.chats[0]);
  EXPECT_EQ("kept", Input());
  EXPECT_NE(std::string::npos, ChatLogText().find(" 我说："));
}

TEST_F(ChatPane, TypedColourShowsInEveryReadersLine) {
  std::vector<BYTE> chat(110, 0);
  int nUser = 102;
  // The payload holds the speaker's user id at byte 0 and the text from byte 48. It has no name:
  // the 乙 in the log line comes from the record that SetUp() seated.
  memcpy(&chat[0], &nUser, 4);
  strcpy((char*)&chat[48], "<c=255>红色的话");
  pChat->OnChat(chat.data(), (int)chat.size());
  EXPECT_NE(std::string::npos, ChatLogText().find(" 乙说：红色的话"));
  // The tag's number is a Windows colour value with red in the lowest byte, so 255 is pure red.
  // The tag itself does not appear in the line.
  EXPECT_EQ(RGB(255, 0, 0), FormatOf("红色的话").crTextColor);
}

TEST_F(ChatPane, NoticeLinksAreLiveChatLinkTagsAreNot) {
  pChat->AppendNotice("<l=http://notice.example/a,e=lp>公告链接<>\r\n");
  // The notice path turns the tag into a live link, and the target can then be looked up by the
  // visible text.
  EXPECT_TRUE(FormatOf("公告链接").dwEffects & CFE_LINK);
  int nSigned = 0;
  EXPECT_STREQ("http://notice.example/a", (LPCSTR)pChat->GetChatLog().GetLinkTarget("公告链接", &nSigned));
  EXPECT_EQ(1, nSigned);
  // The same tag typed by a player, as a chat line of the server and as a player's chat.
  std::vector<BYTE> line(120, 0);
  int nType = 2;
  // A chat line has its type at byte 8 and its text from byte 36, unlike a player's chat, whose
  // text starts at byte 48. Both paths have to drop the link.
  memcpy(&line[8], &nType, 4);
  strcpy((char*)&line[36], "<l=http://evil.example/x,e=lp>假链接<>\r\n");
  pChat->OnChatLine(line.data(), (int)line.size());
  std::vector<BYTE> chat(110, 0);
  int nUser = 102;
  memcpy(&chat[0], &nUser, 4);
  strcpy((char*)&chat[48], "<l=http://evil.example/y,e=lp>另一个<>");
  pChat->OnChat(chat.data(), (int)chat.size());
  // The text itself is still shown; FormatOf() would note a failure if it were missing. Only the
  // link effect and the target are absent.
  EXPECT_FALSE(FormatOf("假链接").dwEffects & CFE_LINK);
  EXPECT_FALSE(FormatOf("另一个").dwEffects & CFE_LINK);
  EXPECT_STREQ("", (LPCSTR)pChat->GetChatLog().GetLinkTarget("假链接", &nSigned));
  // Chat text keeps the chat size cap after the notice.
  pChat->SendMessage(WM_CHAT_APPEND, (WPARAM)"<s=2000>大字\r\n");
  // Heights are in twips, a twentieth of a point, so the 2000 asked for is held to 300, which is
  // 15 points.
  EXPECT_EQ(300, FormatOf("大字").yHeight);
}

TEST_F(ChatPane, ClickOnANoticeLinkHandsItsTextToTheLinkHandler) {
  pChat->AppendNotice("看<l=http://notice.example/b,e=l>这里<>\r\n");
  CMarkupRichEdit& log = pChat->GetChatLog();
  FINDTEXTEXA ft = {};
  ft.chrg.cpMin = 0;
  ft.chrg.cpMax = -1;
  ft.lpstrText = "这里";
  LONG nAt = (LONG)log.SendMessage(EM_FINDTEXTEX, 1, (LPARAM)&ft);
  ASSERT_GE(nAt, 0);
  // Puts the selection at a known place, so the check further down can tell whether the handler
  // restored it after reading the link's text.
  log.SetSel(0, 0);
  ENLINK link = {};
  link.nmhdr.hwndFrom = log.m_hWnd;
  link.nmhdr.idFrom = 1005;
  link.nmhdr.code = EN_LINK;
  link.msg = WM_LBUTTONDOWN;
  link.chrg.cpMin = nAt;
  // Rich edit positions count characters, not bytes: the link's two characters end at nAt + 2
  // although they take more bytes.
  link.chrg.cpMax = nAt + 2;
  pChat->links.clear();
  // The answer 1 tells the rich edit that the press was dealt with.
  EXPECT_EQ(1, (int)pChat->SendMessage(WM_NOTIFY, 1005, (LPARAM)&link));
  ASSERT_EQ(1u, pChat->links.size());
  EXPECT_EQ("这里", pChat->links[0].first);
  EXPECT_EQ(nAt, pChat->links[0].second);
  CHARRANGE cr;
  log.GetSel(cr);
  EXPECT_EQ(0, cr.cpMin);  // the log's selection is given back
  EXPECT_EQ(0, cr.cpMax);
  link.msg = WM_MOUSEMOVE;  // anything but a press opens nothing
  pChat->SendMessage(WM_NOTIFY, 1005, (LPARAM)&link);
  EXPECT_EQ(1u, pChat->links.size());
}

TEST_F(ChatPane, WelcomeOfAnAnonymousRoomNamesTheTableOnlyToLookersOn) {
  strcpy(theApp.GetRoomBlock().szWelcomeName, "升级一区");
  strcpy(theApp.GetRoomBlock().szPositionName, "大厅");
  theApp.SetRoom(0, ROOM2_ANONYMOUS);
  theApp.Line().nLookOn = 1;
  pChat->SendMessage(WM_GAME_ENTERED);
  // The table number is 4, set by TestFrame(), and counts from zero, so the welcome shows it as 5.
  EXPECT_NE(std::string::npos, ChatLogText().find("您的位置：大厅 第5桌"));
  // Without this the first welcome would still be in the log, and the check that no table is named
  // would fail.
  pChat->SendMessage(WM_CHAT_CLEAR);
  theApp.Line().nLookOn = 0;
  pChat->SendMessage(WM_GAME_ENTERED);
  EXPECT_NE(std::string::npos, ChatLogText().find("您的位置：大厅 "));
  EXPECT_EQ(std::string::npos, ChatLogText().find("第5桌"));
  EXPECT_TRUE(pChat->GetInputBox().IsWindowVisible());
}

TEST_F(ChatPane, LayoutGivesTheFaceButtonASquareAtTheRight) {
  pChat->MoveWindow(500, 200, 380, 360);
  int w = pChat->GetClientWidth(), h = pChat->GetClientHeight();
  CRect rcInput, rcButton, rcLog;
  pChat->GetInputBox().GetWindowRect(&rcInput);
  pChat->GetFaceButton().GetWindowRect(&rcButton);
  pChat->GetChatLog().GetWindowRect(&rcLog);
  pChat->ScreenToClient(&rcInput);
  pChat->ScreenToClient(&rcButton);
  pChat->ScreenToClient(&rcLog);
  // The input box's own height sets the height of the bottom strip. The button takes a square of
  // that size at the right, and the log gets all that is above.
  int b = rcInput.Height();
  ASSERT_GT(b, 0);
  auto str = [](const CRect& r) {
    char sz[64];
    snprintf(sz, sizeof(sz), "%ld,%ld,%ld,%ld", (long)r.left, (long)r.top, (long)r.right, (long)r.bottom);
    return std::string(sz);
  };
  EXPECT_EQ(str(CRect(0, 0, w, h - b)), str(rcLog));
  EXPECT_EQ(str(CRect(0, h - b, w - b, h)), str(rcInput));
  EXPECT_EQ(str(CRect(w - b, h - b, w, h)), str(rcButton));
  pChat->ShowFaceButton(FALSE);
  pChat->GetInputBox().GetWindowRect(&rcInput);
  pChat->ScreenToClient(&rcInput);
  // With the button hidden its square goes to the input box, which then spans the whole width.
  EXPECT_EQ(w, rcInput.Width());
  pChat->ShowFaceButton(TRUE);
}

// A 20 x 20, 24-bit BMP file of one colour.
void WriteFaceBmp(const std::string& strPath) {
  // A row takes 20 * 3 = 60 bytes. BMP rows must be a multiple of four bytes long, which 60 is, so
  // no padding is written.
  const int nRow = 20 * 3, nPixels = nRow * 20;
  BITMAPFILEHEADER fh = {};
  BITMAPINFOHEADER ih = {};
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof(fh) + sizeof(ih);
  fh.bfSize = fh.bfOffBits + nPixels;
  ih.biSize = sizeof(ih);
  ih.biWidth = 20;
  ih.biHeight = 20;
  ih.biPlanes = 1;
  ih.biBitCount = 24;
  std::vector<BYTE> pixels(nPixels, 0x40);
  FILE* pFile = fopen(strPath.c_str(), "wb");
  // The assertion leaves the function when it fails, which gtest allows only in a function that
  // returns void.
  ASSERT_NE(nullptr, pFile);
  fwrite(&fh, sizeof(fh), 1, pFile);
  fwrite(&ih, sizeof(ih), 1, pFile);
  fwrite(pixels.data(), 1, pixels.size(), pFile);
  fclose(pFile);
}

TEST_F(ChatPane, FaceButtonOpensThePickerAboveItAndAPickSendsTheFace) {
  char szTemp[MAX_PATH];
  ::GetTempPathA(sizeof(szTemp), szTemp);
  // GetTempPathA() ends its answer with a backslash, so the folder name can follow directly.
  std::string strFolder = std::string(szTemp) + "vorn_pane_faces\\";
  ::CreateDirectoryA(strFolder.c_str(), NULL);
  for (const char* pszName : {"1.bmp", "2.bmp", "12.bmp"}) WriteFaceBmp(strFolder + pszName);
  pChat->SetFaceFolder(strFolder.c_str());
  pChat->SendMessage(WM_COMMAND, MAKEWPARAM(2, BN_CLICKED), (LPARAM)pChat->GetFaceButton().m_hWnd);
  Pump(50);
  CFaceWnd& picker = pChat->GetFacePicker();
  ASSERT_NE(nullptr, picker.GetSafeHwnd());
  EXPECT_TRUE(picker.IsWindowVisible());
  CRect rcPicker, rcButton;
  picker.GetWindowRect(&rcPicker);
  pChat->GetFaceButton().GetWindowRect(&rcButton);
  EXPECT_EQ(rcButton.right, rcPicker.right);
  EXPECT_EQ(rcButton.top, rcPicker.bottom);
  // The command id is the face number taken from the file name, not the cell's place: 12.bmp is
  // the third file but sends 12.
  picker.SendMessage(WM_COMMAND, 12);  // the cell of face 12
  // A pick hides the picker at once, and the face goes out through the same echoing send as
  // WM_CHAT_FACE.
  EXPECT_FALSE(picker.IsWindowVisible());
  ASSERT_EQ(1u, theApp.m_connection.chats.size());
  EXPECT_EQ("<><z=12>", theApp.m_connection.chats[0]);
  // The files go first, because RemoveDirectoryA() removes only an empty folder.
  for (const char* pszName : {"1.bmp", "2.bmp", "12.bmp"}) ::DeleteFileA((strFolder + pszName).c_str());
  ::RemoveDirectoryA(strFolder.c_str());
}

TEST_F(ChatPane, LookersOnComeAndGoInEveryRoom) {
  theApp.SetRoom(0, ROOM2_ANONYMOUS);
  SeatRecord* pRecord = AddLookerOn(900, 0, "看客");
  // The pane is called directly, so the lines come from the record's name alone. An anonymous room
  // does not suppress them.
  pChat->OnLookerOnArrived(pRecord);
  pChat->OnLookerOnLeft(pRecord);
  EXPECT_NE(std::string::npos, ChatLogText().find(" 看客进入旁观 "));
  EXPECT_NE(std::string::npos, ChatLogText().find(" 看客退出旁观 "));
}

// A notification posted to the frame as the comm thread posts it (the frame frees it).
void PostNotification(UINT nId, const std::vector<BYTE>& payload) {
  ReceiveInfo* pInfo = new ReceiveInfo();
  pInfo->dwConnectionId = (DWORD)theApp.m_connection.GetConnectionId();
  MessageRecord* pRecord = new MessageRecord();
  pRecord->head[1] = nId;
  pRecord->length = (int32_t)payload.size();
  // The bytes are copied, since the message is handled after this function has returned and the
  // caller's vector may be gone by then.
  pRecord->payload = new BYTE[payload.size()];
  memcpy(pRecord->payload, payload.data(), payload.size());
  ASSERT_TRUE(TestFrame()->PostMessage(WM_SOCKET_MESSAGE, (WPARAM)pInfo, (LPARAM)pRecord));
}

// A system line (211200 of type 2): user id, type, the text from byte 36.
std::vector<BYTE> SystemLine(const std::string& strText) {
  // The extra byte is the text's terminating zero. The fill also leaves the user id at 0, and the
  // single byte set to 2 reads as a little-endian int.
  std::vector<BYTE> payload(36 + strText.size() + 1, 0);
  payload[8] = 2;
  memcpy(&payload[36], strText.data(), strText.size());
  return payload;
}

TEST_F(ChatPane, ASystemLineOf400KilobytesIsCutAndTheNextNoticeFollowsAtOnce) {
  // Such a line stopped the window for minutes while its memory grew until the client died.
  PostNotification(211200, SystemLine(std::string(400 * 1024, 'w') + "\r\n"));
  // Both messages are queued before any is handled, so the second can show only after the first is
  // finished.
  PostNotification(211200, SystemLine(" <c=255>下一条通知\r\n"));
  // A bound on the wait only, for a window that would otherwise not come back.
  EXPECT_TRUE(
      PumpUntil([] { return ChatLogText().find("下一条通知") != std::string::npos; }, 1000));
  std::string strLog = ChatLogText();
  // The first 1024 bytes, and the line break the cut took away.
  EXPECT_EQ(std::string(1024, 'w'), strLog.substr(0, 1024));
  // The leading space of the second line stays, while its colour tag takes effect and does not
  // appear in the text.
  EXPECT_EQ("\r\n 下一条通知\r\n", strLog.substr(1024));
}

TEST_F(ChatPane, PlayerListPutsTheNameIntoTheInput) {
  // The text goes by pointer, which is valid here because SendMessage() returns only after the
  // handler is done.
  pChat->SendMessage(WM_CHAT_SETINPUT, (WPARAM)"乙,");
  EXPECT_EQ("乙,", Input());
}

}  // namespace
