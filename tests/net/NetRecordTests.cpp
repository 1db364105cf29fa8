// Message records: copy and free, message bodies, and decoding of assembled messages.
#include "NetGolden.h"
#include "NetTestUtil.h"
#include "net/Fragments.h"
#include "net/MessageRecord.h"
#include "net/Packet.h"
#include "net/PacketCodec.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Assembled message as the socket builds it: ReceiveInfo, then the encoded body's pieces.
std::vector<BYTE> Assemble(const std::vector<BYTE>& body, DWORD dwCipher, DWORD dwZip,
                           int nLargest = 4000) {
  CByteBuffer b, list;
  Put(b, body);
  CPacketCodec codec(kTestKey, 128, dwCipher, dwZip);
  EXPECT_TRUE(codec.Process(b, CODEC_ENCODE));
  SplitFragments(b, list, nLargest);
  std::vector<BYTE> v;
  for (uint32_t w : {0x1234u, 77u, 5u, 3u, 0u, 0u})
    PutLe32(v, w);
  std::vector<BYTE> l = Bytes(list);
  v.insert(v.end(), l.begin(), l.end());
  return v;
}

std::vector<BYTE> Body(uint32_t dwId, int32_t nDeclared, int nPresent) {
  std::vector<BYTE> v;
  for (uint32_t w : {9u, dwId, 0u, 0u, 0u, 6u})
    PutLe32(v, w);
  PutLe32(v, static_cast<uint32_t>(nDeclared));
  std::vector<BYTE> p = Pattern(nPresent, 3);
  v.insert(v.end(), p.begin(), p.end());
  return v;
}

}  // namespace

TEST(MessageRecord, CopyAndFree) {
  MessageRecord src;
  std::memset(&src, 0, sizeof(src));
  src.head[1] = 211011;
  src.length = 5;
  src.payload = new BYTE[5]{1, 2, 3, 4, 5};
  MessageRecord dst;
  std::memset(&dst, 0xCC, sizeof(dst));
  EXPECT_EQ(CopyMessageRecord(&dst, &src), 5);
  EXPECT_NE(dst.payload, src.payload);
  EXPECT_EQ(dst.head[1], 211011u);
  EXPECT_EQ(0, std::memcmp(dst.payload, src.payload, 5));
  FreeMessageRecord(&src);
  EXPECT_EQ(src.payload, nullptr);
  EXPECT_EQ(dst.payload[4], 5);  // the copy owns its own block
  FreeMessageRecord(&dst);

  MessageRecord empty;
  std::memset(&empty, 0, sizeof(empty));
  empty.head[1] = 10;
  std::memset(&dst, 0xCC, sizeof(dst));
  EXPECT_EQ(CopyMessageRecord(&dst, &empty), 0);
  EXPECT_EQ(dst.payload, nullptr);
  EXPECT_EQ(dst.length, 0);
  FreeMessageRecord(&dst);
  FreeMessageRecord(&dst);
  FreeMessageRecord(nullptr);
}

TEST(MessageRecord, BodyLayout) {
  MessageRecord r;
  std::memset(&r, 0, sizeof(r));
  for (int i = 0; i < 6; ++i)
    r.head[i] = 0x01020304u * static_cast<uint32_t>(i + 1);
  BYTE payload[3] = {0xAA, 0xBB, 0xCC};
  r.length = 3;
  r.payload = payload;
  CByteBuffer b;
  ASSERT_TRUE(WriteMessageBody(r, b));
  std::vector<BYTE> expected;
  for (int i = 0; i < 6; ++i)
    PutLe32(expected, r.head[i]);
  PutLe32(expected, 3);
  expected.insert(expected.end(), payload, payload + 3);
  EXPECT_EQ(Bytes(b), expected);
  r.length = -1;
  EXPECT_FALSE(WriteMessageBody(r, b));
  r.length = 4;
  r.payload = nullptr;
  EXPECT_FALSE(WriteMessageBody(r, b));
}

