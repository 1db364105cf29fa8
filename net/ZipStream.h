// Stream adapters between memory blocks and the zlib loops of the zip stage.
#pragma once

#include "compat/Win32Compat.h"
#include "net/ByteBuffer.h"

enum { STREAM_OK = 0, STREAM_ACCESS_DENIED = 1 };

// Sequential read/write in the shape of ISequentialStream: Read answers the count copied in
// *pnDone (0 at the end).
class CSequentialStream {
public:
  virtual ~CSequentialStream() {}
  virtual int Read(void* pDest, ULONG nCount, ULONG* pnDone) = 0;
  virtual int Write(const void* pSource, ULONG nCount, ULONG* pnDone) = 0;
};

// Reads a block from a position onwards; writing is refused.
class CMemReadStream : public CSequentialStream {
public:
  CMemReadStream(const BYTE* pBlock, int nLength) : m_pBlock(pBlock), m_nLength(nLength), m_nPos(0) {}
  int Read(void* pDest, ULONG nCount, ULONG* pnDone) override;
  int Write(const void*, ULONG, ULONG* pnDone) override;

private:
  const BYTE* m_pBlock;
  int m_nLength;
  int m_nPos;
};

// Appends to a byte buffer, growing it; reading is refused.
class CByteArrayWriteStream : public CSequentialStream {
public:
  explicit CByteArrayWriteStream(CByteBuffer& array) : m_array(array) {}
  int Read(void*, ULONG, ULONG* pnDone) override;
  int Write(const void* pSource, ULONG nCount, ULONG* pnDone) override;

private:
  CByteBuffer& m_array;
};

// Deflate with Z_SYNC_FLUSH only; FALSE on a zlib or write error.
BOOL DeflateStream(CSequentialStream& writer, CSequentialStream& reader);
// Inflate with Z_SYNC_FLUSH; FALSE on any zlib error, on bytes after the end of a finished
// stream, or when more than nLimit bytes would come out.
BOOL InflateStream(CSequentialStream& writer, CSequentialStream& reader, int nLimit);

// The two loops from a block into an array (emptied first); TRUE when it is not empty.
BOOL DeflateToArray(CByteBuffer& array, const BYTE* pData, int nLength);
BOOL InflateToArray(CByteBuffer& array, const BYTE* pData, int nLength, int nLimit);
