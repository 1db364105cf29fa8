// Wire packets: the 13-word header, building, checking and reading a packet, and the greeting.
#pragma once

#include "compat/Win32Compat.h"
#include "net/ByteBuffer.h"
#include <cstddef>
#include <cstdint>

// Packet on the wire (all words 32-bit little-endian):
//
//   offset  size  field
//   ------  ----  ------------------------------------------------------------
//      0      4   L: length of everything after this word (56 + n)
//      4      4   word 0   packet type: 1 message (client->server), 2 reply
//      8      4   word 1   sequence number (per peer, from 1)
//     12      4   word 2   CRC present (1/0)
//     16      4   word 3   CRC-32 over all L + 4 bytes taken with words 2 and 3 at 0
//     20      8   words 4, 5: 0
//     28      4   word 6   request id (per peer, from 1; same in every piece; replies echo it)
//     32      4   word 7   fragment number (1, 2, ...)
//     36      4   word 8   last-fragment flag
//     40      4   word 9:  0
//     44      4   word 10  extra word (0 when sent; handed to the owner on receipt)
//     48      4   word 11  reply wanted
//     52      4   word 12: 0
//     56      4   n: piece length, 1 .. largest piece, equal to L - 56
//     60      n   piece bytes

enum {
  PACKET_MESSAGE = 1,
  PACKET_REPLY = 2,

  PACKET_HEADER_WORDS = 13,
  PACKET_PREFIX_SIZE = 60,      // L word + header + n word
  PACKET_FIXED_LENGTH = 56,     // L of a packet without piece bytes
  PACKET_MAX_PIECE = 4000,      // the largest piece any socket may use
  PACKET_MIN_LENGTH = PACKET_FIXED_LENGTH + 1,
};

// Indexes of the header words that carry values.
enum {
  PKT_WORD_TYPE = 0,
  PKT_WORD_SEQUENCE = 1,
  PKT_WORD_CRC_PRESENT = 2,
  PKT_WORD_CRC = 3,
  PKT_WORD_REQUEST_ID = 6,
  PKT_WORD_FRAGMENT = 7,
  PKT_WORD_LAST_FRAGMENT = 8,
  PKT_WORD_EXTRA = 10,
  PKT_WORD_REPLY_WANTED = 11,
};

struct PacketHeader {
  uint32_t dwWord[PACKET_HEADER_WORDS];
};

struct PacketPrefix {
  uint32_t dwLength;
  PacketHeader header;
  uint32_t dwPieceLength;
};

static_assert(sizeof(PacketHeader) == 52, "packet header is 13 words");
static_assert(sizeof(PacketPrefix) == PACKET_PREFIX_SIZE, "packet prefix is 60 bytes");
static_assert(offsetof(PacketPrefix, header) == 4, "header follows the length word");
static_assert(offsetof(PacketPrefix, header.dwWord[PKT_WORD_CRC]) == 16, "CRC at offset 16");
static_assert(offsetof(PacketPrefix, header.dwWord[PKT_WORD_REQUEST_ID]) == 28, "request id at 28");
static_assert(offsetof(PacketPrefix, dwPieceLength) == 56, "piece length at offset 56");

// Little-endian 32-bit access to unaligned wire bytes.
inline uint32_t ReadLe32(const BYTE* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void WriteLe32(BYTE* p, uint32_t v) {
  p[0] = static_cast<BYTE>(v);
  p[1] = static_cast<BYTE>(v >> 8);
  p[2] = static_cast<BYTE>(v >> 16);
  p[3] = static_cast<BYTE>(v >> 24);
}

// Writes one packet into out (emptied first): L, the header, n and the piece. Words 2 and 3 are
// written as 0, or, when bCrc is set, as 1 and the CRC-32 of the whole packet taken with them 0.
// Answers the bytes written (L + 4), or 0 when nPiece is not 1 .. PACKET_MAX_PIECE.
int BuildPacket(const BYTE* pPiece, int nPiece, const PacketHeader& header, BOOL bCrc,
                CByteBuffer& out);

// Checks a received packet. pWire points at its length word and nWire bytes are readable there.
// Invalid: fewer than 4 + L bytes readable, L outside 57 .. nLargestPiece + 56 (nLargestPiece is
// capped at PACKET_MAX_PIECE), word 2 other than 0 or 1, or word 2 = 1 and word 3 not the CRC-32
// of the packet taken with words 2 and 3 at 0. Word 2 = 0 is valid without a CRC check unless
// bRequireCrc is set (then every bit of a protected packet, word 2 included, is covered).
// The buffer is not changed.
BOOL ValidatePacket(const BYTE* pWire, int nWire, int nLargestPiece, BOOL bRequireCrc = FALSE);

// Reads the header of a packet that ValidatePacket accepted and points at its piece.
// FALSE for a type other than 1 or 2, a request id or fragment number of 0 or less (as signed
// words), or a piece length word that is not L - 56.
BOOL ReadPacketHeader(const BYTE* pWire, int nWire, PacketHeader* pHeader,
                      const BYTE** ppPiece, int* pnPiece);

// Greeting frame, sent once before any packet: [u32 n][n bytes]. out is emptied first.
BOOL BuildGreetingFrame(const void* pGreeting, int nGreeting, CByteBuffer& out);
