// Builders of the proxy requests and the state machine that reads the proxy's replies.
#include "net/ProxyHandshake.h"

#include "net/Base64Coder.h"

#include <cstdio>
#include <cstring>

namespace {
void PutPort(std::vector<BYTE>& out, WORD wPort) {
  out.push_back((BYTE)(wPort >> 8));
  out.push_back((BYTE)(wPort & 0xFF));
}
void PutAddress(std::vector<BYTE>& out, DWORD dwAddress) {
  const BYTE* p = (const BYTE*)&dwAddress;  // network order: the bytes as they go out
  out.insert(out.end(), p, p + 4);
}
}  // namespace

CProxyHandshake::CProxyHandshake() { Reset(); }

void CProxyHandshake::Reset() {
  m_nType = PROXY_NONE;
  m_nOperation = PROXYOP_NONE;
  m_nStep = 0;
  m_dwAddress = 0;
  m_wPort = 0;
  m_strHost.clear();
  m_bLogin = FALSE;
  m_strUser.clear();
  m_strPassword.clear();
  m_reply.clear();
  m_nExpected = 0;
  m_strHttp.clear();
  m_output.clear();
  m_nError = 0;
  m_strFailure.clear();
  m_dwBoundAddress = 0;
  m_wBoundPort = 0;
}

std::string CProxyHandshake::FormatAddress(DWORD dwAddress) {
  const BYTE* p = (const BYTE*)&dwAddress;
  char sz[20];
  snprintf(sz, sizeof(sz), "%u.%u.%u.%u", p[0], p[1], p[2], p[3]);
  return sz;
}

// SOCKS4 / SOCKS4A request:
//   +----+----+---------+-----------+--------+----------------------+
//   | 4  |cmd | port(2) | addr(4)   | 0      | [host name, 0]       |
//   +----+----+---------+-----------+--------+----------------------+
// cmd 1 connect, 2 bind. Without a local address (SOCKS4A) addr is 0.0.0.1 and the name
// follows the empty user id.
void CProxyHandshake::BuildSocks4Request(int nCommand, DWORD dwAddress, WORD wPort,
                                         const std::string& strHost, std::vector<BYTE>& out) {
  out.clear();
  out.push_back(4);
  out.push_back((BYTE)nCommand);
  PutPort(out, wPort);
  if (dwAddress != 0) {
    PutAddress(out, dwAddress);
    out.push_back(0);
  } else {
    const BYTE kMarker[4] = {0, 0, 0, 1};
    out.insert(out.end(), kMarker, kMarker + 4);
    out.push_back(0);
    out.insert(out.end(), strHost.begin(), strHost.end());
    out.push_back(0);
  }
}

// SOCKS5 greeting: 5, method count, methods. With a login: user/password (2) and none (0).
void CProxyHandshake::BuildSocks5Greeting(BOOL bLogin, std::vector<BYTE>& out) {
  out.clear();
  out.push_back(5);
  if (bLogin) {
    out.push_back(2);
    out.push_back(2);
    out.push_back(0);
  } else {
    out.push_back(1);
    out.push_back(0);
  }
}

// User/password sub-negotiation: 1, ulen, user, plen, password.
BOOL CProxyHandshake::BuildSocks5Login(const std::string& strUser,
                                       const std::string& strPassword, std::vector<BYTE>& out) {
  out.clear();
  if (strUser.size() > (size_t)PROXY_MAX_FIELD || strPassword.size() > (size_t)PROXY_MAX_FIELD)
    return FALSE;
  out.push_back(1);
  out.push_back((BYTE)strUser.size());
  out.insert(out.end(), strUser.begin(), strUser.end());
  out.push_back((BYTE)strPassword.size());
  out.insert(out.end(), strPassword.begin(), strPassword.end());
  return TRUE;
}

// SOCKS5 request: 5, cmd, 0, then type 1 + 4 address bytes, or type 3 + name length + name;
// then the port (network order).
BOOL CProxyHandshake::BuildSocks5Request(int nCommand, DWORD dwAddress, WORD wPort,
                                         const std::string& strHost, std::vector<BYTE>& out) {
  out.clear();
  if (dwAddress == 0 && strHost.size() > (size_t)PROXY_MAX_FIELD)
    return FALSE;
  out.push_back(5);
  out.push_back((BYTE)nCommand);
  out.push_back(0);
  if (dwAddress != 0) {
    out.push_back(1);
    PutAddress(out, dwAddress);
  } else {
    out.push_back(3);
    out.push_back((BYTE)strHost.size());
    out.insert(out.end(), strHost.begin(), strHost.end());
  }
  PutPort(out, wPort);
  return TRUE;
}

