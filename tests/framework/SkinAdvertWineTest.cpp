// The browser control's private schemes and the advert pane under Wine: deferred, signed
// navigation in the control or the user's browser, the host filter, the pane's pages.
#include "framework/AdvertView.h"
#include "framework/FrameworkMessages.h"
#include "framework/GameHtmlCtrl.h"
#include "framework/NavUrl.h"

#include "controls/HostFilter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Handles the messages posted to this thread's windows for a short while.
void Pump(DWORD dwMs = 150) {
  // The unsigned difference read as a signed number stays right when the tick count wraps: with an
  // end of 0x00000010 and a current tick of 0xFFFFFFF0 it is 0x20, so 32 ms are left. Comparing
  // the two ticks directly would end the loop at once there.
  DWORD dwEnd = GetTickCount() + dwMs;
  while ((int)(dwEnd - GetTickCount()) > 0) {
    MSG msg;
    // The NULL window takes messages for every window of this thread, and the queue is emptied
    // before each sleep, so messages posted by a handler are dealt with in the same round.
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(10);
  }
}

// Plays the program's side of a navigation: it records what would open in the user's browser and
// signs with a fixed query, so the tests can spell out whole addresses.
class CFakeHost : public INavUrlHost {
public:
  void OpenUrl(LPCSTR pszAddress, BOOL bNeedSign) override {
    // The text is copied into a std::string, so the record does not depend on the caller's buffer.
    m_opened.push_back(pszAddress);
    m_bSigned = bNeedSign;
  }
  CString MakeSignedUrl(LPCSTR pszAddress, BOOL bNeedSign) override {
    return bNeedSign ? AppendQuery(pszAddress, "uid=7&sign=abc") : CString(pszAddress);
  }
  std::vector<std::string> m_opened;
  // Holds the flag of the latest OpenUrl call only.
  BOOL m_bSigned = FALSE;
};

// The same bytes go into the domain record and, as hex, into the key file, so the list and the key
// given to the control belong together.
const BYTE kKey[DOMAIN_KEY_BYTES] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Each test starts with the filter on, example.com as the one listed domain and the start page
// showing. A test that expects a refusal checks that this page is still there.
class SkinAdvertWineTest : public ::testing::Test {
protected:
  void SetUp() override {
    char szTemp[MAX_PATH];
    GetTempPathA(MAX_PATH, szTemp);
    m_strList = std::string(szTemp) + "vorn_h3_domain.dat";
    m_strKeys = std::string(szTemp) + "vorn_h3_keys.ini";
    FILE* f = fopen(m_strList.c_str(), "wb");
    ASSERT_TRUE(f != NULL);
    BYTE abRecord[DOMAIN_RECORD_BYTES];
    // A fatal failure in SetUp skips the test body but still runs TearDown, which therefore has to
    // cope with a half-built fixture.
    ASSERT_TRUE(CHostFilter::MakeDomainRecord("example.com", kKey, abRecord));
    fwrite(abRecord, 1, sizeof(abRecord), f);
    fclose(f);
    char szHex[2 * DOMAIN_KEY_BYTES + 1] = "";
    // Each byte takes two digits at offset 2 * i, and the next round overwrites the terminator:
    // kKey[9] is 10 and puts "0A" at offset 18. The last terminator fills the extra place in the
    // array.
    for (int i = 0; i < DOMAIN_KEY_BYTES; ++i) sprintf(szHex + 2 * i, "%02X", kKey[i]);
    WritePrivateProfileStringA("Keys", "DomainList", szHex, m_strKeys.c_str());

    ASSERT_TRUE(m_wndParent.CreateEx(0, "STATIC", "advert test", WS_POPUP | WS_VISIBLE,
                                     CRect(0, 0, 320, 240), NULL, 0));
    // CreateOverStatic is given this control's ID and its parent, so the placeholder has to exist
    // before the browser control is created.
    ASSERT_TRUE(m_wndPlace.CreateEx(0, "STATIC", "", WS_CHILD, CRect(10, 10, 210, 110),
                                    &m_wndParent, IDC_ADVERT_BROWSER));
    ASSERT_TRUE(m_ctrl.CreateOverStatic(IDC_ADVERT_BROWSER, &m_wndParent));
    m_ctrl.EnableUrlFilter(TRUE);
    m_ctrl.SetDomainListFile(m_strList.c_str());
    m_ctrl.SetDomainKeyFile(m_strKeys.c_str());
    CNavUrl::SetHost(&m_host);
    // The host is a subdomain of the listed example.com, so this also shows that the list and the
    // key were read.
    m_ctrl.Navigate("http://www.example.com/start");
    ASSERT_STREQ("http://www.example.com/start", m_ctrl.GetLocationURL());
  }
  void TearDown() override {
    // The host pointer refers to a member of this fixture and must be cleared before the fixture
    // is destroyed.
    CNavUrl::SetHost(NULL);
    // The control has no window when SetUp stopped before creating it.
    if (m_ctrl.m_hWnd) m_ctrl.DestroyWindow();
    m_wndParent.DestroyWindow();
    DeleteFileA(m_strList.c_str());
    DeleteFileA(m_strKeys.c_str());
  }

  std::string m_strList, m_strKeys;
  CWnd m_wndParent, m_wndPlace;
  CGameHtmlCtrl m_ctrl;
  CFakeHost m_host;
};

TEST_F(SkinAdvertWineTest, OldSchemeInCapitalsLoadsTheSignedAddressInTheSameControl) {
  m_ctrl.Navigate("QELOLD://www.example.com/rank?t=1");
  // Cancelled first; the signed address follows once the posted message is handled.
  EXPECT_STREQ("http://www.example.com/start", m_ctrl.GetLocationURL());
  Pump();
  EXPECT_STREQ("http://www.example.com/rank?t=1&uid=7&sign=abc", m_ctrl.GetLocationURL());
  EXPECT_TRUE(m_host.m_opened.empty());
}

