// The notification dispatcher under Wine, with the frame and no panes: seat records follow
// the seated and left players only while no game runs, the looker-on's leave notice, the
// table-ending notices and their sizes, the result link, the call sound and the scores.
#include "AppWineFixture.h"

#include "framework/FrameworkHelpers.h"
#include "framework/GameFrameWnd.h"
#include "framework/GamePlayerView.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One application object serves all tests of this file. Seats, the running flag and the recorded
// sounds would carry over from test to test if SetUp did not reset them.
CTestGameApp theApp;

void PutInt(std::vector<BYTE>& v, size_t nOffset, int32_t n) {
  if (v.size() < nOffset + 4) v.resize(nOffset + 4);
  memcpy(&v[nOffset], &n, 4);
}

// Each test starts with user 3001 as a player at table 3, chair 0, a recording window in the
// lobby's place and a real frame as main window. Tests feed payloads to the handler and look at
// the seat records, the countdown box and the recorders.
class AppNotify : public testing::Test {
protected:
  CGameNotifyHandler m_handler;
  CLobbyRecorder m_lobby;
  CGameFrameWnd* m_pFrame = NULL;
  // Kept apart from m_pFrame because a test may close the window: IsWindow can be asked about the
  // handle without touching the frame object.
  HWND m_hFrame = NULL;

  void SetUp() override {
    theApp.ResetState();
    ASSERT_TRUE(m_lobby.Make());
    // The lobby window has to exist by now, since its handle is handed to the application here.
    theApp.SetPlayer(3001, 3, 0, FALSE, m_lobby.m_hWnd);
    m_pFrame = new CGameFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(NULL, "vorn", WS_OVERLAPPEDWINDOW));
    m_hFrame = m_pFrame->m_hWnd;
    theApp.m_pMainWnd = m_pFrame;
  }
  void TearDown() override {
    // Boxes are closed until none is found, so that a notice left open by one test is not taken
    // for the result of the next.
    HWND hBox;
    while ((hBox = FindCountdownBox()) != NULL) ::DestroyWindow(hBox);
    if (IsWindow(m_hFrame)) ::DestroyWindow(m_hFrame);
    // The application outlives the frame and must not keep a pointer to it.
    theApp.m_pMainWnd = NULL;
    m_lobby.DestroyWindow();
    PumpFor(50);
  }
  // Writes the record directly, without the dispatcher, so a test can start from a taken chair.
  // Fields not set here are zero, and the name must fit szName because strcpy does not check.
  void Seat(int nChair, int nUserId, LPCSTR pszName) {
    SeatRecord* p = theApp.GetSeat(nChair);
    memset(p, 0, sizeof(*p));
    p->nUserId = nUserId;
    p->nChair = nChair;
    p->nTable = 3;
    strcpy(p->szName, pszName);
  }
  // The payload of a seated notification is the bytes of a LobbyPlayerRecord, so its size follows
  // the struct.
  std::vector<BYTE> SeatedRecord(int nUserId, int nChair) {
    LobbyPlayerRecord r = {};
    r.nUserId = nUserId;
    r.nChair = nChair;
    r.nTable = 3;
    strcpy(r.szName, "新人");
    r.nScore = 77;
    std::vector<BYTE> v(sizeof(r));
    memcpy(v.data(), &r, sizeof(r));
    return v;
  }
  // The user id is at offset 0, the chair at 4 and the table at 28, the last four of the 32 bytes.
  std::vector<BYTE> LeftBlock(int nUserId, int nChair, int nTable) {
    std::vector<BYTE> v(32, 0);
    PutInt(v, 0, nUserId);
    PutInt(v, 4, nChair);
    PutInt(v, 28, nTable);
    return v;
  }
  void Dispatch(UINT nId, const std::vector<BYTE>& v) {
    // An empty payload goes out as NULL with size 0, because data() of an empty vector need not be
    // null.
    m_handler.Dispatch(nId, v.empty() ? NULL : v.data(), (int)v.size());
  }
};

