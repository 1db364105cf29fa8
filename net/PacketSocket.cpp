// Opening, the worker thread and closing of the message socket.
#include "net/PacketSocket.h"

#include "net/DailyLog.h"
#include "net/Fragments.h"
#include "net/SysUtil.h"

#include <cstdio>

namespace {
volatile LONG g_nLastConnectionId = 0;
const int kPingAttempts = 51;
const DWORD kPingInterval = 100;
}  // namespace

PeerContext::PeerContext(int nLargestPiece, BOOL bServerMode)
    : nClosing(0), hReplyEvent(NULL), reply(), nReplyId(0),
      assembler(nLargestPiece, bServerMode), nRequestId(0), nSequence(0) {}

PeerContext::~PeerContext() {
  if (hReplyEvent != NULL)
    CloseHandle(hReplyEvent);
  FreeMessageRecord(&reply);
}

CPacketSocket::CPacketSocket(const BYTE* pKey, int nKeyBits, DWORD dwCipherFlags,
                             DWORD dwZipFlags, BOOL bCrcAlways, int nLargestPiece)
    : m_hSocket(INVALID_SOCKET), m_nConnectionId(0), m_pKey(pKey), m_nKeyBits(nKeyBits),
      m_dwCipherFlags(dwCipherFlags), m_dwZipFlags(dwZipFlags), m_bCrcAlways(bCrcAlways),
      m_nLargestPiece(nLargestPiece < 1 || nLargestPiece > PACKET_MAX_PIECE ? PACKET_MAX_PIECE
                                                                            : nLargestPiece),
      m_bServerMode(FALSE), m_hOwnerWnd(NULL), m_dwOwnerThread(0), m_hThread(NULL),
      m_dwThreadId(0), m_hStopEvent(NULL), m_hWritableEvent(NULL), m_hReadyEvent(NULL),
      m_hWnd(NULL), m_dwBytesReceived(0), m_dwReadCount(0), m_bCloseReported(FALSE),
      m_bDeadlineSet(FALSE), m_dwLastReadTick(0), m_nBusy(0), m_nOpen(0) {}

// An owner that destroys an open socket without closing it would leave the worker running on
// a freed object: the destructor closes (harmless when already closed).
CPacketSocket::~CPacketSocket() { CPacketSocket::Close(); }

