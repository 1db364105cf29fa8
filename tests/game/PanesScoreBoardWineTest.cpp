// The score board pane: its tabs by room kind, the tab under the pointer and the fall-back
// timer, the score list's rows and round columns, and the captured points picture under the
// first tab.
#include "PanesWineApp.h"
#include "framework/FrameworkMessages.h"
#include "game/AdvertBetViewEx.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const DWORD ANONYMOUS_ROOM = 1u << 3;

std::string ColumnTitle(CListCtrl& list, int n)
{
  char szText[64] = "";
  LVCOLUMNA col;
  memset(&col, 0, sizeof(col));
  col.mask = LVCF_TEXT;
  col.pszText = szText;
  col.cchTextMax = sizeof(szText);
  list.SendMessage(LVM_GETCOLUMNA, n, (LPARAM)&col);
  return szText;
}

class ScoreBoardWine : public ::testing::Test {
protected:
  void SetUp() override
  {
    SetGamePanesHost(&m_host);
    PanesApp().SetIdentity(1001, 0, FALSE);
    PanesApp().SetOptionWord2(0);
    PanesApp().SetRejoiningFlag(FALSE);
    PanesSeatFourPlayers();
    m_hParent = CreateTestWindow(400, 300);
  }
  void TearDown() override
  {
    if (m_hParent) ::DestroyWindow(m_hParent);   // the pane deletes itself with its window
    SetGamePanesHost(nullptr);
  }
  CAdvertBetViewEx* MakePane()
  {
    CAdvertBetViewEx* pPane = new CAdvertBetViewEx;
    EXPECT_TRUE(pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 233, 180),
                              CWnd::FromHandle(m_hParent), 100));
    pPane->OnInitialUpdate();
    pPane->MoveWindow(0, 0, 233, 184);
    return pPane;
  }
  void MouseAt(CWnd* pPane, int x, int y)
  {
    pPane->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  }
  std::vector<std::string> Titles(CAdvertBetViewEx* pPane)
  {
    std::vector<std::string> a;
    for (int i = 0; i < pPane->GetColumnCount(); i++) a.push_back(ColumnTitle(pPane->GetList(), i));
    return a;
  }
  std::string Cell(CAdvertBetViewEx* pPane, int nRow, int nColumn)
  {
    return (LPCSTR)pPane->GetList().GetItemText(nRow, nColumn);
  }

  CPanesTestHost m_host;
  HWND m_hParent = NULL;
};

TEST_F(ScoreBoardWine, TabsByRoomKind)
{
  CAdvertBetViewEx* pPane = MakePane();
  ASSERT_EQ(2, pPane->GetTabCount());
  EXPECT_STREQ("抓分榜", pPane->GetTabText(0));
  EXPECT_STREQ("战绩榜", pPane->GetTabText(1));
  EXPECT_EQ(1, pPane->GetCurTab());
  EXPECT_EQ(24, pPane->GetStrip().GetTabHeight());
  pPane->DestroyWindow();

  // A seated player of an anonymous room sees only the picture; a looker-on sees both.
  PanesApp().SetOptionWord2(ANONYMOUS_ROOM);
  pPane = MakePane();
  EXPECT_EQ(1, pPane->GetTabCount());
  EXPECT_EQ(0, pPane->GetCurTab());
  pPane->DestroyWindow();
  PanesApp().SetIdentity(1009, 0, TRUE);
  pPane = MakePane();
  EXPECT_EQ(2, pPane->GetTabCount());
  pPane->DestroyWindow();
}

TEST_F(ScoreBoardWine, PointerPicksTheTabAndArmsTheFallBackAtMostAHundredTimes)
{
  CAdvertBetViewEx* pPane = MakePane();
  int x1 = pPane->GetStrip().GetTabStart(1) + 10, x0 = pPane->GetStrip().GetTabStart(0) + 10;
  MouseAt(pPane, x1, 10);  // already current: no timer
  EXPECT_EQ(100, pPane->GetRevertCount());
  MouseAt(pPane, x0, 10);
  EXPECT_EQ(0, pPane->GetCurTab());
  EXPECT_EQ(100, pPane->GetRevertCount());
  for (int i = 0; i < 150; i++) {
    MouseAt(pPane, x1, 10);
    MouseAt(pPane, x0, 10);
  }
  EXPECT_EQ(0, pPane->GetRevertCount());
  MouseAt(pPane, x1, 10);
  EXPECT_EQ(1, pPane->GetCurTab());
  // The fall-back: with the pointer outside the pane the score tab gives way to the picture.
  ::SetCursorPos(1200, 780);
  pPane->SendMessage(WM_TIMER, SCORE_REVERT_TIMER, 0);
  EXPECT_EQ(0, pPane->GetCurTab());
  MouseAt(pPane, x1, 10);
  pPane->SendMessage(WM_TIMER, 7, 0);   // another timer id changes nothing
  EXPECT_EQ(1, pPane->GetCurTab());
}

