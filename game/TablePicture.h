// CTablePicture: a PNG picture of the program folder (chat bubbles, waiting frames) held as a
// 32-bit bitmap with premultiplied alpha, mirrored on demand and drawn stretched and smoothed
// with its alpha over the target.
#pragma once

#include "compat/Win32Compat.h"

class CTablePicture {
 public:
  CTablePicture();
  ~CTablePicture();
  // Loads a PNG file; FALSE (and an empty picture) when it cannot be read.
  BOOL Load(LPCSTR pszPath);
  void Mirror();   // left to right
  void Free();
  BOOL IsValid() const { return m_hBitmap != NULL; }
  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  void Draw(HDC hdc, const RECT& rect) const;
  CTablePicture& operator=(const CTablePicture& other);

 private:
  CTablePicture(const CTablePicture&) = delete;
  HBITMAP m_hBitmap;
  DWORD* m_pBits;  // top-down BGRA rows, premultiplied
  int m_nWidth, m_nHeight;
};
