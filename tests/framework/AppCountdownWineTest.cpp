// The countdown boxes under Wine: the modal box answers by itself at zero by its style, Enter
// answers OK even on the Cancel button, a long message makes the box taller and moves the
// buttons, and a notice's end closes the main window.
#include "framework/CountdownBox.h"
#include "framework/GameApp.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Puts real boxes up on the test's own thread and looks at them while they are up. CountdownBox
// does not return until the box is answered, so ProbeBox starts a timer before the call, and
// OnProbe runs g_onBox once when the box is found. The notices return at once, and for them
// PumpUntil runs the messages until the main window has been asked to close. FindBox takes the
// first box it meets, so the tests keep one up at a time.
class CTestGameApp : public CGameApp {
public:
  CTestGameApp() : CGameApp("vorntest", 31385, 1, 3) {}
};

CTestGameApp theApp;

// Runs pfn once, from a thread timer, while a box of this thread is up.
std::function<void(HWND)> g_onBox;
// Returns NULL when no box is up. Each hands the window back through lParam and returns FALSE to
// end the search at the first match.
HWND FindBox() {
  struct Finder {
    static BOOL CALLBACK Each(HWND hWnd, LPARAM lParam) {
      // The seconds label's id tells a countdown box from the thread's other windows.
      if (::GetDlgItem(hWnd, IDC_COUNTDOWN_SECONDS) != NULL && ::IsWindowVisible(hWnd)) {
        *(HWND*)lParam = hWnd;
        return FALSE;
      }
      return TRUE;
    }
  };
  HWND hBox = NULL;
  EnumThreadWindows(GetCurrentThreadId(), Finder::Each, (LPARAM)&hBox);
  return hBox;
}
void CALLBACK OnProbe(HWND, UINT, UINT_PTR nId, DWORD) {
  HWND hBox = FindBox();
  // The box is not up yet: the timer keeps running and asks again at its next tick.
  if (hBox == NULL) return;
  // Stopped before the callback, so that messages handled inside it cannot start a second probe.
  KillTimer(NULL, nId);
  if (g_onBox) g_onBox(hBox);
}
void ProbeBox(std::function<void(HWND)> fn) {
  // fn may hold references to the caller's locals, so the box has to come up before the caller
  // returns.
  g_onBox = fn;
  // Without a window SetTimer ignores the id 0 and makes one of its own, which OnProbe receives as
  // nId.
  SetTimer(NULL, 0, 100, OnProbe);
}

RECT ChildRect(HWND hBox, int nId) {
  RECT rc;
  GetWindowRect(GetDlgItem(hBox, nId), &rc);
  // Converts the RECT as two points, from the screen to the box's client area, so positions can be
  // compared between boxes wherever they stand.
  MapWindowPoints(NULL, hBox, (LPPOINT)&rc, 2);
  return rc;
}

TEST(CountdownBoxWine, AtZeroAStyleWithCancelAnswersCancelAndOneWithoutAnswersOk) {
  struct Row { int nStyle; int nAnswer; } rows[] = {{33, IDCANCEL}, {0, IDOK}};
  for (const Row& row : rows) {
    // -1 is neither TRUE nor FALSE, so a probe that never ran fails the check below.
    BOOL bCancelEnabled = -1;
    ProbeBox([&](HWND hBox) { bCancelEnabled = IsWindowEnabled(GetDlgItem(hBox, IDCANCEL)); });
    int nSeconds = 2;
    DWORD dwStart = GetTickCount();
    EXPECT_EQ(theApp.CountdownBox("测试", "确定", "取消", &nSeconds, row.nStyle), row.nAnswer);
    DWORD dwSpent = GetTickCount() - dwStart;
    // The bound lies below the full two seconds to leave room for timer and tick resolution.
    EXPECT_GE(dwSpent, 1500u) << row.nStyle;
    EXPECT_EQ(nSeconds, 0);
    EXPECT_EQ(bCancelEnabled, row.nStyle == 33);
  }
}

TEST(CountdownBoxWine, EnterOnTheCancelButtonAnswersOkAndLeavesTheSecondsLeft) {
  ProbeBox([](HWND hBox) {
    HWND hCancel = GetDlgItem(hBox, IDCANCEL);
    SetFocus(hCancel);
    // Posted, because a sent message would go past the message loop and its handling of keys.
    PostMessage(hCancel, WM_KEYDOWN, VK_RETURN, 0);
  });
  int nSeconds = 10;
  EXPECT_EQ(theApp.CountdownBox("退出吗？", "确定", "取消", &nSeconds, 33), IDOK);
  // The seconds left are written back. More than 7 of 10 shows that the key ended the box and not
  // the count.
  EXPECT_GT(nSeconds, 7);
}

