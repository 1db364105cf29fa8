// Series of whole rounds driven the way the game server drives them: StartRound, the calls,
// every trick by automatic players, EndRound, StartNextRound. Every settlement must move no
// more silver than the losers can pay and never create silver.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TableTestUtil.h"

using namespace table_test;
using round_test::CSeededRandom;
using round_test::CStepClock;

namespace {

#ifdef _WIN32
// Plays seeded series of consecutive rounds at one table, so the silver and scores left by one
// settlement are what the next round starts from. One generator serves the logic; a second draws
// the holdings, the stake and fee settings, and whether a chair calls. Each round runs through
// start, calls, tricks, EndRound, the settlement check and StartNextRound, under settings that
// stay the same for the whole series. The test finally requires enough silver movements and at
// least one fee, so that the checks were not passed on zeros.
const int kSeries = 6;  // under Wine
const int kRoundsPerSeries = 8;
#else
const int kSeries = 16;
const int kRoundsPerSeries = 10;
#endif

// The draw in the constructor takes a remainder of 6, which must match the length of this list.
const int kFeeModes[] = {0, 1, 6, 7, 8, 9};

class CSeries {
 public:
  explicit CSeries(DWORD dwSeed) : m_random(dwSeed), m_draw(dwSeed * 7 + 1) {
    // Decides which loss cap the logic applies and which one CheckSettlement expects, so the
    // option bit and this flag must agree.
    m_bOwnHolding = m_draw.NextWord() % 2;
    p = round_test::MakeLogic(CALCULATOR_OPTIONS | (m_bOwnHolding ? 0x4000000 : 0));
    p->SetRandom(&m_random);
    p->SetClock(&m_clock);
    for (int c = 0; c < 4; ++c)
      Seat(*p, c, 301 + c, (int)(m_draw.NextWord() % 3000), (int)(m_draw.NextWord() % 4000));
    m_settings.nStakeFactor = 1 + (int)(m_draw.NextWord() % 4);
    m_settings.nFeeMode = kFeeModes[m_draw.NextWord() % 6];
    m_settings.nFeeRate = 1 + (int)(m_draw.NextWord() % 3);
    m_settings.nFixedCharge = (int)(m_draw.NextWord() % 60);
    m_settings.nStakeLimit = (int)(m_draw.NextWord() % 3) * 40;
    m_settings.nChargeRate = 50 + (int)(m_draw.NextWord() % 200);
    m_settings.nChargeThreshold = (int)(m_draw.NextWord() % 1500);
  }

  void Calls() {
    int l = p->m_nLevel;
    for (int c = 0; c < 4; ++c) {
      int nBestSuit = 0, nBest = 0;
      for (int s = 0; s < 4; ++s)
        if (p->m_aanHandCounts[c][s * 14 + l] > nBest) nBest = p->m_aanHandCounts[c][s * 14 + l], nBestSuit = s;
      CallMainRequest req = {};
      req.nChair = c;
      // A word is drawn only when the chair has a level card; about half of those chairs stay
      // silent, so a round may have no call at all.
      if (nBest > 0 && m_draw.NextWord() % 2) {
        req.nSuit = nBestSuit;
        req.nRank = l;
        req.nCard = p->MakeCardId(nBestSuit, l);
        req.nCount = nBest;
        p->CheckCallMain(&req);
      }
      req.nCount = 0;
      ASSERT_EQ(1, p->CheckCallMain(&req));
    }
    ASSERT_EQ(1, p->EndCallPhase());
  }

  void PlayTricks() {
    int nLast = -1;
    for (int nTrick = 0; nTrick < 54; ++nTrick) {
      for (int i = 0; i < 4; ++i) {
        PlayCardsRecord rec = {};
        rec.nChair = nLast = p->GetActiveChair();
        p->ChooseAutoPlay(&rec);
        int anOut[PLAY_BUFFER];
        // Leads are automatic too, so a forced play after a failed throw is not expected and each
        // play must be accepted at once.
        ASSERT_EQ(1, p->ValidatePlay(rec.nChair, rec.anCards, rec.nCount, rec.nType, anOut));
        p->RemovePlayedCards(rec.nChair, rec.anCards);
        p->StorePlayedCards(rec.nChair, rec.anCards, rec.nType);
        p->BeginPlayPhase();
        p->AddTrickPoints(rec.nChair, rec.anCards, PLAY_BUFFER);
        p->AdvanceTurn();
      }
      if (p->GetHandCount(p->GetActiveChair()) == 0) break;
    }
    ASSERT_EQ(END_PLAYED_OUT, p->CheckRoundOver(nLast, 0, 0) & END_PLAYED_OUT);
  }

