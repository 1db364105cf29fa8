// Requests that the test peer understands (head word 1 of a request) and its test settings;
// shared by the peer and the socket tests that talk to it.
#pragma once

#include "compat/Win32Compat.h"

enum {
  PEER_ECHO = 1,      // reply 10 with the request's payload
  PEER_DELAY = 2,     // payload u32 ms: wait, then reply 10 with the request's payload
  PEER_PUSH = 3,      // payload u32 count, u32 size: that many notifications, then reply 10
  PEER_CLOSE = 4,     // close the connection without a reply
  PEER_BIG = 5,       // payload u32 size: reply 10 with size pattern bytes (PeerPatternByte)
  PEER_GARBAGE = 6,   // send a length word of 0, which no packet can have
  PEER_GREETING = 7,  // reply 10 with the greeting bytes the peer received
  PEER_TWICE = 8,     // reply 10 with the request's payload, then the same reply once more

  PEER_REPLY_OK = 10,
  PEER_NOTE_ID = 211000,  // notification i (from 0) carries head word 1 = PEER_NOTE_ID + i
  PEER_LARGEST_PIECE = 4000,
};

// Connection key of the tests only (AES-128 uses the first 16 bytes).
static const BYTE kPeerTestKey[16] = {0x76, 0x6F, 0x72, 0x6E, 0x2D, 0x74, 0x65, 0x73,
                                      0x74, 0x2D, 0x6B, 0x65, 0x79, 0x2D, 0x30, 0x31};

inline BYTE PeerPatternByte(int i) { return (BYTE)((i * 31 + 7) & 0xFF); }
