// Free helpers shared by the framework, the game and the rules: field splitting and folders.
#pragma once

#include "compat/Win32Compat.h"

// Splits pszText in place at each '|': every field is NUL-terminated where its '|' stood and
// its start is stored in apszFields, at most nMax fields. Answers the number of fields (0 for
// a null text). When it stopped at nMax fields before the end, *ppszRest receives the start of
// the unsplit remainder, else null. An empty text gives one empty field.
// A '|' that is the trail byte of a double-byte GBK character does not split.
int SplitFields(char* pszText, char** apszFields, int nMax, char** ppszRest);

// Removes leading and trailing blanks (the space character only) in place; answers the text.
char* TrimSpaces(char* pszText);

// Writes the folder of the running program, ending in the path separator, into pszDir
// (nSize bytes, always NUL-terminated). Answers its length, 0 when it cannot be found.
int GetAppDir(char* pszDir, int nSize);
