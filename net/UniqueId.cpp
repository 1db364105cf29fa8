// Random bytes from the system's cryptographic source and the 30-digit unique id.
#include "net/SysUtil.h"

#include <cstring>
#include <ctime>

#ifdef _WIN32
#include <bcrypt.h>
#else
#include <cerrno>
#include <sys/random.h>
#endif

BOOL RandomBytes(BYTE* pOut, int n) {
  if (pOut == nullptr || n < 0)
    return FALSE;
#ifdef _WIN32
  return BCryptGenRandom(nullptr, pOut, static_cast<ULONG>(n), BCRYPT_USE_SYSTEM_PREFERRED_RNG) ==
         0;
#else
  int nDone = 0;
  while (nDone < n) {
    ssize_t nGot = getrandom(pOut + nDone, static_cast<size_t>(n - nDone), 0);
    if (nGot < 0) {
      if (errno == EINTR)
        continue;
      return FALSE;
    }
    nDone += static_cast<int>(nGot);
  }
  return TRUE;
#endif
}

// Stand-in bytes for the rare case that the random source fails: a mix of the clock, a counter
// and an address, so that the id still has its 30 digits and differs between calls.
static void FallbackBytes(BYTE* pOut, int n) {
  static volatile LONG s_nCounter = 0;
  uint64_t x = static_cast<uint64_t>(std::time(nullptr)) ^
               (static_cast<uint64_t>(GetTickCount()) << 20) ^
               (static_cast<uint64_t>(InterlockedIncrement(&s_nCounter)) << 40) ^
               reinterpret_cast<uintptr_t>(pOut);
  for (int i = 0; i < n; ++i) {
    x += 0x9E3779B97F4A7C15ull;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    pOut[i] = static_cast<BYTE>(z ^ (z >> 31));
  }
}

BOOL MakeUniqueId(char* pszId) {
  if (pszId == nullptr || pszId[0] != '\0')
    return FALSE;
  BYTE bytes[32];
  if (!RandomBytes(bytes, sizeof(bytes)))
    FallbackBytes(bytes, sizeof(bytes));
  char szHex[2 * sizeof(bytes) + 1] = "";
  BytesToHex(bytes, sizeof(bytes), szHex, sizeof(szHex));
  std::memcpy(pszId, szHex, 30);
  pszId[30] = '\0';
  return TRUE;
}
