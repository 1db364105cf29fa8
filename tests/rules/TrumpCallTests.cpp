// Trump calls, the end of the call phase and the call-time check.
#include <gtest/gtest.h>

#include <vector>

#include "RoundTestUtil.h"

using namespace round_test;

namespace {

// Level 5 (the 6). Chairs 0 and 1 hold two 6s of each suit and two jokers of each rank.
class TrumpCall : public ::testing::Test {
 protected:
  // Replaces the rules object, so a test can call this again to start with no call standing.
  // Chairs 2 and 3 hold no level card, and banker 3 differs from the chairs that call, which makes
  // a change of banker visible.
  void Make(DWORD dwOption) {
    p = MakeLogic(dwOption);
    p->SetRandom(&random);
    DealIdentity(*p);
    const char* hands[4] = {"60 60 61 61 62 62 63 63 sj sj bj bj",
                            "60 60 61 61 62 62 63 63 sj sj bj bj", "70 71", "72 73"};
    SetHands(*p, hands);
    p->m_nLevel = 5;
    p->m_nRound = 1;
    p->m_nBanker = 3;
  }
  // A call of count copies of the level card of suit s (4: jokers, rank 1 small / 2 big).
  int Call(int nChair, int nSuit, int nCount, int nRank = 5) {
    CallMainRequest req = {};
    req.nChair = nChair;
    req.nSuit = nSuit;
    // The rank argument matters for jokers only; a suited call is fixed to the level card.
    req.nRank = nSuit == 4 ? nRank : 5;
    // Each suit takes 52 ids, four packs of 13, so the 6 of suit 1 is 52 + 4 = 56. Jokers start at
    // 208, small ones even and big ones odd.
    req.nCard = nSuit == 4 ? 208 + (nRank - 1) : nSuit * 52 + 4;
    req.nCount = nCount;
    req.nExtra = -1;
    return p->CheckCallMain(&req);
  }
  // A pass is a call of zero cards; the suit plays no part.
  int Pass(int nChair) { return Call(nChair, 0, 0); }
  CSeededRandom random{99};
  CStepClock clock;  // outlives the rules object, which reads it when it is destroyed
  std::unique_ptr<CVornLogic> p;
};

// nAccepted is the value CheckCallMain must return for this step, 1 for accepted and 0 for
// refused.
struct CallStep { int nChair, nSuit, nCount, nRank, nAccepted; };

// nCaller is the chair whose call stands after the last step, -1 for none. A refused step must
// leave the earlier call in place, so the caller is checked as well as the return values.
TEST_F(TrumpCall, CallSequencesWithTheClientsOptions) {
  struct { const char* pszWhat; std::vector<CallStep> steps; int nCaller; } cases[] = {
      {"a first single card stands", {{0, 1, 1, 5, 1}}, 0},
      {"an equal count is no overcall", {{0, 1, 2, 5, 1}, {1, 3, 2, 5, 0}}, 0},
      {"more cards overcall", {{0, 1, 1, 5, 1}, {1, 0, 2, 5, 1}}, 1},
      {"fewer cards are refused", {{0, 1, 2, 5, 1}, {1, 3, 1, 5, 0}}, 0},
      {"the same chair strengthens its suit", {{0, 1, 1, 5, 1}, {0, 1, 2, 5, 1}}, 0},
      {"the same chair may not switch", {{0, 1, 1, 5, 1}, {0, 2, 2, 5, 0}}, 0},
      {"no joker call", {{0, 1, 1, 5, 1}, {1, 4, 2, 2, 0}}, 0},
      {"a joker first call is refused too", {{0, 4, 2, 2, 0}}, -1},
      {"more than the packs", {{0, 1, 5, 5, 0}}, -1},
      {"a rank that is not the level", {{0, 1, 1, 6, 0}}, -1},
      {"cards the chair does not hold", {{2, 1, 2, 5, 0}}, -1},
      {"a chair outside the table", {{6, 1, 1, 5, 0}}, -1},
  };
  for (auto& c : cases) {
    Make(CALCULATOR_OPTIONS);
    for (const CallStep& s : c.steps) {
      // Filled in here rather than through Call, which would force rank 5 and so could not express
      // the row with a rank that is not the level.
      CallMainRequest req = {};
      req.nChair = s.nChair;
      req.nSuit = s.nSuit;
      req.nRank = s.nRank;
      req.nCard = s.nSuit == 4 ? 208 + (s.nRank - 1) : s.nSuit * 52 + s.nRank - 1;
      req.nCount = s.nCount;
      EXPECT_EQ(s.nAccepted, p->CheckCallMain(&req)) << c.pszWhat;
    }
    EXPECT_EQ(c.nCaller, p->m_nCallChair) << c.pszWhat;
  }
}

// With equal counts, option 0x2 lets the higher suit number win: against suit 1, suit 0 is refused
// and suit 3 accepted.
TEST_F(TrumpCall, OptionsForEqualCountsJokersAndSingleCalls) {
  Make(CALCULATOR_OPTIONS | 0x2);
  EXPECT_EQ(1, Call(0, 1, 2));
  EXPECT_EQ(0, Call(1, 0, 2)) << "a lower suit";
  EXPECT_EQ(1, Call(1, 3, 2)) << "a higher suit with option 0x2";
  Make(CALCULATOR_OPTIONS | 0x1);
  EXPECT_EQ(0, Call(0, 4, 2, 1)) << "jokers need as many as the packs";
  // The hands from Make hold only two jokers of a rank, too few for a joker call that needs four.
  GiveHand(*p, 0, "sj sj sj sj 60 60 60 60");
  GiveHand(*p, 1, "bj bj bj bj");
  EXPECT_EQ(1, Call(0, 0, 4));
  EXPECT_EQ(1, Call(1, 4, 4, 2)) << "big jokers over a suited call";
  EXPECT_EQ(0, Call(0, 4, 4, 1)) << "small jokers under big ones";
  Make(CALCULATOR_OPTIONS | 0x10);
  EXPECT_EQ(1, Call(0, 1, 1));
  // Two cards over one would be accepted without option 0x10, so the refusal comes from the option
  // alone.
  EXPECT_EQ(0, Call(1, 2, 2)) << "no call once a call stands";
}

// The phase ends once every chair that is waited for has answered. Chair 1's pass after its own
// call does not withdraw the call: suit 2 still becomes trump with a count of 2.
TEST_F(TrumpCall, EndOfThePhase) {
  Make(CALCULATOR_OPTIONS);
  p->SetPlayingStatus();
  EXPECT_EQ(1, Call(1, 2, 2));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(1, Pass(c));
  // The repeated pass is accepted but does not stand in for chair 3, so the phase stays open.
  EXPECT_EQ(1, Pass(0)) << "a second answer counts once";
  EXPECT_EQ(0, p->EndCallPhase());
  p->m_anSkipFlags[3] = 1;  // a chair that is not waited for
  EXPECT_EQ(1, p->EndCallPhase());
  EXPECT_EQ(2, p->m_nTrumpSuit);
  EXPECT_EQ(2, p->m_nCallWinCount);
  EXPECT_EQ(1, p->m_nBanker) << "round 1: the caller is the banker";
  EXPECT_EQ(1, p->GetActiveChair());
  // Of the bits 0x100, 0x8 and 0x4 only 0x100 may be set. The bury test below sets 0x8 before it
  // ends that phase, so its absence here shows that no burying comes between.
  EXPECT_EQ(0x100u, p->m_dwStatus & 0x10Cu) << "straight from calling to card play";
}

// The suit is drawn at random, so only its range is checked: one of the four suits, never 4 for no
// trump. With no caller, banker 3 stays.
TEST_F(TrumpCall, AllPassDrawsTheTrumpSuitAndKeepsTheBanker) {
  Make(CALCULATOR_OPTIONS);
  p->m_nRound = 2;
  for (int c = 0; c < 4; ++c) Pass(c);
  EXPECT_EQ(1, p->EndCallPhase());
  EXPECT_EQ(3, p->m_nBanker);
  EXPECT_GE(p->m_nTrumpSuit, 0);
  EXPECT_LE(p->m_nTrumpSuit, 3);
  EXPECT_EQ(0, p->m_nCallWinCount);
}

// A call may not come before the dealt hand could have shown that many copies of the card. For the
// second 7 at index 9 the limit lies 3800 ticks after the chair's start: 3799 is refused, 3800
// accepted.
TEST_F(TrumpCall, CallTimeFollowsTheDeal) {
  Make(CALCULATOR_OPTIONS);
  p->SetClock(&clock);
  p->m_nLevel = 6;  // the 7
  // The chair's dealt hand: the second 7 of suit 1 is the 10th card.
  for (int i = 0; i < CARDS_PER_HAND; ++i) p->m_aanDealtHand[0][i] = 2 * 52 + i % 13;  // suit 2
  // Ids 57 and 70 are two copies of the 7 of suit 1. The filler cards include 7s too, but of suit
  // 2, which do not count for this call.
  p->m_aanDealtHand[0][3] = 52 + 5;
  p->m_aanDealtHand[0][9] = 52 + 13 + 5;
  p->m_adwStartTick[0] = clock.m_dwNow;
  CallMainRequest req = {};
  req.nChair = 0;
  req.nSuit = 1;
  req.nRank = 6;
  req.nCard = 52 + 5;
  req.nCount = 2;
  clock.m_dwNow += 3799;
  EXPECT_EQ(0, p->CheckCallTime(&req));
  clock.m_dwNow += 1;
  EXPECT_EQ(1, p->CheckCallTime(&req));
  // Ten ticks is far too early for the second 7, yet three copies and a pass are accepted: neither
  // has a card in the deal to wait for.
  clock.m_dwNow = p->m_adwStartTick[0] + 10;
  req.nCount = 3;  // never reached in the dealt hand
  EXPECT_EQ(1, p->CheckCallTime(&req));
  req.nCount = 0;
  EXPECT_EQ(1, p->CheckCallTime(&req));
  EXPECT_EQ(0, p->CheckCallTime(nullptr));
}

}  // namespace

