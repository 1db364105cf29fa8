// The URL classifier's portable part: schemes, the web form and query appending.
#include "framework/NavUrl.h"

#include <cstring>

// Classifies an address by its scheme prefix and builds web addresses from it. The tests read only
// the text stored at construction, where null becomes an empty string that matches no scheme.
CString AppendQuery(LPCSTR pszAddress, LPCSTR pszQuery) {
  CString str = pszAddress ? pszAddress : "";
  if (pszQuery == NULL || *pszQuery == '\0') return str;
  // "a?x=1" with "y=2" gives "a?x=1&y=2"; "a" with "y=2" gives "a?y=2".
  str += (str.Find('?') < 0) ? "?" : "&";
  str += pszQuery;
  return str;
}

CNavUrl::CNavUrl(LPCSTR pszAddress, CGameHtmlCtrl* pCtrl)
    : m_strAddress(pszAddress ? pszAddress : ""), m_pCtrl(pCtrl) {}

CNavUrl::~CNavUrl() {}

BOOL CNavUrl::HasPrefix(LPCSTR pszPrefix) const {
  int n = (int)strlen(pszPrefix);
  return m_strAddress.GetLength() >= n && m_strAddress.Left(n).CompareNoCase(pszPrefix) == 0;
}

BOOL CNavUrl::IsOldScheme() { return HasPrefix("qelold:"); }
BOOL CNavUrl::IsNewScheme() { return HasPrefix("qelnew:"); }
// Unlike the prefix tests, this compares the whole address and minds the case.
BOOL CNavUrl::IsBlank() { return m_strAddress.Compare("about:blank") == 0; }
BOOL CNavUrl::IsHttp() { return HasPrefix("http:"); }
BOOL CNavUrl::IsAppScheme() { return HasPrefix("qelapp:"); }

CString CNavUrl::ToHttpUrl() {
  int nColon = m_strAddress.Find(':');
  if (nColon < 0) return CString("http");
  return CString("http") + m_strAddress.Mid(nColon);
}