TEST(CountdownBoxWine, ALongMessageMakesTheBoxTallerAndAnExplicitHeightSkipsTheMeasure) {
  struct Sizes { int cyBox, yOk, cyText, ySeconds; };
  auto measure = [](LPCSTR pszText, int nExtraHeight) {
    Sizes sizes = {};
    ProbeBox([&sizes](HWND hBox) {
      RECT rc;
      GetWindowRect(hBox, &rc);
      sizes.cyBox = rc.bottom - rc.top;
      sizes.yOk = ChildRect(hBox, IDOK).top;
      RECT rcText = ChildRect(hBox, IDC_COUNTDOWN_TEXT);
      sizes.cyText = rcText.bottom - rcText.top;
      sizes.ySeconds = ChildRect(hBox, IDC_COUNTDOWN_SECONDS).top;
      // Posted, so the probe is finished with the box before the box begins to close.
      PostMessage(hBox, WM_COMMAND, IDOK, 0);
    });
    int nSeconds = 10;
    theApp.CountdownBox(pszText, "确定", "取消", &nSeconds, 0, nExtraHeight);
    return sizes;
  };
  Sizes one = measure("一行", 0);
  Sizes many = measure("第一行\r\n第二行\r\n第三行\r\n第四行\r\n第五行", 0);
  Sizes given = measure("第一行\r\n第二行\r\n第三行\r\n第四行\r\n第五行", 16);
  ASSERT_GT(one.cyBox, 0);
  int nGrown = many.cyBox - one.cyBox;
  EXPECT_GT(nGrown, 0);
  EXPECT_EQ(many.yOk - one.yOk, nGrown);
  EXPECT_EQ(many.ySeconds - one.ySeconds, nGrown);
  EXPECT_EQ(many.cyText - one.cyText, nGrown);
  // A given height replaces the measured one: five lines with 16 make the box exactly 16 taller
  // than one line does.
  EXPECT_EQ(given.cyBox - one.cyBox, 16);
}

// A main window that records its WM_CLOSE.
class CRecordingFrame : public CWnd {
public:
  BOOL m_bClosed = FALSE;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CLOSE) {
      m_bClosed = TRUE;
      // Not passed on, since the default handling would destroy the window, and the second half of
      // the test still needs it.
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

void PumpUntil(std::function<bool()> done, DWORD dwTimeout) {
  DWORD dwStart = GetTickCount();
  // The unsigned difference stays right even when the tick count wraps round to 0.
  while (!done() && GetTickCount() - dwStart < dwTimeout) {
    MSG msg;
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
      if (!theApp.PreTranslateMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
      }
    }
    Sleep(10);
  }
}

TEST(CountdownNoticeWine, ItsEndClosesTheMainWindowAndANonWebLinkIsNotOpened) {
  CRecordingFrame frame;
  ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), "frame", WS_OVERLAPPEDWINDOW, 0, 0, 400,
                             300, NULL, NULL));
  theApp.m_pMainWnd = &frame;
  int nSeconds = 1;
  theApp.ShowCountdownNotice("与服务器连接断开。", "确定", "取消", &nSeconds, 65);
  // The box is up although the call has returned, so the notice is not modal.
  EXPECT_NE(FindBox(), (HWND)NULL);
  PumpUntil([&] { return frame.m_bClosed != FALSE; }, 5000);
  EXPECT_TRUE(frame.m_bClosed);
  EXPECT_EQ(FindBox(), (HWND)NULL);

  // OK with a link that names a local program: nothing is started, the window still closes.
  frame.m_bClosed = FALSE;
  // Longer than the 5000 ms waited below, so it must be the OK that closes the window.
  nSeconds = 30;
  theApp.ShowCountdownLinkNotice("成绩", "查看成绩", "退出", "C:\\windows\\notepad.exe", FALSE,
                                 &nSeconds, 65);
  HWND hBox = FindBox();
  ASSERT_NE(hBox, (HWND)NULL);
  PostMessage(hBox, WM_COMMAND, IDOK, 0);
  PumpUntil([&] { return frame.m_bClosed != FALSE; }, 5000);
  EXPECT_TRUE(frame.m_bClosed);
  EXPECT_EQ(FindWindowA("Notepad", NULL), (HWND)NULL);
  // frame is a local, so the application lets go of it before it is destroyed.
  theApp.m_pMainWnd = NULL;
  frame.DestroyWindow();
}

}  // namespace
