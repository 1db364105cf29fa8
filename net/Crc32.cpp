// CRC-32 table construction and table-driven update.
#include "net/Crc32.h"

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
  const BYTE* p = static_cast<const BYTE*>(pData);
  uint32_t dwCrc = *pCrc;
  for (int i = 0; i < nLength; ++i)
    dwCrc = (dwCrc >> 8) ^ m_dwTable[(dwCrc ^ p[i]) & 0xFFu];
  *pCrc = dwCrc;
}

uint32_t CCrc32::Compute(const void* pData, int nLength) const {
  if (pData == nullptr || nLength <= 0)
    return 0;
  uint32_t dwCrc = 0xFFFFFFFFu;
  Update(pData, nLength, &dwCrc);
  return ~dwCrc;
}

const CCrc32& SharedCrc32() {
  static const CCrc32 s_crc;
  return s_crc;
}
