// The game's player pane: the look-at-cards menu item by who is clicked and who asks, the
// answers that change the permission, the exit-request popup and the exit answer.
#include "PanesWineApp.h"
#include "framework/FrameworkHelpers.h"
#include "game/PlayerView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Runs the player pane as a real child window of a test window, with m_host standing in for the
// game and writing each request it gets to m_log as text. SetUp seats four players and two
// lookers-on before the pane is created. A test then chooses a user through the derived class,
// prepares the menu or sends a message, and compares the caption, the item state, the kept
// permission and the log. SendMessage returns only after the pane has handled the message, so
// results can be checked on the next line.
class CTestPlayerView : public CPlayerView {
public:
  // Both selection members are set before the call, because OnPrepareContextMenu is passed the row
  // but not the user id.
  void Prepare(int nRow, int nUserId, CBitmapMenu* pMenu)
  {
    m_nSelectedRow = nRow;
    m_nSelectedUserId = nUserId;
    OnPrepareContextMenu(nRow, pMenu);
  }
  void Select(int nUserId) { m_nSelectedUserId = nUserId; }
};

// Menu texts are held as wide strings, so the literals are converted from code page 936 before
// comparing. The buffer takes 127 characters and the terminator.
std::wstring Wide(const char* pszGbk)
{
  wchar_t sz[128] = L"";
  ::MultiByteToWideChar(936, 0, pszGbk, -1, sz, 128);
  return sz;
}

class PlayerWine : public ::testing::Test {
protected:
  void SetUp() override
  {
    SetGamePanesHost(&m_host);
    PanesApp().SetIdentity(1001, 0, FALSE);
    PanesSeatFourPlayers();
    // The application object outlives a single test, so lookers-on left by an earlier one are
    // wiped first.
    for (int n = 0; n < 64; n++) memset(PanesApp().GetLookOn(n), 0, sizeof(SeatRecord));
    // Two lookers-on: one watches the own chair 0, the other chair 1.
    SeatRecord looker;
    memset(&looker, 0, sizeof(looker));
    looker.nUserId = 2001;
    looker.nChair = 0;
    looker.nLookOn = 1;
    strcpy(looker.szName, "甲");
    PanesApp().AddLookerOn(looker);
    looker.nUserId = 2002;
    looker.nChair = 1;
    strcpy(looker.szName, "乙");
    PanesApp().AddLookerOn(looker);
    // Index 3 is the own hand, and the menu item is enabled only while that hand holds cards.
    m_host.m_anHandCount[3] = 25;

    m_hParent = CreateTestWindow(300, 300);
    m_pPane = new CTestPlayerView;
    ASSERT_TRUE(m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300),
                                CWnd::FromHandle(m_hParent), 103));
    m_pPane->OnInitialUpdate();
    m_pPane->SendMessage(WM_GAME_ENTERED);
    m_menu.CreatePopupMenu();
    m_menu.AppendImageItem(MF_STRING, IDM_PLAYER_LOOKON, "允许看牌");
  }
  void TearDown() override
  {
    // The host is detached last, so it is still there while the windows go down, and no pointer to
    // this fixture's member is left behind.
    m_menu.DestroyAll();
    ::DestroyWindow(m_hParent);
    SetGamePanesHost(nullptr);
  }
  std::wstring Caption()
  {
    MENUITEMINFOA info;
    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    ::GetMenuItemInfoA(m_menu.GetSafeHmenu(), IDM_PLAYER_LOOKON, FALSE, &info);
    // The caption is read from the record behind the item data, not from the menu's own string. If
    // the lookup fails, the zeroed info gives a null pointer and "?" is returned.
    const CBitmapMenuItem* pItem = (const CBitmapMenuItem*)info.dwItemData;
    return pItem ? pItem->m_strText : L"?";
  }
  BOOL Enabled()
  {
    // For a missing item GetMenuState returns -1, which has these bits set, so it counts as
    // disabled.
    UINT nState = ::GetMenuState(m_menu.GetSafeHmenu(), IDM_PLAYER_LOOKON, MF_BYCOMMAND);
    return (nState & (MF_GRAYED | MF_DISABLED)) == 0;
  }
  int RowOf(int nUserId) { return m_pPane->FindRow(nUserId); }

  CPanesTestHost m_host;
  HWND m_hParent = NULL;
  CTestPlayerView* m_pPane = nullptr;
  CBitmapMenu m_menu;
};

