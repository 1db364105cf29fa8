// The daily log: lock, prefix and flags, line and file-name formatting, appending per line.
#include "net/DailyLog.h"

#include "net/SyncSection.h"
#include "net/SysUtil.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

struct LogState {
  char szPrefix[LOG_PREFIX_MAX + 1];
  DWORD dwFlags;
  BOOL bOpen;
  char szText[LOG_TEXT_MAX];
  char szLine[LOG_TEXT_MAX];
  char szFile[MAX_PATH + 64];
};

// The lock and the state are made on first use and never destroyed, so that a line written
// from any thread, before LogOpen or during the program's exit, never meets a dead lock.
CSyncSection& LogLock() {
  static CSyncSection* s_pLock = new CSyncSection;
  return *s_pLock;
}

LogState& State() {
  static LogState* s_pState = [] {
    LogState* p = new LogState;
    std::memset(p, 0, sizeof(*p));
    std::strcpy(p->szPrefix, LOG_DEFAULT_PREFIX);
    p->dwFlags = LOG_DEFAULT_FLAGS;
    return p;
  }();
  return *s_pState;
}

LogTime CurrentLocalTime() {
  LogTime t;
#ifdef _WIN32
  SYSTEMTIME st;
  GetLocalTime(&st);
  t.nYear = st.wYear;
  t.nMonth = st.wMonth;
  t.nDay = st.wDay;
  t.nHour = st.wHour;
  t.nMinute = st.wMinute;
  t.nSecond = st.wSecond;
#else
  std::time_t now = std::time(nullptr);
  std::tm tmLocal;
  localtime_r(&now, &tmLocal);
  t.nYear = tmLocal.tm_year + 1900;
  t.nMonth = tmLocal.tm_mon + 1;
  t.nDay = tmLocal.tm_mday;
  t.nHour = tmLocal.tm_hour;
  t.nMinute = tmLocal.tm_min;
  t.nSecond = tmLocal.tm_sec;
#endif
  return t;
}

}  // namespace

int LogFormatLine(const LogTime& time, LPCSTR pszText, DWORD dwFlags, char* pszOut, int nSize) {
  if (pszOut == nullptr || nSize <= 0)
    return 0;
  pszOut[0] = '\0';
  char szStamp[64];
  int nStamp = std::snprintf(szStamp, sizeof(szStamp), "%04d/%02d/%02d  %02d:%02d:%02d  ",
                             time.nYear, time.nMonth, time.nDay, time.nHour, time.nMinute,
                             time.nSecond);
  if (nStamp < 0 || nStamp >= static_cast<int>(sizeof(szStamp)))
    return 0;
  const int nEnd = (dwFlags & LOG_CRLF) ? 2 : 0;
  if (nStamp + nEnd >= nSize)
    return 0;
  std::memcpy(pszOut, szStamp, static_cast<size_t>(nStamp));
  int nText = GbkSafeLength(pszText ? pszText : "", nSize - 1 - nStamp - nEnd);
  if (nText > 0)
    std::memcpy(pszOut + nStamp, pszText, static_cast<size_t>(nText));
  int nPos = nStamp + nText;
  if (nEnd) {
    pszOut[nPos++] = '\r';
    pszOut[nPos++] = '\n';
  }
  pszOut[nPos] = '\0';
  return nPos;
}

BOOL LogMakeFileName(LPCSTR pszDir, LPCSTR pszPrefix, const LogTime& time, char* pszOut,
                     int nSize) {
  if (pszOut == nullptr || nSize <= 0)
    return FALSE;
  int n = std::snprintf(pszOut, static_cast<size_t>(nSize), "%s%s%04d%02d%02d.log",
                        pszDir ? pszDir : "", pszPrefix ? pszPrefix : "", time.nYear,
                        time.nMonth, time.nDay);
  if (n < 0 || n >= nSize) {
    pszOut[0] = '\0';
    return FALSE;
  }
  return TRUE;
}

void LogOpen(LPCSTR pszPrefix, DWORD dwFlags) {
  CSyncSectionLock lock(LogLock());
  LogState& s = State();
  if (pszPrefix != nullptr)
    CopyBounded(s.szPrefix, pszPrefix, sizeof(s.szPrefix));
  if (dwFlags != 0)
    s.dwFlags = dwFlags;
  s.bOpen = TRUE;
}

void LogClose() {
  CSyncSectionLock lock(LogLock());
  State().bOpen = FALSE;
}

void LogWriteLineAt(const LogTime& time, LPCSTR pszText) {
  CSyncSectionLock lock(LogLock());
  LogState& s = State();
  if (!s.bOpen)
    return;
  int nLine = LogFormatLine(time, pszText, s.dwFlags, s.szLine, sizeof(s.szLine));
  if (!(s.dwFlags & LOG_TO_FILE) || nLine <= 0)
    return;
  char szDir[MAX_PATH];
  if (!GetModuleDir(szDir, sizeof(szDir)))
    return;
  if (!LogMakeFileName(szDir, s.szPrefix, time, s.szFile, sizeof(s.szFile)))
    return;
  // Binary append: each CR LF of the line reaches the file unchanged.
  std::FILE* f = std::fopen(s.szFile, "ab");
  if (f == nullptr)
    return;
  std::fwrite(s.szLine, 1, static_cast<size_t>(nLine), f);
  std::fclose(f);
}

void LogWriteLine(LPCSTR pszText) { LogWriteLineAt(CurrentLocalTime(), pszText); }

void LogPrintf(LPCSTR pszFormat, ...) {
  if (pszFormat == nullptr)
    return;
  CSyncSectionLock lock(LogLock());
  LogState& s = State();
  if (!s.bOpen)
    return;
  va_list args;
  va_start(args, pszFormat);
  int n = std::vsnprintf(s.szText, sizeof(s.szText), pszFormat, args);
  va_end(args);
  if (n < 0)
    return;
  s.szText[sizeof(s.szText) - 1] = '\0';
  // A cut message must not end in half a double-byte character.
  s.szText[GbkSafeLength(s.szText, static_cast<int>(sizeof(s.szText)) - 1)] = '\0';
  LogWriteLine(s.szText);
}
