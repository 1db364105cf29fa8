// Settlement arithmetic: levels and multipliers, stakes, fee modes, loss caps, the zero-sum
// rule, leave penalties and shares, loss relief, and whole results through EndRound.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "TableTestUtil.h"

using namespace table_test;
using round_test::MakeLogic;

namespace {

// Checks the settlement arithmetic, first in single steps and then as whole results. The step
// tests run tables of boundary cases, mostly with a fresh logic for each case so that settings do
// not carry over, and often on arrays that the calculation changes in place. The result tests seat
// four players, call Start and then EndRound, and compare the result record with the silver and
// scores the players are left with. For these a small logic with fixed changes keeps the game's
// own scoring out of the way, and a last test runs the level game itself.
TEST(SettlementLevels, LevelIndexBoundaries) {
  // Thresholds are inclusive and grow with the unit: at unit 1 a value of 99 gives level 3 and 100
  // gives level 4, while at unit 2 the same 100 reaches only level 2. Zero and negative values
  // give level 0.
  struct { int nValue, nUnit, nLevel; } kCases[] = {
      {100, 1, 4}, {99, 1, 3}, {86640, 1, 19}, {86639, 1, 18}, {0, 1, 0}, {-5, 1, 0},
      {9, 1, 0},   {10, 1, 1}, {100, 2, 2},    {120, 2, 3},
      // unit x threshold above 32 bits must not wrap into a high level
      {INT_MAX, 100000, 15}};
  for (const auto& c : kCases)
    EXPECT_EQ(c.nLevel, LevelIndex(c.nValue, c.nUnit)) << c.nValue << " unit " << c.nUnit;
}

TEST(SettlementLevels, ScoreMultiplierFromTheLowestPlayer) {
  auto p = MakeLogic();
  SeatFour(*p, 0, 0, 0, 0);
  // Chair 1's 250 is the lowest score and alone decides the multiplier of 10. A positive argument,
  // such as 7, is returned as it is; 0 or -1 asks for the calculation.
  p->m_apPlayers[0]->m_nScore = 5000;
  p->m_apPlayers[1]->m_nScore = 250;
  p->m_apPlayers[2]->m_nScore = 900;
  p->m_apPlayers[3]->m_nScore = 300;
  EXPECT_EQ(10, p->CalcScoreMultiplier(0));
  EXPECT_EQ(7, p->CalcScoreMultiplier(7));
  p->m_apPlayers[1]->m_nScore = 86640;
  p->m_apPlayers[0]->m_nScore = p->m_apPlayers[2]->m_nScore = p->m_apPlayers[3]->m_nScore = 90000;
  EXPECT_EQ(190, p->CalcScoreMultiplier(-1));
}

TEST(SettlementStakes, StakeFactorBoundaries) {
  // The factor is the largest power of two within the smallest holding's whole hundreds, at least
  // 1, times table number / 10 + 1. A holding of 1600 at table 10 gives 16 x 2 = 32; 399 has 3
  // hundreds and gives 2.
  struct { int nSmallest, nTableNo, nFactor; } kCases[] = {
      {50, 0, 1},  {50, 9, 1},   {50, -9, 1},  {50, 10, 2},  {50, 19, 2}, {50, 25, 3},
      {199, 0, 1}, {200, 0, 2},  {399, 0, 2},  {450, 0, 4},  {800, 0, 8}, {1600, 10, 32},
      // 2^24 x (INT_MAX / 10 + 1) needs 64 bits; the answer saturates
      {INT_MAX, INT_MAX, INT_MAX}};
  for (const auto& c : kCases) {
    // The case's value goes in the second slot, so code that took the first holding instead of the
    // smallest would fail.
    int an[4] = {INT_MAX, c.nSmallest, INT_MAX - 5, INT_MAX};
    EXPECT_EQ(c.nFactor, StakeFactor(an, c.nTableNo, 4)) << c.nSmallest << " t " << c.nTableNo;
  }
}

TEST(SettlementStakes, SilverStakeByFeeModeAndLimit) {
  // In modes 0 and 1 the limit is an upper bound on the stake. In modes 7 to 9 it becomes the
  // stake itself when the poorest player holds that much: with 800 held, a limit of 800 gives 800,
  // but 801 falls back to 24. A limit of 0 has no effect, and mode 6 ignores it.
  struct { int nMode, nLimit, nSmallest, nStake; } kCases[] = {
      {0, 0, 800, 24},   {0, 10, 800, 10},  {0, 30, 800, 24},  {1, 10, 800, 10},
      {6, 10, 800, 24},  {7, 10, 800, 10},  {7, 900, 800, 24}, {8, 800, 800, 800},
      {9, 801, 800, 24}, {7, 0, 800, 24}};
  for (const auto& c : kCases) {
    auto p = MakeLogic();
    SeatFour(*p, 5000, c.nSmallest, 3000, 2000);
    p->m_anRoundSettings[RS_FEE_MODE] = c.nMode;
    p->m_anRoundSettings[RS_STAKE_LIMIT] = c.nLimit;
    // table number 1 gives x1; stake factor 3 x 2^floor(log2 8)
    EXPECT_EQ(c.nStake, p->CalcSilverStake(3)) << "mode " << c.nMode << " limit " << c.nLimit;
  }
  auto p = MakeLogic();
  SeatFour(*p, 2000000000, 2000000000, 2000000000, 2000000000);
  // The product is 2^24 x 1000000, far above INT_MAX, so the result must stop there.
  EXPECT_EQ(INT_MAX, p->CalcSilverStake(1000000)) << "the stake is computed in 64 bits";
  auto q = MakeLogic();
  SeatFour(*q, 800, 800, 800, 800);
  q->m_nTableNo = 25;
  EXPECT_EQ(3 * 8 * 3, q->CalcSilverStake(3)) << "the table number scales the stake";
  q->m_bAllChairsOption2 = TRUE;
  EXPECT_EQ(3 * 8, q->CalcSilverStake(3)) << "unless every chair has option 0x2";
}

TEST(SettlementFees, FeeModeSixOnWins) {
  // The fee is the win's whole hundreds times the rate times a step that grows with the win: 20000
  // pays 200 x 1, 20001 pays 200 x 2 and 50000 pays 500 x 3. It is capped at a twentieth of the
  // win, so rate 100 on 5000 pays 250. A win of exactly 100 pays nothing, and a negative rate
  // charges nothing.
  struct { int nRate, nWin, nFee; } kCases[] = {
      {1, 100, 0},       {1, 150, 1},      {1, 10000, 100},   {1, 15000, 150},
      {1, 20000, 200},   {1, 20001, 400},  {1, 50000, 1500},  {1, 200000, 10000},
      {2, 200000, 10000}, {2, 50000, 2500}, {100, 5000, 250}, {-3, 5000, 0},
      // rate x units x 5 is beyond 32 bits; the cap still holds
      {2000000, 200000, 10000}};
  for (const auto& c : kCases) {
    auto p = MakeLogic();
    p->m_anRoundSettings[RS_FEE_MODE] = 6;
    p->m_anRoundSettings[RS_FEE_RATE] = c.nRate;
    int anChanges[8] = {c.nWin, -c.nWin, 0, 0};
    int anFees[8] = {0};
    EXPECT_EQ(c.nFee, p->ComputeServiceFee(anChanges, anFees)) << c.nRate << " " << c.nWin;
    EXPECT_EQ(c.nFee, anFees[0]);
    EXPECT_EQ(c.nWin - c.nFee, anChanges[0]);
    EXPECT_EQ(0, anFees[1]) << "losers pay no fee";
  }
}

TEST(SettlementFees, FeeModeOneTakesTheShortfallFromWinnersInChairOrder) {
  auto p = MakeLogic();
  SeatFour(*p, 1000, 50, 1000, 1000);
  p->m_anRoundSettings[RS_FEE_MODE] = 1;
  p->m_anRoundSettings[RS_FIXED_CHARGE] = 100;
  int anChanges[8] = {30, -50, 220, -200};
  int anFees[8] = {0};
  // chair 1 has nothing left after the round: its 100 come from chair 2, the first chair
  // still ahead after paying its own charge
  EXPECT_EQ(400, p->ComputeServiceFee(anChanges, anFees));
  // Chair 0 drops from 30 to -70 and is passed over; chair 2 goes from 220 to 120 for itself and
  // then to 20 for chair 1.
  EXPECT_EQ(std::vector<int>({-70, -50, 20, -300}), Row(anChanges));
  EXPECT_EQ(std::vector<int>({100, 0, 200, 100}), Row(anFees));
}

TEST(SettlementFees, FeeModeOneEndsWhenNobodyHasAnythingLeft) {
  auto p = MakeLogic();
  SeatFour(*p, 0, 0, 0, 0);
  p->m_anRoundSettings[RS_FEE_MODE] = 1;
  p->m_anRoundSettings[RS_FIXED_CHARGE] = 100;
  int anChanges[8] = {0};
  int anFees[8] = {0};
  // Nobody can pay and nobody is ahead, so the search for a payer has to stop, and the total
  // counts what was collected, not 4 x 100.
  EXPECT_EQ(0, p->ComputeServiceFee(anChanges, anFees));
  EXPECT_EQ(std::vector<int>({0, 0, 0, 0}), Row(anFees));
}

TEST(SettlementFees, ChargesBeforeTheRound) {
  // Mode 7 takes the fixed charge or whatever less the chair has. Mode 8 takes one amount from
  // each chair with silver, based on the smallest positive value: 1200 x 100 / 10000 = 12, or
  // nothing if that value is under the threshold. Mode 9 works on each chair's own value, so 2000
  // under a threshold of 2500 is free, and 1001 x 15 / 10000 = 1.5 is charged as 2.
  struct {
    int nMode, nFixed, nRate, nThreshold;
    int anValues[4];
    int nTotal;
    int anCharges[4];
  } kCases[] = {
      {7, 100, 0, 0, {5000, 60, 2000, 0}, 260, {100, 60, 100, 0}},
      {8, 0, 100, 1000, {5000, 3000, 2000, 1200}, 48, {12, 12, 12, 12}},
      {8, 0, 100, 1000, {5000, 3000, 2000, 800}, 0, {0, 0, 0, 0}},
      {8, 0, 100, 1000, {5000, 0, 2000, 1200}, 36, {12, 0, 12, 12}},  // smallest positive
      {9, 0, 100, 2500, {5000, 3000, 2000, 1200}, 80, {50, 30, 0, 0}},
      {9, 0, 15, 1000, {1001, 999, 1000, 100000}, 154, {2, 0, 2, 150}},
      {6, 0, 100, 0, {5000, 3000, 2000, 1200}, 0, {0, 0, 0, 0}}};
  for (const auto& c : kCases) {
    auto p = MakeLogic();
    p->m_anRoundSettings[RS_FEE_MODE] = c.nMode;
    p->m_anRoundSettings[RS_FIXED_CHARGE] = c.nFixed;
    p->m_anRoundSettings[RS_CHARGE_RATE] = c.nRate;
    p->m_anRoundSettings[RS_CHARGE_THRESHOLD] = c.nThreshold;
    int anValues[8] = {c.anValues[0], c.anValues[1], c.anValues[2], c.anValues[3]};
    int anRest[8] = {0}, anCharges[8] = {0};
    EXPECT_EQ(c.nTotal, p->SplitCharges(anValues, anRest, 0, anCharges)) << "mode " << c.nMode;
    EXPECT_EQ(Row(c.anCharges), Row(anCharges)) << "mode " << c.nMode;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.anValues[i] - c.anCharges[i], anRest[i]);
  }
}

