// A small demo window under Xvfb: a report list (owner-drawn header, custom draw, image
// list), a rich edit, an owner-drawn button with a tooltip and an owner-drawn popup menu. The screen is read back with GDI while the menu is open, kept as a
// bitmap in the build folder, and its pixels must show the owner-drawn colours.
#include "AfxWinTestApp.h"
#include "AfxWinTestRes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Gives each control and menu item a fixed colour of its own, then counts those colours in a
// picture of the whole screen. Creating CDemoWnd runs OnCreate, which builds and fills the
// controls; the test pumps messages so that they paint, and TrackDemoMenu then blocks in the
// menu's own loop while timer 99 takes the picture and ends the menu. The counters in the control
// classes show that the draw callbacks ran, and the pixel counts show that their output reached
// the screen. A second test needs only a rich edit and checks that multi-byte text comes back
// whole.
const COLORREF kButtonColour = RGB(255, 0, 128);
// Indexed by the item data that TrackDemoMenu gives the menu items, 0 and 1, so each index it
// assigns needs an entry here.
const COLORREF kMenuColours[2] = {RGB(200, 0, 0), RGB(0, 160, 0)};
const COLORREF kListColour = RGB(200, 230, 255);
const COLORREF kRichColour = RGB(255, 255, 160);
const COLORREF kHeaderColour = RGB(255, 128, 0);

// The list's own header, owner-drawn: its WM_DRAWITEM goes to the list and comes back here.
class CColourHeader : public CHeaderCtrl
{
public:
  int m_nDrawn = 0;
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override
  {
    CDC::FromHandle(lpDIS->hDC)->FillSolidRect(&lpDIS->rcItem, kHeaderColour);
    m_nDrawn++;
  }
};

// Custom draw answered by the list itself through reflection: item 0 in white text.
class CDrawList : public CListCtrl
{
public:
  int m_nItemPrePaint = 0;
protected:
  afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
  {
    NMLVCUSTOMDRAW* pDraw = (NMLVCUSTOMDRAW*)pNMHDR;
    // The control asks about single items only if the CDDS_PREPAINT stage is answered with
    // CDRF_NOTIFYITEMDRAW. Without that answer the second branch would not run and m_nItemPrePaint
    // would stay 0.
    if (pDraw->nmcd.dwDrawStage == CDDS_PREPAINT) {
      *pResult = CDRF_NOTIFYITEMDRAW;
    } else if (pDraw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
      m_nItemPrePaint++;
      if (pDraw->nmcd.dwItemSpec == 0)
        pDraw->clrText = RGB(255, 255, 255);
      *pResult = CDRF_DODEFAULT;
    }
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDrawList, CListCtrl)
  ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

class COwnerButton : public CButton
{
public:
  int m_nDrawn = 0;
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override
  {
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect rc(lpDIS->rcItem);
    pDC->FillSolidRect(&rc, kButtonColour);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(255, 255, 255));
    pDC->DrawText("按钮", -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    m_nDrawn++;
  }
};

class CColourMenu : public CMenu
{
public:
  int m_nMeasured = 0;
  int m_nDrawn = 0;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override
  {
    // An item of 120 x 30 has 3600 pixels, well above the 100 * 20 = 2000 that the test asks of
    // each menu colour.
    lpMIS->itemWidth = 120;
    lpMIS->itemHeight = 30;
    m_nMeasured++;
  }
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override
  {
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    pDC->FillSolidRect(&lpDIS->rcItem, kMenuColours[lpDIS->itemData]);
    m_nDrawn++;
  }
};

// One screen picture: 32-bit pixels, top row first.
struct CScreenShot
{
  int m_cx = 0, m_cy = 0;
  std::vector<DWORD> m_pixels;

