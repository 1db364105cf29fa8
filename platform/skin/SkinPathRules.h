// Rules for the picture names a skin.ini gives: kept inside the skin folder, GBK-aware.
#pragma once

#include "compat/Win32Compat.h"

#include <string>

class CSkinPathRules {
public:
  // TRUE when pszName is a relative path that stays inside the skin folder: not empty, no
  // drive or stream colon, no leading separator, no component made only of dots and blanks
  // beyond a single ".", no control characters and no cut double-byte character.
  // Separators are '\' and '/'; the trail byte of a GBK character is never a separator.
  static BOOL IsSafeRelativeName(LPCSTR pszName);

  // The value with blanks and tabs removed at both ends.
  static std::string TrimBlanks(LPCSTR pszValue);

  // A lookup key for a picture name: ASCII letters folded to lower case, double-byte
  // characters kept as they are (their trail bytes are not letters to fold).
  static std::string FoldKey(LPCSTR pszName);

  // The skin folder (drive and directory, with the trailing backslash) of a skin.ini path.
  static std::string FolderOf(LPCSTR pszIniPath);

  // TRUE for a byte that starts a GBK double-byte character.
  static BOOL IsLeadByte(unsigned char ch) { return ch >= 0x81 && ch <= 0xFE; }
};
