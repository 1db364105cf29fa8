// Benchmarks of the rules calculator on random deals of the 216-card deck into four hands.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "rules/VornLogic.h"

namespace {

const int kDeals = 64;
const int kTrumpSuit = 1;
const int kLevel = 7;

// Fixed deals, so every run measures the same inputs: four hands of 54 ids each.
struct Deal {
  int aanHands[4][CARDS_PER_HAND];
};

// The deals are made on the first call and then shared, so callers fetch them before their timed
// loops.
const std::vector<Deal>& Deals() {
  static std::vector<Deal> s_deals = [] {
    std::vector<Deal> deals(kDeals);
    std::mt19937 engine(20261218);
    std::vector<int> ids(TOTAL_CARDS);
    for (Deal& deal : deals) {
      for (int i = 0; i < TOTAL_CARDS; i++) ids[i] = i;
      std::shuffle(ids.begin(), ids.end(), engine);
      // Dealt in turn: shuffled card 7 goes to hand 7 % 4 = 3, slot 7 / 4 = 1. The 216 cards fill
      // all 54 slots of each hand.
      for (int i = 0; i < TOTAL_CARDS; i++) deal.aanHands[i % 4][i / 4] = ids[i];
    }
    return deals;
  }();
  return s_deals;
}

void BM_CalculatorLifetime(benchmark::State& state) {
  for (auto _ : state) {
    CRulesCalculator calc;
    // Handing out the address keeps the compiler from dropping an object that is otherwise unused.
    benchmark::DoNotOptimize(&calc);
  }
}
BENCHMARK(BM_CalculatorLifetime);

void BM_SortHandInTrumpOrder(benchmark::State& state) {
  CRulesCalculator calc;
  const std::vector<Deal>& deals = Deals();
  size_t n = 0;
  int anHand[CARDS_PER_HAND];
  for (auto _ : state) {
    const Deal& deal = deals[n++ % deals.size()];
    // Sorting happens in place, so each pass starts from a copy in dealt order. The copy is part
    // of the measured time.
    std::copy(deal.aanHands[0], deal.aanHands[0] + CARDS_PER_HAND, anHand);
    std::sort(anHand, anHand + CARDS_PER_HAND, [&](int a, int b) {
      // Puts the card that compares higher first. Equal cards must give false here, because
      // std::sort needs a strict ordering.
      return calc.CompareCardAndSuit(a, b, kTrumpSuit, kLevel) > 0;
    });
    benchmark::DoNotOptimize(anHand);
  }
}
BENCHMARK(BM_SortHandInTrumpOrder);

// Builds a lead of the wanted type from a hand when it holds one; false otherwise.
bool MakeLead(CRulesCalculator& calc, const int* pHand, int nType, int* pLead) {
  int anCounts[KIND_VECTOR] = {0};
  calc.CountByKind(pHand, CARDS_PER_HAND, anCounts);
  int anWant[KIND_VECTOR] = {0};
  bool bFound = false;
  if (nType <= CT_QUAD) {
    int nSize = nType == CT_SINGLE ? 1 : nType == CT_PAIR ? 2 : nType == CT_TRIPLE ? 3 : 4;
    // The count must match exactly, so a kind held three times is passed over when a pair is
    // wanted.
    for (int k = 1; k < KIND_RANGE && !bFound; k++)
      if (anCounts[k] == nSize) {
        anWant[k] = nSize;
        bFound = true;
      }
  } else if (nType == CT_PAIR_TRACTOR || nType == CT_TRIPLE_TRACTOR) {
    int nSize = nType == CT_PAIR_TRACTOR ? 2 : 3;
    for (int nClass = 0; nClass <= 4 && !bFound; nClass++) {
      int anTmp[KIND_VECTOR];
      // Each class is searched on a fresh copy, so nothing one search does to the counts can reach
      // the next.
      std::copy(anCounts, anCounts + KIND_VECTOR, anTmp);
      int nLength = 0;
      bFound = calc.FindTractor(2, nSize, anTmp, nClass, anWant, FALSE, &nLength, kTrumpSuit,
                                kLevel) != FALSE;
    }
  } else {
    // A throw: every card of the hand's first plain suit.
    for (int nSuit = 0; nSuit < 4 && !bFound; nSuit++) {
      if (nSuit == kTrumpSuit) continue;
      for (int k = 1; k < KIND_RANGE; k++)
        if (anCounts[k] && calc.GetKindClass(k, kTrumpSuit, kLevel) == nSuit) anWant[k] = anCounts[k];
      // A suit counts only if the calculator itself calls the cards a throw. A suit holding a
      // single card, for example, may be some other type, so its counts are wiped before the next
      // suit is tried.
      bFound = calc.GetCountsType(anWant, kTrumpSuit, kLevel) == CT_THROW;
      if (!bFound) std::fill(anWant, anWant + KIND_VECTOR, 0);
    }
  }
  if (!bFound) return false;
  int anOut[CARDS_PER_HAND];
  // Turns the wanted counts back into ids from this very hand, which is the form GetLeadCardType
  // takes.
  calc.CountsToCards(anWant, pHand, CARDS_PER_HAND, anOut);
  std::copy(anOut, anOut + CARDS_PER_HAND, pLead);
  return true;
}

void BM_ClassifyLead(benchmark::State& state) {
  CRulesCalculator calc;
  const int nType = (int)state.range(0);
  // All leads are prepared before the timed loop, at most 64 x 4 = 256 of them, so only the
  // classification is measured.
  std::vector<std::vector<int>> leads;
  for (const Deal& deal : Deals())
    for (int c = 0; c < 4; c++) {
      std::vector<int> lead(CARDS_PER_HAND);
      if (MakeLead(calc, deal.aanHands[c], nType, lead.data())) leads.push_back(lead);
    }
  // Without this exit the index below would be taken modulo zero.
  if (leads.empty()) {
    state.SkipWithError("no lead of this type in the deals");
    return;
  }
  size_t n = 0;
  for (auto _ : state) {
    const std::vector<int>& lead = leads[n++ % leads.size()];
    benchmark::DoNotOptimize(calc.GetLeadCardType(lead.data(), CARDS_PER_HAND, kTrumpSuit, kLevel));
  }
}
BENCHMARK(BM_ClassifyLead)
    ->ArgName("type")
    ->Arg(CT_SINGLE)
    ->Arg(CT_PAIR)
    ->Arg(CT_TRIPLE)
    ->Arg(CT_QUAD)
    ->Arg(CT_PAIR_TRACTOR)
    ->Arg(CT_TRIPLE_TRACTOR)
    ->Arg(CT_THROW);

// A throw of one plain suit checked against the three other hands (and the thrower's rest
// under the option word); arg 1 uses the any-higher-card check of option 0x80.
void BM_CheckThrow(benchmark::State& state) {
  CRulesCalculator calc;
  // Argument 0 clears the option bit. Argument 1 leaves the calculator's options as its
  // constructor set them.
  if (state.range(0) == 0) calc.m_dwOption &= ~OPT_THROW_ANY_HIGHER;
  struct Case {
    int anThrown[KIND_VECTOR];
    ChairCounts hands;
  };
  std::vector<Case> cases;
  for (const Deal& deal : Deals()) {
    Case one = {};
    for (int c = 0; c < 4; c++) calc.CountByKind(deal.aanHands[c], CARDS_PER_HAND, one.hands[c]);
    int anLead[CARDS_PER_HAND];
    // The thrower is chair 0, whose hand supplies the lead. Deals where that hand yields no throw
    // are left out.
    if (!MakeLead(calc, deal.aanHands[0], CT_THROW, anLead)) continue;
    // CheckThrow takes counts by kind, so the list of cards is counted again here.
    calc.CountByKind(anLead, CARDS_PER_HAND, one.anThrown);
    cases.push_back(one);
  }
  size_t n = 0;
  for (auto _ : state) {
    const Case& one = cases[n++ % cases.size()];
    benchmark::DoNotOptimize(
        calc.CheckThrow(one.anThrown, 0, one.hands, FALSE, NULL, kTrumpSuit, kLevel));
  }
}
BENCHMARK(BM_CheckThrow)->ArgName("anyHigher")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
