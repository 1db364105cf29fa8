// The player details dialog: the record's texts, the portrait fallback, closing by the link
// and by Esc, and the refresh request to the lobby.
#include "PanesWineApp.h"
#include "game/UserInfoDlg.h"
#include "res/dialogs/GamePanesResource.h"
#include "CaptionFit.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Runs the real player details dialog. A record goes in through ShowRecord, and the outcome is
// read from the controls, the portrait list, a screen pixel and the queue of a test window that
// plays the lobby. Clicks are imitated by sending the dialog the WM_COMMAND that the clicked
// control would send.
SeatRecord Record()
{
  SeatRecord r;
  memset(&r, 0, sizeof(r));
  r.nUserId = 4242;
  strcpy(r.szName, "张三");
  strcpy(r.szNickName, "小张");
  r.nSilver = 300;
  r.nWins = 1;
  r.nLosses = 3;
  r.nPortrait = 987654;  // no such picture: the program icon stands in
  return r;
}

CString ItemText(CWnd* pDlg, int nId)
{
  CString str;
  pDlg->GetDlgItemText(nId, str);
  return str;
}

class UserInfoWine : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Created on the heap and not deleted here, because the dialog frees itself when its window is
    // destroyed. After that m_pDlg is invalid, so TearDown works with the handle alone.
    m_pDlg = new CUserInfoDlg;
    ASSERT_TRUE(m_pDlg->Create(IDD_USER_INFO, nullptr));
    m_hDlg = m_pDlg->GetSafeHwnd();
  }
  void TearDown() override
  {
    if (::IsWindow(m_hDlg))
      ::DestroyWindow(m_hDlg);  // the dialog deletes itself
  }
  CUserInfoDlg* m_pDlg = nullptr;
  HWND m_hDlg = NULL;
};

TEST_F(UserInfoWine, ShowsTheRecordAndThePortraitFallback)
{
  m_pDlg->ShowRecord(Record());
  EXPECT_STREQ("张三", ItemText(m_pDlg, IDC_USERINFO_NAME));
  EXPECT_STREQ("小张", ItemText(m_pDlg, IDC_USERINFO_NICKNAME));
  EXPECT_STREQ("300两", ItemText(m_pDlg, IDC_USERINFO_SILVER));
  // One win in 1 + 3 games.
  EXPECT_STREQ("25.00%", ItemText(m_pDlg, IDC_USERINFO_WINRATE));
  EXPECT_STREQ("0.00%", ItemText(m_pDlg, IDC_USERINFO_DISCONNECTS));
  EXPECT_EQ(4242, m_pDlg->GetRecord().nUserId);
  EXPECT_EQ(1, m_pDlg->GetPortraitList().GetImageCount());
  // Showing another record replaces the portrait, never adds a second one.
  m_pDlg->ShowRecord(Record());
  EXPECT_EQ(1, m_pDlg->GetPortraitList().GetImageCount());
  m_pDlg->ShowWindow(SW_SHOW);
  // The dialog needs its messages dispatched to paint itself before the pixel is read.
  PanesPumpFor(100);
  HDC hdc = ::GetDC(m_hDlg);
  EXPECT_EQ(RGB(255, 255, 255), ::GetPixel(hdc, 100, 170));  // the white background
  ::ReleaseDC(m_hDlg, hdc);
}

TEST_F(UserInfoWine, HasItsTitleAndEveryLabelWhole)
{
  m_pDlg->ShowRecord(Record());
  m_pDlg->ShowWindow(SW_SHOW);
  PanesPumpFor(100);
  char szTitle[64] = {};
  ::GetWindowTextA(m_hDlg, szTitle, sizeof(szTitle));
  EXPECT_STREQ("详细信息", szTitle);
  std::vector<std::string> cut = caption_fit::CutCaptions(m_hDlg);
  // On failure the captions that do not fit are listed in the message.
  EXPECT_TRUE(cut.empty()) << caption_fit::Joined(cut);
}

TEST_F(UserInfoWine, CloseLinkAndEscHideWithoutDestroying)
{
  m_pDlg->ShowWindow(SW_SHOW);
  m_pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_USERINFO_CLOSE, STN_CLICKED),
                      (LPARAM)::GetDlgItem(m_hDlg, IDC_USERINFO_CLOSE));
  // SendMessage returns only after the handler has run, so the result can be read without pumping
  // messages.
  EXPECT_FALSE(::IsWindowVisible(m_hDlg));
  EXPECT_TRUE(::IsWindow(m_hDlg));
  m_pDlg->ShowWindow(SW_SHOW);
  // Windows turns Esc in a dialog into the command IDCANCEL, so no key press is needed. The dialog
  // is shown again first, otherwise hiding it could not be observed.
  m_pDlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
  EXPECT_FALSE(::IsWindowVisible(m_hDlg));
  EXPECT_TRUE(::IsWindow(m_hDlg));
}

TEST_F(UserInfoWine, RefreshAsksTheLobbyForTheShownUser)
{
  HWND hLobby = CreateTestWindow(10, 10);
  PanesApp().SetLobbyWnd(hLobby);
  m_pDlg->ShowRecord(Record());
  m_pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_USERINFO_REFRESH, STN_CLICKED),
                      (LPARAM)::GetDlgItem(m_hDlg, IDC_USERINFO_REFRESH));
  MSG msg;
  BOOL bGot = FALSE;
  DWORD dwStart = ::GetTickCount();
  // The filter takes just this one message for the lobby window. PeekMessage returns posted
  // messages only, so the request has to be posted, not sent. The loop gives up after two seconds.
  while (!bGot && ::GetTickCount() - dwStart < 2000)
    bGot = ::PeekMessage(&msg, hLobby, 0x9108, 0x9108, PM_REMOVE);
  ASSERT_TRUE(bGot);
  EXPECT_EQ(4242, (int)msg.lParam);
  // The application object is shared by the tests, so it must not keep the handle of a window
  // about to be destroyed.
  PanesApp().SetLobbyWnd(NULL);
  ::DestroyWindow(hLobby);
}

}  // namespace
