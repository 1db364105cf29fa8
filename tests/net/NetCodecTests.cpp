// AES against FIPS-197, the ECB framing, the codec's stage prefixes, zlib interplay and the
// decoder's refusals.
#include "NetGolden.h"
#include "NetTestUtil.h"
#include "net/AesCipher.h"
#include "net/Packet.h"
#include "net/PacketCodec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>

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

// What a zlib stream set up afresh makes of a body when fed as the zip stage feeds it: 32 KiB
// of input at a time, each with a sync flush.
std::vector<BYTE> FreshSyncDeflate(const std::vector<BYTE>& in) {
  z_stream z;
  std::memset(&z, 0, sizeof(z));
  deflateInit(&z, Z_DEFAULT_COMPRESSION);
  std::vector<BYTE> out;
  BYTE block[4096];
  for (size_t nPos = 0; nPos < in.size();) {
    const size_t n = std::min<size_t>(in.size() - nPos, 32768);
    z.next_in = const_cast<BYTE*>(in.data() + nPos);
    z.avail_in = static_cast<uInt>(n);
    nPos += n;
    do {
      z.next_out = block;
      z.avail_out = sizeof(block);
      deflate(&z, Z_SYNC_FLUSH);
      out.insert(out.end(), block, block + (sizeof(block) - z.avail_out));
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return out;
}

// A body that compresses: runs copied from a few bytes back among fresh bytes.
std::vector<BYTE> Compressible(int n, int nSeed) {
  std::vector<BYTE> v = Pattern(n, nSeed);
  for (int i = 8; i < n; ++i)
    if (v[static_cast<size_t>(i)] % 3 != 0)
      v[static_cast<size_t>(i)] = v[static_cast<size_t>(i - 1 - v[static_cast<size_t>(i)] % 7)];
  return v;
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

// Many blocks through the ECB calls: the known answers of NIST SP 800-38A (F.1.1, F.1.3,
// F.1.5), followed by the encryption of the zero padding block.
TEST(Aes, EcbKnownAnswers) {
  const char* const pszPlain =
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
  struct Case {
    const char* pszKey;
    const char* pszCipher;
  } const cases[] = {
      {"2b7e151628aed2a6abf7158809cf4f3c",
       "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
       "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"},
      {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
       "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
       "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e"},
      {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
       "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
  };
  const std::vector<BYTE> plain = Hex(pszPlain);
  for (const Case& c : cases) {
    std::vector<BYTE> key = Hex(c.pszKey), cipher = Hex(c.pszCipher);
    CAesCipher aes;
    ASSERT_TRUE(aes.SetKey(key.data(), static_cast<int>(key.size()) * 8));
    BYTE zeros[16] = {0}, zeroBlock[16];
    aes.EncryptBlock(zeros, zeroBlock);
    std::vector<BYTE> out(80);
    int nOut = 0;
    ASSERT_TRUE(aes.EncryptEcb(plain.data(), 64, out.data(), &nOut));
    ASSERT_EQ(nOut, 80);
    EXPECT_EQ(std::vector<BYTE>(out.begin(), out.begin() + 64), cipher) << c.pszKey;
    EXPECT_EQ(std::vector<BYTE>(out.begin() + 64, out.end()),
              std::vector<BYTE>(zeroBlock, zeroBlock + 16));
    std::vector<BYTE> back(64);
    ASSERT_TRUE(aes.DecryptEcb(cipher.data(), 64, back.data(), &nOut));
    EXPECT_EQ(back, plain) << c.pszKey;
  }
}

// Each AES key size takes the bit counts above the size below it and reads all of its key
// bytes; other sizes are refused.
TEST(Aes, KeySizeRanges) {
  BYTE key[32];
  for (int i = 0; i < 32; ++i)
    key[i] = static_cast<BYTE>(0xC1 + 7 * i);
  const BYTE plain[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  struct Case {
    int nBits;
    int nAesBits;  // 0: refused
  } const cases[] = {
      {-128, 0}, {0, 0},     {64, 0},    {96, 0},    {97, 128},  {100, 128}, {127, 128},
      {128, 128}, {129, 0},  {160, 0},   {161, 192}, {191, 192}, {192, 192}, {193, 0},
      {200, 0},  {224, 0},   {225, 256}, {255, 256}, {256, 256}, {257, 0},   {1024, 0},
  };
  for (const Case& c : cases) {
    CAesCipher aes;
    int n = 0;
    if (c.nAesBits == 0) {
      EXPECT_FALSE(aes.SetKey(key, c.nBits)) << c.nBits;
      EXPECT_FALSE(aes.EncryptEcb(plain, 16, nullptr, &n)) << c.nBits << ": no key, no output";
      continue;
    }
    ASSERT_TRUE(aes.SetKey(key, c.nBits)) << c.nBits;
    CAesCipher exact;
    ASSERT_TRUE(exact.SetKey(key, c.nAesBits));
    BYTE out[16], want[16], back[16];
    aes.EncryptBlock(plain, out);
    exact.EncryptBlock(plain, want);
    EXPECT_EQ(0, std::memcmp(out, want, 16)) << c.nBits << " enciphers as " << c.nAesBits;
    aes.DecryptBlock(out, back);
    EXPECT_EQ(0, std::memcmp(back, plain, 16)) << c.nBits;
  }
  // The sizes differ from one another: a key of 16 bytes is not read as 24 or 32.
  CAesCipher a128, a192, a256;
  a128.SetKey(key, 100);
  a192.SetKey(key, 170);
  a256.SetKey(key, 240);
  BYTE o128[16], o192[16], o256[16];
  a128.EncryptBlock(plain, o128);
  a192.EncryptBlock(plain, o192);
  a256.EncryptBlock(plain, o256);
  EXPECT_NE(0, std::memcmp(o128, o192, 16));
  EXPECT_NE(0, std::memcmp(o192, o256, 16));
  CAesCipher aes;
  EXPECT_FALSE(aes.SetKey(nullptr, 128));
  // The codec refuses to encode with a refused key rather than send anything, and codes with a
  // key of an accepted odd size as with the whole size.
  CByteBuffer b;
  Put(b, Pattern(28));
  CPacketCodec refused(kTestKey, 129, CODEC_AES, 0);
  EXPECT_FALSE(refused.Process(b, CODEC_ENCODE));
  CByteBuffer odd, whole;
  Put(odd, Pattern(28));
  Put(whole, Pattern(28));
  CPacketCodec oddCodec(kTestKey, 100, CODEC_AES, 0), wholeCodec(kTestKey, 128, CODEC_AES, 0);
  ASSERT_TRUE(oddCodec.Process(odd, CODEC_ENCODE));
  ASSERT_TRUE(wholeCodec.Process(whole, CODEC_ENCODE));
  EXPECT_EQ(Bytes(odd), Bytes(whole));
  ASSERT_TRUE(oddCodec.Process(odd, CODEC_DECODE));
  EXPECT_EQ(Bytes(odd), Pattern(28));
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

// The zip stage keeps its zlib streams from one message to the next: every message still
// comes out as from a stream set up afresh, a long one before a short one included.
TEST(Codec, ReusedZipStreamsGiveTheBytesOfFreshOnes) {
  const int sizes[] = {40 * 1024, 28, 100 * 1024, 1, 3092, 70000, 5, 28, 32768, 32769, 600};
  for (int nPass = 0; nPass < 2; ++nPass)
    for (int i = 0; i < static_cast<int>(sizeof(sizes) / sizeof(sizes[0])); ++i) {
      std::vector<BYTE> body = i % 2 ? Pattern(sizes[i], i) : Compressible(sizes[i], i);
      CByteBuffer b;
      Put(b, body);
      CPacketCodec codec(kTestKey, 128, CODEC_AES, CODEC_ZLIB);
      ASSERT_TRUE(codec.Process(b, CODEC_ENCODE));
      CByteBuffer plain;
      Put(plain, Bytes(b));
      ASSERT_TRUE(CPacketCodec(kTestKey, 128, CODEC_AES, 0).ApplyCipherStage(plain, CODEC_DECODE));
      std::vector<BYTE> inner = Bytes(plain);
      ASSERT_GT(inner.size(), 20u);
      EXPECT_EQ(ReadLe32(&inner[0]), 0x400u);
      EXPECT_EQ(std::vector<BYTE>(inner.begin() + 20, inner.end()), FreshSyncDeflate(body))
          << "pass " << nPass << ", body of " << sizes[i];
      ASSERT_TRUE(codec.Process(b, CODEC_DECODE)) << sizes[i];
      EXPECT_EQ(Bytes(b), body);
    }
}

// A message whose inflate fails, or stops half way, must not leave its state to the next one:
// every refused body is followed by good ones, which decode.
TEST(Codec, AFailedInflateLeavesNothingToTheNextMessage) {
  auto inner = [](uint32_t dwIn, const std::vector<BYTE>& z) {
    std::vector<BYTE> v = Cat(Prefix(0x400, dwIn, static_cast<uint32_t>(z.size())), z);
    return Cat(Prefix(0, static_cast<uint32_t>(v.size()), static_cast<uint32_t>(v.size())), v);
  };
  const std::vector<BYTE> body = Compressible(9000, 3);
  const std::vector<BYTE> synced = FreshSyncDeflate(body);
  const std::vector<BYTE> finished = StockDeflateFinished(body);
  std::vector<BYTE> corrupt = finished;
  corrupt[corrupt.size() / 2] ^= 0xFF;
  corrupt[corrupt.size() / 2 + 1] ^= 0x55;
  const std::vector<BYTE> half(synced.begin(), synced.begin() + synced.size() / 2);
  const std::vector<BYTE> bomb = StockDeflateFinished(std::vector<BYTE>(ZIP_MAX_INFLATED + 1, 0));
  struct Case {
    const char* pszWhat;
    std::vector<BYTE> data;
  } const bad[] = {
      {"not a zlib stream", inner(64, Pattern(64, 7))},
      {"corrupt stream", inner(9000, corrupt)},
      {"stream cut half way", inner(9000, half)},
      {"first half of a stream claiming less", inner(100, half)},
      {"bytes after the end", inner(9000, Cat(finished, {1, 2, 3}))},
      {"past the cap", inner(ZIP_MAX_INFLATED + 1, bomb)},
      {"header only", inner(9000, std::vector<BYTE>(synced.begin(), synced.begin() + 2))},
  };
  for (const Case& c : bad) {
    EXPECT_FALSE(Decode(c.data, 0, 0)) << c.pszWhat;
    for (const std::vector<BYTE>* pGood : {&synced, &finished}) {
      std::vector<BYTE> out;
      EXPECT_TRUE(Decode(inner(9000, *pGood), 0, 0, &out)) << "after " << c.pszWhat;
      EXPECT_EQ(out, body) << "after " << c.pszWhat;
    }
    // And the deflate side codes as before.
    CByteBuffer b;
    Put(b, body);
    ASSERT_TRUE(CPacketCodec(nullptr, 0, 0, CODEC_ZLIB).Process(b, CODEC_ENCODE));
    EXPECT_EQ(Bytes(b), inner(9000, synced)) << "after " << c.pszWhat;
  }
}

// Threads that code at the same time each get a stream of their own.
TEST(Codec, ZipStreamsUnderConcurrentUse) {
  enum { kThreads = 4, kRounds = 60 };
  std::vector<std::vector<BYTE>> bodies, encoded;
  for (int i = 0; i < 6; ++i) {
    bodies.push_back(Compressible(i % 2 ? 28 + 500 * i : 20000 + 3000 * i, 20 + i));
    CByteBuffer b;
    Put(b, bodies.back());
    ASSERT_TRUE(CPacketCodec(kTestKey, 128, CODEC_AES, CODEC_ZLIB).Process(b, CODEC_ENCODE));
    encoded.push_back(Bytes(b));
  }
  int failures[kThreads] = {0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int r = 0; r < kRounds; ++r) {
        const size_t i = static_cast<size_t>(t + r) % bodies.size();
        CByteBuffer b;
        Put(b, bodies[i]);
        CPacketCodec codec(kTestKey, 128, CODEC_AES, CODEC_ZLIB);
        if (!codec.Process(b, CODEC_ENCODE) || Bytes(b) != encoded[i] ||
            !codec.Process(b, CODEC_DECODE) || Bytes(b) != bodies[i])
          ++failures[t];
      }
    });
  for (std::thread& th : threads)
    th.join();
  for (int t = 0; t < kThreads; ++t)
    EXPECT_EQ(failures[t], 0) << "thread " << t;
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