TEST_F(AppNotify, ASeatedPlayerFillsHisChairOnlyWhileNoGameRuns) {
  Dispatch(NOTIFY_PLAYER_SEATED, SeatedRecord(3005, 2));
  EXPECT_EQ(theApp.GetSeatUserId(2), 3005);
  EXPECT_EQ(theApp.GetSeat(2)->nScore, 77);
  theApp.m_bRunning = TRUE;
  Dispatch(NOTIFY_PLAYER_SEATED, SeatedRecord(3006, 3));
  // Chair 3 stays empty because the game runs; the same kind of record filled chair 2 just before.
  EXPECT_EQ(theApp.GetSeatUserId(3), 0);
  theApp.m_bRunning = FALSE;
  // A chair outside the table and a short record change nothing.
  Dispatch(NOTIFY_PLAYER_SEATED, SeatedRecord(3007, 9));
  std::vector<BYTE> shortRecord = SeatedRecord(3008, 1);
  // Chair 1 is valid and no game runs any more, so only the cut to 100 bytes can keep the player
  // out.
  shortRecord.resize(100);
  Dispatch(NOTIFY_PLAYER_SEATED, shortRecord);
  EXPECT_EQ(theApp.GetSeatUserId(1), 0);
}

TEST_F(AppNotify, APlayerLeavesOnlyWhenHisTableAndChairMatch) {
  Seat(2, 3005, "乙");
  // The first block has the wrong table (4 instead of 3), the second the wrong chair (1 instead of
  // 2). Only the third matches the record in both and clears it.
  Dispatch(NOTIFY_PLAYER_LEFT, LeftBlock(3005, 2, 4));
  EXPECT_EQ(theApp.GetSeatUserId(2), 3005);
  Dispatch(NOTIFY_PLAYER_LEFT, LeftBlock(3005, 1, 3));
  EXPECT_EQ(theApp.GetSeatUserId(2), 3005);
  Dispatch(NOTIFY_PLAYER_LEFT, LeftBlock(3005, 2, 3));
  EXPECT_EQ(theApp.GetSeatUserId(2), 0);
  EXPECT_EQ(FindCountdownBox(), (HWND)NULL);  // a player gets no notice
}

TEST_F(AppNotify, ALookerOnIsToldWhenTheWatchedPlayerLeavesOnly) {
  // The user now looks on at chair 1, so 3005 is the player he watches and 3006 is just another
  // one at the table.
  theApp.SetPlayer(3001, 3, 1, TRUE, m_lobby.m_hWnd);
  Seat(1, 3005, "甲");
  Seat(3, 3006, "丙");
  Dispatch(NOTIFY_PLAYER_LEFT, LeftBlock(3006, 3, 3));
  // Messages are pumped before the check, so a box that came up late would be noticed too.
  PumpFor(100);
  EXPECT_EQ(FindCountdownBox(), (HWND)NULL);
  Dispatch(NOTIFY_PLAYER_LEFT, LeftBlock(3005, 1, 3));
  PumpFor(100);
  HWND hBox = FindCountdownBox();
  ASSERT_NE(hBox, (HWND)NULL);
  EXPECT_EQ(BoxText(hBox), "甲 已经离开，旁观结束。");
  EXPECT_EQ(BoxText(hBox, IDC_COUNTDOWN_SECONDS), "30");
}

