// Reading the connection key from the deployment's key file.
#include "framework/ConnectionKey.h"

#include <cstdio>
#include <cstring>

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void Wipe(void* p, size_t n) {
  volatile BYTE* q = static_cast<volatile BYTE*>(p);
  for (size_t i = 0; i < n; ++i) q[i] = 0;
}

}  // namespace

BOOL ReadConnectionKey(LPCSTR pszKeyFile, BYTE* pKey, int* pnFault) {
  int nFault = KEY_FAULT_NONE;
  if (pnFault == NULL) pnFault = &nFault;
  *pnFault = KEY_FAULT_NONE;
  Wipe(pKey, CONNECTION_KEY_SIZE);
  if (pszKeyFile == NULL || *pszKeyFile == '\0') {
    *pnFault = KEY_FAULT_NOT_NAMED;
    return FALSE;
  }
  FILE* pFile = fopen(pszKeyFile, "rb");
  if (pFile == NULL) {
    *pnFault = KEY_FAULT_NO_FILE;
    return FALSE;
  }
  fclose(pFile);
  char szHex[2 * CONNECTION_KEY_SIZE + 8] = {};
  GetPrivateProfileStringA("Keys", "Connection", "", szHex, sizeof(szHex), pszKeyFile);
  size_t nLength = strlen(szHex);
  if (nLength == 0)
    *pnFault = KEY_FAULT_NO_ENTRY;
  else if (nLength != 2 * CONNECTION_KEY_SIZE)
    *pnFault = KEY_FAULT_LENGTH;
  for (int i = 0; *pnFault == KEY_FAULT_NONE && i < CONNECTION_KEY_SIZE; ++i) {
    int nHigh = HexValue(szHex[2 * i]), nLow = HexValue(szHex[2 * i + 1]);
    if (nHigh < 0 || nLow < 0)
      *pnFault = KEY_FAULT_DIGIT;
    else
      pKey[i] = (BYTE)(nHigh * 16 + nLow);
  }
  Wipe(szHex, sizeof(szHex));
  if (*pnFault != KEY_FAULT_NONE)
    Wipe(pKey, CONNECTION_KEY_SIZE);
  return *pnFault == KEY_FAULT_NONE;
}

const char* DescribeConnectionKeyFault(int nFault) {
  switch (nFault) {
    case KEY_FAULT_NONE: return "holds a valid connection key";
    case KEY_FAULT_NOT_NAMED: return "is not named";
    case KEY_FAULT_NO_FILE: return "does not exist or cannot be read";
    case KEY_FAULT_NO_ENTRY: return "has no [Keys] Connection entry";
    case KEY_FAULT_LENGTH: return "has a [Keys] Connection entry that is not 256 characters long";
    case KEY_FAULT_DIGIT:
      return "has a [Keys] Connection entry with a character that is not a hexadecimal digit";
  }
  return "cannot give a connection key";
}