TEST_F(ScoreBoardWine, EnteringARunningSeriesShowsTheFinishedRounds)
{
  PanesApp().SetRejoiningFlag(TRUE);
  m_host.m_state.nRound = 3;
  m_host.m_state.nStatus = 0;
  for (int c = 0; c < 4; c++) {
    for (int r = 0; r < 3; r++) m_host.m_state.anScoreHistory[c][r] = (c + 1) * 10 + r + 1;
    m_host.m_state.anScoreTotal[c] = 100 + c;
  }
  CAdvertBetViewEx* pPane = MakePane();
  pPane->SendMessage(WM_GAME_ENTERED);
  EXPECT_EQ((std::vector<std::string>{"用户名", "总成绩", "第3局", "第2局", "第1局"}), Titles(pPane));
  ASSERT_EQ(4, pPane->GetList().GetItemCount());
  EXPECT_EQ("南风", Cell(pPane, 1, 0));
  EXPECT_EQ("101", Cell(pPane, 1, 1));
  EXPECT_EQ("23", Cell(pPane, 1, 2));   // chair 1, round 3
  EXPECT_EQ("21", Cell(pPane, 1, 4));
  EXPECT_TRUE(::IsWindowVisible(pPane->GetList().GetSafeHwnd()));

  // During round 3 only rounds 2 and 1.
  m_host.m_state.nStatus = 0x101;
  pPane->SendMessage(WM_GAME_ENTERED);
  EXPECT_EQ((std::vector<std::string>{"用户名", "总成绩", "第2局", "第1局"}), Titles(pPane));
}

TEST_F(ScoreBoardWine, RoundResultsAddColumnsAndALeavingPlayerClearsThem)
{
  CAdvertBetViewEx* pPane = MakePane();
  pPane->SendMessage(WM_GAME_ENTERED);
  EXPECT_EQ("0", Cell(pPane, 0, 1));
  GameResultRecord result;
  memset(&result, 0, sizeof(result));
  int anChange[4] = {5, -5, 5, -5};
  memcpy(result.anScoreChange, anChange, sizeof(anChange));
  m_host.m_state.nRound = 1;
  pPane->AddRoundScores(result);
  m_host.m_state.nRound = 2;
  pPane->AddRoundScores(result);
  EXPECT_EQ((std::vector<std::string>{"用户名", "总成绩", "第2局", "第1局"}), Titles(pPane));
  EXPECT_EQ("10", Cell(pPane, 0, 1));
  EXPECT_EQ("-10", Cell(pPane, 3, 1));
  EXPECT_EQ("-5", Cell(pPane, 1, 2));

  // Round 101 shares round 1's ring entry.
  m_host.m_state.nRound = 101;
  result.anScoreChange[0] = 9;
  pPane->AddRoundScores(result);
  EXPECT_EQ(9, m_host.m_state.anScoreHistory[0][0]);
  EXPECT_EQ(19, m_host.m_state.anScoreTotal[0]);

  // A player leaves: the round columns and shown totals go, the kept history stays.
  SeatRecord leaving = *PanesApp().GetSeat(1);
  pPane->RemovePlayer(leaving);
  EXPECT_EQ((std::vector<std::string>{"用户名", "总成绩"}), Titles(pPane));
  ASSERT_EQ(3, pPane->GetList().GetItemCount());
  EXPECT_EQ("0", Cell(pPane, 0, 1));
  // A newcomer takes chair 1 and is listed last; the next result still reaches each chair's
  // own row.
  SeatRecord* pSeat = PanesApp().GetSeat(1);
  pSeat->nUserId = 2002;
  strcpy(pSeat->szName, "新人");
  pPane->AddPlayer(*pSeat);
  m_host.m_state.nRound = 102;
  result.anScoreChange[1] = 7;
  pPane->AddRoundScores(result);
  EXPECT_EQ((std::vector<std::string>{"用户名", "总成绩", "第102局"}), Titles(pPane));
  EXPECT_EQ("新人", Cell(pPane, 3, 0));
  EXPECT_EQ("7", Cell(pPane, 3, 2));
  EXPECT_EQ(std::to_string(m_host.m_state.anScoreTotal[1]), Cell(pPane, 3, 1));
  EXPECT_EQ("5", Cell(pPane, 1, 2));   // chair 2 keeps its own row
  // An empty record adds no row.
  SeatRecord empty;
  memset(&empty, 0, sizeof(empty));
  pPane->AddPlayer(empty);
  EXPECT_EQ(4, pPane->GetList().GetItemCount());
}

