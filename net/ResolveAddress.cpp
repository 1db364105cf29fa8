// Host and port to an IPv4 socket address.
#include "net/SysUtil.h"

#include <cstring>

#ifdef _WIN32
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <sys/socket.h>
#endif

static BOOL FailResolve() {
#ifdef _WIN32
  WSASetLastError(WSAEINVAL);
#else
  errno = EINVAL;
#endif
  return FALSE;
}

BOOL ResolveAddress(LPCSTR pszHost, int nPort, sockaddr_in* pAddr) {
  if (pAddr == nullptr)
    return FailResolve();
  std::memset(pAddr, 0, sizeof(*pAddr));
  pAddr->sin_family = AF_INET;
  pAddr->sin_port = htons(static_cast<uint16_t>(nPort));
  if (pszHost == nullptr || pszHost[0] == '\0') {
    pAddr->sin_addr.s_addr = htonl(INADDR_ANY);
    return TRUE;
  }
  if (strnlen(pszHost, RESOLVE_HOST_MAX + 1) > RESOLVE_HOST_MAX)
    return FailResolve();
  if (inet_pton(AF_INET, pszHost, &pAddr->sin_addr) == 1)
    return TRUE;

  addrinfo hints;
  std::memset(&hints, 0, sizeof(hints));
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* pResult = nullptr;
  if (getaddrinfo(pszHost, nullptr, &hints, &pResult) != 0 || pResult == nullptr)
    return FailResolve();
  BOOL bOk = FALSE;
  for (addrinfo* p = pResult; p != nullptr; p = p->ai_next) {
    if (p->ai_family == AF_INET && p->ai_addrlen >= sizeof(sockaddr_in)) {
      pAddr->sin_addr = reinterpret_cast<const sockaddr_in*>(p->ai_addr)->sin_addr;
      bOk = TRUE;
      break;
    }
  }
  freeaddrinfo(pResult);
  return bOk ? TRUE : FailResolve();
}
