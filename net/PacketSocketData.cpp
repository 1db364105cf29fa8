// Data path of the message socket: requests and their replies, packets out, bytes in,
// delivery to the owner and connection events.
#include "net/PacketSocket.h"

#include "net/DailyLog.h"
#include "net/Fragments.h"
#include "net/PacketCodec.h"

// Hands what the assembler completes to the socket, for one peer.
class CPacketSocket::CPeerSink : public IPacketSink {
public:
  CPeerSink(CPacketSocket* pSocket, PeerContext* pPeer) : m_pSocket(pSocket), m_pPeer(pPeer) {}
  void OnGreeting(const BYTE*, int) override { m_pSocket->OnGreeting(m_pPeer); }
  void OnAssembledMessage(CByteBuffer& message) override {
    m_pSocket->DeliverMessage(message.GetPointer(), message.GetSize(), m_pPeer);
  }
  void OnAssembledReply(CByteBuffer& reply, int nRequestId) override {
    m_pSocket->StoreReply(reply.GetPointer(), reply.GetSize(), m_pPeer, nRequestId);
  }

private:
  CPacketSocket* m_pSocket;
  PeerContext* m_pPeer;
};

BOOL CPacketSocket::SendRequest(const ReceiveInfo* pOptions, const MessageRecord* pRequest,
                                MessageRecord* pReply, BOOL* pbTimedOut, DWORD dwTimeout,
                                DWORD dwCipherFlags, DWORD dwZipFlags, BOOL bCrc,
                                LPCSTR pszHost, int nPort) {
  InterlockedIncrement(&m_nBusy);
  CBusyCountGuard busy(&m_nBusy);
  if (pbTimedOut)
    *pbTimedOut = FALSE;
  if (InterlockedCompareExchange(&m_nOpen, 0, 0) == 0)
    return FALSE;  // closed or closing: the peers may be freed at any moment
  std::string strKey;
  PeerContext* pPeer = pszHost ? LookupPeer(pszHost, nPort, strKey) : NULL;
  if (pPeer == NULL)
    pPeer = GetFirstPeer(strKey);
  if (pPeer == NULL || pRequest == NULL || InterlockedCompareExchange(&pPeer->nClosing, 0, 0) > 0)
    return FALSE;
  const BOOL bReplyWanted = pOptions != NULL && pOptions->dwExtra != 0;
  if (bReplyWanted && pReply == NULL)
    return FALSE;

  CByteBuffer body, pieces;
  if (!WriteMessageBody(*pRequest, body))
    return FALSE;
  CPacketCodec codec(m_pKey, m_nKeyBits, dwCipherFlags ? dwCipherFlags : m_dwCipherFlags,
                     dwZipFlags ? dwZipFlags : m_dwZipFlags);
  if (!codec.Process(body, CODEC_ENCODE)) {
    LogPrintf("socket: request %u could not be encoded", pRequest->head[1]);
    return FALSE;
  }
  if (Split(body, pieces, m_nLargestPiece) == 0)
    return FALSE;

  // One request at a time on a peer, so a reply can only belong to the request that waits.
  CSyncSectionLock serial(pPeer->requestLock);
  const int nRequestId = (int)InterlockedIncrement(&pPeer->nRequestId);
  if (bReplyWanted) {
    // The awaited id is set before the first packet leaves, so a fast reply cannot slip
    // through. The reply event resets itself when a wait takes it; one still set by a reply
    // that came after its requester gave up is told apart by the reply's id below.
    pPeer->assembler.SetAwaitedReply(nRequestId);
    CSyncSectionLock lock(pPeer->replyLock);
    FreeMessageRecord(&pPeer->reply);
    pPeer->nReplyId = 0;
  }
  if (!SendFragments(pieces, nRequestId, bReplyWanted, bCrc, pPeer))
    return FALSE;
  if (!bReplyWanted)
    return TRUE;

  const DWORD dwStart = GetTickCount();
  for (;;) {
    DWORD dwElapsed = GetTickCount() - dwStart;
    DWORD dwLeft = dwElapsed >= dwTimeout ? 0 : dwTimeout - dwElapsed;
    HANDLE handles[2] = {m_hStopEvent, pPeer->hReplyEvent};
    if (WaitForMultipleObjects(2, handles, FALSE, dwLeft) != WAIT_OBJECT_0 + 1)
      break;
    CSyncSectionLock lock(pPeer->replyLock);
    if (pPeer->nReplyId == nRequestId) {
      CopyMessageRecord(pReply, &pPeer->reply);
      FreeMessageRecord(&pPeer->reply);
      pPeer->nReplyId = 0;
      return TRUE;
    }
    // A reply of another request: never handed to this caller.
    FreeMessageRecord(&pPeer->reply);
    pPeer->nReplyId = 0;
  }
  if (pbTimedOut)
    *pbTimedOut = TRUE;
  return FALSE;
}

