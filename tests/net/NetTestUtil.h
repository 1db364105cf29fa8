// Small helpers shared by the net core tests.
#pragma once

#include "compat/Win32Compat.h"
#include "net/ByteBuffer.h"
#include "net/DailyLog.h"
#include "net/SysUtil.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

inline std::vector<BYTE> Pattern(int n, int nSeed = 1) {
  std::vector<BYTE> v(static_cast<size_t>(n));
  uint32_t x = static_cast<uint32_t>(nSeed) * 2654435761u + 1;
  for (int i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    v[static_cast<size_t>(i)] = static_cast<BYTE>(x >> 16);
  }
  return v;
}

inline std::vector<BYTE> Bytes(const CByteBuffer& b) {
  const BYTE* p = b.GetPointer();
  return p ? std::vector<BYTE>(p, p + b.GetSize()) : std::vector<BYTE>();
}

inline void Put(CByteBuffer& b, const std::vector<BYTE>& v) {
  b.Clear();
  b.Append(v.data(), static_cast<int>(v.size()));
}

inline void PutLe32(std::vector<BYTE>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i)
    v.push_back(static_cast<BYTE>(x >> (8 * i)));
}

inline std::string ReadWholeFile(const std::string& path) {
  std::string s;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0)
      s.append(buf, n);
    std::fclose(f);
  }
  return s;
}

// Everything today's log file of the given prefix holds so far (next to the test program).
inline std::string TodaysLogText(const char* pszPrefix) {
  std::time_t now = std::time(nullptr);
  std::tm* p = std::localtime(&now);
  const LogTime today = {p->tm_year + 1900, p->tm_mon + 1, p->tm_mday, 0, 0, 0};
  char szDir[MAX_PATH], szFile[MAX_PATH + 64];
  if (!GetModuleDir(szDir, sizeof(szDir)) ||
      !LogMakeFileName(szDir, pszPrefix, today, szFile, sizeof(szFile)))
    return std::string();
  return ReadWholeFile(szFile);
}