namespace {

// The level-game class's bury phase (this game skips it): eight bottom cards go to the
// banker, who buries eight of the cards he holds.
TEST(BuryPhase, BottomToTheBankerAndBuryingHeldCardsOnly) {
  CVornLogic logic(1, 1, 1, 4, CALCULATOR_OPTIONS, 0, 3, 216, 4, 52, 8, 59, 14, 17,
                   kClientTractors, 30, 4, 2, 400, 0, 100, 5, 30, 80, 160, 2, 13);
  // With the deck in id order the four hands of 52 use ids 0 to 207, which leaves the eight
  // jokers, 208 to 215, as the bottom.
  int anOrder[216];
  for (int i = 0; i < 216; ++i) anOrder[i] = i;
  logic.BuildDeck(anOrder);
  logic.m_nDealStartChair = 0;
  logic.DealCards();
  EXPECT_EQ(52, logic.GetHandCount(0));
  EXPECT_EQ(208, logic.m_anBottomCards[0]);
  logic.m_nBanker = 1;
  EXPECT_EQ(1, logic.GiveBottomToBanker());
  EXPECT_EQ(52, logic.GetHandCount(1)) << "this game keeps no bottom for the banker";
  // The qualified name runs the base class's version, which does hand over the bottom: 52 + 8 = 60
  // cards.
  logic.CLevelGameLogic::GiveBottomToBanker();
  EXPECT_EQ(60, logic.GetHandCount(1));
  EXPECT_TRUE(logic.IsCardHeldBy(1, 215));
  // The card list starts after a 16-byte head and has 32 slots of four bytes; unused slots hold
  // -1.
  BYTE msg[16 + 32 * 4] = {};
  int anIds[32];
  for (int i = 0; i < 32; ++i) anIds[i] = i < 8 ? 208 + i : -1;
  anIds[3] = 0;  // chair 0's card
  memcpy(msg + 16, anIds, sizeof(anIds));
  // One card the banker does not hold refuses the whole request. The count of 60 shows that none
  // of the seven valid cards was buried.
  EXPECT_EQ(0, logic.EndBuryPhase(msg));
  EXPECT_EQ(60, logic.GetHandCount(1));
  anIds[3] = 211;
  // The message holds a copy of the ids, so the corrected list has to be copied in again.
  memcpy(msg + 16, anIds, sizeof(anIds));
  logic.AddStatus(0x8);
  EXPECT_EQ(1, logic.EndBuryPhase(msg));
  EXPECT_EQ(52, logic.GetHandCount(1));
  EXPECT_EQ(CARD_STATE_BURIED, logic.GetCardState(211));
  // Success clears the bury bit 0x8 and sets 0x100 for card play, with the banker to lead.
  EXPECT_EQ(0x100u, logic.m_dwStatus & 0x108u);
  EXPECT_EQ(1, logic.GetActiveChair());
}

}  // namespace
