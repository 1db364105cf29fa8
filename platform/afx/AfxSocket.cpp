// CAsyncSocket over Winsock: one hidden message window per thread receives the events of the
// thread's sockets and calls their notifications.
#include "afx/AfxSocket.h"

#include <map>

namespace {
// Each registration gets its own message number from this range, so an event still queued
// for a closed socket never reaches a new socket that Winsock gave the same handle.
const UINT WM_ASYNC_SOCKET_FIRST = WM_USER + 0x400;
// Each registered socket holds one number, so a thread can have at most 4096 registered at once.
const UINT kNotifyMessages = 0x1000;
const char kWindowClass[] = "VornAsyncSocketWindow";

// Sockets of the thread by message number; only the owning thread touches its map and window.
thread_local std::map<UINT, CAsyncSocket*>* t_pSockets = NULL;
thread_local UINT t_nNextMessage = 0;
thread_local HWND t_hWnd = NULL;

LRESULT CALLBACK NotifyWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg >= WM_ASYNC_SOCKET_FIRST && nMsg < WM_ASYNC_SOCKET_FIRST + kNotifyMessages) {
    // wParam carries the socket handle; lParam packs the event in its low word and the error in
    // its high word.
    CAsyncSocket::DispatchNotification(nMsg, (SOCKET)wParam, WSAGETSELECTEVENT(lParam),
                                       WSAGETSELECTERROR(lParam));
    return 0;
  }
  return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

HWND ThreadNotifyWindow() {
  // IsWindow catches a window destroyed since the last call; a new one is then created.
  if (t_hWnd != NULL && IsWindow(t_hWnd))
    return t_hWnd;
  static volatile LONG s_nRegistered = 0;
  // The window class belongs to the process but the window to the thread, so the first caller
  // registers the class and later ones skip that.
  if (InterlockedCompareExchange(&s_nRegistered, 1, 0) == 0) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = NotifyWndProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = kWindowClass;
    RegisterClassA(&wc);
  }
  // A message-only window is never shown, and its posted messages arrive only while the owning
  // thread runs a message loop.
  t_hWnd = CreateWindowExA(0, kWindowClass, "", WS_POPUP, 0, 0, 0, 0, HWND_MESSAGE, NULL,
                           GetModuleHandleA(NULL), NULL);
  return t_hWnd;
}
}  // namespace

BOOL AfxSocketInit(WSADATA* pData) {
  WSADATA data;
  if (WSAStartup(MAKEWORD(1, 1), pData ? pData : &data) != 0)
    return FALSE;
  return TRUE;
}

CAsyncSocket::CAsyncSocket() : m_hSocket(INVALID_SOCKET), m_hNotifyWnd(NULL), m_nNotifyMsg(0) {}

CAsyncSocket::~CAsyncSocket() {
  // The derived part is already gone here, so an overriding Close does not run.
  if (m_hSocket != INVALID_SOCKET)
    CAsyncSocket::Close();
}

// Needs m_hSocket set. A failure can leave the map entry behind, so Create undoes it through Close
// and Attach through Unregister.
BOOL CAsyncSocket::Register(long lEvent) {
  HWND hWnd = ThreadNotifyWindow();
  if (hWnd == NULL)
    return FALSE;
  if (t_pSockets == NULL)
    t_pSockets = new std::map<UINT, CAsyncSocket*>;
  // With all 4096 numbers taken, the loop below would never find a free one.
  if (t_pSockets->size() >= kNotifyMessages)
    return FALSE;
  do {
    // The counter moves on even when lower numbers are free, so a closed socket's number returns
    // only after a full round; after 0xFFF it wraps to 0.
    m_nNotifyMsg = WM_ASYNC_SOCKET_FIRST + t_nNextMessage;
    t_nNextMessage = (t_nNextMessage + 1) % kNotifyMessages;
  } while (t_pSockets->count(m_nNotifyMsg) != 0);
  (*t_pSockets)[m_nNotifyMsg] = this;
  m_hNotifyWnd = hWnd;
  return AsyncSelect(lEvent);
}

void CAsyncSocket::Unregister() {
  // The handle must still be in m_hSocket, so Detach and Close call this before they clear it.
  if (m_hSocket == INVALID_SOCKET)
    return;
  if (m_hNotifyWnd != NULL)
    WSAAsyncSelect(m_hSocket, m_hNotifyWnd, 0, 0);
  // Cancelling the events stops new messages, but queued ones still arrive; with the map entry
  // gone, DispatchNotification drops them. The map is thread-local, so this has to run on the
  // registering thread.
  if (t_pSockets != NULL && m_nNotifyMsg != 0) {
    std::map<UINT, CAsyncSocket*>::iterator it = t_pSockets->find(m_nNotifyMsg);
    if (it != t_pSockets->end() && it->second == this)
      t_pSockets->erase(it);
  }
  m_hNotifyWnd = NULL;
  m_nNotifyMsg = 0;
}

BOOL CAsyncSocket::Create(UINT nSocketPort, int nSocketType, long lEvent, LPCSTR pszAddress) {
  if (m_hSocket != INVALID_SOCKET)
    return FALSE;
  SOCKET s = socket(AF_INET, nSocketType, 0);
  if (s == INVALID_SOCKET)
    return FALSE;
  m_hSocket = s;
  if (!Register(lEvent)) {
    // Close makes Winsock calls that can replace the last error, so the real cause is kept across
    // it for the caller.
    int nError = WSAGetLastError();
    Close();
    WSASetLastError(nError);
    return FALSE;
  }
  if (nSocketPort != 0 || pszAddress != NULL) {
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons((u_short)nSocketPort);
    addr.sin_addr.s_addr = pszAddress ? inet_addr(pszAddress) : htonl(INADDR_ANY);
    if (bind(m_hSocket, (const sockaddr*)&addr, sizeof(addr)) == SOCKET_ERROR) {
      int nError = WSAGetLastError();
      Close();
      WSASetLastError(nError);
      return FALSE;
    }
  }
  return TRUE;
}

