// Blocking connect through a proxy with a message pump and one deadline.
#include "net/ProxyConnectSocket.h"

#include "net/DailyLog.h"

CProxyConnectSocket::CProxyConnectSocket() : m_nSendCount(0), m_bFailed(FALSE) {
  m_hConnected = CreateEventA(NULL, FALSE, FALSE, NULL);
}

CProxyConnectSocket::~CProxyConnectSocket() {
  Close();
  if (m_hConnected != NULL)
    CloseHandle(m_hConnected);
}

// Writable while no handshake is pending: Windows' notice on a direct connection, the
// connector's own OnSend (0) at the end of a proxy handshake.
void CProxyConnectSocket::OnSend(int nErrorCode) {
  CProxySocket::OnSend(nErrorCode);
  ++m_nSendCount;
  if (nErrorCode == 0 && GetPendingOperation() == PROXYOP_NONE && m_hSocket != INVALID_SOCKET)
    SetEvent(m_hConnected);
}

void CProxyConnectSocket::OnProxyError(int) {
  m_bFailed = TRUE;
  SetEvent(m_hConnected);
}

void CProxyConnectSocket::OnProxyBound(DWORD*, WORD*) {}

BOOL CProxyConnectSocket::ConnectThroughProxy(LPCSTR pszHost, UINT nPort, int nProxyType,
                                              LPCSTR pszProxyHost, UINT nProxyPort,
                                              LPCSTR pszUser, LPCSTR pszPassword,
                                              int nTimeoutSeconds, int) {
  switch (nProxyType) {
    case PROXY_NONE:
      SetProxy(PROXY_NONE);
      break;
    case PROXY_SOCKS4:
    case PROXY_SOCKS4A:
      SetProxy(nProxyType, pszProxyHost, nProxyPort);
      break;
    case PROXY_SOCKS5:
    case PROXY_HTTP:
      if (pszUser != NULL && pszUser[0] != '\0')
        SetProxy(nProxyType, pszProxyHost, nProxyPort, pszUser, pszPassword);
      else
        SetProxy(nProxyType, pszProxyHost, nProxyPort);
      break;
    default:
      return FALSE;
  }
  Close();
  if (m_hConnected == NULL || !Create(0, SOCK_STREAM, ALL_EVENTS))
    return FALSE;
  ResetEvent(m_hConnected);
  m_nSendCount = 0;
  m_bFailed = FALSE;
  if (!Connect(pszHost, nPort) && WSAGetLastError() != WSAEWOULDBLOCK) {
    // Refused before any handshake (no route to the proxy, a name SOCKS4 cannot pass).
    if (GetProxyError() == 0)
      LogPrintf("proxy: connect to %s:%u failed with socket error %d", pszHost ? pszHost : "",
                nPort, WSAGetLastError());
    CAsyncSocket::Close();
    return FALSE;
  }
  const DWORD dwTimeout = nTimeoutSeconds > 0 ? (DWORD)nTimeoutSeconds * 1000 : 0;
  const DWORD dwStart = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        Close();
        PostQuitMessage((int)msg.wParam);  // the caller's loop must still see it
        return FALSE;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    DWORD dwElapsed = GetTickCount() - dwStart;
    if (dwElapsed >= dwTimeout) {
      LogPrintf("proxy: no connection through the proxy within %d s", nTimeoutSeconds);
      Close();
      return FALSE;
    }
    DWORD dwWait = MsgWaitForMultipleObjects(1, &m_hConnected, FALSE, dwTimeout - dwElapsed,
                                             QS_ALLINPUT);
    if (dwWait == WAIT_OBJECT_0) {
      if (m_bFailed)
        return FALSE;
      return TRUE;
    }
  }
}
