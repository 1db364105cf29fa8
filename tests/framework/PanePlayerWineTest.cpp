// The player list pane and the look-on request toast under Wine.
#include "tests/framework/PaneWineFixture.h"

#include "framework/LookOnRequestWnd.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Drives the player list pane through window messages and direct calls and checks its rows, cells,
// menu and outgoing requests. Seats and lookers-on are written into the global application's
// records, the pane is told of them, and the list control is then read back. Frame, panes and
// application are shared by the whole test program, so the set-up clears the records, the recorded
// requests and the recorded menus. A second fixture opens look-on toasts over a recorder window
// and counts the answers that reach it.
class PlayerPane : public ::testing::Test {
protected:
  void SetUp() override {
    pList = TestFrame()->m_pPlayers;
    ClearSeats();
    theApp.m_connection.Reset();
    pList->menuRows.clear();
  }
  // Rows of an earlier test stay in the list control until this message makes the pane rebuild
  // them from the records, so it has to come before a test compares the whole list.
  void Enter() { pList->SendMessage(WM_GAME_ENTERED); }
  std::string Cell(int nRow, LPCSTR pszTitle) {
    // The column is looked up by its title because its place depends on the room. A missing column
    // gives "?", which keeps it apart from a cell that is there but empty.
    int nColumn = pList->GetList().FindColumn(pszTitle);
    return nColumn < 0 ? "?" : std::string((LPCSTR)pList->GetList().GetItemText(nRow, nColumn));
  }
  std::vector<int> RowIds() {
    std::vector<int> ids;
    // Each row carries its user id as item data, so the row order can be compared without reading
    // texts.
    for (int i = 0; i < pList->GetList().GetItemCount(); ++i) ids.push_back((int)pList->GetList().GetItemData(i));
    return ids;
  }
  CTestPlayerView* pList = nullptr;
};

TEST_F(PlayerPane, PlayersInChairOrderThenLookersOn) {
  Enter();
  pList->AddPlayer(AddLookerOn(900, 1, "看客"));
  pList->AddPlayer(SeatPlayer(102, 2, "丙"));
  pList->AddPlayer(SeatPlayer(101, 0, "甲"));
  // The players arrive in the order chair 2, 0, 1 and are still sorted by chair: 101, 103, 102.
  // The looker-on came first of all and stays last.
  pList->AddPlayer(SeatPlayer(103, 1, "乙"));
  EXPECT_EQ((std::vector<int>{101, 103, 102, 900}), RowIds());
  EXPECT_EQ("甲", Cell(0, "用户名"));
  EXPECT_EQ("", Cell(3, "旁观对象"));   // chair 1 was empty when the looker-on came
  pList->AddPlayer(theApp.FindPlayerRecord(900));
  EXPECT_EQ((std::vector<int>{101, 103, 102, 900}), RowIds());
  EXPECT_EQ("乙", Cell(3, "旁观对象"));  // the looker-on watches chair 1
  // The same user again replaces its row.
  theApp.GetSeat(2)->nScore = 77;
  pList->AddPlayer(theApp.GetSeat(2));
  EXPECT_EQ(4, pList->GetList().GetItemCount());
  EXPECT_EQ("77", Cell(2, "积分"));
}

TEST_F(PlayerPane, GameEnteredListsSeatsThenLookersOnAndSilverRoomsPutSilverFirst) {
  SeatPlayer(101, 0, "甲");
  SeatPlayer(102, 3, "丁");
  AddLookerOn(900, 3, "看客");
  theApp.SetRoom(ROOM1_SILVER, 0);
  Enter();
  EXPECT_EQ((std::vector<int>{101, 102, 900}), RowIds());
  EXPECT_EQ(1, pList->GetList().FindColumn("银子"));
  LVCOLUMNA col = {};
  char szTitle[32] = {};
  col.mask = LVCF_TEXT;
  col.pszText = szTitle;
  col.cchTextMax = sizeof(szTitle);
  // The title is also read from the control itself, so that the answer of FindColumn() is checked
  // against the real header.
  pList->GetList().GetColumn(1, &col);
  EXPECT_STREQ("银子", szTitle);
}

TEST_F(PlayerPane, AnAnonymousRoomShowsAPlayerOnlyTheOwnRow) {
  SeatPlayer(101, 0, "甲");
  SeatPlayer(102, 1, "乙");
  theApp.SetRoom(0, ROOM2_ANONYMOUS);
  Enter();
  // The own user is 101, set by TestFrame(), so of the two seated players that row alone is left.
  // With nLookOn set the same client counts as a looker-on and sees both rows again.
  EXPECT_EQ((std::vector<int>{101}), RowIds());
  theApp.Line().nLookOn = 1;
  Enter();
  EXPECT_EQ((std::vector<int>{101, 102}), RowIds());
}

