// CRC-32 table construction; the update runs through zlib.
#include "net/Crc32.h"

#include <zlib.h>

CCrc32::CCrc32() {
  const uint32_t dwPoly = 0x04C11DB7u;
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t dwCrc = Reflect(i, 8) << 24;
    for (int nBit = 0; nBit < 8; ++nBit)
      dwCrc = (dwCrc & 0x80000000u) ? (dwCrc << 1) ^ dwPoly : (dwCrc << 1);
    m_dwTable[i] = Reflect(dwCrc, 32);
  }
}

uint32_t CCrc32::Reflect(uint32_t dwValue, int nBits) {
  uint32_t dwResult = 0;
  for (int i = 0; i < nBits && i < 32; ++i) {
    if (dwValue & 1u)
      dwResult |= 1u << (nBits - 1 - i);
    dwValue >>= 1;
  }
  return dwResult;
}

void CCrc32::Update(const void* pData, int nLength, uint32_t* pCrc) const {
  if (pData == nullptr || nLength <= 0 || pCrc == nullptr)
    return;
  const uLong dwZlib = crc32(~*pCrc & 0xFFFFFFFFu, static_cast<const Bytef*>(pData),
                             static_cast<uInt>(nLength));
  *pCrc = ~static_cast<uint32_t>(dwZlib);
}

uint32_t CCrc32::Compute(const void* pData, int nLength) const {
  if (pData == nullptr || nLength <= 0)
    return 0;
  return static_cast<uint32_t>(
      crc32(0, static_cast<const Bytef*>(pData), static_cast<uInt>(nLength)));
}

const CCrc32& SharedCrc32() {
  static const CCrc32 s_crc;
  return s_crc;
}