TEST(SettlementCaps, LossesCappedWithAndWithoutTheHoldingOption) {
  // With the option each loser is limited by its own holding, and the winners divide what was
  // really paid: 200 + 50 gives 125 each. Without it the poorest chair's 50 limits everyone.
  // Losers with nothing leave the winners nothing.
  struct {
    DWORD dwOption;
    int anHoldings[4], anChanges[4], anCapped[4];
  } kCases[] = {
      {0x4000000, {100, 500, 500, 500}, {-300, 100, 100, 100}, {-100, 33, 33, 33}},
      {0, {1000, 50, 1000, 1000}, {-200, -200, 200, 200}, {-50, -50, 50, 50}},
      {0x4000000, {1000, 50, 1000, 1000}, {-200, -200, 200, 200}, {-200, -50, 125, 125}},
      {0, {1000, 1000, 1000, 1000}, {-200, -200, 200, 200}, {-200, -200, 200, 200}},
      {0x4000000, {0, 0, 10, 10}, {-50, -50, 50, 50}, {0, 0, 0, 0}}};
  for (const auto& c : kCases) {
    auto p = MakeLogic(CALCULATOR_OPTIONS | c.dwOption);
    int anHoldings[8] = {c.anHoldings[0], c.anHoldings[1], c.anHoldings[2], c.anHoldings[3]};
    int anChanges[8] = {c.anChanges[0], c.anChanges[1], c.anChanges[2], c.anChanges[3]};
    int nSum = p->CapLosses(anHoldings, anChanges);
    EXPECT_EQ(Row(c.anCapped), Row(anChanges)) << std::hex << c.dwOption;
    // The sum can be below zero: a loss of 100 split three ways pays 33 each, and the remaining 1
    // goes to nobody.
    EXPECT_EQ(c.anCapped[0] + c.anCapped[1] + c.anCapped[2] + c.anCapped[3], nSum);
  }
}

