// CProxyConnectSocket: a blocking connect through a proxy for the calling thread, which keeps
// its messages flowing while the handshake runs; the connected handle is then detached.
#pragma once

#include "net/ProxySocket.h"

class CProxyConnectSocket : public CProxySocket {
public:
  CProxyConnectSocket();
  ~CProxyConnectSocket() override;

  // TRUE when the connection to host:port is ready for data within nTimeoutSeconds (one
  // deadline for the whole handshake). FALSE on any failure, at once when the failure is
  // known; GetProxyError() then says why (0 for a time-out). The last argument is not read.
  BOOL ConnectThroughProxy(LPCSTR pszHost, UINT nPort, int nProxyType, LPCSTR pszProxyHost,
                           UINT nProxyPort, LPCSTR pszUser, LPCSTR pszPassword,
                           int nTimeoutSeconds, int nUnused = 0);

  void OnSend(int nErrorCode) override;
  void OnProxyError(int nPendingOperation) override;
  void OnProxyBound(DWORD* pdwAddress, WORD* pwPort) override;

private:
  HANDLE m_hConnected;  // auto reset: the handshake is over, well or badly
  int m_nSendCount;
  BOOL m_bFailed;
};
