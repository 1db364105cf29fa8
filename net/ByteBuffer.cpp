// CByteBuffer: growth in 1024-byte steps, front consumption, append and prepend.
#include "net/ByteBuffer.h"

#include <climits>
#include <cstdlib>
#include <cstring>

CByteBuffer::~CByteBuffer() { std::free(m_pBegin); }

BOOL CByteBuffer::Grow(int nNeeded) {
  if (nNeeded <= m_nCapacity)
    return TRUE;
  if (nNeeded < 0 || nNeeded > INT_MAX - kGrowStep)
    return FALSE;
  int nNew = (nNeeded + kGrowStep - 1) / kGrowStep * kGrowStep;
  int nSize = GetSize();
  BYTE* p = static_cast<BYTE*>(std::realloc(m_pBegin, static_cast<size_t>(nNew)));
  if (p == nullptr)
    return FALSE;
  m_pBegin = p;
  m_pEnd = p + nSize;
  m_nCapacity = nNew;
  return TRUE;
}

void CByteBuffer::Clear() {
  m_pEnd = m_pBegin;
  Grow(kGrowStep);
}

int CByteBuffer::Consume(int n) {
  if (n < 0 || n > m_nCapacity)
    return 0;
  int nSize = GetSize();
  int nTake = n < nSize ? n : nSize;
  if (nTake > 0) {
    std::memmove(m_pBegin, m_pBegin + nTake, static_cast<size_t>(nSize - nTake));
    m_pEnd -= nTake;
  }
  return nTake;
}

int CByteBuffer::ReadFront(void* pDest, int n) {
  if (n < 0 || n > m_nCapacity)
    return 0;
  int nSize = GetSize();
  int nTake = n < nSize ? n : nSize;
  if (nTake > 0 && pDest != nullptr)
    std::memcpy(pDest, m_pBegin, static_cast<size_t>(nTake));
  return Consume(nTake);
}

BOOL CByteBuffer::GrowBy(const void* pSource, int n) {
  const int nSize = GetSize();
  return pSource != nullptr && n <= INT_MAX - kGrowStep - nSize && Grow(nSize + n);
}

BOOL CByteBuffer::Append(const void* pSource, int n) {
  if (n <= 0)
    return n == 0;
  if (!GrowBy(pSource, n))
    return FALSE;
  std::memcpy(m_pEnd, pSource, static_cast<size_t>(n));
  m_pEnd += n;
  return TRUE;
}

BOOL CByteBuffer::Prepend(const void* pSource, int n) {
  if (n <= 0)
    return n == 0;
  if (!GrowBy(pSource, n))
    return FALSE;
  std::memmove(m_pBegin + n, m_pBegin, static_cast<size_t>(GetSize()));
  std::memcpy(m_pBegin, pSource, static_cast<size_t>(n));
  m_pEnd += n;
  return TRUE;
}

BOOL CByteBuffer::Reserve(int n) {
  if (n <= m_nCapacity)
    return TRUE;
  return Grow(n);
}

BOOL CByteBuffer::EnsureCapacity(int n) {
  if (n <= GetSize())
    return TRUE;
  return Reserve(n);
}

void CByteBuffer::Swap(CByteBuffer& other) {
  BYTE* pBegin = m_pBegin;
  BYTE* pEnd = m_pEnd;
  int nCapacity = m_nCapacity;
  m_pBegin = other.m_pBegin;
  m_pEnd = other.m_pEnd;
  m_nCapacity = other.m_nCapacity;
  other.m_pBegin = pBegin;
  other.m_pEnd = pEnd;
  other.m_nCapacity = nCapacity;
}