TEST_F(PlayerPane, LookerOnLeavingTakesRowPermissionAndRecord) {
  Enter();
  SeatRecord* pRecord = AddLookerOn(900, 0, "看客");
  pList->OnLookerOnArrived(pRecord);
  pList->SetLookOnAllowed(900, TRUE);
  ASSERT_TRUE(pList->IsLookOnAllowed(900));
  // Permission is kept by user id and needs no row: 901 has neither a row nor a record.
  pList->SetLookOnAllowed(901, TRUE);
  pList->OnLookerOnLeft(pRecord);
  EXPECT_EQ(-1, pList->FindRow(900));
  EXPECT_TRUE(pList->IsLookOnAllowed(901));  // only the leaver's permission goes
  pList->ClearLookOnAllowed();
  EXPECT_FALSE(pList->IsLookOnAllowed(901));
  EXPECT_FALSE(pList->IsLookOnAllowed(900));
  // The pointer still leads to the application's slot, so a zero id shows that the slot itself was
  // emptied.
  EXPECT_EQ(0, pRecord->nUserId);
  EXPECT_EQ(nullptr, theApp.FindPlayerRecord(900));
}

TEST_F(PlayerPane, ResultScoresAndSafeBoxUpdateRecordsAndCells) {
  SeatPlayer(101, 0, "甲");
  SeatPlayer(102, 1, "乙");
  Enter();
  GameResultRecord result;
  memset(&result, 0, sizeof(result));
  // The arrays are indexed by chair, so index 1 is the player 乙. The new values are before plus
  // change: 10 + 5 = 15 for the score and 100 - 30 = 70 for the silver.
  result.nChairs = 4;
  result.anScoreBefore[1] = 10;
  result.anScoreChange[1] = 5;
  result.anSilverBefore[1] = 100;
  result.anSilverChange[1] = -30;
  strcpy(result.aszTitle[1], "士兵");
  pList->OnGameResult(&result);
  EXPECT_EQ(15, theApp.GetSeat(1)->nScore);
  EXPECT_EQ("15", Cell(1, "积分"));
  EXPECT_EQ("70", Cell(1, "银子"));
  EXPECT_EQ("士兵", Cell(1, "级别"));

  std::vector<BYTE> box(24, 0);
  int anBox[5] = {102, 8, 1, 10, 999};  // chair 8: nothing changes
  // The user id comes first, the chair second and the new silver last. The five ints fill 20 of
  // the 24 bytes. The id belongs to a seated player, so it is the chair alone that makes the pane
  // ignore this transfer.
  memcpy(box.data(), anBox, sizeof(anBox));
  pList->OnSafeBoxTransfer(box.data(), 24);
  EXPECT_EQ("70", Cell(1, "银子"));
  anBox[1] = 1;
  memcpy(box.data(), anBox, sizeof(anBox));
  pList->OnSafeBoxTransfer(box.data(), 24);
  EXPECT_EQ("999", Cell(1, "银子"));
  EXPECT_EQ(999, theApp.GetSeat(1)->nSilver);

  theApp.GetSeat(0)->nScore = 444;
  // A head of 20 bytes with the count at its start, then one entry of 52 bytes that begins with
  // the user id. No score is put into it: the 444 shown in the cell comes from the record changed
  // above.
  std::vector<BYTE> list(20 + 52, 0);
  int nCount = 1, nUser = 101;
  memcpy(&list[0], &nCount, 4);
  memcpy(&list[20], &nUser, 4);
  pList->OnScoresChanged(list.data(), (int)list.size());
  EXPECT_EQ("444", Cell(0, "积分"));
}