BOOL CAsyncSocket::Attach(SOCKET hSocket, long lEvent) {
  if (hSocket == INVALID_SOCKET || m_hSocket != INVALID_SOCKET)
    return FALSE;
  m_hSocket = hSocket;
  if (!Register(lEvent)) {
    // On failure the handle stays open and belongs to the caller again, which is why Accept closes
    // it itself.
    Unregister();
    m_hSocket = INVALID_SOCKET;
    return FALSE;
  }
  return TRUE;
}

SOCKET CAsyncSocket::Detach() {
  Unregister();
  SOCKET s = m_hSocket;
  m_hSocket = INVALID_SOCKET;
  return s;
}

void CAsyncSocket::Close() {
  if (m_hSocket == INVALID_SOCKET)
    return;
  Unregister();
  closesocket(m_hSocket);
  m_hSocket = INVALID_SOCKET;
}

BOOL CAsyncSocket::AsyncSelect(long lEvent) {
  if (m_hSocket == INVALID_SOCKET || m_hNotifyWnd == NULL)
    return FALSE;
  // A new event mask replaces the previous one rather than adding to it.
  return WSAAsyncSelect(m_hSocket, m_hNotifyWnd, m_nNotifyMsg, lEvent) == 0;
}

BOOL CAsyncSocket::Connect(LPCSTR pszHostAddress, UINT nHostPort) {
  if (pszHostAddress == NULL) {
    WSASetLastError(WSAEINVAL);
    return FALSE;
  }
  sockaddr_in addr = {};
  addr.sin_family = AF_INET;
  addr.sin_port = htons((u_short)nHostPort);
  addr.sin_addr.s_addr = inet_addr(pszHostAddress);
  if (addr.sin_addr.s_addr == INADDR_NONE) {
    hostent* pHost = gethostbyname(pszHostAddress);
    if (pHost == NULL || pHost->h_addrtype != AF_INET) {
      WSASetLastError(WSAEINVAL);
      return FALSE;
    }
    memcpy(&addr.sin_addr, pHost->h_addr_list[0], 4);
  }
  return Connect((const SOCKADDR*)&addr, sizeof(addr));
}

BOOL CAsyncSocket::Connect(const SOCKADDR* pAddr, int nAddrLen) {
  return connect(m_hSocket, pAddr, nAddrLen) != SOCKET_ERROR;
}

BOOL CAsyncSocket::Listen(int nBacklog) { return listen(m_hSocket, nBacklog) != SOCKET_ERROR; }

BOOL CAsyncSocket::Accept(CAsyncSocket& connected, SOCKADDR* pAddr, int* pnAddrLen) {
  if (connected.m_hSocket != INVALID_SOCKET)
    return FALSE;
  SOCKET s = accept(m_hSocket, pAddr, pnAddrLen);
  if (s == INVALID_SOCKET)
    return FALSE;
  // Winsock lets an accepted socket inherit the listener's window and message; Attach registers it
  // again under a number of its own.
  if (!connected.Attach(s)) {
    closesocket(s);
    return FALSE;
  }
  return TRUE;
}

int CAsyncSocket::Receive(void* pBuf, int nBufLen, int nFlags) {
  // On a stream socket 0 means the peer has closed its side; SOCKET_ERROR with WSAEWOULDBLOCK
  // means nothing has arrived yet.
  return recv(m_hSocket, (char*)pBuf, nBufLen, nFlags);
}

int CAsyncSocket::Send(const void* pBuf, int nBufLen, int nFlags) {
  // Can take fewer bytes than nBufLen, so the caller has to send the rest.
  return send(m_hSocket, (const char*)pBuf, nBufLen, nFlags);
}

BOOL CAsyncSocket::GetPeerName(SOCKADDR* pAddr, int* pnAddrLen) {
  return getpeername(m_hSocket, pAddr, pnAddrLen) != SOCKET_ERROR;
}

void CAsyncSocket::OnReceive(int) {}
void CAsyncSocket::OnSend(int) {}
void CAsyncSocket::OnOutOfBandData(int) {}
void CAsyncSocket::OnAccept(int) {}
void CAsyncSocket::OnConnect(int) {}
void CAsyncSocket::OnClose(int) {}

void CAsyncSocket::DispatchNotification(UINT nMsg, SOCKET hSocket, long lEvent, int nError) {
  if (t_pSockets == NULL)
    return;
  std::map<UINT, CAsyncSocket*>::iterator it = t_pSockets->find(nMsg);
  if (it == t_pSockets->end() || it->second->m_hSocket != hSocket)
    return;  // closed or detached since the event was queued
  // pSocket is not used once its notification returns, so a handler may close the socket.
  CAsyncSocket* pSocket = it->second;
  switch (lEvent) {
    case FD_READ: pSocket->OnReceive(nError); break;
    case FD_WRITE: pSocket->OnSend(nError); break;
    case FD_OOB: pSocket->OnOutOfBandData(nError); break;
    case FD_ACCEPT: pSocket->OnAccept(nError); break;
    case FD_CONNECT: pSocket->OnConnect(nError); break;
    case FD_CLOSE: pSocket->OnClose(nError); break;
    default: break;
  }
}
