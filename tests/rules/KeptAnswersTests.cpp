// The rules keep card kinds, classes, kind comparisons and follow splits between calls: an
// override of the card model is what they keep, and a change of the trump suit, the level, the
// option word, the values per suit or the tractor table is seen by the next call.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "RoundTestUtil.h"

using namespace round_test;

namespace {

const int kTractors[16] = {0, 0, 2, 2};

int CardId(int nSuit, int nRank, int nPack = 0) { return nSuit * 52 + 13 * nPack + nRank - 1; }
int KindOf(int nSuit, int nRank) { return nSuit * KINDS_PER_SUIT + nRank; }

// The level-game class with this game's ids, and suits 0 and 1 (and 2 and 3) swapped.
class CSwappedSuits : public CLevelGameLogic {
 public:
  CSwappedSuits()
      : CLevelGameLogic(1, 1, 1, 4, 0x20 | 0x40, 0, 3, 216, 4, 54, 0, 59, 14, 17, kTractors, 30, 4,
                        2, 400, 0, 100, 5, 30, 80, 160, 2, 13) {}
  int GetSuit(int nId) override {
    int nSuit = GetCardSuit(nId);
    return nSuit == JOKER_SUIT || nId >= SUITED_CARDS ? JOKER_SUIT : nSuit ^ 1;
  }
  int GetValue(int nId) override { return GetCardRank(nId); }
};

// A level-game object whose kind classes come from its own override: every heart is a trump.
class CHeartsTrump : public CSwappedSuits {
 public:
  int GetKindClass(int nKind, int t, int l) override {
    return nKind / KINDS_PER_SUIT == 2 ? t : CLevelGameLogic::GetKindClass(nKind, t, l);
  }
};

std::vector<int> Padded(std::vector<int> ids) {
  ids.resize(PLAY_BUFFER, NO_CARD);
  return ids;
}

TEST(KeptAnswers, OverridesOfTheCardModelAreWhatIsKept) {
  CSwappedSuits swapped;
  std::vector<int> ids =
      Padded({CardId(0, 5), CardId(1, 9), CardId(2, 13), CardId(3, 1), 208, 215});
  int anCounts[KIND_VECTOR] = {};
  EXPECT_EQ(6, swapped.CountByKind(ids.data(), PLAY_BUFFER, anCounts));
  for (int i = 0; i < 6; ++i) {
    int nKind = swapped.GetSuit(ids[i]) * KINDS_PER_SUIT + swapped.GetValue(ids[i]);
    EXPECT_EQ(1, anCounts[nKind]) << "id " << ids[i];
  }
  // Trump suit 1, level 13: the 6 of suit 0 is a card of suit 1 here, so a trump.
  EXPECT_EQ(1, swapped.GetCardClass(CardId(0, 5), 1, 13));
  EXPECT_EQ(3, swapped.GetCardClass(CardId(2, 5), 1, 13));
  std::vector<int> pair = Padded({CardId(0, 5), CardId(0, 5, 1)});
  EXPECT_EQ(CT_PAIR, swapped.GetCardType(pair.data(), PLAY_BUFFER, 1, 13));
  EXPECT_EQ(2, swapped.CountClassCardsInList(pair.data(), PLAY_BUFFER, 1, 1, 13));

  CHeartsTrump hearts;
  // Suit 3 of the ids is suit 2 here: a trump by the override, whatever the trump suit.
  EXPECT_EQ(0, hearts.GetCardClass(CardId(3, 5), 0, 13));
  EXPECT_EQ(1, hearts.GetCardClass(CardId(3, 5), 1, 13));
  std::vector<int> mixed = Padded({CardId(3, 5), CardId(1, 9)});
  EXPECT_EQ(2, hearts.CountClassCardsInList(mixed.data(), PLAY_BUFFER, 0, 0, 13));
}

TEST(KeptAnswers, TrumpLevelOptionAndValuesPerSuitChangesAreSeen) {
  auto p = MakeLogic();
  int nSeven = CardId(0, 6);  // the 7 of suit 0
  const struct {
    int t, l, nClass;
  } kClasses[] = {{1, 6, 1}, {1, 8, 0}, {3, 8, 0}, {3, 6, 3}, {0, 8, 0}, {4, 6, 4}};
  for (const auto& c : kClasses)
    EXPECT_EQ(c.nClass, p->GetCardClass(nSeven, c.t, c.l)) << "trump " << c.t << " level " << c.l;

  // The highest of an ace of suit 0 and a king of suit 1 follows the trump suit.
  int anCounts[KIND_VECTOR] = {};
  anCounts[KindOf(0, 13)] = 1;
  anCounts[KindOf(1, 12)] = 1;
  EXPECT_EQ(KindOf(0, 13), p->GetHighestKind(anCounts, FALSE, 0, 5));
  EXPECT_EQ(KindOf(1, 12), p->GetHighestKind(anCounts, FALSE, 1, 5));
  EXPECT_EQ(KindOf(0, 13), p->GetHighestKind(anCounts, FALSE, 0, 5));

  // The level game's option 0x800 takes the trump suit's level card out of the tractor order.
  CSwappedSuits level;
  int anTrumps[KIND_VECTOR] = {};
  anTrumps[KindOf(0, 4)] = 1;   // the level card of the trump suit
  anTrumps[KindOf(0, 13)] = 1;  // the trump suit's ace
  EXPECT_EQ(KindOf(0, 4), level.GetHighestKind(anTrumps, TRUE, 0, 4));
  level.m_dwOption |= OPT_LEVEL_NOT_RANK_TRUMP;
  EXPECT_EQ(KindOf(0, 13), level.GetHighestKind(anTrumps, TRUE, 0, 4));
  level.m_dwOption &= ~OPT_LEVEL_NOT_RANK_TRUMP;
  EXPECT_EQ(KindOf(0, 4), level.GetHighestKind(anTrumps, TRUE, 0, 4));

  // Thirteen values per suit move the kinds of every suit but the first.
  std::vector<int> ids = Padded({CardId(1, 1)});
  int anKinds[KIND_VECTOR] = {};
  p->CountByKind(ids.data(), PLAY_BUFFER, anKinds);
  EXPECT_EQ(1, anKinds[15]);
  p->m_nValuesPerSuit = 13;
  memset(anKinds, 0, sizeof(anKinds));
  p->CountByKind(ids.data(), PLAY_BUFFER, anKinds);
  EXPECT_EQ(1, anKinds[14]);
}

// Lead 99 TT of suit 0 (trump 3) against 66 88 AA 3 4 of suit 0, followed by 66 AA: any two
// pairs answer the lead unless the hand holds a tractor of pairs, which it does when the ranks
// beside the level link 66 88 (level 7, option 0x8000 clear) and tractors of pairs exist.
TEST(KeptAnswers, TheFollowCheckSeesOptionLevelAndTractorChanges) {
  auto p = MakeLogic();
  std::vector<int> lead = Padded(Ids("90 90 T0 T0"));
  std::vector<int> hand = Padded(Ids("60 60 80 80 A0 A0 30 40"));
  std::vector<int> played = Padded(Ids("60 60 A0 A0"));
  const DWORD kAcrossLevel = CALCULATOR_OPTIONS & ~0x8000u;
  const struct {
    DWORD dwOption;
    int l;
    int nPairGroups;  // fewest groups of a tractor of pairs (0: none)
    BOOL bPasses;
  } kSteps[] = {
      {CALCULATOR_OPTIONS, 6, 2, TRUE}, {kAcrossLevel, 6, 2, FALSE}, {kAcrossLevel, 3, 2, TRUE},
      {kAcrossLevel, 6, 2, FALSE},      {kAcrossLevel, 6, 0, TRUE},  {kAcrossLevel, 6, 2, FALSE},
  };
  for (const auto& s : kSteps) {
    p->m_dwOption = s.dwOption;
    p->m_anTractorTable[2] = s.nPairGroups;
    EXPECT_EQ(s.bPasses, p->CheckFollowCards(hand.data(), PLAY_BUFFER, played.data(), 4, 0, 4,
                                             lead.data(), 3, s.l))
        << "option 0x" << std::hex << s.dwOption << std::dec << " level " << s.l
        << " pair tractors " << s.nPairGroups;
  }
}

}  // namespace
