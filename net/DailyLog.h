// The process-wide daily log: one file per day next to the program, one line per call.
#pragma once

#include "compat/Win32Compat.h"

enum {
  LOG_CRLF = 0x8,         // lines end with CR LF
  LOG_TO_FILE = 0x80000,  // lines are appended to the day's file; without it nothing is written
  LOG_DEFAULT_FLAGS = 0x80008,
  LOG_PREFIX_MAX = 259,   // characters of the file-name prefix
  LOG_TEXT_MAX = 4096,    // bytes of a formatted message and of a finished line
};

#define LOG_DEFAULT_PREFIX "ZVKLog"

// Local calendar time of a line.
struct LogTime {
  int nYear, nMonth, nDay, nHour, nMinute, nSecond;
};

// Opens the log: a non-null prefix replaces the current one (cut to 259 bytes), non-zero flags
// replace the current ones. Until the first LogOpen and after LogClose, lines are dropped.
void LogOpen(LPCSTR pszPrefix, DWORD dwFlags);
void LogClose();

#if defined(__GNUC__)
#define VORN_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#else
#define VORN_PRINTF_FORMAT(f, a)
#endif

// Formats a message with the printf rules (cut to fit 4096 bytes) and writes it as one line.
// Callable from any thread; each line is written whole.
void LogPrintf(LPCSTR pszFormat, ...) VORN_PRINTF_FORMAT(1, 2);

// Writes a ready text as one line stamped with the current local time.
void LogWriteLine(LPCSTR pszText);

// Writes a ready text as one line stamped with the given time (the day picks the file).
void LogWriteLineAt(const LogTime& time, LPCSTR pszText);

// "%04d/%02d/%02d  %02d:%02d:%02d  " + text (+ CR LF with LOG_CRLF), cut to nSize - 1 bytes
// without splitting a double-byte character and always terminated. Answers the length.
int LogFormatLine(const LogTime& time, LPCSTR pszText, DWORD dwFlags, char* pszOut, int nSize);

// dir + prefix + "%04d%02d%02d" + ".log"; FALSE (and an empty name) when it does not fit.
BOOL LogMakeFileName(LPCSTR pszDir, LPCSTR pszPrefix, const LogTime& time, char* pszOut,
                     int nSize);
