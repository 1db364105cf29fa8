// Integer helpers, GBK-safe bounded copies and hex text.
#include "net/SysUtil.h"

#include <cstring>

int FloorLog2(int v) {
  int n = 0;
  while (v > 1) {
    v >>= 1;
    ++n;
  }
  return n;
}

int PowerOfTwo(int n) {
  if (n <= 0)
    return 1;
  if (n > 30)
    n = 30;
  return 1 << n;
}

static inline BOOL IsGbkLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

int GbkSafeLength(LPCSTR pszText, int nMax) {
  if (pszText == nullptr || nMax <= 0)
    return 0;
  int i = 0;
  while (i < nMax && pszText[i] != '\0') {
    if (IsGbkLead(static_cast<unsigned char>(pszText[i]))) {
      // A lead byte without its trail (cut by the limit or by the end) is left out.
      if (i + 2 > nMax || pszText[i + 1] == '\0')
        break;
      i += 2;
    } else {
      ++i;
    }
  }
  return i;
}

void CopyBounded(char* pszDest, LPCSTR pszSource, int nLength) {
  if (pszDest == nullptr || pszSource == nullptr || nLength == 0)
    return;
  if (nLength < 0) {
    std::memmove(pszDest, pszSource, std::strlen(pszSource) + 1);
    return;
  }
  int n = GbkSafeLength(pszSource, nLength - 1);
  std::memmove(pszDest, pszSource, static_cast<size_t>(n));
  std::memset(pszDest + n, 0, static_cast<size_t>(nLength - n));
}

void BytesToHex(const BYTE* pData, int nLength, char* pszText, int nTextSize) {
  static const char kDigits[] = "0123456789abcdef";
  if (pData == nullptr || nLength <= 0 || pszText == nullptr || nTextSize <= 0)
    return;
  int nPos = static_cast<int>(strnlen(pszText, static_cast<size_t>(nTextSize)));
  if (nPos >= nTextSize) {
    pszText[nTextSize - 1] = '\0';
    return;
  }
  for (int i = 0; i < nLength && nPos + 2 < nTextSize; ++i) {
    pszText[nPos++] = kDigits[pData[i] >> 4];
    pszText[nPos++] = kDigits[pData[i] & 0xF];
  }
  pszText[nPos] = '\0';
}
