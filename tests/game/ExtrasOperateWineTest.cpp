// The operation pane and the screenshot saver under Wine: the skin's picture behind four
// buttons spread over the pane, each command sent to the main window, and the screen saved
// as a top-down JPEG identical to what is shown.
#include "game/OperateView.h"
#include "game/OperateViewLayout.h"
#include "game/ScreenshotSaver.h"
#include "game/VornSkin.h"
#include "MessagePump.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class CExtrasTestApp : public CWinApp {
public:
  CExtrasTestApp() : CWinApp("extrastest") {}
};
CExtrasTestApp theApp;

// The main window: records the commands it is sent.
class CCommandRecorder : public CWnd {
public:
  std::vector<UINT> m_commands;

protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    m_commands.push_back(LOWORD(wParam));
    return TRUE;
  }
};


std::string WinPath(const char* pszUnix) {
  std::string s = pszUnix;
  if (!s.empty() && s[0] == '/') s = "Z:" + s;
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}

std::string ProgramDir() {
  char sz[MAX_PATH] = "";
  GetModuleFileNameA(NULL, sz, MAX_PATH);
  std::string s = sz;
  return s.substr(0, s.find_last_of('\\') + 1);
}

const char* const kPictures[] = {"OperateBK.bmp", "Button1001.bmp", "Button1004.bmp"};

// A pixel of a skin picture file (x, y from its top-left corner).
COLORREF FilePixel(const std::string& strPath, int x, int y) {
  HBITMAP h = (HBITMAP)::LoadImageA(NULL, strPath.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
  if (h == NULL) return CLR_INVALID;
  HDC hdc = CreateCompatibleDC(NULL);
  HGDIOBJ hOld = SelectObject(hdc, h);
  COLORREF cr = GetPixel(hdc, x, y);
  SelectObject(hdc, hOld);
  DeleteDC(hdc);
  DeleteObject(h);
  return cr;
}

SIZE FileSize(const std::string& strPath) {
  SIZE sz = {0, 0};
  HBITMAP h = (HBITMAP)::LoadImageA(NULL, strPath.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
  BITMAP bm;
  if (h != NULL && GetObjectA(h, sizeof(bm), &bm)) {
    sz.cx = bm.bmWidth;
    sz.cy = bm.bmHeight;
  }
  if (h != NULL) DeleteObject(h);
  return sz;
}

void ExpectNearColour(COLORREF crExpected, const unsigned char* px, const char* pszWhat) {
  EXPECT_NEAR(GetRValue(crExpected), px[0], 40) << pszWhat;
  EXPECT_NEAR(GetGValue(crExpected), px[1], 40) << pszWhat;
  EXPECT_NEAR(GetBValue(crExpected), px[2], 40) << pszWhat;
}

class ExtrasOperateWineTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A skin with the shipped "OperateBK" picture and a button size.
    char szTemp[MAX_PATH];
    GetTempPathA(MAX_PATH, szTemp);
    m_strDir = std::string(szTemp) + "vorn_h3_operate\\";
    CreateDirectoryA(m_strDir.c_str(), NULL);
    CreateDirectoryA((m_strDir + "skins").c_str(), NULL);
    std::string strSkin = m_strDir + "skins\\skin1\\";
    CreateDirectoryA(strSkin.c_str(), NULL);
    for (const char* pszPicture : kPictures)
      CopyFileA((WinPath(VORN_TEST_SOURCE_DIR) + "\\skins\\skin1\\" + pszPicture).c_str(),
                (strSkin + pszPicture).c_str(), FALSE);
    FILE* f = fopen((strSkin + "skin.ini").c_str(), "wb");
    ASSERT_TRUE(f != NULL);
    fputs("[SKIN]\r\nName=t\r\n[DLGBAR]\r\nBTNWidth=40\r\nBTNHeight=22\r\n"
          "[BitmapResource]\r\nOperateBK=OperateBK.bmp\r\n"
          "[ButtonResource]\r\n1001=Button1001.bmp\r\n1004=Button1004.bmp\r\n", f);
    fclose(f);
    m_skin.SetAppPaths(m_strDir.c_str(), (m_strDir + "vorn.ini").c_str());
    ASSERT_NE(0, m_skin.Load());

    ASSERT_TRUE(m_main.CreateEx(0, "STATIC", "main", WS_POPUP | WS_VISIBLE,
                                CRect(0, 0, 400, 120), NULL, 0));
    theApp.m_pMainWnd = &m_main;
    m_pView = new COperateView;
    ASSERT_TRUE(m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(1, 1, 301, 51),
                                &m_main, 0xE900, NULL));
    m_pView->OnInitialUpdate();
    m_pView->LoadSkin(&m_skin);
  }
  void TearDown() override {
    theApp.m_pMainWnd = NULL;
    m_main.DestroyWindow();  // the pane deletes itself with its window
    m_skin.Unload();
    for (const char* pszPicture : kPictures)
      DeleteFileA((m_strDir + "skins\\skin1\\" + pszPicture).c_str());
    for (const char* psz : {"skins\\skin1\\skin.ini", "vorn.ini"})
      DeleteFileA((m_strDir + psz).c_str());
    RemoveDirectoryA((m_strDir + "skins\\skin1").c_str());
    RemoveDirectoryA((m_strDir + "skins").c_str());
    RemoveDirectoryA(m_strDir.c_str());
  }
  CRect ButtonRect(UINT nId) {
    CRect rc;
    ::GetWindowRect(::GetDlgItem(m_pView->m_hWnd, nId), &rc);
    m_pView->ScreenToClient(&rc);
    return rc;
  }

  std::string m_strDir;
  CVornSkin m_skin;
  CCommandRecorder m_main;
  COperateView* m_pView = NULL;
};

