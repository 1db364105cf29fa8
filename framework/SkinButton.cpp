// Skinned push buttons: the state's picture keyed over the parent's background.
#include "framework/SkinButton.h"

#include "framework/GameSkinLibrary.h"
#include "skin/TableSkin.h"

namespace {

const COLORREF kButtonKey = RGB(255, 0, 255);

int GetSkinButtonState(UINT nItemState) {
  if (nItemState & ODS_DISABLED) return TABLESKIN_STATE_DISABLED;
  if (nItemState & ODS_SELECTED) return TABLESKIN_STATE_PRESSED;
  return TABLESKIN_STATE_NORMAL;
}

}  // namespace

BOOL DrawSkinButton(const DRAWITEMSTRUCT* pItem) {
  if (pItem == NULL) return FALSE;
  HBITMAP hPicture = CSkinLibrary::GetResFromID(TABLESKIN_RES_BUTTON, (int)pItem->CtlID,
                                                GetSkinButtonState(pItem->itemState));
  BITMAP bm;
  if (hPicture == NULL || ::GetObjectA(hPicture, sizeof(bm), &bm) == 0 || bm.bmWidth <= 0 ||
      bm.bmHeight <= 0)
    return FALSE;
  const RECT& rc = pItem->rcItem;
  int w = rc.right - rc.left, h = rc.bottom - rc.top;
  HWND hParent = ::GetParent(pItem->hwndItem);
  HDC hdcBack = hParent != NULL ? CSkinLibrary::GetBackgroundDC(hParent) : NULL;
  if (hdcBack != NULL) {
    RECT rcInParent = rc;
    ::MapWindowPoints(pItem->hwndItem, hParent, (LPPOINT)&rcInParent, 2);
    ::BitBlt(pItem->hDC, rc.left, rc.top, w, h, hdcBack, rcInParent.left, rcInParent.top, SRCCOPY);
  }
  HDC hdcPicture = ::CreateCompatibleDC(pItem->hDC);
  HGDIOBJ hOld = ::SelectObject(hdcPicture, hPicture);
  ::TransparentBlt(pItem->hDC, rc.left, rc.top, w, h, hdcPicture, 0, 0, bm.bmWidth, bm.bmHeight,
                   kButtonKey);
  ::SelectObject(hdcPicture, hOld);
  ::DeleteDC(hdcPicture);
  return TRUE;
}
