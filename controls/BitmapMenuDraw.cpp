// CBitmapMenu drawing: the classic and the flat look of owner-drawn items, check marks and
// engraved pictures of disabled items.
#include "controls/BitmapMenu.h"
#include "controls/BitmapMenuLayout.h"
#include "controls/OffscreenDC.h"

namespace {

// Paints the owner-drawn items of a bitmap menu. DrawItem receives an item from the system and
// picks the classic or the flat look; both looks take their rectangles from
// CBitmapMenuLayout::ItemBoxes and paint the background first, then the picture or check mark,
// then the text through DrawItemText. Pictures of grayed items take another path, from
// GetPictureBitmap into DrawDisabledPicture. The record behind itemData is only read here and must
// stay alive during the call. Fill paints with the DC's background colour and leaves it changed,
// so code that depends on that colour has to set it after filling.
void Fill(HDC hDC, const RECT& rc, COLORREF cr)
{
  ::SetBkColor(hDC, cr);
  ::ExtTextOutA(hDC, 0, 0, ETO_OPAQUE, &rc, NULL, 0, NULL);
}

void Frame(HDC hDC, const RECT& rc, COLORREF cr)
{
  HBRUSH hBrush = ::CreateSolidBrush(cr);
  ::FrameRect(hDC, &rc, hBrush);
  ::DeleteObject(hBrush);
}

// The top and left strips stop one pixel short, so the top right and bottom left corners take the
// second colour. For a 10 x 10 box at 0,0 the top strip covers x 0 to 8, and the right strip
// covers x 9 over the full height.
void Frame3d(HDC hDC, const RECT& rc, COLORREF crTopLeft, COLORREF crBottomRight)
{
  const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
  RECT r;
  ::SetRect(&r, rc.left, rc.top, rc.left + cx - 1, rc.top + 1);
  Fill(hDC, r, crTopLeft);
  ::SetRect(&r, rc.left, rc.top, rc.left + 1, rc.top + cy - 1);
  Fill(hDC, r, crTopLeft);
  ::SetRect(&r, rc.right - 1, rc.top, rc.right, rc.bottom);
  Fill(hDC, r, crBottomRight);
  ::SetRect(&r, rc.left, rc.bottom - 1, rc.right, rc.bottom);
  Fill(hDC, r, crBottomRight);
}

// When IsWindows4 is FALSE this equals the menu colour, so DrawItem finds no difference between
// the two and stays with the classic look.
COLORREF FaceColour()
{
  return ::GetSysColor(CBitmapMenu::IsWindows4() ? COLOR_3DFACE : COLOR_MENU);
}

// Both conditions count: a record can hold an image list and still show no picture while its
// source is -1. Source 0, a picture copied from a list, does count as a picture.
BOOL HasPicture(const CBitmapMenuItem* pItem)
{
  return pItem->m_nPictureSource != -1 && pItem->m_pImageList != NULL;
}

}  // namespace

void CBitmapMenu::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
  // itemData is cast to a record pointer by both looks, so items without one have to be turned
  // away here.
  if (lpDIS == NULL || lpDIS->itemData == 0 || lpDIS->CtlType != ODT_MENU)
    return;
  BOOL bPalette = (::GetDeviceCaps(lpDIS->hDC, RASTERCAPS) & RC_PALETTE) != 0;
  // The look is chosen anew for each item drawn, so changed system colours take effect at the next
  // paint without any stored state.
  if (CBitmapMenuLayout::ChooseLook(bPalette, FaceColour(), ::GetSysColor(COLOR_MENU)) ==
      CBitmapMenuLayout::lookFlat)
    DrawItemFlat(lpDIS);
  else
    DrawItemClassic(lpDIS);
}

