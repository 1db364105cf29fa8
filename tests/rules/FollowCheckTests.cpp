// Follow checks, follow selection, the server's play check and the automatic play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/GameRecords.h"
#include "RoundTestUtil.h"

using namespace round_test;

namespace {

// Trump suit 3, level 2 (the 3): suit 0 cards from the 4 up are plain cards of class 0.
const int kTrump = 3, kLevel = 2;

struct FollowCase {
  const char* pszLead;
  const char* pszHand;    // the follower's whole hand, the played cards included
  const char* pszPlayed;
  BOOL bLegal;
};

const FollowCase kFollowCases[] = {
    // Count and class.
    {"50", "60 70 K1", "K1", FALSE},
    {"50", "60 70 K1", "60", TRUE},
    {"50 50", "60 70 80", "60", FALSE},
    {"50", "61 K2", "K2", TRUE},
    {"40 50 60 70 80", "90 T0 J0 41 51 61", "90 T0 J0 41 51", TRUE},
    {"40 50 60 70 80", "90 T0 J0 41 51 61", "90 T0 41 51 61", FALSE},
    {"40 50 60 70 80", "90 T0 J0 Q0 K0 A0 41", "90 T0 J0 Q0 K0", TRUE},
    {"40 50 60 70 80", "90 T0 J0 Q0 K0 A0 41", "90 T0 J0 Q0 41", FALSE},
    // A pair is answered by a pair, else by two of a triple, else by any two class cards.
    {"50 50", "90 90 60 70", "60 70", FALSE},
    {"50 50", "90 90 60 70", "90 90", TRUE},
    {"50 50", "90 90 90 60", "90 90", TRUE},
    {"50 50", "90 90 90 60", "90 60", FALSE},
    {"50 50", "90 60 70", "60 70", TRUE},
    // A tractor of two pairs: the tractor, else both pairs, else the pair and one more.
    {"50 50 60 60", "80 80 90 90 J0", "80 80 90 90", TRUE},
    {"50 50 60 60", "80 80 90 90 J0", "80 80 90 J0", FALSE},
    {"50 50 60 60", "80 80 T0 T0 J0 Q0", "80 80 T0 T0", TRUE},
    {"50 50 60 60", "80 80 T0 T0 J0 Q0", "80 80 J0 Q0", FALSE},
    {"50 50 60 60", "80 80 T0 J0 Q0", "80 80 T0 J0", TRUE},
    {"50 50 60 60", "80 80 T0 J0 Q0", "80 T0 J0 Q0", FALSE},
    // A quad: the quad, else a tractor of two pairs, else a triple and one, else two pairs.
    {"50 50 50 50", "90 90 90 90 K0", "90 90 90 90", TRUE},
    {"50 50 50 50", "90 90 90 90 K0", "90 90 90 K0", FALSE},
    {"50 50 50 50", "80 80 90 90 K0 K0", "80 80 90 90", TRUE},
    {"50 50 50 50", "80 80 90 90 K0 K0", "80 80 K0 K0", FALSE},
    {"50 50 50 50", "90 90 90 K0 Q0", "90 90 90 K0", TRUE},
    {"50 50 50 50", "90 90 90 K0 Q0", "90 90 K0 Q0", FALSE},
    {"50 50 50 50", "80 80 T0 T0 Q0", "80 80 T0 T0", TRUE},
    {"50 50 50 50", "80 80 T0 T0 Q0", "80 80 T0 Q0", FALSE},
    // Two pairs of the hand's triple tractor answer a tractor lead, also when the played cards
    // hold them as a triple and a pair (the selection makes such follows).
    {"40 40 50 50 60 60", "J0 K0 K0 K0 A0 A0 A0 41", "J0 K0 K0 K0 A0 A0", TRUE},
    {"40 40 50 50 60 60", "J0 Q0 K0 K0 K0 A0 A0 A0", "J0 Q0 K0 A0 A0 A0", FALSE},
    // The hand's triple is a combination of its own: K K K A A holds no tractor of pairs, so
    // any two pairs answer a tractor lead, but not one pair.
    {"40 40 50 50", "K0 K0 K0 A0 A0 80 80", "K0 K0 80 80", TRUE},
    {"40 40 50 50", "K0 K0 K0 A0 A0 80 80", "K0 A0 80 80", FALSE},
    // A follow that beats the lead as a simple play passes at once.
    {"50 50 60 60", "90 90 90 90 70 70 80 80", "90 90 90 90", TRUE},
    // Trumps.
    {"bj bj", "sj sj 33 40", "sj sj", TRUE},
    {"bj bj", "sj sj 33 40", "sj 33", FALSE},
};

TEST(FollowCheck, FollowTable) {
  auto p = MakeLogic();
  for (const FollowCase& c : kFollowCases) {
    std::vector<int> lead = List(c.pszLead), hand = List(c.pszHand), played = List(c.pszPlayed);
    int nLeadClass = p->GetCardClass(lead[0], kTrump, kLevel);
    int nLeadCount = (int)Ids(c.pszLead).size();
    EXPECT_EQ(c.bLegal, p->CheckFollowCards(hand.data(), PLAY_BUFFER, played.data(),
                                            (int)Ids(c.pszPlayed).size(), nLeadClass, nLeadCount,
                                            lead.data(), kTrump, kLevel))
        << "lead " << c.pszLead << " hand " << c.pszHand << " played " << c.pszPlayed;
  }
}

// Whatever the hand, the selected follow passes the follow check.
TEST(FollowCheck, SelectedFollowIsAlwaysLegal) {
  auto p = MakeLogic();
  for (const FollowCase& c : kFollowCases) {
    std::vector<int> lead = List(c.pszLead), hand = List(c.pszHand);
    int nLeadClass = p->GetCardClass(lead[0], kTrump, kLevel);
    int nLeadCount = (int)Ids(c.pszLead).size();
    if (nLeadCount > (int)Ids(c.pszHand).size()) continue;
    std::vector<int> out(PLAY_BUFFER, 0);
    EXPECT_EQ(1, p->SelectFollowCards(hand.data(), PLAY_BUFFER, out.data(), nLeadClass,
                                      nLeadCount, lead.data(), kTrump, kLevel));
    EXPECT_EQ(nLeadCount, CountValid(out.data(), PLAY_BUFFER)) << c.pszHand;
    EXPECT_TRUE(p->CheckFollowCards(hand.data(), PLAY_BUFFER, out.data(), nLeadCount, nLeadClass,
                                    nLeadCount, lead.data(), kTrump, kLevel))
        << "lead " << c.pszLead << " hand " << c.pszHand;
  }
}

TEST(FollowCheck, SelectionPrefersLoneLowCardsAndPlainDiscards) {
  struct { const char* pszLead; const char* pszHand; const char* pszExpected; } cases[] = {
      {"50", "90 90 40", "40"},
      {"50", "90 90", "90"},
      {"50 50", "60 A3 K1", "60 K1"},  // a plain discard before a trump
      {"50 50", "A3 60 33 K1", "60 K1"},
  };
  auto p = MakeLogic();
  for (auto& c : cases) {
    std::vector<int> lead = List(c.pszLead), hand = List(c.pszHand);
    std::vector<int> out(PLAY_BUFFER, 0);
    p->SelectFollowCards(hand.data(), PLAY_BUFFER, out.data(), 0, (int)Ids(c.pszLead).size(),
                         lead.data(), kTrump, kLevel);
    std::vector<int> got = Counts(""), want = Counts(c.pszExpected);
    p->CountByKind(out.data(), PLAY_BUFFER, got.data());
    EXPECT_EQ(want, got) << c.pszHand;
  }
}

TEST(Combinations, SplitOrderTakeAndRemove) {
  auto p = MakeLogic();
  std::vector<int> hand = Counts("50 50 50 50 70 70 70 80 80 80 T0 T0 J0 J0 Q0 K0 K0");
  CComboBuckets b;
  EXPECT_EQ(17, p->SplitCombinations(hand.data(), 0, b, kTrump, kLevel, 0));
  EXPECT_EQ(0, SumInts(hand.data(), KIND_VECTOR)) << "the class's cards leave the vector";
  ASSERT_EQ(2u, b.lists[1].size());
  EXPECT_EQ(2, SumInts(b.lists[1][0].data(), KIND_VECTOR)) << "pairs first";
  EXPECT_EQ(4, SumInts(b.lists[1][1].data(), KIND_VECTOR)) << "then quads";
  ASSERT_EQ(2u, b.lists[2].size());
  EXPECT_EQ(6, SumInts(b.lists[2][0].data(), KIND_VECTOR)) << "the triple tractor";
  EXPECT_EQ(4, SumInts(b.lists[2][1].data(), KIND_VECTOR)) << "then the pair tractor";
  EXPECT_EQ(1u, b.lists[0].size());
  EXPECT_EQ(1, p->HasCombination(b, 2, 3));
  EXPECT_EQ(0, p->HasCombination(b, 3, 2));
  std::vector<int> out(KIND_VECTOR, 0);
  EXPECT_EQ(1, p->TakeCombination(b, 1, 2, out.data(), 0, kTrump, kLevel));
  EXPECT_EQ(Counts("K0 K0"), out);
  EXPECT_EQ(15, p->CountCombinationCards(b));
  // Cards spread over two elements: removed from the merged cards, the rest split again.
  std::vector<int> spread = Counts("Q0 T0");
  EXPECT_EQ(0, p->RemoveCombination(b, 0, 0, spread.data(), 0, kTrump, kLevel));
  EXPECT_EQ(13, p->CountCombinationCards(b));
  EXPECT_EQ(1u, b.lists[2].size()) << "the tractor T0 T0 J0 J0 is broken, the triple tractor stays";
  p->FreeCombinations(b);
  std::vector<int> pairs = Counts("80 80 90 90");
  p->SplitCombinations(pairs.data(), 0, b, kTrump, kLevel, 0);
  EXPECT_EQ(2, p->HasCombination(b, 1, 4)) << "a tractor of two pairs answers a quad";
}

// The server's play check: chair 0 leads from "K0 Q0 50 61 61", chair 1 holds the ace of 0.
class ValidatePlayTest : public ::testing::Test {
 protected:
  void Make(DWORD dwOption) {
    p = MakeLogic(dwOption);
    DealIdentity(*p);
    const char* hands[4] = {"K0 Q0 50 61 61", "A0 41", "42 43", "72 73"};
    SetHands(*p, hands);
    p->m_nTrumpSuit = kTrump;
    p->m_nLevel = kLevel;
    p->SetActiveChair(0);
  }
  int Validate(std::vector<int> ids, int nCount) {
    ids.resize(PLAY_BUFFER, -1);
    out.assign(PLAY_BUFFER, 0);
    return p->ValidatePlay(0, ids.data(), nCount, CT_SINGLE, out.data());
  }
  std::unique_ptr<CVornLogic> p;
  std::vector<int> out;
};

TEST_F(ValidatePlayTest, RefusedPlaysTable) {
  Make(CALCULATOR_OPTIONS);
  int nK = Ids("K0")[0], nQ = Ids("Q0")[0], nAce = Ids("A0")[0];
  struct { std::vector<int> ids; int nCount; const char* pszWhy; } cases[] = {
      {{nAce}, 1, "not held by the chair"},
      {{nK, nK}, 2, "duplicated"},
      {{216}, 1, "outside the deck"},
      {{-9, nK}, 1, "negative id"},
      {{nK}, 2, "claimed count differs"},
      {{}, 0, "no cards"},
      {Ids("50 61"), 2, "a throw across two classes"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(0, Validate(c.ids, c.nCount)) << c.pszWhy;
    EXPECT_EQ(0, CountValid(out.data(), PLAY_BUFFER)) << c.pszWhy;
  }
  EXPECT_EQ(1, Validate({nQ}, 1));
  EXPECT_EQ(nQ, out[0]);
  EXPECT_EQ(1, Validate(Ids("61 61"), 2));
}

TEST_F(ValidatePlayTest, FailedThrowForcesItsLowestKind) {
  Make(CALCULATOR_OPTIONS);
  EXPECT_EQ(-1, Validate(Ids("K0 Q0"), 2));
  EXPECT_EQ(1, CountValid(out.data(), PLAY_BUFFER));
  EXPECT_EQ(Ids("Q0")[0], out[0]);
  Make(CALCULATOR_OPTIONS & ~0x40u);
  EXPECT_EQ(0, Validate(Ids("K0 Q0"), 2)) << "throws not allowed";
}

TEST_F(ValidatePlayTest, FollowsAreCheckedAgainstTheLead) {
  Make(CALCULATOR_OPTIONS);
  std::vector<int> lead = List("K0");
  p->RemovePlayedCards(0, lead.data());
  p->StorePlayedCards(0, lead.data(), CT_SINGLE);
  p->AdvanceTurn();  // chair 3... turn passes to chair 3
  int nChair = p->GetActiveChair();
  ASSERT_EQ(3, nChair);
  std::vector<int> ids = List("72");
  out.assign(PLAY_BUFFER, 0);
  EXPECT_EQ(1, p->ValidatePlay(nChair, ids.data(), 1, 0, out.data())) << "no suit 0: any card";
  // Chair 1 holds the ace of suit 0 and must follow with it.
  ids = List("41");
  EXPECT_EQ(0, p->ValidatePlay(1, ids.data(), 1, 0, out.data()));
  ids = List("A0");
  EXPECT_EQ(1, p->ValidatePlay(1, ids.data(), 1, 0, out.data()));
  // The automatic play of chair 1 is that ace.
  PlayCardsRecord rec = {};
  rec.nChair = 1;
  EXPECT_EQ(1, p->ChooseAutoPlay(&rec));
  EXPECT_EQ(ids[0], rec.anCards[0]);
  EXPECT_EQ(CT_SINGLE, rec.nType);
}

}  // namespace
