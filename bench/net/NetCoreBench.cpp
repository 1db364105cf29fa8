// Throughput of the codec round trip, CRC-32 against zlib's crc32, and AES-128 ECB.
#include "net/AesCipher.h"
#include "net/ByteBuffer.h"
#include "net/Crc32.h"
#include "net/PacketCodec.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <vector>

namespace {

const BYTE kBenchKey[16] = {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37,
                            0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

// A record-like body: little-endian words with small values (card ids, chairs, scores) and
// runs of zero bytes, as the game's records are.
std::vector<BYTE> MakeBody(int n) {
  std::vector<BYTE> v(static_cast<size_t>(n), 0);
  uint32_t x = 12345;
  for (int i = 0; i + 4 <= n; i += 4) {
    x = x * 1103515245u + 12345u;
    uint32_t w = (x >> 16) % 7 == 0 ? 0xFFFFFFFFu : (x >> 16) % 216;
    for (int k = 0; k < 4; ++k)
      v[static_cast<size_t>(i + k)] = static_cast<BYTE>(w >> (8 * k));
  }
  return v;
}

void BM_CodecRoundTrip(benchmark::State& state) {
  const std::vector<BYTE> body = MakeBody(static_cast<int>(state.range(0)));
  CByteBuffer b;
  for (auto _ : state) {
    b.Clear();
    b.Append(body.data(), static_cast<int>(body.size()));
    CPacketCodec codec(kBenchKey, 128, CODEC_AES, CODEC_ZLIB);
    if (!codec.Process(b, CODEC_ENCODE) || !codec.Process(b, CODEC_DECODE)) {
      state.SkipWithError("codec failed");
      break;
    }
    benchmark::DoNotOptimize(b.GetPointer());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_CodecRoundTrip)->Arg(28)->Arg(3092)->Arg(40 * 1024);

void BM_Crc32Own(benchmark::State& state) {
  const std::vector<BYTE> data = MakeBody(4096);
  const CCrc32 crc;
  for (auto _ : state)
    benchmark::DoNotOptimize(crc.Compute(data.data(), 4096));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_Crc32Own);

void BM_Crc32Zlib(benchmark::State& state) {
  const std::vector<BYTE> data = MakeBody(4096);
  for (auto _ : state)
    benchmark::DoNotOptimize(crc32(0, data.data(), 4096));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_Crc32Zlib);

void BM_Aes128Ecb(benchmark::State& state) {
  const int n = 64 * 1024;
  const std::vector<BYTE> data = MakeBody(n);
  std::vector<BYTE> out(static_cast<size_t>(CAesCipher::EncryptedLength(n)));
  CAesCipher aes;
  aes.SetKey(kBenchKey, 128);
  for (auto _ : state) {
    int nOut = 0;
    aes.EncryptEcb(data.data(), n, out.data(), &nOut);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * n);
}
BENCHMARK(BM_Aes128Ecb);

}  // namespace

BENCHMARK_MAIN();
