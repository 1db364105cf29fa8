// The tests' scripted client of the stand-in server.
#include "TestClient.h"

#include "net/Fragments.h"
#include "net/PacketCodec.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Drives one TCP connection to a server on this machine. Outgoing requests are encoded whole,
// split into pieces and sent as numbered packets. Nothing is read in the background: bytes are
// received only while a waiting method calls Pump, which feeds the assembler. The assembler calls
// back with whole messages, so notifications collect in a queue while a reply goes into a single
// slot guarded by m_bHaveReply.
const char kGreeting[] = "Hello! Dovra.";
long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// nSize must be at least four bytes per word; the rest stays zero. Words({7, 9}, 12) holds 7 at
// offset 0, 9 at 4 and zero at 8.
std::vector<BYTE> Words(std::initializer_list<int32_t> words, int nSize) {
  std::vector<BYTE> body(nSize, 0);
  int i = 0;
  for (int32_t w : words) WriteLe32(body.data() + 4 * i++, (uint32_t)w);
  return body;
}

void PutWord(std::vector<BYTE>& body, int nOffset, int32_t nValue) {
  WriteLe32(body.data() + nOffset, (uint32_t)nValue);
}

CTestClient::CTestClient(const BYTE* pKey)
    : m_pKey(pKey), m_fd(-1), m_nReceiveBuffer(0), m_assembler(PACKET_MAX_PIECE, FALSE), m_nRequestId(0),
      m_dwSequence(0), m_bHaveReply(FALSE) {}

CTestClient::~CTestClient() { Close(); }

BOOL CTestClient::Connect(int nPort, BOOL bGreet, const char* pszFrom) {
  m_fd = socket(AF_INET, SOCK_STREAM, 0);
  // Set before connect, because TCP settles its window scaling during the handshake.
  if (m_nReceiveBuffer > 0)
    setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &m_nReceiveBuffer, sizeof(m_nReceiveBuffer));
  if (pszFrom != NULL) {
    sockaddr_in from = {};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, pszFrom, &from.sin_addr);
    // The port in from is zero, so the system picks a free one and only the source address is
    // fixed.
    if (bind(m_fd, (sockaddr*)&from, sizeof(from)) != 0) return FALSE;
  }
  sockaddr_in addr = {};
  addr.sin_family = AF_INET;
  addr.sin_port = htons((uint16_t)nPort);
  inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
  if (connect(m_fd, (sockaddr*)&addr, sizeof(addr)) != 0) return FALSE;
  if (!bGreet) return TRUE;
  CByteBuffer frame;
  // sizeof counts the terminating zero, so it is sent too.
  BuildGreetingFrame(kGreeting, sizeof(kGreeting), frame);
  return SendRaw(std::vector<BYTE>(frame.GetPointer(), frame.GetPointer() + frame.GetSize()));
}

void CTestClient::Close() {
  if (m_fd >= 0) close(m_fd);
  // Pump and IsClosedByServer read -1 as no connection, and a second Close does nothing.
  m_fd = -1;
}

BOOL CTestClient::SendRaw(const std::vector<BYTE>& bytes) {
  size_t nSent = 0;
  while (nSent < bytes.size()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer into
    // a failed call instead of a SIGPIPE that would end the test process.
    ssize_t n = send(m_fd, bytes.data() + nSent, bytes.size() - nSent, MSG_NOSIGNAL);
    if (n <= 0) return FALSE;
    nSent += (size_t)n;
  }
  return TRUE;
}

// Each call uses up a request id and sequence numbers, even if the caller never sends the bytes.
std::vector<BYTE> CTestClient::BuildRequestBytes(DWORD dwId, const std::vector<BYTE>& body,
                                                 BOOL bReply) {
  MessageRecord record = {};
  record.head[1] = dwId;
  record.length = (int32_t)body.size();
  record.payload = body.empty() ? NULL : (BYTE*)body.data();
  CByteBuffer message, list, packet;
  WriteMessageBody(record, message);
  CPacketCodec codec(m_pKey, 128, CODEC_AES, 0);
  // Encoding comes before splitting, so the pieces must be joined again before they can be
  // decoded.
  codec.Process(message, CODEC_ENCODE);
  int nPieces = SplitFragments(message, list, PACKET_MAX_PIECE);
  PacketHeader header = {};
  header.dwWord[PKT_WORD_TYPE] = PACKET_MESSAGE;
  header.dwWord[PKT_WORD_REQUEST_ID] = (uint32_t)++m_nRequestId;
  header.dwWord[PKT_WORD_REPLY_WANTED] = bReply ? 1 : 0;
  std::vector<BYTE> wire;
  int nOffset = 0;
  for (int i = 1; i <= nPieces; ++i) {
    // Each list entry is a 4-byte length and then its bytes: a 100-byte piece at offset 0 has its
    // data at 4 and the next entry at 104.
    int n = (int)ReadLe32(list.GetPointer(nOffset));
    // The sequence runs on across requests while the fragment number restarts: three pieces and
    // then a single one give sequences 1, 2, 3, 4 and fragments 1, 2, 3, 1.
    header.dwWord[PKT_WORD_SEQUENCE] = ++m_dwSequence;
    header.dwWord[PKT_WORD_FRAGMENT] = (uint32_t)i;
    header.dwWord[PKT_WORD_LAST_FRAGMENT] = i == nPieces;
    int nBytes = BuildPacket(list.GetPointer(nOffset + 4), n, header, TRUE, packet);
    wire.insert(wire.end(), packet.GetPointer(), packet.GetPointer() + nBytes);
    nOffset += 4 + n;
  }
  if (bReply) m_assembler.SetAwaitedReply(m_nRequestId);
  return wire;
}