  // Copies the screen through a DIB section into m_pixels, since the DIB's own memory goes away
  // with DeleteObject. The screen point (x, y) is then m_pixels[y * m_cx + x].
  void Capture()
  {
    m_cx = ::GetSystemMetrics(SM_CXSCREEN);
    m_cy = ::GetSystemMetrics(SM_CYSCREEN);
    CClientDC dcScreen(NULL);
    CDC dcMem;
    dcMem.CreateCompatibleDC(&dcScreen);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = m_cx;
    // A negative height puts the top row first in memory, so Count needs no flipping of rows.
    bmi.bmiHeader.biHeight = -m_cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HBITMAP hDib = ::CreateDIBSection(dcScreen, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    HGDIOBJ hOld = dcMem.SelectObject(hDib);
    // GDI may batch the copy, so it has to be flushed before pBits is read directly.
    dcMem.BitBlt(0, 0, m_cx, m_cy, &dcScreen, 0, 0, SRCCOPY);
    ::GdiFlush();
    m_pixels.assign((DWORD*)pBits, (DWORD*)pBits + m_cx * m_cy);
    // A bitmap cannot be deleted properly while it is selected into a DC, so the old one goes back
    // first.
    dcMem.SelectObject(hOld);
    ::DeleteObject(hDib);
  }
  // Pixels of the colour inside the screen rectangle.
  int Count(const RECT& rc, COLORREF clr) const
  {
    // A COLORREF keeps red in its low byte, a 32-bit DIB pixel keeps blue there, so the two change
    // places: RGB(255, 128, 0) is 0x0080FF as a COLORREF and 0xFF8000 here. The pixel's top byte
    // carries no colour and is masked off below.
    DWORD dwWant = (GetRValue(clr) << 16) | (GetGValue(clr) << 8) | GetBValue(clr);
    int n = 0;
    // The rectangle is clipped to the screen, with right and bottom exclusive; one that lies
    // wholly outside counts 0.
    for (int y = std::max(0, (int)rc.top); y < std::min(m_cy, (int)rc.bottom); y++)
      for (int x = std::max(0, (int)rc.left); x < std::min(m_cx, (int)rc.right); x++)
        n += (m_pixels[y * m_cx + x] & 0xFFFFFF) == dwWant;
    return n;
  }
  BOOL SaveBmp(const std::string& strPath) const
  {
    FILE* f = fopen(strPath.c_str(), "wb");
    if (f == NULL)
      return FALSE;
    BITMAPINFOHEADER bih = {};
    bih.biSize = sizeof(bih);
    bih.biWidth = m_cx;
    bih.biHeight = -m_cy;
    bih.biPlanes = 1;
    bih.biBitCount = 32;
    BITMAPFILEHEADER bfh = {};
    bfh.bfType = 0x4D42;
    // The pixels follow the two headers directly, at 14 + 40 = 54 bytes. A 100 x 100 picture would
    // make bfSize 54 + 40000 = 40054.
    bfh.bfOffBits = sizeof(bfh) + sizeof(bih);
    bfh.bfSize = bfh.bfOffBits + (DWORD)(m_pixels.size() * 4);
    fwrite(&bfh, sizeof(bfh), 1, f);
    fwrite(&bih, sizeof(bih), 1, f);
    fwrite(m_pixels.data(), 4, m_pixels.size(), f);
    return fclose(f) == 0;
  }
};

class CDemoWnd : public CWnd
{
public:
  CDrawList m_list;
  CColourHeader m_header;
  CImageList m_images;
  CToolTipCtrl m_tip;
  CRichEditCtrl m_rich;
  COwnerButton m_button;
  CColourMenu m_popup;
  CScreenShot m_shot;
  // Starts at something other than 0, so the 0 expected after the menu closes must have come from
  // TrackPopupMenu.
  UINT m_nChosen = 1;