TEST(SettlementCaps, PositiveSumVoidsAllSilver) {
  auto p = MakeLogic();
  int anChanges[8] = {100, -50, 0, 0}, anFees[8] = {5, 0, 0, 0};
  EXPECT_EQ(0, p->CheckZeroSum(anChanges, anFees, 5));
  EXPECT_EQ(std::vector<int>({0, 0, 0, 0}), Row(anChanges));
  EXPECT_EQ(std::vector<int>({0, 0, 0, 0}), Row(anFees));
  // The fee counts in the balance: 95 - 100 + 5 = 0, which is accepted, while only a sum above
  // zero is voided.
  int anBalanced[8] = {95, -100, 0, 0}, anFee[8] = {5, 0, 0, 0};
  EXPECT_EQ(1, p->CheckZeroSum(anBalanced, anFee, 5));
  EXPECT_EQ(95, anBalanced[0]);
}

TEST(SettlementShares, LeavePenaltyAndShares) {
  // The penalty is units x stake, cut to the silver held and then to the cap, where 0 means no
  // cap. The compensation is a percentage of the cut penalty: 33 percent of 300 is 99, and 50
  // percent of 150 is 75.
  struct { int nUnits, nSilver, nCap, nPercent, nPenalty, nCompensation; } kCases[] = {
      {-3, 1000, 0, 50, -300, 150}, {-3, 200, 0, 50, -200, 100}, {-3, 1000, 150, 50, -150, 75},
      {-3, 1000, 0, 33, -300, 99},  {-1, 1000, 0, 25, -100, 25}};
  for (const auto& c : kCases) {
    auto p = MakeLogic();
    SeatFour(*p, c.nSilver, 0, 0, 0);
    p->m_nSilverStake = 100;
    p->m_anRoundSettings[RS_LEAVE_PENALTY_CAP] = c.nCap;
    p->m_anRoundSettings[RS_COMPENSATION_PERCENT] = c.nPercent;
    int nCompensation = -1;
    EXPECT_EQ(c.nPenalty, p->CalcLeavePenalty(0, c.nUnits, &nCompensation)) << c.nSilver;
    EXPECT_EQ(c.nCompensation, nCompensation);
  }
  auto p = MakeLogic();
  int nCompensation = -1;
  EXPECT_EQ(0, p->CalcLeavePenalty(0, -3, &nCompensation)) << "empty chair";

  // 4 chairs in two teams; chair 0 pays 101: its next opponent (chair 3) gets the remainder.
  p->SetupTeams();
  // The two shares must add up to the full payment, 51 + 50 = 101, so the odd unit is neither lost
  // nor paid twice.
  EXPECT_EQ(51, p->GetShareFrom(3, 0, 101));
  EXPECT_EQ(50, p->GetShareFrom(1, 0, 101));
  EXPECT_EQ(0, p->GetShareFrom(0, 0, 101));
  EXPECT_EQ(0, p->GetShareFrom(2, 0, 101)) << "the payer's partner gets no share";
}

