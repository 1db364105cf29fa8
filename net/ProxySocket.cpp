// Proxy connect and BIND over CAsyncSocket: the notifications drive the pure handshake.
#include "net/ProxySocket.h"

#include "net/DailyLog.h"

CProxySocket::CProxySocket()
    : m_nPending(PROXYOP_NONE), m_wTargetPort(0), m_dwTargetAddress(0), m_nLastError(0),
      m_nProxyType(PROXY_NONE), m_nProxyPort(0), m_bLogin(FALSE) {}

CProxySocket::~CProxySocket() {
  m_strPassword.assign(m_strPassword.size(), '\0');
}

void CProxySocket::SetProxy(int nType) {
  m_nProxyType = nType;
  m_bLogin = FALSE;
  m_strUser.clear();
  m_strPassword.clear();
}

void CProxySocket::SetProxy(int nType, LPCSTR pszProxyHost, UINT nProxyPort) {
  SetProxy(nType);
  m_strProxyHost = pszProxyHost ? pszProxyHost : "";
  m_nProxyPort = nProxyPort;
}

void CProxySocket::SetProxy(int nType, LPCSTR pszProxyHost, UINT nProxyPort, LPCSTR pszUser,
                            LPCSTR pszPassword) {
  SetProxy(nType, pszProxyHost, nProxyPort);
  m_strUser = pszUser ? pszUser : "";
  m_strPassword = pszPassword ? pszPassword : "";
  m_bLogin = TRUE;
}

void CProxySocket::EndHandshake() {
  m_handshake.Reset();
  m_nPending = PROXYOP_NONE;
}

void CProxySocket::Close() {
  EndHandshake();
  CAsyncSocket::Close();
}

int CProxySocket::Receive(void* pBuf, int nBufLen, int nFlags) {
  m_nLastError = 0;
  if (m_nPending != PROXYOP_NONE) {
    WSASetLastError(WSAEWOULDBLOCK);
    return SOCKET_ERROR;
  }
  return CAsyncSocket::Receive(pBuf, nBufLen, nFlags);
}

int CProxySocket::Send(const void* pBuf, int nBufLen, int nFlags) {
  m_nLastError = 0;
  if (m_nPending != PROXYOP_NONE) {
    WSASetLastError(WSAEWOULDBLOCK);
    return SOCKET_ERROR;
  }
  return CAsyncSocket::Send(pBuf, nBufLen, nFlags);
}

BOOL CProxySocket::Accept(CAsyncSocket& connected, SOCKADDR* pAddr, int* pnAddrLen) {
  if (m_nProxyType == PROXY_NONE)
    return CAsyncSocket::Accept(connected, pAddr, pnAddrLen);
  // Through a proxy the accepted connection is this socket's own link to the proxy.
  SOCKET s = Detach();
  return connected.Attach(s);
}

BOOL CProxySocket::Listen() {
  m_nLastError = 0;
  return CAsyncSocket::Listen(5);
}

BOOL CProxySocket::ConnectToProxy() {
  BOOL bResult = CAsyncSocket::Connect(m_strProxyHost.c_str(), m_nProxyPort);
  if (!bResult && WSAGetLastError() != WSAEWOULDBLOCK) {
    m_nLastError = PROXYERR_CONNECT;
    return FALSE;
  }
  return TRUE;
}

BOOL CProxySocket::Connect(const SOCKADDR* pAddr, int nAddrLen) {
  m_nLastError = 0;
  if (m_nProxyType == PROXY_NONE)
    return CAsyncSocket::Connect(pAddr, nAddrLen);
  if (pAddr == NULL || nAddrLen < (int)sizeof(sockaddr_in) || pAddr->sa_family != AF_INET) {
    WSASetLastError(WSAEINVAL);
    return FALSE;
  }
  const sockaddr_in* pIn = (const sockaddr_in*)pAddr;
  BOOL bResult = CAsyncSocket::Connect(m_strProxyHost.c_str(), m_nProxyPort);
  int nError = WSAGetLastError();
  if (!bResult && nError != WSAEWOULDBLOCK) {
    m_nLastError = PROXYERR_CONNECT;
    return FALSE;
  }
  m_dwTargetAddress = pIn->sin_addr.s_addr;
  m_wTargetPort = pIn->sin_port;
  m_strHost.clear();
  m_nPending = PROXYOP_CONNECT;
  WSASetLastError(nError);
  return bResult;
}

BOOL CProxySocket::Connect(LPCSTR pszHost, UINT nPort) {
  m_nLastError = 0;
  if (m_nProxyType == PROXY_NONE)
    return CAsyncSocket::Connect(pszHost, nPort);
  std::string strHost = pszHost ? pszHost : "";
  DWORD dwAddress = inet_addr(strHost.c_str());
  if (dwAddress == INADDR_NONE || strHost.empty()) {
    dwAddress = 0;
    hostent* pHost = strHost.empty() ? NULL : gethostbyname(strHost.c_str());
    if (pHost != NULL && pHost->h_addrtype == AF_INET && pHost->h_addr_list[0] != NULL)
      memcpy(&dwAddress, pHost->h_addr_list[0], 4);
  }
  if (dwAddress != 0) {
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons((u_short)nPort);
    addr.sin_addr.s_addr = dwAddress;
    BOOL bResult = Connect((const SOCKADDR*)&addr, sizeof(addr));
    int nError = WSAGetLastError();
    if (bResult || nError == WSAEWOULDBLOCK)
      m_strHost = strHost;  // a CONNECT names the host the user gave
    WSASetLastError(nError);
    return bResult;
  }
  if (m_nProxyType == PROXY_SOCKS4) {
    LogPrintf("proxy: SOCKS4 target \"%s\" does not resolve locally", strHost.c_str());
    m_nLastError = PROXYERR_RESOLVE;
    WSASetLastError(WSAEINVAL);
    return FALSE;
  }
  // SOCKS4A, SOCKS5 and HTTP pass the name to the proxy.
  if (!ConnectToProxy())
    return FALSE;
  m_wTargetPort = htons((u_short)nPort);
  m_dwTargetAddress = 0;
  m_strHost = strHost;
  m_nPending = PROXYOP_CONNECT;
  return TRUE;
}

