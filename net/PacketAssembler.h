// Receive side of one peer as a pure state machine: bytes in; greeting, assembled messages,
// assembled replies and errors out. The socket worker and the stand-in server drive it.
#pragma once

#include "compat/Win32Compat.h"
#include "net/ByteBuffer.h"
#include "net/Packet.h"
#include "net/SyncSection.h"

// Caps of one assembly (a notification or a reply): far above the largest record the server
// sends, so a peer cannot make the client hold an unbounded message.
enum {
  ASSEMBLY_MAX_FRAGMENTS = 256,
  ASSEMBLY_MAX_BYTES = 512 * 1024,
  GREETING_MAX_LENGTH = 1024,
  RECEIVE_INFO_SIZE = 24,
};

// Assembled message, as DecodeMessage reads it:
//   +---------------------------+-----------+----------+-----------+----------+---
//   | ReceiveInfo (6 words, 24) | u32 n1    | n1 bytes | u32 n2    | n2 bytes | ...
//   +---------------------------+-----------+----------+-----------+----------+---
// ReceiveInfo: socket, request id (word 6), extra word (word 10), connection id, reply-wanted
// flag of the first piece (word 11), 0.

// Receiver of what the assembler completes. Called on the thread that calls Process, outside
// every lock of the assembler.
class IPacketSink {
public:
  virtual ~IPacketSink() {}
  // Server mode: the peer's greeting frame arrived (its bytes, without the length word).
  virtual void OnGreeting(const BYTE* pGreeting, int nLength) = 0;
  // A complete message of type 1; the sink may take the buffer's content (Swap).
  virtual void OnAssembledMessage(CByteBuffer& message) = 0;
  // The complete reply to request nRequestId; the sink may take the buffer's content.
  virtual void OnAssembledReply(CByteBuffer& reply, int nRequestId) = 0;
};

class CPacketAssembler {
public:
  CPacketAssembler(int nLargestPiece, BOOL bServerMode);

  // Forgets every byte and assembly; back to the state of a new connection.
  void Reset();

  // Adds received bytes. Once the stream has been dropped they are thrown away.
  void AppendReceived(const BYTE* pData, int nLength);

  // Cuts every complete packet out of the received bytes and handles it. Answers FALSE when
  // anything was wrong (each fault is logged); packets after a bad one are still handled.
  // A length word out of range drops the whole stream, since nothing after it can be framed.
  BOOL Process(IPacketSink& sink, DWORD dwSocket, DWORD dwConnectionId);

  // The request whose reply is awaited (0 = none); empties the reply assembly. Ids only grow:
  // a reply to an id awaited earlier is a late one and is ignored, never an error.
  void SetAwaitedReply(int nRequestId);
  void GetAwaitedReply(int* pnRequestId, int* pnFragments);

  // TRUE while part of a packet is buffered or a message or reply has pieces still to come.
  BOOL HasIncompleteMessage();

  BOOL IsDropped() const { return m_bDropped; }
  int GetBufferedSize() const { return m_receive.GetSize(); }

private:
  BOOL ProcessGreeting(IPacketSink& sink);
  BOOL HandlePacket(IPacketSink& sink, const BYTE* pWire, int nWire, DWORD dwSocket,
                    DWORD dwConnectionId);
  BOOL HandleMessagePiece(IPacketSink& sink, const PacketHeader& header, const BYTE* pPiece,
                          int nPiece, DWORD dwSocket, DWORD dwConnectionId);
  BOOL HandleReplyPiece(IPacketSink& sink, const PacketHeader& header, const BYTE* pPiece,
                        int nPiece, DWORD dwSocket, DWORD dwConnectionId);
  static BOOL AppendFragment(CByteBuffer& assembly, const PacketHeader& header,
                             const BYTE* pPiece, int nPiece, DWORD dwSocket,
                             DWORD dwConnectionId);
  void DropStream(const char* pszWhy, int nValue);

  int m_nLargestPiece;
  BOOL m_bServerMode;
  BOOL m_bGreetingDone;
  BOOL m_bDropped;

  CByteBuffer m_receive;  // bytes read and not yet cut into packets

  // Notification assembly: used by the processing thread only.
  CByteBuffer m_message;
  int m_nMessageId;
  int m_nMessageLast;

  // Reply assembly: shared with the requesting thread, under the await lock.
  CSyncSection m_awaitLock;
  CByteBuffer m_reply;
  int m_nAwaitedId;
  int m_nLastAwaited;  // the highest id ever awaited (0 = none since Reset)
  int m_nReplyFragments;
};
