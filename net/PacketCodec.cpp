// CPacketCodec: the two stages and their 20-byte prefixes, encode and decode in place.
#include "net/PacketCodec.h"

#include "net/Packet.h"

#include <cstring>
#include <new>

namespace {

void WritePrefix(BYTE* p, DWORD dwFlags, int nInput, int nStored) {
  WriteLe32(p, dwFlags);
  WriteLe32(p + 4, static_cast<uint32_t>(nInput));
  WriteLe32(p + 8, 0);
  WriteLe32(p + 12, 0);
  WriteLe32(p + 16, static_cast<uint32_t>(nStored));
}

BOOL PrependStoredPrefix(CByteBuffer& buffer) {
  BYTE prefix[STAGE_PREFIX_SIZE];
  WritePrefix(prefix, 0, buffer.GetSize(), buffer.GetSize());
  return buffer.Prepend(prefix, STAGE_PREFIX_SIZE);
}

// Replaces the content with [prefix][data].
BOOL ReplaceWith(CByteBuffer& buffer, DWORD dwFlags, int nInput, const BYTE* pData, int nData) {
  BYTE prefix[STAGE_PREFIX_SIZE];
  WritePrefix(prefix, dwFlags, nInput, nData);
  CByteBuffer next;
  if (!next.Reserve(STAGE_PREFIX_SIZE + nData) || !next.Append(prefix, STAGE_PREFIX_SIZE) ||
      !next.Append(pData, nData))
    return FALSE;
  buffer.Swap(next);
  return TRUE;
}

// Reads and removes a stage prefix and answers its input length, with its flags in
// *pdwFlags (0: stored). -1 when the buffer is shorter than a prefix, or when a prefix that is
// not stored gives a negative input length or a stored length other than the bytes after it.
int TakePrefix(CByteBuffer& buffer, DWORD* pdwFlags) {
  if (buffer.GetSize() < STAGE_PREFIX_SIZE)
    return -1;
  const BYTE* p = buffer.GetPointer();
  StagePrefix prefix;
  prefix.dwFlags = ReadLe32(p);
  prefix.dwInputLength = ReadLe32(p + 4);
  prefix.dwStoredLength = ReadLe32(p + 16);
  buffer.Consume(STAGE_PREFIX_SIZE);
  *pdwFlags = prefix.dwFlags;
  const int32_t nInput = static_cast<int32_t>(prefix.dwInputLength);
  if (prefix.dwFlags == 0)
    return nInput < 0 ? 0 : nInput;
  if (nInput < 0 || static_cast<int32_t>(prefix.dwStoredLength) != buffer.GetSize())
    return -1;
  return nInput;
}

}  // namespace

CPacketCodec::CPacketCodec(const BYTE* pKey, int nKeyBits, DWORD dwCipherFlags, DWORD dwZipFlags)
    : m_pKey(pKey), m_nKeyBits(nKeyBits), m_dwCipherFlags(dwCipherFlags), m_dwZipFlags(dwZipFlags) {}

void CPacketCodec::Init(const BYTE* pKey, int nKeyBits, DWORD dwCipherFlags, DWORD dwZipFlags) {
  m_pKey = pKey;
  m_nKeyBits = nKeyBits;
  m_dwCipherFlags = dwCipherFlags;
  m_dwZipFlags = dwZipFlags;
}

BOOL CPacketCodec::Process(CByteBuffer& buffer, DWORD dwDirection) {
  if (dwDirection == CODEC_ENCODE)
    return ApplyZipStage(buffer, dwDirection) && ApplyCipherStage(buffer, dwDirection);
  if (dwDirection == CODEC_DECODE)
    return ApplyCipherStage(buffer, dwDirection) && ApplyZipStage(buffer, dwDirection);
  return FALSE;
}

