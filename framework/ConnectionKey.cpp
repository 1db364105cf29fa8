// Reading the connection key from the deployment's key file.
#include "framework/ConnectionKey.h"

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

BOOL ReadConnectionKey(LPCSTR pszKeyFile, BYTE* pKey) {
  Wipe(pKey, CONNECTION_KEY_SIZE);
  if (pszKeyFile == NULL || *pszKeyFile == '\0')
    return FALSE;
  char szHex[2 * CONNECTION_KEY_SIZE + 8] = {};
  GetPrivateProfileStringA("Keys", "Connection", "", szHex, sizeof(szHex), pszKeyFile);
  BOOL bOk = strlen(szHex) == 2 * CONNECTION_KEY_SIZE;
  for (int i = 0; bOk && i < CONNECTION_KEY_SIZE; ++i) {
    int nHigh = HexValue(szHex[2 * i]), nLow = HexValue(szHex[2 * i + 1]);
    if (nHigh < 0 || nLow < 0)
      bOk = FALSE;
    else
      pKey[i] = (BYTE)(nHigh * 16 + nLow);
  }
  Wipe(szHex, sizeof(szHex));
  if (!bOk)
    Wipe(pKey, CONNECTION_KEY_SIZE);
  return bOk;
}
