// Deck, deal, card queries and moves, the test deal file, bidding and the turn timer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "framework/FrameworkHelpers.h"
#include "rules/GameRecords.h"
#include "RoundTestUtil.h"

using namespace round_test;

namespace {

// Chairs are served downwards and wrap from 0 to 3, so start chair 2 gives 2, 1, 0, 3, 2, and 216
// cards make 54 each. Later tests lean on this layout: DealIdentity puts id i at index i, so from
// start chair 0 the ids 0, 4, 8 belong to chair 0 and id 1 to chair 3.
TEST(DeckDealing, DealGoesRoundInTurnOrderFromTheDealStartChair) {
  auto p = MakeLogic();
  DealIdentity(*p, 2);
  const int expected[] = {2, 1, 0, 3, 2};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(expected[i], p->m_aDeck[i].nOwner) << "index " << i;
  for (int c = 0; c < 4; ++c) EXPECT_EQ(54, p->GetHandCount(c));
  EXPECT_EQ(0, p->m_anBottomCards[0]);
  EXPECT_TRUE(p->CheckDeck());
}

TEST(DeckDealing, ShuffleIsAPermutationFromTheInjectedSource) {
  CSeededRandom a(7), b(7), c(8);
  auto p = MakeLogic(), q = MakeLogic(), r = MakeLogic();
  p->SetRandom(&a);
  q->SetRandom(&b);
  r->SetRandom(&c);
  p->Shuffle();
  q->Shuffle();
  r->Shuffle();
  ASSERT_EQ(216, p->m_nDeckCount);
  EXPECT_TRUE(p->CheckDeck());
  // Equal seeds must give the same deck entry for entry, which is what lets a shuffle be replayed;
  // another seed must give a different one.
  EXPECT_EQ(0, memcmp(p->m_aDeck, q->m_aDeck, sizeof(p->m_aDeck)));
  EXPECT_NE(0, memcmp(p->m_aDeck, r->m_aDeck, sizeof(p->m_aDeck)));
}

TEST(DeckDealing, CheckDeckRefusesAMissingCopy) {
  auto p = MakeLogic();
  DealIdentity(*p);
  // Id 6 now stands twice and id 5 is gone, so kind 6 has three copies and kind 7 has five. The
  // deck still has 216 entries, so counting them would not notice.
  p->m_aDeck[5].nId = 6;  // two of one kind's copies become another kind's
  EXPECT_FALSE(p->CheckDeck());
}

TEST(DeckDealing, QueriesOnCardsOutsideTheDeck) {
  auto p = MakeLogic();
  DealIdentity(*p);
  EXPECT_EQ(CARD_STATE_NONE, p->GetCardState(300));
  EXPECT_EQ(-1, p->GetCardOwner(300));
  EXPECT_EQ(-1, p->GetCardIndex(-1));
  EXPECT_FALSE(p->IsCardHeldBy(0, -1));
  int nOwner = p->GetCardOwner(10);
  // Giving a card to the chair that already holds it is refused and leaves the count at 54. Only a
  // real change of owner moves one card from count to count, giving 53 and 55.
  EXPECT_FALSE(p->GiveCard(10, nOwner));
  EXPECT_EQ(54, p->GetHandCount(nOwner));
  int nOther = (nOwner + 1) % 4;
  EXPECT_TRUE(p->GiveCard(10, nOther));
  EXPECT_EQ(53, p->GetHandCount(nOwner));
  EXPECT_EQ(55, p->GetHandCount(nOther));
}

TEST(DeckDealing, RemovePlayedCardsSkipsIdsNotInTheDeck) {
  auto p = MakeLogic();
  DealIdentity(*p);
  std::vector<int> ids(PLAY_BUFFER, -1);
  // The two ids outside the deck stand before the real one, so the scan has to step over them
  // instead of stopping. The result counts the cards removed, here 1.
  ids[0] = 300;
  ids[1] = -7;
  ids[2] = 4;  // dealt to chair 0 (index 4, start chair 0)
  EXPECT_EQ(1, p->RemovePlayedCards(0, ids.data()));
  EXPECT_EQ(53, p->GetHandCount(0));
  EXPECT_EQ(CARD_STATE_PLAYED, p->GetCardState(4));
  // A second removal of the same card does not push the count below zero.
  EXPECT_FALSE(p->DecCountById(1, 300));
}

TEST(DeckDealing, GetChairCardsNeverWritesPastN) {
  auto p = MakeLogic();
  DealIdentity(*p);
  int anOut[12];
  // The marker value shows any write beyond the limit. Chair 1 holds 54 cards but only 10 are
  // asked for, and no -1 follows a full result, so a caller must go by the returned count.
  for (int& v : anOut) v = 12345;
  EXPECT_EQ(10, p->GetChairCards(1, anOut, 10));
  EXPECT_EQ(12345, anOut[10]);
  EXPECT_EQ(12345, anOut[11]);
}

TEST(DeckDealing, CheckCardsHeldTable) {
  auto p = MakeLogic();
  DealIdentity(*p);  // chair 0 holds ids 0, 4, 8, ...
  struct { std::vector<int> ids; BOOL bHeld; } cases[] = {
      {{0, 4, -1}, TRUE},
      {{0, 0}, FALSE},     // duplicated
      {{-1, -1}, FALSE},   // nothing
      {{0, 1}, FALSE},     // 1 is chair 3's
      {{300}, FALSE},
  };
  for (auto& c : cases) {
    std::vector<int> ids = c.ids;
    // AreCardsHeld gets no length, so each list is padded with -1 to the full play buffer.
    ids.resize(PLAY_BUFFER, -1);
    EXPECT_EQ(c.bHeld, p->AreCardsHeld(0, ids.data())) << ids[0] << "," << ids[1];
  }
}

TEST(DeckDealing, PickCardsByCountTakesTheChairsCardsOfEachKind) {
  auto p = MakeLogic();
  DealIdentity(*p);
  GiveHand(*p, 0, "A2 A2 K2 50");
  std::vector<int> want = Counts("A2 A2 50");
  int anOut[PLAY_BUFFER];
  // The K2 is held but not wanted, so it stays out: two A2 and one 50 make 3, and -1 ends the
  // list.
  EXPECT_EQ(3, p->PickCardsByCount(want.data(), anOut, 0));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(p->IsCardHeldBy(0, anOut[i]));
  EXPECT_EQ(-1, anOut[3]);
  // Suit 1, rank 1 in pack 0 gives 52 + 0 + 1 - 1 = 52.
  EXPECT_EQ(52, p->MakeCardId(1, 1));  // the first pack's 2 of suit 1
}

// The fixed-deal file lives next to the test program, as it does next to the server.
class TestDealFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char szDir[1024];
    ASSERT_GT(GetAppDir(szDir, sizeof(szDir)), 0);
    // The name is appended directly, so the directory must come back with its trailing separator.
    m_path = std::string(szDir) + "test.ini";
    // A file left by an aborted run would turn the first load from a write into a read.
    remove(m_path.c_str());
  }
  void TearDown() override { remove(m_path.c_str()); }
  std::string m_path;
};

