// Round start: every refusal code from a table that triggers it, how far a refused start has
// counted the round, what a successful start sets up, and the step between two rounds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "TableTestUtil.h"

using namespace table_test;
using round_test::MakeLogic;

namespace {

// Seats four players, calls Start with chosen limits and compares both the return code and the
// state left behind. A refusal does not undo what was done before it, so the tests pin down which
// counters had already moved. Start counts the round and each chair's rounds played, while
// StartNextRound only carries the result record over and clears the status and the deck. A series
// therefore alternates the two calls, with EndRound filling the result between them where a test
// needs it.
struct RefusalCase {
  const char* pszName;
  int nCode, nErrChair;  // -9 = not written
  BOOL bCounted;         // the round number, start tick and settings moved
  // A chair that has been emptied is given as -1.
  int anRounds[4];       // each chair's rounds played afterwards
};

// An empty chair refuses before anything moves; every later refusal has counted the round,
// and the round limit's refusal the chairs up to the offending one.
TEST(RoundStart, RefusalsCountTheRoundAsFarAsTheChecksWent) {
  const RefusalCase kCases[] = {
      {"empty chair", -10010, 2, FALSE, {4, 4, -1, 4}},
      {"too little silver", -10001, 1, TRUE, {4, 4, 4, 4}},
      {"score too low", -10100, 3, TRUE, {4, 4, 4, 4}},
      {"score too high", -10200, 0, TRUE, {4, 4, 4, 4}},
      {"rounds played", -10300, 2, TRUE, {5, 5, 11, 4}},
      {"table rounds", -10400, -9, TRUE, {5, 5, 5, 5}},
  };
  for (const RefusalCase& c : kCases) {
    round_test::CStepClock clock;
    auto p = MakeLogic();
    p->SetClock(&clock);
    SeatFour(*p, 500, 500, 500, 500, 1000);
    for (int i = 0; i < 4; ++i) p->m_apPlayers[i]->m_nRoundsPlayed = 4;
    // Differs from the 9 requested below, so the test can tell whether the refused start stored
    // its settings.
    p->m_anRoundSettings[RS_FEE_RATE] = 77;  // settings of an earlier round
    p->m_nRound = 5;
    p->m_dwRoundStartTick = 1234;
    Settings s;
    s.nMinSilver = 100;
    s.nFeeRate = 9;
    s.nMinScore = 0;
    s.nMaxScore = 5000;
    s.nPlayerRoundLimit = 10;
    // The round goes from 5 to 6 before the check, so a limit of 5 refuses while 10 lets the other
    // cases through.
    s.nTableRoundLimit = c.nCode == -10400 ? 5 : 10;
    switch (c.nCode) {
      case -10010:
        // This player sits in chair 2, the chair the refusal must name.
        p->RemovePlayer(103, TRUE);
        break;
      case -10001:
        // One below the minimum of 100; the score cases likewise lie just outside the range 0 to
        // 5000.
        p->m_apPlayers[1]->m_nSilver = 99;
        p->m_apPlayers[3]->m_nSilver = 0;  // the first offending chair is named
        break;
      case -10100:
        p->m_apPlayers[3]->m_nScore = -1;
        break;
      case -10200:
        p->m_apPlayers[0]->m_nScore = 5001;
        break;
      case -10300:
        // The start raises the count to 11 first and then compares it with the limit of 10. Chairs
        // 0 and 1 have by then gone from 4 to 5, and chair 3 is not reached.
        p->m_apPlayers[2]->m_nRoundsPlayed = 10;
        break;
    }
    // A marker that is no chair, so a refusal that names no chair, as the table limit's, can be
    // seen to leave it alone.
    int nErr = -9;
    // Moves the clock to a tick different from the 1234 set above, so a renewed start tick is
    // recognizable.
    clock.m_dwNow += 1000;
    EXPECT_EQ(c.nCode, Start(*p, &nErr, s)) << c.pszName;
    EXPECT_EQ(c.nErrChair, nErr) << c.pszName;
    EXPECT_EQ(c.bCounted ? 6 : 5, p->m_nRound) << c.pszName;
    EXPECT_EQ(c.bCounted ? clock.m_dwNow : 1234u, p->m_dwRoundStartTick) << c.pszName;
    EXPECT_EQ(c.bCounted ? 9 : 77, p->m_anRoundSettings[RS_FEE_RATE]) << c.pszName;
    for (int i = 0; i < 4; ++i) {
      int nRounds = p->m_apPlayers[i] ? p->m_apPlayers[i]->m_nRoundsPlayed : -1;
      EXPECT_EQ(c.anRounds[i], nRounds) << c.pszName << ", chair " << i;
    }
    EXPECT_EQ(0u, p->m_dwStatus & 0x1) << c.pszName << ": the round is not playing";
    EXPECT_EQ(0, p->m_nDeckCount) << c.pszName << ": nothing was dealt";
    p->SetClock(NULL);
  }
}

TEST(RoundStart, SilverChecksOnlyInSilverGames) {
  struct { DWORD dwTableOption, dwChairOption; int nResult; BOOL bStake; } kCases[] = {
      {0, 0x4, -10001, TRUE},         // a silver game sets the stake and checks the silver
      {0x400000, 0x4, 1, FALSE},      // the table option skips stake and check
      {0, 0x0, 1, FALSE}};            // not every chair plays for silver
  for (const auto& c : kCases) {
    auto p = MakeLogic(CALCULATOR_OPTIONS | c.dwTableOption);
    // Chair 2 alone has less than the required 2000, so a start that succeeds has skipped the
    // silver check.
    for (int i = 0; i < 4; ++i) Seat(*p, i, 11 + i, 100, i == 2 ? 1000 : 5000, c.dwChairOption);
    Settings s;
    s.nMinSilver = 2000;
    int nErr = -1;
    EXPECT_EQ(c.nResult, Start(*p, &nErr, s)) << std::hex << c.dwTableOption;
    // Without this the comparison below would also hold if the stake and the calculation were both
    // 0.
    if (c.bStake) {
      EXPECT_GT(p->m_nSilverStake, 0);
    }
    EXPECT_EQ(c.bStake ? p->CalcSilverStake(s.nStakeFactor) : 0, p->m_nSilverStake);
  }
}

TEST(RoundStart, StartSetsUpTheRound) {
  round_test::CSeededRandom random(3);
  // The clock moves only when a test changes it, so the start tick can be compared exactly after
  // the call.
  round_test::CStepClock clock;
  auto p = MakeLogic();
  p->SetRandom(&random);
  p->SetClock(&clock);
  SeatFour(*p, 800, 900, 5000, 1000, 250);
  p->m_nTableNo = 12;
  Settings s;
  s.nStakeFactor = 3;
  s.nFeeMode = 6;
  s.nDurationCap = 900;
  int nErr = -1;
  ASSERT_EQ(1, Start(*p, &nErr, s));
  EXPECT_EQ(-1, nErr);
  EXPECT_EQ(1, p->m_nRound);
  EXPECT_EQ(clock.m_dwNow, p->m_dwRoundStartTick);
  EXPECT_EQ(10, p->m_nBaseScore);         // the lowest score 250 is at level 5
  // The factor 3 times 8 times 2 gives a stake of 48.
  EXPECT_EQ(3 * 8 * 2, p->m_nSilverStake);  // 800 -> 8, table 12 -> x2
  EXPECT_EQ(900, p->m_anRoundSettings[RS_DURATION_CAP]);
  EXPECT_EQ(6, p->m_anRoundSettings[RS_FEE_MODE]);
  EXPECT_TRUE(p->m_bAllChairsOption4);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(1, p->m_apPlayers[c]->m_nRoundsPlayed);
    EXPECT_EQ(54, p->GetHandCount(c));
    // Partners sit opposite each other: chairs 0 and 2 are team 0, chairs 1 and 3 team 1.
    EXPECT_EQ(c % 2, p->m_anTeam[c]);
  }
  for (int d = 0; d < 4; ++d) EXPECT_TRUE(p->m_anDice[d] >= 1 && p->m_anDice[d] <= 6);
  EXPECT_EQ(0x1u, p->m_dwStatus & 0x1);
  EXPECT_EQ(p->m_nBanker, p->GetActiveChair());
  EXPECT_EQ(1, p->m_nSeriesCount);
  // The length is bounded by the array, so a missing terminator fails the test instead of reading
  // on.
  EXPECT_EQ(30u, strnlen(p->m_szRoundId, sizeof(p->m_szRoundId)));
}