TEST_F(SkinAdvertWineTest, OldSchemeToAnUnlistedHostIsStoppedByTheFilterAfterSigning) {
  // The host ends in the letters of the listed domain but has no dot in front of them, so it is
  // not a subdomain and must not match.
  m_ctrl.Navigate("qelold://evil-example.com/x");
  Pump();
  EXPECT_STREQ("http://www.example.com/start", m_ctrl.GetLocationURL());
}

TEST_F(SkinAdvertWineTest, NewSchemeOpensTheSignedAddressOutsideAndLeavesThePage) {
  m_ctrl.Navigate("qelnew://pay.example.com/x");
  Pump();
  ASSERT_EQ(1u, m_host.m_opened.size());
  // OpenUrl receives the plain web address together with the signing flag; adding the signature is
  // left to the host, so no "uid=7" appears here.
  EXPECT_EQ("http://pay.example.com/x", m_host.m_opened[0]);
  EXPECT_TRUE(m_host.m_bSigned);
  EXPECT_STREQ("http://www.example.com/start", m_ctrl.GetLocationURL());
}

TEST_F(SkinAdvertWineTest, NewSchemeSendsTheSignatureOnlyToHostsTheFilterAllows) {
  m_ctrl.Navigate("qelnew://evil.example.net/steal");
  Pump();
  EXPECT_TRUE(m_host.m_opened.empty());
  // Without the filter every address may be shown, so it may be opened too.
  m_ctrl.EnableUrlFilter(FALSE);
  m_ctrl.Navigate("qelnew://evil.example.net/page");
  Pump();
  // Exactly one entry: the refused address above was not kept back and opened later.
  ASSERT_EQ(1u, m_host.m_opened.size());
  EXPECT_EQ("http://evil.example.net/page", m_host.m_opened[0]);
}

TEST_F(SkinAdvertWineTest, OtherAddressesGoThroughTheHostFilter) {
  struct Case { const char* pszAddress; BOOL bShown; };
  const Case cases[] = {
      {"about:blank", FALSE},
      {"qelapp:start", FALSE},   // only recognised, never handled
      {"http://evil.example.net/", FALSE},
      {"javascript:void(0)", TRUE},
      {"http://news.example.com/a", TRUE},
  };
  for (const Case& c : cases) {
    // Read anew for each row, because a row that is shown becomes the page the next row starts
    // from.
    CString strBefore = m_ctrl.GetLocationURL();
    m_ctrl.Navigate(c.pszAddress);
    Pump(30);
    EXPECT_STREQ(c.bShown ? c.pszAddress : (LPCSTR)strBefore, m_ctrl.GetLocationURL())
        << c.pszAddress;
  }
}

TEST_F(SkinAdvertWineTest, ClickElementWithoutAPageDoesNothing) {
  m_ctrl.ClickElement("刷新排名");
  EXPECT_EQ(0, CGameHtmlCtrl::ClickLinksOf(NULL, "刷新排名"));
  EXPECT_STREQ("http://www.example.com/start", m_ctrl.GetLocationURL());
}

TEST(SkinAdvertPaneWine, PaneShowsThePagesItIsSentAndFillsItsAreaWithTheBrowser) {
  CWnd wndParent;
  ASSERT_TRUE(wndParent.CreateEx(0, "STATIC", "advert pane", WS_POPUP | WS_VISIBLE,
                                 CRect(0, 0, 400, 300), NULL, 0));
  CAdvertView* pView = new CAdvertView;
  ASSERT_TRUE(pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(10, 10, 290, 160),
                            &wndParent, 0xE900, NULL));
  // No frame sends the initial update here, so the test calls it itself before asking for the
  // browser control.
  static_cast<CView*>(pView)->OnInitialUpdate();
  CGameHtmlCtrl& ctrl = pView->GetHtmlCtrl();
  ASSERT_TRUE(ctrl.m_hWnd != NULL);
  EXPECT_TRUE(ctrl.IsFilterOn());

  // Without a readable list only script addresses pass; both blocks are the pane's to free.
  char* pszEntered = new char[32];
  strcpy(pszEntered, "javascript:void(0)");
  pView->PostMessageA(WM_GAME_ENTERED, (WPARAM)pszEntered, 0);
  Pump();
  EXPECT_STREQ("javascript:void(0)", ctrl.GetLocationURL());
  char* pszRanking = new char[32];
  strcpy(pszRanking, "http://rank.example.net/");
  pView->PostMessageA(WM_ADVERT_NAVIGATE, (WPARAM)pszRanking, 0);
  pView->PostMessageA(WM_ADVERT_NAVIGATE, 0, 0);  // no block: an empty address
  Pump();
  EXPECT_STREQ("javascript:void(0)", ctrl.GetLocationURL());

  // The size changes from 280 by 150 to 300 by 200, and MoveWindow sends the size message
  // directly, so the rectangles can be compared without pumping.
  pView->MoveWindow(0, 0, 300, 200);
  CRect rcPane, rcCtrl;
  pView->GetClientRect(&rcPane);
  ctrl.GetWindowRect(&rcCtrl);
  // GetWindowRect answers in screen coordinates, which must be turned into the pane's own before
  // they can equal its client rectangle.
  pView->ScreenToClient(&rcCtrl);
  EXPECT_EQ(rcPane, rcCtrl);
  wndParent.DestroyWindow();  // the pane deletes itself with its window
}

}  // namespace