// Header of every piece (13 words, 0 unless set):
//   word 0 = 1 (message), word 1 = sequence, word 6 = request id, word 7 = fragment number,
//   word 8 = last-fragment flag, word 11 = reply wanted. Words 2 and 3 take the CRC.
// No connected check here: the server connection makes it once before each request, and a
// send on a socket that lost its connection fails at once by itself.
BOOL CPacketSocket::SendFragments(CByteBuffer& pieces, int nRequestId, BOOL bReplyWanted,
                                  BOOL bCrc, PeerContext* pPeer) {
  if (pPeer == NULL || InterlockedCompareExchange(&pPeer->nClosing, 0, 0) > 0 ||
      m_hSocket == INVALID_SOCKET)
    return FALSE;
  PacketHeader header = {};
  header.dwWord[PKT_WORD_TYPE] = PACKET_MESSAGE;
  header.dwWord[PKT_WORD_REQUEST_ID] = (uint32_t)nRequestId;
  header.dwWord[PKT_WORD_REPLY_WANTED] = bReplyWanted ? 1 : 0;
  int nOffset = 0;
  const int nSize = pieces.GetSize();
  while (nSize - nOffset > 4) {
    const int n = (int)ReadLe32(pieces.GetPointer(nOffset));
    if (n <= 0 || n > nSize - nOffset - 4)
      return FALSE;
    header.dwWord[PKT_WORD_SEQUENCE] = (uint32_t)InterlockedIncrement(&pPeer->nSequence);
    header.dwWord[PKT_WORD_FRAGMENT] += 1;
    header.dwWord[PKT_WORD_LAST_FRAGMENT] = (nSize - nOffset - 4 - n) > 4 ? 0 : 1;
    if (!SendPacket(pieces.GetPointer(nOffset + 4), n, header, bCrc, pPeer))
      return FALSE;
    nOffset += 4 + n;
  }
  return TRUE;
}

BOOL CPacketSocket::SendPacket(const BYTE* pPiece, int nPiece, const PacketHeader& header,
                               BOOL bCrc, PeerContext* pPeer) {
  CByteBuffer packet;
  const int nTotal = BuildPacket(pPiece, nPiece, header, bCrc || m_bCrcAlways, packet);
  if (nTotal == 0)
    return FALSE;
  const int nSent = SendAll(packet);
  if (nSent == nTotal)
    return TRUE;
  if (nSent > 0) {
    // Half a packet is on the wire: nothing after it could be framed by the server, so the
    // connection ends here.
    LogPrintf("socket: send stalled after %d of %d bytes; closing the connection", nSent, nTotal);
    AbortConnection(pPeer, WSAECONNABORTED);
  }
  return FALSE;
}

// Ends a connection that cannot go on: nothing more is sent, and the worker reports it to the
// owner as an error event, once, like a close with an error.
void CPacketSocket::AbortConnection(PeerContext* pPeer, int nError) {
  if (pPeer != NULL)
    InterlockedIncrement(&pPeer->nClosing);
  shutdown(m_hSocket, SD_BOTH);
  if (m_hWnd != NULL)
    PostMessageA(m_hWnd, WM_SOCKET_SELECT, (WPARAM)m_hSocket,
                 WSAMAKESELECTREPLY(FD_CLOSE, nError));
}

// Frame [u32 n][n bytes]; the greeting.
BOOL CPacketSocket::SendRaw(const void* pData, int nLength) {
  CByteBuffer frame;
  if (!BuildGreetingFrame(pData, nLength, frame))
    return FALSE;
  const int nTotal = frame.GetSize();
  return SendAll(frame) == nTotal;
}

int CPacketSocket::Send(SOCKET hSocket, const BYTE* pData, int nLength) {
  return send(hSocket, (const char*)pData, nLength, 0);
}