TEST_F(TestDealFile, WritesTheOrderAndReadsItBack) {
  auto p = MakeLogic();
  int anOrder[216], anBack[216];
  for (int i = 0; i < 216; ++i) anOrder[i] = 215 - i;
  EXPECT_EQ(216, p->LoadTestDeal(anOrder));  // Made absent: written
  int nValue = 42;
  p->LoadTestValue("Banker", &nValue);
  // Setting Made switches the next load from writing the order to reading it.
  WritePrivateProfileStringA("Card", "Made", "1", m_path.c_str());
  // The preset -5 is no card id, so entries the load does not fill fail the comparison.
  for (int& v : anBack) v = -5;
  EXPECT_EQ(216, p->LoadTestDeal(anBack));
  EXPECT_EQ(0, memcmp(anOrder, anBack, sizeof(anOrder)));
  nValue = 0;
  p->LoadTestValue("Banker", &nValue);
  EXPECT_EQ(42, nValue);
}

TEST_F(TestDealFile, AnOrderThatIsNotADeckIsIgnored) {
  auto p = MakeLogic();
  WritePrivateProfileStringA("Card", "Made", "1", m_path.c_str());
  int anOrder[216];
  for (int i = 0; i < 216; ++i) anOrder[i] = i;
  // One text repeats an id, one goes above the range and one is negative. Each starts with 1, so a
  // partly copied order would show as 1 in anOrder[0], where 0 must remain.
  const char* bad[] = {"1|2|2|", "1|999|", "1|-3|"};
  for (const char* text : bad) {
    WritePrivateProfileStringA("Card", "Total", text, m_path.c_str());
    EXPECT_EQ(0, p->LoadTestDeal(anOrder)) << text;
    EXPECT_EQ(0, anOrder[0]) << text;
  }
}

// Copied byte for byte into the message, so the order and size of the fields are its layout: chair
// at offset 12, pass at 16, amount at 20.
struct BidStep { int nChair, bPass, nAmount; };

static int Bid(CVornLogic& logic, const BidStep& s, int* pDone) {
  BYTE msg[32] = {};
  memcpy(msg + 12, &s, sizeof(s));
  return logic.PlaceBid(msg, pDone);
}