  void CheckSettlement(const GameResultRecord& r) {
    int nMode = m_settings.nFeeMode;
    long long llSilver = 0, llScore = 0;
    int anHolding[4], nSmallest = 0;
    for (int c = 0; c < 4; ++c) {
      // The change is net of the fee, so adding the fee back gives what the chair won or lost: 294
      // + 6 = 300.
      llSilver += (long long)r.anSilverChange[c] + r.anFee[c];
      llScore += r.anScoreChange[c];
      // From mode 7 on the fee is charged before the round, so only the rest can be lost: 150 held
      // less a charge of 100 leaves 50.
      anHolding[c] = r.anSilverBefore[c] - (nMode >= 7 ? r.anFee[c] : 0);
      if (c == 0 || anHolding[c] < nSmallest) nSmallest = anHolding[c];
    }
    ASSERT_LE(llSilver, 0) << "silver was created";
    ASSERT_EQ(0, llScore) << "scores are zero-sum";
    for (int c = 0; c < 4; ++c) {
      int nCap = m_bOwnHolding ? anHolding[c] : nSmallest;
      ASSERT_GE(r.anSilverChange[c] + r.anFee[c], -nCap) << "chair " << c << " paid too much";
      ASSERT_GE(r.anFee[c], 0);
      ASSERT_EQ(r.anSilverBefore[c] + r.anSilverChange[c], p->m_apPlayers[c]->m_nSilver);
      ASSERT_GE(p->m_apPlayers[c]->m_nSilver, 0);
      ASSERT_EQ(r.anScoreBefore[c] + r.anScoreChange[c], p->m_apPlayers[c]->m_nScore);
    }
    // The expected stake is worked out here from the silver left after the settlement, not taken
    // from the stake the round was played for.
    ASSERT_EQ(p->CalcSilverStake(m_settings.nStakeFactor), r.nResultStake);
    for (int c = 0; c < 4; ++c) {
      if (r.anSilverChange[c] != 0) m_nSilverMoves++;
      if (r.anFee[c] != 0) m_nFees++;
    }
  }

  void Run() {
    for (int nRound = 1; nRound <= kRoundsPerSeries; ++nRound) {
      int nErr = -1;
      ASSERT_EQ(1, Start(*p, &nErr, m_settings)) << "round " << nRound;
      ASSERT_EQ(nRound, p->m_nRound);
      for (int c = 0; c < 4; ++c) p->m_anChairFactor[c] = 1;
      ASSERT_NO_FATAL_FAILURE(Calls());
      ASSERT_NO_FATAL_FAILURE(PlayTricks()) << "round " << nRound;
      std::vector<BYTE> buf = ResultBuffer(*p);
      ASSERT_EQ(1, p->EndRound(buf.data(), (int)buf.size(), p->m_nBanker, FALSE, NULL));
      // Checked before StartNextRound, which is handed the same buffer.
      ASSERT_NO_FATAL_FAILURE(CheckSettlement(*AsResult(buf))) << "round " << nRound;
      m_clock.m_dwNow += 90000;
      ASSERT_EQ(1, p->StartNextRound(buf.data(), (int)buf.size()));
    }
  }

  CSeededRandom m_random;
  CSeededRandom m_draw;
  CStepClock m_clock;
  std::unique_ptr<CVornLogic> p;
  Settings m_settings;
  BOOL m_bOwnHolding;
  int m_nSilverMoves = 0;
  int m_nFees = 0;
};

TEST(SeriesSelfPlay, SettlementsStayZeroSumAndCapped) {
  int nSilverMoves = 0, nFees = 0;
  for (int i = 0; i < kSeries; ++i) {
    CSeries series(500 + i);
    ASSERT_NO_FATAL_FAILURE(series.Run()) << "seed " << 500 + i << " fee mode "
                                          << series.m_settings.nFeeMode;
    nSilverMoves += series.m_nSilverMoves;
    nFees += series.m_nFees;
  }
  // the series must really have settled silver and fees for the checks to mean anything
  EXPECT_GT(nSilverMoves, kSeries * kRoundsPerSeries);
  EXPECT_GT(nFees, 0);
}

}  // namespace
