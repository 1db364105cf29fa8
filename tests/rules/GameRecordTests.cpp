// The game-state, game-start, snapshot and result records as the rules object fills them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rules/GameRecords.h"
#include "RoundTestUtil.h"

using namespace round_test;

namespace {

// Seats a fixed position in the rules object and compares each record it fills with values worked
// out by hand. Every test starts from the fixture: the identity deal gives each chair 54 of the
// 216 cards, and the banker is chair 1, so chairs 0 and 2 defend. The tests then change single
// members and call a fill method, which writes into a caller's buffer of a stated size. The clock
// is declared before the rules object, so it is destroyed after the object that was given its
// address.
class GameRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    p = MakeLogic();
    p->SetClock(&clock);
    DealIdentity(*p, 1);
    p->m_nRound = 3;
    p->m_nBanker = 1;
    p->m_nTrumpSuit = 2;
    p->m_nLevel = 5;
    // The round's level 5 is the level of the banker's side, chairs 1 and 3; the defenders get a
    // different one, 7, so a mix-up of the sides would show.
    p->m_anChairLevel[1] = 5;
    p->m_anChairLevel[3] = 5;
    p->m_anChairLevel[0] = 7;
    p->m_anChairLevel[2] = 7;
  }
  CStepClock clock;
  std::unique_ptr<CVornLogic> p;
};

TEST_F(GameRecords, HiddenHandIsAllMinusOneAndTheRestIsFilled) {
  GameStateRecord rec;
  // The struct and the rules object must agree on the size, since the fill is handed sizeof(rec)
  // as its limit.
  EXPECT_EQ((int)sizeof(rec), p->GetGameStateSize());
  EXPECT_EQ(3092, p->FillGameState(&rec, sizeof(rec), 2, TRUE));
  for (int i = 0; i < RECORD_HAND_CARDS; ++i) ASSERT_EQ(-1, rec.anHand[i]) << i;
  EXPECT_EQ(3, rec.nRound);
  EXPECT_EQ(1, rec.nBanker);
  EXPECT_EQ(2, rec.nTrumpSuit);
  EXPECT_EQ(5, rec.nLevel);
  EXPECT_EQ(30, rec.nThrowWait);
  EXPECT_EQ(5, rec.nCallWait);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(54, rec.anHandCount[c]);
  EXPECT_EQ(7, rec.anChairLevel[2]);
  p->FillGameState(&rec, sizeof(rec), 2, FALSE);
  for (int i = 0; i < RECORD_HAND_CARDS; ++i) ASSERT_TRUE(p->IsCardHeldBy(2, rec.anHand[i])) << i;
}

TEST_F(GameRecords, NobodyCalledShowsTheTrumpSuitsLevelCard) {
  GameStateRecord rec;
  p->FillGameState(&rec, sizeof(rec), 0, FALSE);
  EXPECT_EQ(-1, rec.nCallChair);
  // With trump suit 2 and level 5 this is id 108: 52 ids per suit, then rank 5 of the first pack
  // at offset 4.
  EXPECT_EQ(52 * 2 + 5 - 1, rec.nCallCard);
  EXPECT_EQ(1, rec.nCallCount);
  EXPECT_EQ(0, rec.nCallExtra);
  p->m_nCallChair = 3;
  // Once a chair is set as caller, the card, count and extra value come from that chair's call: 5,
  // 2 and -1.
  p->m_aCallMain[3] = {5, 0, 6, 2, -1};
  p->FillGameState(&rec, sizeof(rec), 0, FALSE);
  EXPECT_EQ(3, rec.nCallChair);
  EXPECT_EQ(5, rec.nCallCard);
  EXPECT_EQ(2, rec.nCallCount);
  EXPECT_EQ(-1, rec.nCallExtra);
}

TEST_F(GameRecords, PointCardsAreTheDefendersInChairOrder) {
  p->m_aanCapturedCards[0][0] = 3;
  p->m_anCapturedCount[0] = 1;
  p->m_aanCapturedCards[1][0] = 8;  // the banker's: not shown
  p->m_anCapturedCount[1] = 1;
  p->m_aanCapturedCards[2][0] = 11;
  p->m_aanCapturedCards[2][1] = 60;
  // Only chair 2's first two entries count. Id 60 is 52 + 8, the ten of suit 1, and it follows
  // both chair 0's card and chair 2's first one.
  p->m_anCapturedCount[2] = 2;
  GameStateRecord rec;
  p->FillGameState(&rec, sizeof(rec), 0, FALSE);
  EXPECT_EQ(3, rec.nPointCardCount);
  EXPECT_EQ(3, rec.anPointCards[0]);
  EXPECT_EQ(11, rec.anPointCards[1]);
  EXPECT_EQ(60, rec.anPointCards[2]);
}

