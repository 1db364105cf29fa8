// Throw checks against the other hands, forced plays, ruffs and the client's own-hand check.
#include <gtest/gtest.h>

#include <cstring>

#include "RulesTestUtil.h"

namespace {

struct ThrowRow {
  const char* thrown;     // thrown by chair 0
  const char* hands[4];   // every chair's hand; chair 0's includes the thrown cards
  DWORD dwOption;
  int nWant;
};

void FillHands(ChairCounts& hands, const char* const texts[4]) {
  memset(hands, 0, sizeof(hands));
  for (int c = 0; c < 4; c++) {
    std::vector<int> counts = Counts(texts[c]);
    memcpy(hands[c], counts.data(), sizeof(hands[c]));
  }
}

const DWORD kComponents = CALCULATOR_OPTIONS & ~OPT_THROW_ANY_HIGHER;

}  // namespace

TEST(ThrowChecks, AnyHigherCardBreaksTheThrow) {
  const DWORD kOwnToo = CALCULATOR_OPTIONS & ~OPT_STOP_LEVELS_SKIP_THROWER;
  ThrowRow rows[] = {
      {"A2 K2", {"A2 K2", "", "A2", ""}, CALCULATOR_OPTIONS, 0},
      {"A2 K2", {"A2 K2", "Q2 J2", "", "32"}, CALCULATOR_OPTIONS, 1},
      {"A2 K2", {"A2 K2", "A0 bj", "", ""}, CALCULATOR_OPTIONS, 1},  // no other card of suit 2
      {"A2 K2", {"A2 K2", "K2", "", ""}, CALCULATOR_OPTIONS, 1},     // equal ranks do not break
      {"A2 K2", {"A2 K2 A2", "", "", ""}, CALCULATOR_OPTIONS, 1},    // own cards skipped
      {"A2 K2", {"A2 K2 A2", "", "", ""}, kOwnToo, 0},
      {"A2 K3", {"A2 K3", "", "", ""}, CALCULATOR_OPTIONS, 0},       // two classes
  };
  for (const ThrowRow& r : rows) {
    SCOPED_TRACE(r.thrown);
    CRulesCalculator calc;
    calc.m_dwOption = r.dwOption;
    ChairCounts hands;
    FillHands(hands, r.hands);
    std::vector<int> thrown = Counts(r.thrown);
    EXPECT_EQ(r.nWant, calc.CheckThrow(thrown.data(), 0, hands, FALSE, NULL, 0, 5));
  }
}

TEST(ThrowChecks, ComponentByComponent) {
  ThrowRow rows[] = {
      {"A2 A2 K2", {"A2 A2 K2", "K2 K2 Q2", "", ""}, kComponents, 1},
      {"A2 A2 K2", {"A2 A2 K2", "", "A2", ""}, kComponents, 0},
      {"Q2 Q2 J2 J2 32", {"Q2 Q2 J2 J2 32", "A2 A2 K2 K2", "", ""}, kComponents, 0},
      {"Q2 Q2 J2 J2 A2", {"Q2 Q2 J2 J2 A2", "K2 K2 92 92", "", ""}, kComponents, 1},
      // A longer run below the thrown top does not beat it.
      {"Q2 Q2 J2 J2", {"Q2 Q2 J2 J2", "T2 T2 92 92 82 82", "", ""}, kComponents, 1},
      // Three pairs against a hand whose long enough run sits below a shorter higher run.
      {"92 92 82 82 72 72",
       {"92 92 82 82 72 72", "A2 A2 K2 K2 J2 J2 T2 T2 92 92", "", ""},
       kComponents,
       0},
      {"92 92 82 82 72 72", {"92 92 82 82 72 72", "A2 A2 K2 K2 J2 J2 T2", "", ""}, kComponents, 1},
      // The thrower's own remaining pair of aces counts without option 0x10000.
      {"K2 K2 Q2", {"K2 K2 Q2 A2 A2", "", "", ""}, kComponents, 1},
      {"K2 K2 Q2", {"K2 K2 Q2 A2 A2", "", "", ""}, kComponents & ~OPT_STOP_LEVELS_SKIP_THROWER, 0},
  };
  for (const ThrowRow& r : rows) {
    SCOPED_TRACE(r.thrown);
    CRulesCalculator calc;
    calc.m_dwOption = r.dwOption;
    ChairCounts hands;
    FillHands(hands, r.hands);
    std::vector<int> thrown = Counts(r.thrown);
    EXPECT_EQ(r.nWant, calc.CheckThrow(thrown.data(), 0, hands, FALSE, NULL, 0, 5));
    std::vector<int> ids = Play(r.thrown);
    EXPECT_EQ(r.nWant, calc.CheckThrowCards(ids.data(), 0, hands, FALSE, NULL, 0, 5));
  }
}