// Only the presence of a checked bitmap matters: both looks then draw a radio dot instead of a
// tick, and the bitmap itself is not drawn. A failed query gives FALSE and so a tick.
BOOL CBitmapMenu::HasCheckBitmap(LPDRAWITEMSTRUCT lpDIS) const
{
  MENUITEMINFOW info;
  memset(&info, 0, sizeof(info));
  info.cbSize = sizeof(info);
  info.fMask = MIIM_CHECKMARKS;
  // For menu items the system passes the handle of the containing menu in hwndItem, so the command
  // is looked up in the popup being drawn; m_hMenu is the fallback when that is NULL.
  HMENU hMenu = (HMENU)lpDIS->hwndItem;
  return ::GetMenuItemInfoW(hMenu ? hMenu : m_hMenu, lpDIS->itemID, FALSE, &info) &&
         info.hbmpChecked != NULL;
}

void CBitmapMenu::DrawRadioDot(HDC hDC, int x, int y, COLORREF cr)
{
  HPEN hPen = ::CreatePen(PS_SOLID, 1, cr);
  HBRUSH hBrush = ::CreateSolidBrush(cr);
  // The old pen and brush are kept because a GDI object must be selected out of the DC before it
  // is deleted.
  HGDIOBJ hOldPen = ::SelectObject(hDC, hPen), hOldBrush = ::SelectObject(hDC, hBrush);
  ::Ellipse(hDC, x, y, x + 6, y + 6);
  ::SelectObject(hDC, hOldPen);
  ::SelectObject(hDC, hOldBrush);
  ::DeleteObject(hPen);
  ::DeleteObject(hBrush);
}

void CBitmapMenu::DrawTick(HDC hDC, int x, int y, COLORREF cr)
{
  HPEN hPen = ::CreatePen(PS_SOLID, 1, cr);
  HGDIOBJ hOldPen = ::SelectObject(hDC, hPen);
  // LineTo leaves out its end point, so + 3 paints exactly three pixels per column. Column 0
  // covers y + 2 to y + 4, column 2 reaches lowest with y + 4 to y + 6, and column 6 ends at y to
  // y + 2, which makes a tick 7 x 7 pixels in size.
  for (int i = 0; i < 7; ++i) {
    ::MoveToEx(hDC, x + i, y + CBitmapMenuLayout::TickTop(i), NULL);
    ::LineTo(hDC, x + i, y + CBitmapMenuLayout::TickTop(i) + 3);
  }
  ::SelectObject(hDC, hOldPen);
  ::DeleteObject(hPen);
}

// Returns NULL when the list yields no icon; DrawDisabledPicture accepts that and draws nothing.
HBITMAP CBitmapMenu::GetPictureBitmap(HDC hDC, const CBitmapMenuItem* pItem)
{
  HICON hIcon = ImageList_GetIcon(pItem->m_pImageList->GetSafeHandle(), pItem->m_nPictureIndex,
                                  ILD_NORMAL);
  if (hIcon == NULL)
    return NULL;
  HDC hMem = ::CreateCompatibleDC(hDC);
  // The bitmap is made from hDC, not hMem: a new memory DC holds a monochrome bitmap, and one
  // compatible with it would lose the colours.
  HBITMAP hBitmap = ::CreateCompatibleBitmap(hDC, m_cxPicture, m_cyPicture);
  HGDIOBJ hOld = ::SelectObject(hMem, hBitmap);
  ::DrawIconEx(hMem, 0, 0, hIcon, m_cxPicture, m_cyPicture, 0, ::GetSysColorBrush(COLOR_MENU),
               DI_NORMAL);
  ::SelectObject(hMem, hOld);
  ::DeleteDC(hMem);
  ::DestroyIcon(hIcon);
  // By now the bitmap is out of hMem. That matters because a bitmap can be selected into only one
  // DC at a time, and DrawDisabledPicture selects it into its own.
  return hBitmap;
}

