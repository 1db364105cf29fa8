// Cutting an encoded message into pieces and joining pieces back into one buffer.
#pragma once

#include "net/ByteBuffer.h"

// Piece list: pieces one after another, each as [u32 n][n bytes].
//
// Moves the bytes of source into destination (emptied first) as a piece list of pieces of
// nLargest bytes, the last one 1 .. nLargest bytes; the source is consumed. Answers the number
// of pieces; 0 for an empty source or a largest piece outside 1 .. PACKET_MAX_PIECE.
int SplitFragments(CByteBuffer& source, CByteBuffer& destination, int nLargest);

// Appends the bytes of every piece of the source's piece list to destination (emptied first).
// Answers the pieces joined, or 0 on an error: a piece length above nLargest or negative (each
// logged), a piece that runs past the end of the source, a largest piece outside
// 1 .. PACKET_MAX_PIECE. 1 to 4 stray bytes at the end are ignored. The source is not changed.
int JoinFragments(const CByteBuffer& source, CByteBuffer& destination, int nLargest);
