// Fuzz target: arbitrary bytes as a received packet, a piece list, an encoded body and an
// assembled message; whatever decodes must also survive a re-encode round trip.
#include "net/ByteBuffer.h"
#include "net/Fragments.h"
#include "net/MessageRecord.h"
#include "net/Packet.h"
#include "net/PacketCodec.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

const BYTE kFuzzKey[32] = {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37,
                           0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

void Check(bool b) {
  if (!b)
    std::abort();
}

void FuzzPacket(const BYTE* p, int n) {
  for (BOOL bRequire : {FALSE, TRUE})
    ValidatePacket(p, n, PACKET_MAX_PIECE, bRequire);
  PacketHeader h;
  const BYTE* pPiece = nullptr;
  int nPiece = 0;
  if (ValidatePacket(p, n, PACKET_MAX_PIECE) && ReadPacketHeader(p, n, &h, &pPiece, &nPiece)) {
    Check(nPiece >= 1 && nPiece <= PACKET_MAX_PIECE && pPiece + nPiece <= p + n);
    // Rebuilding the packet from what was read gives a packet that validates with its CRC.
    CByteBuffer out;
    Check(BuildPacket(pPiece, nPiece, h, TRUE, out) == PACKET_PREFIX_SIZE + nPiece);
    Check(ValidatePacket(out.GetPointer(), out.GetSize(), PACKET_MAX_PIECE, TRUE));
  }
}

void FuzzJoin(const BYTE* p, int n, int nLargest) {
  CByteBuffer src, joined, again, list;
  src.Append(p, n);
  int nPieces = JoinFragments(src, joined, nLargest);
  Check(joined.GetSize() <= n);
  if (nPieces > 0 && joined.GetSize() > 0) {
    int nJoined = joined.GetSize();
    SplitFragments(joined, list, nLargest);
    Check(JoinFragments(list, again, nLargest) > 0 && again.GetSize() == nJoined);
  }
}

void FuzzCodec(const BYTE* p, int n, DWORD dwCipher, DWORD dwZip, int nBits) {
  CByteBuffer b;
  b.Append(p, n);
  CPacketCodec codec(kFuzzKey, nBits, dwCipher, dwZip);
  if (!codec.Process(b, CODEC_DECODE))
    return;
  Check(b.GetSize() <= ZIP_MAX_INFLATED || b.GetSize() <= n);
  // Whatever decoded must round-trip through this codec's own settings.
  const int nPlain = b.GetSize();
  BYTE* pCopy = static_cast<BYTE*>(std::malloc(nPlain ? nPlain : 1));
  if (nPlain)
    std::memcpy(pCopy, b.GetPointer(), nPlain);
  Check(codec.Process(b, CODEC_ENCODE));
  Check(codec.Process(b, CODEC_DECODE));
  Check(b.GetSize() == nPlain && (nPlain == 0 || std::memcmp(b.GetPointer(), pCopy, nPlain) == 0));
  std::free(pCopy);
}

void FuzzMessage(const BYTE* p, int n, int nLargest) {
  ReceiveInfo* pInfo = nullptr;
  MessageRecord* pRecord = nullptr;
  if (DecodeMessage(p, n, &pInfo, &pRecord, kFuzzKey, 128, CODEC_AES, CODEC_ZLIB, nLargest)) {
    Check(pRecord->length >= 0 && (pRecord->length == 0) == (pRecord->payload == nullptr));
    volatile unsigned nSum = 0;  // the whole payload block is readable (ASan watches)
    for (int i = 0; i < pRecord->length; ++i)
      nSum += pRecord->payload[i];
    ReleaseSocketMessage(pInfo, pRecord);
  } else {
    Check(pInfo == nullptr && pRecord == nullptr);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize > 64 * 1024)
    return 0;
  const BYTE* p = pData;
  const int n = static_cast<int>(nSize);
  // The first byte picks a largest piece for the list forms; all forms see every input.
  const int nLargest = n > 0 ? 1 + (p[0] * 37) % PACKET_MAX_PIECE : PACKET_MAX_PIECE;
  FuzzPacket(p, n);
  FuzzJoin(p, n, PACKET_MAX_PIECE);
  FuzzJoin(p, n, nLargest);
  FuzzCodec(p, n, CODEC_AES, CODEC_ZLIB, 128);
  FuzzCodec(p, n, CODEC_AES, 0, 256);
  FuzzCodec(p, n, 0, CODEC_ZLIB, 128);
  FuzzMessage(p, n, PACKET_MAX_PIECE);
  FuzzMessage(p, n, nLargest);
  return 0;
}
