// Field splitting and blank trimming of GBK text, in place.
#pragma once

// Splits pszText in place at each '|': every field is NUL-terminated where its '|' stood and
// its start is stored in apszFields, at most nMax fields. Answers the number of fields (0 for
// a null text). When it stopped at nMax fields before the end, *ppszRest receives the start of
// the unsplit remainder, else null. An empty text gives one empty field.
// A '|' that is the trail byte of a double-byte GBK character does not split.
int SplitFields(char* pszText, char** apszFields, int nMax, char** ppszRest);

// Removes leading and trailing blanks (the space character only) in place; answers the text.
char* TrimSpaces(char* pszText);
