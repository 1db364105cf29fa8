// Whether a socket is connected, from its connect time.
#include "net/SysUtil.h"

#ifdef _WIN32
#include <mswsock.h>

int GetSocketConnectTime(SOCKET s) {
  if (s == INVALID_SOCKET || s == 0)
    return -1;
  DWORD dwFlags = 0;
  if (!GetOsVersionFlags(&dwFlags) || dwFlags < OSV_NT4)
    return 1;
  DWORD dwSeconds = 0;
  int nSize = sizeof(dwSeconds);
  if (getsockopt(s, SOL_SOCKET, SO_CONNECT_TIME, reinterpret_cast<char*>(&dwSeconds), &nSize) != 0)
    return -1;
  return static_cast<int>(dwSeconds);
}

BOOL IsSocketConnected(SOCKET s) { return GetSocketConnectTime(s) != -1; }

#endif