TEST_F(ExtrasOperateWineTest, ButtonsTakeTheSkinSizeAndSpreadAcrossThePane) {
  EXPECT_EQ(40, m_pView->GetButtonWidth());
  EXPECT_EQ(22, m_pView->GetButtonHeight());
  CRect rcClient;
  m_pView->GetClientRect(&rcClient);
  RECT arc[OPERATE_BUTTON_COUNT];
  LayOutOperateButtons(rcClient.Width(), rcClient.Height(), 40, 22, arc);
  const UINT anIds[] = {1001, 1002, 1003, 1004};
  for (int i = 0; i < OPERATE_BUTTON_COUNT; ++i)
    EXPECT_EQ(CRect(arc[i]), ButtonRect(anIds[i])) << anIds[i];
  // A skin without a button size leaves the buttons without one.
  CGameSkin plain;
  m_pView->LoadSkin(&plain);
  EXPECT_EQ(0, ButtonRect(1001).Width());
  EXPECT_EQ(0, ButtonRect(1004).Height());
}

TEST_F(ExtrasOperateWineTest, EveryButtonSendsItsCommandToTheMainWindow) {
  for (UINT nId : {1001u, 1002u, 1003u, 1004u})
    ::SendMessageA(::GetDlgItem(m_pView->m_hWnd, nId), BM_CLICK, 0, 0);
  Pump(50);
  EXPECT_EQ((std::vector<UINT>{1001, 1002, 1003, 1004}), m_main.m_commands);
}

// The pane on the screen with its skin picture, saved by the screenshot saver: the file is
// the whole screen, top-down, and shows the picture where the pane is.
TEST_F(ExtrasOperateWineTest, ScreenshotShowsThePaneWhereItIsOnTheScreen) {
  m_main.SetWindowPos(&CWnd::wndTopMost, 0, 0, 400, 120, SWP_SHOWWINDOW);
  m_pView->RedrawWindow(NULL, NULL, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump(300);
  std::string strSkin = m_strDir + "skins\\skin1\\";
  COLORREF crPicture = FilePixel(strSkin + "OperateBK.bmp", 2, 2);
  // The normal cell (the second of four) of the rules button, left of its caption.
  SIZE szStrip = FileSize(strSkin + "Button1001.bmp");
  COLORREF crButton = FilePixel(strSkin + "Button1001.bmp", szStrip.cx / 4 + 5, szStrip.cy / 2);

  std::string strPath = ProgramDir() + "extras_operate_screen.jpg";
  DeleteFileA(strPath.c_str());
  CaptureScreenToJpeg(strPath.c_str(), SCREENSHOT_QUALITY);
  int cx = 0, cy = 0, n = 0;
  unsigned char* p = stbi_load(strPath.c_str(), &cx, &cy, &n, 3);
  ASSERT_TRUE(p != NULL) << strPath;
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), cx);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), cy);
  POINT pt = {2, 2};  // behind the buttons: the tiled picture
  ::ClientToScreen(m_pView->m_hWnd, &pt);
  ExpectNearColour(crPicture, p + ((size_t)pt.y * cx + pt.x) * 3, "pane background");
  CRect rcButton = ButtonRect(1001);
  POINT ptButton = {rcButton.left + 5 * rcButton.Width() / (szStrip.cx / 4),
                    rcButton.top + rcButton.Height() / 2};
  ::ClientToScreen(m_pView->m_hWnd, &ptButton);
  ExpectNearColour(crButton, p + ((size_t)ptButton.y * cx + ptButton.x) * 3, "rules button");
  stbi_image_free(p);
}

}  // namespace
