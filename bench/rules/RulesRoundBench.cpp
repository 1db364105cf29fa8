// Benchmarks of follow checks, follow selection and one whole self-played round.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "rules/GameRecords.h"
#include "rules/VornLogic.h"

namespace {

const int kTrump = 1, kLevel = 7;
const int kTractors[16] = {0, 0, 2, 2};

// A mid-round position: a lead (a pair or tractor when the leader has one, else a single) and
// a follower's hand of 20 to 54 cards.
struct Position {
  int anLead[PLAY_BUFFER];
  int anHand[PLAY_BUFFER];
  int anFollow[PLAY_BUFFER];
  int nLeadClass, nLeadCount;
};

// The 256 positions are made once from a fixed seed, so both follow benchmarks work on the same
// inputs in every run.
const std::vector<Position>& Positions() {
  static std::vector<Position> s_positions = [] {
    std::vector<Position> out;
    CRulesCalculator calc;
    std::mt19937 engine(20261219);
    std::vector<int> ids(TOTAL_CARDS);
    for (int i = 0; i < 256; ++i) {
      for (int k = 0; k < TOTAL_CARDS; ++k) ids[k] = k;
      std::shuffle(ids.begin(), ids.end(), engine);
      Position pos;
      // Unused slots hold -1, so CountValid can later tell how many cards the lead really has.
      FillMinusOne(pos.anLead, PLAY_BUFFER);
      FillMinusOne(pos.anHand, PLAY_BUFFER);
      // The remainder is 0 to 34, which gives 20 to 54 cards.
      int nHand = 20 + (int)(engine() % 35);
      // The leader holds ids 0 to 53 of the shuffled deck and the follower starts at 54. Its last
      // index is at most 107, so no card is in both hands.
      for (int k = 0; k < nHand; ++k) pos.anHand[k] = ids[54 + k];
      int anLeader[KIND_VECTOR] = {}, anOut[KIND_VECTOR] = {};
      calc.CountByKind(ids.data(), 54, anLeader);
      // The class comes from the leader's first card, so the single card led as a fallback belongs
      // to it as well.
      int nClass = calc.GetCardClass(ids[0], kTrump, kLevel);
      int nLength = 0;
      // The pair search runs only when no tractor is found, and whichever succeeds leaves its
      // cards in anOut.
      if (calc.FindTractor(2, 2, anLeader, nClass, anOut, FALSE, &nLength, kTrump, kLevel) ||
          calc.FindSameKind(2, anLeader, nClass, anOut, FALSE, kTrump, kLevel))
        calc.CountsToCards(anOut, ids.data(), 54, pos.anLead);
      else
        pos.anLead[0] = ids[0];
      pos.nLeadClass = nClass;
      pos.nLeadCount = CountValid(pos.anLead, PLAY_BUFFER);
      // The follow is chosen here, outside the timing, so BM_CheckFollowCards measures the check
      // on the selection's own answers.
      calc.SelectFollowCards(pos.anHand, PLAY_BUFFER, pos.anFollow, nClass, pos.nLeadCount,
                             pos.anLead, kTrump, kLevel);
      out.push_back(pos);
    }
    return out;
  }();
  return s_positions;
}

void BM_CheckFollowCards(benchmark::State& state) {
  CRulesCalculator calc;
  const std::vector<Position>& positions = Positions();
  size_t n = 0;
  for (auto _ : state) {
    const Position& p = positions[n++ % positions.size()];
    benchmark::DoNotOptimize(calc.CheckFollowCards(p.anHand, PLAY_BUFFER, p.anFollow,
                                                   p.nLeadCount, p.nLeadClass, p.nLeadCount,
                                                   p.anLead, kTrump, kLevel));
  }
}
BENCHMARK(BM_CheckFollowCards);

void BM_SelectFollowCards(benchmark::State& state) {
  CRulesCalculator calc;
  const std::vector<Position>& positions = Positions();
  size_t n = 0;
  int anOut[PLAY_BUFFER];
  for (auto _ : state) {
    const Position& p = positions[n++ % positions.size()];
    calc.SelectFollowCards(p.anHand, PLAY_BUFFER, anOut, p.nLeadClass, p.nLeadCount, p.anLead,
                           kTrump, kLevel);
    benchmark::DoNotOptimize(anOut);
  }
}
BENCHMARK(BM_SelectFollowCards);

// The engine has a fixed seed and lives across iterations, so successive rounds differ while each
// run draws the same sequence.
class CBenchRandom : public CRulesRandom {
 public:
  DWORD NextWord() override { return (DWORD)m_engine(); }
  std::mt19937 m_engine{7};
};

// Deal, calls (all pass), 54 tricks of automatic plays checked by the server, the result.
void BM_SelfPlayedRound(benchmark::State& state) {
  CBenchRandom random;
  for (auto _ : state) {
    CVornLogic logic(1, 1, 1, 4, CALCULATOR_OPTIONS, 0, 3, 216, 4, 54, 0, 59, 14, 17, kTractors,
                     30, 4, 2, 400, 0, 100, 5, 30, 80, 160, 2, 13);
    // The generator is set before the round is prepared, and it is declared outside the loop, so
    // it outlives every logic object that points to it.
    logic.SetRandom(&random);
    logic.SetupTeams();
    logic.m_nRound = 1;
    logic.m_nTrumpSuit = logic.GetInitTrumpSuit();
    logic.m_nLevel = logic.GetInitLevel();
    logic.InitChairLevels();
    logic.PrepareRound();
    logic.SetPlayingStatus();
    // A zeroed request stands for a pass, and only the chair changes between the four calls.
    CallMainRequest pass = {};
    for (int c = 0; c < 4; ++c) {
      pass.nChair = c;
      logic.CheckCallMain(&pass);
    }
    logic.EndCallPhase();
    int nPlays = 0;
    // 216 turns are the most a round can need: four hands of 54, one card at a time. Plays of
    // several cards empty the hands sooner, and the first refused play ends the loop.
    for (int i = 0; i < 216; ++i) {
      PlayCardsRecord rec = {};
      // AdvanceTurn at the end of the pass decides which chair this returns next, so the turn
      // order stays with the logic.
      rec.nChair = logic.GetActiveChair();
      logic.ChooseAutoPlay(&rec);
      int anOut[PLAY_BUFFER];
      if (logic.ValidatePlay(rec.nChair, rec.anCards, rec.nCount, rec.nType, anOut) != 1) break;
      // The hand and the table change only after ValidatePlay has returned 1.
      logic.RemovePlayedCards(rec.nChair, rec.anCards);
      logic.StorePlayedCards(rec.nChair, rec.anCards, rec.nType);
      logic.BeginPlayPhase();
      logic.AddTrickPoints(rec.nChair, rec.anCards, PLAY_BUFFER);
      logic.AdvanceTurn();
      nPlays += rec.nCount;
    }
    std::vector<BYTE> result(sizeof(GameResultRecord), 0);
    logic.FillResultLevelLayer(result.data(), (int)result.size());
    // Both values are handed out so that the compiler cannot discard the work behind them.
    benchmark::DoNotOptimize(nPlays);
    benchmark::DoNotOptimize(result.data());
  }
}
BENCHMARK(BM_SelfPlayedRound)->Unit(benchmark::kMicrosecond);

}  // namespace
