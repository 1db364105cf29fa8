// Column strings of the report lists: "title|width|format|" repeated once per column.
#pragma once

#include "compat/Win32Compat.h"

enum { COLUMN_STRING_MAX_FIELDS = 1024 };

// Splits pszColumns in place at "|" (a "|" that is a GBK trail byte does not split) into at most
// COLUMN_STRING_MAX_FIELDS fields; answers the number of whole title/width/format triples.
int SplitColumnString(char* pszColumns, char** apszFields);

// The decimal value of a width or format field; 0 when it is not a number.
int ColumnStringNumber(LPCSTR pszField);

// Index of the first triple whose title equals pszTitle without regard to the case of Latin
// letters; -1 when none.
int FindColumnInString(LPCSTR pszColumns, LPCSTR pszTitle);
