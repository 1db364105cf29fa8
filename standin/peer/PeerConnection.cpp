// Packet transport of the stand-in server: framing, assembly and codec over a POSIX socket.
#include "standin/peer/PeerConnection.h"

#include "net/DailyLog.h"
#include "net/Fragments.h"
#include "net/PacketCodec.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

CPeerListener::CPeerListener() : m_fd(-1), m_nPort(0) {}

CPeerListener::~CPeerListener() { Close(); }

BOOL CPeerListener::Listen(LPCSTR pszAddress, int nPort) {
  Close();
  m_fd = socket(AF_INET, SOCK_STREAM, 0);
  if (m_fd < 0)
    return FALSE;
  int nOn = 1;
  setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &nOn, sizeof(nOn));
  sockaddr_in addr = {};
  addr.sin_family = AF_INET;
  addr.sin_port = htons((uint16_t)nPort);
  if (inet_pton(AF_INET, pszAddress, &addr.sin_addr) != 1 ||
      bind(m_fd, (const sockaddr*)&addr, sizeof(addr)) != 0 || listen(m_fd, 16) != 0) {
    Close();
    return FALSE;
  }
  socklen_t nLen = sizeof(addr);
  getsockname(m_fd, (sockaddr*)&addr, &nLen);
  m_nPort = ntohs(addr.sin_port);
  return TRUE;
}

int CPeerListener::Accept(int nTimeoutMs) {
  if (m_fd < 0)
    return -1;
  pollfd p = {m_fd, POLLIN, 0};
  if (poll(&p, 1, nTimeoutMs) <= 0)
    return -1;
  int fd = accept(m_fd, NULL, NULL);
  if (fd >= 0) {
    int nOn = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &nOn, sizeof(nOn));
  }
  return fd;
}

void CPeerListener::Close() {
  if (m_fd >= 0)
    close(m_fd);
  m_fd = -1;
}

CPeerConnection::CPeerConnection(int fd, const PeerCodec& codec)
    : m_fd(fd), m_codec(codec), m_assembler(codec.nLargestPiece, TRUE), m_bGreeting(FALSE),
      m_dwSequence(0), m_nNotificationId(0) {}

CPeerConnection::~CPeerConnection() {
  Close();
  for (PeerMessage& m : m_queue)
    FreeMessageRecord(&m.record);
}

void CPeerConnection::Close() {
  if (m_fd >= 0)
    close(m_fd);
  m_fd = -1;
}

void CPeerConnection::OnGreeting(const BYTE* pGreeting, int nLength) {
  m_bGreeting = TRUE;
  m_strGreeting.assign((const char*)pGreeting, nLength);
}

void CPeerConnection::OnAssembledMessage(CByteBuffer& message) {
  ReceiveInfo* pInfo = NULL;
  MessageRecord* pRecord = NULL;
  if (!DecodeMessage(message.GetPointer(), message.GetSize(), &pInfo, &pRecord, m_codec.pKey,
                     m_codec.nKeyBits, m_codec.dwCipherFlags, m_codec.dwZipFlags,
                     m_codec.nLargestPiece)) {
    LogPrintf("peer: a client message could not be decoded; dropped");
    return;
  }
  PeerMessage m;
  m.nRequestId = (int)pInfo->dwRequestId;
  m.bReplyWanted = pInfo->dwReserved[0] != 0;
  m.dwExtra = pInfo->dwExtra;
  m.record = *pRecord;  // the payload moves into the queue
  delete pRecord;
  delete pInfo;
  m_queue.push_back(m);
}

void CPeerConnection::OnAssembledReply(CByteBuffer&, int nRequestId) {
  // The server awaits no replies; the assembler reports such packets as errors before this.
  LogPrintf("peer: unexpected reply %d from the client", nRequestId);
}