TEST_F(ScoreBoardWine, CapturedPointsPictureUnderTheFirstTab)
{
  CAdvertBetViewEx* pPane = MakePane();
  MouseAt(pPane, pPane->GetStrip().GetTabStart(0) + 10, 10);
  ASSERT_EQ(0, pPane->GetCurTab());
  // Entering as a looker-on in the middle of a round shows the captured cards at once.
  PanesApp().SetIdentity(1009, 0, TRUE);
  int aCards[] = {3, 3 * 52 + 8, 11, 52 + 3};   // five and king of suit 0, ten of 3, five of 1
  m_host.m_state.nPointCardCount = 4;
  memcpy(m_host.m_state.anPointCards, aCards, sizeof(aCards));
  pPane->SendMessage(WM_GAME_ENTERED);
  PanesPumpFor(100);
  pPane->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(30, pPane->GetPointsTotal());
  EXPECT_FALSE(::IsWindowVisible(pPane->GetList().GetSafeHwnd()));
  // Cards drawn rows from suit 3 down: the ten of suit 3 first.
  ASSERT_GE(m_host.m_aDrawnCards.size(), 4u);
  std::vector<int> aLast(m_host.m_aDrawnCards.end() - 4, m_host.m_aDrawnCards.end());
  EXPECT_EQ((std::vector<int>{3 * 52 + 8, 52 + 3, 3, 11}), aLast);
  const CPointCardSlots& slots = pPane->GetSlots();
  HDC hdc = ::GetDC(pPane->GetSafeHwnd());
  // The suit-0 row's first card at (column 0, 98) under the strip; the table outside.
  EXPECT_EQ(RGB(250, 250, 250), ::GetPixel(hdc, slots.GetColumnX(0) + 30, 23 + 98 + 50));
  EXPECT_EQ(m_host.m_crTable, ::GetPixel(hdc, slots.GetColumnX(11) + 60, 23 + 20));
  // The total in yellow in the bottom-right corner of the picture.
  int nYellow = 0;
  for (int y = 23 + 160 - 24; y < 23 + 160; y++)
    for (int x = 233 - 60; x < 233; x++) {
      COLORREF cr = ::GetPixel(hdc, x, y);
      if (GetRValue(cr) > 200 && GetGValue(cr) > 200 && GetBValue(cr) < 120) nYellow++;
    }
  EXPECT_GT(nYellow, 20);
  // The strip's own colour right of the tabs.
  EXPECT_EQ(RGB(0xA6, 0xB4, 0x86), ::GetPixel(hdc, 230, 2));
  // A picture of the pane for the build's artifacts.
  CDC dcShot;
  dcShot.CreateCompatibleDC(CDC::FromHandle(hdc));
  CBitmap bmpShot;
  bmpShot.CreateCompatibleBitmap(CDC::FromHandle(hdc), 233, 184);
  CBitmap* pOldShot = dcShot.SelectObject(&bmpShot);
  dcShot.BitBlt(0, 0, 233, 184, CDC::FromHandle(hdc), 0, 0, SRCCOPY);
  EXPECT_FALSE(SaveArtifact(&dcShot, 233, 184, "score_board.bmp").empty());
  dcShot.SelectObject(pOldShot);
  ::ReleaseDC(pPane->GetSafeHwnd(), hdc);

  // Without captured points only the table shows: no cards and no total box.
  pPane->ClearPointCards();
  EXPECT_EQ(0, pPane->GetPointsTotal());
  hdc = ::GetDC(pPane->GetSafeHwnd());
  int nTable = 0;
  // (the pane reaches one pixel past its parent's edge, so column 0 is clipped away)
  for (int y = 23; y < 23 + 160; y += 4)
    for (int x = 4; x < 233; x += 4)
      if (::GetPixel(hdc, x, y) == m_host.m_crTable) nTable++;
  ::ReleaseDC(pPane->GetSafeHwnd(), hdc);
  EXPECT_EQ(40 * 58, nTable);
  for (int i = 0; i < 48; i++) ASSERT_GE(pPane->AddPointCard((i % 4) * 52 + 3), 0);
  EXPECT_EQ(-1, pPane->AddPointCard(3));
}

}  // namespace