// HTTP CONNECT. The target is the host name, or the dotted address when no name is known.
// A login goes in Authorization as well as Proxy-Authorization: some proxies read only the
// first. A CONNECT request ends at the proxy, so neither header reaches the target.
void CProxyHandshake::BuildHttpConnect(DWORD dwAddress, WORD wPort, const std::string& strHost,
                                       BOOL bLogin, const std::string& strUser,
                                       const std::string& strPassword, std::vector<BYTE>& out) {
  std::string strTarget = strHost.empty() ? FormatAddress(dwAddress) : strHost;
  char szPort[16];
  snprintf(szPort, sizeof(szPort), "%u", (unsigned)wPort);
  std::string strText = "CONNECT " + strTarget + ":" + szPort + " HTTP/1.1\r\nHost: " +
                        strTarget + ":" + szPort + "\r\n";
  if (bLogin) {
    std::string strPair = strUser + ":" + strPassword;
    std::string strCode = CBase64Coder::EncodeLine((const BYTE*)strPair.data(), strPair.size());
    strText += "Authorization: Basic " + strCode + "\r\n";
    strText += "Proxy-Authorization: Basic " + strCode + "\r\n";
    strPair.assign(strPair.size(), '\0');
    strCode.assign(strCode.size(), '\0');
  }
  strText += "\r\n";
  out.assign(strText.begin(), strText.end());
}

BOOL CProxyHandshake::Start(int nType, int nOperation, DWORD dwAddress, WORD wPort,
                            const std::string& strHost, BOOL bLogin, const std::string& strUser,
                            const std::string& strPassword) {
  Reset();
  m_nType = nType;
  m_nOperation = nOperation;
  m_dwAddress = dwAddress;
  m_wPort = wPort;
  m_strHost = strHost;
  m_bLogin = bLogin && !strUser.empty();
  if (m_bLogin) {
    m_strUser = strUser;
    m_strPassword = strPassword;
  }
  if (dwAddress == 0 && strHost.size() > (size_t)PROXY_MAX_FIELD) {
    Fail(PROXYERR_REFUSED, "target host name longer than 255 bytes");
    return FALSE;
  }
  if (m_bLogin && (m_strUser.size() > (size_t)PROXY_MAX_FIELD ||
                   m_strPassword.size() > (size_t)PROXY_MAX_FIELD)) {
    Fail(PROXYERR_REFUSED, "proxy user name or password longer than 255 bytes");
    return FALSE;
  }
  int nCommand = nOperation == PROXYOP_LISTEN ? 2 : 1;
  switch (nType) {
    case PROXY_SOCKS4:
    case PROXY_SOCKS4A:
      BuildSocks4Request(nCommand, dwAddress, wPort, strHost, m_output);
      m_nExpected = 8;
      break;
    case PROXY_SOCKS5:
      BuildSocks5Greeting(m_bLogin, m_output);
      m_nExpected = 2;
      break;
    case PROXY_HTTP:
      if (nOperation != PROXYOP_CONNECT) {
        Fail(PROXYERR_REFUSED, "an HTTP proxy cannot listen");
        return FALSE;
      }
      BuildHttpConnect(dwAddress, wPort, strHost, m_bLogin, m_strUser, m_strPassword, m_output);
      m_nExpected = 1;
      break;
    default:
      Fail(PROXYERR_REFUSED, "unknown proxy type");
      return FALSE;
  }
  m_nStep = 1;
  return TRUE;
}

int CProxyHandshake::GetWanted() const {
  if (m_nStep == 0)
    return 0;
  return m_nExpected - (int)m_reply.size();
}

int CProxyHandshake::GetReceiveError() const {
  return (m_nType == PROXY_SOCKS5 && m_nStep == 2) ? PROXYERR_LOGIN : PROXYERR_REFUSED;
}

int CProxyHandshake::Fail(int nError, const char* pszText) {
  m_nError = nError;
  m_strFailure = pszText;
  m_nStep = 0;
  m_nOperation = PROXYOP_NONE;
  m_reply.clear();
  m_strHttp.clear();
  m_output.clear();
  return PROXYSTEP_FAILED;
}

// The handshake is over: nothing pending, nothing kept (the login is forgotten too).
int CProxyHandshake::Finish(int nResult) {
  m_nStep = 0;
  m_nOperation = PROXYOP_NONE;
  m_reply.clear();
  m_strHttp.clear();
  m_strPassword.assign(m_strPassword.size(), '\0');
  m_strPassword.clear();
  return nResult;
}

int CProxyHandshake::Feed(const BYTE* pData, int nLength) {
  m_output.clear();
  if (m_nStep == 0)
    return Fail(PROXYERR_REFUSED, "proxy sent data while no reply was awaited");
  int nResult = PROXYSTEP_MORE;
  for (int i = 0; i < nLength && nResult == PROXYSTEP_MORE; ++i) {
    if (m_nType == PROXY_HTTP) {
      nResult = OnHttpByte(pData[i]);
      continue;
    }
    if ((int)m_reply.size() >= m_nExpected)
      break;
    m_reply.push_back(pData[i]);
    if ((int)m_reply.size() < m_nExpected)
      continue;
    nResult = (m_nType == PROXY_SOCKS5) ? OnSocks5Reply() : OnSocks4Reply();
  }
  return nResult;
}