int CPeerConnection::ReadMessage(PeerMessage& out, int nTimeoutMs) {
  while (m_queue.empty()) {
    if (m_fd < 0)
      return -1;
    pollfd p = {m_fd, POLLIN, 0};
    int nReady = poll(&p, 1, nTimeoutMs);
    if (nReady == 0)
      return 0;
    if (nReady < 0) {
      if (errno == EINTR)
        continue;
      return -1;
    }
    BYTE buffer[4096];
    ssize_t n = recv(m_fd, buffer, sizeof(buffer), 0);
    if (n <= 0)
      return -1;
    m_assembler.AppendReceived(buffer, (int)n);
    if (!m_assembler.Process(*this, (DWORD)m_fd, 1) && m_assembler.IsDropped())
      return -1;
  }
  out = m_queue.front();
  m_queue.pop_front();
  return 1;
}

BOOL CPeerConnection::SendRawBytes(const void* pData, int nLength) {
  const BYTE* p = (const BYTE*)pData;
  while (nLength > 0) {
    ssize_t n = send(m_fd, p, nLength, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return FALSE;
    p += n;
    nLength -= (int)n;
  }
  return TRUE;
}

BOOL CPeerConnection::SendReply(int nRequestId, const MessageRecord& record) {
  return SendMessage(PACKET_REPLY, nRequestId, 0, record);
}

BOOL CPeerConnection::SendNotification(const MessageRecord& record, DWORD dwExtra) {
  return SendMessage(PACKET_MESSAGE, ++m_nNotificationId, dwExtra, record);
}

BOOL CPeerConnection::QueueReply(int nRequestId, const MessageRecord& record) {
  return BuildMessage(PACKET_REPLY, nRequestId, 0, record, m_output);
}

BOOL CPeerConnection::QueueNotification(const MessageRecord& record, DWORD dwExtra) {
  return BuildMessage(PACKET_MESSAGE, ++m_nNotificationId, dwExtra, record, m_output);
}

BOOL CPeerConnection::FlushOutput() {
  while (m_output.GetSize() > 0) {
    if (m_fd < 0)
      return FALSE;
    ssize_t n =
        send(m_fd, m_output.GetPointer(), m_output.GetSize(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
      return TRUE;
    if (n <= 0)
      return FALSE;
    m_output.Consume((int)n);
  }
  return TRUE;
}

BOOL CPeerConnection::SendMessage(DWORD dwType, int nRequestId, DWORD dwExtra,
                                  const MessageRecord& record) {
  CByteBuffer wire;
  return BuildMessage(dwType, nRequestId, dwExtra, record, wire) &&
         SendRawBytes(wire.GetPointer(), wire.GetSize());
}

// Body, codec, pieces, then one CRC-protected packet per piece, appended to wire; nothing is
// appended when the message cannot be built.
BOOL CPeerConnection::BuildMessage(DWORD dwType, int nRequestId, DWORD dwExtra,
                                   const MessageRecord& record, CByteBuffer& wire) {
  CByteBuffer body, list, packet, pieces;
  if (!WriteMessageBody(record, body))
    return FALSE;
  CPacketCodec codec(m_codec.pKey, m_codec.nKeyBits, m_codec.dwCipherFlags, m_codec.dwZipFlags);
  if (!codec.Process(body, CODEC_ENCODE))
    return FALSE;
  int nPieces = SplitFragments(body, list, m_codec.nLargestPiece);
  PacketHeader header = {};
  header.dwWord[PKT_WORD_TYPE] = dwType;
  header.dwWord[PKT_WORD_REQUEST_ID] = (uint32_t)nRequestId;
  header.dwWord[PKT_WORD_EXTRA] = dwExtra;
  int nOffset = 0;
  for (int i = 1; i <= nPieces; ++i) {
    int n = (int)ReadLe32(list.GetPointer(nOffset));
    header.dwWord[PKT_WORD_SEQUENCE] = ++m_dwSequence;
    header.dwWord[PKT_WORD_FRAGMENT] = (uint32_t)i;
    header.dwWord[PKT_WORD_LAST_FRAGMENT] = i == nPieces ? 1 : 0;
    int nBytes = BuildPacket(list.GetPointer(nOffset + 4), n, header, TRUE, packet);
    if (nBytes == 0)
      return FALSE;
    pieces.Append(packet.GetPointer(), nBytes);
    nOffset += 4 + n;
  }
  return wire.Append(pieces.GetPointer(), pieces.GetSize());
}
