// The screenshot saver's portable part: pixel conversion, the JPEG file and the file names.
#include "game/ScreenshotSaver.h"

#include "net/DailyLog.h"

#include <cstdio>
#include <cstring>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#ifdef _WIN32
#include <windows.h>
#endif

// Turns raw screen rows into a JPEG file and builds the names around it. ConvertScreenBits unpacks
// the rows to RGB, using ExpandChannel5 for 16-bit pixels, and keeps their bottom-up order;
// WriteRgbToJpeg flips them and feeds the encoder, whose output reaches the file through
// WriteToSink. The two name functions only build strings.
BYTE ExpandChannel5(int k) {
  if (k <= 0) return 0;
  // The formula would give 256 for 31, which a BYTE wraps to 0; 30 still fits with 248.
  if (k >= 31) return 255;
  return (BYTE)(8 * k + 8);
}

BOOL ConvertScreenBits(const BYTE* pDib, int nWidth, int nHeight, int nBits, BYTE* pRgb) {
  if (pDib == NULL || pRgb == NULL || nWidth <= 0 || nHeight <= 0) return FALSE;
  if (nBits != 32 && nBits != 16) return FALSE;
  // Rounds the row up to whole 32-bit units: 3 pixels of 16 bits fill 6 bytes but take 8.
  const size_t nStride = ((size_t)nWidth * nBits + 31) / 32 * 4;
  for (int y = 0; y < nHeight; ++y) {
    const BYTE* pRow = pDib + nStride * y;
    BYTE* pOut = pRgb + (size_t)nWidth * 3 * y;
    for (int x = 0; x < nWidth; ++x, pOut += 3) {
      if (nBits == 32) {
        const BYTE* p = pRow + 4 * x;
        pOut[0] = p[2];
        pOut[1] = p[1];
        pOut[2] = p[0];
      } else {
        // The low byte comes first; 0x7C00 has only the red bits set and becomes (255, 0, 0).
        WORD w = (WORD)(pRow[2 * x] | (pRow[2 * x + 1] << 8));
        pOut[0] = ExpandChannel5((w >> 10) & 0x1F);
        pOut[1] = ExpandChannel5((w >> 5) & 0x1F);
        pOut[2] = ExpandChannel5(w & 0x1F);
      }
    }
  }
  return TRUE;
}

namespace {

struct JpegSink {
  FILE* pFile;
  BOOL bFailed;
};

// The encoder's callback cannot return an error, so the first short write is remembered in the
// sink and later chunks are dropped.
void WriteToSink(void* pContext, void* pData, int nSize) {
  JpegSink* pSink = static_cast<JpegSink*>(pContext);
  if (!pSink->bFailed && fwrite(pData, 1, (size_t)nSize, pSink->pFile) != (size_t)nSize)
    pSink->bFailed = TRUE;
}

void TellCannotOpen(LPCSTR pszPath) {
  CString strText;
  strText.Format("JpegFile :\nCan't open %s\n", pszPath);
  LogPrintf("Screenshot: cannot open %s", pszPath);
#ifdef _WIN32
  ::MessageBoxA(NULL, strText, NULL, MB_OK);
#endif
}

}  // namespace

BOOL WriteRgbToJpeg(LPCSTR pszPath, const BYTE* pPixels, int nWidth, int nHeight, int nQuality) {
  if (pPixels == NULL || pszPath == NULL || nWidth <= 0 || nHeight <= 0) return FALSE;
  FILE* pFile = fopen(pszPath, "wb");
  if (pFile == NULL) {
    TellCannotOpen(pszPath);
    return FALSE;
  }
  // The picture top-down: buffer row r is image row height - 1 - r.
  const size_t nRow = (size_t)nWidth * 3;
  std::vector<BYTE> image(nRow * nHeight);
  // Of three rows, row 0 goes to 2 and row 2 to 0, since the encoder expects the top row first.
  for (int r = 0; r < nHeight; ++r)
    memcpy(&image[nRow * (nHeight - 1 - r)], pPixels + nRow * r, nRow);
  JpegSink sink = {pFile, FALSE};
  int nQ = nQuality < 1 ? 1 : (nQuality > 100 ? 100 : nQuality);
  BOOL bWritten = stbi_write_jpg_to_func(WriteToSink, &sink, nWidth, nHeight, 3, image.data(), nQ);
  // Closing flushes the buffered rest, so a full disk may show only here. It also has to precede
  // the remove, as Windows does not delete a file that is still open.
  if (fclose(pFile) != 0) sink.bFailed = TRUE;
  if (!bWritten || sink.bFailed) {
    // A failed save ends only this save: no half-written picture is left behind.
    LogPrintf("Screenshot: writing %s failed", pszPath);
    remove(pszPath);
    return FALSE;
  }
  return TRUE;
}

CString MakeScreenshotName(LPCSTR pszAppName, int nUserId, int nYear, int nMonth, int nDay,
                           int nHour, int nMinute, int nSecond) {
  CString str;
  // The numbers are not padded: 5 March 2024, 09:08:07 gives "2024305_90807", 5 November gives
  // "20241105".
  str.Format("%s_%d_%d%d_%d", pszAppName ? pszAppName : "", nUserId, nYear, nMonth * 100 + nDay,
             nHour * 10000 + nMinute * 100 + nSecond);
  return str;
}

CString MakeScreenshotFolderLink(LPCSTR pszPath) {
  CString strPath = pszPath ? pszPath : "";
  // The last backslash that is not the trail byte of a double-byte character.
  int nLast = -1;
  // In double-byte code pages such as GBK a trail byte can be 0x5C, the backslash; taking it for a
  // separator would cut a character in two.
  for (int i = 0; i < strPath.GetLength(); ++i) {
    BYTE ch = (BYTE)strPath[i];
    if (ch >= 0x81 && ch <= 0xFE && i + 1 < strPath.GetLength()) {
      ++i;
      continue;
    }
    if (ch == '\\') nLast = i;
  }
  CString strFolder = strPath.Left(nLast + 1);
  CString strLink = "file:///";
  for (int i = 0; i < strFolder.GetLength(); ++i) {
    BYTE ch = (BYTE)strFolder[i];
    if (ch >= 0x81 && ch <= 0xFE && i + 1 < strFolder.GetLength()) {
      strLink += (char)ch;
      // The trail byte is copied unchanged, so a 0x5C in it does not turn into a slash.
      strLink += strFolder[++i];
      continue;
    }
    strLink += ch == '\\' ? '/' : (char)ch;
  }
  return strLink;
}