TEST(RoundStart, PlayerRoundLimitRefusesTheFourthStart) {
  auto p = MakeLogic();
  SeatFour(*p, 1000, 1000, 1000, 1000);
  Settings s;
  s.nPlayerRoundLimit = 3;
  int nErr = -1;
  for (int nRound = 1; nRound <= 3; ++nRound) {
    ASSERT_EQ(1, Start(*p, &nErr, s)) << nRound;
    // No cards are played here; the end kind is set by hand so that EndRound can settle the round
    // at once.
    p->m_nEndKind = END_PLAYED_OUT;
    std::vector<BYTE> buf = ResultBuffer(*p);
    ASSERT_EQ(1, p->EndRound(buf.data(), (int)buf.size(), 0, FALSE, NULL));
    ASSERT_EQ(1, p->StartNextRound(buf.data(), (int)buf.size()));
  }
  // The fourth start raises chair 0 from 3 to 4, above the limit of 3, and stops there, so chair 0
  // is the one named.
  EXPECT_EQ(-10300, Start(*p, &nErr, s));
  EXPECT_EQ(0, nErr);
  EXPECT_EQ(4, p->m_nRound);
  EXPECT_EQ(4, p->m_apPlayers[0]->m_nRoundsPlayed) << "the refused start is counted";
  for (int c = 1; c < 4; ++c)
    EXPECT_EQ(3, p->m_apPlayers[c]->m_nRoundsPlayed) << "chairs after the offending one are not";
}

