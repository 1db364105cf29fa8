// Windows version flags: the mapping from version facts, and the reading of the running system.
#include "net/SysUtil.h"

#include <cstring>

// ASCII comparison without case (registry values are plain ASCII words).
static BOOL EqualNoCase(LPCSTR a, LPCSTR b) {
  for (;; ++a, ++b) {
    char ca = (*a >= 'a' && *a <= 'z') ? static_cast<char>(*a - 32) : *a;
    char cb = (*b >= 'a' && *b <= 'z') ? static_cast<char>(*b - 32) : *b;
    if (ca != cb)
      return FALSE;
    if (ca == '\0')
      return TRUE;
  }
}

DWORD OsVersionFlagsFrom(const OsVersionInfo& info) {
  DWORD dwFlags = 0;
  if (info.dwPlatform == OS_PLATFORM_WIN32S)
    return OSV_WIN32S;
  if (info.dwPlatform == OS_PLATFORM_9X) {
    if (info.dwMajor == 4 && info.dwMinor == 0)
      dwFlags = OSV_WIN95;
    else if (info.dwMajor == 4 && info.dwMinor == 10)
      dwFlags = OSV_WIN98;
    else if (info.dwMajor == 4 && info.dwMinor == 90)
      dwFlags = OSV_WINME;
    return dwFlags;
  }
  if (info.dwPlatform != OS_PLATFORM_NT)
    return 0;

  if (info.dwMajor <= 4)
    dwFlags = OSV_NT4;
  else if (info.dwMajor == 5 && info.dwMinor == 0)
    dwFlags = OSV_NT50;
  else if (info.dwMajor == 5 && info.dwMinor == 1)
    dwFlags = OSV_NT51;
  else if (info.dwMajor == 6 && info.dwMinor == 0)
    dwFlags = OSV_NT60;
  else if (info.dwMajor == 6 && info.dwMinor == 1)
    dwFlags = OSV_NT61;
  else if (info.dwMajor == 6 && info.dwMinor == 2)
    dwFlags = OSV_NT62;
  else if (info.dwMajor > 6)
    dwFlags = OSV_NT_ABOVE6;

  if (info.bHaveProductType) {
    if (info.nProductType == 1)
      dwFlags |= OSV_PRODUCT_WORKSTATION;
    else if (info.nProductType == 2)
      dwFlags |= OSV_PRODUCT_DC;
    else if (info.nProductType == 3)
      dwFlags |= OSV_PRODUCT_SERVER;
  } else if (info.pszRegistryType != nullptr) {
    if (EqualNoCase(info.pszRegistryType, "WINNT"))
      dwFlags |= OSV_PRODUCT_WINNT;
    else if (EqualNoCase(info.pszRegistryType, "SERVERNT"))
      dwFlags |= OSV_PRODUCT_SERVER;
  }
  return dwFlags;
}

#ifdef _WIN32

BOOL ReadRegistryProductType(char* pszOut, DWORD nOutSize) {
  if (pszOut == nullptr || nOutSize < 2)
    return FALSE;
  pszOut[0] = '\0';
  HKEY hKey = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions", 0,
                    KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS)
    return FALSE;
  DWORD dwType = 0;
  DWORD cb = nOutSize - 1;
  LONG lResult = RegQueryValueExA(hKey, "ProductType", nullptr, &dwType,
                                  reinterpret_cast<BYTE*>(pszOut), &cb);
  RegCloseKey(hKey);
  if (lResult != ERROR_SUCCESS || dwType != REG_SZ || cb >= nOutSize) {
    pszOut[0] = '\0';
    return FALSE;
  }
  pszOut[cb] = '\0';
  return TRUE;
}

// GetVersionEx is deprecated in the headers but is the call that tells the 9x family apart.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
BOOL GetOsVersionFlags(DWORD* pdwFlags) {
  if (pdwFlags == nullptr)
    return FALSE;
  *pdwFlags = 0;
  OSVERSIONINFOEXA vi;
  std::memset(&vi, 0, sizeof(vi));
  vi.dwOSVersionInfoSize = sizeof(vi);
  BOOL bExtended = GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&vi));
  if (!bExtended) {
    std::memset(&vi, 0, sizeof(vi));
    vi.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
    if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&vi)))
      return FALSE;
  }
  OsVersionInfo info;
  std::memset(&info, 0, sizeof(info));
  switch (vi.dwPlatformId) {
    case VER_PLATFORM_WIN32s: info.dwPlatform = OS_PLATFORM_WIN32S; break;
    case VER_PLATFORM_WIN32_WINDOWS: info.dwPlatform = OS_PLATFORM_9X; break;
    case VER_PLATFORM_WIN32_NT: info.dwPlatform = OS_PLATFORM_NT; break;
    default: return TRUE;
  }
  info.dwMajor = vi.dwMajorVersion;
  info.dwMinor = vi.dwMinorVersion;
  info.bHaveProductType = bExtended;
  info.nProductType = vi.wProductType;
  char szType[64];
  if (!bExtended && info.dwPlatform == OS_PLATFORM_NT &&
      ReadRegistryProductType(szType, sizeof(szType)))
    info.pszRegistryType = szType;
  *pdwFlags = OsVersionFlagsFrom(info);
  return TRUE;
}
#pragma GCC diagnostic pop

#endif
