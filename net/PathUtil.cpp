// Path splitting, existence checks and the program's folder.
#include "net/SysUtil.h"

#include <cstring>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

static inline BOOL IsSeparator(char c) { return c == '\\' || c == '/'; }

BOOL GetPathPart(LPCSTR pszPath, int nParts, char* pszOut, int nOutSize) {
  if (pszOut == nullptr || nOutSize <= 0)
    return FALSE;
  pszOut[0] = '\0';
  if (pszPath == nullptr)
    return FALSE;
  const int nLen = static_cast<int>(strnlen(pszPath, PATH_MAX_CHARS + 1));
  if (nLen > PATH_MAX_CHARS)
    return FALSE;

  // Drive: a letter and a colon.
  int nDriveEnd = 0;
  if (nLen >= 2 && pszPath[1] == ':' &&
      ((pszPath[0] >= 'A' && pszPath[0] <= 'Z') || (pszPath[0] >= 'a' && pszPath[0] <= 'z')))
    nDriveEnd = 2;

  // Last separator and last dot after it, stepping over double-byte characters.
  int nDirEnd = nDriveEnd;
  int nDot = -1;
  for (int i = nDriveEnd; i < nLen;) {
    unsigned char c = static_cast<unsigned char>(pszPath[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < nLen) {
      i += 2;
      continue;
    }
    if (IsSeparator(pszPath[i])) {
      nDirEnd = i + 1;
      nDot = -1;
    } else if (pszPath[i] == '.') {
      nDot = i;
    }
    ++i;
  }
  const int nExtBegin = nDot >= 0 ? nDot : nLen;

  struct {
    int nFlag, nBegin, nEnd;
  } const parts[] = {{PATH_PART_DRIVE, 0, nDriveEnd},
                     {PATH_PART_DIR, nDriveEnd, nDirEnd},
                     {PATH_PART_NAME, nDirEnd, nExtBegin},
                     {PATH_PART_EXT, nExtBegin, nLen}};
  int nPos = 0;
  for (const auto& part : parts) {
    if (!(nParts & part.nFlag))
      continue;
    int n = part.nEnd - part.nBegin;
    if (nPos + n >= nOutSize) {
      pszOut[0] = '\0';
      return FALSE;
    }
    std::memcpy(pszOut + nPos, pszPath + part.nBegin, static_cast<size_t>(n));
    nPos += n;
  }
  pszOut[nPos] = '\0';
  return TRUE;
}

BOOL PathExists(LPCSTR pszPath, BOOL bWantDirectory) {
  if (pszPath == nullptr || pszPath[0] == '\0')
    return FALSE;
#ifdef _WIN32
  // FindFirstFile finds no folder named with a trailing separator: search without it. A drive
  // root ("C:\\") has no entry of its own and is asked for its attributes instead.
  char szPath[MAX_PATH];
  int n = GbkSafeLength(pszPath, MAX_PATH - 1);
  if (pszPath[n] != '\0')
    return FALSE;
  std::memcpy(szPath, pszPath, static_cast<size_t>(n) + 1);
  while (n > 0 && IsSeparator(szPath[n - 1]))
    szPath[--n] = '\0';
  DWORD dwAttributes;
  if (n == 0 || szPath[n - 1] == ':') {
    dwAttributes = GetFileAttributesA(pszPath);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES)
      return FALSE;
  } else {
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(szPath, &fd);
    if (h == INVALID_HANDLE_VALUE)
      return FALSE;
    FindClose(h);
    dwAttributes = fd.dwFileAttributes;
  }
  BOOL bIsDir = (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
#else
  struct stat st;
  if (stat(pszPath, &st) != 0)
    return FALSE;
  BOOL bIsDir = S_ISDIR(st.st_mode);
#endif
  return bWantDirectory ? bIsDir : !bIsDir;
}

BOOL GetModuleDir(char* pszOut, int nOutSize) {
  if (pszOut == nullptr || nOutSize <= 0)
    return FALSE;
  pszOut[0] = '\0';
  char szModule[MAX_PATH + 1];
#ifdef _WIN32
  DWORD n = GetModuleFileNameA(nullptr, szModule, MAX_PATH);
  if (n == 0 || n >= MAX_PATH)
    return FALSE;
  szModule[n] = '\0';
#else
  ssize_t n = readlink("/proc/self/exe", szModule, MAX_PATH);
  if (n <= 0 || n >= MAX_PATH)
    return FALSE;
  szModule[n] = '\0';
#endif
  return GetPathPart(szModule, PATH_PART_DRIVE | PATH_PART_DIR, pszOut, nOutSize);
}

#ifdef _WIN32
static inline bool IsGbkLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// The last separator of a path, stepping over double-byte characters (a trail byte may be '\\').
static char* FindLastSeparator(char* pszPath, char cSep) {
  char* pLast = nullptr;
  for (char* p = pszPath; *p != '\0'; ++p) {
    if (IsGbkLead((unsigned char)*p) && p[1] != '\0') {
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