BOOL CPacketCodec::ApplyZipStage(CByteBuffer& buffer, DWORD dwDirection) {
  if (dwDirection == CODEC_ENCODE) {
    const int m = buffer.GetSize();
    const DWORD dwFlags = m_dwZipFlags & ~CODEC_DIRECTION_MASK;
    if (dwFlags != 0) {
      BYTE* pOut = nullptr;
      int nOut = 0;
      if (m_zip.Transform(buffer.GetPointer(), m, &pOut, &nOut, dwFlags | CODEC_ENCODE)) {
        BOOL bOk = ReplaceWith(buffer, dwFlags, m, pOut, nOut);
        delete[] pOut;
        if (bOk)
          return TRUE;
      }
    }
    // Not compressing, or compression failed: the data goes out stored.
    return PrependStoredPrefix(buffer);
  }
  if (dwDirection == CODEC_DECODE) {
    DWORD dwFlags = 0;
    const int nInput = TakePrefix(buffer, &dwFlags);
    if (nInput < 0)
      return FALSE;
    if (dwFlags == 0)
      return TRUE;
    if (nInput == 0 || nInput > ZIP_MAX_INFLATED)
      return FALSE;
    BYTE* pOut = nullptr;
    int nOut = 0;
    if (!m_zip.Transform(buffer.GetPointer(), buffer.GetSize(), &pOut, &nOut,
                         (dwFlags & ~CODEC_DIRECTION_MASK) | CODEC_DECODE))
      return FALSE;
    BOOL bOk = nOut == nInput;
    if (bOk) {
      buffer.Clear();
      bOk = buffer.Append(pOut, nOut);
    }
    delete[] pOut;
    return bOk;
  }
  return FALSE;
}

BOOL CPacketCodec::ApplyCipherStage(CByteBuffer& buffer, DWORD dwDirection) {
  if (dwDirection == CODEC_ENCODE) {
    const int m = buffer.GetSize();
    const DWORD dwFlags = m_dwCipherFlags & ~CODEC_DIRECTION_MASK;
    if (dwFlags == 0)
      return PrependStoredPrefix(buffer);
    int c = 0;
    if (!m_cipher.Transform(m_pKey, m_nKeyBits, buffer.GetPointer(), m, nullptr, &c,
                            dwFlags | CODEC_ENCODE) || c <= 0)
      return FALSE;
    BYTE* pOut = new (std::nothrow) BYTE[c];
    if (pOut == nullptr)
      return FALSE;
    BOOL bOk = m_cipher.Transform(m_pKey, m_nKeyBits, buffer.GetPointer(), m, pOut, &c,
                                  dwFlags | CODEC_ENCODE) &&
               ReplaceWith(buffer, dwFlags, m, pOut, c);
    delete[] pOut;
    return bOk;
  }
  if (dwDirection == CODEC_DECODE) {
    DWORD dwStageFlags = 0;
    const int nInput = TakePrefix(buffer, &dwStageFlags);
    if (nInput < 0)
      return FALSE;
    // A stored cipher prefix is accepted whatever this side enciphers with: the protocol lets
    // the server send plain data.
    if (dwStageFlags == 0)
      return TRUE;
    const int nStored = buffer.GetSize();
    if (nInput > nStored)
      return FALSE;
    const DWORD dwFlags = (dwStageFlags & ~CODEC_DIRECTION_MASK) | CODEC_DECODE;
    int nOut = 0;
    if (!m_cipher.Transform(m_pKey, m_nKeyBits, buffer.GetPointer(), nStored, nullptr, &nOut,
                            dwFlags) || nOut <= 0 || nOut < nInput)
      return FALSE;
    BYTE* pOut = new (std::nothrow) BYTE[nOut];
    if (pOut == nullptr)
      return FALSE;
    BOOL bOk = m_cipher.Transform(m_pKey, m_nKeyBits, buffer.GetPointer(), nStored, pOut, &nOut,
                                  dwFlags);
    if (bOk) {
      buffer.Clear();
      bOk = buffer.Append(pOut, nInput);
    }
    delete[] pOut;
    return bOk;
  }
  return FALSE;
}
