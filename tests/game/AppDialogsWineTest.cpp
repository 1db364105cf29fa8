// The game application's windows under Wine: the settings dialog confirmed and cancelled, the
// exit-request dialog by requests made and with forced exits barred, the result board's
// countdown, and the right column's splitter locks. Modal dialogs are driven by a timer that
// clicks them; nothing waits for a person.
#include "framework/FrameworkMessages.h"
#include "CaptionFit.h"
#include "framework/GameSkinLibrary.h"
#include "game/ExitAnswerDlg.h"
#include "game/ExitRequestDlg.h"
#include "game/GameSetDlg.h"
#include "game/ResultDlg.h"
#include "game/TableSplitterWnd.h"
#include "game/VornApp.h"
#include "res/dialogs/GameAppResource.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
// GCC reports a write past the end inside stb's zlib writer once it is inlined; it is not one.
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "WindowPixels.h"

namespace {

// The game's application object, as the program builds it; nothing starts it. The test seats
// it at chair 1 as the lobby's command line would.
class CDialogsTestApp : public CVornApp {
public:
  void SeatAt(int nChair) { m_line.nChair = nChair; }
  void NameRoom(const char* pszName) {
    strncpy(m_line.szRoomName, pszName, sizeof(m_line.szRoomName) - 1);
  }
};
CDialogsTestApp theApp;

// What the timer does to the modal dialog once it is up.
std::function<void(HWND)> g_drive;
std::string g_strSeen;

void CALLBACK DriveModal(HWND, UINT, UINT_PTR nId, DWORD) {
  HWND hDlg = ::GetActiveWindow();
  if (hDlg == NULL || !::IsWindowVisible(hDlg))
    return;
  ::KillTimer(NULL, nId);
  g_drive(hDlg);
}

INT_PTR RunModal(CDialog& dlg, std::function<void(HWND)> drive) {
  g_drive = drive;
  ::SetTimer(NULL, 0, 100, DriveModal);
  return dlg.DoModal();
}

std::string ItemText(HWND hDlg, int nId) {
  char sz[128] = {};
  ::GetDlgItemTextA(hDlg, nId, sz, sizeof(sz));
  return sz;
}

class AppDialogsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    AfxWinInit(::GetModuleHandle(NULL), NULL, (LPSTR)"", SW_SHOWNORMAL);
    theApp.SeatAt(1);
  }
  void SetUp() override {
    theApp.SetSettings(0, 16512, 0);
    theApp.GetGameInfo()->ReplaceState(GameStateRecord());
    g_strSeen.clear();
  }
};

}  // namespace