BOOL CTestClient::Send(DWORD dwId, const std::vector<BYTE>& body) {
  return SendRaw(BuildRequestBytes(dwId, body, FALSE));
}

BOOL CTestClient::Request(DWORD dwId, const std::vector<BYTE>& body, TestMessage* pReply,
                          int nTimeoutMs) {
  if (!SendRaw(BuildRequestBytes(dwId, body, TRUE))) return FALSE;
  TestMessage reply;
  if (!WaitReply(reply, nTimeoutMs)) return FALSE;
  if (pReply) *pReply = reply;
  return TRUE;
}

BOOL CTestClient::WaitReply(TestMessage& out, int nTimeoutMs) {
  // A fixed deadline, so arriving notifications do not prolong the wait.
  long long nEnd = NowMs() + nTimeoutMs;
  while (!m_bHaveReply) {
    long long nLeft = nEnd - NowMs();
    if (nLeft <= 0 || !Pump((int)nLeft)) return FALSE;
  }
  m_bHaveReply = FALSE;
  out = m_reply;
  return TRUE;
}

// TRUE also covers a time-out with nothing read, so callers keep their own deadline; FALSE means
// no connection or a failed poll.
BOOL CTestClient::Pump(int nTimeoutMs) {
  if (m_fd < 0) return FALSE;
  pollfd p = {m_fd, POLLIN, 0};
  int nReady = poll(&p, 1, nTimeoutMs);
  if (nReady <= 0) return nReady == 0;
  BYTE buffer[8192];
  ssize_t n = recv(m_fd, buffer, sizeof(buffer), 0);
  if (n <= 0) {
    Close();
    return FALSE;
  }
  m_assembler.AppendReceived(buffer, (int)n);
  m_assembler.Process(*this, (DWORD)m_fd, 1);
  return TRUE;
}

BOOL CTestClient::IsClosedByServer(int nTimeoutMs) {
  long long nEnd = NowMs() + nTimeoutMs;
  while (m_fd >= 0 && NowMs() < nEnd) Pump((int)(nEnd - NowMs()));
  return m_fd < 0;
}

BOOL CTestClient::Decode(CByteBuffer& message, TestMessage& out) {
  ReceiveInfo* pInfo = NULL;
  MessageRecord* pRecord = NULL;
  if (!DecodeMessage(message.GetPointer(), message.GetSize(), &pInfo, &pRecord, m_pKey, 128,
                     CODEC_AES, 0, PACKET_MAX_PIECE))
    return FALSE;
  out.dwWord1 = pRecord->head[1];
  // The payload is copied before the release below, after which pRecord must not be used.
  out.payload.assign(pRecord->payload, pRecord->payload + pRecord->length);
  ReleaseSocketMessage(pInfo, pRecord);
  return TRUE;
}

void CTestClient::OnAssembledMessage(CByteBuffer& message) {
  TestMessage m;
  if (Decode(message, m)) m_notes.push_back(m);
}

void CTestClient::OnAssembledReply(CByteBuffer& reply, int) {
  if (Decode(reply, m_reply)) m_bHaveReply = TRUE;
  // Request ids start at 1, so 0 matches none. A reply that fails to decode also ends the waiting
  // for its id, and WaitReply then times out.
  m_assembler.SetAwaitedReply(0);
}

BOOL CTestClient::WaitNotification(TestMessage& out, int nTimeoutMs) {
  long long nEnd = NowMs() + nTimeoutMs;
  while (m_notes.empty()) {
    long long nLeft = nEnd - NowMs();
    if (nLeft <= 0 || !Pump((int)nLeft)) return FALSE;
  }
  out = m_notes.front();
  m_notes.pop_front();
  return TRUE;
}

BOOL CTestClient::WaitFor(DWORD dwId, TestMessage& out, int nTimeoutMs) {
  long long nEnd = NowMs() + nTimeoutMs;
  for (;;) {
    // The whole queue is searched before the deadline is checked, so a queued match is found even
    // with a zero time-out; the others keep their order.
    for (std::deque<TestMessage>::iterator it = m_notes.begin(); it != m_notes.end(); ++it) {
      if (it->dwWord1 == dwId) {
        out = *it;
        m_notes.erase(it);
        return TRUE;
      }
    }
    long long nLeft = nEnd - NowMs();
    if (nLeft <= 0 || !Pump((int)nLeft)) return FALSE;
  }
}
