// Server side of one client connection over POSIX sockets, speaking the client's packet
// format: greeting frame, packets with CRC, fragments and codec. Shared by the stand-in game
// server and the test peer.
#pragma once

#include "net/MessageRecord.h"
#include "net/PacketAssembler.h"

#include <deque>
#include <string>

// One message from the client, decoded.
struct PeerMessage {
  int nRequestId;     // packet word 6: the id a reply must carry
  BOOL bReplyWanted;  // packet word 11 of the first piece
  DWORD dwExtra;      // packet word 10
  MessageRecord record;  // owns its payload (FreeMessageRecord)
};

// Codec settings of a connection.
struct PeerCodec {
  const BYTE* pKey;  // not owned
  int nKeyBits;
  DWORD dwCipherFlags;
  DWORD dwZipFlags;
  int nLargestPiece;
};

// Listening socket on an IPv4 address; port 0 picks a free one.
class CPeerListener {
public:
  CPeerListener();
  ~CPeerListener();
  BOOL Listen(LPCSTR pszAddress, int nPort);
  int GetPort() const { return m_nPort; }
  // The next connection's descriptor; -1 on time-out (milliseconds, -1 = forever) or error.
  int Accept(int nTimeoutMs);
  void Close();

private:
  int m_fd;
  int m_nPort;
};

class CPeerConnection : private IPacketSink {
public:
  // Takes over a connected descriptor.
  CPeerConnection(int fd, const PeerCodec& codec);
  ~CPeerConnection();

  // Waits for the next message: 1 with one in out (the caller frees its payload), 0 when the
  // time ran out (milliseconds, -1 = forever), -1 when the client closed or sent a bad stream.
  int ReadMessage(PeerMessage& out, int nTimeoutMs);
  BOOL HasGreeting() const { return m_bGreeting; }
  const std::string& GetGreeting() const { return m_strGreeting; }
  // Bytes received that do not yet make a whole packet (or the greeting frame), or a message
  // whose first pieces came and whose last is still to come.
  BOOL HasPartialInput() { return m_assembler.HasIncompleteMessage(); }

  // Blocking sends, for a peer with a thread of its own per connection.
  // A reply (packet type 2) to the request nRequestId.
  BOOL SendReply(int nRequestId, const MessageRecord& record);
  // A notification (packet type 1) with its own id.
  BOOL SendNotification(const MessageRecord& record, DWORD dwExtra = 0);
  // Bytes as they stand, for tests of broken streams.
  BOOL SendRawBytes(const void* pData, int nLength);

  // Queued sends, for a loop over many connections that must not wait on any one: the
  // packets join the output queue, and FlushOutput sends what the socket takes without
  // waiting. FALSE when the message cannot be built.
  BOOL QueueReply(int nRequestId, const MessageRecord& record);
  BOOL QueueNotification(const MessageRecord& record, DWORD dwExtra = 0);
  // FALSE when the socket failed or the peer is gone.
  BOOL FlushOutput();
  int GetQueuedBytes() const { return m_output.GetSize(); }
  int GetDescriptor() const { return m_fd; }
  void Close();

private:
  BOOL BuildMessage(DWORD dwType, int nRequestId, DWORD dwExtra, const MessageRecord& record,
                    CByteBuffer& wire);
  BOOL SendMessage(DWORD dwType, int nRequestId, DWORD dwExtra, const MessageRecord& record);
  void OnGreeting(const BYTE* pGreeting, int nLength) override;
  void OnAssembledMessage(CByteBuffer& message) override;
  void OnAssembledReply(CByteBuffer& reply, int nRequestId) override;

  int m_fd;
  PeerCodec m_codec;
  CPacketAssembler m_assembler;
  BOOL m_bGreeting;
  std::string m_strGreeting;
  CByteBuffer m_output;  // queued bytes not yet taken by the socket
  std::deque<PeerMessage> m_queue;
  DWORD m_dwSequence;
  int m_nNotificationId;
};