void CBitmapMenu::DrawDisabledPicture(HDC hDC, int x, int y, int cx, int cy, HBITMAP hBitmap,
                                      COLORREF crBack)
{
  if (hBitmap == NULL)
    return;
  HDC hPicture = ::CreateCompatibleDC(hDC);
  HDC hMask = ::CreateCompatibleDC(hDC);
  // Copying colour to monochrome sets a bit to 1 where the source pixel equals the source DC's
  // background colour. The first copy marks one colour, and SRCPAINT then adds the second with OR.
  HBITMAP hMaskBitmap = ::CreateBitmap(cx, cy, 1, 1, NULL);
  HGDIOBJ hOldPicture = ::SelectObject(hPicture, hBitmap);
  HGDIOBJ hOldMask = ::SelectObject(hMask, hMaskBitmap);
  // Mask: 1 where the picture shows the face or the highlight colour, 0 on its shape.
  ::SetBkColor(hPicture, ::GetSysColor(COLOR_BTNFACE));
  ::BitBlt(hMask, 0, 0, cx, cy, hPicture, 0, 0, SRCCOPY);
  ::SetBkColor(hPicture, ::GetSysColor(COLOR_BTNHIGHLIGHT));
  ::BitBlt(hMask, 0, 0, cx, cy, hPicture, 0, 0, SRCPAINT);

  // One pixel wider and higher than the picture, to make room for the highlight copy drawn at an
  // offset of 1. A 16 x 15 picture clears 17 x 16 pixels.
  RECT rc = {x, y, x + cx + 1, y + cy + 1};
  Fill(hDC, rc, crBack);
  COLORREF crOldText = ::SetTextColor(hDC, RGB(0, 0, 0));
  // Must follow Fill, which changes the background colour. Copying monochrome to colour turns 0
  // bits into the text colour and 1 bits into the background colour, and the raster operation
  // needs them as pure black and white to choose between brush and destination.
  COLORREF crOldBk = ::SetBkColor(hDC, RGB(255, 255, 255));
  const int nColours[2] = {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
  // The order matters: pass 0 puts the highlight at x + 1, y + 1, and pass 1 lays the shadow over
  // it at x, y, leaving the highlight visible only along the lower right edges.
  for (int i = 0; i < 2; ++i) {
    HBRUSH hBrush = ::CreateSolidBrush(::GetSysColor(nColours[i]));
    HGDIOBJ hOldBrush = ::SelectObject(hDC, hBrush);
    // The brush where the mask is 0, the destination where it is 1.
    ::BitBlt(hDC, x + 1 - i, y + 1 - i, cx, cy, hMask, 0, 0, 0x00B8074A);
    ::SelectObject(hDC, hOldBrush);
    ::DeleteObject(hBrush);
  }
  ::SetTextColor(hDC, crOldText);
  ::SetBkColor(hDC, crOldBk);
  ::SelectObject(hPicture, hOldPicture);
  ::SelectObject(hMask, hOldMask);
  ::DeleteObject(hMaskBitmap);
  ::DeleteDC(hPicture);
  ::DeleteDC(hMask);
}

// dx and dy shift label and accelerator together; the classic look calls this twice to engrave
// grayed text. The font is built for each call and is also the one that the position of the extra
// images is measured with.
void CBitmapMenu::DrawItemText(HDC hDC, LPDRAWITEMSTRUCT lpDIS, const CBitmapMenuItem* pItem,
                               int dx, int dy, COLORREF crText)
{
  LOGFONTA lf;
  ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  // Id 0 means no bold item, so separators and other items with id 0 are not made bold by default.
  if (m_nBoldItem != 0 && lpDIS->itemID == m_nBoldItem)
    lf.lfWeight = FW_BOLD;
  HFONT hFont = ::CreateFontIndirectA(&lf);
  HGDIOBJ hOldFont = ::SelectObject(hDC, hFont);
  ::SetBkMode(hDC, TRANSPARENT);
  ::SetTextColor(hDC, crText);
  CMenuItemBoxes b = CBitmapMenuLayout::ItemBoxes(lpDIS->rcItem, m_cxPicture, m_cyPicture);
  std::wstring strLabel, strAccel;
  CBitmapMenuLayout::SplitItemText(pItem->m_strText, strLabel, strAccel);
  ::OffsetRect(&b.rcText, dx, dy);
  ::OffsetRect(&b.rcAccel, dx, dy);
  ::DrawTextW(hDC, strLabel.c_str(), (int)strLabel.size(), &b.rcText,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  if (pItem->m_strText.find(L'\t') != std::wstring::npos)
    ::DrawTextW(hDC, strAccel.c_str(), (int)strAccel.size(), &b.rcAccel,
                DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
  if (pItem->m_pExtraImages != NULL && pItem->m_pExtraImages->GetSafeHandle() != NULL) {
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(hDC, strLabel.c_str(), (int)strLabel.size(), &size);
    int cxImage = 0, cyImage = 0;
    HIMAGELIST hList = pItem->m_pExtraImages->GetSafeHandle();
    ImageList_GetIconSize(hList, &cxImage, &cyImage);
    // Starts from the already shifted text box, so the images follow dx, while their top is taken
    // from the item and ignores dy. With the label at 25, 40 px wide and a lead of 4, the first
    // image stands at 69.
    int x = b.rcText.left + size.cx + pItem->m_nExtraLead;
    for (int i = 0; i < ImageList_GetImageCount(hList); ++i, x += cxImage + pItem->m_nExtraGap)
      ImageList_Draw(hList, i, hDC, x, lpDIS->rcItem.top + pItem->m_nExtraTop, ILD_TRANSPARENT);
  }
  ::SelectObject(hDC, hOldFont);
  ::DeleteObject(hFont);
}

void CBitmapMenu::DrawCheckClassic(HDC hDC, const RECT& rcCheck, BOOL bSelected, BOOL bDot)
{
  // A copy, because DrawEdge takes a rectangle it may modify.
  RECT rc = rcCheck;
  Fill(hDC, rc, ::GetSysColor((bSelected || !IsWindows4()) ? COLOR_MENU : COLOR_3DLIGHT));
  if (IsWindows4())
    ::DrawEdge(hDC, &rc, BDR_SUNKENOUTER, BF_RECT);
  const COLORREF crText = ::GetSysColor(COLOR_MENUTEXT);
  if (bDot)
    DrawRadioDot(hDC, rc.left + 5, rc.top + 4, crText);
  else
    DrawTick(hDC, rc.left + 4, rc.top + 4, crText);
}

void CBitmapMenu::DrawCheckFlat(HDC hDC, const RECT& rcCheck, BOOL bDot)
{
  const COLORREF crHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
  Fill(hDC, rcCheck, CBitmapMenuLayout::LightenColour(crHighlight, 0.85));
  Frame(hDC, rcCheck, crHighlight);
  const COLORREF crText = ::GetSysColor(COLOR_MENUTEXT);
  if (bDot)
    DrawRadioDot(hDC, rcCheck.left + 5, rcCheck.top + 4, crText);
  else
    DrawTick(hDC, rcCheck.left + 5, rcCheck.top + 4, crText);
}

void CBitmapMenu::DrawItemClassic(LPDRAWITEMSTRUCT lpDIS)
{
  HDC hDC = lpDIS->hDC;
  const CBitmapMenuItem* pItem = reinterpret_cast<const CBitmapMenuItem*>(lpDIS->itemData);
  const RECT rc = lpDIS->rcItem;
  const COLORREF crBack = FaceColour();
  // A grayed item keeps its selected state.
  const BOOL bSelected = (lpDIS->itemState & ODS_SELECTED) != 0;
  const BOOL bGrayed = (lpDIS->itemState & ODS_GRAYED) != 0;
  const BOOL bChecked = (lpDIS->itemState & ODS_CHECKED) != 0;

  if (pItem->m_nFlags & MF_SEPARATOR) {
    Fill(hDC, rc, crBack);
    RECT rcEdge = rc;
    rcEdge.top += (rc.bottom - rc.top) / 2;
    ::DrawEdge(hDC, &rcEdge, EDGE_ETCHED, BF_TOP);
    return;
  }
  const BOOL bPicture = HasPicture(pItem);
  const CMenuItemBoxes b = CBitmapMenuLayout::ItemBoxes(rc, m_cxPicture, m_cyPicture);
  COLORREF crText = ::GetSysColor(COLOR_MENUTEXT);
  if (!bSelected) {
    Fill(hDC, rc, crBack);
    Frame(hDC, rc, crBack);
  } else {
    RECT rcHighlight = rc;
    // With a 16 px picture the highlight starts 21 px in, before the text at 25. Without picture
    // or check mark it spans the whole item.
    if (bPicture || bChecked)
      rcHighlight.left += m_cxPicture + 5;   // the picture column stays in the background
    Fill(hDC, rcHighlight, ::GetSysColor(COLOR_HIGHLIGHT));
    crText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
  }

  const COLORREF crShadow = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF crLight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  if (bPicture) {
    Frame(hDC, b.rcPicture, crBack);
    if (bGrayed) {
      Frame(hDC, b.rcPictureFrame, crBack);
      HBITMAP hBitmap = GetPictureBitmap(hDC, pItem);
      DrawDisabledPicture(hDC, rc.left + 2, rc.top + b.g, m_cxPicture, m_cyPicture, hBitmap,
                          crBack);
      ::DeleteObject(hBitmap);
    } else {
      if (bSelected) {
        Fill(hDC, b.rcPicture, crBack);
        // A picture item shows its check by the frame, not by a tick: light on top and left looks
        // raised, and the swapped colours look pressed in.
        if (IsWindows4())
          Frame3d(hDC, b.rcPictureFrame, bChecked ? crShadow : crLight,
                  bChecked ? crLight : crShadow);
      } else if (bChecked) {
        Fill(hDC, b.rcPicture, ::GetSysColor(COLOR_3DLIGHT));
        if (IsWindows4())
          Frame3d(hDC, b.rcPictureFrame, crShadow, crLight);
      } else {
        Fill(hDC, b.rcPicture, crBack);
        Frame(hDC, b.rcPictureFrame, crBack);
      }
      ImageList_Draw(pItem->m_pImageList->GetSafeHandle(), pItem->m_nPictureIndex, hDC,
                     rc.left + 2, rc.top + b.g, ILD_TRANSPARENT);
    }
  } else if (bChecked) {
    DrawCheckClassic(hDC, b.rcCheckClassic, bSelected, HasCheckBitmap(lpDIS));
  }

  // Engraved text needs the light copy first, one pixel right and down, with the grey text over
  // it. On the selection bar a grayed item gets a single copy in the face colour instead.
  if (bGrayed && !bSelected) {
    DrawItemText(hDC, lpDIS, pItem, 1, 1, crLight);
    DrawItemText(hDC, lpDIS, pItem, 0, 0, m_crGreyText);
  } else {
    DrawItemText(hDC, lpDIS, pItem, 0, 0, bGrayed ? crBack : crText);
  }
}

void CBitmapMenu::DrawItemFlat(LPDRAWITEMSTRUCT lpDIS)
{
  const CBitmapMenuItem* pItem = reinterpret_cast<const CBitmapMenuItem*>(lpDIS->itemData);
  const RECT rc = lpDIS->rcItem;
  const BOOL bGrayed = (lpDIS->itemState & ODS_GRAYED) != 0;
  // Unlike in the classic look, a grayed item is not shown as selected here.
  const BOOL bSelected = !bGrayed && (lpDIS->itemState & ODS_SELECTED) != 0;
  const BOOL bChecked = (lpDIS->itemState & ODS_CHECKED) != 0;
  // Grayed items are composed off screen and shown in one copy.
  COffscreenDC* pOffscreen = NULL;
  if (bGrayed)
    pOffscreen = new COffscreenDC(CDC::FromHandle(lpDIS->hDC), rc);
  // Both DCs are drawn to with the same item coordinates, so the code below need not know which
  // one it has.
  HDC hDC = pOffscreen ? pOffscreen->m_hDC : lpDIS->hDC;

  const COLORREF crMenu = ::GetSysColor(COLOR_MENU), crFace = FaceColour();
  const COLORREF crHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF crSelection = CBitmapMenuLayout::LightenColour(crHighlight, 0.7);
  const CMenuItemBoxes b = CBitmapMenuLayout::ItemBoxes(rc, m_cxPicture, m_cyPicture);

  if (pItem->m_nFlags & MF_SEPARATOR) {
    Fill(hDC, rc, crMenu);
    RECT rcEdge = rc;
    rcEdge.top += (rc.bottom - rc.top) / 2;
    // The line starts where labels do: for a 16 px picture the column ends at 21, and 4 more gives
    // 25.
    rcEdge.left = b.rcColumn.right + 4;
    ::DrawEdge(hDC, &rcEdge, EDGE_ETCHED, BF_TOP);
    Fill(hDC, b.rcColumn, crFace);
    Frame(hDC, b.rcColumn, crFace);
  } else {
    if (!bSelected) {
      Fill(hDC, rc, crMenu);
      Fill(hDC, b.rcColumn, crFace);
      Frame(hDC, rc, crMenu);
      // The column is framed last because the frame around the whole item has just painted the
      // menu colour over the column's outer edge.
      Frame(hDC, b.rcColumn, crFace);
    } else {
      Fill(hDC, rc, crSelection);
      Frame(hDC, rc, crHighlight);
    }
    if (HasPicture(pItem)) {
      Frame(hDC, b.rcPicture, crFace);
      if (bGrayed) {
        Frame(hDC, b.rcPictureFrame, crFace);
        HBITMAP hBitmap = GetPictureBitmap(hDC, pItem);
        DrawDisabledPicture(hDC, rc.left + 2, rc.top + b.g, m_cxPicture, m_cyPicture, hBitmap,
                            crFace);
        ::DeleteObject(hBitmap);
      } else {
        if (bSelected) {
          Fill(hDC, b.rcPicture, crSelection);
          if (IsWindows4() && bChecked) {
            RECT rcBox = {rc.left, rc.top, rc.left + m_cxPicture + 4, rc.bottom};
            Frame(hDC, rcBox, crHighlight);
          }
        } else if (bChecked) {
          RECT rcBox = {rc.left + 1, rc.top, rc.left + m_cxPicture + 4, rc.bottom - 1};
          // The checked box is a lighter tint than the selection: a channel of 0 becomes 216 at
          // 0.85 but 178 at 0.7.
          Fill(hDC, rcBox, CBitmapMenuLayout::LightenColour(crHighlight, 0.85));
          Frame(hDC, rcBox, crHighlight);
        } else {
          Fill(hDC, b.rcPicture, crFace);
          Frame(hDC, b.rcPictureFrame, crFace);
        }
        ImageList_Draw(pItem->m_pImageList->GetSafeHandle(), pItem->m_nPictureIndex, hDC,
                       rc.left + 3, rc.top + b.g, ILD_TRANSPARENT);
      }
    } else if (bChecked) {
      DrawCheckFlat(hDC, b.rcCheckFlat, HasCheckBitmap(lpDIS));
    }
    // Selected items keep the normal menu text colour, since their background is only a light tint
    // of the highlight.
    DrawItemText(hDC, lpDIS, pItem, 0, 0,
                 bGrayed ? m_crGreyText : ::GetSysColor(COLOR_MENUTEXT));
  }
  delete pOffscreen;   // copies the item to the screen
}
