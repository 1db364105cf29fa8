// Helpers of the Wine tests that run the stand-in lobby: build paths as Windows programs name
// them, whole files read back, and texts checked for pieces in order.
#pragma once

#include "compat/Win32Compat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// A path the build gave in Unix form, as Wine's Windows programs name it.
inline std::string WinPath(const char* pszUnix) {
  std::string str = std::string("Z:") + pszUnix;
  for (char& c : str)
    if (c == '/') c = '\\';
  return str;
}

// The whole file, or an empty text when it cannot be read.
inline std::string ReadFile(const std::string& strPath) {
  std::string str;
  FILE* pFile = fopen(strPath.c_str(), "rb");
  if (pFile == nullptr) return str;
  char sz[4096];
  size_t n;
  while ((n = fread(sz, 1, sizeof(sz), pFile)) > 0) str.append(sz, n);
  fclose(pFile);
  return str;
}

// Every piece, in this order, each after the one before.
inline void ExpectInOrder(const std::string& strText, const std::vector<std::string>& pieces) {
  size_t nAt = 0;
  for (const std::string& piece : pieces) {
    size_t n = strText.find(piece, nAt);
    EXPECT_NE(std::string::npos, n) << "missing after offset " << nAt << ": " << piece << "\n"
                                    << strText;
    if (n != std::string::npos) nAt = n + piece.size();
  }
}