// Random words that come out of Below(100) as the listed values.
class CScriptedRandom : public CRulesRandom {
 public:
  explicit CScriptedRandom(std::vector<DWORD> words) : m_words(words) {}
  // Past the end of the script each further word is 0, whereas CFakeRandom repeats its last word.
  DWORD NextWord() override { return m_nNext < m_words.size() ? m_words[m_nNext++] : 0; }
  std::vector<DWORD> m_words;
  size_t m_nNext = 0;
};

TEST(SettlementRelief, ReliefTiersAndSwitch) {
  // The first draw grants relief up to and including 55. The second picks the tier: below 84
  // refunds 10 percent, below 96 refunds 50, and the rest refunds all. A loss of 5 becomes 4, as
  // the result is a whole number, and a win is left alone.
  struct { std::vector<DWORD> draws; int nLoss, nNew; } kCases[] = {
      {{56}, -1000, -1000},     {{55, 83}, -1000, -900}, {{0, 84}, -1000, -500},
      {{0, 95}, -1000, -500},   {{0, 96}, -1000, 0},     {{0, 0}, -5, -4},
      {{0, 0}, 20, 20}};
  for (const auto& c : kCases) {
    auto p = MakeLogic();
    CScriptedRandom random(c.draws);
    p->SetRandom(&random);
    EXPECT_EQ(c.nNew, p->CalcLossRelief(c.nLoss)) << c.nLoss << " draw " << c.draws[0];
    // The scripted generator is declared after the logic and so is destroyed first; it is detached
    // here to leave no dangling pointer.
    p->SetRandom(NULL);
  }
  auto p = MakeLogic();
  int nChance = 0, anShares[4] = {0}, anRefunds[4] = {0};
  p->GetLossReliefTable(&nChance, anShares, anRefunds, 4);
  EXPECT_EQ(55, nChance);
  EXPECT_EQ(std::vector<int>({84, 12, 4, 0}), Row(anShares));
  EXPECT_EQ(std::vector<int>({10, 50, 100, 0}), Row(anRefunds));
  EXPECT_FALSE(p->IsLossReliefEnabled());
  DWORD adwIds[8] = {0};
  int anAmounts[8] = {0};
  EXPECT_EQ(0, p->GetReliefList(adwIds, anAmounts));
}