TEST_F(PlayerWine, LookOnItemFollowsWhoIsClickedAndWhoAsks)
{
  ASSERT_GE(RowOf(2001), 0);
  m_pPane->Prepare(RowOf(2001), 2001, &m_menu);
  EXPECT_TRUE(Enabled());
  EXPECT_EQ(Wide("允许甲看牌"), Caption());
  m_pPane->SetLookOnAllowed(2001, TRUE);
  // The caption is made during preparation, so a changed permission shows only after preparing
  // again.
  m_pPane->Prepare(RowOf(2001), 2001, &m_menu);
  EXPECT_EQ(Wide("禁止甲看牌"), Caption());

  // A looker-on of another chair: the caption names him, the item stays disabled.
  m_pPane->Prepare(RowOf(2002), 2002, &m_menu);
  EXPECT_FALSE(Enabled());
  EXPECT_EQ(Wide("允许乙看牌"), Caption());
}

TEST_F(PlayerWine, LookOnItemDisabledWithTheTemplateCaption)
{
  // A seated player's row.
  m_pPane->Prepare(RowOf(1002), 1002, &m_menu);
  EXPECT_FALSE(Enabled());
  EXPECT_EQ(Wide("允许看牌"), Caption());
  // The own hand is empty.
  m_host.m_anHandCount[3] = 0;
  m_pPane->Prepare(RowOf(2001), 2001, &m_menu);
  EXPECT_FALSE(Enabled());
  EXPECT_EQ(Wide("允许看牌"), Caption());
  // This client looks on.
  m_host.m_anHandCount[3] = 25;
  // The hand is filled again above, so looking on is the one condition left that can disable the
  // item.
  PanesApp().SetIdentity(1001, 0, TRUE);
  m_pPane->Prepare(RowOf(2001), 2001, &m_menu);
  EXPECT_FALSE(Enabled());
  EXPECT_EQ(Wide("允许看牌"), Caption());
}

TEST_F(PlayerWine, ChoosingTheItemTwiceAllowsThenForbids)
{
  m_pPane->Select(2001);
  m_pPane->SendMessage(WM_COMMAND, IDM_PLAYER_LOOKON);
  EXPECT_TRUE(m_pPane->IsLookOnAllowed(2001));
  m_pPane->SendMessage(WM_COMMAND, IDM_PLAYER_LOOKON);
  EXPECT_FALSE(m_pPane->IsLookOnAllowed(2001));
  ASSERT_EQ(2u, m_host.m_log.size());
  EXPECT_EQ("lookon:2001,1", m_host.m_log[0]);
  EXPECT_EQ("lookon:2001,0", m_host.m_log[1]);
  // An answer that cannot be sent changes nothing.
  m_host.m_bRequestsSucceed = FALSE;
  // The failed request is still logged as the third entry. The count of 3 below therefore shows
  // that user 7777 added none.
  m_pPane->SendMessage(WM_LOOKON_ANSWER, 2001, 1);
  EXPECT_FALSE(m_pPane->IsLookOnAllowed(2001));
  // A user without a row gets no request.
  m_pPane->Select(7777);
  m_pPane->SendMessage(WM_COMMAND, IDM_PLAYER_LOOKON);
  EXPECT_EQ(3u, m_host.m_log.size());
}

TEST_F(PlayerWine, ExitRequestPopupAndAnswer)
{
  char szReason[64] = "有事先走";
  m_pPane->ShowExitRequest(1003, szReason);
  ASSERT_EQ(1u, m_host.m_log.size());
  EXPECT_EQ("popup:1003," + std::to_string(ScaleDpiX(200)) + "x" +
                std::to_string(ScaleDpiY(105)) + ",30",
            m_host.m_log[0]);
  m_pPane->SendMessage(WM_EXIT_ANSWER, 1003, 1);
  m_pPane->SendMessage(WM_EXIT_ANSWER, 1003, 0);
  ASSERT_EQ(3u, m_host.m_log.size());
  EXPECT_EQ("exit:1003,1", m_host.m_log[1]);
  EXPECT_EQ("exit:1003,0", m_host.m_log[2]);
}

}  // namespace
