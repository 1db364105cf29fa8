// CAsyncSocket: a Winsock socket whose events arrive as virtual notifications on the thread
// that registered it, through a hidden window of that thread (WSAAsyncSelect).
#pragma once

#include "compat/Win32Compat.h"

// Starts Winsock 1.1 or later for the process; TRUE on success.
BOOL AfxSocketInit(WSADATA* pData = NULL);

class CAsyncSocket {
public:
  enum { ALL_EVENTS = FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE };

  CAsyncSocket();
  virtual ~CAsyncSocket();

  // A new socket bound to the port (0 = any) and address (null = any), registered for the
  // events; the socket is then non-blocking.
  BOOL Create(UINT nSocketPort = 0, int nSocketType = SOCK_STREAM, long lEvent = ALL_EVENTS,
              LPCSTR pszSocketAddress = NULL);
  // Takes over a handle and registers it for the events.
  BOOL Attach(SOCKET hSocket, long lEvent = ALL_EVENTS);
  // Gives the handle up: no more notifications reach this object; the handle stays open.
  SOCKET Detach();
  virtual void Close();

  BOOL AsyncSelect(long lEvent = ALL_EVENTS);
  // Connect by name (resolved with gethostbyname) or by address; non-blocking, so the normal
  // result is FALSE with WSAEWOULDBLOCK and OnConnect tells the outcome.
  BOOL Connect(LPCSTR pszHostAddress, UINT nHostPort);
  BOOL Connect(const SOCKADDR* pAddr, int nAddrLen);
  BOOL Listen(int nBacklog = 5);
  virtual BOOL Accept(CAsyncSocket& connected, SOCKADDR* pAddr = NULL, int* pnAddrLen = NULL);
  virtual int Receive(void* pBuf, int nBufLen, int nFlags = 0);
  virtual int Send(const void* pBuf, int nBufLen, int nFlags = 0);
  BOOL GetPeerName(SOCKADDR* pAddr, int* pnAddrLen);

  static int GetLastError() { return WSAGetLastError(); }
  operator SOCKET() const { return m_hSocket; }

  virtual void OnReceive(int nErrorCode);
  virtual void OnSend(int nErrorCode);
  virtual void OnOutOfBandData(int nErrorCode);
  virtual void OnAccept(int nErrorCode);
  virtual void OnConnect(int nErrorCode);
  virtual void OnClose(int nErrorCode);

  SOCKET m_hSocket;

  // Routes one WSAAsyncSelect notification of the calling thread's hidden window.
  static void DispatchNotification(UINT nMsg, SOCKET hSocket, long lEvent, int nError);

private:
  CAsyncSocket(const CAsyncSocket&) = delete;
  CAsyncSocket& operator=(const CAsyncSocket&) = delete;

  BOOL Register(long lEvent);
  void Unregister();

  HWND m_hNotifyWnd;  // the hidden window of the creating thread
  UINT m_nNotifyMsg;  // the message of this registration (0 = none)
};