// A table logic whose own score rule hands out the given silver changes.
class CFixedChangeLogic : public CGameLogic {
 public:
  CFixedChangeLogic(DWORD dwOption, std::vector<int> changes)
      : CGameLogic(7, 1, 1, 4, dwOption, 0, 3), m_changes(changes) {}
  // Hands out the same numbers as score and silver, without applying the stake, so what EndRound
  // does to them afterwards can be read directly. The list must have at least four entries.
  int AdjustResultScores(const void*, int, int* pScore, int* pSilver) override {
    for (int i = 0; i < 4; ++i) pScore[i] = pSilver[i] = m_changes[i];
    return 1;
  }
  std::vector<int> m_changes;
};

// The first two arrays are the input, silver held and raw changes; the last two are the expected
// silver change after fees and the fee itself.
struct EndCase {
  const char* pszName;
  DWORD dwOption;
  int nFeeMode, nFeeRate, nFixed;
  int anSilver[4], anChanges[4];
  int anSilverChange[4], anFee[4];
};

TEST(SettlementResult, SilverChangesThroughEndRound) {
  // In the mode 7 case the charge of 100 leaves chair 1 with 50, so it loses 50 and chair 3 loses
  // 300. The winners get 175 each, and after the charge the changes read 75, -150, 75, -400.
  const EndCase kCases[] = {
      {"no fee", 0, 0, 0, 0, {1000, 1000, 1000, 1000}, {300, -300, 300, -300},
       {300, -300, 300, -300}, {0, 0, 0, 0}},
      {"capped by the poorest", 0, 0, 0, 0, {1000, 100, 1000, 1000}, {300, -300, 300, -300},
       {100, -100, 100, -100}, {0, 0, 0, 0}},
      {"fee mode 6", 0, 6, 2, 0, {1000, 1000, 1000, 1000}, {300, -300, 300, -300},
       {294, -300, 294, -300}, {6, 0, 6, 0}},
      {"fee mode 7 before the caps", 0x4000000, 7, 0, 100, {1000, 150, 1000, 1000},
       {300, -300, 300, -300}, {75, -150, 75, -400}, {100, 100, 100, 100}},
      {"positive sum voided", 0, 6, 1, 0, {1000, 1000, 1000, 1000}, {500, -100, 0, 0},
       {0, 0, 0, 0}, {0, 0, 0, 0}}};
  for (const EndCase& c : kCases) {
    CFixedChangeLogic g(c.dwOption, Row(c.anChanges));
    SeatFour(g, c.anSilver[0], c.anSilver[1], c.anSilver[2], c.anSilver[3]);
    int nErr = -1;
    Settings s;
    s.nFeeMode = c.nFeeMode;
    s.nFeeRate = c.nFeeRate;
    s.nFixedCharge = c.nFixed;
    ASSERT_EQ(1, Start(g, &nErr, s)) << c.pszName;
    ASSERT_NE(0, g.m_nSilverStake);
    std::vector<BYTE> buf = ResultBuffer(g);
    // The plain table logic's result is 560 bytes against 2420 for the level game, so only fields
    // inside those 560 bytes may be read through the record pointer.
    ASSERT_EQ(560u, buf.size());
    ASSERT_EQ(1, g.EndRound(buf.data(), (int)buf.size(), 0, FALSE, NULL));
    GameResultRecord* r = AsResult(buf);
    EXPECT_EQ(Row(c.anSilverChange), Row(r->anSilverChange)) << c.pszName;
    EXPECT_EQ(Row(c.anFee), Row(r->anFee)) << c.pszName;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(c.anSilver[i], r->anSilverBefore[i]);
      EXPECT_EQ(c.anSilver[i] + c.anSilverChange[i], g.m_apPlayers[i]->m_nSilver) << c.pszName;
      EXPECT_EQ(1000 + c.anChanges[i], g.m_apPlayers[i]->m_nScore) << "score is not voided";
    }
  }
}

