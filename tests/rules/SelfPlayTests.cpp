// Whole rounds played by four automatic players from random deals: every play must be legal
// for the server's check, no card may be lost or duplicated and the points add up to 400.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "rules/GameRecords.h"
#include "RoundTestUtil.h"

using namespace round_test;

namespace {

// Drives whole rounds of the rules class from the deal to the result record, with one seeded
// generator serving both the logic and the choice of leads, so a failing seed can be replayed
// alone. The fixture first makes the calls for the four chairs, then takes each play through
// choosing, validating, removing, storing, scoring and passing the turn, in that order. Cards that
// leave a hand are kept in a set, which is compared with the hands and the captured piles after
// each trick. The test repeats this for 300 consecutive seeds and then requires that some throws
// stood and some failed.
const int kRounds = 300;

class SelfPlay {
 public:
  explicit SelfPlay(DWORD dwSeed) : m_random(dwSeed), p(MakeLogic()) {
    p->SetRandom(&m_random);
    p->SetClock(&m_clock);
  }

  // A lead: the automatic player's single card, a throw of two cards of its class, or a
  // tractor or pair of that class when the chair has one.
  void ChooseLead(PlayCardsRecord& rec) {
    // The chair must already be set in rec. The automatic choice is made first, so each early
    // return below leaves a complete lead.
    p->ChooseAutoPlay(&rec);
    // One draw in four keeps the single card, one tries a throw and two try a tractor or pair.
    DWORD dwPick = m_random.NextWord() % 4;
    if (dwPick == 0) return;
    int t = p->m_nTrumpSuit, l = p->m_nLevel;
    int nClass = p->GetCardClass(rec.anCards[0], t, l);
    if (dwPick == 1) {
      int anHand[PLAY_BUFFER];
      int n = p->GetChairCards(rec.nChair, anHand, PLAY_BUFFER);
      for (int i = n - 1; i > 0; --i) {
        // Two cards of one kind would be a pair, so the second card of a throw must differ in kind
        // but share the class.
        if (p->GetCardClass(anHand[i], t, l) != nClass ||
            p->GetCardKind(anHand[i]) == p->GetCardKind(rec.anCards[0]))
          continue;
        rec.anCards[1] = anHand[i];
        rec.nCount = 2;
        rec.nType = p->GetCardType(rec.anCards, PLAY_BUFFER, t, l);
        break;
      }
      return;
    }
    // The finders get a copy, so nothing they do to the vector can reach the chair's real counts.
    int anHand[KIND_VECTOR], anOut[KIND_VECTOR] = {};
    memcpy(anHand, p->m_aanHandCounts[rec.nChair], sizeof(anHand));
    int nLength = 0;
    if (!p->FindTractor(2, 2, anHand, nClass, anOut, FALSE, &nLength, t, l) &&
        !p->FindSameKind(2, anHand, nClass, anOut, FALSE, t, l))
      return;
    p->PickCardsByCount(anOut, rec.anCards, rec.nChair);
    rec.nCount = CountValid(rec.anCards, PLAY_BUFFER);
    rec.nType = p->GetCardType(rec.anCards, PLAY_BUFFER, t, l);
  }

  void Calls() {
    for (int c = 0; c < 4; ++c) {
      GameStartRecord start;
      ASSERT_EQ(1928, p->FillChairStart(&start, sizeof(start), c, FALSE));
    }
    m_clock.m_dwNow += 60000;
    for (int c = 0; c < 4; ++c) {
      int nBestSuit = 0, nBest = 0;
      for (int s = 0; s < 4; ++s) {
        int n = p->m_aanHandCounts[c][s * 14 + p->m_nLevel];
        // The strict comparison keeps the lower suit on a tie: counts 2, 3, 3, 1 give suit 1.
        if (n > nBest) nBest = n, nBestSuit = s;
      }
      CallMainRequest req = {};
      req.nChair = c;
      if (nBest > 0) {
        req.nSuit = nBestSuit;
        req.nRank = p->m_nLevel;
        req.nCard = p->MakeCardId(nBestSuit, p->m_nLevel);
        req.nCount = nBest;
        ASSERT_EQ(1, p->CheckCallTime(&req));
        // The result is not asserted, because a call can lose to one made by an earlier chair.
        p->CheckCallMain(&req);
      }
      req.nCount = 0;
      ASSERT_EQ(1, p->CheckCallMain(&req));
    }
    ASSERT_EQ(1, p->EndCallPhase());
  }

