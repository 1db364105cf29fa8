// CRC-32 of ISO 3309 / ITU-T V.42, computed through zlib's crc32 (the same function).
#pragma once

#include "compat/Win32Compat.h"
#include <cstdint>

class CCrc32 {
public:
  // Builds the 256-entry table: the byte-at-a-time definition of the function that zlib's
  // crc32 computes several bytes at a time.
  CCrc32();

  // The value with its low nBits bits in reverse order.
  static uint32_t Reflect(uint32_t dwValue, int nBits);

  // Runs a CRC register over nLength bytes, as crc = (crc >> 8) ^ table[(crc ^ byte) & 0xFF]
  // would byte by byte. zlib's crc32 takes and gives the complemented register.
  void Update(const void* pData, int nLength, uint32_t* pCrc) const;

  // Whole CRC of a buffer (all-ones start, complemented result); 0 for no data.
  uint32_t Compute(const void* pData, int nLength) const;

private:
  uint32_t m_dwTable[256];
};

// One process-wide immutable table, built on first use (thread-safe static initialisation).
const CCrc32& SharedCrc32();
