// Building, checking and reading wire packets; the greeting frame.
#include "net/Packet.h"

#include "net/Crc32.h"

#include <cstring>

namespace {

// CRC of a packet whose words 2 and 3 are read as 0, without touching the bytes.
uint32_t PacketCrc(const BYTE* pWire, int nTotal) {
  static const BYTE kZeros[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  const CCrc32& crc = SharedCrc32();
  uint32_t dwCrc = 0xFFFFFFFFu;
  crc.Update(pWire, 12, &dwCrc);
  crc.Update(kZeros, 8, &dwCrc);
  crc.Update(pWire + 20, nTotal - 20, &dwCrc);
  return ~dwCrc;
}

}  // namespace

int BuildPacket(const BYTE* pPiece, int nPiece, const PacketHeader& header, BOOL bCrc,
                CByteBuffer& out) {
  out.Clear();
  if (pPiece == nullptr || nPiece < 1 || nPiece > PACKET_MAX_PIECE)
    return 0;
  const int nTotal = PACKET_PREFIX_SIZE + nPiece;
  if (!out.Reserve(nTotal))
    return 0;
  BYTE prefix[PACKET_PREFIX_SIZE];
  WriteLe32(prefix, static_cast<uint32_t>(PACKET_FIXED_LENGTH + nPiece));
  for (int i = 0; i < PACKET_HEADER_WORDS; ++i)
    WriteLe32(prefix + 4 + 4 * i, header.dwWord[i]);
  WriteLe32(prefix + 4 + 4 * PKT_WORD_CRC_PRESENT, 0);
  WriteLe32(prefix + 4 + 4 * PKT_WORD_CRC, 0);
  WriteLe32(prefix + 56, static_cast<uint32_t>(nPiece));
  out.Append(prefix, PACKET_PREFIX_SIZE);
  out.Append(pPiece, nPiece);
  if (bCrc) {
    BYTE* p = out.GetPointer();
    uint32_t dwCrc = SharedCrc32().Compute(p, nTotal);
    WriteLe32(p + 4 + 4 * PKT_WORD_CRC_PRESENT, 1);
    WriteLe32(p + 4 + 4 * PKT_WORD_CRC, dwCrc);
  }
  return nTotal;
}

BOOL ValidatePacket(const BYTE* pWire, int nWire, int nLargestPiece, BOOL bRequireCrc) {
  if (pWire == nullptr || nWire < PACKET_PREFIX_SIZE)
    return FALSE;
  if (nLargestPiece > PACKET_MAX_PIECE)
    nLargestPiece = PACKET_MAX_PIECE;
  const int32_t nLength = static_cast<int32_t>(ReadLe32(pWire));
  if (nLength < PACKET_MIN_LENGTH || nLength > nLargestPiece + PACKET_FIXED_LENGTH)
    return FALSE;
  if (nLength > nWire - 4)
    return FALSE;
  // Word 2 is a flag: any other value is a damaged packet, since the CRC does not cover it.
  const uint32_t dwCrcPresent = ReadLe32(pWire + 4 + 4 * PKT_WORD_CRC_PRESENT);
  if (dwCrcPresent > 1)
    return FALSE;
  if (dwCrcPresent == 0)
    return !bRequireCrc;
  return PacketCrc(pWire, nLength + 4) == ReadLe32(pWire + 4 + 4 * PKT_WORD_CRC);
}

BOOL ReadPacketHeader(const BYTE* pWire, int nWire, PacketHeader* pHeader,
                      const BYTE** ppPiece, int* pnPiece) {
  if (pWire == nullptr || pHeader == nullptr || nWire < PACKET_PREFIX_SIZE)
    return FALSE;
  const int32_t nLength = static_cast<int32_t>(ReadLe32(pWire));
  if (nLength < PACKET_MIN_LENGTH || nLength > nWire - 4)
    return FALSE;
  for (int i = 0; i < PACKET_HEADER_WORDS; ++i)
    pHeader->dwWord[i] = ReadLe32(pWire + 4 + 4 * i);
  const uint32_t dwType = pHeader->dwWord[PKT_WORD_TYPE];
  if (dwType != PACKET_MESSAGE && dwType != PACKET_REPLY)
    return FALSE;
  if (static_cast<int32_t>(pHeader->dwWord[PKT_WORD_REQUEST_ID]) <= 0 ||
      static_cast<int32_t>(pHeader->dwWord[PKT_WORD_FRAGMENT]) <= 0)
    return FALSE;
  const int32_t nPiece = static_cast<int32_t>(ReadLe32(pWire + 56));
  if (nPiece != nLength - PACKET_FIXED_LENGTH)
    return FALSE;
  if (ppPiece)
    *ppPiece = pWire + PACKET_PREFIX_SIZE;
  if (pnPiece)
    *pnPiece = nPiece;
  return TRUE;
}

BOOL BuildGreetingFrame(const void* pGreeting, int nGreeting, CByteBuffer& out) {
  out.Clear();
  if (nGreeting < 0 || (nGreeting > 0 && pGreeting == nullptr))
    return FALSE;
  BYTE len[4];
  WriteLe32(len, static_cast<uint32_t>(nGreeting));
  return out.Append(len, 4) && out.Append(pGreeting, nGreeting);
}