TEST(ThrowChecks, ForcedPlayOfAFailedThrow) {
  struct Row {
    DWORD dwOption;
    const char* forced;
  } rows[] = {
      {kComponents, "92 92"},  // the thrown cards of the lowest thrown kind
      {OPT_FORCE_ONE_CARD | OPT_FORCE_LOWEST_KIND, "92"},
      {OPT_FORCE_ONE_CARD | OPT_FORCE_MOST_CARDS, "92"},
      {OPT_FORCE_ONE_CARD, "K2"},  // the last beaten kind
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.forced);
    CRulesCalculator calc;
    calc.m_dwOption = r.dwOption;
    // Chair 0 holds 92 92 K2 A2 Q3 in the deck; chair 1 holds an ace of suit 2.
    std::vector<int> own = Cards("92 92 K2 A2 Q3");
    std::vector<int> other = {Cards("A2 A2")[1]};
    for (int nId : own)
      calc.m_aDeck[calc.m_nDeckCount++] = {nId, GetCardSuit(nId), GetCardRank(nId),
                                           CARD_STATE_HELD, 0};
    for (int nId : other)
      calc.m_aDeck[calc.m_nDeckCount++] = {nId, GetCardSuit(nId), GetCardRank(nId),
                                           CARD_STATE_HELD, 1};
    const char* texts[4] = {"92 92 K2 A2 Q3", "A2", "", ""};
    ChairCounts hands;
    FillHands(hands, texts);
    std::vector<int> thrown = Counts("92 92 K2 A2");
    EXPECT_EQ(0, calc.CheckThrow(thrown.data(), 0, hands, FALSE, NULL, 0, 5));
    int anOut[PLAY_BUFFER];
    EXPECT_EQ(1, calc.CheckThrow(thrown.data(), 0, hands, TRUE, anOut, 0, 5));
    int anCounts[KIND_VECTOR] = {0};
    calc.CountByKind(anOut, PLAY_BUFFER, anCounts);
    EXPECT_EQ(r.forced, CountsText(anCounts));
    for (int i = 0; i < PLAY_BUFFER; i++)
      if (anOut[i] >= 0) {
        EXPECT_TRUE(ContainsValue(own.data(), (int)own.size(), anOut[i]));
      }
  }
}