int CPacketSocket::Receive(SOCKET hSocket, BYTE* pBuffer, int nSize) {
  return recv(hSocket, (char*)pBuffer, nSize, 0);
}

// Sends until the buffer is empty (the bytes sent are removed from its front); waits for
// the writable event while the socket would block, at most 1 s each time.
int CPacketSocket::SendAll(CByteBuffer& buffer) {
  int nTotal = 0;
  while (buffer.GetSize() > 0) {
    int n = Send(m_hSocket, buffer.GetPointer(), buffer.GetSize());
    if (n > 0) {
      buffer.Consume(n);
      nTotal += n;
      continue;
    }
    if (n == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK && m_hStopEvent != NULL &&
        m_hWritableEvent != NULL) {
      HANDLE handles[2] = {m_hStopEvent, m_hWritableEvent};
      if (WaitForMultipleObjects(2, handles, FALSE, 1000) == WAIT_OBJECT_0 + 1)
        continue;
    }
    break;
  }
  return nTotal;
}

BOOL CPacketSocket::OnSend() {
  SetEvent(m_hWritableEvent);
  return TRUE;
}

// Reads in chunks until the socket has no more; the bytes go to the peer's receive buffer.
// A chunk that comes back short has emptied the socket: asking again would only hear "would
// block", and bytes that come later bring their own FD_READ, since every recv re-enables it.
int CPacketSocket::ReadAvailable(PeerContext** ppPeer) {
  int nTotal = 0;
  std::string strKey;
  PeerContext* pPeer = LookupPeer("", 0, strKey);
  if (pPeer == NULL)
    pPeer = GetFirstPeer(strKey);
  *ppPeer = pPeer;
  const int nChunk = GetReceiveChunkSize();
  CByteBuffer chunk;
  chunk.Reserve(nChunk);
  for (;;) {
    int n = Receive(m_hSocket, chunk.GetPointer(), nChunk);
    if (n == SOCKET_ERROR || n == 0)
      break;
    nTotal += n;
    if (pPeer != NULL && !OnRawData(pPeer, chunk.GetPointer(), n))
      pPeer->assembler.AppendReceived(chunk.GetPointer(), n);
    if (n < nChunk)
      break;
  }
  return nTotal;
}

BOOL CPacketSocket::OnRawData(PeerContext*, const BYTE*, int) { return FALSE; }

BOOL CPacketSocket::OnReceive() {
  ++m_dwReadCount;
  PeerContext* pPeer = NULL;
  const int nRead = ReadAvailable(&pPeer);
  m_dwBytesReceived += (DWORD)nRead;
  if (pPeer == NULL)
    return TRUE;
  CPeerSink sink(this, pPeer);
  const BOOL bOk = pPeer->assembler.Process(sink, (DWORD)m_hSocket, (DWORD)GetConnectionId());
  WatchIncompleteMessage(pPeer, nRead);
  return bOk;
}

// The server sends a packet in one go and the pieces of a message one after the other, so a
// message that has begun and then gets no byte for the deadline will not be finished: the
// server went silent or the link died without a close. The timer runs only while a message
// is incomplete; a complete stream costs nothing here.
void CPacketSocket::WatchIncompleteMessage(PeerContext* pPeer, int nBytesRead) {
  if (nBytesRead > 0)
    m_dwLastReadTick = GetTickCount();
  // Once the close is reported nothing more will come; the loss is known already.
  const BOOL bIncomplete = !m_bCloseReported && pPeer->assembler.HasIncompleteMessage();
  if (bIncomplete && !m_bDeadlineSet && m_hWnd != NULL) {
    m_bDeadlineSet = SetTimer(m_hWnd, SOCKET_READ_TIMER, GetReadDeadline(), NULL) != 0;
  } else if (!bIncomplete && m_bDeadlineSet) {
    KillTimer(m_hWnd, SOCKET_READ_TIMER);
    m_bDeadlineSet = FALSE;
  }
}