TEST_F(AppNotify, TableEndingNoticesNameThePlayerAndTheLimit) {
  Seat(2, 3005, "乙");
  struct Row { UINT nId; std::vector<BYTE> v; const char* pszText; const char* pszSeconds; };
  // The player notices carry the id at offset 0 and the limit at 12, the table notice its limit at
  // 8. The server's text starts at 8. The name 乙 is not in the payload: it comes from the seat of
  // 3005.
  std::vector<BYTE> player(16, 0), table(12, 0), message(8, 0);
  PutInt(player, 0, 3005);
  PutInt(player, 12, 50);
  PutInt(table, 8, 99);
  const char szServer[] = "服务器维护";
  // sizeof counts the closing NUL, so the text appended to the payload is terminated.
  message.insert(message.end(), szServer, szServer + sizeof(szServer));
  Row rows[] = {
      {NOTIFY_SILVER_EXHAUSTED, player, "乙的银子不够了，这一桌游戏结束。", "30"},
      {NOTIFY_PLAYER_ROUND_LIMIT, player, "乙的总局数超出限制(50局)，这一桌游戏结束。", "30"},
      {NOTIFY_TABLE_ROUND_LIMIT, table, "这一桌的局数超出限制(99局)，游戏结束。", "30"},
      {NOTIFY_SERVER_MESSAGE, message, "服务器维护", "60"},
  };
  for (const Row& row : rows) {
    Dispatch(row.nId, row.v);
    HWND hBox = FindCountdownBox();
    ASSERT_NE(hBox, (HWND)NULL) << row.nId;
    EXPECT_EQ(BoxText(hBox), row.pszText);
    EXPECT_EQ(BoxText(hBox, IDC_COUNTDOWN_SECONDS), row.pszSeconds);
    ::DestroyWindow(hBox);
  }
  // A payload too short for its fields shows nothing.
  Dispatch(NOTIFY_TABLE_ROUND_LIMIT, std::vector<BYTE>(8, 0));
  // Eight bytes end just where the limit would begin, so there is no number to show.
  EXPECT_EQ(FindCountdownBox(), (HWND)NULL);
}

TEST_F(AppNotify, OpeningHoursMakeTheNoticeTallerByTheirLines) {
  // Gives the height of the notice for so many periods and closes it again. Without a box the
  // rectangle stays zero and the height is 0, which the check of nNone rules out.
  auto boxHeight = [&](int nPeriods) {
    std::vector<BYTE> v(92, 0);
    PutInt(v, 8, nPeriods);
    for (int i = 0; i < nPeriods; ++i) {
      PutInt(v, 28 + 4 * i, 800);
      PutInt(v, 60 + 4 * i, 1200);
    }
    Dispatch(NOTIFY_OUTSIDE_OPEN_HOURS, v);
    HWND hBox = FindCountdownBox();
    RECT rc = {};
    if (hBox != NULL) GetWindowRect(hBox, &rc);
    if (hBox != NULL) ::DestroyWindow(hBox);
    return rc.bottom - rc.top;
  };
  int nNone = boxHeight(0);
  int nTwo = boxHeight(2);
  ASSERT_GT(nNone, 0);
  // Each period adds one line of 12 units, scaled to the screen's DPI. Comparing two boxes leaves
  // out borders and caption.
  EXPECT_EQ(nTwo - nNone, 2 * ScaleDpiY(12));
}

TEST_F(AppNotify, TheResultLinkDisconnectsAndOffersThePage) {
  // The text starts behind 32 leading bytes and is split at the bar: the left part is shown in the
  // box.
  std::vector<BYTE> v(32, 0);
  const char szText[] = "本局成绩|http://results.example/r?id=9";
  v.insert(v.end(), szText, szText + sizeof(szText));
  Dispatch(NOTIFY_RESULT_LINK, v);
  EXPECT_TRUE(theApp.m_conn.Called("disconnect"));
  HWND hBox = FindCountdownBox();
  ASSERT_NE(hBox, (HWND)NULL);
  EXPECT_EQ(BoxText(hBox), "本局成绩");
  EXPECT_EQ(BoxText(hBox, IDOK), "查看成绩");
  EXPECT_EQ(BoxText(hBox, IDCANCEL), "退出");
  EXPECT_EQ(BoxText(hBox, IDC_COUNTDOWN_SECONDS), "60");
  // Either button closes the main window.
  ::PostMessage(hBox, WM_COMMAND, IDCANCEL, 0);
  // The click was posted, so the frame closes only while messages are pumped.
  PumpFor(2000, [&] { return !IsWindow(m_hFrame); });
  EXPECT_FALSE(IsWindow(m_hFrame));
}

TEST_F(AppNotify, ACallOfTheOwnUserPlaysTheCallSound) {
  std::vector<BYTE> v(20, 0);
  // The called user's id is at offset 16. 3002 is not the own user, so nothing may sound.
  PutInt(v, 16, 3002);
  Dispatch(NOTIFY_CALL_PLAYER, v);
  EXPECT_TRUE(theApp.m_sounds.empty());
  PutInt(v, 16, 3001);
  Dispatch(NOTIFY_CALL_PLAYER, v);
  // The list holds exactly one sound, so the call for 3002 has not added one afterwards either.
  EXPECT_EQ(theApp.m_sounds, std::vector<UINT>{29012});
  // Chat without a chat pane does nothing.
  Dispatch(NOTIFY_CHAT_LINE, v);
  // There is nothing to compare here: the test passes if both calls return without a pane to write
  // to.
  Dispatch(NOTIFY_CHAT, v);
}

