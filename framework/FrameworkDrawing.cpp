// Transparent copies, bitmap tiling and text measuring.
#include "framework/FrameworkDrawing.h"

// Turns the colour copy black where the mask is white, clears the target where the mask is
// black, then ORs the two.
// Monochrome-to-colour copies turn 1 bits into the background and 0 bits into the text colour.
static void CopyMasked(HDC hdcDest, int x, int y, int nWidth, int nHeight, HDC hdcMask,
                       int xMask, int yMask, HDC hdcColor) {
  SetBkColor(hdcColor, RGB(0, 0, 0));
  SetTextColor(hdcColor, RGB(255, 255, 255));
  BitBlt(hdcColor, 0, 0, nWidth, nHeight, hdcMask, xMask, yMask, SRCAND);
  COLORREF crOldBk = SetBkColor(hdcDest, RGB(255, 255, 255));
  COLORREF crOldText = SetTextColor(hdcDest, RGB(0, 0, 0));
  BitBlt(hdcDest, x, y, nWidth, nHeight, hdcMask, xMask, yMask, SRCAND);
  BitBlt(hdcDest, x, y, nWidth, nHeight, hdcColor, 0, 0, SRCPAINT);
  SetBkColor(hdcDest, crOldBk);
  SetTextColor(hdcDest, crOldText);
}

// A memory DC with a colour bitmap of the region's size holding the source region.
struct RegionCopy {
  HDC hdc = nullptr;
  HBITMAP hBitmap = nullptr;
  HGDIOBJ hOld = nullptr;
  RegionCopy(HDC hdcDest, int nWidth, int nHeight, HDC hdcSrc, int xSrc, int ySrc) {
    hdc = CreateCompatibleDC(hdcDest);
    hBitmap = CreateCompatibleBitmap(hdcDest, nWidth, nHeight);
    hOld = SelectObject(hdc, hBitmap);
    BitBlt(hdc, 0, 0, nWidth, nHeight, hdcSrc, xSrc, ySrc, SRCCOPY);
  }
  ~RegionCopy() {
    SelectObject(hdc, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hdc);
  }
};

void TransparentBltDC(HDC hdcDest, int x, int y, int nWidth, int nHeight, HDC hdcSrc, int xSrc,
                      int ySrc, COLORREF crKey) {
  if (nWidth <= 0 || nHeight <= 0) return;
  RegionCopy color(hdcDest, nWidth, nHeight, hdcSrc, xSrc, ySrc);
  HDC hdcMask = CreateCompatibleDC(hdcDest);
  HBITMAP hMask = CreateBitmap(nWidth, nHeight, 1, 1, nullptr);
  HGDIOBJ hOldMask = SelectObject(hdcMask, hMask);
  // Colour-to-monochrome: pixels of the background colour become white, the others black.
  SetBkColor(color.hdc, crKey);
  BitBlt(hdcMask, 0, 0, nWidth, nHeight, color.hdc, 0, 0, SRCCOPY);
  CopyMasked(hdcDest, x, y, nWidth, nHeight, hdcMask, 0, 0, color.hdc);
  SelectObject(hdcMask, hOldMask);
  DeleteObject(hMask);
  DeleteDC(hdcMask);
}

void TransparentBltBitmap(HDC hdcDest, int x, int y, int nWidth, int nHeight, HBITMAP hBitmap,
                          COLORREF crKey) {
  if (hBitmap == nullptr) return;
  HDC hdcSrc = CreateCompatibleDC(hdcDest);
  HGDIOBJ hOld = SelectObject(hdcSrc, hBitmap);
  TransparentBltDC(hdcDest, x, y, nWidth, nHeight, hdcSrc, 0, 0, crKey);
  SelectObject(hdcSrc, hOld);
  DeleteDC(hdcSrc);
}

void TransparentBltMask(HDC hdcDest, int x, int y, int nWidth, int nHeight, HDC hdcSrc,
                        HDC hdcMask, int xSrc, int ySrc) {
  if (nWidth <= 0 || nHeight <= 0) return;
  RegionCopy color(hdcDest, nWidth, nHeight, hdcSrc, xSrc, ySrc);
  CopyMasked(hdcDest, x, y, nWidth, nHeight, hdcMask, xSrc, ySrc, color.hdc);
}

// n mod m for m > 0, never negative, so the grid stays anchored left of and above the origin.
static int PositiveMod(int n, int m) {
  int r = n % m;
  return r < 0 ? r + m : r;
}

void TileBitmap(HDC hdc, const RECT& rect, HBITMAP hBitmap, COLORREF crFill) {
  BITMAP bm = {};
  if (hBitmap == nullptr || GetObjectA(hBitmap, sizeof(bm), &bm) == 0 || bm.bmWidth <= 0 ||
      bm.bmHeight <= 0) {
    HBRUSH hBrush = CreateSolidBrush(crFill);
    FillRect(hdc, &rect, hBrush);
    DeleteObject(hBrush);
    return;
  }
  HDC hdcMem = CreateCompatibleDC(hdc);
  HGDIOBJ hOld = SelectObject(hdcMem, hBitmap);
  for (int y = rect.top; y < rect.bottom;) {
    int ySrc = PositiveMod(y, bm.bmHeight);
    int nHeight = bm.bmHeight - ySrc;
    if (nHeight > rect.bottom - y) nHeight = rect.bottom - y;
    for (int x = rect.left; x < rect.right;) {
      int xSrc = PositiveMod(x, bm.bmWidth);
      int nWidth = bm.bmWidth - xSrc;
      if (nWidth > rect.right - x) nWidth = rect.right - x;
      BitBlt(hdc, x, y, nWidth, nHeight, hdcMem, xSrc, ySrc, SRCCOPY);
      x += nWidth;
    }
    y += nHeight;
  }
  SelectObject(hdcMem, hOld);
  DeleteDC(hdcMem);
}

SIZE GetTextSize(HDC hdc, HFONT hFont, LPCSTR pszText) {
  SIZE size = {0, 0};
  if (hdc == nullptr || pszText == nullptr) return size;
  HGDIOBJ hOld = hFont != nullptr ? SelectObject(hdc, hFont) : nullptr;
  GetTextExtentPoint32A(hdc, pszText, lstrlenA(pszText), &size);
  if (hOld != nullptr) SelectObject(hdc, hOld);
  return size;
}
