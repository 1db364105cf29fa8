// A window's pixels as the screen shows them, and PNG artifacts of them, for the Wine tests
// that check what a player sees. The including test includes stb_image_write.h (with its
// implementation) first and defines VORN_TEST_BINARY_DIR, under whose artifacts/ the pictures go.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace window_pixels {

// A Unix path as Wine's Windows programs name it: the root of the file system is drive Z:.
inline std::string WinPath(const std::string& strUnix) {
  std::string s = strUnix;
  if (!s.empty() && s[0] == '/') s = "Z:" + s;
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}

// The client area's w x h pixels as 0xRRGGBB, top row first.
inline std::vector<DWORD> Capture(HWND hWnd, int w, int h) {
  std::vector<DWORD> px((size_t)w * h);
  HDC hdcWnd = ::GetDC(hWnd);
  HDC hdcMem = ::CreateCompatibleDC(hdcWnd);
  HBITMAP hBmp = ::CreateCompatibleBitmap(hdcWnd, w, h);
  HGDIOBJ hOld = ::SelectObject(hdcMem, hBmp);
  ::BitBlt(hdcMem, 0, 0, w, h, hdcWnd, 0, 0, SRCCOPY);
  ::SelectObject(hdcMem, hOld);
  BITMAPINFO bi;
  memset(&bi, 0, sizeof(bi));
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  ::GetDIBits(hdcMem, hBmp, 0, h, px.data(), &bi, DIB_RGB_COLORS);
  ::DeleteObject(hBmp);
  ::DeleteDC(hdcMem);
  ::ReleaseDC(hWnd, hdcWnd);
  for (DWORD& p : px) p &= 0xFFFFFF;
  return px;
}

// Writes the pixels as artifacts/<name> of the test build; TRUE when the file was written.
inline BOOL SaveArtifact(const std::vector<DWORD>& px, int w, int h, const char* pszName) {
  std::vector<BYTE> rgb(px.size() * 3);
  for (size_t i = 0; i < px.size(); i++) {
    rgb[3 * i] = (BYTE)(px[i] >> 16);
    rgb[3 * i + 1] = (BYTE)(px[i] >> 8);
    rgb[3 * i + 2] = (BYTE)px[i];
  }
  std::string strDir = std::string(VORN_TEST_BINARY_DIR) + "/artifacts";
  ::CreateDirectoryA(WinPath(strDir).c_str(), NULL);
  std::string strPath = WinPath(strDir + "/" + pszName);
  return stbi_write_png(strPath.c_str(), w, h, 3, rgb.data(), w * 3) != 0;
}

}  // namespace window_pixels
