// Message records: the unit of every request, reply, notification and connection event.
#pragma once

#include "compat/Win32Compat.h"
#include "net/ByteBuffer.h"
#include <cstddef>
#include <cstdint>

// Head word 1 of a local connection event.
enum { SOCKET_EVENT_CLOSED = 1, SOCKET_EVENT_ERROR = 2 };

// wParam = ReceiveInfo*, lParam = MessageRecord*; the receiver that consumes it frees both.
#define WM_SOCKET_MESSAGE (0x0400 + 1001)

enum {
  MESSAGE_HEAD_WORDS = 6,
  MESSAGE_BODY_FIXED = 28,  // head + payload length
};

// In memory: the six head words, the payload length and the payload block it owns.
struct MessageRecord {
  uint32_t head[MESSAGE_HEAD_WORDS];  // word 1: request id, reply code, notification id or event
  int32_t length;                     // payload bytes (0 = none)
  BYTE* payload;                      // new[]-allocated block of length bytes, or null
};

// Travels with a received message (and is the shape of a request's options).
struct ReceiveInfo {
  uint32_t dwSocket;        // the socket handle that received the message
  uint32_t dwRequestId;     // header word 6 of the first packet; 0 for an event
  uint32_t dwExtra;         // header word 10 of the first packet; 0 for an event (wait flag
                            // when the block is a request's options)
  uint32_t dwConnectionId;  // connection id when the first packet arrived
  uint32_t dwReserved[2];
};

static_assert(sizeof(ReceiveInfo) == 24, "ReceiveInfo is six words");
static_assert(offsetof(ReceiveInfo, dwExtra) == 8, "wait flag is word 2");

// Message body (little-endian), what the codec encodes and the fragmenter cuts:
//
//   offset  size  field
//        0    24  the six head words
//       24     4  payload length n (signed)
//       28     n  payload

// Deletes the payload, if any, and nulls it; the record itself stays. A null record is ignored.
void FreeMessageRecord(MessageRecord* pRecord);

// Copies head and length and gives the destination its own payload (null for length 0).
// Answers the payload length copied; 0 (with an empty destination) for a null, negative or
// unallocatable source payload.
int CopyMessageRecord(MessageRecord* pDest, const MessageRecord* pSource);

// Writes the message body of a record into out (emptied first). FALSE for a negative length or
// a payload missing for a positive one.
BOOL WriteMessageBody(const MessageRecord& record, CByteBuffer& out);

// Turns an assembled message ([24-byte ReceiveInfo][pieces as [u32 n][n bytes]]) into a new
// ReceiveInfo and a new MessageRecord through JoinFragments and the codec's decode direction.
// FALSE, with nothing allocated, when any step fails: too short, no piece, a decode failure, a
// decoded body under 28 bytes, a negative payload length or one beyond the bytes present.
BOOL DecodeMessage(const BYTE* pData, int nLength, ReceiveInfo** ppInfo, MessageRecord** ppRecord,
                   const BYTE* pKey, int nKeyBits, DWORD dwCipherFlags, DWORD dwZipFlags,
                   int nLargestPiece);

// Releases a consumed WM_SOCKET_MESSAGE pair: FreeMessageRecord, then delete both blocks.
void ReleaseSocketMessage(ReceiveInfo* pInfo, MessageRecord* pRecord);
