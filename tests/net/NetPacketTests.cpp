// Packets: CRC-32, whole-packet golden bytes, validation limits, bit flips, header reading.
#include "NetGolden.h"
#include "net/ByteBuffer.h"
#include "net/Crc32.h"
#include "net/MessageRecord.h"
#include "net/Packet.h"
#include "net/PacketCodec.h"
#include "net/Fragments.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <vector>

namespace {

PacketHeader MessageHeader(uint32_t dwSeq, uint32_t dwId, uint32_t dwFrag, uint32_t dwLast) {
  PacketHeader h;
  std::memset(&h, 0, sizeof(h));
  h.dwWord[PKT_WORD_TYPE] = PACKET_MESSAGE;
  h.dwWord[PKT_WORD_SEQUENCE] = dwSeq;
  h.dwWord[PKT_WORD_REQUEST_ID] = dwId;
  h.dwWord[PKT_WORD_FRAGMENT] = dwFrag;
  h.dwWord[PKT_WORD_LAST_FRAGMENT] = dwLast;
  return h;
}

std::vector<BYTE> Build(int nPiece, BOOL bCrc) {
  std::vector<BYTE> piece(static_cast<size_t>(nPiece));
  for (int i = 0; i < nPiece; ++i)
    piece[static_cast<size_t>(i)] = static_cast<BYTE>(i * 7 + 3);
  CByteBuffer out;
  int n = BuildPacket(piece.data(), nPiece, MessageHeader(5, 9, 1, 1), bCrc, out);
  EXPECT_EQ(n, PACKET_PREFIX_SIZE + nPiece);
  return std::vector<BYTE>(out.GetPointer(), out.GetPointer() + out.GetSize());
}

}  // namespace

TEST(Crc32, CheckValueAndAgreementWithZlib) {
  const CCrc32 crc;
  EXPECT_EQ(crc.Compute("123456789", 9), 0xCBF43926u);
  EXPECT_EQ(crc.Compute(nullptr, 5), 0u);
  EXPECT_EQ(crc.Compute("x", 0), 0u);
  std::vector<BYTE> data(4099);
  for (size_t i = 0; i < data.size(); ++i)
    data[i] = static_cast<BYTE>(i * 31 + (i >> 7));
  for (int n : {1, 15, 16, 255, 4099})
    EXPECT_EQ(crc.Compute(data.data(), n), crc32(0, data.data(), static_cast<uInt>(n))) << n;
  // A running update over two halves equals the whole.
  uint32_t dwReg = 0xFFFFFFFFu;
  crc.Update(data.data(), 1000, &dwReg);
  crc.Update(data.data() + 1000, 3099, &dwReg);
  EXPECT_EQ(~dwReg, crc.Compute(data.data(), 4099));
}

// A register carried across calls and started from any value runs as the bit-at-a-time
// definition does (reflected polynomial 0xEDB88320), with nothing complemented in between.
TEST(Crc32, UpdateRunsTheRegisterBitByBit) {
  const CCrc32 crc;
  std::vector<BYTE> data(4099);
  for (size_t i = 0; i < data.size(); ++i)
    data[i] = static_cast<BYTE>(i * 131 + (i >> 5));
  for (uint32_t dwStart : {0u, 0xFFFFFFFFu, 0x12345678u, 0x80000001u})
    for (int n : {1, 3, 8, 17, 64, 4099}) {
      uint32_t dwWant = dwStart;
      for (int i = 0; i < n; ++i) {
        dwWant ^= data[static_cast<size_t>(i)];
        for (int k = 0; k < 8; ++k)
          dwWant = (dwWant >> 1) ^ ((dwWant & 1u) ? 0xEDB88320u : 0u);
      }
      uint32_t dwReg = dwStart;
      crc.Update(data.data(), n, &dwReg);
      EXPECT_EQ(dwReg, dwWant) << std::hex << dwStart << " " << std::dec << n;
    }
  uint32_t dwReg = 0x5A5A5A5Au;
  crc.Update(nullptr, 4, &dwReg);
  crc.Update(data.data(), 0, &dwReg);
  EXPECT_EQ(dwReg, 0x5A5A5A5Au) << "no data leaves the register alone";
}

TEST(Crc32, Reflect) {
  EXPECT_EQ(CCrc32::Reflect(0x1, 8), 0x80u);
  EXPECT_EQ(CCrc32::Reflect(0x04C11DB7u, 32), 0xEDB88320u);
  EXPECT_EQ(CCrc32::Reflect(0xF0, 4), 0x0u);  // only the low bits count
}

