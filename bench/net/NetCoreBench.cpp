// Throughput of the codec round trip, CRC-32 against zlib's crc32, and AES-128 ECB against
// OpenSSL's table implementation. Each figure is printed at the end beside its reference from
// the same run. Run with OPENSSL_ia32cap="~0x200020200000000" (tools/bench.sh sets it) so that
// OpenSSL leaves its AES-NI and SSSE3 paths and runs its tables.
#include "net/AesCipher.h"
#include "net/ByteBuffer.h"
#include "net/Crc32.h"
#include "net/PacketCodec.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// The codec and both AES benchmarks encrypt under this one key, so the two ECB figures differ only
// in the implementation. Its 16 bytes match the 128 bits given beside it.
const BYTE kBenchKey[16] = {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37,
                            0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

// A record-like body: little-endian words with small values (card ids, chairs, scores) and
// runs of zero bytes, as the game's records are.
std::vector<BYTE> MakeBody(int n) {
  std::vector<BYTE> v(static_cast<size_t>(n), 0);
  uint32_t x = 12345;
  // Only whole words are written. With n = 30 the last one starts at 24, and bytes 28 and 29 keep
  // the zeros the vector was filled with.
  for (int i = 0; i + 4 <= n; i += 4) {
    x = x * 1103515245u + 12345u;
    // The high half of x is used because the low bits of such a generator repeat quickly. The
    // first x gives 54236, which is 7 x 7748, so the first word is 0xFFFFFFFF. A word that is not
    // a multiple of 7 falls in 0 to 215 and leaves three zero bytes.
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
    // Process rewrites the buffer in place, so each pass refills it from the untouched body. The
    // refill is part of the measured time.
    b.Clear();
    b.Append(body.data(), static_cast<int>(body.size()));
    // The codec is built inside the loop, so the figure includes its set-up for every round trip.
    CPacketCodec codec(kBenchKey, 128, CODEC_AES, CODEC_ZLIB);
    if (!codec.Process(b, CODEC_ENCODE) || !codec.Process(b, CODEC_DECODE)) {
      state.SkipWithError("codec failed");
      break;
    }
    benchmark::DoNotOptimize(b.GetPointer());
  }
  // The body counts once per iteration although it passes through the codec twice, so this is the
  // throughput of full round trips.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
// Finalize looks up the 28-byte run by its full name, so changing that argument drops the last
// line of the summary.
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
  // The key is set outside the loop, so only the encryption is measured, as in the OpenSSL
  // benchmark.
  aes.SetKey(kBenchKey, 128);
  for (auto _ : state) {
    int nOut = 0;
    aes.EncryptEcb(data.data(), n, out.data(), &nOut);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * n);
}
BENCHMARK(BM_Aes128Ecb);

void BM_Aes128EcbOpenSsl(benchmark::State& state) {
  const int n = 64 * 1024;
  const std::vector<BYTE> data = MakeBody(n);
  std::vector<BYTE> out(static_cast<size_t>(n));
  EVP_CIPHER_CTX* pCtx = EVP_CIPHER_CTX_new();
  if (pCtx == nullptr ||
      EVP_EncryptInit_ex(pCtx, EVP_aes_128_ecb(), nullptr, kBenchKey, nullptr) != 1) {
    state.SkipWithError("OpenSSL AES-128-ECB not available");
    // Freeing a null context does nothing, so this one exit serves both a failed allocation and a
    // failed init.
    EVP_CIPHER_CTX_free(pCtx);
    return;
  }
  // 65536 bytes are 4096 whole blocks, so with padding off the update call writes exactly n bytes
  // and no final call is needed.
  EVP_CIPHER_CTX_set_padding(pCtx, 0);
  for (auto _ : state) {
    int nOut = 0;
    EVP_EncryptUpdate(pCtx, out.data(), &nOut, data.data(), n);
    benchmark::DoNotOptimize(out.data());
  }
  EVP_CIPHER_CTX_free(pCtx);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * n);
}
BENCHMARK(BM_Aes128EcbOpenSsl);

// The console table as usual, then each figure beside its reference (CPU time, which a busy
// machine disturbs less than wall time).
class CPairReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions the median stands for the benchmark.
    for (const Run& run : runs)
      if (!run.error_occurred && run.iterations > 0 &&
          (run.run_type != Run::RT_Aggregate || run.aggregate_name == "median"))
        m_ns[run.run_name.str()] = run.GetAdjustedCPUTime() *
                                     benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                     benchmark::GetTimeUnitMultiplier(run.time_unit);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n");
    Pair("CRC-32 on 4 KiB", "BM_Crc32Own", "zlib crc32", "BM_Crc32Zlib");
    const char* pszCap = std::getenv("OPENSSL_ia32cap");
    Pair("AES-128-ECB on 64 KiB", "BM_Aes128Ecb",
         pszCap ? "OpenSSL (OPENSSL_ia32cap set)" : "OpenSSL (its fastest path, not its tables)",
         "BM_Aes128EcbOpenSsl");
    // The entry is missing when a filter left the benchmark out, and then the line is not printed.
    auto it = m_ns.find("BM_CodecRoundTrip/28");
    if (it != m_ns.end())
      std::printf("%-24s %10.2f us per encode and decode\n", "codec round trip, 28 B",
                  it->second / 1000.0);
  }

private:
  void Pair(const char* pszWhat, const char* pszOwn, const char* pszRef, const char* pszRefName) {
    auto own = m_ns.find(pszOwn), ref = m_ns.find(pszRefName);
    // A pair needs both sides from this run, and the own time must be above zero because it is the
    // divisor below.
    if (own == m_ns.end() || ref == m_ns.end() || own->second <= 0)
      return;
    // A ratio above 1 means the own code is faster: 250 ns against a reference of 500 ns prints
    // 2.00x.
    std::printf("%-24s %10.1f ns, %s %.1f ns: %.2fx the reference's speed\n", pszWhat,
                own->second, pszRef, ref->second, ref->second / own->second);
  }

  std::map<std::string, double> m_ns;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  CPairReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
