// Picture-name checks of the skin library: a skin.ini never reaches outside its folder.
#include "skin/SkinPathRules.h"

#include <cstring>

namespace {

// TRUE when the component [p, p + n) consists only of dots and blanks and is not a lone
// ".": Windows drops trailing dots and blanks, so "..", "...", ". ." all climb or alias.
BOOL IsDotComponent(const char* p, size_t n) {
  if (n == 0) return FALSE;
  for (size_t i = 0; i < n; ++i) {
    if (p[i] != '.' && p[i] != ' ') return FALSE;
  }
  return !(n == 1 && p[0] == '.');
}

}  // namespace

BOOL CSkinPathRules::IsSafeRelativeName(LPCSTR pszName) {
  if (pszName == NULL || pszName[0] == '\0') return FALSE;
  size_t nLen = strlen(pszName);
  if (nLen >= MAX_PATH) return FALSE;
  if (pszName[0] == '\\' || pszName[0] == '/') return FALSE;
  size_t nStart = 0;
  for (size_t i = 0; i <= nLen; ++i) {
    unsigned char ch = (unsigned char)pszName[i];
    if (i < nLen && IsLeadByte(ch)) {
      if (i + 1 >= nLen) return FALSE;  // a lead byte without its trail byte
      ++i;                              // the trail byte may be '\', never a separator
      continue;
    }
    if (i < nLen && (ch < 0x20 || ch == ':' || ch == 0x7F)) return FALSE;
    if (i == nLen || ch == '\\' || ch == '/') {
      if (IsDotComponent(pszName + nStart, i - nStart)) return FALSE;
      nStart = i + 1;
    }
  }
  return TRUE;
}

std::string CSkinPathRules::TrimBlanks(LPCSTR pszValue) {
  if (pszValue == NULL) return std::string();
  std::string s(pszValue);
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::string CSkinPathRules::FoldKey(LPCSTR pszName) {
  std::string s;
  if (pszName == NULL) return s;
  for (size_t i = 0; pszName[i] != '\0'; ++i) {
    unsigned char ch = (unsigned char)pszName[i];
    if (IsLeadByte(ch) && pszName[i + 1] != '\0') {
      s += (char)ch;
      s += pszName[++i];
      continue;
    }
    s += (ch >= 'A' && ch <= 'Z') ? (char)(ch + ('a' - 'A')) : (char)ch;
  }
  return s;
}

std::string CSkinPathRules::FolderOf(LPCSTR pszIniPath) {
  if (pszIniPath == NULL) return std::string();
  size_t nCut = 0;  // one past the last separator, stepping over double-byte characters
  for (size_t i = 0; pszIniPath[i] != '\0'; ++i) {
    unsigned char ch = (unsigned char)pszIniPath[i];
    if (IsLeadByte(ch) && pszIniPath[i + 1] != '\0') {
      ++i;
      continue;
    }
    if (ch == '\\' || ch == '/' || ch == ':') nCut = i + 1;
  }
  return std::string(pszIniPath, nCut);
}