TEST_F(AppNotify, ScoresReachTheRecordsOfKnownPlayers) {
  Seat(2, 3005, "乙");
  std::vector<BYTE> v(20 + 2 * 52, 0);
  PutInt(v, 0, 2);
  PutInt(v, 20, 3005);
  PutInt(v, 28, 1200);
  PutInt(v, 32, 5000);
  PutInt(v, 36, 7);
  strcpy((char*)&v[40], "一个很长很长的等级称号呀");  // longer than the record's field
  // The second entry begins at 20 + 52 = 72. Its id has no seat, and that must not keep the first
  // entry from being applied.
  PutInt(v, 72, 9999);  // nobody's
  Dispatch(NOTIFY_SCORES_CHANGED, v);
  // The record is changed in place, so this pointer also sees the results of the later dispatches.
  SeatRecord* p = theApp.GetSeat(2);
  EXPECT_EQ(p->nScore, 1200);
  EXPECT_EQ(p->nSilver, 5000);
  EXPECT_EQ(p->nLevel, 7);
  EXPECT_EQ(std::string(p->szLevelTitle), "一个很长很长的");  // 14 bytes, whole characters
  // An entry without a title: the room's title of the entry's level, not an empty column.
  theApp.GetSeatTable().SetLevelTitle(8, "将军");
  PutInt(v, 36, 8);
  memset(&v[40], 0, 32);
  Dispatch(NOTIFY_SCORES_CHANGED, v);
  EXPECT_EQ(p->nLevel, 8);
  EXPECT_EQ(std::string(p->szLevelTitle), "将军");
  // A notice that names more entries than it carries changes no record.
  PutInt(v, 0, 3);
  // If the first entry were applied before the count is checked, the score would turn to 1. It
  // stays at 1200 because three entries need 176 bytes and only 124 are there.
  PutInt(v, 28, 1);
  Dispatch(NOTIFY_SCORES_CHANGED, v);
  EXPECT_EQ(p->nScore, 1200);
}

TEST_F(AppNotify, TheServersEndOfTheTableStopsAutoCloseAndDisconnects) {
  // Auto-close has to be on beforehand, or the check after the dispatch would prove nothing.
  EXPECT_TRUE(m_pFrame->IsAutoClose());
  Dispatch(NOTIFY_PLAYER_QUIT, {});
  EXPECT_FALSE(m_pFrame->IsAutoClose());
  EXPECT_TRUE(theApp.m_conn.Called("disconnect"));
}

TEST_F(AppNotify, LobbyDataAndMovesFollowTheirRules) {
  std::vector<BYTE> v(4, 0);
  PutInt(v, 0, 4242);
  Dispatch(NOTIFY_LOBBY_FORWARD, v);
  PumpFor(500, [&] { return !m_lobby.m_messages.empty(); });
  ASSERT_EQ(m_lobby.m_messages.size(), 1u);
  EXPECT_EQ(m_lobby.m_messages[0], (UINT)WM_LOBBY_FORWARD);
  // The integer at the start of the payload reaches the lobby window as the message's parameter.
  EXPECT_EQ(m_lobby.m_params[0], 4242);
  // A table move while a game runs changes nothing.
  std::vector<BYTE> move(68, 0);
  // The new table is at offset 8 and the new chair at 12. The same block is sent twice, so only
  // the running flag makes the difference.
  PutInt(move, 8, 6);
  PutInt(move, 12, 2);
  theApp.m_bRunning = TRUE;
  Dispatch(NOTIFY_MOVED_TABLE, move);
  EXPECT_EQ(theApp.GetTableNo(), 3);
  theApp.m_bRunning = FALSE;
  Dispatch(NOTIFY_MOVED_TABLE, move);
  EXPECT_EQ(theApp.GetTableNo(), 6);
  EXPECT_EQ(theApp.GetChair(), 2);
}

