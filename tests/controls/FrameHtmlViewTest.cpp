// Browser control over a static placeholder, with the host filter cancelling navigations.
#include "controls/HtmlCtrl.h"
#include "controls/HostFilter.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <string>

namespace {

class CFrameTestApp : public CWinApp
{
public:
  CFrameTestApp() : CWinApp("frametest") {}
};
CFrameTestApp theApp;

const BYTE kKey[DOMAIN_KEY_BYTES] = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7,
                                     0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF};

void Pump()
{
  MSG msg;
  while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

std::string WriteFilterFiles()
{
  std::string strDir = testing::TempDir();
  FILE* pFile = fopen((strDir + "vorn-frame-domain.dat").c_str(), "wb");
  BYTE abRecord[DOMAIN_RECORD_BYTES];
  EXPECT_TRUE(CHostFilter::MakeDomainRecord("vorn.example", kKey, abRecord));
  fwrite(abRecord, 1, sizeof(abRecord), pFile);
  fclose(pFile);
  pFile = fopen((strDir + "vorn-frame-keys.ini").c_str(), "w");
  fprintf(pFile, "[Keys]\nDomainList=a0a1a2a3a4a5a6a7a8a9aaabacadaeaf\n");
  fclose(pFile);
  return strDir;
}

}  // namespace

TEST(FrameHtmlCtrl, TakesThePlaceOfAStaticAndFiltersHosts)
{
  CWnd wndParent;
  ASSERT_TRUE(wndParent.CreateEx(0, "STATIC", "frame test", WS_POPUP | WS_VISIBLE,
                                 CRect(0, 0, 320, 200), NULL, 0));
  HWND hStatic = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, 10, 20,
                                   200, 100, wndParent.m_hWnd, (HMENU)100, NULL, NULL);
  ASSERT_NE(hStatic, (HWND)NULL);

  CHtmlCtrl ctrl;
  EXPECT_FALSE(ctrl.CreateOverStatic(101, &wndParent));
  EXPECT_EQ(ctrl.m_hWnd, (HWND)NULL);
  ASSERT_TRUE(ctrl.CreateOverStatic(100, &wndParent));
  EXPECT_FALSE(::IsWindow(hStatic));
  EXPECT_EQ(::GetDlgItem(wndParent.m_hWnd, 100), ctrl.m_hWnd);
  CRect rect;
  ::GetWindowRect(ctrl.m_hWnd, &rect);
  ::MapWindowPoints(NULL, wndParent.m_hWnd, (LPPOINT)&rect, 2);
  EXPECT_EQ(rect, CRect(10, 20, 210, 120));

  // The filter is off: every address goes through.
  ctrl.Navigate("http://anywhere.example/");
  EXPECT_STREQ(ctrl.GetLocationURL(), "http://anywhere.example/");

  std::string strDir = WriteFilterFiles();
  ctrl.SetDomainListFile((strDir + "vorn-frame-domain.dat").c_str());
  ctrl.SetDomainKeyFile((strDir + "vorn-frame-keys.ini").c_str());
  ctrl.EnableUrlFilter(TRUE);
  struct Case { const char* pszUrl; const char* pszShown; } cases[] = {
    {"http://www.vorn.example/advert/", "http://www.vorn.example/advert/"},
    {"http://www.evil-vorn.example/", "http://www.vorn.example/advert/"},
    {"http://evil.example?.vorn.example", "http://www.vorn.example/advert/"},
    {"javascript:void(0)", "javascript:void(0)"},
    {"HTTP://Ads.VORN.Example/x", "HTTP://Ads.VORN.Example/x"},
  };
  for (const Case& c : cases) {
    ctrl.Navigate(c.pszUrl, 0, NULL, NULL, (LPVOID) "a=1", 0);
    EXPECT_STREQ(ctrl.GetLocationURL(), c.pszShown) << c.pszUrl;
  }

  // The panel names the address on the window colour.
  ::RedrawWindow(ctrl.m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  Pump();
  HDC hDC = ::GetDC(ctrl.m_hWnd);
  EXPECT_EQ(::GetPixel(hDC, 190, 90), ::GetSysColor(COLOR_WINDOW));
  ::ReleaseDC(ctrl.m_hWnd, hDC);

  // Mouse activation answers the plain window's result; destroying keeps the object.
  EXPECT_EQ(::SendMessageA(ctrl.m_hWnd, WM_MOUSEACTIVATE, (WPARAM)wndParent.m_hWnd,
                           MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)), MA_ACTIVATE);
  ctrl.DestroyWindow();
  EXPECT_EQ(ctrl.m_hWnd, (HWND)NULL);
  ctrl.Navigate("http://www.vorn.example/again");
  EXPECT_STREQ(ctrl.GetLocationURL(), "HTTP://Ads.VORN.Example/x");
  wndParent.DestroyWindow();
  Pump();
}
