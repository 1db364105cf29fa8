// Column strings of the report lists: splitting, numbers and title lookup.
#include "controls/ColumnString.h"

#include <stdlib.h>

#include "afx/AfxString.h"
#include "net/TextFields.h"

int SplitColumnString(char* pszColumns, char** apszFields)
{
  char* pszRest = NULL;
  return SplitFields(pszColumns, apszFields, COLUMN_STRING_MAX_FIELDS, &pszRest) / 3;
}

int ColumnStringNumber(LPCSTR pszField)
{
  long nValue = strtol(pszField, NULL, 10);
  if (nValue > 0x7FFFFFFFL) return 0x7FFFFFFF;
  if (nValue < -0x7FFFFFFFL) return -0x7FFFFFFF;
  return (int)nValue;
}

int FindColumnInString(LPCSTR pszColumns, LPCSTR pszTitle)
{
  CString strCopy(pszColumns);
  char* apszFields[COLUMN_STRING_MAX_FIELDS];
  int nTriples = SplitColumnString(strCopy.GetBuffer(strCopy.GetLength()), apszFields);
  int nFound = -1;
  for (int i = 0; i < nTriples && nFound < 0; ++i)
    if (CString(apszFields[i * 3]).CompareNoCase(pszTitle) == 0) nFound = i;
  strCopy.ReleaseBuffer(0);
  return nFound;
}