// A player pane without a window that records what the dispatcher asked of it and, as the
// real one does, clears a looker-on's record when he leaves.
class CRecordingPlayers : public CGamePlayerView {
public:
  std::vector<std::string> m_calls;
  CRecordingPlayers() : CGamePlayerView(0) {}
  void OnLookerOnLeft(SeatRecord* p) override {
    // The id is noted before the record is cleared; afterwards it would read 0.
    m_calls.push_back("left:" + std::to_string(p->nUserId));
    memset(p, 0, sizeof(*p));
  }
  void AddPlayer(SeatRecord* p) override { m_calls.push_back("add:" + std::to_string(p->nChair)); }
  // The payload is not looked at, so an entry only shows that the dispatcher let a transfer
  // through.
  void OnSafeBoxTransfer(const BYTE*, int) override { m_calls.push_back("safebox"); }
};

// Hands the recorder to the dispatcher in place of a real player pane. The recorder is a member
// and goes with the frame, so m_calls has to be read before the window is destroyed.
class CPlayersFrame : public CGameFrameWnd {
public:
  CRecordingPlayers m_players;
  CGamePlayerView* GetPlayerView() override { return &m_players; }
};

TEST(AppNotifyPanes, ThePlayerPaneHearsOfLookersOnSeatsAndSilver) {
  theApp.ResetState();
  CPlayersFrame* pFrame = new CPlayersFrame;
  ASSERT_TRUE(pFrame->Create(NULL, "vorn", WS_OVERLAPPEDWINDOW));
  HWND hFrame = pFrame->m_hWnd;
  theApp.m_pMainWnd = pFrame;
  CGameNotifyHandler handler;
  // A looker-on leaves: the pane removes him; a seated player's id is not a looker-on's.
  SeatRecord looker = {};
  looker.nUserId = 4001;
  looker.nLookOn = 1;
  ASSERT_TRUE(theApp.AddLookerOn(looker));
  SeatRecord* pSeat = theApp.GetSeat(1);
  pSeat->nUserId = 3005;
  pSeat->nChair = 1;
  std::vector<BYTE> v(4, 0);
  PutInt(v, 0, 3005);
  handler.Dispatch(NOTIFY_LOOKON_LEFT, v.data(), 4);
  EXPECT_EQ(theApp.GetSeatUserId(1), 3005);
  PutInt(v, 0, 4001);
  handler.Dispatch(NOTIFY_LOOKON_LEFT, v.data(), 4);
  // The record is gone because the recorder cleared it when the pane was told.
  EXPECT_EQ(theApp.FindPlayerRecord(4001), nullptr);
  // A player sits down at chair 2; silver moves for chair 1, not with kind 0.
  LobbyPlayerRecord r = {};
  r.nUserId = 3006;
  r.nChair = 2;
  handler.Dispatch(NOTIFY_PLAYER_SEATED, (const BYTE*)&r, sizeof(r));
  std::vector<BYTE> box(24, 0);
  PutInt(box, 4, 1);
  // The kind at offset 8 is still 0, nothing moved, so the pane is not called; kind 2 right after
  // is.
  handler.Dispatch(NOTIFY_SAFEBOX_TRANSFER, box.data(), 24);
  PutInt(box, 8, 2);
  handler.Dispatch(NOTIFY_SAFEBOX_TRANSFER, box.data(), 24);
  // Neither another kind nor a chair beyond the eight reaches the pane.
  PutInt(box, 8, 3);
  handler.Dispatch(NOTIFY_SAFEBOX_TRANSFER, box.data(), 24);
  PutInt(box, 4, 1000);
  PutInt(box, 8, 1);
  handler.Dispatch(NOTIFY_SAFEBOX_TRANSFER, box.data(), 24);
  // Seven notifications were sent and three reach the pane, in this order. The seated player's id,
  // kind 0, kind 3 and chair 1000 leave no trace.
  EXPECT_EQ(pFrame->m_players.m_calls,
            (std::vector<std::string>{"left:4001", "add:2", "safebox"}));
  theApp.m_pMainWnd = NULL;
  ::DestroyWindow(hFrame);
}

}  // namespace
