// PNG pictures of the table: decoded with stb_image into a top-down 32-bit DIB section whose
// colours are premultiplied by their alpha, as AlphaBlend expects.
#include "game/TablePicture.h"

#include <string.h>

#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO_WARNINGS
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "net/DailyLog.h"

// Holds one picture as a GDI bitmap together with a direct pointer to its pixels. Load and
// assignment first empty the object, then build a new DIB section and fill its pixels; Mirror
// changes them in place and Draw blends them onto a target. Bitmap, pointer and size are set and
// cleared together, and a null bitmap means an empty picture, which Mirror and Draw pass over.
CTablePicture::CTablePicture() : m_hBitmap(NULL), m_pBits(nullptr), m_nWidth(0), m_nHeight(0) {}

CTablePicture::~CTablePicture() { Free(); }

void CTablePicture::Free() {
  if (m_hBitmap != NULL) ::DeleteObject(m_hBitmap);
  m_hBitmap = NULL;
  // The pixels belong to the DIB section and go with it, so the pointer must not outlive the
  // bitmap.
  m_pBits = nullptr;
  m_nWidth = m_nHeight = 0;
}

static HBITMAP CreateTopDownDib(int cx, int cy, DWORD** ppBits) {
  BITMAPINFO bi;
  memset(&bi, 0, sizeof(bi));
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = cx;
  // A negative height puts the top row first, the order in which stb_image delivers its rows.
  bi.bmiHeader.biHeight = -cy;
  bi.bmiHeader.biPlanes = 1;
  // At 32 bits a row has no padding, so pixel (x, y) is at y * width + x.
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* pv = nullptr;
  HBITMAP h = ::CreateDIBSection(NULL, &bi, DIB_RGB_COLORS, &pv, NULL, 0);
  *ppBits = (DWORD*)pv;
  return h;
}

BOOL CTablePicture::Load(LPCSTR pszPath) {
  Free();
  FILE* pFile = fopen(pszPath, "rb");
  if (pFile == nullptr) {
    LogPrintf("Table: picture %s not found", pszPath);
    return FALSE;
  }
  int cx = 0, cy = 0, n = 0;
  // The last argument asks for RGBA whatever the file holds; n receives the file's own channel
  // count.
  unsigned char* pPixels = stbi_load_from_file(pFile, &cx, &cy, &n, 4);
  fclose(pFile);
  // The limit also keeps the index arithmetic within int: 4096 * 4096 * 4 is 67,108,864.
  if (pPixels == nullptr || cx <= 0 || cy <= 0 || cx > 4096 || cy > 4096) {
    LogPrintf("Table: picture %s is not a readable PNG", pszPath);
    if (pPixels) stbi_image_free(pPixels);
    return FALSE;
  }
  m_hBitmap = CreateTopDownDib(cx, cy, &m_pBits);
  if (m_hBitmap == NULL) {
    stbi_image_free(pPixels);
    return FALSE;
  }
  m_nWidth = cx;
  m_nHeight = cy;
  for (int i = 0; i < cx * cy; i++) {
    const unsigned char* p = pPixels + 4 * i;
    DWORD a = p[3];
    // Red 200 at alpha 128 becomes 200 * 128 / 255 = 100; a fully transparent pixel becomes 0.
    DWORD r = p[0] * a / 255, g = p[1] * a / 255, b = p[2] * a / 255;
    m_pBits[i] = (a << 24) | (r << 16) | (g << 8) | b;
  }
  stbi_image_free(pPixels);
  return TRUE;
}

void CTablePicture::Mirror() {
  if (m_pBits == nullptr) return;
  ::GdiFlush();
  for (int y = 0; y < m_nHeight; y++) {
    DWORD* pRow = m_pBits + (size_t)y * m_nWidth;
    // Half the width is enough, as each step swaps a pair: of 5 columns, 0 and 4, then 1 and 3
    // change places and 2 stays.
    for (int x = 0; x < m_nWidth / 2; x++) {
      DWORD t = pRow[x];
      pRow[x] = pRow[m_nWidth - 1 - x];
      pRow[m_nWidth - 1 - x] = t;
    }
  }
}

CTablePicture& CTablePicture::operator=(const CTablePicture& other) {
  // Without this test, Free would destroy the pixels about to be copied.
  if (this == &other) return *this;
  Free();
  if (!other.IsValid()) return *this;
  m_hBitmap = CreateTopDownDib(other.m_nWidth, other.m_nHeight, &m_pBits);
  if (m_hBitmap == NULL) return *this;
  m_nWidth = other.m_nWidth;
  m_nHeight = other.m_nHeight;
  ::GdiFlush();
  memcpy(m_pBits, other.m_pBits, sizeof(DWORD) * (size_t)m_nWidth * m_nHeight);
  return *this;
}

void CTablePicture::Draw(HDC hdc, const RECT& rect) const {
  if (m_hBitmap == NULL) return;
  HDC hdcMem = ::CreateCompatibleDC(hdc);
  HGDIOBJ hOld = ::SelectObject(hdcMem, m_hBitmap);
  int nOldMode = ::SetStretchBltMode(hdc, HALFTONE);
  // The constant alpha of 255 leaves the blending to the pixels' own alpha.
  BLENDFUNCTION bf = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ::AlphaBlend(hdc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, hdcMem, 0,
               0, m_nWidth, m_nHeight, bf);
  ::SetStretchBltMode(hdc, nOldMode);
  ::SelectObject(hdcMem, hOld);
  ::DeleteDC(hdcMem);
}