TEST_F(GameRecords, FillsNeverWritePastASmallBuffer) {
  // The buffer is really 200 bytes but is announced as 100, so a write past the limit lands in the
  // 0xAB pattern instead of in foreign memory.
  std::vector<BYTE> buf(200, 0xAB);
  EXPECT_EQ(0, p->FillGameState(buf.data(), 100, 0, FALSE));
  EXPECT_EQ(0, p->FillChairStart(buf.data(), 100, 0, FALSE));
  for (int i = 100; i < 200; ++i) ASSERT_EQ(0xAB, buf[i]) << i;
  GameStateRecord rec;
  EXPECT_EQ(0, p->FillGameState(&rec, sizeof(rec), 7, FALSE)) << "chair outside the record";
}

TEST_F(GameRecords, StartRecordKeepsTheDealtHandAndTheTime) {
  clock.m_dwNow = 77777;
  GameStartRecord rec;
  EXPECT_EQ(1928, p->FillChairStart(&rec, sizeof(rec), 3, FALSE));
  EXPECT_EQ(77777u, p->m_adwStartTick[3]);
  EXPECT_EQ(0, memcmp(rec.anHand, p->m_aanDealtHand[3], sizeof(rec.anHand)));
  // Entry 53 is the last of the chair's 54 cards, so the hand is filled to its end.
  EXPECT_TRUE(p->IsCardHeldBy(3, rec.anHand[53]));
  EXPECT_EQ(1, rec.nDealStartChair);
}

TEST_F(GameRecords, ResultHistoryOfRoundThreeAndRoundHundred) {
  const int changes[3][4] = {{10, -10, 10, -10}, {-20, 20, -20, 20}, {30, -30, 30, -30}};
  std::vector<BYTE> buf(sizeof(GameResultRecord));
  GameResultRecord* r = (GameResultRecord*)buf.data();
  for (int round = 1; round <= 3; ++round) {
    // The record is wiped before each round, so the earlier rounds' columns can only come from
    // what the rules object itself has kept.
    memset(buf.data(), 0, buf.size());
    p->m_nRound = round;
    for (int c = 0; c < 4; ++c) r->anScoreChange[c] = changes[round - 1][c];
    EXPECT_EQ(1, p->FillResultHistory(r, (int)buf.size()));
  }
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(changes[i][c], r->anScoreHistory[c][i]);
    EXPECT_EQ(changes[0][c] + changes[1][c] + changes[2][c], r->anScoreTotal[c]);
  }
  memset(buf.data(), 0, buf.size());
  p->m_nRound = 100;
  r->anScoreChange[0] = 99;
  EXPECT_EQ(0, p->FillResultHistory(r, (int)buf.size()));
  EXPECT_EQ(0, r->anScoreTotal[0]);
  // Chair 0 stays at 10 - 20 + 30 = 20; the 99 of round 100 is not added to the kept total either.
  EXPECT_EQ(20, p->m_anScoreTotal[0]);
  GameStateRecord rec;
  p->FillGameState(&rec, sizeof(rec), 0, FALSE);
  EXPECT_EQ(0, rec.anScoreTotal[0]) << "from round 100 on the history stays out of the records";
}

TEST_F(GameRecords, SnapshotShowsOnlyTheViewersHand) {
  // The buffer starts as zeros, and 0 is a valid card id, so each hidden slot must be written as
  // -1 explicitly.
  std::vector<BYTE> buf(SNAPSHOT_LEVEL_SIZE, 0);
  p->FillSnapshotCardLayer(buf.data(), (int)buf.size(), 2, FALSE);
  p->FillSnapshotLevelLayer(buf.data(), (int)buf.size(), 2, FALSE);
  // The hands lie as eight rows of 64 ids, although four chairs play; the rows of chairs 4 to 7
  // and the slots after a hand's 54 cards must read -1 too.
  const int32_t* pHands = (const int32_t*)(buf.data() + 696);
  for (int c = 0; c < 8; ++c)
    for (int i = 0; i < 64; ++i) {
      int nId = pHands[c * 64 + i];
      if (c == 2 && i < 54)
        ASSERT_TRUE(p->IsCardHeldBy(2, nId)) << i;
      else
        ASSERT_EQ(-1, nId) << c << "," << i;
    }
  int32_t v;
  memcpy(&v, buf.data() + 444, 4);
  EXPECT_EQ(216, v);
  memcpy(&v, buf.data() + 5780, 4);
  EXPECT_EQ(5, v);
  memcpy(&v, buf.data() + 5820, 4);
  EXPECT_EQ(-1, v) << "calling chair";
  memcpy(&v, buf.data() + 6352, 4);
  EXPECT_EQ(-1, v) << "first trick chair";
  memcpy(&v, buf.data() + 568, 4);
  EXPECT_EQ(-1, v) << "the bottom is hidden from a defender";
  // One byte short of the card layer: the last byte must keep its pattern.
  std::vector<BYTE> small(SNAPSHOT_CARD_SIZE - 1, 0x5A);
  p->FillSnapshotCardLayer(small.data(), (int)small.size(), 2, FALSE);
  EXPECT_EQ(0x5A, small.back());
}

}  // namespace
