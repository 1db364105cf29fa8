// CPacketSocket: the TCP message socket. A worker thread with a hidden window receives the
// socket's events, assembles packets into messages and replies, and hands messages to the
// owner window or thread; the calling thread sends requests and waits for their replies.
#pragma once

#include "compat/Win32Compat.h"
#include "net/ByteBuffer.h"
#include "net/MessageRecord.h"
#include "net/PacketAssembler.h"
#include "net/SyncSection.h"

#include <map>
#include <string>

// Window messages of the worker.
#define WM_SOCKET_SELECT 0x2B11  // WSAAsyncSelect: low word of lParam the event, high the error
#define WM_SOCKET_PING 0x2B12    // start-up handshake: the worker answers with the ready event

#define SOCKET_WINDOW_CLASS "Zvk Socket Window"

// How long a message that has begun to arrive may stay incomplete without a further byte
// before the connection counts as lost (ms).
#define SOCKET_READ_DEADLINE 20000
#define SOCKET_READ_TIMER 1  // the worker's timer that watches it, on the hidden window

// State of one peer. Allocated by AddPeer, freed by RemoveAllPeers once neither the worker
// nor a sender can reach it.
struct PeerContext {
  PeerContext(int nLargestPiece, BOOL bServerMode);
  ~PeerContext();

  volatile LONG nClosing;  // above 0: nothing more may be sent
  HANDLE hReplyEvent;      // auto reset: a reply was stored (server mode: the greeting came)
  MessageRecord reply;     // the last stored reply, under replyLock
  int nReplyId;            // the request id that reply answers
  CSyncSection replyLock;
  CPacketAssembler assembler;  // receive buffer, message and reply assembly, await lock
  CSyncSection requestLock;    // one request at a time on this peer
  volatile LONG nRequestId;    // last request id used (first is 1)
  volatile LONG nSequence;     // last packet sequence number used (first is 1)
};

class CPacketSocket {
public:
  CPacketSocket(const BYTE* pKey, int nKeyBits, DWORD dwCipherFlags, DWORD dwZipFlags,
                BOOL bCrcAlways, int nLargestPiece);
  virtual ~CPacketSocket();  // closes an open socket first

  // Register the hidden window class for the module; once at start, before any socket opens.
  static BOOL RegisterSocketWindowClass();
  static void UnregisterSocketWindowClass();
  static LONG NextConnectionId();

  // New TCP connection to host:port within nConnectTimeout seconds, then Create. A socket
  // that is already open is closed first.
  virtual BOOL Open(LPCSTR pszHost, int nPort, int nConnectTimeout, HWND hOwnerWnd,
                    DWORD dwOwnerThread, BOOL bServerMode, const void* pGreeting,
                    int nGreeting, DWORD dwGreetingWait, int nKind = 0);
  // Create on a handle that is already connected (for example through a proxy).
  virtual BOOL Attach(SOCKET hSocket, HWND hOwnerWnd, DWORD dwOwnerThread, BOOL bServerMode,
                      const void* pGreeting, int nGreeting, DWORD dwGreetingWait,
                      LPCSTR pszHost, int nPort, int nConnectTimeout);
  // Stops the worker, closes the handle and frees the peers once nobody uses them. Harmless
  // on a closed socket and when called twice.
  virtual void Close();

  // Sends a request; with pOptions->dwExtra non-zero waits up to dwTimeout ms for the reply
  // that carries its request id and deep-copies it into pReply (the caller frees its payload).
  // Cipher and zip flags of 0 mean the socket's own; a null host means the first peer.
  virtual BOOL SendRequest(const ReceiveInfo* pOptions, const MessageRecord* pRequest,
                           MessageRecord* pReply, BOOL* pbTimedOut, DWORD dwTimeout,
                           DWORD dwCipherFlags, DWORD dwZipFlags, BOOL bCrc, LPCSTR pszHost,
                           int nPort);

  virtual SOCKET GetSocket() const { return m_hSocket; }
  virtual LONG GetConnectionId();
  virtual LONG SetConnectionId(LONG nId);
  virtual BOOL IsConnected();
  virtual BOOL SetCodec(const BYTE* pKey, int nKeyBits, DWORD dwCipherFlags, DWORD dwZipFlags);

