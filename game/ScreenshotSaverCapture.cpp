// The screenshot saver's capture: the desktop copied into a bitmap and read as a DIB.
#include "game/ScreenshotSaver.h"

#include "net/DailyLog.h"

#include <vector>

// Copies the screen into a bitmap, reads that back as bottom-up rows, converts them to RGB and
// hands them to WriteRgbToJpeg. The GDI objects are released before the conversion, so the early
// returns after it leave nothing open. The caller gets no result; failures after the screen DC is
// obtained go to the log.
void CaptureScreenToJpeg(LPCSTR pszPath, int nQuality) {
  HWND hDesktop = GetDesktopWindow();
  HDC hdcScreen = GetDC(hDesktop);
  if (hdcScreen == NULL) return;
  int nBits = GetDeviceCaps(hdcScreen, BITSPIXEL);
  int nWidth = GetDeviceCaps(hdcScreen, HORZRES);
  int nHeight = GetDeviceCaps(hdcScreen, VERTRES);
  HDC hdcMem = CreateCompatibleDC(hdcScreen);
  HBITMAP hBitmap = CreateCompatibleBitmap(hdcScreen, nWidth, nHeight);
  std::vector<BYTE> dib;
  BOOL bRead = FALSE;
  if (hdcMem != NULL && hBitmap != NULL && nWidth > 0 && nHeight > 0) {
    HGDIOBJ hOld = SelectObject(hdcMem, hBitmap);
    BitBlt(hdcMem, 0, 0, nWidth, nHeight, hdcScreen, 0, 0, SRCCOPY);
    // GetDIBits requires that the bitmap is not selected into a DC, so it is taken out first.
    SelectObject(hdcMem, hOld);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);  // 40
    bi.bmiHeader.biWidth = nWidth;
    bi.bmiHeader.biHeight = nHeight;  // positive: rows bottom-up
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = (WORD)nBits;
    // With BI_RGB, 16-bit pixels arrive as five bits per channel, the layout ConvertScreenBits
    // unpacks.
    bi.bmiHeader.biCompression = BI_RGB;
    // Must stay the same formula as in ConvertScreenBits, which walks this buffer by it.
    size_t nStride = ((size_t)nWidth * nBits + 31) / 32 * 4;
    dib.resize(nStride * nHeight);
    // Room for a colour table behind the header at depths that have one.
    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    memcpy(info.data(), &bi, sizeof(BITMAPINFOHEADER));
    bRead = GetDIBits(hdcMem, hBitmap, 0, nHeight, dib.data(), (BITMAPINFO*)info.data(),
                      DIB_RGB_COLORS) != 0;
  }
  if (hdcMem != NULL) DeleteDC(hdcMem);
  if (hBitmap != NULL) DeleteObject(hBitmap);
  ReleaseDC(hDesktop, hdcScreen);
  if (!bRead) {
    LogPrintf("Screenshot: the screen could not be read");
    return;
  }
  std::vector<BYTE> rgb((size_t)nWidth * nHeight * 3);
  if (!ConvertScreenBits(dib.data(), nWidth, nHeight, nBits, rgb.data())) {
    LogPrintf("Screenshot: a screen of %d bits per pixel is not saved", nBits);
    return;
  }
  WriteRgbToJpeg(pszPath, rgb.data(), nWidth, nHeight, nQuality);
}