TEST(ThrowChecks, RuffOfAPlainThrow) {
  struct Row {
    const char *lead, *follow;
    int nWant;
    int nType;
    const char* first;
  } rows[] = {
      {"A2 K2", "30 40", -1, CT_SINGLE, "40"},
      {"A2 A2 K2", "30 30 40", -1, CT_PAIR, "30 30"},
      {"A2 A2 K2", "30 40 50", 1, 0, ""},            // no trump pair for the thrown pair
      {"A0 K0", "bj sj", 1, 0, ""},                   // a trump throw is never ruffed
      {"A2 K2", "30 A3", 1, 0, ""},                   // a mixed follow does not ruff
      {"A2 K2", "A3 K3", 1, 0, ""},                   // a discard does not ruff
      {"92 92 82 82 A2", "30 30 40 40 K0", -1, CT_PAIR_TRACTOR, "30 30 40 40"},
      {"92 92 82 82 A2", "30 30 50 50 K0", 1, 0, ""},  // the trump pairs do not link
      // A longer trump run gives its top groups.
      {"92 92 82 82 A2", "30 30 40 40 50 50", -1, CT_PAIR_TRACTOR, "40 40 50 50"},
      {"A2 A2 A2 A2 K2", "30 30 30 30 40", -1, CT_SINGLE, "40"},  // a four sets no type
      // The follower's trump run of the right length sits below a shorter higher run.
      {"92 92 82 82 72 72 Q2 J2 52 42", "A0 A0 K0 K0 90 90 80 80 70 70", -1, CT_PAIR_TRACTOR,
       "70 70 80 80 90 90"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.lead) + " / " + r.follow);
    CRulesCalculator calc;
    std::vector<int> lead = Play(r.lead), follow = Play(r.follow);
    int anOut[KIND_VECTOR] = {0};
    int nType = 0;
    EXPECT_EQ(r.nWant, calc.CheckRuffThrow(PLAY_BUFFER, lead.data(), CT_THROW, follow.data(),
                                           CT_THROW, anOut, &nType, 0, 5));
    if (r.nWant == -1) {
      EXPECT_EQ(r.nType, nType);
      EXPECT_EQ(r.first, CountsText(anOut));
    }
  }
}

TEST(ThrowChecks, ClientChecksTheThrowAgainstItsOwnHand) {
  struct Row {
    const char* hand;
    std::vector<int> selected;  // indexes into the hand
    BOOL bWant;
  } rows[] = {
      {"K1 A1 31 92", {0}, FALSE},      // keeps the ace of suit 1
      {"K1 Q1 31 92", {0}, TRUE},       // keeps only lower cards of suit 1
      {"K1 Q1 31 92", {0, 1}, TRUE},
      {"K1 Q1 31 92", {1, 0, 3}, FALSE},  // two classes
      {"K1 K1 Q1", {0}, TRUE},          // the other king is equal, not higher
      {"K1 K1 A1", {0, 1}, FALSE},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.hand);
    CRulesCalculator calc;
    std::vector<int> hand = Cards(r.hand);
    std::vector<int> selected(CARDS_PER_HAND, NO_CARD);
    for (size_t i = 0; i < r.selected.size(); i++) selected[i] = hand[r.selected[i]];
    hand.resize(CARDS_PER_HAND, NO_CARD);
    EXPECT_EQ(r.bWant, calc.CheckThrowByHand(selected.data(), hand.data(), CARDS_PER_HAND, 0, 5));
  }
}

TEST(ThrowChecks, LevelGameClassForcesTheLastBeatenComponent) {
  struct Row {
    const char* other;  // chair 1's hand
    const char* forced;
  } rows[] = {
      {"T2 T2", "92 92"},     // only the pair is beaten
      {"A2", "K2"},           // only the king is beaten
      {"T2 T2 A2", "K2"},     // both: the last one checked
      {"32", "92 92"},        // none beaten: the lowest thrown kind
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.other);
    CLevelRules logic(0);
    std::vector<int> own = Cards("92 92 K2 A2");
    for (int nId : own)
      logic.m_aDeck[logic.m_nDeckCount++] = {nId, GetCardSuit(nId), GetCardRank(nId),
                                             CARD_STATE_HELD, 0};
    const char* texts[4] = {"92 92 K2 A2", r.other, "", ""};
    ChairCounts hands;
    FillHands(hands, texts);
    std::vector<int> thrown = Counts("92 92 K2 A2");
    int anOut[PLAY_BUFFER];
    EXPECT_EQ(1, logic.CheckThrow(thrown.data(), 0, hands, TRUE, anOut, 0, 5));
    int anCounts[KIND_VECTOR] = {0};
    for (int i = 0; i < PLAY_BUFFER; i++)
      if (anOut[i] >= 0) anCounts[GetCardSuit(anOut[i]) * 14 + GetCardRank(anOut[i])]++;
    EXPECT_EQ(r.forced, CountsText(anCounts));
    EXPECT_EQ(strcmp(r.other, "32") == 0 ? 1 : 0,
              logic.CheckThrow(thrown.data(), 0, hands, FALSE, NULL, 0, 5));
  }
}
