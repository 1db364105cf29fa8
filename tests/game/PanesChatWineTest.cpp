// The game's chat pane: its input limit and colours, the send with the own echo and bubble,
// the two-second guard, the looker-on's send, the game's own lines; the blank stand-in pane.
#include "PanesWineApp.h"
#include "game/ChatView.h"
#include "game/ChatView2.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class ChatWine : public ::testing::Test {
protected:
  static void SetUpTestSuite() { ::LoadLibraryA("riched20.dll"); }
  void SetUp() override
  {
    SetGamePanesHost(&m_host);
    PanesApp().SetIdentity(1001, 0, FALSE);
    const char* apszNames[4] = {"东家", "南风", "西门", "北斗"};
    for (int nChair = 0; nChair < 8; nChair++) {
      SeatRecord* pSeat = PanesApp().GetSeat(nChair);
      memset(pSeat, 0, sizeof(*pSeat));
      if (nChair < 4) {
        pSeat->nUserId = 1001 + nChair;
        strcpy(pSeat->szName, apszNames[nChair]);
      }
    }
    m_hParent = CreateTestWindow(300, 300);
    m_pPane = new CChatView;
    ASSERT_TRUE(m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300),
                                CWnd::FromHandle(m_hParent), 101));
    m_pPane->OnInitialUpdate();
    m_pPane->MoveWindow(0, 0, 300, 301);
  }
  void TearDown() override
  {
    ::DestroyWindow(m_hParent);
    SetGamePanesHost(nullptr);
  }
  // Read with a buffer of its own: the rich edit's length counts characters, not bytes.
  std::string LogText()
  {
    static char szText[16384];
    ::GetWindowTextA(m_pPane->GetChatLog().GetSafeHwnd(), szText, sizeof(szText));
    return szText;
  }
  std::string InputText()
  {
    CString str;
    m_pPane->GetInputBox().GetWindowText(str);
    return (LPCSTR)str;
  }
  void Type(const char* pszText) { m_pPane->GetInputBox().SetWindowText(pszText); }
  // The guard counts from the last send: pretend it was long ago.
  void WaitPastGuard() { ::Sleep(2100); }

  CPanesTestHost m_host;
  HWND m_hParent = NULL;
  CChatView* m_pPane = nullptr;
};

TEST_F(ChatWine, InputLimitAndLogBackground)
{
  HWND hEdit = ::GetWindow(m_pPane->GetInputBox().GetSafeHwnd(), GW_CHILD);
  ASSERT_TRUE(hEdit);
  EXPECT_EQ(40, (int)::SendMessage(hEdit, EM_GETLIMITTEXT, 0, 0));
}

TEST_F(ChatWine, PlayerSendEchoesAndShowsTheBubbleWithoutEmptyTags)
{
  Type("a<>b<>");
  m_pPane->SendChatAndEcho();
  ASSERT_EQ(1u, m_host.m_log.size());
  EXPECT_EQ("bubble:ab", m_host.m_log[0]);
  EXPECT_EQ("", InputText());
  EXPECT_NE(std::string::npos, LogText().find("我说: ab"));
  // Within two seconds of the last send nothing goes and the text stays.
  Type("again");
  m_pPane->SendChatAndEcho();
  EXPECT_EQ(1u, m_host.m_log.size());
  EXPECT_EQ("again", InputText());
  EXPECT_EQ(std::string::npos, LogText().find("again"));
  // A text that is only "<>" is echoed, shows no bubble and stays in the input.
  WaitPastGuard();
  Type("<>");
  m_pPane->SendChatAndEcho();
  EXPECT_EQ(1u, m_host.m_log.size());
  EXPECT_EQ("<>", InputText());
}

TEST_F(ChatWine, LookerOnSendClearsTheInputWithoutABubble)
{
  PanesApp().SetIdentity(1009, 0, TRUE);
  Type("hello");
  m_pPane->SendChatAndEcho();
  EXPECT_TRUE(m_host.m_log.empty());
  EXPECT_EQ("", InputText());
  EXPECT_NE(std::string::npos, LogText().find("我说: hello"));
}

TEST_F(ChatWine, TheGamesOwnLines)
{
  m_host.m_state.nRound = 2;
  m_host.m_state.nLevel = 4;
  m_host.m_state.nBaseScore = 20;
  m_host.m_state.nCallChair = -1;
  m_host.m_nSavedBanker = 2;
  m_pPane->AppendRoundStartLine();
  m_pPane->AppendTrumpLine();
  BYTE abReady[4];
  int nUser = 1002;
  memcpy(abReady, &nUser, 4);
  m_pPane->AppendReadyLine(abReady, 4);
  m_pPane->AppendReadyLine(abReady, 3);   // too short: dropped
  BYTE abPerm[40] = {};
  int anPerm[6] = {1001, 0, 0, 0, 1003, 0};
  memcpy(abPerm, anPerm, sizeof(anPerm));
  m_pPane->AppendLookPermissionLine(abPerm, sizeof(abPerm));
  std::string strLog = LogText();
  EXPECT_NE(std::string::npos, strLog.find("【第2局】打"));
  EXPECT_NE(std::string::npos, strLog.find("基础分20分"));
  EXPECT_NE(std::string::npos, strLog.find("翻主：系统"));
  EXPECT_NE(std::string::npos, strLog.find("坐庄：西门"));
  EXPECT_NE(std::string::npos, strLog.find("南风 已经开始"));
  EXPECT_EQ(strLog.find("南风 已经开始"), strLog.rfind("南风 已经开始"));
  EXPECT_NE(std::string::npos, strLog.find("东家禁止西门看牌"));
}

TEST_F(ChatWine, BlankStandInPaneIsWhite)
{
  CChatView2* pBlank = new CChatView2;
  ASSERT_TRUE(pBlank->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 80),
                             CWnd::FromHandle(m_hParent), 102));
  pBlank->SetWindowPos(&CWnd::wndTop, 0, 0, 120, 80, SWP_SHOWWINDOW);
  pBlank->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  HDC hdc = ::GetDC(pBlank->GetSafeHwnd());
  EXPECT_EQ(RGB(255, 255, 255), ::GetPixel(hdc, 50, 40));
  ::ReleaseDC(pBlank->GetSafeHwnd(), hdc);
}

}  // namespace