TEST_F(PlayerPane, ContextMenuOnlyOverRows) {
  SeatPlayer(101, 0, "甲");
  SeatPlayer(102, 1, "乙");
  Enter();
  pList->MoveWindow(500, 0, 380, 200);
  CRect rcRow;
  pList->GetList().GetItemRect(1, &rcRow, LVIR_BOUNDS);
  CPoint ptRow = rcRow.CenterPoint();
  // Item rectangles are in the list's client coordinates, while a context menu position is in
  // screen coordinates.
  pList->GetList().ClientToScreen(&ptRow);
  pList->OnContextMenu(pList, ptRow);
  EXPECT_EQ((std::vector<int>{1}), pList->menuRows);
  EXPECT_EQ(102, pList->GetSelectedUserId());
  // The header and the empty area below the rows show nothing.
  CRect rcHeader;
  pList->GetList().GetHeaderCtrl()->GetWindowRect(&rcHeader);
  pList->OnContextMenu(pList, rcHeader.CenterPoint());
  CRect rcList;
  pList->GetList().GetWindowRect(&rcList);
  pList->OnContextMenu(pList, CPoint(rcList.left + 20, rcList.bottom - 10));
  EXPECT_EQ(1u, pList->menuRows.size());
  // From the keyboard with a selected row.
  pList->GetList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  // Windows passes (-1, -1) when the menu is asked for from the keyboard, so the pane has to take
  // the selected row instead of a hit test.
  pList->OnContextMenu(pList, CPoint(-1, -1));
  EXPECT_EQ((std::vector<int>{1, 0}), pList->menuRows);
}

// The ids of a menu's items in order.
std::vector<UINT> MenuIds(CMenu* pMenu) {
  std::vector<UINT> ids;
  for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) ids.push_back(::GetMenuItemID(pMenu->m_hMenu, i));
  return ids;
}