BOOL CProxySocket::ListenThroughProxy(DWORD dwPeerAddress) {
  m_nLastError = 0;
  if (!ConnectToProxy())
    return FALSE;
  m_wTargetPort = 0;
  m_dwTargetAddress = dwPeerAddress;
  m_strHost.clear();
  m_nPending = PROXYOP_LISTEN;
  return TRUE;
}

BOOL CProxySocket::SendWhole(const std::vector<BYTE>& data) {
  if (data.empty())
    return TRUE;
  return CAsyncSocket::Send(data.data(), (int)data.size()) == (int)data.size();
}

// Failure step: remember the error, close, tell the derived class.
void CProxySocket::FailStep(int nError, const char* pszWhy) {
  LogPrintf("proxy: %s (proxy %s:%u, error %d)", pszWhy, m_strProxyHost.c_str(), m_nProxyPort,
            nError);
  int nPending = m_nPending;
  m_nLastError = nError;
  Close();
  OnProxyError(nPending);
}

void CProxySocket::OnConnect(int nErrorCode) {
  m_nLastError = 0;
  CAsyncSocket::OnConnect(nErrorCode);
  if (nErrorCode != 0) {
    // Reported at once with its code, so the waiting caller need not run into its time-out.
    LogPrintf("proxy: connect failed with socket error %d", nErrorCode);
    int nPending = m_nPending != PROXYOP_NONE ? m_nPending : PROXYOP_CONNECT;
    m_nLastError = PROXYERR_CONNECT;
    Close();
    OnProxyError(nPending);
    return;
  }
  if (m_nPending == PROXYOP_NONE || m_handshake.GetStep() != 0)
    return;
  if (!m_handshake.Start(m_nProxyType, m_nPending, m_dwTargetAddress, ntohs(m_wTargetPort),
                         m_strHost, m_bLogin, m_strUser, m_strPassword)) {
    FailStep(m_handshake.GetError(), m_handshake.GetFailureText().c_str());
    return;
  }
  if (!SendWhole(m_handshake.GetOutput()))
    FailStep(PROXYERR_REFUSED, "the first proxy request could not be sent");
}

void CProxySocket::OnReceive(int nErrorCode) {
  CAsyncSocket::OnReceive(nErrorCode);
  if (m_nPending == PROXYOP_NONE)
    return;  // the data belongs to the application
  if (m_handshake.GetStep() == 0) {
    FailStep(PROXYERR_REFUSED, "proxy sent data before the request");
    return;
  }
  if (nErrorCode != 0) {
    FailStep(m_handshake.GetReceiveError(), "receive from the proxy failed");
    return;
  }
  BYTE buffer[512];
  while (m_nPending != PROXYOP_NONE) {
    int nWanted = m_handshake.GetWanted();
    if (nWanted > (int)sizeof(buffer))
      nWanted = sizeof(buffer);
    int n = CAsyncSocket::Receive(buffer, nWanted);
    if (n == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK)
      return;  // the rest comes with a later notification
    if (n <= 0) {
      FailStep(m_handshake.GetReceiveError(),
               n == 0 ? "proxy closed the connection" : "receive from the proxy failed");
      return;
    }
    switch (m_handshake.Feed(buffer, n)) {
      case PROXYSTEP_MORE:
        break;
      case PROXYSTEP_SEND:
        if (!SendWhole(m_handshake.GetOutput())) {
          FailStep(PROXYERR_REFUSED, "a proxy request could not be sent");
          return;
        }
        break;
      case PROXYSTEP_READY:
        EndHandshake();
        OnSend(0);  // tells the owner that the connection is ready for data
        return;
      case PROXYSTEP_BOUND: {
        DWORD dwAddress = m_handshake.GetBoundAddress();
        WORD wPort = m_handshake.GetBoundPort();
        if (dwAddress == 0) {
          sockaddr_in peer = {};
          int nLen = sizeof(peer);
          if (!GetPeerName((SOCKADDR*)&peer, &nLen)) {
            FailStep(PROXYERR_REFUSED, "the proxy's own address is unknown");
            return;
          }
          dwAddress = peer.sin_addr.s_addr;
        }
        OnProxyBound(&dwAddress, &wPort);
        break;
      }
      case PROXYSTEP_ACCEPTED:
        EndHandshake();
        OnAccept(0);
        return;
      default:
        FailStep(m_handshake.GetError(), m_handshake.GetFailureText().c_str());
        return;
    }
  }
}

void CProxySocket::OnClose(int nErrorCode) {
  if (m_nPending != PROXYOP_NONE) {
    FailStep(m_handshake.GetStep() != 0 ? m_handshake.GetReceiveError() : PROXYERR_CONNECT,
             "proxy closed the connection during the handshake");
    return;
  }
  CAsyncSocket::OnClose(nErrorCode);
}
