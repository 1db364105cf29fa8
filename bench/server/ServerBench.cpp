// Four bots at the stand-in server's table play 1000 whole rounds (deal, calls, 54 tricks,
// settlement, next round) with every notification built; prints rounds per second.
#include <benchmark/benchmark.h>

#include "standin/server/ServerTable.h"

namespace {

// Counts the notifications instead of sending them.
class CCountingOutput : public ITableOutput {
public:
  void Notify(int, DWORD, const void*, int nLength) override {
    ++m_nNotes;
    m_nBytes += nLength;
  }
  long long m_nNotes = 0, m_nBytes = 0;
};

void BM_FourBotsPlayRounds(benchmark::State& state) {
  const int nRounds = (int)state.range(0);
  long long nPlayed = 0;
  for (auto _ : state) {
    ServerConfig config;
    config.nHumanSeats = 0;
    config.nBotDelayMs = 0;
    config.nDealMs = 0;
    config.nTrickPauseMs = 0;
    config.dwSeed = 20261219;
    CCountingOutput output;
    CServerTable table(config, &output, NULL);
    DWORD dwNow = 1000;
    while (table.GetRoundsFinished() < nRounds) table.OnTick(dwNow++);
    nPlayed += table.GetRoundsFinished();
    benchmark::DoNotOptimize(output.m_nBytes);
  }
  state.counters["rounds_per_second"] =
      benchmark::Counter((double)nPlayed, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FourBotsPlayRounds)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