TEST(Bidding, ClosingScanAndAllPasses) {
  struct {
    std::vector<BidStep> bids;
    int nBanker, nBid;
  } cases[] = {
      {{{0, 1, 0}, {3, 0, 150}, {2, 1, 0}, {1, 0, 200}}, 1, 200},
      {{{0, 1, 0}, {3, 1, 0}, {2, 1, 0}, {1, 1, 0}}, 2, 100},  // banker stays
      {{{0, 0, 400}}, 0, 400},                                  // rising-win bid
  };
  for (auto& c : cases) {
    auto p = MakeLogic(CALCULATOR_OPTIONS | 0x100000);
    // A banker set beforehand shows that four passes leave chair 2 in place with a bid of 100.
    p->m_nBanker = 2;
    int nDone = 0;
    for (const BidStep& s : c.bids) EXPECT_EQ(1, Bid(*p, s, &nDone));
    EXPECT_EQ(1, nDone);
    EXPECT_EQ(c.nBanker, p->m_nBanker);
    EXPECT_EQ(c.nBid, p->m_nCurrentBid);
  }
}

TEST(Bidding, TheBidTableHoldsThirtyTwoBids) {
  auto p = MakeLogic();
  int nDone = 0;
  // Eight rounds of four passes fill the table. Calls are still taken after all four chairs have
  // passed, and only the 33rd is refused, with the count left at 32.
  for (int i = 0; i < MAX_BIDS; ++i) EXPECT_EQ(1, Bid(*p, {i % 4, 1, 0}, &nDone));
  EXPECT_EQ(0, Bid(*p, {0, 1, 0}, &nDone));
  EXPECT_EQ(MAX_BIDS, p->m_nBidCount);
  EXPECT_EQ(0, Bid(*p, {9, 0, 100}, &nDone)) << "chair outside the table";
}

TEST(Turns, TurnTimeIsUpOnlyAfterThrowWaitPlusTwoSeconds) {
  CStepClock clock;
  auto p = MakeLogic();
  p->SetClock(&clock);
  p->m_dwTurnTick = clock.m_dwNow;
  // The limit itself is still in time: 32000 ms is not up, 32001 ms is.
  clock.m_dwNow += 32000;
  EXPECT_FALSE(p->IsTurnTimeUp(0));
  clock.m_dwNow += 1;
  EXPECT_TRUE(p->IsTurnTimeUp(0));
  p->m_dwTurnTick = 0xFFFFF000u;  // across the tick wrap
  // The unsigned difference is 0x2000, or 8192 ms, well within the limit although the present tick
  // is the smaller number.
  clock.m_dwNow = 0x00001000u;
  EXPECT_FALSE(p->IsTurnTimeUp(0));
}

// Whose clock ran out: while calling, the first chair without an answer; in play, the active
// chair once its turn is older than the limit; between rounds, the first chair not ready.
TEST(Turns, TimedOutChairTable) {
  struct { DWORD dwStatus; DWORD dwAge; int nChair, nExpected; const char* pszWhat; } cases[] = {
      {0x1 | 0x4, 4000, 2, 2, "calling, within the limit"},
      {0x1 | 0x4, 6000, 2, 1, "calling, chair 1 has not answered"},
      {0x1 | 0x100, 6000, 2, 3, "playing: the active chair"},
      {0x1 | 0x100, 6000, 3, 3, "playing: asked for the active chair itself"},
      {0x1 | 0x100, 4000, 2, 2, "playing, within the limit"},
      {0, 6000, 2, 1, "between rounds: chair 1 is not ready"},
      {0, 4000, 2, 2, "between rounds, within the limit"},
  };
  for (auto& c : cases) {
    CStepClock clock;
    auto p = MakeLogic();
    p->SetClock(&clock);
    p->m_dwStatus = c.dwStatus;
    p->m_dwStatusTick = clock.m_dwNow;
    p->m_nActiveChair = 3;
    // Both ticks start together, so one age serves every status.
    p->m_dwTurnTick = clock.m_dwNow;
    // Chair 0 has answered and is ready, so the scan must move on to chair 1.
    p->m_adwChairState[0] = CHAIR_STATE_CALLED | CHAIR_STATE_READY;
    clock.m_dwNow += c.dwAge;
    // The limit of 5 is in seconds, between the ages of 4000 and 6000 ms. Within it the chair
    // asked about comes back unchanged.
    EXPECT_EQ(c.nExpected, p->GetTimedOutChair(c.nChair, 5)) << c.pszWhat;
  }
}

TEST(Turns, AutomaticLeadIsTheFirstCardInDeckOrder) {
  auto p = MakeLogic();
  DealIdentity(*p, 0);
  // The zeroed card list reads as id 0, a real card, so ChooseAutoPlay must write the closing -1
  // itself.
  PlayCardsRecord rec = {};
  rec.nChair = 3;
  EXPECT_EQ(1, p->ChooseAutoPlay(&rec));
  EXPECT_EQ(1, rec.anCards[0]);  // deck index 1 went to chair 3, the next in turn
  EXPECT_EQ(-1, rec.anCards[1]);
  EXPECT_EQ(CT_SINGLE, rec.nType);
  // The record still holds the earlier choice; a chair outside the table must clear it as well as
  // return 0.
  rec.nChair = 9;
  EXPECT_EQ(0, p->ChooseAutoPlay(&rec));
  EXPECT_EQ(-1, rec.anCards[0]);
}

}  // namespace
