// Notice popup window: rises above the work-area bottom with its gradient, stands further left
// while another is open, closes and deletes itself, leaves the foreground where it was.
#include "PaintTestApp.h"
#include "PaintTestRes.h"
#include "controls/LinkLabel.h"
#include "controls/NoticePopup.h"

#include <gtest/gtest.h>

namespace {

// These live outside the popup objects because the hooks fire once per process. The second test
// expects to find the counts the first one left, so it relies on that test having run before it in
// the same process.
int g_nRiseToHalf = 0, g_nSinkToTwoThirds = 0, g_nSinkToHalf = 0;

// Records the hooks and the window handle, so a test can follow a popup that deletes itself when
// its window goes.
class CCountingPopup : public CNoticePopup
{
public:
  int m_nFullyRisen = 0;
  // Taken in OnInitDialog. A test copies it while the popup lives and can then ask IsWindow after
  // the object is gone.
  HWND m_hWndSeen = NULL;
  int GetLeft() const { return m_nLeft; }
  // Set by the test and cleared in PostNcDestroy, so a test can wait for the end of a popup
  // without touching a pointer that may already be dead.
  static CCountingPopup* s_pLive;  // the popup a test watches while it lives

protected:
  BOOL OnInitDialog() override
  {
    CNoticePopup::OnInitDialog();
    m_hWndSeen = m_hWnd;
    return TRUE;
  }
  void OnRiseToHalf() override { g_nRiseToHalf++; }
  void OnSinkToTwoThirds() override { g_nSinkToTwoThirds++; }
  void OnSinkToHalf() override { g_nSinkToHalf++; }
  void OnFullyRisen() override { m_nFullyRisen++; }
  void PostNcDestroy() override
  {
    // Must come before the base call, after which the object may no longer exist. The comparison
    // keeps another popup's end from clearing the watched one.
    if (s_pLive == this)
      s_pLive = NULL;
    CNoticePopup::PostNcDestroy();
  }
};

CCountingPopup* CCountingPopup::s_pLive = NULL;

RECT WorkArea()
{
  RECT rc;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rc, 0);
  return rc;
}

TEST(PaintNoticePopupWnd, RisesWithGradientThenClosesItselfOnce)
{
  PaintTestInit();
  const RECT rcWork = WorkArea();
  CCountingPopup* pPopup = new CCountingPopup;
  CCountingPopup::s_pLive = pPopup;
  pPopup->SetTopColour(RGB(0, 0, 200));
  pPopup->SetSize(240, 131);
  pPopup->RaiseBottom(40);
  pPopup->SetShowTime(1);
  ASSERT_TRUE(pPopup->Popup(IDD_PAINT_POPUP, NULL));
  EXPECT_EQ(1, CNoticePopup::GetOpenCount());
  HWND hWnd = pPopup->m_hWndSeen;

  // The slide moves on timer messages, so nothing rises unless messages are pumped.
  ASSERT_TRUE(PaintPumpUntil([&] { return pPopup->m_nFullyRisen == 1; }));
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  // With a width of 240 this leaves a gap of 10 px to the right edge of the work area.
  EXPECT_EQ(rcWork.right - 250, rc.left);
  EXPECT_EQ(240, rc.right - rc.left);
  EXPECT_EQ(rcWork.bottom - 40, rc.bottom);
  EXPECT_EQ(131, rc.bottom - rc.top);
  EXPECT_TRUE(::IsWindowVisible(hWnd));

  ::UpdateWindow(hWnd);
  PaintPumpFor(50);
  EXPECT_EQ(RGB(0, 0, 200), PaintScreenPixel(hWnd, 120, 30));  // upper half: the top colour
  // The top colour has no red, so red measures the fade alone. Row 128 is close to the last row,
  // 130, hence nearly but not quite white.
  COLORREF crLow = PaintScreenPixel(hWnd, 120, 128);           // lower half fades towards white
  EXPECT_GT(GetRValue(crLow), 200);
  EXPECT_LT(GetRValue(crLow), 255);
  EXPECT_EQ(1, g_nRiseToHalf);

  // Static text stands on the gradient.
  HDC hdc = ::CreateCompatibleDC(NULL);
  // The popup is asked directly, as a static control would ask when painting. A memory DC will do,
  // since only its attributes are read back. A null brush and transparent text keep the control
  // from painting a box over the gradient.
  HBRUSH hbr = (HBRUSH)::SendMessage(hWnd, WM_CTLCOLORSTATIC, (WPARAM)hdc,
                                     (LPARAM)::GetDlgItem(hWnd, IDC_PAINT_TEXT));
  EXPECT_EQ((HBRUSH)::GetStockObject(NULL_BRUSH), hbr);
  EXPECT_EQ(TRANSPARENT, ::GetBkMode(hdc));
  ::DeleteDC(hdc);

  // The condition reads s_pLive and not pPopup, which dangles once the popup has closed itself.
  ASSERT_TRUE(PaintPumpUntil([] { return CCountingPopup::s_pLive == NULL; }, 5000));
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(0, CNoticePopup::GetOpenCount());
  EXPECT_EQ(1, g_nSinkToTwoThirds);
  EXPECT_EQ(1, g_nSinkToHalf);
}

