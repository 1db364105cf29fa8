// Text helpers of the framework: decimal text, web prefix, skin colours and wealth titles.
#include "framework/FrameworkHelpers.h"
#include "net/SysUtil.h"

#include <cstdlib>
#include <cstring>

// These free functions share no state and can be called in any order; each turns its arguments
// into a CString, a colour or text in the caller's buffer.
CString IntToString(int n) {
  CString str;
  str.Format("%d", n);
  return str;
}

void AddWebPrefix(CString& strAddress) {
  static const char kPrefix[] = "http://";
  if (strAddress.Left(7).CompareNoCase(kPrefix) != 0) strAddress = CString(kPrefix) + strAddress;
}

// Missing components repeat the last one given: "200" gives 200, 200, 200 and "200 80" gives 200,
// 80, 80.
COLORREF ParseColor(LPCSTR pszText, COLORREF crDefault) {
  if (pszText == nullptr || *pszText == '\0') return crDefault;
  int r = atoi(pszText);
  int g = r;
  int b = r;
  const char* pBlank = strchr(pszText, ' ');
  if (pBlank != nullptr) {
    CString strRest(pBlank + 1);
    strRest.TrimRight(' ');
    // Without this trim a second blank after the first number would make Find stop at index 0.
    strRest.TrimLeft(' ');
    g = atoi(strRest);
    b = g;
    int nBlank = strRest.Find(' ');
    if (nBlank >= 0) {
      CString strLast = strRest.Mid(nBlank + 1);
      strLast.TrimRight(' ');
      strLast.TrimLeft(' ');
      b = atoi(strLast);
    }
  }
  return RGB(r & 0xFF, g & 0xFF, b & 0xFF);
}

void GetWealthTitle(int nSilver, char* pszOut, int nSize) {
  // Title k covers 100 x 2^k up to 100 x 2^(k+1) - 1; the last one has no upper end.
  static const char* const kTitles[] = {
      "临时工", "合同工", "正式工", "副主管", "主管", "副经理", "经理",
      "副总经理", "总经理", "副总裁", "总裁", "董事", "副董事长", "董事长",
      "富豪", "大富豪", "超级富豪", "超级大富豪", "世界首富"};
  const int nTitles = (int)(sizeof(kTitles) / sizeof(kTitles[0]));
  const char* pszTitle;
  if (nSilver < 0) {
    pszTitle = "负债";
  } else if (nSilver < 100) {
    pszTitle = "待业";
  } else {
    int k = 0;
    long long nUpper = 200;
    // Silver of 450 passes 200 and 400, so k ends at 2. The bound on k holds it at 18, the last
    // title, from 26214400 upwards.
    while (k < nTitles - 1 && nSilver >= nUpper) {
      ++k;
      nUpper *= 2;
    }
    pszTitle = kTitles[k];
  }
  if (pszOut != nullptr && nSize > 0) CopyBounded(pszOut, pszTitle, nSize);
}