  // Opens the popup at the point; a timer reads the screen while it is open and closes it.
  void TrackDemoMenu(CPoint pt)
  {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_POPUP));
    HMENU hPopup = ::GetSubMenu(menu.m_hMenu, 0);
    // The popup still belongs to the loaded menu bar; m_popup only borrows the handle so that its
    // MeasureItem and DrawItem are the ones called.
    ASSERT_TRUE(m_popup.Attach(hPopup));
    for (UINT i = 0; i < 2; i++) {
      UINT nID = m_popup.GetMenuItemID(i);
      // With MF_OWNERDRAW the last argument is item data, not text. It comes back as itemData in
      // DrawItem, so item 0 is filled with RGB(200, 0, 0) and item 1 with RGB(0, 160, 0).
      m_popup.ModifyMenu(i, MF_BYPOSITION | MF_OWNERDRAW, nID, (LPCSTR)(UINT_PTR)i);
    }
    // Has to be set before TrackPopupMenu, which returns only when the menu is closed; the menu's
    // own loop dispatches the WM_TIMER.
    SetTimer(99, 700);
    // TPM_RETURNCMD makes the call answer the chosen id itself, or 0 when nothing was chosen.
    m_nChosen = m_popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, pt.x, pt.y, this);
    KillTimer(99);
    m_popup.Detach();  // destroyed with its menu bar
  }

protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpcs)
  {
    // Answering -1 to WM_CREATE makes the creation fail, so a control that cannot be made shows up
    // as a failed CreateEx in the test.
    if (CWnd::OnCreate(lpcs) == -1)
      return -1;
    if (!m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 190, 150), this, 1))
      return -1;
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_list.SetBkColor(kListColour);
    m_list.SetTextBkColor(kListColour);
    m_list.InsertColumn(0, "用户名", LVCFMT_LEFT, 100);
    m_list.InsertColumn(1, "积分", LVCFMT_LEFT, 60);
    if (!m_header.SubclassWindow(m_list.GetHeaderCtrl()->GetSafeHwnd()))
      return -1;
    for (int i = 0; i < m_header.GetItemCount(); i++) {
      // The present format is read first, so that adding HDF_OWNERDRAW keeps the alignment and the
      // other flags.
      HDITEM hdi = {};
      hdi.mask = HDI_FORMAT;
      m_header.GetItem(i, &hdi);
      hdi.fmt |= HDF_OWNERDRAW;
      m_header.SetItem(i, &hdi);
    }
    m_images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1);
    m_images.Add(::LoadIcon(NULL, IDI_APPLICATION));
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    const char* names[] = {"甲", "乙", "丙"};
    for (int i = 0; i < 3; i++) {
      m_list.InsertItem(i, names[i]);
      m_list.SetItemText(i, 1, "100");
      m_list.SetItemData(i, 1000 + i);
    }
    if (!m_rich.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(200, 10, 390, 150), this, 2))
      return -1;
    m_rich.SetBackgroundColor(FALSE, kRichColour);
    m_rich.ReplaceSel("聊天文字");
    // The character format is applied to the selection, so the whole text is selected first.
    m_rich.SetSel(0, -1);
    CHARFORMAT2 cf = {};
    cf.dwMask = CFM_COLOR;
    cf.crTextColor = RGB(0, 0, 255);
    m_rich.SetSelectionCharFormat(cf);
    if (!m_button.Create("按钮", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 160, 150, 200), this, 3))
      return -1;
    if (!m_tip.Create(this))
      return -1;
    // In the button's client coordinates: it is 150 - 10 = 140 wide and 200 - 160 = 40 high, so
    // the tool covers all of it.
    CRect rcTool(0, 0, 140, 40);
    m_tip.AddTool(&m_button, "提示", &rcTool, 1);
    return 0;
  }
  afx_msg void OnTimer(UINT_PTR nIDEvent)
  {
    if (nIDEvent != 99)
      return;
    // One shot is enough. The capture must come before EndMenu, because the menu has to be on the
    // screen when it is read.
    KillTimer(99);
    m_shot.Capture();
    ::EndMenu();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDemoWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(DemoWindowTest, RendersControlsAndOwnerDrawnColours)
{
  TestInitApp();
  EXPECT_TRUE(AfxInitRichEdit());
  CDemoWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(WS_EX_TOPMOST, TestWndClass(), "演示", WS_POPUP | WS_BORDER | WS_VISIBLE,
                           40, 40, 400, 260, NULL, NULL));
  wnd.UpdateWindow();
  TestPumpUntil([] { return false; }, 300);  // let everything paint
  EXPECT_GT(wnd.m_button.m_nDrawn, 0);
  EXPECT_EQ(3, wnd.m_list.GetItemCount());
  EXPECT_EQ(1001u, wnd.m_list.GetItemData(1));
  EXPECT_EQ("乙", std::string(wnd.m_list.GetItemText(1, 0)));
  EXPECT_GT(wnd.m_header.m_nDrawn, 0);
  EXPECT_GE(wnd.m_list.m_nItemPrePaint, 3);
  EXPECT_EQ(1, wnd.m_images.GetImageCount());
  EXPECT_EQ(wnd.m_images.m_hImageList, wnd.m_list.GetImageList(LVSIL_SMALL)->GetSafeHandle());
  EXPECT_EQ(1, wnd.m_tip.GetToolCount());

  CRect rcWnd;
  wnd.GetWindowRect(&rcWnd);
  // This point is right of the button, which ends at 150, and below the list and the rich edit,
  // which also end at 150, so the open menu covers none of the areas counted later.
  CPoint ptMenu(rcWnd.left + 200, rcWnd.top + 170);
  wnd.TrackDemoMenu(ptMenu);
  EXPECT_EQ(0u, wnd.m_nChosen);  // closed without a choice
  EXPECT_GE(wnd.m_popup.m_nMeasured, 2);
  EXPECT_GE(wnd.m_popup.m_nDrawn, 2);
  ASSERT_FALSE(wnd.m_shot.m_pixels.empty());
  EXPECT_TRUE(wnd.m_shot.SaveBmp(TestArtifactPath("afx_demo_window.bmp")));

  auto ScreenRect = [&](CWnd& child) {
    CRect rc;
    child.GetWindowRect(&rc);
    return rc;
  };
  CRect rcButton = ScreenRect(wnd.m_button);
  // The fill must hold more than half of the 140 x 40 button, 2800 pixels; the white label takes
  // some of the rest.
  EXPECT_GT(wnd.m_shot.Count(rcButton, kButtonColour), rcButton.Width() * rcButton.Height() / 2);
  CRect rcMenu(ptMenu.x, ptMenu.y, ptMenu.x + 200, ptMenu.y + 100);
  EXPECT_GT(wnd.m_shot.Count(rcMenu, kMenuColours[0]), 100 * 20);
  EXPECT_GT(wnd.m_shot.Count(rcMenu, kMenuColours[1]), 100 * 20);
  CRect rcList = ScreenRect(wnd.m_list);
  EXPECT_GT(wnd.m_shot.Count(rcList, kListColour), rcList.Width() * rcList.Height() / 4);
  CRect rcHeader = ScreenRect(wnd.m_header);
  EXPECT_GT(wnd.m_shot.Count(rcHeader, kHeaderColour), rcHeader.Width() * rcHeader.Height() / 2);
  CRect rcRich = ScreenRect(wnd.m_rich);
  EXPECT_GT(wnd.m_shot.Count(rcRich, kRichColour), rcRich.Width() * rcRich.Height() / 2);
  EXPECT_GT(wnd.m_shot.Count(rcRich, RGB(0, 0, 255)), 10);  // the coloured chat text
  wnd.DestroyWindow();
}

// The text is multi-byte and strlen counts bytes, so a length taken in characters would be too
// small. It is read back both from the control and through the parent by id 77.
TEST(DemoWindowTest, RichEditTextReadsBackWhole)
{
  TestInitApp();
  EXPECT_TRUE(AfxInitRichEdit());
  CWnd wndParent;
  ASSERT_TRUE(wndParent.CreateEx(0, TestWndClass(), "", WS_POPUP, 0, 0, 200, 100, NULL, NULL));
  CRichEditCtrl rich;
  ASSERT_TRUE(rich.Create(WS_CHILD | ES_MULTILINE, CRect(0, 0, 200, 100), &wndParent, 77));
  const char* pszText = "牌局开始了，请出牌";
  rich.SetWindowText(pszText);
  CString strText;
  rich.GetWindowText(strText);
  EXPECT_STREQ(pszText, (LPCSTR)strText);
  EXPECT_EQ((int)strlen(pszText), wndParent.GetDlgItemText(77, strText));
  EXPECT_STREQ(pszText, (LPCSTR)strText);
  wndParent.DestroyWindow();
}

}  // namespace