TEST(SettlementResult, NoScoreRoundKeepsThePlayers) {
  CFixedChangeLogic g(0, {300, -300, 300, -300});
  SeatFour(g, 1000, 1000, 1000, 1000);
  int nErr = -1;
  ASSERT_EQ(1, Start(g, &nErr));
  std::vector<BYTE> buf = ResultBuffer(g);
  // The TRUE argument makes the round count for nothing, although the rule still offers changes of
  // 300.
  ASSERT_EQ(1, g.EndRound(buf.data(), (int)buf.size(), 0, TRUE, NULL));
  GameResultRecord* r = AsResult(buf);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(0, r->anScoreChange[i]);
    EXPECT_EQ(0, r->anSilverChange[i]);
    EXPECT_EQ(g.m_apPlayers[i]->m_nLevel, r->anNewPlayerLevel[i]);
    EXPECT_EQ(1000, g.m_apPlayers[i]->m_nSilver);
    EXPECT_EQ(1000, g.m_apPlayers[i]->m_nScore);
  }
}

// This game's round: the defenders took no points, so the banker's side rises three levels
// and wins 3 units of score and silver from each defender.
TEST(SettlementResult, VornRoundSettlesLevelUnits) {
  // Declared before the logic, so both outlive it and need no detaching at the end.
  round_test::CSeededRandom random(7);
  round_test::CStepClock clock;
  auto p = MakeLogic(CALCULATOR_OPTIONS);
  p->SetRandom(&random);
  p->SetClock(&clock);
  SeatFour(*p, 5000, 5000, 5000, 5000, 250);  // base score 10 from level 5
  int nErr = -1;
  Settings s;
  s.nStakeFactor = 2;  // x 2^floor(log2 50) = 32 x (table 1 / 10 + 1)
  s.nFeeMode = 6;
  s.nFeeRate = 1;
  ASSERT_EQ(1, Start(*p, &nErr, s));
  ASSERT_EQ(10, p->m_nBaseScore);
  ASSERT_EQ(64, p->m_nSilverStake);
  int nBanker = p->m_nBanker;
  // No trick is played; the end state is set by hand, which leaves the defenders with no points.
  p->m_nEndKind = END_PLAYED_OUT;
  CLevelTitleMap titles;
  LevelTitleEntry e = {};
  strcpy(e.szTitle, "一二三四五六七八九");  // 18 bytes: cut to 7 characters
  // Winners end at 280 and losers at 220, and both scores are still in level 5, so one entry
  // serves all four chairs.
  titles[5] = e;
  std::vector<BYTE> buf = ResultBuffer(*p);
  ASSERT_EQ(2420u, buf.size());
  ASSERT_EQ(1, p->EndRound(buf.data(), (int)buf.size(), nBanker, FALSE, &titles));
  GameResultRecord* r = AsResult(buf);
  EXPECT_EQ(4, r->nChairs);
  EXPECT_EQ(1, r->nRound);
  EXPECT_EQ(nBanker, r->nBanker);
  EXPECT_EQ(1, r->bBankerSideWon);
  EXPECT_EQ((nBanker + 2) % 4, r->nNextBanker);
  for (int c = 0; c < 4; ++c) {
    bool bBankerSide = c % 2 == nBanker % 2;
    EXPECT_EQ(bBankerSide ? 3 : -3, r->anLevelUnits[c]) << c;
    EXPECT_EQ(bBankerSide ? 30 : -30, r->anScoreChange[c]);
    // 3 units x stake 64 = 192, and its one whole hundred costs the winner a fee of 1.
    EXPECT_EQ(bBankerSide ? 192 - 1 : -192, r->anSilverChange[c]) << "fee 1 per 100 won";
    EXPECT_EQ(bBankerSide ? 1 : 0, r->anFee[c]);
    EXPECT_EQ(250 + r->anScoreChange[c], p->m_apPlayers[c]->m_nScore);
    EXPECT_EQ(5000 + r->anSilverChange[c], p->m_apPlayers[c]->m_nSilver);
    EXPECT_EQ(LevelIndex(250 + r->anScoreChange[c], 1), r->anNewPlayerLevel[c]);
    EXPECT_EQ(r->anScoreChange[c], r->anScoreHistory[c][0]);
  }
  for (int c = 0; c < 4; ++c) EXPECT_STREQ("一二三四五六七", r->aszTitle[c]);  // 220 and 280
  EXPECT_EQ(p->CalcSilverStake(2), r->nResultStake);
}

}  // namespace
