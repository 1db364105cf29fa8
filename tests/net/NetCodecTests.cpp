// AES against FIPS-197, the ECB framing, the codec's stage prefixes, zlib interplay and the
// decoder's refusals.
#include "NetGolden.h"
#include "NetTestUtil.h"
#include "net/AesCipher.h"
#include "net/Packet.h"
#include "net/PacketCodec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>

namespace {

std::vector<BYTE> Hex(const char* psz) {
  std::vector<BYTE> v;
  for (; psz[0] && psz[1]; psz += 2)
    v.push_back(static_cast<BYTE>(std::stoi(std::string(psz, 2), nullptr, 16)));
  return v;
}

std::vector<BYTE> Prefix(uint32_t dwFlags, uint32_t dwIn, uint32_t dwStored) {
  std::vector<BYTE> v;
  for (uint32_t w : {dwFlags, dwIn, 0u, 0u, dwStored})
    PutLe32(v, w);
  return v;
}

std::vector<BYTE> Cat(std::vector<BYTE> a, const std::vector<BYTE>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Stock zlib: inflate a stream that may lack its final block; Z_OK or Z_STREAM_END is fine.
std::vector<BYTE> StockInflate(const std::vector<BYTE>& in, int* pnLastResult) {
  z_stream z;
  std::memset(&z, 0, sizeof(z));
  inflateInit(&z);
  std::vector<BYTE> out(1 << 20);
  z.next_in = const_cast<BYTE*>(in.data());
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  *pnLastResult = inflate(&z, Z_SYNC_FLUSH);
  out.resize(z.total_out);
  inflateEnd(&z);
  return out;
}

std::vector<BYTE> StockDeflateFinished(const std::vector<BYTE>& in) {
  uLongf n = compressBound(static_cast<uLong>(in.size()));
  std::vector<BYTE> out(n);
  compress2(out.data(), &n, in.data(), static_cast<uLong>(in.size()), 6);
  out.resize(n);
  return out;
}

BOOL Decode(const std::vector<BYTE>& encoded, DWORD dwCipher, DWORD dwZip,
            std::vector<BYTE>* pOut = nullptr) {
  CByteBuffer b;
  Put(b, encoded);
  CPacketCodec codec(kTestKey, 128, dwCipher, dwZip);
  BOOL bOk = codec.Process(b, CODEC_DECODE);
  if (pOut)
    *pOut = Bytes(b);
  return bOk;
}

std::vector<BYTE> EncipherPlain(const std::vector<BYTE>& plain) {
  CAesCipher aes;
  aes.SetKey(kTestKey, 128);
  int n = 0;
  aes.EncryptEcb(plain.data(), static_cast<int>(plain.size()), nullptr, &n);
  std::vector<BYTE> out(static_cast<size_t>(n));
  aes.EncryptEcb(plain.data(), static_cast<int>(plain.size()), out.data(), &n);
  return out;
}

}  // namespace

TEST(Aes, Fips197Vectors) {
  struct Case {
    const char* pszKey;
    const char* pszPlain;
    const char* pszCipher;
  } const cases[] = {
      {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
       "3925841d02dc09fbdc118597196a0b32"},
      {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
       "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {"000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
       "dda97ca4864cdfe06eaf70a0ec0d7191"},
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
       "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> key = Hex(c.pszKey), plain = Hex(c.pszPlain), cipher = Hex(c.pszCipher);
    CAesCipher aes;
    ASSERT_TRUE(aes.SetKey(key.data(), static_cast<int>(key.size()) * 8));
    BYTE out[16], back[16];
    aes.EncryptBlock(plain.data(), out);
    EXPECT_EQ(std::vector<BYTE>(out, out + 16), cipher) << c.pszKey;
    aes.DecryptBlock(cipher.data(), back);
    EXPECT_EQ(std::vector<BYTE>(back, back + 16), plain) << c.pszKey;
  }
}

TEST(Aes, KeySizesOutsideTheThreeAreRefused) {
  BYTE key[32] = {0};
  for (int nBits : {0, 64, 97, 100, 127, 129, 160, 191, 200, 255, 257, 1024, -128}) {
    CAesCipher aes;
    EXPECT_FALSE(aes.SetKey(key, nBits)) << nBits;
    int n = 0;
    EXPECT_FALSE(aes.EncryptEcb(key, 16, nullptr, &n)) << "no key, no output";
  }
  CAesCipher aes;
  EXPECT_FALSE(aes.SetKey(nullptr, 128));
  // The codec refuses to encode with such a key rather than send anything.
  CByteBuffer b;
  Put(b, Pattern(28));
  CPacketCodec codec(kTestKey, 100, CODEC_AES, 0);
  EXPECT_FALSE(codec.Process(b, CODEC_ENCODE));
}

TEST(Aes, EcbFraming) {
  CAesCipher aes;
  ASSERT_TRUE(aes.SetKey(kTestKey, 128));
  BYTE zeros[16] = {0}, zeroBlock[16];
  aes.EncryptBlock(zeros, zeroBlock);
  for (int n : {0, 1, 15, 16, 17, 48}) {
    std::vector<BYTE> in = Pattern(n);
    int nOut = 0;
    ASSERT_TRUE(aes.EncryptEcb(in.data(), n, nullptr, &nOut));
    EXPECT_EQ(nOut, n / 16 * 16 + 16) << n;
    std::vector<BYTE> out(static_cast<size_t>(nOut));
    ASSERT_TRUE(aes.EncryptEcb(in.data(), n, out.data(), &nOut));
    if (n % 16 == 0) {  // a whole last block is followed by the encryption of 16 zero bytes
      EXPECT_EQ(0, std::memcmp(&out[static_cast<size_t>(n)], zeroBlock, 16)) << n;
    }
    std::vector<BYTE> back(out.size());
    int nBack = 0;
    ASSERT_TRUE(aes.DecryptEcb(out.data(), nOut, back.data(), &nBack));
    EXPECT_EQ(nBack, nOut);
    EXPECT_EQ(std::vector<BYTE>(back.begin(), back.begin() + n), in);
    EXPECT_TRUE(std::all_of(back.begin() + n, back.end(), [](BYTE b) { return b == 0; }));
  }
  // Deciphering rounds a partial last block up to a whole one; negative lengths are refused.
  for (int n : {0, 5, 16, 20}) {
    int nOut = -1;
    ASSERT_TRUE(aes.DecryptEcb(zeros, n, nullptr, &nOut)) << n;
    EXPECT_EQ(nOut, (n + 15) / 16 * 16) << n;
  }
  int nOut = 0;
  EXPECT_FALSE(aes.DecryptEcb(zeros, -1, nullptr, &nOut));
  EXPECT_FALSE(aes.EncryptEcb(zeros, -1, nullptr, &nOut));
}

TEST(Codec, StoredStagesLayout) {
  std::vector<BYTE> body = Pattern(28);
  CByteBuffer b;
  Put(b, body);
  CPacketCodec codec(nullptr, 0, 0, 0);
  ASSERT_TRUE(codec.Process(b, CODEC_ENCODE));
  EXPECT_EQ(Bytes(b), Cat(Cat(Prefix(0, 48, 48), Prefix(0, 28, 28)), body));
  ASSERT_TRUE(codec.Process(b, CODEC_DECODE));
  EXPECT_EQ(Bytes(b), body);
}

TEST(Codec, CipherStageLayout) {
  std::vector<BYTE> body = Pattern(28);
  CByteBuffer b;
  Put(b, body);
  CPacketCodec codec(kTestKey, 128, CODEC_AES, 0);
  ASSERT_TRUE(codec.Process(b, CODEC_ENCODE));
  std::vector<BYTE> zipped = Cat(Prefix(0, 28, 28), body);
  EXPECT_EQ(Bytes(b), Cat(Prefix(0x100, 48, 64), EncipherPlain(zipped)));
  ASSERT_TRUE(codec.Process(b, CODEC_DECODE));
  EXPECT_EQ(Bytes(b), body);
}

TEST(Codec, DecodeFollowsThePrefixNotItsOwnSettings) {
  std::vector<BYTE> body = Pattern(300);
  // Plain from a peer to a socket that enciphers: accepted.
  std::vector<BYTE> out;
  EXPECT_TRUE(Decode(Cat(Prefix(0, 320, 320), Cat(Prefix(0, 300, 300), body)), CODEC_AES, 0, &out));
  EXPECT_EQ(out, body);
  // Compressed to a socket that does not compress: accepted.
  CByteBuffer b;
  Put(b, body);
  CPacketCodec zipper(kTestKey, 128, CODEC_AES, CODEC_ZLIB);
  ASSERT_TRUE(zipper.Process(b, CODEC_ENCODE));
  EXPECT_TRUE(Decode(Bytes(b), CODEC_AES, 0, &out));
  EXPECT_EQ(out, body);
}

TEST(Codec, ZipOutputIsASyncFlushedStreamThatStockZlibInflates) {
  for (int n : {28, 3092, 40 * 1024, 100 * 1024}) {
    std::vector<BYTE> body = Pattern(n);
    for (size_t i = 0; i < body.size(); i += 3)
      body[i] = 'a';  // something to compress
    CByteBuffer b;
    Put(b, body);
    CPacketCodec codec(nullptr, 0, 0, CODEC_ZLIB);
    ASSERT_TRUE(codec.Process(b, CODEC_ENCODE));
    std::vector<BYTE> enc = Bytes(b);
    ASSERT_GT(enc.size(), 40u);
    // Outer prefix stored, inner prefix says zlib with the body's length.
    EXPECT_EQ(std::vector<BYTE>(enc.begin(), enc.begin() + 20),
              Prefix(0, static_cast<uint32_t>(enc.size() - 20), static_cast<uint32_t>(enc.size() - 20)));
    EXPECT_EQ(ReadLe32(&enc[20]), 0x400u);
    EXPECT_EQ(ReadLe32(&enc[24]), static_cast<uint32_t>(n));
    EXPECT_EQ(ReadLe32(&enc[36]), static_cast<uint32_t>(enc.size() - 40));
    std::vector<BYTE> stream(enc.begin() + 40, enc.end());
    // Sync flushes only: the stream ends with an empty stored block and never finishes.
    ASSERT_GE(stream.size(), 4u);
    EXPECT_EQ(std::vector<BYTE>(stream.end() - 4, stream.end()), (std::vector<BYTE>{0, 0, 0xFF, 0xFF}));
    int nResult = 0;
    EXPECT_EQ(StockInflate(stream, &nResult), body) << n;
    EXPECT_EQ(nResult, Z_OK) << "no final block";
    std::vector<BYTE> out;
    EXPECT_TRUE(Decode(enc, 0, 0, &out));
    EXPECT_EQ(out, body);
  }
}

TEST(Codec, StockDeflateWithAFinalBlockIsAccepted) {
  std::vector<BYTE> body = Pattern(5000);
  std::vector<BYTE> z = StockDeflateFinished(body);
  std::vector<BYTE> inner = Cat(Prefix(0x400, 5000, static_cast<uint32_t>(z.size())), z);
  std::vector<BYTE> out;
  EXPECT_TRUE(Decode(Cat(Prefix(0, static_cast<uint32_t>(inner.size()),
                                static_cast<uint32_t>(inner.size())), inner), 0, 0, &out));
  EXPECT_EQ(out, body);
}

TEST(Codec, DecodeRefusals) {
  std::vector<BYTE> body = Pattern(2000);
  std::vector<BYTE> z = StockDeflateFinished(body);
  const uint32_t nz = static_cast<uint32_t>(z.size());
  auto outer = [](const std::vector<BYTE>& inner) {
    return Cat(Prefix(0, static_cast<uint32_t>(inner.size()), static_cast<uint32_t>(inner.size())), inner);
  };
  // 1 MiB of zeros deflates to about a kilobyte: a small packet must not expand without bound.
  std::vector<BYTE> bomb = StockDeflateFinished(std::vector<BYTE>(ZIP_MAX_INFLATED + 1, 0));
  std::vector<BYTE> garbage = Pattern(64, 7);
  std::vector<BYTE> corrupt = z;
  corrupt[z.size() / 2] ^= 0xFF;
  corrupt[z.size() / 2 + 1] ^= 0x55;
  std::vector<BYTE> enciphered = EncipherPlain(Cat(Prefix(0, 28, 28), Pattern(28)));
  struct Case {
    const char* pszWhat;
    std::vector<BYTE> data;
  } const cases[] = {
      {"empty", {}},
      {"shorter than a prefix", std::vector<BYTE>(19, 0)},
      {"only the cipher prefix", Prefix(0, 0, 0)},
      {"zip stored length differs", outer(Cat(Prefix(0x400, 2000, nz + 1), z))},
      {"zip negative stored length", outer(Cat(Prefix(0x400, 2000, 0xFFFFFFF0u), z))},
      {"zip negative input length", outer(Cat(Prefix(0x400, 0xFFFFFFFFu, nz), z))},
      {"inflated size differs", outer(Cat(Prefix(0x400, 1999, nz), z))},
      {"inflated size differs, more", outer(Cat(Prefix(0x400, 2001, nz), z))},
      {"not a zlib stream", outer(Cat(Prefix(0x400, 64, 64), garbage))},
      {"corrupt zlib stream", outer(Cat(Prefix(0x400, 2000, nz), corrupt))},
      {"bytes after the stream end", outer(Cat(Prefix(0x400, 2000, nz + 3), Cat(z, {1, 2, 3})))},
      {"inflates past the cap", outer(Cat(Prefix(0x400, ZIP_MAX_INFLATED + 1,
                                                 static_cast<uint32_t>(bomb.size())), bomb))},
      {"zip prefix without its bit", outer(Cat(Prefix(0x100, 2000, nz), z))},
      {"cipher prefix without its bit", Cat(Prefix(0x400, 48, 64), enciphered)},
      {"cipher stored length differs", Cat(Prefix(0x100, 48, 65), enciphered)},
      {"cipher input above stored", Cat(Prefix(0x100, 65, 64), enciphered)},
      {"cipher negative input", Cat(Prefix(0x100, 0xFFFFFFFFu, 64), enciphered)},
      {"cipher negative stored", Cat(Prefix(0x100, 48, 0xFFFFFFC0u), enciphered)},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(Decode(c.data, CODEC_AES, CODEC_ZLIB)) << c.pszWhat;
  // The bomb's bytes themselves are fine below the cap.
  std::vector<BYTE> small = StockDeflateFinished(std::vector<BYTE>(ZIP_MAX_INFLATED, 0));
  EXPECT_TRUE(Decode(outer(Cat(Prefix(0x400, ZIP_MAX_INFLATED, static_cast<uint32_t>(small.size())),
                               small)), 0, 0));
}

TEST(Codec, OtherDirectionsFail) {
  CByteBuffer b;
  Put(b, Pattern(28));
  CPacketCodec codec(kTestKey, 128, CODEC_AES, CODEC_ZLIB);
  EXPECT_FALSE(codec.Process(b, 0));
  EXPECT_FALSE(codec.Process(b, CODEC_ENCODE | CODEC_DECODE));
  EXPECT_FALSE(codec.ApplyZipStage(b, 4));
  EXPECT_FALSE(codec.ApplyCipherStage(b, 0));
  EXPECT_EQ(Bytes(b), Pattern(28));
}

TEST(Codec, RoundTripAllSettings) {
  BYTE key256[32];
  for (int i = 0; i < 32; ++i)
    key256[i] = static_cast<BYTE>(0xA0 + i);
  for (int nBits : {128, 192, 256})
    for (DWORD dwZip : {static_cast<DWORD>(0), static_cast<DWORD>(CODEC_ZLIB)})
      for (int n : {28, 29, 3092, 40960}) {
        std::vector<BYTE> body = Pattern(n, n + nBits);
        CByteBuffer b;
        Put(b, body);
        CPacketCodec codec(key256, nBits, CODEC_AES, dwZip);
        ASSERT_TRUE(codec.Process(b, CODEC_ENCODE));
        ASSERT_TRUE(codec.Process(b, CODEC_DECODE)) << nBits << " " << dwZip << " " << n;
        EXPECT_EQ(Bytes(b), body);
      }
}