TEST(MessageRecord, DecodeAssembledMessages) {
  for (DWORD dwZip : {static_cast<DWORD>(0), static_cast<DWORD>(CODEC_ZLIB)})
    for (int nPayload : {0, 1, 3092, 9000}) {
      std::vector<BYTE> msg = Assemble(Body(211011, nPayload, nPayload), CODEC_AES, dwZip);
      ReceiveInfo* pInfo = nullptr;
      MessageRecord* pRecord = nullptr;
      ASSERT_TRUE(DecodeMessage(msg.data(), static_cast<int>(msg.size()), &pInfo, &pRecord,
                                kTestKey, 128, CODEC_AES, dwZip, 4000));
      EXPECT_EQ(pInfo->dwSocket, 0x1234u);
      EXPECT_EQ(pInfo->dwRequestId, 77u);
      EXPECT_EQ(pInfo->dwExtra, 5u);
      EXPECT_EQ(pInfo->dwConnectionId, 3u);
      EXPECT_EQ(pRecord->head[0], 9u);
      EXPECT_EQ(pRecord->head[1], 211011u);
      EXPECT_EQ(pRecord->head[5], 6u);
      ASSERT_EQ(pRecord->length, nPayload);
      if (nPayload == 0)
        EXPECT_EQ(pRecord->payload, nullptr);
      else
        EXPECT_EQ(std::vector<BYTE>(pRecord->payload, pRecord->payload + nPayload),
                  Pattern(nPayload, 3));
      ReleaseSocketMessage(pInfo, pRecord);
    }
}

TEST(MessageRecord, DecodeRefusals) {
  std::vector<BYTE> good = Assemble(Body(5, 10, 10), CODEC_AES, 0);
  struct Case {
    const char* pszWhat;
    std::vector<BYTE> data;
    int nLargest;
  } const cases[] = {
      {"payload longer than the bytes present", Assemble(Body(5, 11, 10), CODEC_AES, 0), 4000},
      {"negative payload length", Assemble(Body(5, -1, 10), CODEC_AES, 0), 4000},
      {"body shorter than 28 bytes", Assemble(std::vector<BYTE>(27, 0), CODEC_AES, 0), 4000},
      {"body of 24 bytes", Assemble(std::vector<BYTE>(24, 0), 0, 0), 4000},
      {"no piece", std::vector<BYTE>(good.begin(), good.begin() + 24), 4000},
      {"shorter than the receive info", std::vector<BYTE>(good.begin(), good.begin() + 23), 4000},
      {"piece cut short", std::vector<BYTE>(good.begin(), good.end() - 1), 4000},
      {"piece above the largest", good, 50},
  };
  for (const Case& c : cases) {
    ReceiveInfo* pInfo = reinterpret_cast<ReceiveInfo*>(1);
    MessageRecord* pRecord = reinterpret_cast<MessageRecord*>(1);
    EXPECT_FALSE(DecodeMessage(c.data.data(), static_cast<int>(c.data.size()), &pInfo, &pRecord,
                               kTestKey, 128, CODEC_AES, 0, c.nLargest))
        << c.pszWhat;
    EXPECT_EQ(pInfo, nullptr) << c.pszWhat;
    EXPECT_EQ(pRecord, nullptr) << c.pszWhat;
  }
  // Bytes beyond the declared payload are ignored.
  std::vector<BYTE> longer = Assemble(Body(5, 4, 10), 0, 0);
  ReceiveInfo* pInfo = nullptr;
  MessageRecord* pRecord = nullptr;
  ASSERT_TRUE(DecodeMessage(longer.data(), static_cast<int>(longer.size()), &pInfo, &pRecord,
                            kTestKey, 128, CODEC_AES, 0, 4000));
  EXPECT_EQ(pRecord->length, 4);
  ReleaseSocketMessage(pInfo, pRecord);
}
