// Helpers of the fuzz targets: a failed property aborts (libFuzzer keeps the input), and a
// touch of every byte a reader claims to hand back lets ASan see a block that is too short.
#pragma once

#include "afx/AfxString.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

inline void Check(bool b) {
  if (!b)
    std::abort();
}

inline void Touch(const void* p, int n) {
  volatile unsigned nSum = 0;
  for (int i = 0; i < n; ++i)
    nSum += static_cast<const unsigned char*>(p)[i];
}

inline void TouchText(const CString& str) {
  Check(str.GetLength() >= 0);
  Touch(static_cast<LPCSTR>(str), str.GetLength() + 1);
}

// The 32-bit little-endian word at byte i of the input, 0 past its end.
inline int32_t InputWord(const uint8_t* p, size_t n, size_t i) {
  uint32_t w = 0;
  for (size_t k = 0; k < 4 && i + k < n; ++k)
    w |= static_cast<uint32_t>(p[i + k]) << (8 * k);
  return static_cast<int32_t>(w);
}

// A folder of this process for the files a target writes for each input: in memory
// (/dev/shm) where there is one, since a file rewritten on disk for every input is slow.
// Emptied and removed when the process ends.
inline const std::string& ScratchFolder() {
  // Kept for the whole process: the exit handler below still needs it.
  static const std::string& s_strFolder = *[] {
    const char* pszBase = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string* pstr = new std::string(std::string(pszBase) + "/vorn-fuzz-" +
                                        std::to_string(getpid()) + "/");
    mkdir(pstr->c_str(), 0700);
    std::atexit([] {
      const std::string& strFolder = ScratchFolder();
      if (DIR* pDir = opendir(strFolder.c_str())) {
        while (dirent* pEntry = readdir(pDir))
          if (pEntry->d_name[0] != '.')
            unlink((strFolder + pEntry->d_name).c_str());
        closedir(pDir);
      }
      rmdir(strFolder.c_str());
    });
    return pstr;
  }();
  return s_strFolder;
}
