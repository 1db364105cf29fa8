// Paths of the built libraries and the source tree, as Windows paths under Wine.
#pragma once

#include "compat/Win32Compat.h"

#include <string>

// The build passes Unix paths; Wine's Z: drive is the Unix root.
inline std::string WinPath(const char* pszUnix) {
  std::string s = pszUnix;
  if (!s.empty() && s[0] == '/') s = "Z:" + s;
  for (char& c : s) {
    if (c == '/') c = '\\';
  }
  return s;
}

inline std::string SourcePath(const char* pszRelative) { return WinPath(VORN_TEST_SOURCE_DIR) + "\\" + pszRelative; }

// Size of a picture file as the system loads it; 0 x 0 when it does not load.
inline SIZE BitmapFileSize(const std::string& strPath) {
  SIZE sz = {0, 0};
  HBITMAP h = (HBITMAP)LoadImageA(NULL, strPath.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
  BITMAP bm;
  if (h != NULL && GetObjectA(h, sizeof(bm), &bm) != 0) {
    sz.cx = bm.bmWidth;
    sz.cy = bm.bmHeight;
  }
  if (h != NULL) DeleteObject(h);
  return sz;
}

inline SIZE BitmapSize(HBITMAP h) {
  SIZE sz = {0, 0};
  BITMAP bm;
  if (h != NULL && GetObjectA(h, sizeof(bm), &bm) != 0) {
    sz.cx = bm.bmWidth;
    sz.cy = bm.bmHeight;
  }
  return sz;
}

// An export as a typed function pointer (by name, or by ordinal through MAKEINTRESOURCEA).
template <typename T>
T BindExport(HMODULE h, LPCSTR pszNameOrOrdinal) {
  return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(h, pszNameOrOrdinal)));
}
