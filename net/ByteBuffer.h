// Growable byte buffer of the codec, the fragmenter and the socket.
#pragma once

#include "compat/Win32Compat.h"

// One heap block; the content runs from its start for GetSize() bytes. The capacity is a
// multiple of 1024 bytes and never shrinks. Allocation failures make the growing calls answer
// FALSE and leave the content as it was.
class CByteBuffer {
public:
  enum { kGrowStep = 1024 };

  CByteBuffer() : m_pBegin(nullptr), m_pEnd(nullptr), m_nCapacity(0) {}
  virtual ~CByteBuffer();

  // Empties the buffer and makes sure of at least 1024 bytes of capacity.
  void Clear();
  int GetSize() const { return static_cast<int>(m_pEnd - m_pBegin); }
  int GetCapacity() const { return m_nCapacity; }

  // Take min(n, size) bytes from the front and answer that count; a request for more bytes
  // than the capacity (or a negative one) does nothing and answers 0.
  int Consume(int n);
  int ReadFront(void* pDest, int n);

  BOOL Append(const void* pSource, int n);
  BOOL Prepend(const void* pSource, int n);
  // begin + offset; null while nothing was ever allocated.
  BYTE* GetPointer(int nOffset = 0) const { return m_pBegin ? m_pBegin + nOffset : nullptr; }

  // Capacity to n rounded up to a multiple of 1024 when n exceeds it.
  BOOL Reserve(int n);
  // The same, but only when n also exceeds the current size.
  BOOL EnsureCapacity(int n);

  // Exchanges the contents of two buffers (no copy).
  void Swap(CByteBuffer& other);

private:
  CByteBuffer(const CByteBuffer&) = delete;
  CByteBuffer& operator=(const CByteBuffer&) = delete;

  BOOL Grow(int nNeeded);
  // Room for n (> 0) more bytes from a non-null source, without overflowing the size.
  BOOL GrowBy(const void* pSource, int n);

  BYTE* m_pBegin;
  BYTE* m_pEnd;
  int m_nCapacity;
};