  DWORD GetBytesReceived() const { return m_dwBytesReceived; }

protected:
  virtual BOOL Create(SOCKET hSocket, HWND hOwnerWnd, DWORD dwOwnerThread, BOOL bServerMode,
                      const void* pGreeting, int nGreeting, DWORD dwGreetingWait,
                      LPCSTR pszHost, int nPort, int nConnectTimeout, BOOL bConnected);
  virtual void MarkPeersClosing();
  virtual void RemoveAllPeers();
  virtual BOOL AddPeer(LPCSTR pszHost, int nPort);
  virtual PeerContext* LookupPeer(LPCSTR pszHost, int nPort, std::string& strKey);
  virtual PeerContext* GetFirstPeer(std::string& strKey);
  // Stores pPeer under the key of host:port; a different context stored there is freed, so
  // neither the worker nor a sender may still hold that one (as for AddPeer).
  virtual BOOL SetPeer(LPCSTR pszHost, int nPort, PeerContext* pPeer);
  virtual SOCKET NewSocket(int nKind);
  virtual BOOL Connect(LPCSTR pszHost, int nPort, int nTimeout, BOOL bConnected);
  // Binds the socket to the resolved address of host:port.
  virtual BOOL Bind(LPCSTR pszHost, int nPort);
  virtual HWND CreateSocketWindow();
  virtual BOOL WaitForWorker(DWORD dwThreadId);
  virtual void WorkerLoop();

  virtual BOOL DeliverMessage(const BYTE* pData, int nLength, PeerContext* pPeer);
  virtual BOOL StoreReply(const BYTE* pData, int nLength, PeerContext* pPeer, int nRequestId);
  virtual BOOL OnError();
  virtual BOOL OnClose(int nErrorCode);
  virtual BOOL OnReceive();
  virtual BOOL OnSend();
  virtual BOOL OnGreeting(PeerContext* pPeer);
  virtual BOOL WaitForGreeting(DWORD dwMilliseconds, LPCSTR pszHost, int nPort);

  virtual BOOL SendFragments(CByteBuffer& pieces, int nRequestId, BOOL bReplyWanted, BOOL bCrc,
                             PeerContext* pPeer);
  virtual BOOL SendPacket(const BYTE* pPiece, int nPiece, const PacketHeader& header,
                          BOOL bCrc, PeerContext* pPeer);
  virtual BOOL SendRaw(const void* pData, int nLength);
  virtual int Receive(SOCKET hSocket, BYTE* pBuffer, int nSize);
  virtual int Send(SOCKET hSocket, const BYTE* pData, int nLength);
  virtual int ReadAvailable(PeerContext** ppPeer);
  virtual int SendAll(CByteBuffer& buffer);
  virtual int GetReceiveChunkSize() { return 4096; }
  // Received bytes before they reach the peer's receive buffer: TRUE when the derived class
  // has taken them. The base takes nothing.
  virtual BOOL OnRawData(PeerContext* pPeer, const BYTE* pData, int nLength);
  virtual DWORD GetReadDeadline() { return SOCKET_READ_DEADLINE; }

  virtual int Split(CByteBuffer& source, CByteBuffer& destination, int nLargest);
  virtual int Join(const CByteBuffer& source, CByteBuffer& destination, int nLargest);

private:
  class CPeerSink;
  friend class CPeerSink;
  static DWORD WINAPI WorkerThreadProc(LPVOID pParam);
  static std::string MakePeerKey(LPCSTR pszHost, int nPort);
  BOOL Decode(const BYTE* pData, int nLength, ReceiveInfo** ppInfo, MessageRecord** ppRecord);
  BOOL PostToOwner(ReceiveInfo* pInfo, MessageRecord* pRecord);
  void PostSocketEvent(DWORD dwEvent);
  void CloseEvents();
  void AbortConnection(PeerContext* pPeer, int nError);
  void WatchIncompleteMessage(PeerContext* pPeer, int nBytesRead);
  void OnReadDeadline();

  SOCKET m_hSocket;
  volatile LONG m_nConnectionId;
  const BYTE* m_pKey;  // not owned
  int m_nKeyBits;
  DWORD m_dwCipherFlags;
  DWORD m_dwZipFlags;
  BOOL m_bCrcAlways;
  int m_nLargestPiece;
  BOOL m_bServerMode;
  HWND m_hOwnerWnd;
  DWORD m_dwOwnerThread;
  HANDLE m_hThread;
  DWORD m_dwThreadId;
  HANDLE m_hStopEvent;      // manual reset
  HANDLE m_hWritableEvent;  // auto reset
  HANDLE m_hReadyEvent;     // manual reset
  HWND m_hWnd;
  DWORD m_dwBytesReceived;
  DWORD m_dwReadCount;
  BOOL m_bCloseReported;  // the worker posted the close of this connection
  BOOL m_bDeadlineSet;    // the worker's read-deadline timer runs
  DWORD m_dwLastReadTick; // when the worker last read bytes
  CSyncSection m_peerLock;
  std::map<std::string, PeerContext*> m_peers;
  volatile LONG m_nBusy;  // senders inside SendRequest
  volatile LONG m_nOpen;  // 1 from a successful open until Close starts
};
