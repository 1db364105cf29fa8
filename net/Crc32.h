// CRC-32 of ISO 3309 / ITU-T V.42 (the function of zlib's crc32), table driven.
#pragma once

#include "compat/Win32Compat.h"
#include <cstdint>

class CCrc32 {
public:
  // Builds the 256-entry table.
  CCrc32();

  // The value with its low nBits bits in reverse order.
  static uint32_t Reflect(uint32_t dwValue, int nBits);

  // Runs a CRC register over nLength bytes: crc = (crc >> 8) ^ table[(crc ^ byte) & 0xFF].
  void Update(const void* pData, int nLength, uint32_t* pCrc) const;

  // Whole CRC of a buffer (all-ones start, complemented result); 0 for no data.
  uint32_t Compute(const void* pData, int nLength) const;

private:
  uint32_t m_dwTable[256];
};

// One process-wide immutable table, built on first use (thread-safe static initialisation).
const CCrc32& SharedCrc32();
