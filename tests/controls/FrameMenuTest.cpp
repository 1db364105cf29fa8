// Bitmap menus built from a template, changed item by item, drawn into memory in both looks,
// and tracked on screen and closed by the test.
#include "controls/BitmapMenu.h"
#include "controls/BitmapMenuLayout.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const UINT kMenu = 3131;

// Reaches the records and the two looks of a menu made by the library.
class CMenuPeek : public CBitmapMenu
{
public:
  using CBitmapMenu::DrawItemClassic;
  using CBitmapMenu::DrawItemFlat;
  using CBitmapMenu::m_items;
  static CMenuPeek* Of(HMENU hMenu)
  {
    return static_cast<CMenuPeek*>(DYNAMIC_DOWNCAST(CBitmapMenu, CMenu::FromHandlePermanent(hMenu)));
  }
  CBitmapMenuItem* Record(int n) { return static_cast<CBitmapMenuItem*>(m_items.GetAt(n)); }
};

UINT ItemType(HMENU hMenu, int nPos)
{
  MENUITEMINFOW info = {};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE;
  ::GetMenuItemInfoW(hMenu, nPos, TRUE, &info);
  return info.fType;
}

int LabelWidth(const std::wstring& strText)
{
  HDC hDC = ::GetDC(NULL);
  HGDIOBJ hOld = ::SelectObject(hDC, ::GetStockObject(DEFAULT_GUI_FONT));
  std::wstring strLabel = strText.substr(0, strText.find(L'\t'));
  SIZE size = {0, 0};
  ::GetTextExtentPoint32W(hDC, strLabel.c_str(), (int)strLabel.size(), &size);
  ::SelectObject(hDC, hOld);
  ::ReleaseDC(NULL, hDC);
  return size.cx;
}

// A 16 x 15 picture of one colour in an image list.
void MakeSolidPicture(CImageList& list, COLORREF cr)
{
  list.Create(16, 15, ILC_COLOR24 | ILC_MASK, 1, 1);
  HDC hScreen = ::GetDC(NULL);
  HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 16, 15);
  HDC hMem = ::CreateCompatibleDC(hScreen);
  HGDIOBJ hOld = ::SelectObject(hMem, hBitmap);
  RECT rc = {0, 0, 16, 15};
  HBRUSH hBrush = ::CreateSolidBrush(cr);
  ::FillRect(hMem, &rc, hBrush);
  ::DeleteObject(hBrush);
  ::SelectObject(hMem, hOld);
  ImageList_AddMasked(list.GetSafeHandle(), hBitmap, RGB(0, 255, 0));
  ::DeleteDC(hMem);
  ::DeleteObject(hBitmap);
  ::ReleaseDC(NULL, hScreen);
}

// A 24-bit memory surface that items are drawn into.
class CItemSurface
{
public:
  CItemSurface()
  {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = 160;
    bmi.bmiHeader.biHeight = -40;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    void* pBits = NULL;
    m_hDC = ::CreateCompatibleDC(NULL);
    m_hBitmap = ::CreateDIBSection(m_hDC, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    m_hOld = ::SelectObject(m_hDC, m_hBitmap);
  }
  ~CItemSurface()
  {
    ::SelectObject(m_hDC, m_hOld);
    ::DeleteObject(m_hBitmap);
    ::DeleteDC(m_hDC);
  }
  DRAWITEMSTRUCT Item(HMENU hMenu, int nPos, CBitmapMenuItem* pItem, UINT nState)
  {
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_MENU;
    dis.itemID = ::GetMenuItemID(hMenu, nPos);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = nState;
    dis.hwndItem = (HWND)hMenu;
    dis.hDC = m_hDC;
    ::SetRect(&dis.rcItem, 0, 0, 160, 19);
    dis.itemData = (ULONG_PTR)pItem;
    return dis;
  }
  COLORREF Pixel(int x, int y) { return ::GetPixel(m_hDC, x, y); }
  // Pixels of the text area (right of the picture column) that differ from the background.
  int CountText(COLORREF crBack)
  {
    int n = 0;
    for (int y = 0; y < 19; ++y)
      for (int x = 25; x < 160; ++x)
        n += Pixel(x, y) != crBack;
    return n;
  }
  int CountPixels(COLORREF cr)
  {
    int n = 0;
    for (int y = 0; y < 19; ++y)
      for (int x = 0; x < 160; ++x)
        n += Pixel(x, y) == cr;
    return n;
  }
  HDC m_hDC;
  HBITMAP m_hBitmap;
  HGDIOBJ m_hOld;
};

}  // namespace

