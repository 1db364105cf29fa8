// The proxy settings of the lobby's INI file (section PROXY) that the server connection uses.
#pragma once

#include "compat/Win32Compat.h"

enum { PROXY_TEXT_BYTES = 32 };  // host, user name and password: at most 31 bytes and a NUL

struct ProxySettings {
  int nNeed;   // non-zero: connect through the proxy
  int nPort;   // proxy port
  int nType;   // 0 none, 1 SOCKS4, 2 SOCKS4A, 3 SOCKS5, 4 HTTP
  char szHost[PROXY_TEXT_BYTES];
  char szUser[PROXY_TEXT_BYTES];
  char szPassword[PROXY_TEXT_BYTES];  // never logged or shown
};

// Reads section PROXY of pszIniPath: Need (0), Port (1080), Sock (3), Host, User, pwd (empty).
// Texts longer than 31 bytes are cut without splitting a double-byte character. Answers
// whether the settings can be used: TRUE when no proxy is needed or the type, port and host
// are all valid; FALSE, with a log line naming the bad key, otherwise.
BOOL ReadProxySettings(LPCSTR pszIniPath, ProxySettings& settings);

// Overwrites the settings, the password included, with zeros.
void ClearProxySettings(ProxySettings& settings);