BOOL CPacketSocket::RegisterSocketWindowClass() {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(NULL);
  wc.hCursor = LoadCursor(NULL, IDC_ARROW);
  wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
  wc.lpszClassName = SOCKET_WINDOW_CLASS;
  return RegisterClassA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void CPacketSocket::UnregisterSocketWindowClass() {
  UnregisterClassA(SOCKET_WINDOW_CLASS, GetModuleHandleA(NULL));
}

LONG CPacketSocket::NextConnectionId() { return InterlockedIncrement(&g_nLastConnectionId); }

LONG CPacketSocket::GetConnectionId() { return InterlockedCompareExchange(&m_nConnectionId, 0, 0); }

LONG CPacketSocket::SetConnectionId(LONG nId) { return InterlockedExchange(&m_nConnectionId, nId); }

BOOL CPacketSocket::IsConnected() { return IsSocketConnected(m_hSocket); }

BOOL CPacketSocket::SetCodec(const BYTE* pKey, int nKeyBits, DWORD dwCipherFlags,
                             DWORD dwZipFlags) {
  m_pKey = pKey;
  m_nKeyBits = nKeyBits;
  m_dwCipherFlags = dwCipherFlags;
  m_dwZipFlags = dwZipFlags;
  return TRUE;
}

SOCKET CPacketSocket::NewSocket(int) { return socket(AF_INET, SOCK_STREAM, IPPROTO_TCP); }

BOOL CPacketSocket::Open(LPCSTR pszHost, int nPort, int nConnectTimeout, HWND hOwnerWnd,
                         DWORD dwOwnerThread, BOOL bServerMode, const void* pGreeting,
                         int nGreeting, DWORD dwGreetingWait, int nKind) {
  Close();
  SOCKET s = NewSocket(nKind);
  if (s == INVALID_SOCKET)
    return FALSE;
  return Create(s, hOwnerWnd, dwOwnerThread, bServerMode, pGreeting, nGreeting, dwGreetingWait,
                pszHost, nPort, nConnectTimeout, FALSE);
}

BOOL CPacketSocket::Attach(SOCKET hSocket, HWND hOwnerWnd, DWORD dwOwnerThread,
                           BOOL bServerMode, const void* pGreeting, int nGreeting,
                           DWORD dwGreetingWait, LPCSTR pszHost, int nPort,
                           int nConnectTimeout) {
  Close();
  if (hSocket == INVALID_SOCKET)
    return FALSE;
  return Create(hSocket, hOwnerWnd, dwOwnerThread, bServerMode, pGreeting, nGreeting,
                dwGreetingWait, pszHost, nPort, nConnectTimeout, TRUE);
}

BOOL CPacketSocket::Create(SOCKET hSocket, HWND hOwnerWnd, DWORD dwOwnerThread,
                           BOOL bServerMode, const void* pGreeting, int nGreeting,
                           DWORD dwGreetingWait, LPCSTR pszHost, int nPort,
                           int nConnectTimeout, BOOL bConnected) {
  m_hOwnerWnd = hOwnerWnd;
  m_dwOwnerThread = dwOwnerThread;
  m_bServerMode = bServerMode;
  m_bCloseReported = FALSE;
  m_bDeadlineSet = FALSE;
  m_hStopEvent = CreateEventA(NULL, TRUE, FALSE, NULL);
  m_hWritableEvent = CreateEventA(NULL, FALSE, FALSE, NULL);
  m_hReadyEvent = CreateEventA(NULL, TRUE, FALSE, NULL);
  m_hSocket = hSocket;
  SetConnectionId(NextConnectionId());
  if (m_hStopEvent == NULL || m_hWritableEvent == NULL || m_hReadyEvent == NULL ||
      !Connect(pszHost, nPort, nConnectTimeout, bConnected) || !AddPeer(pszHost, nPort)) {
    Close();
    return FALSE;
  }
  if (!bServerMode && !SendRaw(pGreeting, nGreeting)) {
    LogPrintf("socket: the greeting could not be sent");
    Close();
    return FALSE;
  }
  m_hThread = CreateThread(NULL, 0, WorkerThreadProc, this, 0, &m_dwThreadId);
  if (m_hThread == NULL || !WaitForWorker(m_dwThreadId)) {
    LogPrintf("socket: the worker thread did not start");
    Close();
    return FALSE;
  }
  if (bServerMode && !WaitForGreeting(dwGreetingWait, pszHost, nPort)) {
    Close();
    return FALSE;
  }
  InterlockedExchange(&m_nOpen, 1);
  return TRUE;
}

// Non-blocking connect so that the time-out holds, then the socket error decides. The socket
// is left blocking for the greeting; an attached handle is made blocking as well.
BOOL CPacketSocket::Connect(LPCSTR pszHost, int nPort, int nTimeout, BOOL bConnected) {
  u_long nMode = 0;
  if (bConnected)
    return ioctlsocket(m_hSocket, FIONBIO, &nMode) == 0;
  sockaddr_in addr;
  if (!ResolveAddress(pszHost, nPort, &addr)) {
    LogPrintf("socket: cannot resolve \"%s\"", pszHost ? pszHost : "");
    return FALSE;
  }
  nMode = 1;
  ioctlsocket(m_hSocket, FIONBIO, &nMode);
  BOOL bOk = FALSE;
  if (connect(m_hSocket, (const sockaddr*)&addr, sizeof(addr)) == 0) {
    bOk = TRUE;
  } else if (WSAGetLastError() == WSAEWOULDBLOCK) {
    fd_set writable, failed;
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(m_hSocket, &writable);
    FD_SET(m_hSocket, &failed);
    timeval tv = {nTimeout > 0 ? nTimeout : 0, 0};
    if (select(0, NULL, &writable, &failed, &tv) > 0 && FD_ISSET(m_hSocket, &writable)) {
      int nError = 0;
      int nLen = sizeof(nError);
      bOk = getsockopt(m_hSocket, SOL_SOCKET, SO_ERROR, (char*)&nError, &nLen) == 0 &&
            nError == 0;
    }
  }
  if (!bOk)
    LogPrintf("socket: connect to %s:%d failed (error %d)", pszHost ? pszHost : "", nPort,
              WSAGetLastError());
  nMode = 0;
  ioctlsocket(m_hSocket, FIONBIO, &nMode);
  return bOk;
}

BOOL CPacketSocket::Bind(LPCSTR pszHost, int nPort) {
  sockaddr_in addr;
  if (!ResolveAddress(pszHost, nPort, &addr)) {
    LogPrintf("socket: cannot resolve \"%s\" to bind to", pszHost ? pszHost : "");
    return FALSE;
  }
  if (bind(m_hSocket, (const sockaddr*)&addr, sizeof(addr)) != 0) {
    LogPrintf("socket: bind to %s:%d failed (error %d)", pszHost ? pszHost : "", nPort,
              WSAGetLastError());
    return FALSE;
  }
  return TRUE;
}

DWORD WINAPI CPacketSocket::WorkerThreadProc(LPVOID pParam) {
  static_cast<CPacketSocket*>(pParam)->WorkerLoop();
  return 0;
}

HWND CPacketSocket::CreateSocketWindow() {
  return CreateWindowExA(0, SOCKET_WINDOW_CLASS, "", WS_POPUP, 0, 0, 0, 0, NULL, NULL,
                         GetModuleHandleA(NULL), NULL);
}

// The worker has started only when it answered a ping with the ready event; a worker that
// ended (it could not make its window or register for events) fails the open at once.
BOOL CPacketSocket::WaitForWorker(DWORD dwThreadId) {
  for (int i = 0; i < kPingAttempts; ++i) {
    HANDLE handles[2] = {m_hStopEvent, m_hThread};
    if (WaitForMultipleObjects(2, handles, FALSE, i == 0 ? 0 : kPingInterval) != WAIT_TIMEOUT)
      return FALSE;
    if (!PostThreadMessageA(dwThreadId, WM_SOCKET_PING, 0, 0))
      continue;
    HANDLE ready[2] = {m_hReadyEvent, m_hThread};
    DWORD dwWait = WaitForMultipleObjects(2, ready, FALSE, kPingInterval);
    if (dwWait == WAIT_OBJECT_0)
      return TRUE;
    if (dwWait == WAIT_OBJECT_0 + 1)
      return FALSE;
  }
  return FALSE;
}

void CPacketSocket::WorkerLoop() {
  MSG msg;
  PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE);  // the thread's queue exists from here on
  m_hWnd = CreateSocketWindow();
  if (m_hWnd == NULL) {
    LogPrintf("socket: no hidden window (error %lu)", GetLastError());
    return;
  }
  if (WSAAsyncSelect(m_hSocket, m_hWnd, WM_SOCKET_SELECT, FD_READ | FD_WRITE | FD_CLOSE) != 0) {
    LogPrintf("socket: WSAAsyncSelect failed (error %d)", WSAGetLastError());
    DestroyWindow(m_hWnd);
    m_hWnd = NULL;
    return;
  }
  while (GetMessageA(&msg, NULL, 0, 0) > 0) {
    if (msg.message == WM_SOCKET_PING && msg.hwnd == NULL) {
      SetEvent(m_hReadyEvent);
    } else if (msg.message == WM_SOCKET_SELECT && msg.hwnd == m_hWnd) {
      if ((SOCKET)msg.wParam != m_hSocket)
        continue;
      // A close reads what came before it, also when it carries an error; any other event
      // with an error is an error.
      const int nError = WSAGETSELECTERROR(msg.lParam);
      const int nEvent = WSAGETSELECTEVENT(msg.lParam);
      if (nEvent == FD_CLOSE)
        OnClose(nError);
      else if (nError != 0)
        OnError();
      else if (nEvent == FD_READ && !OnReceive())
        OnError();
      else if (nEvent == FD_WRITE)
        OnSend();
    } else if (msg.message == WM_TIMER && msg.hwnd == m_hWnd &&
               msg.wParam == SOCKET_READ_TIMER) {
      OnReadDeadline();
    } else {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  DestroyWindow(m_hWnd);
  m_hWnd = NULL;
}

void CPacketSocket::CloseEvents() {
  HANDLE* handles[3] = {&m_hWritableEvent, &m_hStopEvent, &m_hReadyEvent};
  for (HANDLE* p : handles) {
    if (*p != NULL)
      CloseHandle(*p);
    *p = NULL;
  }
}

// Order matters: the worker is joined and every sender has left before the peers and the
// events they use are freed.
void CPacketSocket::Close() {
  // From here no new sender gets in; those already in are waited for below.
  InterlockedExchange(&m_nOpen, 0);
  if (m_hStopEvent != NULL)
    SetEvent(m_hStopEvent);
  if (m_hThread != NULL && GetCurrentThreadId() == m_dwThreadId) {
    // Called from a handler on the worker itself (a derived class's OnClose, say): it cannot
    // wait for itself, and the peer it is working on must outlive the handler. Nothing more
    // is sent and the loop ends; the next Close (or the destructor) frees the rest.
    MarkPeersClosing();
    if (m_hSocket != INVALID_SOCKET)
      shutdown(m_hSocket, SD_BOTH);
    PostQuitMessage(0);
    return;
  }
  if (m_hThread != NULL) {
    PostThreadMessageA(m_dwThreadId, WM_QUIT, 0, 0);
    while (WaitForSingleObject(m_hThread, 200) == WAIT_TIMEOUT)
      PostThreadMessageA(m_dwThreadId, WM_QUIT, 0, 0);
    CloseHandle(m_hThread);
    m_hThread = NULL;
    m_dwThreadId = 0;
  }
  MarkPeersClosing();
  if (m_hSocket != INVALID_SOCKET)
    closesocket(m_hSocket);
  m_hSocket = INVALID_SOCKET;
  SetConnectionId(0);
  while (InterlockedCompareExchange(&m_nBusy, 0, 0) > 0)
    Sleep(10);  // senders wake on the stop event and leave
  RemoveAllPeers();
  CloseEvents();
  m_dwBytesReceived = 0;
  m_dwReadCount = 0;
  InterlockedExchange(&m_nBusy, 0);
}

std::string CPacketSocket::MakePeerKey(LPCSTR pszHost, int nPort) {
  char szKey[64];
  snprintf(szKey, sizeof(szKey), "%.31s:%d", pszHost ? pszHost : "", nPort);
  return szKey;
}

void CPacketSocket::MarkPeersClosing() {
  CSyncSectionLock lock(m_peerLock);
  for (auto& entry : m_peers)
    InterlockedIncrement(&entry.second->nClosing);
}

void CPacketSocket::RemoveAllPeers() {
  CSyncSectionLock lock(m_peerLock);
  for (auto& entry : m_peers)
    delete entry.second;
  m_peers.clear();
}

BOOL CPacketSocket::AddPeer(LPCSTR pszHost, int nPort) {
  PeerContext* pPeer = new PeerContext(m_nLargestPiece, m_bServerMode);
  pPeer->hReplyEvent = CreateEventA(NULL, FALSE, FALSE, NULL);
  if (pPeer->hReplyEvent == NULL) {
    delete pPeer;
    return FALSE;
  }
  CSyncSectionLock lock(m_peerLock);
  PeerContext*& pSlot = m_peers[MakePeerKey(pszHost, nPort)];
  delete pSlot;
  pSlot = pPeer;
  return TRUE;
}

PeerContext* CPacketSocket::LookupPeer(LPCSTR pszHost, int nPort, std::string& strKey) {
  strKey = MakePeerKey(pszHost, nPort);
  CSyncSectionLock lock(m_peerLock);
  auto it = m_peers.find(strKey);
  return it == m_peers.end() ? NULL : it->second;
}

BOOL CPacketSocket::SetPeer(LPCSTR pszHost, int nPort, PeerContext* pPeer) {
  if (pPeer == NULL)
    return FALSE;
  CSyncSectionLock lock(m_peerLock);
  PeerContext*& pSlot = m_peers[MakePeerKey(pszHost, nPort)];
  if (pSlot != pPeer)
    delete pSlot;
  pSlot = pPeer;
  return TRUE;
}

PeerContext* CPacketSocket::GetFirstPeer(std::string& strKey) {
  CSyncSectionLock lock(m_peerLock);
  if (m_peers.empty())
    return NULL;
  strKey = m_peers.begin()->first;
  return m_peers.begin()->second;
}

BOOL CPacketSocket::OnGreeting(PeerContext* pPeer) {
  if (!m_bServerMode)
    return FALSE;
  SetEvent(pPeer->hReplyEvent);
  return TRUE;
}

BOOL CPacketSocket::WaitForGreeting(DWORD dwMilliseconds, LPCSTR pszHost, int nPort) {
  std::string strKey;
  PeerContext* pPeer = LookupPeer(pszHost, nPort, strKey);
  if (pPeer == NULL)
    return FALSE;
  return WaitForSingleObject(pPeer->hReplyEvent, dwMilliseconds) == WAIT_OBJECT_0;
}

int CPacketSocket::Split(CByteBuffer& source, CByteBuffer& destination, int nLargest) {
  return SplitFragments(source, destination, nLargest);
}

int CPacketSocket::Join(const CByteBuffer& source, CByteBuffer& destination, int nLargest) {
  return JoinFragments(source, destination, nLargest);
}
