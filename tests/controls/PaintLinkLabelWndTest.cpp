// Link label on a dialog item: tooltip from the window text, hover colour and capture through
// synthetic mouse moves, the system highlight for hover -1, cursors, clicks to the parent.
#include "PaintTestApp.h"
#include "PaintTestRes.h"
#include "controls/LinkLabel.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kLink = RGB(0, 0, 0), kHover = RGB(255, 0, 0);

// Opens protected state to the tests without changing how the label behaves.
class CTestLink : public CLinkLabel
{
public:
  using CLinkLabel::m_bHovering;
  using CLinkLabel::m_hHoverCursor;
  using CLinkLabel::m_tooltip;
};

// Hosts two labels taken from the dialog template: a link with a hover colour, and a caption that
// has one colour for all states and no cursor.
class CLinksDialog : public CDialog
{
public:
  CTestLink m_link;
  CTestLink m_caption;
  int m_nClicks = 0;

protected:
  void DoDataExchange(CDataExchange* pDX) override
  {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PAINT_LINK, m_link);
    DDX_Control(pDX, IDC_PAINT_CAPTION, m_caption);
  }
  BOOL OnInitDialog() override
  {
    // The base call runs DoDataExchange, which attaches the label objects to their controls. The
    // label setters below come after it, when the labels have windows.
    CDialog::OnInitDialog();
    m_link.SetTextColours(kLink, kLink, kHover);
    m_caption.SetTextColours(kHover, kHover, kHover);
    m_caption.SetHoverCursor(NULL);
    return TRUE;
  }
  // A hovered label holds the mouse capture when the click arrives, so the handler gives it back
  // before doing its work.
  afx_msg void OnLinkClicked()
  {
    ::ReleaseCapture();
    m_nClicks++;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLinksDialog, CDialog)
  ON_STN_CLICKED(IDC_PAINT_LINK, OnLinkClicked)
END_MESSAGE_MAP()

// The text colour the label asks for now.
COLORREF AskedTextColour(CLinksDialog& dlg, CWnd& label)
{
  HDC hdc = ::CreateCompatibleDC(NULL);
  // Asks the way the static control does when it paints: the dialog gets the message and MFC
  // reflects it to the label, which sets the colour and mode on the DC. The null brush and
  // transparent mode let the dialog's background show through the text.
  HBRUSH hbr = (HBRUSH)dlg.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)hdc, (LPARAM)label.m_hWnd);
  EXPECT_EQ((HBRUSH)::GetStockObject(NULL_BRUSH), hbr);
  EXPECT_EQ(TRANSPARENT, ::GetBkMode(hdc));
  COLORREF cr = ::GetTextColor(hdc);
  ::DeleteDC(hdc);
  return cr;
}

// Counts pixels of one colour in the label as it stands on the screen.
int CountPixels(CWnd& label, COLORREF cr)
{
  // Only exact matches count, so smoothed edge pixels of the text are left out. The label has to
  // be uncovered, since the pixels come from the screen.
  RECT rc;
  label.GetClientRect(&rc);
  POINT pt = {0, 0};
  label.ClientToScreen(&pt);
  HDC hScreen = ::GetDC(NULL);
  int n = 0;
  for (int y = 0; y < rc.bottom; ++y)
    for (int x = 0; x < rc.right; ++x)
      n += ::GetPixel(hScreen, pt.x + x, pt.y + y) == cr;
  ::ReleaseDC(NULL, hScreen);
  return n;
}

