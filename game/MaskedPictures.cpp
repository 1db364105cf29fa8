// The masked pictures' sheets: a cell per picture, copied on its first draw.
#include "game/MaskedPictures.h"

CMaskedPictures::CMaskedPictures(int nPictures, int nCellWidth, int nCellHeight)
    : m_nCellWidth(nCellWidth), m_nCellHeight(nCellHeight), m_hdcSheet(NULL), m_hdcMask(NULL),
      m_hSheet(NULL), m_hMaskSheet(NULL), m_hOldSheet(NULL), m_hOldMask(NULL),
      m_asizeCopied(nPictures, SIZE{0, 0}) {}

CMaskedPictures::~CMaskedPictures() { Free(); }

void CMaskedPictures::Free() {
  // Each bitmap leaves its DC before it is deleted: a selected bitmap cannot be.
  if (m_hdcSheet != NULL) {
    ::SelectObject(m_hdcSheet, m_hOldSheet);
    ::DeleteDC(m_hdcSheet);
  }
  if (m_hdcMask != NULL) {
    ::SelectObject(m_hdcMask, m_hOldMask);
    ::DeleteDC(m_hdcMask);
  }
  if (m_hSheet != NULL) ::DeleteObject(m_hSheet);
  if (m_hMaskSheet != NULL) ::DeleteObject(m_hMaskSheet);
  m_hdcSheet = m_hdcMask = NULL;
  m_hSheet = m_hMaskSheet = NULL;
  m_hOldSheet = m_hOldMask = NULL;
  for (SIZE& size : m_asizeCopied) size.cx = size.cy = 0;
}

// The colour sheet is of the screen's format, as the off-screen pictures it is drawn into are.
BOOL CMaskedPictures::CreateSheets() {
  HDC hdcScreen = ::GetDC(NULL);
  m_hdcSheet = ::CreateCompatibleDC(hdcScreen);
  m_hdcMask = ::CreateCompatibleDC(hdcScreen);
  int nWidth = (int)m_asizeCopied.size() * m_nCellWidth;
  m_hSheet = ::CreateCompatibleBitmap(hdcScreen, nWidth, m_nCellHeight);
  m_hMaskSheet = ::CreateBitmap(nWidth, m_nCellHeight, 1, 1, NULL);
  ::ReleaseDC(NULL, hdcScreen);
  if (m_hdcSheet == NULL || m_hdcMask == NULL || m_hSheet == NULL || m_hMaskSheet == NULL) {
    Free();
    return FALSE;
  }
  m_hOldSheet = ::SelectObject(m_hdcSheet, m_hSheet);
  m_hOldMask = ::SelectObject(m_hdcMask, m_hMaskSheet);
  return TRUE;
}

// The cell gets what a masked copy of the picture puts over a black target: the picture (black
// where it does not reach) turned black where the mask is white. The mask cell is white where
// the mask does not reach, so the target keeps its pixels there as it would under the mask.
BOOL CMaskedPictures::CopyPicture(int nPicture, int w, int h, HBITMAP hPicture, HBITMAP hMask,
                                COLORREF crKey) {
  if (m_hdcSheet == NULL && !CreateSheets()) return FALSE;
  int xCell = nPicture * m_nCellWidth;
  HDC hdcPicture = ::CreateCompatibleDC(m_hdcSheet);
  if (hdcPicture == NULL) return FALSE;
  HGDIOBJ hOld = ::SelectObject(hdcPicture, hPicture);
  ::PatBlt(m_hdcSheet, xCell, 0, w, h, BLACKNESS);
  ::BitBlt(m_hdcSheet, xCell, 0, w, h, hdcPicture, 0, 0, SRCCOPY);
  // Monochrome to colour turns 1 bits into the target's background and 0 bits into its text
  // colour; colour to monochrome turns the source's background colour into 1 bits.
  ::SetBkColor(m_hdcSheet, RGB(0, 0, 0));
  ::SetTextColor(m_hdcSheet, RGB(255, 255, 255));
  if (hMask != NULL) {
    ::SelectObject(hdcPicture, hMask);
    ::PatBlt(m_hdcMask, xCell, 0, w, h, WHITENESS);
    ::BitBlt(m_hdcMask, xCell, 0, w, h, hdcPicture, 0, 0, SRCCOPY);
    ::BitBlt(m_hdcSheet, xCell, 0, w, h, hdcPicture, 0, 0, SRCAND);
  } else {
    ::SetBkColor(m_hdcSheet, crKey);
    ::BitBlt(m_hdcMask, xCell, 0, w, h, m_hdcSheet, xCell, 0, SRCCOPY);
    ::SetBkColor(m_hdcSheet, RGB(0, 0, 0));
    ::BitBlt(m_hdcSheet, xCell, 0, w, h, m_hdcMask, xCell, 0, SRCAND);
  }
  ::SelectObject(hdcPicture, hOld);
  ::DeleteDC(hdcPicture);
  m_asizeCopied[nPicture].cx = w;
  m_asizeCopied[nPicture].cy = h;
  return TRUE;
}

void CMaskedPictures::Draw(HDC hdc, int x, int y, int w, int h, int nPicture, HBITMAP hPicture,
                         HBITMAP hMask, COLORREF crKey) {
  if (hPicture == NULL || nPicture < 0 || nPicture >= (int)m_asizeCopied.size() || w <= 0 ||
      h <= 0 || w > m_nCellWidth || h > m_nCellHeight)
    return;
  const SIZE& size = m_asizeCopied[nPicture];
  if ((size.cx != w || size.cy != h) && !CopyPicture(nPicture, w, h, hPicture, hMask, crKey))
    return;
  int xCell = nPicture * m_nCellWidth;
  COLORREF crOldBk = ::SetBkColor(hdc, RGB(255, 255, 255));
  COLORREF crOldText = ::SetTextColor(hdc, RGB(0, 0, 0));
  ::BitBlt(hdc, x, y, w, h, m_hdcMask, xCell, 0, SRCAND);
  ::BitBlt(hdc, x, y, w, h, m_hdcSheet, xCell, 0, SRCPAINT);
  ::SetBkColor(hdc, crOldBk);
  ::SetTextColor(hdc, crOldText);
}
