// RIFF WAVE reading for the audio library: chunk walk with every length checked.
//
//   "RIFF" size32 "WAVE"  then chunks: id[4] size32 body[size] (+1 pad byte when odd)
//   "fmt " body: tag16 (1 = PCM) channels16 rate32 bytesPerSec32 blockAlign16 bits16 ...
//   "data" body: the samples
#include "audio/WaveData.h"

#include <cstring>

namespace {

DWORD ReadU32(const BYTE* p) { return (DWORD)p[0] | ((DWORD)p[1] << 8) | ((DWORD)p[2] << 16) | ((DWORD)p[3] << 24); }
WORD ReadU16(const BYTE* p) { return (WORD)(p[0] | (p[1] << 8)); }

}  // namespace

BOOL CWaveData::Parse(const BYTE* pData, size_t nSize, WaveInfo* pInfo) {
  if (pData == NULL || pInfo == NULL || nSize < 12) return FALSE;
  if (memcmp(pData, "RIFF", 4) != 0 || memcmp(pData + 8, "WAVE", 4) != 0) return FALSE;
  BOOL bFormat = FALSE, bData = FALSE;
  WaveInfo info;
  memset(&info, 0, sizeof(info));
  size_t nPos = 12;
  while (nPos + 8 <= nSize && !(bFormat && bData)) {
    const BYTE* pChunk = pData + nPos;
    size_t nBody = ReadU32(pChunk + 4);
    size_t nAvail = nSize - nPos - 8;
    if (memcmp(pChunk, "fmt ", 4) == 0) {
      if (nBody < 16 || nBody > nAvail) return FALSE;
      if (ReadU16(pChunk + 8) != 1) return FALSE;  // PCM only
      info.nChannels = ReadU16(pChunk + 10);
      info.nSamplesPerSec = ReadU32(pChunk + 12);
      info.nBlockAlign = ReadU16(pChunk + 20);
      info.nBitsPerSample = ReadU16(pChunk + 22);
      if (info.nChannels < 1 || info.nChannels > 2) return FALSE;
      if (info.nBitsPerSample != 8 && info.nBitsPerSample != 16) return FALSE;
      if (info.nSamplesPerSec < 1 || info.nSamplesPerSec > 192000) return FALSE;
      if (info.nBlockAlign != info.nChannels * info.nBitsPerSample / 8) return FALSE;
      info.nAvgBytesPerSec = info.nSamplesPerSec * info.nBlockAlign;
      bFormat = TRUE;
    } else if (memcmp(pChunk, "data", 4) == 0) {
      info.nDataOffset = nPos + 8;
      info.nDataLength = nBody < nAvail ? nBody : nAvail;
      bData = TRUE;
      if (nBody > nAvail) break;  // the data runs to the end of the image
    } else if (nBody > nAvail) {
      return FALSE;
    }
    nPos += 8 + nBody + (nBody & 1);
  }
  if (!bFormat || !bData) return FALSE;
  info.nDataLength -= info.nDataLength % info.nBlockAlign;
  if (info.nDataLength == 0) return FALSE;
  *pInfo = info;
  return TRUE;
}

DWORD CWaveData::DurationMs(const WaveInfo& info) {
  if (info.nAvgBytesPerSec == 0) return 0;
  unsigned long long n = (unsigned long long)info.nDataLength * 1000;
  return (DWORD)((n + info.nAvgBytesPerSec - 1) / info.nAvgBytesPerSec);
}
