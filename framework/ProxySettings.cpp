// Reading and checking the lobby's proxy settings.
#include "framework/ProxySettings.h"

#include "afx/AfxString.h"
#include "net/DailyLog.h"

#include <cstring>

namespace {

// Reads a text key into a field of PROXY_TEXT_BYTES, cut at a character boundary. TRUE when
// the whole value fitted.
BOOL ReadText(LPCSTR pszIniPath, LPCSTR pszKey, char* pszOut) {
  // Larger than the output field, so an overlong value is noticed: a host of 40 single-byte
  // characters is read whole, 31 bytes are kept and the answer is FALSE.
  char szValue[256] = {};
  GetPrivateProfileStringA("PROXY", pszKey, "", szValue, sizeof(szValue), pszIniPath);
  int nLength = (int)strlen(szValue);
  int nKeep = AfxGbkCutLength(szValue, nLength, PROXY_TEXT_BYTES - 1);
  memcpy(pszOut, szValue, (size_t)nKeep);
  // nKeep is at most PROXY_TEXT_BYTES - 1, so the NUL stays inside the field.
  pszOut[nKeep] = '\0';
  // Volatile keeps the compiler from dropping writes to a buffer that is not read again.
  volatile char* p = szValue;  // the value may be the password
  for (size_t i = 0; i < sizeof(szValue); ++i) p[i] = 0;
  return nKeep == nLength;
}

}  // namespace

// Clears byte by byte through a volatile pointer, so the writes remain even when the settings are
// not used afterwards.
void ClearProxySettings(ProxySettings& settings) {
  volatile BYTE* p = reinterpret_cast<volatile BYTE*>(&settings);
  for (size_t i = 0; i < sizeof(settings); ++i) p[i] = 0;
}

BOOL ReadProxySettings(LPCSTR pszIniPath, ProxySettings& settings) {
  // Clearing first leaves no tail of a longer earlier password behind a shorter new one.
  ClearProxySettings(settings);
  settings.nNeed = (int)GetPrivateProfileIntA("PROXY", "Need", 0, pszIniPath);
  settings.nPort = (int)GetPrivateProfileIntA("PROXY", "Port", 1080, pszIniPath);
  settings.nType = (int)GetPrivateProfileIntA("PROXY", "Sock", 3, pszIniPath);
  if (!ReadText(pszIniPath, "Host", settings.szHost))
    LogPrintf("proxy settings: Host is longer than %d bytes and was cut", PROXY_TEXT_BYTES - 1);
  if (!ReadText(pszIniPath, "User", settings.szUser))
    LogPrintf("proxy settings: User is longer than %d bytes and was cut", PROXY_TEXT_BYTES - 1);
  if (!ReadText(pszIniPath, "pwd", settings.szPassword))
    LogPrintf("proxy settings: the password is longer than %d bytes and was cut",
              PROXY_TEXT_BYTES - 1);
  // With no proxy needed, the values already read are not checked, so TRUE alone does not mean
  // that host and port are usable.
  if (settings.nNeed == 0)
    return TRUE;
  if (settings.nType < 0 || settings.nType > 4) {
    LogPrintf("proxy settings: Sock=%d is no proxy type (0-4)", settings.nType);
    return FALSE;
  }
  // Type 0 is no proxy, so neither port nor host matters. For types 1 to 4 a port of 0 or 65536 is
  // refused, while 65535 passes.
  if (settings.nType != 0 && (settings.nPort <= 0 || settings.nPort > 65535)) {
    LogPrintf("proxy settings: Port=%d is out of range", settings.nPort);
    return FALSE;
  }
  if (settings.nType != 0 && settings.szHost[0] == '\0') {
    LogPrintf("proxy settings: a proxy is needed but Host is empty");
    return FALSE;
  }
  return TRUE;
}