TEST(PaintNoticePopupWnd, SecondPopupStandsFurtherLeftAndClosingWhileRisingSinks)
{
  PaintTestInit();
  const RECT rcWork = WorkArea();
  CCountingPopup* pFirst = new CCountingPopup;
  pFirst->SetTopColour(RGB(200, 0, 0));
  ASSERT_TRUE(pFirst->Popup(IDD_PAINT_POPUP, NULL));
  CCountingPopup* pSecond = new CCountingPopup;
  // The place is already fixed on construction, from the number of popups open then: one is open,
  // so 250 + 10.
  EXPECT_EQ(rcWork.right - 260, pSecond->GetLeft());
  pSecond->SetTopColour(RGB(0, 200, 0));
  CCountingPopup::s_pLive = pSecond;
  ASSERT_TRUE(pSecond->Popup(IDD_PAINT_POPUP, NULL));
  HWND hSecond = pSecond->m_hWndSeen;

  // Long enough for only a few slide steps, so both are told to close before they are up.
  PaintPumpFor(100);
  pFirst->StartClosing();
  pSecond->StartClosing();
  ASSERT_TRUE(PaintPumpUntil([] { return CNoticePopup::GetOpenCount() == 0; }, 5000));
  EXPECT_EQ(NULL, CCountingPopup::s_pLive);
  EXPECT_FALSE(::IsWindow(hSecond));
  // Hooks that fire once per process stayed spent.
  EXPECT_EQ(1, g_nRiseToHalf);
  EXPECT_EQ(1, g_nSinkToHalf);

  CCountingPopup* pNext = new CCountingPopup;
  // With no popup open the default place is back at 250.
  EXPECT_EQ(rcWork.right - 250, pNext->GetLeft());
  delete pNext;  // never popped up: its owner still owns it
}

// A popup whose text item is a link label, as the exit-answer popup has them.
class CLinkPopup : public CNoticePopup
{
public:
  CLinkLabel m_link;
  HWND m_hLink = NULL;

protected:
  void DoDataExchange(CDataExchange* pDX) override
  {
    CNoticePopup::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PAINT_TEXT, m_link);
  }
  BOOL OnInitDialog() override
  {
    // The base call comes first: the data exchange it sets off attaches m_link to the dialog's
    // text item, and before that m_link has no window to take a handle from.
    CNoticePopup::OnInitDialog();
    m_link.SetTextColours(RGB(9, 9, 9), RGB(9, 9, 9), RGB(255, 255, 255));
    m_hLink = m_link.m_hWnd;
    return TRUE;
  }
};

TEST(PaintNoticePopupWnd, LinkLabelsOnThePopupKeepTheirColours)
{
  PaintTestInit();
  CLinkPopup* pPopup = new CLinkPopup;
  pPopup->SetTopColour(RGB(0, 0, 200));
  ASSERT_TRUE(pPopup->Popup(IDD_PAINT_POPUP, NULL));
  HDC hdc = ::CreateCompatibleDC(NULL);
  // The answer combines two parties: brush and transparent mode suit the popup's gradient, while
  // the text colour is the label's own.
  HBRUSH hbr = (HBRUSH)pPopup->SendMessage(WM_CTLCOLORSTATIC, (WPARAM)hdc, (LPARAM)pPopup->m_hLink);
  EXPECT_EQ((HBRUSH)::GetStockObject(NULL_BRUSH), hbr);
  EXPECT_EQ(TRANSPARENT, ::GetBkMode(hdc));
  EXPECT_EQ(RGB(9, 9, 9), ::GetTextColor(hdc));
  ::DeleteDC(hdc);
  pPopup->StartClosing();
  ASSERT_TRUE(PaintPumpUntil([] { return CNoticePopup::GetOpenCount() == 0; }, 5000));
}

TEST(PaintNoticePopupWnd, FailedPopupLeavesNoWindowNorTimer)
{
  PaintTestInit();
  CCountingPopup* pPopup = new CCountingPopup;
  pPopup->SetTopColour(RGB(1, 2, 3));
  // 4242 is none of the ids in PaintTestRes.h. After a failed Popup the object has not deleted
  // itself, so the caller does.
  EXPECT_FALSE(pPopup->Popup(4242, NULL));
  EXPECT_EQ(NULL, pPopup->m_hWnd);
  EXPECT_EQ(0, CNoticePopup::GetOpenCount());
  delete pPopup;
}

TEST(PaintNoticePopupWnd, GivesForegroundBack)
{
  PaintTestInit();
  CWnd wndFront;
  ASSERT_TRUE(wndFront.CreateEx(0, PaintWndClass(), "front", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                20, 20, 200, 120, NULL, NULL));
  ::SetForegroundWindow(wndFront.m_hWnd);
  PaintPumpFor(50);
  CCountingPopup* pPopup = new CCountingPopup;
  pPopup->SetTopColour(RGB(10, 20, 30));
  ASSERT_TRUE(pPopup->Popup(IDD_PAINT_POPUP, wndFront.m_hWnd));
  // Waits for the end of the rise, so the foreground is checked after every step that could have
  // taken it.
  PaintPumpUntil([&] { return pPopup->m_nFullyRisen == 1; });
  EXPECT_EQ(wndFront.m_hWnd, ::GetForegroundWindow());
  pPopup->StartClosing();
  ASSERT_TRUE(PaintPumpUntil([] { return CNoticePopup::GetOpenCount() == 0; }, 5000));
  wndFront.DestroyWindow();
}

}  // namespace
