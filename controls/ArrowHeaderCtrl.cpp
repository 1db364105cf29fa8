// The report lists' header: item text with a sort arrow on the sort column.
#include "controls/ArrowHeaderCtrl.h"

// Paints one owner-drawn header item: button-face background, then the text, then a two-pen arrow
// if the item is the sort column. Every distance is a multiple of the width of a space in the DC's
// font, so margin and arrow scale together. DrawItem reads both sort members at each painting;
// assigning them does not repaint the header.
IMPLEMENT_DYNAMIC(CArrowHeaderCtrl, CHeaderCtrl)

void CArrowHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  // RestoreDC at the end takes the clip region back out of the DC.
  int nSavedDC = pDC->SaveDC();
  CRect rcItem(lpDrawItemStruct->rcItem);
  CRgn rgnClip;
  rgnClip.CreateRectRgnIndirect(&rcItem);
  pDC->SelectClipRgn(&rgnClip);
  CBrush brushFace(::GetSysColor(COLOR_BTNFACE));
  pDC->FillRect(&rcItem, &brushFace);

  const int nSpace = pDC->GetTextExtent(" ", 1).cx;
  const int nMargin = nSpace * 2;
  const BOOL bSortColumn = (int)lpDrawItemStruct->itemID == m_nSortColumn;

  char szText[256] = "";
  HDITEM item = {};
  item.mask = HDI_TEXT | HDI_FORMAT;
  item.pszText = szText;
  // The zeroed buffer's last byte stays free as a terminator.
  item.cchTextMax = 255;
  GetItem(lpDrawItemStruct->itemID, &item);
  UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP | DT_END_ELLIPSIS;
  if ((item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT)
    nFormat |= DT_RIGHT;
  else if ((item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER)
    nFormat |= DT_CENTER;
  else
    nFormat |= DT_LEFT;

  CRect rcText(rcItem);
  if (lpDrawItemStruct->itemState & ODS_SELECTED) {  // pressed: the text moves
    rcText.left += 1;
    rcText.top += 2;
    rcText.right += 1;
  }
  rcText.left += nMargin;
  rcText.right -= nMargin;
  // With a 4 px space and an item from 0 to 100, the text ends at 100 - 8 - 24 = 68 and the upward
  // arrow spans 78 to 88.
  if (bSortColumn) rcText.right -= nSpace * 6;  // room for the arrow
  if (rcText.left < rcText.right) pDC->DrawText(szText, -1, &rcText, nFormat);

  if (bSortColumn) {
    const int R = rcItem.right, B = rcItem.bottom, s = nSpace, m = nMargin;
    CPen penHighlight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen penShadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen* pOldPen = pDC->SelectObject(&penHighlight);
    if (m_bSortAscending) {  // pointing up
      pDC->MoveTo(R - 4 * s, m - 1);
      pDC->LineTo(R - 3 * s, B - m);
      pDC->LineTo(R - 5 * s - 2, B - m);
      pDC->SelectObject(&penShadow);
      pDC->MoveTo(R - 5 * s - 1, B - m - 1);
      pDC->LineTo(R - 4 * s, m - 2);
    } else {  // pointing down
      pDC->MoveTo(R - 3 * s, m - 1);
      pDC->LineTo(R - 4 * s - 1, B - m + 1);
      pDC->SelectObject(&penShadow);
      pDC->MoveTo(R - 4 * s - 1, B - m);
      pDC->LineTo(R - 5 * s - 1, m - 1);
      pDC->LineTo(R - 3 * s, m - 1);
    }
    // Both pens are destroyed at the end of this block, so neither may still be selected then.
    pDC->SelectObject(pOldPen);
  }
  pDC->RestoreDC(nSavedDC);
}
