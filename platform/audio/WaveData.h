// Reads the format and the sample data of a RIFF WAVE image in memory (PCM, 8 or 16 bits).
#pragma once

#include "compat/Win32Compat.h"

#include <cstddef>

struct WaveInfo {
  WORD nChannels;         // 1 or 2
  DWORD nSamplesPerSec;   // 1 to 192000
  WORD nBitsPerSample;    // 8 or 16
  WORD nBlockAlign;       // nChannels x nBitsPerSample / 8
  DWORD nAvgBytesPerSec;  // nSamplesPerSec x nBlockAlign
  size_t nDataOffset;     // start of the sample data within the image
  size_t nDataLength;     // whole blocks of sample data, at least one
};

class CWaveData {
public:
  // TRUE when the image is a PCM wave this library plays. A data chunk that claims more
  // bytes than the image holds is cut to the whole blocks present (writers that stream
  // leave the size open); everything else that is short, odd or unknown is refused.
  static BOOL Parse(const BYTE* pData, size_t nSize, WaveInfo* pInfo);

  // Play time of the data in milliseconds, rounded up.
  static DWORD DurationMs(const WaveInfo& info);
};