// The version-check request as the server connection sends it: the worked sizes (a 28-byte body
// gives L = 140, 144 bytes on the wire) and every byte against the independently made fixture.
TEST(Packet, VersionRequestMatchesGoldenBytes) {
  MessageRecord req;
  std::memset(&req, 0, sizeof(req));
  req.head[1] = 201001;
  CByteBuffer body;
  ASSERT_TRUE(WriteMessageBody(req, body));
  ASSERT_EQ(body.GetSize(), 28);
  CPacketCodec codec(kTestKey, 128, CODEC_AES, 0);
  ASSERT_TRUE(codec.Process(body, CODEC_ENCODE));
  ASSERT_EQ(body.GetSize(), 84);
  CByteBuffer pieces;
  ASSERT_EQ(SplitFragments(body, pieces, 4000), 1);
  PacketHeader h = MessageHeader(1, 1, 1, 1);
  h.dwWord[PKT_WORD_REPLY_WANTED] = 1;
  CByteBuffer wire;
  ASSERT_EQ(BuildPacket(pieces.GetPointer(4), 84, h, TRUE, wire), 144);
  ASSERT_EQ(wire.GetSize(), 144);
  EXPECT_EQ(ReadLe32(wire.GetPointer()), 140u);
  EXPECT_EQ(0, std::memcmp(wire.GetPointer(), kGoldenVersionPacket, 144));
  EXPECT_TRUE(ValidatePacket(kGoldenVersionPacket, 144, 4000));
}

// The same fixture read the other way: checked, its header read, assembled and decoded.
TEST(Packet, GoldenBytesDecodeToTheRequest) {
  PacketHeader h;
  const BYTE* pPiece = nullptr;
  int nPiece = 0;
  ASSERT_TRUE(ValidatePacket(kGoldenVersionPacket, 144, 4000, TRUE));
  ASSERT_TRUE(ReadPacketHeader(kGoldenVersionPacket, 144, &h, &pPiece, &nPiece));
  EXPECT_EQ(h.dwWord[PKT_WORD_REQUEST_ID], 1u);
  EXPECT_EQ(h.dwWord[PKT_WORD_LAST_FRAGMENT], 1u);
  EXPECT_EQ(h.dwWord[PKT_WORD_REPLY_WANTED], 1u);
  ASSERT_EQ(nPiece, 84);
  std::vector<BYTE> assembled(24, 0);
  assembled[4] = 1;  // request id word of the receive info
  for (int i = 0; i < 4; ++i)
    assembled.push_back(static_cast<BYTE>(nPiece >> (8 * i)));
  assembled.insert(assembled.end(), pPiece, pPiece + nPiece);
  ReceiveInfo* pInfo = nullptr;
  MessageRecord* pRecord = nullptr;
  ASSERT_TRUE(DecodeMessage(assembled.data(), static_cast<int>(assembled.size()), &pInfo, &pRecord,
                            kTestKey, 128, CODEC_AES, 0, 4000));
  EXPECT_EQ(pInfo->dwRequestId, 1u);
  EXPECT_EQ(pRecord->head[1], 201001u);
  EXPECT_EQ(pRecord->length, 0);
  EXPECT_EQ(pRecord->payload, nullptr);
  ReleaseSocketMessage(pInfo, pRecord);
}

TEST(Packet, LengthLimits) {
  struct Case {
    int nLength;
    int nLargest;
    BOOL bValid;
  } const cases[] = {
      {56, 4000, FALSE},   // empty piece
      {57, 4000, TRUE},    // one byte
      {4056, 4000, TRUE},  // largest piece
      {4057, 4000, FALSE},
      {1056, 1000, TRUE},
      {1057, 1000, FALSE},
      {4057, 9000, FALSE},  // no socket may go past 4000
      {-1, 4000, FALSE},
      {0, 4000, FALSE},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> wire(4200, 0);
    WriteLe32(wire.data(), static_cast<uint32_t>(c.nLength));
    EXPECT_EQ(ValidatePacket(wire.data(), static_cast<int>(wire.size()), c.nLargest), c.bValid)
        << "L = " << c.nLength << ", largest " << c.nLargest;
  }
  // A packet longer than the bytes at hand is never read past them.
  std::vector<BYTE> p = Build(100, FALSE);
  EXPECT_TRUE(ValidatePacket(p.data(), static_cast<int>(p.size()), 4000));
  EXPECT_FALSE(ValidatePacket(p.data(), static_cast<int>(p.size()) - 1, 4000));
  EXPECT_FALSE(ValidatePacket(p.data(), 59, 4000));
  EXPECT_FALSE(ValidatePacket(nullptr, 200, 4000));
}

