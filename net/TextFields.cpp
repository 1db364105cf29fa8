// Field splitting and blank trimming.
#include "net/TextFields.h"

#include <cstring>

// Cuts GBK text into '|'-separated fields and strips spaces, both by rewriting the caller's
// buffer, so the field pointers last only as long as that buffer.
static bool IsGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

int SplitFields(char* pszText, char** apszFields, int nMax, char** ppszRest) {
  if (ppszRest != nullptr) *ppszRest = nullptr;
  if (pszText == nullptr || apszFields == nullptr || nMax <= 0) return 0;
  int nCount = 0;
  char* p = pszText;
  apszFields[nCount++] = p;
  while (*p != '\0') {
    // A trail byte can equal '|' (0x7C), so the pair is skipped whole; a lead byte right before
    // the terminator advances by one, keeping p inside the text.
    if (IsGbkLeadByte((unsigned char)*p) && p[1] != '\0') {
      p += 2;
      continue;
    }
    if (*p == '|') {
      *p = '\0';
      // With nMax 2, "a|b|c" gives "a" and "b", and the rest is "c".
      if (nCount == nMax) {
        if (ppszRest != nullptr) *ppszRest = p + 1;
        return nCount;
      }
      apszFields[nCount++] = p + 1;
    }
    ++p;
  }
  return nCount;
}

char* TrimSpaces(char* pszText) {
  if (pszText == nullptr) return pszText;
  size_t nLen = strlen(pszText);
  while (nLen > 0 && pszText[nLen - 1] == ' ') pszText[--nLen] = '\0';
  size_t nLead = 0;
  while (pszText[nLead] == ' ') ++nLead;
  if (nLead > 0) memmove(pszText, pszText + nLead, nLen - nLead + 1);
  return pszText;
}
