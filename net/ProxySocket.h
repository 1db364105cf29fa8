// CProxySocket: a CAsyncSocket that connects, or listens (BIND), through a SOCKS4, SOCKS4A,
// SOCKS5 or HTTP CONNECT proxy, running the handshake in its socket notifications.
#pragma once

#include "afx/AfxSocket.h"
#include "net/ProxyHandshake.h"

#include <string>

class CProxySocket : public CAsyncSocket {
public:
  CProxySocket();
  virtual ~CProxySocket();

  void SetProxy(int nType);
  void SetProxy(int nType, LPCSTR pszProxyHost, UINT nProxyPort);
  void SetProxy(int nType, LPCSTR pszProxyHost, UINT nProxyPort, LPCSTR pszUser,
                LPCSTR pszPassword);

  void Close() override;
  int Receive(void* pBuf, int nBufLen, int nFlags = 0) override;
  int Send(const void* pBuf, int nBufLen, int nFlags = 0) override;
  BOOL Accept(CAsyncSocket& connected, SOCKADDR* pAddr = NULL, int* pnAddrLen = NULL) override;

  // Start a connection (through the proxy when a type is set). Non-blocking: the normal
  // result is FALSE with WSAEWOULDBLOCK; the outcome comes as OnSend (0) or OnProxyError.
  virtual BOOL Connect(const SOCKADDR* pAddr, int nAddrLen);
  virtual BOOL Connect(LPCSTR pszHost, UINT nPort);
  // BIND through the proxy for a connection that the peer at dwPeerAddress (network order)
  // will make; OnProxyBound tells where the proxy listens, OnAccept when the peer came.
  virtual BOOL ListenThroughProxy(DWORD dwPeerAddress);
  virtual BOOL Listen();
  virtual void OnProxyError(int nPendingOperation) = 0;
  virtual void OnProxyBound(DWORD* pdwAddress, WORD* pwPort) = 0;

  int GetProxyError() const { return m_nLastError; }
  int GetPendingOperation() const { return m_nPending; }

protected:
  void OnConnect(int nErrorCode) override;
  void OnReceive(int nErrorCode) override;
  void OnClose(int nErrorCode) override;

private:
  BOOL ConnectToProxy();
  BOOL SendWhole(const std::vector<BYTE>& data);
  void FailStep(int nError, const char* pszWhy);
  void EndHandshake();

  std::string m_strHost;       // target host name ("" when only the address is known)
  CProxyHandshake m_handshake;  // reply buffers, step and the requests of the handshake
  int m_nPending;               // PROXYOP_*
  WORD m_wTargetPort;           // network byte order
  DWORD m_dwTargetAddress;      // network byte order; 0 = not resolved locally
  int m_nLastError;
  int m_nProxyType;
  std::string m_strProxyHost;
  UINT m_nProxyPort;
  std::string m_strUser;
  std::string m_strPassword;  // never logged or shown
  BOOL m_bLogin;
};
