// Field splitting, blank trimming and the program folder.
#include "framework/FrameworkHelpers.h"

#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#endif

static bool IsGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

int SplitFields(char* pszText, char** apszFields, int nMax, char** ppszRest) {
  if (ppszRest != nullptr) *ppszRest = nullptr;
  if (pszText == nullptr || apszFields == nullptr || nMax <= 0) return 0;
  int nCount = 0;
  char* p = pszText;
  apszFields[nCount++] = p;
  while (*p != '\0') {
    if (IsGbkLeadByte((unsigned char)*p) && p[1] != '\0') {
      p += 2;
      continue;
    }
    if (*p == '|') {
      *p = '\0';
      if (nCount == nMax) {
        if (ppszRest != nullptr) *ppszRest = p + 1;
        return nCount;
      }
      apszFields[nCount++] = p + 1;
    }
    ++p;
  }
  return nCount;
}

char* TrimSpaces(char* pszText) {
  if (pszText == nullptr) return pszText;
  size_t nLen = strlen(pszText);
  while (nLen > 0 && pszText[nLen - 1] == ' ') pszText[--nLen] = '\0';
  size_t nLead = 0;
  while (pszText[nLead] == ' ') ++nLead;
  if (nLead > 0) memmove(pszText, pszText + nLead, nLen - nLead + 1);
  return pszText;
}

#ifdef _WIN32
// The last separator of a path, stepping over double-byte characters (a trail byte may be '\\').
static char* FindLastSeparator(char* pszPath, char cSep) {
  char* pLast = nullptr;
  for (char* p = pszPath; *p != '\0'; ++p) {
    if (IsGbkLeadByte((unsigned char)*p) && p[1] != '\0') {
      ++p;
      continue;
    }
    if (*p == cSep) pLast = p;
  }
  return pLast;
}
#endif

int GetAppDir(char* pszDir, int nSize) {
  if (pszDir == nullptr || nSize <= 0) return 0;
  pszDir[0] = '\0';
  char szPath[MAX_PATH * 4];
#ifdef _WIN32
  DWORD n = GetModuleFileNameA(nullptr, szPath, sizeof(szPath));
  if (n == 0 || n >= sizeof(szPath)) return 0;
  szPath[n] = '\0';
  char* pSlash = FindLastSeparator(szPath, '\\');
#else
  ssize_t n = readlink("/proc/self/exe", szPath, sizeof(szPath) - 1);
  if (n <= 0) return 0;
  szPath[n] = '\0';
  char* pSlash = strrchr(szPath, '/');  // native paths are UTF-8: '/' is never a trail byte
#endif
  if (pSlash == nullptr) return 0;
  pSlash[1] = '\0';
  int nLen = (int)strlen(szPath);
  if (nLen >= nSize) return 0;
  memcpy(pszDir, szPath, nLen + 1);
  return nLen;
}
