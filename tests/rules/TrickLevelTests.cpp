// Tricks, the play comparison, last-trick multiples, the level change and the next banker.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "rules/GameRecords.h"
#include "RoundTestUtil.h"

using namespace round_test;

namespace {

// Builds a zeroed buffer of exactly one record, so callers can pass data() and size() together.
// Only the defenders' points are set; the end kind and the level units stay 0 unless a test fills
// them in.
std::vector<BYTE> ResultWithDefenders(int nPoints) {
  std::vector<BYTE> buf(sizeof(GameResultRecord), 0);
  ((GameResultRecord*)buf.data())->nDefenderPoints = nPoints;
  return buf;
}

// Each row gives the levels gained and who gains them: with bTakeBank 0 the banker's side rises,
// with 1 the defenders do. At 160 to 239 points the bank changes hands but nobody rises.
TEST(LevelChange, DefendersPointsTable) {
  struct { int nPoints, nLevels, bTakeBank; } cases[] = {
      {0, 3, 0},   {1, 2, 0},   {79, 2, 0},  {80, 1, 0},  {159, 1, 0},
      {160, 0, 1}, {239, 0, 1}, {240, 1, 1}, {400, 3, 1},
      {-30, 3, 0},  // the last trick's deduction can go below zero: counts as 0
  };
  for (auto& c : cases) {
    auto p = MakeLogic(0);
    p->m_nBanker = 1;
    // With banker 1, chairs 1 and 3 form one side and 0 and 2 the other. All start at 2, so a
    // final level is 2 plus the gain.
    for (int ch = 0; ch < 4; ++ch) p->m_anChairLevel[ch] = 2;
    std::vector<BYTE> res = ResultWithDefenders(c.nPoints);
    // Starting at -1, a value no row expects, makes the check of bTake fail if CalcLevelChange
    // leaves it unwritten.
    int bTake = -1, nWraps = -1;
    EXPECT_EQ(c.nLevels, p->CalcLevelChange(res.data(), (int)res.size(), &bTake)) << c.nPoints;
    EXPECT_EQ(c.bTakeBank, bTake) << c.nPoints;
    p->ApplyLevelChange(res.data(), (int)res.size(), &bTake, &nWraps);
    // 0 points: the banker's side goes to 2 + 3 = 5 and the defenders stay at 2. 400 points: the
    // defenders reach 5 and the banker's side stays at 2.
    int nBankerSide = c.bTakeBank ? 2 : 2 + c.nLevels, nDefenders = c.bTakeBank ? 2 + c.nLevels : 2;
    EXPECT_EQ(nBankerSide, p->m_anChairLevel[1]) << c.nPoints;
    EXPECT_EQ(nBankerSide, p->m_anChairLevel[3]) << c.nPoints;
    EXPECT_EQ(nDefenders, p->m_anChairLevel[0]) << c.nPoints;
    EXPECT_EQ(nDefenders, p->m_anChairLevel[2]) << c.nPoints;
    // Level deltas: the banker's side against the defenders, opposite signs.
    int anUnits[8] = {};
    p->CalcLevelDeltas(res.data(), (int)res.size(), 0, anUnits);
    // Taking the bank counts as one unit on top of the levels, so 160 points give the defenders 1
    // although they gain no level, and 240 give 2. When the bank is kept, 79 points give them -2.
    int nDefenderUnits = c.bTakeBank ? c.nLevels + 1 : -c.nLevels;
    EXPECT_EQ(nDefenderUnits, anUnits[0]) << c.nPoints;
    EXPECT_EQ(-nDefenderUnits, anUnits[1]) << c.nPoints;
  }
}

// Levels are rank numbers, with 13 the ace. The wrap goes from 13 to 2, not to 1, which is why 12
// plus 3 steps runs 13, 2, 3. A stop discards the steps left over: from 8 with two steps the rise
// ends at 9.
TEST(LevelChange, AdvanceLevelAcrossTheAceAndWithStops) {
  struct { DWORD dwOption; int nFrom, n, nTo, nWraps; } cases[] = {
      {0, 12, 3, 3, 1},         // K, A, then the lowest level (wrap), then 3
      {0, 13, 1, 2, 1},
      {0x10000, 8, 2, 9, 0},    // stops at the 10
      {0x10000, 10, 3, 12, 0},  // stops at the king
      {0x4000, 12, 3, 2, 1},    // the rise ends at the wrap
      {0, 5, 0, 5, 0},
  };
  for (auto& c : cases) {
    auto p = MakeLogic(c.dwOption);
    p->m_anChairLevel[0] = c.nFrom;
    int nWraps = 0;
    EXPECT_EQ(c.nTo, p->AdvanceLevel(0, c.n, &nWraps)) << c.dwOption << " " << c.nFrom;
    EXPECT_EQ(c.nWraps, nWraps) << c.dwOption << " " << c.nFrom;
  }
}

// The flag decides, not the points: the same record with 100 points keeps the bank on the banker's
// side with FALSE and passes it with TRUE. The turn runs downwards, so the next defender after
// chair 1 is chair 0.
TEST(LevelChange, NextBankerKeepsOrPassesTheBank) {
  auto p = MakeLogic(0);
  p->m_nBanker = 1;
  std::vector<BYTE> res = ResultWithDefenders(100);
  EXPECT_EQ(3, p->GetNextBanker(res.data(), (int)res.size(), FALSE)) << "the partner";
  EXPECT_EQ(0, p->GetNextBanker(res.data(), (int)res.size(), TRUE)) << "next defender in turn";
  // A banker number outside the four chairs falls back to chair 0.
  p->m_nBanker = 6;
  EXPECT_EQ(0, p->GetNextBanker(res.data(), (int)res.size(), FALSE));
}

// Each chair gets its level units times the stake: chair 0 has -2 * 10 = -20 in score, chair 1 has
// 2 * 3 = 6 in silver.
TEST(LevelChange, ScoresFollowTheLevelUnitsUnlessTheRoundWasADraw) {
  auto p = MakeLogic(0);
  p->m_nBaseScore = 10;
  p->m_nSilverStake = 3;
  std::vector<BYTE> res = ResultWithDefenders(0);
  GameResultRecord* r = (GameResultRecord*)res.data();
  const int units[4] = {-2, 2, -2, 2};
  memcpy(r->anLevelUnits, units, sizeof(units));
  int anScore[8] = {}, anSilver[8] = {};
  EXPECT_EQ(1, p->AdjustResultScores(r, (int)res.size(), anScore, anSilver));
  EXPECT_EQ(-20, anScore[0]);
  EXPECT_EQ(6, anSilver[1]);
  r->nEndKind = 0x2;
  // The marker 5 shows that a draw returns 0 and leaves the output as it was, rather than writing
  // zeros.
  anScore[0] = 5;
  EXPECT_EQ(0, p->AdjustResultScores(r, (int)res.size(), anScore, anSilver));
  EXPECT_EQ(5, anScore[0]);
  // Stakes near the top of 32 bits saturate instead of wrapping.
  r->nEndKind = 0;
  // -2 * 0x40000000 is exactly INT_MIN, the lowest value that still fits. 2 * 0x50000000 is
  // 2684354560, above INT_MAX, so the silver is held at the limit.
  p->m_nBaseScore = 0x40000000;
  p->m_nSilverStake = 0x50000000;
  EXPECT_EQ(1, p->AdjustResultScores(r, (int)res.size(), anScore, anSilver));
  EXPECT_EQ(INT_MIN, anScore[0]);
  EXPECT_EQ(INT_MAX, anSilver[1]);
}

// For pairs, triples, quads and their pair or triple tractors the multiple equals the number of
// cards. A throw, a quad tractor and an invalid play count once however many cards they hold.
TEST(LastTrick, MultipleForEveryPlayType) {
  struct { int nType, nCards, nMultiple; } cases[] = {
      {CT_SINGLE, 1, 1},         {CT_PAIR, 2, 2},          {CT_TRIPLE, 3, 3},
      {CT_QUAD, 4, 4},           {CT_PAIR_TRACTOR, 4, 4},  {CT_PAIR_TRACTOR, 6, 6},
      {CT_TRIPLE_TRACTOR, 6, 6}, {CT_TRIPLE_TRACTOR, 9, 9}, {CT_THROW, 5, 1},
      {CT_QUAD_TRACTOR, 8, 1},   {CT_ERROR, 0, 1},
  };
  for (auto& c : cases)
    EXPECT_EQ(c.nMultiple, CVornLogic::LastTrickMultiple(c.nType, c.nCards)) << c.nType;
}

// Plays pick the named kinds from the active chair.
struct TrickFixture {
  std::unique_ptr<CVornLogic> p = MakeLogic();
  // The named hands are set after the full deal, so they are what the chairs hold when play
  // starts. The leader is set last.
  void Setup(int nTrump, int nLevel, int nLeader, const char* hands[4]) {
    DealIdentity(*p);
    p->m_nTrumpSuit = nTrump;
    p->m_nLevel = nLevel;
    p->m_nBanker = 0;
    SetHands(*p, hands);
    p->SetActiveChair(nLeader);
  }
  // Plays for whichever chair is active, so a test must list the cards in turn order: chair 0,
  // then 3, 2, 1. A failed ASSERT leaves only this helper; the test itself runs on.
  void Play(const char* cards) {
    int c = p->GetActiveChair();
    std::vector<int> want = Counts(cards);
    int ids[PLAY_BUFFER];
    ASSERT_EQ((int)Ids(cards).size(), p->PickCardsByCount(want.data(), ids, c)) << cards;
    int nType = p->GetCardType(ids, PLAY_BUFFER, p->m_nTrumpSuit, p->m_nLevel);
    p->RemovePlayedCards(c, ids);
    p->StorePlayedCards(c, ids, nType);
    p->AddTrickPoints(c, ids, PLAY_BUFFER);
    // Must come last: after the fourth play the active chair is the trick's winner, which needs
    // the stored plays and the trick's points to be complete.
    p->AdvanceTurn();
  }
};

TEST(Tricks, TheHighestCardOfTheLedSuitOrATrumpWins) {
  TrickFixture f;
  const char* hands[4] = {"T0 50", "92 A2", "T0 K0", "K0 A1"};
  f.Setup(1, 3, 0, hands);
  f.Play("T0");  // chair 0 leads
  f.Play("K0");  // chair 3
  f.Play("T0");  // chair 2
  f.Play("92");  // chair 1 discards
  EXPECT_EQ(3, f.p->GetActiveChair()) << "the king wins";
  // Two tens and a king are worth 10 each; the discarded 9 adds nothing.
  EXPECT_EQ(30, f.p->m_anCapturedPoints[3]);
  f.Play("A1");  // chair 3 leads the trump suit's ace
  f.Play("K0");
  f.Play("A2");
  f.Play("50");
  EXPECT_EQ(3, f.p->GetActiveChair());
}

// The second card in each hand keeps this from being the last trick, so the four kings count 4 *
// 10 = 40 with no last-trick rule involved.
TEST(Tricks, EqualCardsKeepTheEarlierPlay) {
  TrickFixture f;
  const char* hands[4] = {"K0 20", "K0 30", "K0 40", "K0 60"};
  f.Setup(1, 3, 2, hands);
  for (int i = 0; i < 4; ++i) f.Play("K0");
  EXPECT_EQ(2, f.p->GetActiveChair());
  EXPECT_EQ(40, f.p->m_anCapturedPoints[2]);
  EXPECT_EQ(4, f.p->m_anCapturedCount[2]);
}

TEST(Tricks, WrapTractorRanksBelowThreesAndFours) {
  auto p = MakeLogic();
  // Trump suit 0, level 6: A0 A0 20 20 against 30 30 40 40 of trumps.
  std::vector<int> wrap = Counts("A0 A0 20 20"), low = Counts("30 30 40 40");
  // A negative result means the first play loses. Both argument orders are tried, so the sign must
  // turn with them. The ace does not lift the wrap tractor, although as a single card it beats the
  // 4.
  EXPECT_LT(p->ComparePlays(wrap.data(), CT_PAIR_TRACTOR, low.data(), CT_PAIR_TRACTOR, 0, 6), 0);
  EXPECT_GT(p->ComparePlays(low.data(), CT_PAIR_TRACTOR, wrap.data(), CT_PAIR_TRACTOR, 0, 6), 0);
  // A quad of the class beats a pair tractor; a plain quad does not beat a trump tractor.
  std::vector<int> quad = Counts("90 90 90 90"), plain = Counts("92 92 92 92");
  EXPECT_LT(p->ComparePlays(low.data(), CT_PAIR_TRACTOR, quad.data(), CT_QUAD, 0, 6), 0);
  EXPECT_GT(p->ComparePlays(low.data(), CT_PAIR_TRACTOR, plain.data(), CT_QUAD, 0, 6), 0);
}

TEST(Tricks, LastTrickCountsTwiceForAPairOfTens) {
  // Banker 0. Led by chair 1 (a defender) or chair 0 (the banker); the leader keeps the trick.
  struct { int nLeader; const char* plays[4]; } cases[] = {
      {1, {"T1 T1", "T1 T1", "33 33", "32 32"}},
      {0, {"T1 T1", "33 33", "32 32", "T1 T1"}},
  };
  for (auto& c : cases) {
    TrickFixture f;
    // Two cards per chair, played as pairs, make the first trick the last one too.
    const char* hands[4] = {"T1 T1", "T1 T1", "32 32", "33 33"};
    f.Setup(0, 5, c.nLeader, hands);
    for (const char* play : c.plays) f.Play(play);
    EXPECT_EQ(c.nLeader, f.p->GetActiveChair());
    // Holds the points before the multiple: four tens are 40, and the pair's multiple of 2 brings
    // the captured points to 80.
    EXPECT_EQ(40, f.p->m_nLastTrickPoints);
    EXPECT_EQ(2, f.p->m_nTrickMultiplier);
    EXPECT_EQ(80, f.p->m_anCapturedPoints[c.nLeader]);
    // When the banker wins the last trick, the same 80 is also taken from a defender. This is how
    // the defenders' total can fall below zero, as in the -30 row of the level table.
    if (c.nLeader == 0) {
      EXPECT_EQ(-80, f.p->m_anCapturedPoints[1]) << "the chair after the winner";
    }
    // Only bit 0x1 is compared; the other bits of the result are left open.
    EXPECT_EQ(0x1, f.p->CheckRoundOver(c.nLeader, 0, 0) & 0x1);
  }
}

}  // namespace