class PaintLinkLabelWnd : public ::testing::Test
{
protected:
  void SetUp() override
  {
    PaintTestInit();
    ASSERT_TRUE(m_dlg.Create(IDD_PAINT_LINKS, NULL));
    // Topmost and at a fixed place, so that CountPixels reads the label and not a window in front
    // of it.
    m_dlg.SetWindowPos(&CWnd::wndTopMost, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    PaintPumpFor(100);
  }
  // The window is destroyed here, before the dialog object and its label members go away.
  void TearDown() override { m_dlg.DestroyWindow(); }
  CLinksDialog m_dlg;
};

TEST_F(PaintLinkLabelWnd, TooltipReadsTheWindowText)
{
  ASSERT_NE((HWND)NULL, m_dlg.m_link.m_tooltip.m_hWnd);
  EXPECT_EQ(1, m_dlg.m_link.m_tooltip.GetToolCount());
  char szText[80] = "";
  TOOLINFOA ti = {};
  ti.cbSize = sizeof(ti);
  // The tool is registered under the label's own window with id 1; both are needed to find its
  // text.
  ti.hwnd = m_dlg.m_link.m_hWnd;
  ti.uId = 1;
  ti.lpszText = szText;
  m_dlg.m_link.m_tooltip.SendMessage(TTM_GETTEXTA, sizeof(szText), (LPARAM)&ti);
  EXPECT_STREQ("同意", szText);
  // Without SS_NOTIFY a static control is transparent to the mouse and sends no click
  // notifications, so neither hovering nor clicking would work.
  EXPECT_TRUE(m_dlg.m_link.GetStyle() & SS_NOTIFY);
}

TEST_F(PaintLinkLabelWnd, HoverRepaintsAndCapturesUntilTheMouseLeaves)
{
  CTestLink& link = m_dlg.m_link;
  EXPECT_EQ(kLink, AskedTextColour(m_dlg, link));
  // A baseline rather than an assumed zero: the count must rise while hovering and return to
  // exactly this value afterwards.
  int nRedBefore = CountPixels(link, kHover);

  link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_TRUE(link.m_bHovering);
  // The capture is how the label notices the mouse leaving: moves outside it still arrive, with
  // coordinates outside its client area.
  EXPECT_EQ(link.m_hWnd, ::GetCapture());
  EXPECT_EQ(kHover, AskedTextColour(m_dlg, link));
  PaintPumpFor(100);  // the screen shows what the window surface holds once it is flushed
  EXPECT_GT(CountPixels(link, kHover), nRedBefore);

  link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));  // still inside: nothing changes
  EXPECT_TRUE(link.m_bHovering);

  // x = -5 lies left of the label, so this move ends the hover, and the capture must be released
  // with it; otherwise other windows would get no mouse input.
  link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(-5, 2));
  EXPECT_FALSE(link.m_bHovering);
  EXPECT_EQ((HWND)NULL, ::GetCapture());
  EXPECT_EQ(kLink, AskedTextColour(m_dlg, link));
  PaintPumpFor(100);
  EXPECT_EQ(nRedBefore, CountPixels(link, kHover));
}

TEST_F(PaintLinkLabelWnd, HoverMinusOneIsTheSystemHighlight)
{
  // (COLORREF)-1 is not a colour but asks for the system's highlight colour.
  m_dlg.m_link.SetTextColours(kLink, kLink, (COLORREF)-1);
  m_dlg.m_link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), AskedTextColour(m_dlg, m_dlg.m_link));
  // Ends the hover so that the capture is released before the dialog is destroyed.
  m_dlg.m_link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(-5, 2));
}

TEST_F(PaintLinkLabelWnd, CursorOnlyWhereOneIsSet)
{
  HCURSOR hCross = ::LoadCursor(NULL, IDC_CROSS);
  m_dlg.m_link.SetHoverCursor(hCross);
  // The low word says the pointer is in the client area, the high word which mouse message caused
  // it. TRUE means the label has set the cursor and nobody else should.
  EXPECT_TRUE(m_dlg.m_link.SendMessage(WM_SETCURSOR, (WPARAM)m_dlg.m_link.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
  EXPECT_EQ(hCross, ::GetCursor());
  // With a NULL cursor the label leaves the message unhandled, so the usual cursor stays.
  EXPECT_EQ((HCURSOR)NULL, m_dlg.m_caption.m_hHoverCursor);
  EXPECT_FALSE(m_dlg.m_caption.SendMessage(WM_SETCURSOR, (WPARAM)m_dlg.m_caption.m_hWnd,
                                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
}

TEST_F(PaintLinkLabelWnd, ClickGoesToTheParent)
{
  // Hovering first makes the label take the capture, as it would before a real click; the last
  // check shows that it is free again once the parent has handled the click.
  m_dlg.m_link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  m_dlg.m_link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  m_dlg.m_link.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  PaintPumpFor(50);
  EXPECT_EQ(1, m_dlg.m_nClicks);
  EXPECT_EQ((HWND)NULL, ::GetCapture());
}

}  // namespace