  // A card sitting in two places fails the insert, and one that has vanished leaves the set short
  // of 216, which is four packs of 54.
  void CheckConservation() {
    std::set<int> seen;
    int nHeld = 0;
    for (int c = 0; c < 4; ++c) {
      int anHand[PLAY_BUFFER];
      int n = p->GetChairCards(c, anHand, PLAY_BUFFER);
      ASSERT_EQ(n, p->GetHandCount(c));
      nHeld += n;
      for (int i = 0; i < n; ++i) ASSERT_TRUE(seen.insert(anHand[i]).second) << anHand[i];
    }
    for (int nId : m_played) ASSERT_TRUE(seen.insert(nId).second) << "played twice " << nId;
    ASSERT_EQ(216u, seen.size());
    ASSERT_EQ(nHeld + (int)m_played.size(), 216);
    std::set<int> captured;
    int nCapturedPoints = 0, nPlayedPoints = 0;
    for (int c = 0; c < 4; ++c)
      for (int i = 0; i < p->m_anCapturedCount[c]; ++i) {
        int nId = p->m_aanCapturedCards[c][i];
        ASSERT_TRUE(m_played.count(nId)) << nId;
        ASSERT_TRUE(captured.insert(nId).second) << nId;
        nCapturedPoints += p->GetCardPoints(nId);
      }
    for (int nId : m_played) nPlayedPoints += p->GetCardPoints(nId);
    // Captured cards were shown to be a subset of the played ones, so equal sums mean that a
    // played card absent from the piles carries no points.
    ASSERT_EQ(nPlayedPoints, nCapturedPoints);
  }