TEST(Packet, EveryBitFlipOfACrcPacketIsCaught) {
  for (int nPiece : {1, 37}) {
    std::vector<BYTE> p = Build(nPiece, TRUE);
    ASSERT_EQ(ReadLe32(&p[12]), 1u);
    std::vector<BYTE> zeroed = p;  // the CRC is zlib's crc32 of the packet with words 2, 3 at 0
    std::memset(&zeroed[12], 0, 8);
    ASSERT_EQ(ReadLe32(&p[16]), crc32(0, zeroed.data(), static_cast<uInt>(zeroed.size())));
    ASSERT_TRUE(ValidatePacket(p.data(), static_cast<int>(p.size()), 4000));
    // Caught by the check alone, except the one flip that turns word 2 from 1 to 0 (an
    // unprotected packet is valid); a receiver that requires the CRC catches that one too.
    std::vector<size_t> missed, missedStrict;
    for (size_t nByte = 0; nByte < p.size(); ++nByte)
      for (int nBit = 0; nBit < 8; ++nBit) {
        std::vector<BYTE> q = p;
        q[nByte] ^= static_cast<BYTE>(1 << nBit);
        if (ValidatePacket(q.data(), static_cast<int>(q.size()), 4000))
          missed.push_back(nByte * 8 + static_cast<size_t>(nBit));
        if (ValidatePacket(q.data(), static_cast<int>(q.size()), 4000, TRUE))
          missedStrict.push_back(nByte * 8 + static_cast<size_t>(nBit));
      }
    EXPECT_EQ(missed, std::vector<size_t>{12 * 8}) << "piece of " << nPiece;
    EXPECT_TRUE(missedStrict.empty()) << "piece of " << nPiece;
    EXPECT_TRUE(ValidatePacket(p.data(), static_cast<int>(p.size()), 4000, TRUE));
    // Validation reads the packet without changing it.
    std::vector<BYTE> before = p;
    ValidatePacket(p.data(), static_cast<int>(p.size()), 4000);
    EXPECT_EQ(p, before);
  }
}

TEST(Packet, WithoutCrcWordThreeIsNotChecked) {
  std::vector<BYTE> p = Build(10, FALSE);
  EXPECT_EQ(ReadLe32(&p[12]), 0u);
  EXPECT_EQ(ReadLe32(&p[16]), 0u);
  WriteLe32(&p[16], 0xDEADBEEFu);
  EXPECT_TRUE(ValidatePacket(p.data(), static_cast<int>(p.size()), 4000));
  EXPECT_FALSE(ValidatePacket(p.data(), static_cast<int>(p.size()), 4000, TRUE));
  WriteLe32(&p[12], 2);  // not a flag value
  EXPECT_FALSE(ValidatePacket(p.data(), static_cast<int>(p.size()), 4000));
}

TEST(Packet, BuildRefusesBadPieces) {
  CByteBuffer out;
  BYTE b[4001] = {0};
  PacketHeader h = MessageHeader(1, 1, 1, 1);
  EXPECT_EQ(BuildPacket(b, 0, h, TRUE, out), 0);
  EXPECT_EQ(BuildPacket(b, 4001, h, TRUE, out), 0);
  EXPECT_EQ(BuildPacket(nullptr, 5, h, TRUE, out), 0);
  EXPECT_EQ(BuildPacket(b, 4000, h, TRUE, out), 4060);
}

TEST(Packet, ReadHeaderChecks) {
  struct Case {
    const char* pszWhat;
    int nWord;       // header word to change, -1 for the piece length word
    uint32_t dwValue;
    BOOL bOk;
  } const cases[] = {
      {"as built", 0, PACKET_MESSAGE, TRUE},
      {"reply type", PKT_WORD_TYPE, PACKET_REPLY, TRUE},
      {"type 3", PKT_WORD_TYPE, 3, FALSE},
      {"type 0", PKT_WORD_TYPE, 0, FALSE},
      {"request id 0", PKT_WORD_REQUEST_ID, 0, FALSE},
      {"request id negative", PKT_WORD_REQUEST_ID, 0x80000000u, FALSE},
      {"fragment 0", PKT_WORD_FRAGMENT, 0, FALSE},
      {"fragment negative", PKT_WORD_FRAGMENT, 0xFFFFFFFFu, FALSE},
      {"piece length short", -1, 19, FALSE},
      {"piece length long", -1, 21, FALSE},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> p = Build(20, FALSE);
    WriteLe32(&p[c.nWord < 0 ? 56 : 4 + 4 * c.nWord], c.dwValue);
    PacketHeader h;
    const BYTE* pPiece = nullptr;
    int nPiece = 0;
    EXPECT_EQ(ReadPacketHeader(p.data(), static_cast<int>(p.size()), &h, &pPiece, &nPiece), c.bOk)
        << c.pszWhat;
    if (c.bOk) {
      EXPECT_EQ(nPiece, 20);
      EXPECT_EQ(pPiece, p.data() + 60);
      EXPECT_EQ(h.dwWord[PKT_WORD_SEQUENCE], 5u);
      EXPECT_EQ(h.dwWord[PKT_WORD_REQUEST_ID], 9u);
    }
  }
}

TEST(Packet, GreetingFrame) {
  CByteBuffer out;
  const char szHello[] = "Hello! Dovra.";
  ASSERT_TRUE(BuildGreetingFrame(szHello, sizeof(szHello), out));
  const BYTE expected[] = {14, 0, 0, 0, 'H', 'e', 'l', 'l', 'o', '!', ' ',
                           'D', 'o', 'v', 'r', 'a', '.', 0};
  ASSERT_EQ(out.GetSize(), static_cast<int>(sizeof(expected)));
  EXPECT_EQ(0, std::memcmp(out.GetPointer(), expected, sizeof(expected)));
  EXPECT_FALSE(BuildGreetingFrame(szHello, -1, out));
}