TEST(FrameBitmapMenu, TemplateBuildsPlainBarAndOwnerDrawnPopups)
{
  CBitmapMenu menu;
  EXPECT_FALSE(menu.LoadFromResource(9999));
  EXPECT_EQ(menu.m_hMenu, (HMENU)NULL);
  ASSERT_TRUE(menu.LoadFromResource(kMenu));
  EXPECT_EQ(ItemType(menu.m_hMenu, 0) & MFT_OWNERDRAW, 0u);
  wchar_t szBar[16] = {};
  ::GetMenuStringW(menu.m_hMenu, 0, szBar, 16, MF_BYPOSITION);
  EXPECT_STREQ(szBar, L"\x76AE\x80A4");   // 皮肤

  HMENU hPopup = ::GetSubMenu(menu.m_hMenu, 0);
  CMenuPeek* pPopup = CMenuPeek::Of(hPopup);
  ASSERT_NE(pPopup, nullptr);
  ASSERT_EQ(::GetMenuItemCount(hPopup), 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_NE(ItemType(hPopup, i) & MFT_OWNERDRAW, 0u) << i;
  EXPECT_NE(ItemType(hPopup, 2) & MFT_SEPARATOR, 0u);
  // Both accelerators start where the wider label (plus a space) ends.
  const std::wstring strOpen = pPopup->Record(0)->m_strText;
  const std::wstring strSave = pPopup->Record(1)->m_strText;
  EXPECT_EQ(strOpen.substr(strOpen.find(L'\t')), L"\tCtrl+O");
  EXPECT_EQ(strOpen.substr(0, 2), L"\x6253\x5F00");   // 打开
  const int nWidest = LabelWidth(L"\x53E6\x5B58\x4E3A\x6587\x4EF6 ");
  EXPECT_GE(LabelWidth(strOpen), nWidest);
  EXPECT_GE(LabelWidth(strSave), nWidest);
  EXPECT_LT(LabelWidth(strOpen), nWidest + LabelWidth(L" "));
  EXPECT_EQ(pPopup->Record(3)->m_strText, L"\x9000\x51FA");   // 退出 keeps its text
  menu.DestroyAll();
  EXPECT_FALSE(::IsMenu(hPopup));
}

TEST(FrameBitmapMenu, ItemsChangeAcrossTheTree)
{
  CBitmapMenu menu;
  ASSERT_TRUE(menu.LoadFromResource(kMenu));
  HMENU hPopup = ::GetSubMenu(menu.m_hMenu, 0);
  CMenuPeek* pPopup = CMenuPeek::Of(hPopup);
  HMENU hNested = ::GetSubMenu(hPopup, 4);
  ASSERT_TRUE(::IsMenu(hNested));

  // By command inside the nested popup, reached from the top menu.
  EXPECT_TRUE(menu.SetItemCaption(3301, "乙", MF_BYCOMMAND));
  EXPECT_EQ(CMenuPeek::Of(hNested)->Record(0)->m_strText, L"\x4E59");
  EXPECT_FALSE(menu.SetItemCaption(4444, "x", MF_BYCOMMAND));
  EXPECT_FALSE(pPopup->SetItemCaption(9, "x", MF_BYPOSITION));

  EXPECT_TRUE(menu.InsertImageItem(3202, MF_BYCOMMAND, 3204, "新的"));
  EXPECT_EQ(::GetMenuItemID(hPopup, 1), 3204u);
  EXPECT_EQ(pPopup->Record(1)->m_nID, 3204u);
  EXPECT_FALSE(menu.InsertImageItem(4444, MF_BYCOMMAND, 3205, "x"));
  EXPECT_TRUE(pPopup->AppendImageItem(MF_STRING, 0, ""));   // an owner-drawn separator
  const int nLast = ::GetMenuItemCount(hPopup) - 1;
  EXPECT_EQ(ItemType(hPopup, nLast) & (MFT_OWNERDRAW | MFT_SEPARATOR),
            (UINT)(MFT_OWNERDRAW | MFT_SEPARATOR));
  EXPECT_EQ(pPopup->m_items.GetSize(), nLast + 1);

  // Removing the nested popup by position deletes its menu and records.
  EXPECT_TRUE(pPopup->RemoveItem(5, MF_BYPOSITION));
  EXPECT_FALSE(::IsMenu(hNested));
  EXPECT_EQ(pPopup->m_items.GetSize(), 6);
  EXPECT_TRUE(menu.RemoveItem(3201, MF_BYCOMMAND));
  EXPECT_EQ(::GetMenuItemID(hPopup, 0), 3204u);
  EXPECT_EQ(pPopup->Record(0)->m_nID, 3204u);
  EXPECT_EQ(pPopup->m_items.GetSize(), ::GetMenuItemCount(hPopup));
}

TEST(FrameBitmapMenu, MeasuresSeparatorsAndItems)
{
  CBitmapMenu menu;
  ASSERT_TRUE(menu.LoadFromResource(kMenu));
  CMenuPeek* pPopup = CMenuPeek::Of(::GetSubMenu(menu.m_hMenu, 0));
  const int cyMenu = ::GetSystemMetrics(SM_CYMENU);
  MEASUREITEMSTRUCT mis = {};
  mis.CtlType = ODT_MENU;
  mis.itemData = (ULONG_PTR)pPopup->Record(2);
  pPopup->MeasureItem(&mis);
  EXPECT_EQ(mis.itemWidth, 0u);
  EXPECT_EQ((int)mis.itemHeight, cyMenu / 2);
  mis.itemData = (ULONG_PTR)pPopup->Record(3);
  pPopup->MeasureItem(&mis);
  EXPECT_EQ((int)mis.itemHeight, cyMenu > 19 ? cyMenu : 19);
  EXPECT_GT((int)mis.itemWidth, 2 * 16 + 1);
}

TEST(FrameBitmapMenu, ClassicLook)
{
  CBitmapMenu menu;
  ASSERT_TRUE(menu.LoadFromResource(kMenu));
  HMENU hPopup = ::GetSubMenu(menu.m_hMenu, 0);
  CMenuPeek* pPopup = CMenuPeek::Of(hPopup);
  CItemSurface surface;
  const COLORREF crFace = ::GetSysColor(COLOR_3DFACE), crHigh = ::GetSysColor(COLOR_HIGHLIGHT);

  // Selected without a picture: highlighted across the whole width.
  DRAWITEMSTRUCT dis = surface.Item(hPopup, 3, pPopup->Record(3), ODS_SELECTED);
  pPopup->DrawItemClassic(&dis);
  EXPECT_EQ(surface.Pixel(1, 9), crHigh);
  EXPECT_EQ(surface.Pixel(158, 9), crHigh);

  // Checked, not selected: a tick in the picture column; column x + i from y + a(i).
  dis = surface.Item(hPopup, 3, pPopup->Record(3), ODS_CHECKED);
  pPopup->DrawItemClassic(&dis);
  const COLORREF crText = ::GetSysColor(COLOR_MENUTEXT);
  EXPECT_EQ(surface.Pixel(5, 8), crText);    // C = (1, 2, ...): tick at (5, 6), a(0) = 2
  EXPECT_EQ(surface.Pixel(7, 10), crText);   // a(2) = 4
  EXPECT_EQ(surface.Pixel(5, 7), ::GetSysColor(COLOR_3DLIGHT));

  // With a picture the highlight starts W + 5 px from the left.
  CImageList list;
  MakeSolidPicture(list, RGB(200, 0, 0));
  ASSERT_TRUE(menu.SetItemImage((LPCSTR)NULL, 3203, &list, 0));
  dis = surface.Item(hPopup, 3, pPopup->Record(3), ODS_SELECTED);
  pPopup->DrawItemClassic(&dis);
  EXPECT_EQ(surface.Pixel(20, 9), crFace);
  EXPECT_EQ(surface.Pixel(21, 9), crHigh);
  EXPECT_EQ(surface.Pixel(8, 9), RGB(200, 0, 0));   // the picture at (2, g)

  // A grayed picture is engraved: its shape in shadow, the highlight 1 px right and down.
  dis = surface.Item(hPopup, 3, pPopup->Record(3), ODS_GRAYED);
  pPopup->DrawItemClassic(&dis);
  EXPECT_EQ(surface.Pixel(8, 9), ::GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(surface.Pixel(18, 10), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(surface.CountPixels(RGB(200, 0, 0)), 0);

  // Grayed and selected: still highlighted, the text in the face colour.
  dis = surface.Item(hPopup, 0, pPopup->Record(0), ODS_SELECTED | ODS_GRAYED);
  pPopup->DrawItemClassic(&dis);
  EXPECT_EQ(surface.Pixel(158, 9), crHigh);
  EXPECT_GT(surface.CountPixels(crFace), 0);

  // Of a text with two tabs only the parts before the first and after the last are drawn.
  dis = surface.Item(hPopup, 0, pPopup->Record(0), 0);
  ASSERT_TRUE(pPopup->SetItemCaption(0, "左\t中间很长的一段文字\t右", MF_BYPOSITION));
  pPopup->DrawItemClassic(&dis);
  const int nWithMiddle = surface.CountText(crFace);
  ASSERT_TRUE(pPopup->SetItemCaption(0, "左\t\t右", MF_BYPOSITION));
  pPopup->DrawItemClassic(&dis);
  EXPECT_EQ(surface.CountText(crFace), nWithMiddle);
  EXPECT_GT(nWithMiddle, 0);
  ASSERT_TRUE(pPopup->SetItemCaption(0, "打开\tCtrl+O", MF_BYPOSITION));

  // The bold item shows more text pixels than the same item drawn normally.
  dis = surface.Item(hPopup, 0, pPopup->Record(0), 0);
  pPopup->DrawItemClassic(&dis);
  const int nNormal = surface.CountText(crFace);
  EXPECT_GT(nNormal, 0);
  menu.SetBoldItem(3201);
  pPopup->SetBoldItem(3201);
  pPopup->DrawItemClassic(&dis);
  EXPECT_GT(surface.CountText(crFace), nNormal);
}

TEST(FrameBitmapMenu, FlatLook)
{
  CBitmapMenu menu;
  ASSERT_TRUE(menu.LoadFromResource(kMenu));
  HMENU hPopup = ::GetSubMenu(menu.m_hMenu, 0);
  CMenuPeek* pPopup = CMenuPeek::Of(hPopup);
  CItemSurface surface;
  const COLORREF crHigh = ::GetSysColor(COLOR_HIGHLIGHT), crMenu = ::GetSysColor(COLOR_MENU);

  DRAWITEMSTRUCT dis = surface.Item(hPopup, 3, pPopup->Record(3), ODS_SELECTED);
  pPopup->DrawItemFlat(&dis);
  EXPECT_EQ(surface.Pixel(0, 0), crHigh);   // framed in the highlight colour
  EXPECT_EQ(surface.Pixel(80, 9), CBitmapMenuLayout::LightenColour(crHigh, 0.7));

  // Checked without a picture: the box in the highlight lightened by 0.85, framed.
  dis = surface.Item(hPopup, 3, pPopup->Record(3), ODS_CHECKED);
  pPopup->DrawItemFlat(&dis);
  EXPECT_EQ(surface.Pixel(2, 2), crHigh);
  EXPECT_EQ(surface.Pixel(3, 3), CBitmapMenuLayout::LightenColour(crHigh, 0.85));
  EXPECT_EQ(surface.Pixel(7, 8), ::GetSysColor(COLOR_MENUTEXT));   // tick at (7, 6)

  // Grayed is never highlighted (composed off screen, then copied).
  dis = surface.Item(hPopup, 3, pPopup->Record(3), ODS_SELECTED | ODS_GRAYED);
  pPopup->DrawItemFlat(&dis);
  EXPECT_EQ(surface.Pixel(150, 9), crMenu);
  EXPECT_EQ(surface.Pixel(10, 9), ::GetSysColor(COLOR_3DFACE));   // the picture column
  EXPECT_GT(surface.CountPixels(RGB(128, 128, 128)), 0);          // grey text
}

namespace {

struct CTrackProbe {
  int nTicks = 0;
  BOOL bSawPicture = FALSE;
};
CTrackProbe g_probe;

void CALLBACK ProbeMenu(HWND, UINT, UINT_PTR, DWORD)
{
  ++g_probe.nTicks;
  HWND hMenuWnd = ::FindWindowA("#32768", NULL);
  if (hMenuWnd != NULL && ::IsWindowVisible(hMenuWnd)) {
    HDC hDC = ::GetDC(hMenuWnd);
    for (int y = 0; y < 60 && !g_probe.bSawPicture; ++y)
      for (int x = 0; x < 30 && !g_probe.bSawPicture; ++x)
        g_probe.bSawPicture = ::GetPixel(hDC, x, y) == RGB(200, 0, 0);
    ::ReleaseDC(hMenuWnd, hDC);
  }
  if (g_probe.bSawPicture || g_probe.nTicks > 40)
    ::EndMenu();
}

}  // namespace

TEST(FrameBitmapMenu, TrackedPopupDrawsItsItemsAndIsClosedByTheTest)
{
  CWnd wndOwner;
  ASSERT_TRUE(wndOwner.CreateEx(0, "STATIC", "menu owner", WS_POPUP | WS_VISIBLE,
                                CRect(0, 0, 200, 100), NULL, 0));
  ::SetForegroundWindow(wndOwner.m_hWnd);
  CBitmapMenu menu;
  ASSERT_TRUE(menu.LoadFromResource(kMenu));
  CImageList list;
  MakeSolidPicture(list, RGB(200, 0, 0));
  ASSERT_TRUE(menu.SetItemImage((LPCSTR)NULL, 3201, &list, 0));
  CMenu* pPopup = menu.GetSubMenu(0);
  UINT_PTR nTimer = ::SetTimer(NULL, 0, 100, ProbeMenu);
  BOOL nCommand = pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, 20, 20, &wndOwner);
  ::KillTimer(NULL, nTimer);
  EXPECT_EQ(nCommand, 0);
  EXPECT_TRUE(g_probe.bSawPicture);
  menu.DestroyAll();
  wndOwner.DestroyWindow();
}

TEST(FrameBitmapMenu, PicturesFromAToolbarResource)
{
  CBitmapMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  CMenuPeek* pMenu = CMenuPeek::Of(menu.m_hMenu);
  ASSERT_TRUE(menu.AppendImageItem(MF_STRING, 3202, "蓝", 3140));   // the second button
  ASSERT_TRUE(menu.AppendImageItem(MF_STRING, 3209, "红", 3140));   // not on it: picture 0
  ASSERT_TRUE(menu.AppendImageItem(MF_STRING, 3203, "无", 3999));   // no such resource
  EXPECT_EQ(pMenu->Record(0)->m_nPictureSource, 3140);
  EXPECT_EQ(pMenu->Record(0)->m_nPictureIndex, 1);
  EXPECT_EQ(pMenu->Record(0)->m_pImageList->GetImageCount(), 2);
  EXPECT_EQ(pMenu->Record(1)->m_nPictureIndex, 0);
  EXPECT_EQ(pMenu->Record(2)->m_nPictureSource, -1);
  EXPECT_EQ(pMenu->Record(2)->m_pImageList, nullptr);

  CItemSurface surface;
  const COLORREF crFace = ::GetSysColor(COLOR_3DFACE);
  struct Case { int nPos; COLORREF crPicture; } cases[] = {
    {0, RGB(0, 0, 255)}, {1, RGB(255, 0, 0)}, {2, crFace}};
  for (const Case& c : cases) {
    DRAWITEMSTRUCT dis = surface.Item(menu.m_hMenu, c.nPos, pMenu->Record(c.nPos), 0);
    pMenu->DrawItemClassic(&dis);
    EXPECT_EQ(surface.Pixel(8, 9), c.crPicture) << c.nPos;
    // The picture's grey frame took the face colour and is masked out.
    EXPECT_EQ(surface.Pixel(2, 2), crFace) << c.nPos;
  }
}