TEST_F(AppDialogsTest, SettingsShowTheValuesAndOkReadsBothBoxesBack) {
  CGameSetDlg dlg;
  dlg.m_nSilence = 1;
  dlg.m_nBankerColor = 255;
  dlg.m_nRejectKanPaiAsk = 0;
  INT_PTR nResult = RunModal(dlg, [](HWND h) {
    g_strSeen = std::to_string(::IsDlgButtonChecked(h, IDC_SILENCE)) +
                std::to_string(::IsDlgButtonChecked(h, IDC_REJECT_KANPAI));
    ::CheckDlgButton(h, IDC_SILENCE, BST_UNCHECKED);
    ::CheckDlgButton(h, IDC_REJECT_KANPAI, BST_CHECKED);
    ::PostMessageA(h, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(nResult, IDOK);
  EXPECT_EQ(g_strSeen, "10");
  EXPECT_EQ(dlg.m_nSilence, 0);
  EXPECT_EQ(dlg.m_nRejectKanPaiAsk, 1);
  EXPECT_EQ(dlg.m_nBankerColor, 255);  // passes through unchanged
}

TEST_F(AppDialogsTest, CancelledSettingsChangeNothing) {
  CGameSetDlg dlg;
  dlg.m_nSilence = 1;
  dlg.m_nRejectKanPaiAsk = 1;
  INT_PTR nResult = RunModal(dlg, [](HWND h) {
    ::CheckDlgButton(h, IDC_SILENCE, BST_UNCHECKED);
    ::CheckDlgButton(h, IDC_REJECT_KANPAI, BST_UNCHECKED);
    ::PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(nResult, IDCANCEL);
  EXPECT_EQ(dlg.m_nSilence, 1);
  EXPECT_EQ(dlg.m_nRejectKanPaiAsk, 1);
}

TEST_F(AppDialogsTest, ExitRequestButtonsByRequestsMadeAndTheTablesOption) {
  struct {
    int nMade;
    BOOL bNoForced;
    const char* pszText;
    BOOL bEnabled, bForcedShown;
  } cases[] = {{0, FALSE, "请求退出(2)", TRUE, TRUE},
               {1, FALSE, "请求退出(1)", TRUE, TRUE},
               {2, FALSE, "请求退出(0)", FALSE, TRUE},
               {0, TRUE, "请求退出(2)", TRUE, FALSE}};
  for (const auto& c : cases) {
    GameStateRecord state = {};
    state.anTableCounters[theApp.GetChair()] = c.nMade;
    state.bAnyOption4000 = c.bNoForced;
    theApp.GetGameInfo()->ReplaceState(state);
    CExitRequestDlg dlg;
    BOOL bEnabled = FALSE, bForced = FALSE;
    INT_PTR nResult = RunModal(dlg, [&](HWND h) {
      g_strSeen = ItemText(h, IDC_EXIT_REQUEST);
      bEnabled = ::IsWindowEnabled(::GetDlgItem(h, IDC_EXIT_REQUEST));
      bForced = ::IsWindowVisible(::GetDlgItem(h, IDOK));
      // OK (leave at once) ends the dialog only where forced exits are offered.
      ::SendMessageA(h, WM_COMMAND, IDOK, 0);
      if (::IsWindow(h)) ::PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(g_strSeen, c.pszText) << c.nMade;
    EXPECT_EQ(bEnabled, c.bEnabled) << c.nMade;
    EXPECT_EQ(bForced, c.bForcedShown) << c.nMade;
    EXPECT_EQ(nResult, c.bNoForced ? IDCANCEL : IDOK) << c.nMade;
  }
}

TEST_F(AppDialogsTest, ARequestCountsAndEndsTheDialogWithCancel) {
  CExitRequestDlg dlg;
  INT_PTR nResult = RunModal(dlg, [](HWND h) {
    ::SetDlgItemTextA(h, IDC_EXIT_REASON_EDIT, "家里有事");
    ::PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_EXIT_REQUEST, BN_CLICKED),
                   (LPARAM)::GetDlgItem(h, IDC_EXIT_REQUEST));
  });
  EXPECT_EQ(nResult, IDCANCEL);
  EXPECT_EQ(theApp.GetGameInfo()->GetExitRequestCount(theApp.GetChair()), 1);
}

TEST_F(AppDialogsTest, ExitReasonTakesForty) {
  CExitRequestDlg dlg;
  size_t nKept = 0;
  RunModal(dlg, [&](HWND h) {
    HWND hEdit = ::GetDlgItem(h, IDC_EXIT_REASON_EDIT);
    ::SendMessageA(hEdit, EM_REPLACESEL, FALSE, (LPARAM)std::string(45, 'x').c_str());
    nKept = ItemText(h, IDC_EXIT_REASON_EDIT).size();
    ::PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(nKept, 40u);
}

// Every modal dialog of the game opens centred on the window that owns it, with its title.
TEST_F(AppDialogsTest, ModalDialogsOpenCentredOnTheirOwnerWithTheirTitles) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CRect(100, 60, 900, 560), NULL, 0));
  theApp.m_pMainWnd = &owner;
  theApp.NameRoom("测试房间");
  CRect rcOwner;
  owner.GetWindowRect(&rcOwner);
  struct Seen {
    std::string strTitle;
    CRect rc;
  } seen;
  auto look = [&](HWND h) {
    char sz[64] = {};
    ::GetWindowTextA(h, sz, sizeof(sz));
    seen.strTitle = sz;
    ::GetWindowRect(h, &seen.rc);
    ::PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
  };
  struct {
    const char* pszTitle;
    std::function<void()> run;
  } cases[] = {
      {"设置", [&] { CGameSetDlg dlg(&owner); RunModal(dlg, look); }},
      {"请求退出", [&] { CExitRequestDlg dlg(&owner); RunModal(dlg, look); }},
      {"测试房间", [&] {
         g_drive = look;
         ::SetTimer(NULL, 0, 100, DriveModal);
         int nSeconds = 5;
         theApp.CountdownBox("游戏还没有结束，现在退出要扣你分，还要扣你银子。确定退出吗？", "确定",
                             "取消", &nSeconds, 33);
       }},
  };
  for (const auto& c : cases) {
    seen = Seen();
    c.run();
    EXPECT_EQ(seen.strTitle, c.pszTitle);
    EXPECT_FALSE(seen.rc.IsRectEmpty()) << c.pszTitle;
    EXPECT_LE(abs(seen.rc.CenterPoint().x - rcOwner.CenterPoint().x), 1) << c.pszTitle;
    EXPECT_LE(abs(seen.rc.CenterPoint().y - rcOwner.CenterPoint().y), 1) << c.pszTitle;
  }
  theApp.m_pMainWnd = NULL;
  owner.DestroyWindow();
}

// Every caption of the game's dialogs is whole in the fonts the dialogs get here: each button,
// check box and label is measured in its own font against its control, as the dialog opens.
TEST_F(AppDialogsTest, EveryCaptionOfTheDialogsIsWhole) {
  std::vector<std::string> cut;
  auto look = [&](HWND h) {
    cut = caption_fit::CutCaptions(h);
    ::PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
  };
  auto exitRequest = [&](BOOL bNoForced) {
    GameStateRecord state = {};
    state.bAnyOption4000 = bNoForced;
    theApp.GetGameInfo()->ReplaceState(state);
    CExitRequestDlg dlg;
    RunModal(dlg, look);
  };
  auto countdown = [&](const char* pszText, const char* pszOk, const char* pszCancel,
                       int nStyle) {
    g_drive = look;
    ::SetTimer(NULL, 0, 100, DriveModal);
    int nSeconds = 5;
    theApp.CountdownBox(pszText, pszOk, pszCancel, &nSeconds, nStyle);
  };
  struct {
    const char* pszName;
    std::function<void()> run;
  } cases[] = {
      {"settings", [&] { CGameSetDlg dlg; RunModal(dlg, look); }},
      {"exit request", [&] { exitRequest(FALSE); }},
      {"exit request without forced exits", [&] { exitRequest(TRUE); }},
      {"exit confirmation", [&] {
         countdown("游戏还没有结束，现在退出要扣你分，还要扣你银子。确定退出吗？", "确定", "取消", 33);
       }},
      {"leave forbidden", [&] {
         countdown("生命不息，战斗不止，请继续游戏。\r\n(如果有玩家长时间不活动，请您等待2分钟后再退出)",
                   "确定", "取消", 0);
       }},
  };
  for (const auto& c : cases) {
    cut.assign(1, "the dialog did not open");
    c.run();
    EXPECT_TRUE(cut.empty()) << c.pszName << ":\n" << caption_fit::Joined(cut);
  }
}

TEST_F(AppDialogsTest, ResultBoardCountsDownAndClosesItselfAfterThirtySeconds) {
  CResultDlg* pBoard = new CResultDlg();
  ASSERT_TRUE(pBoard->Create(IDD_RESULT, NULL));
  ResultSummary summary = {20, 4, 85, 1, 3, {-3, 3, -3, 3}};
  pBoard->m_bClosed = FALSE;
  pBoard->SetSummary(&summary);
  pBoard->ShowWindow(SW_SHOW);
  HWND hBoard = pBoard->GetSafeHwnd();
  CRect rc;
  ::GetWindowRect(hBoard, &rc);
  EXPECT_EQ(rc.Width(), 272);
  EXPECT_EQ(rc.Height(), 322);
  EXPECT_EQ(pBoard->GetSecondsLeft(), 30);
  ::UpdateWindow(hBoard);
  EXPECT_NE(::GetWindowLongA(hBoard, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  // The board is dragged by any point.
  EXPECT_EQ(::SendMessageA(hBoard, WM_NCHITTEST, 0, MAKELPARAM(rc.left + 50, rc.top + 50)),
            HTCAPTION);
  UINT_PTR nTimer = pBoard->m_nTimer;
  for (int i = 0; i < 29; ++i) ::SendMessageA(hBoard, WM_TIMER, nTimer, 0);
  ASSERT_TRUE(::IsWindow(hBoard));
  EXPECT_EQ(pBoard->GetSecondsLeft(), 1);
  ::SendMessageA(hBoard, WM_TIMER, nTimer + 7, 0);  // another timer counts nothing
  EXPECT_EQ(pBoard->GetSecondsLeft(), 1);
  ::SendMessageA(hBoard, WM_TIMER, nTimer, 0);
  EXPECT_FALSE(::IsWindow(hBoard));  // destroyed; the object deleted itself
}

TEST_F(AppDialogsTest, ResultBoardButtonClosesAtOnce) {
  CResultDlg* pBoard = new CResultDlg();
  ASSERT_TRUE(pBoard->Create(IDD_RESULT, NULL));
  HWND hBoard = pBoard->GetSafeHwnd();
  ::SendMessageA(hBoard, WM_COMMAND, MAKEWPARAM(IDC_RESULT_CLOSE, BN_CLICKED),
                 (LPARAM)::GetDlgItem(hBoard, IDC_RESULT_CLOSE));
  EXPECT_FALSE(::IsWindow(hBoard));
}

using window_pixels::WinPath;

// A window's pixels as the screen shows them (0xRRGGBB, top row first), also written to the
// build's artifacts folder.
std::vector<DWORD> CaptureWindow(HWND hWnd, const char* pszArtifact) {
  RECT rc;
  ::GetClientRect(hWnd, &rc);
  std::vector<DWORD> px = window_pixels::Capture(hWnd, rc.right, rc.bottom);
  EXPECT_TRUE(window_pixels::SaveArtifact(px, rc.right, rc.bottom, pszArtifact));
  return px;
}

TEST_F(AppDialogsTest, ResultBoardButtonShowsTheSkinsPictureOverTheBoard) {
  std::string strSkin = WinPath(std::string(VORN_TEST_SOURCE_DIR) + "/skins/skin1/skin.ini");
  ASSERT_TRUE(CSkinLibrary::Apply(strSkin.c_str()));
  CResultDlg* pBoard = new CResultDlg();
  ASSERT_TRUE(pBoard->Create(IDD_RESULT, NULL));
  HWND hBoard = pBoard->GetSafeHwnd();
  // on the screen as a whole (the test has no table to centre it on), so every pixel shows
  ::SetWindowPos(hBoard, NULL, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  pBoard->ShowWindow(SW_SHOW);
  HWND hButton = ::GetDlgItem(hBoard, IDC_RESULT_CLOSE);
  ::RedrawWindow(hBoard, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  CaptureWindow(hBoard, "result-board.png");
  std::vector<DWORD> px = CaptureWindow(hButton, "result-board-button.png");
  ASSERT_EQ((size_t)64 * 27, px.size());
  int nWhite = 0, nMagenta = 0;
  std::vector<DWORD> colours;
  for (DWORD p : px) {
    if (((p >> 16) & 0xFF) > 240 && ((p >> 8) & 0xFF) > 240 && (p & 0xFF) > 240) nWhite++;
    if (p == 0xFF00FF) nMagenta++;
    if (std::find(colours.begin(), colours.end(), p) == colours.end()) colours.push_back(p);
  }
  EXPECT_LT(nWhite, (int)px.size() / 4);    // not a white box: the skin's green face
  EXPECT_EQ(0, nMagenta);                   // the rounded corners show the board
  EXPECT_GT(colours.size(), 8u);            // a caption is drawn on the face
  EXPECT_NE(px[0], px[13 * 64 + 32]);       // the corner is not the face
  pBoard->DestroyWindow();
  CSkinLibrary::Remove();
}

TEST_F(AppDialogsTest, SplitterLocksSingleBars) {
  CTableSplitterWnd splitter;
  EXPECT_TRUE(splitter.IsTrackable(101));
  EXPECT_EQ(splitter.SetTracking(101, FALSE), 0);  // was allowed
  EXPECT_FALSE(splitter.IsTrackable(101));
  EXPECT_TRUE(splitter.IsTrackable(102));
  EXPECT_EQ(splitter.SetTracking(101, TRUE), 1);   // was locked
  EXPECT_EQ(splitter.SetTracking(526, FALSE), 0);  // outside the codes: nothing
  EXPECT_FALSE(splitter.IsTrackable(-1));
}

namespace {
// The owner of an exit-answer popup: records the answer it is posted.
class CAnswerOwner : public CWnd
{
public:
  WPARAM m_wRequester = 0;
  LPARAM m_lAgree = -1;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_EXIT_ANSWER) {
      m_wRequester = wParam;
      m_lAgree = lParam;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

}  // namespace

TEST_F(AppDialogsTest, ExitAnswerPopupShowsTheRequestAndPostsTheAnswerToItsOwner) {
  struct {
    int nLink;
    LPARAM lAgree;
  } cases[] = {{IDC_EXIT_AGREE, 1}, {IDC_EXIT_REFUSE, 0}};
  for (const auto& c : cases) {
    CAnswerOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, "STATIC", "owner", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    CExitAnswerDlg* pPopup = new CExitAnswerDlg(&owner);
    char szReason[64];
    memset(szReason, 'r', sizeof(szReason));  // a reason without its NUL
    pPopup->SetRequest(4242, szReason);
    pPopup->SetSize(200, 105);
    pPopup->SetShowTime(30);
    ASSERT_TRUE(pPopup->Popup(IDD_EXIT_ANSWER, NULL));
    HWND hPopup = pPopup->GetSafeHwnd();
    EXPECT_EQ(ItemText(hPopup, IDC_EXIT_REASON_SHOW), std::string(63, 'r'));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hPopup, IDC_EXIT_REASON_SHOW)));
    std::vector<std::string> cut = caption_fit::CutCaptions(hPopup);
    EXPECT_TRUE(cut.empty()) << caption_fit::Joined(cut);
    // No portrait file for this requester: the default portrait, bitmap 162.
    EXPECT_NE(::SendDlgItemMessageA(hPopup, IDC_EXIT_PORTRAIT, STM_GETIMAGE, IMAGE_BITMAP, 0),
              0);
    ::SendMessageA(hPopup, WM_COMMAND, MAKEWPARAM(c.nLink, STN_CLICKED),
                   (LPARAM)::GetDlgItem(hPopup, c.nLink));
    Pump(200);
    EXPECT_EQ(owner.m_wRequester, (WPARAM)4242);
    EXPECT_EQ(owner.m_lAgree, c.lAgree);
    Pump(3000);  // it slides down and deletes itself
    EXPECT_FALSE(::IsWindow(hPopup));
    owner.DestroyWindow();
  }
}