  void Round() {
    p->m_nRound = 1;
    p->m_nTrumpSuit = p->GetInitTrumpSuit();
    p->m_nLevel = p->GetInitLevel();
    p->InitChairLevels();
    p->PrepareRound();
    ASSERT_TRUE(p->CheckDeck());
    p->SetPlayingStatus();
    ASSERT_NO_FATAL_FAILURE(Calls());
    // Read after the calls, since these can still change the trump suit.
    int t = p->m_nTrumpSuit, l = p->m_nLevel;
    int nLast = -1;
    // A hand holds 216 / 4 = 54 cards, so 54 tricks is the most, reached with single-card leads;
    // longer leads end the round through the break.
    for (int nTrick = 0; nTrick < 54; ++nTrick) {
      for (int i = 0; i < 4; ++i) {
        PlayCardsRecord rec = {};
        rec.nChair = nLast = p->GetActiveChair();
        if (i == 0)
          ChooseLead(rec);
        else
          p->ChooseAutoPlay(&rec);
        int anOut[PLAY_BUFFER];
        int nValid = p->ValidatePlay(rec.nChair, rec.anCards, rec.nCount, rec.nType, anOut);
        if (i == 0 && rec.nType == CT_THROW) ++(nValid == 1 ? m_nThrowsStood : m_nThrowsFailed);
        if (nValid == -1) {
          // A failed throw: the forced play is of the thrown kinds, and a legal lead.
          ASSERT_EQ(CT_THROW, rec.nType);
          ASSERT_GT(CountValid(anOut, PLAY_BUFFER), 0);
          int anThrown[KIND_VECTOR] = {}, anForced[KIND_VECTOR] = {};
          p->CountByKind(rec.anCards, PLAY_BUFFER, anThrown);
          p->CountByKind(anOut, PLAY_BUFFER, anForced);
          ASSERT_TRUE(ContainsCounts(anThrown, anForced, KIND_VECTOR));
          // The forced cards replace the throw, and count and type are worked out again, because
          // the second check must accept them as a lead in their own right.
          memcpy(rec.anCards, anOut, sizeof(anOut));
          rec.nCount = CountValid(anOut, PLAY_BUFFER);
          rec.nType = p->GetCardType(rec.anCards, PLAY_BUFFER, t, l);
          nValid = p->ValidatePlay(rec.nChair, rec.anCards, rec.nCount, rec.nType, anOut);
        }
        ASSERT_EQ(1, nValid) << "trick " << nTrick << " play " << i;
        int nType = p->GetCardType(rec.anCards, PLAY_BUFFER, t, l);
        ASSERT_EQ(rec.nType, nType);
        p->RemovePlayedCards(rec.nChair, rec.anCards);
        for (int k = 0; k < PLAY_BUFFER; ++k)
          if (rec.anCards[k] >= 0) m_played.insert(rec.anCards[k]);
        p->StorePlayedCards(rec.nChair, rec.anCards, nType);
        p->BeginPlayPhase();
        p->AddTrickPoints(rec.nChair, rec.anCards, PLAY_BUFFER);
        p->AdvanceTurn();
      }
      ASSERT_NO_FATAL_FAILURE(CheckConservation()) << "after trick " << nTrick;
      if (p->GetHandCount(p->GetActiveChair()) == 0) break;
    }
    ASSERT_EQ(216u, m_played.size());
    ASSERT_EQ(0x1, p->CheckRoundOver(nLast, 0, 0) & 0x1);
    int nPoints = 0;
    for (int c = 0; c < 4; ++c)
      for (int i = 0; i < p->m_anCapturedCount[c]; ++i)
        nPoints += p->GetCardPoints(p->m_aanCapturedCards[c][i]);
    ASSERT_EQ(400, nPoints);
    std::vector<BYTE> buf(sizeof(GameResultRecord), 0);
    GameResultRecord* r = (GameResultRecord*)buf.data();
    // Makes one level unit worth 10 points, so 3 units must show as a score change of 30.
    p->m_nBaseScore = 10;
    ASSERT_EQ(2420, p->GetResultSize());
    p->FillResult(r, (int)buf.size(), nLast);
    ASSERT_EQ(p->GetDefenderPoints(), r->nDefenderPoints);
    int nUnits = 0;
    for (int c = 0; c < 4; ++c) {
      nUnits += r->anLevelUnits[c];
      ASSERT_EQ(r->anLevelUnits[c] * 10, r->anScoreChange[c]);
      ASSERT_EQ(r->anScoreChange[c], r->anScoreHistory[c][0]);
    }
    ASSERT_EQ(0, nUnits) << "the two sides' level units balance";
    ASSERT_GE(r->nLastTrickMultiple, 1);
    ASSERT_TRUE(r->nNextBanker >= 0 && r->nNextBanker < 4);
    for (int c = 0; c < 4; ++c) ASSERT_TRUE(r->anChairLevel[c] >= 2 && r->anChairLevel[c] <= 13);
  }

  // The generator and the clock are declared before the logic that is given their addresses, so
  // they are destroyed after it.
  CSeededRandom m_random;
  CStepClock m_clock;
  std::unique_ptr<CVornLogic> p;
  std::set<int> m_played;
  int m_nThrowsStood = 0, m_nThrowsFailed = 0;
};

TEST(SelfPlay, WholeRoundsStayLegalAndConserveCards) {
  int nStood = 0, nFailed = 0;
  for (int i = 0; i < kRounds; ++i) {
    SelfPlay game(1000 + i);
    ASSERT_NO_FATAL_FAILURE(game.Round()) << "seed " << 1000 + i;
    nStood += game.m_nThrowsStood;
    nFailed += game.m_nThrowsFailed;
  }
  // Both ends of the throw check were reached (a standing throw is then ruffed or followed).
  EXPECT_GT(nStood, 0);
  EXPECT_GT(nFailed, 0);
}

}  // namespace
