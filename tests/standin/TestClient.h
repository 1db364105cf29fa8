// A scripted client of the stand-in server for the tests: POSIX socket, the greeting, packets
// built with the portable codec, replies and notifications assembled by the packet assembler.
#pragma once

#include "net/MessageRecord.h"
#include "net/PacketAssembler.h"

#include <deque>
#include <string>
#include <vector>

struct TestMessage {
  DWORD dwWord1 = 0;  // reply code or notification id
  std::vector<BYTE> payload;
  int32_t Word(int nOffset) const {
    return nOffset + 4 <= (int)payload.size() ? (int32_t)ReadLe32(payload.data() + nOffset) : 0;
  }
};

class CTestClient : private IPacketSink {
public:
  explicit CTestClient(const BYTE* pKey);
  ~CTestClient();

  // Connects to 127.0.0.1 (from pszFrom, another loopback address, when given) and, unless
  // told otherwise, sends the client's greeting.
  BOOL Connect(int nPort, BOOL bGreet = TRUE, const char* pszFrom = NULL);
  // A receive buffer this small for the next Connect: a client that does not read is full
  // after a few packets.
  void SetReceiveBuffer(int nBytes) { m_nReceiveBuffer = nBytes; }
  void Close();
  BOOL IsClosedByServer(int nTimeoutMs);

  // A request of head word 1 dwId; with a reply wanted, waits for it (FALSE on time-out).
  BOOL Request(DWORD dwId, const std::vector<BYTE>& body, TestMessage* pReply,
               int nTimeoutMs = 5000);
  BOOL Send(DWORD dwId, const std::vector<BYTE>& body);
  // The reply to the last request built with a reply wanted.
  BOOL WaitReply(TestMessage& out, int nTimeoutMs);
  // Packets as the client would send them, then spoiled by the caller (bad CRC and so on).
  std::vector<BYTE> BuildRequestBytes(DWORD dwId, const std::vector<BYTE>& body, BOOL bReply);
  BOOL SendRaw(const std::vector<BYTE>& bytes);

  // The next notification (any id, or the given one, dropping none: others stay queued).
  BOOL WaitNotification(TestMessage& out, int nTimeoutMs);
  BOOL WaitFor(DWORD dwId, TestMessage& out, int nTimeoutMs);
  std::deque<TestMessage>& Queue() { return m_notes; }

private:
  BOOL Pump(int nTimeoutMs);
  BOOL Decode(CByteBuffer& message, TestMessage& out);
  void OnGreeting(const BYTE*, int) override {}
  void OnAssembledMessage(CByteBuffer& message) override;
  void OnAssembledReply(CByteBuffer& reply, int nRequestId) override;

  const BYTE* m_pKey;
  int m_fd;
  int m_nReceiveBuffer;
  CPacketAssembler m_assembler;
  int m_nRequestId;
  DWORD m_dwSequence;
  std::deque<TestMessage> m_notes;
  BOOL m_bHaveReply;
  TestMessage m_reply;
};

std::vector<BYTE> Words(std::initializer_list<int32_t> words, int nSize);
void PutWord(std::vector<BYTE>& body, int nOffset, int32_t nValue);