// SOCKS4 reply: 0, status (90 granted), port(2), addr(4).
int CProxyHandshake::OnSocks4Reply() {
  if (m_reply[0] != 0 || m_reply[1] != 90)
    return Fail(PROXYERR_REFUSED, "SOCKS4 proxy refused the request");
  if (m_nOperation == PROXYOP_CONNECT || m_nStep == 2)
    return Finish(m_nOperation == PROXYOP_CONNECT ? PROXYSTEP_READY : PROXYSTEP_ACCEPTED);
  // BIND, first reply: where the proxy listens. An address of 0 means the proxy's own.
  memcpy(&m_dwBoundAddress, &m_reply[4], 4);
  m_wBoundPort = (WORD)((m_reply[2] << 8) | m_reply[3]);
  m_nStep = 2;
  m_reply.clear();
  m_nExpected = 8;
  return PROXYSTEP_BOUND;
}

// SOCKS5 replies by step: 1 method choice (5, method), 2 login status (1, status), 3 and 4
// the request reply: 5, status, 0, address type, address, port(2). Address type 1 is 4 bytes,
// 3 a length byte and the name, 4 sixteen bytes (22 in all).
int CProxyHandshake::OnSocks5Reply() {
  if (m_nStep == 1) {
    if (m_reply[0] != 5 || m_reply[1] == 0xFF)
      return Fail(PROXYERR_VERSION, "SOCKS5 proxy: wrong version or no acceptable method");
    if (m_reply[1] == 2) {
      if (!m_bLogin)
        return Fail(PROXYERR_NEEDLOGIN, "SOCKS5 proxy asks for a login and none is set");
      BuildSocks5Login(m_strUser, m_strPassword, m_output);
      m_nStep = 2;
      m_reply.clear();
      m_nExpected = 2;
      return PROXYSTEP_SEND;
    }
    if (m_reply[1] != 0)
      return Fail(PROXYERR_METHOD, "SOCKS5 proxy chose an unknown method");
  } else if (m_nStep == 2) {
    if (m_reply[1] != 0)
      return Fail(PROXYERR_LOGIN, "SOCKS5 proxy refused the login");
  }
  if (m_nStep == 1 || m_nStep == 2) {
    BuildSocks5Request(m_nOperation == PROXYOP_LISTEN ? 2 : 1, m_dwAddress, m_wPort, m_strHost,
                       m_output);
    m_nStep = 3;
    m_reply.clear();
    m_nExpected = 5;
    return PROXYSTEP_SEND;
  }
  // Steps 3 and 4: the request reply, whose length the first five bytes give.
  if (m_reply.size() == 5) {
    if (m_reply[0] != 5 || m_reply[1] != 0)
      return Fail(PROXYERR_REFUSED, "SOCKS5 proxy refused the request");
    switch (m_reply[3]) {
      case 1: m_nExpected = 10; break;
      case 3: m_nExpected = 7 + m_reply[4]; break;
      case 4: m_nExpected = 22; break;
      default: return Fail(PROXYERR_REFUSED, "SOCKS5 reply with an unknown address type");
    }
    return PROXYSTEP_MORE;
  }
  if (m_nOperation == PROXYOP_CONNECT || m_nStep == 4)
    return Finish(m_nOperation == PROXYOP_CONNECT ? PROXYSTEP_READY : PROXYSTEP_ACCEPTED);
  m_dwBoundAddress = 0;
  if (m_reply[3] == 1)
    memcpy(&m_dwBoundAddress, &m_reply[4], 4);
  m_wBoundPort = (WORD)((m_reply[m_nExpected - 2] << 8) | m_reply[m_nExpected - 1]);
  m_nStep = 4;
  m_reply.clear();
  m_nExpected = 5;
  return PROXYSTEP_BOUND;
}

// HTTP reply header, one byte at a time: "HTTP/", a 2xx status after the first space of the
// status line, and the empty line that ends the header.
int CProxyHandshake::OnHttpByte(BYTE ch) {
  if ((int)m_strHttp.size() >= PROXY_MAX_HTTP_REPLY)
    return Fail(PROXYERR_REFUSED, "HTTP proxy reply header too long");
  m_strHttp += (char)ch;
  static const char kPrefix[] = "HTTP/";
  size_t nPrefix = m_strHttp.size() < 5 ? m_strHttp.size() : 5;
  if (m_strHttp.compare(0, nPrefix, kPrefix, nPrefix) != 0)
    return Fail(PROXYERR_REFUSED, "HTTP proxy reply is not HTTP");
  if (ch == '\n') {
    size_t nEol = m_strHttp.find("\r\n");
    if (nEol != std::string::npos && nEol + 2 == m_strHttp.size()) {
      // The status line just ended.
      size_t nSpace = m_strHttp.find(' ');
      if (nSpace == std::string::npos || nSpace + 1 >= nEol || m_strHttp[nSpace + 1] != '2')
        return Fail(PROXYERR_REFUSED, "HTTP proxy refused the CONNECT");
    }
    if (m_strHttp.size() >= 4 && m_strHttp.compare(m_strHttp.size() - 4, 4, "\r\n\r\n") == 0)
      return Finish(PROXYSTEP_READY);
  }
  return PROXYSTEP_MORE;
}
