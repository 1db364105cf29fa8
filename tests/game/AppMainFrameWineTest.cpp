// The game's real main frame as the program shows it, maximised on the display the test runs
// on: every pane and every visible control lies inside the frame's client area and the screen,
// and the right column reaches the client area's right edge. The project's test display is
// 1280 x 800; the same test run under a 1024 x 768 display checks the smaller screen.
#include "framework/GamePlayerView.h"
#include "game/MainFrame.h"
#include "game/VornApp.h"
#include "game/VornAppSettings.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The game's application object; the test names the lobby window the frame watches.
class CFrameTestApp : public CVornApp {
public:
  void SetLobby(HWND hWnd) { m_line.nLobbyWnd = (int)(INT_PTR)hWnd; }
};
CFrameTestApp theApp;


std::string Describe(HWND hWnd, const RECT& rc) {
  char szClass[64] = {};
  ::GetClassNameA(hWnd, szClass, sizeof(szClass));
  return std::string(szClass) + " " + std::to_string(::GetDlgCtrlID(hWnd)) + " at " +
         std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) +
         "," + std::to_string(rc.bottom);
}

// The visible windows under hParent that reach beyond rcBound. A pane is one pixel larger on
// every side than its splitter cell, so that its neighbours cover its border: one pixel is
// allowed to the windows of a splitter.
void FindOutside(HWND hParent, const RECT& rcBound, std::vector<std::string>& outside) {
  char szClass[64] = {};
  ::GetClassNameA(hParent, szClass, sizeof(szClass));
  int nSlack = strcmp(szClass, "VornSplitter") == 0 ? 1 : 0;
  for (HWND h = ::GetWindow(hParent, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(h))
      continue;
    RECT rc;
    ::GetWindowRect(h, &rc);
    if (rc.left < rcBound.left - nSlack || rc.top < rcBound.top - nSlack ||
        rc.right > rcBound.right + nSlack || rc.bottom > rcBound.bottom + nSlack)
      outside.push_back(Describe(h, rc));
    FindOutside(h, rcBound, outside);
  }
}

}  // namespace

TEST(AppMainFrame, EveryPaneAndControlLiesInsideTheClientAreaAndTheScreen) {
  AfxWinInit(::GetModuleHandle(NULL), NULL, (LPSTR)"", SW_SHOWNORMAL);
  HWND hLobby = ::CreateWindowA("STATIC", "lobby", WS_POPUP, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
  ASSERT_NE(hLobby, (HWND)NULL);
  theApp.SetLobby(hLobby);
  ASSERT_TRUE(theApp.CreateMainWindow());
  HWND hFrame = theApp.m_pMainWnd->GetSafeHwnd();
  Pump(300);
  EXPECT_TRUE(::IsZoomed(hFrame));

  int cxScreen = ::GetSystemMetrics(SM_CXSCREEN), cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
  RECT rcScreen = {0, 0, cxScreen, cyScreen};
  RECT rcClient;
  ::GetClientRect(hFrame, &rcClient);
  ::MapWindowPoints(hFrame, NULL, (POINT*)&rcClient, 2);
  RECT rcBound;
  ::IntersectRect(&rcBound, &rcClient, &rcScreen);
  EXPECT_TRUE(::EqualRect(&rcBound, &rcClient)) << Describe(hFrame, rcClient);
  // Restored, the frame keeps the maximised client area: where no window manager maximises
  // it, that is the size it has on the screen.
  WINDOWPLACEMENT placement = {sizeof(placement)};
  ASSERT_TRUE(::GetWindowPlacement(hFrame, &placement));
  RECT rcWindow;
  ::GetWindowRect(hFrame, &rcWindow);
  EXPECT_TRUE(::EqualRect(&placement.rcNormalPosition, &rcWindow));

  std::vector<std::string> outside;
  FindOutside(hFrame, rcBound, outside);
  std::string strOutside;
  for (const std::string& s : outside) strOutside += s + "\n";
  EXPECT_TRUE(outside.empty()) << "screen " << cxScreen << "x" << cyScreen << ", client "
                               << Describe(hFrame, rcClient) << ":\n" << strOutside;

  // The table pane is as wide as the screen's width gives it; the right column takes the rest
  // up to the client area's right edge.
  FrameLayout layout;
  ComputeFrameLayout(cxScreen, theApp.IsSmallScreen(), theApp.IsAnonymousRoom(), layout);
  CMainFrame* pFrame = theApp.GetMainFrame();
  ASSERT_NE(pFrame, (CMainFrame*)NULL);
  CWnd* pTable = pFrame->GetTablePane();
  ASSERT_NE(pTable, (CWnd*)NULL);
  CRect rcTable;
  pTable->GetClientRect(&rcTable);
  EXPECT_EQ(rcTable.Width(), layout.nTableWidth);
  HWND hSide = ::GetParent(pFrame->GetPlayerView()->GetSafeHwnd());
  RECT rcSide;
  ::GetWindowRect(hSide, &rcSide);
  EXPECT_EQ(rcSide.right, rcClient.right);
  EXPECT_EQ(rcSide.bottom, rcClient.bottom);

  theApp.m_pMainWnd->DestroyWindow();
  theApp.m_pMainWnd = NULL;
  ::DestroyWindow(hLobby);
  Pump(50);
}