TEST_F(PlayerPane, MenuOrderFollowsTheColumnsAndCallIsGreyWhereItMustBe) {
  SeatPlayer(101, 0, "甲");
  SeatPlayer(102, 1, "乙");
  AddLookerOn(900, 0, "看客");
  theApp.SetRoom(ROOM1_SILVER, 0);
  Enter();
  struct Row { int nRow; BOOL bLookOn; BOOL bGrey; } rows[] = {
      {1, FALSE, FALSE},  // another player
      {0, FALSE, TRUE},   // the own row
      {2, FALSE, TRUE},   // a looker-on's row
      {1, TRUE, TRUE},    // this client looks on
  };
  for (const Row& r : rows) {
    theApp.Line().nLookOn = r.bLookOn;
    pList->GetList().SetItemState(r.nRow, LVIS_SELECTED, LVIS_SELECTED);
    pList->OnContextMenu(pList, CPoint(-1, -1));  // records the row and its user
    CBitmapMenu menu;
    CBitmapMenu* pPopup = pList->PrepareContextMenu(r.nRow, menu);
    ASSERT_NE(nullptr, pPopup);
    std::vector<UINT> ids = MenuIds(pPopup);
    // An id that is not in the menu gives the size of the list, a position behind every item.
    auto at = [&](UINT id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    EXPECT_LT(at(1904), at(1902));  // silver before level and score
    EXPECT_LT(at(1902), at(1903));
    UINT nState = pPopup->GetMenuState(1905, MF_BYCOMMAND);
    EXPECT_EQ(r.bGrey, (nState & MF_GRAYED) != 0) << r.nRow << " " << r.bLookOn;
    menu.DestroyAll();
    // The row is unselected so that the keyboard call of the next pass finds its own row.
    pList->GetList().SetItemState(r.nRow, 0, LVIS_SELECTED);
  }
}

TEST_F(PlayerPane, ClickNamesTheRowInTheChatInputDoubleClickAsksTheLobby) {
  SeatPlayer(101, 0, "甲");
  SeatPlayer(102, 1, "乙");
  Enter();
  pList->OnClickPlayer(1);
  CString strInput;
  TestFrame()->m_pChat->GetInputBox().GetWindowText(strInput);
  EXPECT_STREQ("乙,", (LPCSTR)strInput);

  std::vector<PostedMessage> lobbyLog;
  HWND hLobby = CreateRecorderWindow(&lobbyLog);
  int nKept = theApp.Line().nLobbyWnd;
  theApp.Line().nLobbyWnd = (int)(INT_PTR)hLobby;
  pList->OnDblClickPlayer(1);
  Pump(50);
  // The old handle is put back before the recorder is destroyed, because the frame watches the
  // lobby window.
  theApp.Line().nLobbyWnd = nKept;
  ::DestroyWindow(hLobby);
  ASSERT_EQ(1u, lobbyLog.size());
  EXPECT_EQ(0x9108u, lobbyLog[0].nMsg);
  EXPECT_EQ((WPARAM)TestFrame()->m_hWnd, lobbyLog[0].wParam);
  EXPECT_EQ(102, (int)lobbyLog[0].lParam);
}

TEST_F(PlayerPane, CallingAPlayerSendsTheRequestAndWritesTheCallLine) {
  SeatPlayer(101, 0, "甲");
  SeatPlayer(102, 1, "乙");
  Enter();
  TestFrame()->m_pChat->SendMessage(WM_CHAT_CLEAR);
  pList->GetList().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  // The command handler acts on the user recorded here, so the menu call has to come before
  // WM_COMMAND.
  pList->OnContextMenu(pList, CPoint(-1, -1));
  pList->SendMessage(WM_COMMAND, 1905);
  EXPECT_EQ((std::vector<int>{102}), theApp.m_connection.calls);
  EXPECT_NE(std::string::npos, ChatLogText().find(" 甲呼叫 乙"));
  theApp.SetRoom(0, ROOM2_ANONYMOUS);
  pList->SendMessage(WM_COMMAND, 1905);
  // The same command in an anonymous room makes no request, so the count stays at 1.
  EXPECT_EQ(1u, theApp.m_connection.calls.size());
}

// ---- look-on toast --------------------------------------------------------------------------

class LookOnToast : public ::testing::Test {
protected:
  void SetUp() override {
    ClearSeats();
    AddLookerOn(900, 0, "看客");
    hOwner = CreateRecorderWindow(&log);
    owner.Attach(hOwner);
  }
  void TearDown() override {
    // The CWnd only borrows the window, so it lets go of the handle before the window is
    // destroyed. The wait afterwards keeps a toast that is still sliding out of the next test.
    owner.Detach();
    ::DestroyWindow(hOwner);
    PumpUntil([] { return CNoticePopup::GetOpenCount() == 0; }, 10000);
  }
  int Answers() {
    int n = 0;
    for (const PostedMessage& m : log) n += m.nMsg == WM_LOOKON_ANSWER;
    return n;
  }
  std::vector<PostedMessage> log;
  HWND hOwner = NULL;
  CWnd owner;
};

TEST_F(LookOnToast, AgreeAnswersOnceAndTheToastSinksAtOnce) {
  CLookOnRequestWnd* pToast = OpenLookOnRequest(&owner, 900);
  ASSERT_NE(nullptr, pToast);
  // The handle is kept on its own because the last check asks about the window after it has
  // closed.
  HWND hToast = pToast->m_hWnd;
  Pump(300);
  CString strName;
  ::GetDlgItemText(hToast, 1015, strName.GetBuffer(64), 64);
  strName.ReleaseBuffer();
  EXPECT_STREQ("看客", (LPCSTR)strName);
  RECT rc;
  ::GetWindowRect(hToast, &rc);
  EXPECT_EQ(160, rc.right - rc.left);  // 96 DPI
  ::SendMessage(hToast, WM_COMMAND, MAKEWPARAM(1017, STN_CLICKED), (LPARAM)::GetDlgItem(hToast, 1017));
  ::SendMessage(hToast, WM_COMMAND, MAKEWPARAM(1017, STN_CLICKED), (LPARAM)::GetDlgItem(hToast, 1017));
  Pump(50);
  // The agree control was clicked twice before the queue ran, yet a single answer may arrive. It
  // carries the requester's id in wParam and 1 in lParam, where a refusal carries 0.
  ASSERT_EQ(1, Answers());
  EXPECT_EQ(900u, log.back().wParam);
  EXPECT_EQ(1, (int)log.back().lParam);
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hToast); }, 10000));  // slid down and gone
}

TEST_F(LookOnToast, RefuseAnswersZero) {
  CLookOnRequestWnd* pToast = OpenLookOnRequest(&owner, 900);
  ASSERT_NE(nullptr, pToast);
  HWND hToast = pToast->m_hWnd;
  ::SendMessage(hToast, WM_COMMAND, MAKEWPARAM(1018, STN_CLICKED), (LPARAM)::GetDlgItem(hToast, 1018));
  Pump(50);
  ASSERT_EQ(1, Answers());
  EXPECT_EQ(0, (int)log.back().lParam);
}

TEST_F(LookOnToast, LeftAloneItGoesWithoutAnAnswer) {
  CLookOnRequestWnd* pToast = new CLookOnRequestWnd(&owner);
  pToast->SetRequester(900);
  pToast->SetSize(160, 80);
  // The toast is built by hand here so that its show time can be set, which is done before Popup()
  // starts it.
  pToast->SetShowTime(1);
  ASSERT_TRUE(pToast->Popup(148, ::GetForegroundWindow()));
  HWND hToast = pToast->m_hWnd;
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hToast); }, 15000));
  EXPECT_EQ(0, Answers());
}

}  // namespace