TEST(RoundStart, NextRoundTakesBankerLevelAndFlagsFromTheResult) {
  auto p = MakeLogic();
  SeatFour(*p, 1000, 1000, 1000, 1000);
  int nErr = -1;
  ASSERT_EQ(1, Start(*p, &nErr));
  p->m_nSeriesCount = 1;
  std::vector<BYTE> buf = ResultBuffer(*p);
  // The record is a view into buf, so the values written through it are what StartNextRound reads.
  GameResultRecord* r = AsResult(buf);
  r->nResultFlags = 0x2;
  r->nLevelWraps = 2;
  r->nNextBanker = 3;
  // Only the next banker's entry matters for the new level, here chair 3's.
  r->anChairLevel[3] = 9;
  ASSERT_EQ(1, p->StartNextRound(buf.data(), (int)buf.size()));
  EXPECT_EQ(3, p->m_nBanker);
  EXPECT_EQ(3, p->m_nDealStartChair);
  EXPECT_EQ(3, p->m_nFirstChair);
  EXPECT_EQ(9, p->m_nLevel);
  EXPECT_EQ(3, p->m_nTrumpSuit);
  // The series count 1 plus the record's two wraps gives 3.
  EXPECT_EQ(3, p->m_nSeriesCount) << "each level wrap counts in the series";
  EXPECT_EQ(0x2, p->m_nResultFlags);
  EXPECT_EQ(0u, p->m_dwStatus);
  EXPECT_EQ(0, p->m_nDeckCount);
  // Preparing the next round leaves the round number alone; the Start below raises it to 2.
  EXPECT_EQ(1, p->m_nRound);
  ASSERT_EQ(1, Start(*p, &nErr));
  EXPECT_EQ(2, p->m_nRound);
  EXPECT_EQ(3, p->m_nBanker) << "after the first round the banker stays";
  EXPECT_EQ(9, p->m_nLevel);
}

}  // namespace