void CPacketSocket::OnReadDeadline() {
  KillTimer(m_hWnd, SOCKET_READ_TIMER);
  m_bDeadlineSet = FALSE;
  std::string strKey;
  PeerContext* pPeer = LookupPeer("", 0, strKey);
  if (pPeer == NULL)
    pPeer = GetFirstPeer(strKey);
  if (m_bCloseReported || pPeer == NULL || !pPeer->assembler.HasIncompleteMessage())
    return;
  const DWORD dwSilent = GetTickCount() - m_dwLastReadTick;
  if (dwSilent < GetReadDeadline()) {
    // Bytes came since the timer was set: the deadline counts from the last of them.
    m_bDeadlineSet =
        SetTimer(m_hWnd, SOCKET_READ_TIMER, GetReadDeadline() - dwSilent, NULL) != 0;
    return;
  }
  LogPrintf("socket: a message stopped arriving (%d bytes waiting, nothing for %lu ms); "
            "the connection is lost", pPeer->assembler.GetBufferedSize(),
            (unsigned long)dwSilent);
  AbortConnection(pPeer, WSAETIMEDOUT);
}

BOOL CPacketSocket::PostToOwner(ReceiveInfo* pInfo, MessageRecord* pRecord) {
  BOOL bPosted = FALSE;
  if (m_hOwnerWnd != NULL)
    bPosted = PostMessageA(m_hOwnerWnd, WM_SOCKET_MESSAGE, (WPARAM)pInfo, (LPARAM)pRecord);
  else if (m_dwOwnerThread != 0)
    bPosted = PostThreadMessageA(m_dwOwnerThread, WM_SOCKET_MESSAGE, (WPARAM)pInfo,
                                 (LPARAM)pRecord);
  if (!bPosted) {
    LogPrintf("socket: message %u could not be posted to the owner", pRecord->head[1]);
    ReleaseSocketMessage(pInfo, pRecord);
  }
  return bPosted;
}

// An assembled message or reply, decoded with the socket's codec settings.
BOOL CPacketSocket::Decode(const BYTE* pData, int nLength, ReceiveInfo** ppInfo,
                           MessageRecord** ppRecord) {
  return DecodeMessage(pData, nLength, ppInfo, ppRecord, m_pKey, m_nKeyBits, m_dwCipherFlags,
                       m_dwZipFlags, m_nLargestPiece);
}

BOOL CPacketSocket::DeliverMessage(const BYTE* pData, int nLength, PeerContext*) {
  if (m_hOwnerWnd == NULL && m_dwOwnerThread == 0)
    return TRUE;
  ReceiveInfo* pInfo = NULL;
  MessageRecord* pRecord = NULL;
  if (!Decode(pData, nLength, &pInfo, &pRecord)) {
    LogPrintf("socket: a message of %d bytes could not be decoded; dropped", nLength);
    return FALSE;
  }
  pInfo->dwReserved[0] = 0;
  PostToOwner(pInfo, pRecord);
  return TRUE;
}

BOOL CPacketSocket::StoreReply(const BYTE* pData, int nLength, PeerContext* pPeer,
                               int nRequestId) {
  ReceiveInfo* pInfo = NULL;
  MessageRecord* pRecord = NULL;
  if (!Decode(pData, nLength, &pInfo, &pRecord)) {
    LogPrintf("socket: reply %d could not be decoded; dropped", nRequestId);
    return FALSE;
  }
  delete pInfo;
  CSyncSectionLock lock(pPeer->replyLock);
  FreeMessageRecord(&pPeer->reply);
  pPeer->reply = *pRecord;  // the payload moves into the peer's record
  pPeer->nReplyId = nRequestId;
  delete pRecord;
  SetEvent(pPeer->hReplyEvent);
  return TRUE;
}

void CPacketSocket::PostSocketEvent(DWORD dwEvent) {
  if (m_hOwnerWnd == NULL && m_dwOwnerThread == 0)
    return;
  ReceiveInfo* pInfo = new ReceiveInfo();
  pInfo->dwSocket = (uint32_t)m_hSocket;
  pInfo->dwConnectionId = (uint32_t)GetConnectionId();
  MessageRecord* pRecord = new MessageRecord();
  pRecord->head[1] = dwEvent;
  PostToOwner(pInfo, pRecord);
}

BOOL CPacketSocket::OnError() {
  PostSocketEvent(SOCKET_EVENT_ERROR);
  return TRUE;
}

// Bytes that came before the close are still read and handed on first.
BOOL CPacketSocket::OnClose(int nErrorCode) {
  if (m_bCloseReported)
    return TRUE;  // a stalled send reported it already
  m_bCloseReported = TRUE;
  if (!OnReceive())
    OnError();
  PostSocketEvent(nErrorCode != 0 ? SOCKET_EVENT_ERROR : SOCKET_EVENT_CLOSED);
  return TRUE;
}
