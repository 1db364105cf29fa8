// Chat markup reader: line cutting and tag reading, free of any window.
#include "controls/MarkupParser.h"

#include <string.h>

#include "afx/AfxString.h"

BOOL GetNextChatPiece(const char** ppszPos, ChatPiece* pPiece)
{
  const char* pszStart = *ppszPos;
  if (pszStart == NULL || *pszStart == '\0') return FALSE;
  // The piece runs to the next "<" after its own first byte (a piece that opens with "<"
  // keeps it); the very first piece of a line may be empty.
  const char* pszEnd = strchr(pszStart + (*pszStart == '<' ? 1 : 0), '<');
  if (pszEnd == NULL) pszEnd = pszStart + strlen(pszStart);
  pPiece->pszStart = pszStart;
  pPiece->nLength = (int)(pszEnd - pszStart);
  pPiece->nTagLen = 0;
  if (*pszStart == '<') {
    const char* pszClose = (const char*)memchr(pszStart, '>', pPiece->nLength);
    if (pszClose != NULL) pPiece->nTagLen = (int)(pszClose - pszStart) + 1;
  }
  *ppszPos = pszEnd;
  return TRUE;
}

// Offset of the first occurrence of the key (two ASCII characters) that starts a character,
// or -1; the key counts only when "<", "," or a blank stands right in front of it.
static int FindTagKey(const char* pszTag, int nTagLen, char chKey)
{
  for (int i = 0; i + 1 < nTagLen; i += AfxGbkCharSize(pszTag, i, nTagLen)) {
    if (pszTag[i] != chKey || pszTag[i + 1] != '=') continue;
    if (i == 0) return -1;
    char chBefore = pszTag[i - 1];
    return (chBefore == '<' || chBefore == ',' || chBefore == ' ') ? i + 2 : -1;
  }
  return -1;
}

// A C "atoi" reading of at most nLen bytes: blanks, a sign, digits; 0 without digits.
// Saturates instead of overflowing.
static int ReadDecimal(const char* p, int nLen)
{
  int i = 0;
  while (i < nLen && (p[i] == ' ' || (p[i] >= '\t' && p[i] <= '\r'))) ++i;
  BOOL bNegative = FALSE;
  if (i < nLen && (p[i] == '-' || p[i] == '+')) bNegative = (p[i++] == '-');
  long long nValue = 0;
  for (; i < nLen && p[i] >= '0' && p[i] <= '9'; ++i) {
    nValue = nValue * 10 + (p[i] - '0');
    if (nValue > 0x7FFFFFFFLL) { nValue = 0x80000000LL; break; }
  }
  if (bNegative) nValue = -nValue;
  if (nValue > 0x7FFFFFFFLL) nValue = 0x7FFFFFFFLL;
  return (int)nValue;
}

// Length of a text value starting at nValue: up to the first "," at or after it, else up to
// the closing ">" (the tag's last byte).
static int ValueLength(const char* pszTag, int nTagLen, int nValue)
{
  const char* pszComma = (const char*)memchr(pszTag + nValue, ',', nTagLen - nValue);
  int nEnd = pszComma != NULL ? (int)(pszComma - pszTag) : nTagLen - 1;
  return nEnd > nValue ? nEnd - nValue : 0;
}

// Copies a text value into a buffer of nSize bytes without splitting a double-byte character.
static void CopyValue(char* pszOut, int nSize, const char* pszValue, int nLen)
{
  int nKeep = AfxGbkCutLength(pszValue, nLen, nSize - 1);
  memcpy(pszOut, pszValue, nKeep);
  pszOut[nKeep] = '\0';
}

void ParseChatTagText(const char* pszTag, int nTagLen, int nSizeCap, BOOL bLinksEnabled,
                      ChatTag* pTag)
{
  memset(pTag, 0, sizeof(*pTag));
  const int nEndOfValues = nTagLen - 1;  // the closing ">"

  int nAt = FindTagKey(pszTag, nTagLen, 's');
  pTag->nHeight = nAt >= 0 ? ReadDecimal(pszTag + nAt, nEndOfValues - nAt) : CHAT_DEFAULT_SIZE;
  if (pTag->nHeight > nSizeCap) pTag->nHeight = nSizeCap;

  nAt = FindTagKey(pszTag, nTagLen, 'c');
  pTag->crText = nAt >= 0 ? (COLORREF)ReadDecimal(pszTag + nAt, nEndOfValues - nAt) : 0;

  nAt = FindTagKey(pszTag, nTagLen, 'f');
  if (nAt >= 0)
    CopyValue(pTag->szFace, sizeof(pTag->szFace), pszTag + nAt, ValueLength(pszTag, nTagLen, nAt));
  else
    strcpy(pTag->szFace, "宋体");

  nAt = FindTagKey(pszTag, nTagLen, 'l');
  if (nAt >= 0)
    CopyValue(pTag->szLinkTarget, sizeof(pTag->szLinkTarget), pszTag + nAt,
              ValueLength(pszTag, nTagLen, nAt));

  nAt = FindTagKey(pszTag, nTagLen, 'e');
  if (nAt >= 0) {
    int nLen = ValueLength(pszTag, nTagLen, nAt);
    const char* pszValue = pszTag + nAt;
    for (int i = 0; i < nLen; i += AfxGbkCharSize(pszValue, i, nLen)) {
      if (AfxGbkCharSize(pszValue, i, nLen) != 1) continue;
      switch (pszValue[i]) {
        case 'u': pTag->dwEffects |= CHAT_EFFECT_UNDERLINE; break;
        case 'b': pTag->dwEffects |= CHAT_EFFECT_BOLD; break;
        case 'i': pTag->dwEffects |= CHAT_EFFECT_ITALIC; break;
        case 'l': if (bLinksEnabled) pTag->dwEffects |= CHAT_EFFECT_LINK; break;
        case 'p': pTag->dwEffects |= CHAT_EFFECT_SIGNED; break;
        default: break;
      }
    }
  }

  nAt = FindTagKey(pszTag, nTagLen, 'z');
  if (nAt >= 0) {
    int nLen = nEndOfValues - nAt;
    pTag->bHasFace = TRUE;
    pTag->nFaceNumber = ReadDecimal(pszTag + nAt, nLen < 3 ? nLen : 3);
  }
}
