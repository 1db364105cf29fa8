// The follow selection and the follow check read a hand the same way: every selected follow
// passes the check, on positions found by hand and on seeded random four-pack positions.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RoundTestUtil.h"

using namespace round_test;

namespace {

// A hand of the game's option word without 0x8000: the ranks beside the level rank link.
const DWORD kAcrossLevel = CALCULATOR_OPTIONS & ~0x8000u;

struct Position {
  DWORD dwOption;
  int t, l;
  std::vector<int> lead, hand;  // ids; the hand holds the follower's whole hand
};

std::string Describe(const Position& p, const std::vector<int>& chosen) {
  std::ostringstream s;
  s << "option 0x" << std::hex << p.dwOption << std::dec << " trump " << p.t << " level " << p.l
    << " lead";
  for (int nId : p.lead) s << ' ' << nId;
  s << " hand";
  for (int nId : p.hand) s << ' ' << nId;
  s << " chosen";
  for (int nId : chosen)
    if (nId >= 0) s << ' ' << nId;
  return s.str();
}

// Selects a follow for the position and answers whether the check takes it; pChosen receives
// the selection.
BOOL SelectionPasses(const Position& pos, std::vector<int>* pChosen, int* pLeadType) {
  auto p = MakeLogic(pos.dwOption);
  std::vector<int> lead = pos.lead, hand = pos.hand;
  lead.resize(PLAY_BUFFER, NO_CARD);
  hand.resize(PLAY_BUFFER, NO_CARD);
  int nLeadClass = p->GetCardClass(lead[0], pos.t, pos.l);
  int nLeadCount = (int)pos.lead.size();
  if (pLeadType) *pLeadType = p->GetCardType(lead.data(), PLAY_BUFFER, pos.t, pos.l);
  std::vector<int> out(PLAY_BUFFER, 0);
  p->SelectFollowCards(hand.data(), PLAY_BUFFER, out.data(), nLeadClass, nLeadCount, lead.data(),
                       pos.t, pos.l);
  if (pChosen) *pChosen = out;
  return CountValid(out.data(), PLAY_BUFFER) == nLeadCount &&
         p->CheckFollowCards(hand.data(), PLAY_BUFFER, out.data(), nLeadCount, nLeadClass,
                             nLeadCount, lead.data(), pos.t, pos.l);
}

BOOL CheckPlay(const Position& pos, const std::vector<int>& played) {
  auto p = MakeLogic(pos.dwOption);
  std::vector<int> lead = pos.lead, hand = pos.hand, play = played;
  lead.resize(PLAY_BUFFER, NO_CARD);
  hand.resize(PLAY_BUFFER, NO_CARD);
  play.resize(PLAY_BUFFER, NO_CARD);
  return p->CheckFollowCards(hand.data(), PLAY_BUFFER, play.data(), (int)played.size(),
                             p->GetCardClass(lead[0], pos.t, pos.l), (int)pos.lead.size(),
                             lead.data(), pos.t, pos.l);
}

// Positions where the selection once took a shape the check then read differently, and the
// follows the check must take there.
struct KnownPosition {
  const char* pszWhat;
  Position pos;
  std::vector<int> legal;  // a follow the check must take
};

const KnownPosition kKnown[] = {
    // Lead 888 JJ of suit 1 (trump 2, level 12) against 666 777: the pair taken for JJ must
    // not leave the check asking for a triple the played cards no longer hold.
    {"pair from a triple tractor, then a triple",
     {CALCULATOR_OPTIONS, 2, 12, {97, 84, 74, 87, 71}, {82, 95, 70, 69, 83, 96}},
     {82, 95, 70, 83, 96}},
    // Trump suit 0, level 3: lead trump 77 88 against 2222 33 55. The quad is its own
    // combination, so the hand holds no tractor of pairs and two pairs answer the lead.
    {"two pairs beside a quad answer a tractor",
     {CALCULATOR_OPTIONS, 0, 3, {5, 18, 6, 19}, {0, 13, 26, 39, 1, 14, 3, 16}},
     {1, 14, 3, 16}},
    // Trump 3, level 11, the ranks beside the level linked: lead 3 JJ KK of suit 0 against
    // 555 666. Every five of the six cards are a triple and a pair; 55 66 is still the
    // tractor the hand must give.
    {"a tractor of pairs inside a triple and a pair",
     {kAcrossLevel, 3, 11, Ids("30 J0 J0 K0 K0"), Ids("50 50 50 60 60 60")},
     Ids("50 50 50 60 60")},
    // Lead 44 55 66 of suit 0 (trump 3, level 2) against J KKK AAA: two pairs of the triple
    // tractor, then any class cards.
    {"two pairs of a triple tractor and a single",
     {CALCULATOR_OPTIONS, 3, 2, Ids("40 40 50 50 60 60"), Ids("J0 K0 K0 K0 A0 A0 A0 41")},
     Ids("J0 K0 K0 K0 A0 A0")},
};

TEST(FollowAgreement, KnownPositions) {
  for (const KnownPosition& k : kKnown) {
    std::vector<int> chosen;
    EXPECT_TRUE(SelectionPasses(k.pos, &chosen, nullptr)) << k.pszWhat << ": "
                                                          << Describe(k.pos, chosen);
    EXPECT_TRUE(CheckPlay(k.pos, k.legal)) << k.pszWhat;
  }
}

// The random positions: a lead of a chosen kind of play in one class, and a follower holding
// cards of that class in groups beside cards of the other classes. xorshift, so a failure can
// be replayed from the printed position.
class CPositionMaker {
 public:
  explicit CPositionMaker(DWORD dwSeed) : m_random(dwSeed) {}

  int Below(int n) { return (int)(m_random.NextWord() % (DWORD)n); }

  Position Make(DWORD dwOption, int nShape) {
    Position pos;
    pos.dwOption = dwOption;
    pos.t = Below(5);
    pos.l = 2 + Below(12);
    auto p = MakeLogic(dwOption);
    m_anLeft.assign(KIND_VECTOR, 0);
    for (int k = 1; k < 59; ++k) m_anLeft[k] = k % 14 != 0 ? 4 : 0;
    for (int& nUsed : m_anUsedPacks) nUsed = 0;
    int nClass = Below(5);
    if (nClass == 4) nClass = pos.t;  // the trumps' class (4 itself when there is no trump suit)
    std::vector<int> kinds;
    for (int k = 1; k < 59; ++k)
      if (k % 14 != 0 && p->GetKindClass(k, pos.t, pos.l) == nClass) kinds.push_back(k);
    if (kinds.empty()) return Make(dwOption, nShape);
    std::vector<int> leadCounts(KIND_VECTOR, 0);
    MakeLead(*p, pos, nShape, nClass, kinds, leadCounts);
    TakeCards(leadCounts, pos.lead);
    // The follower: a few groups of the class, some single class cards, and other cards.
    std::vector<int> handCounts(KIND_VECTOR, 0);
    int nGroups = Below(5);
    for (int g = 0; g < nGroups; ++g) {
      int k = kinds[Below((int)kinds.size())];
      int nWant = 2 + Below(3);
      if (Below(3) == 0 && g + 1 < nGroups) {  // a run of neighbouring kinds
        size_t i = 0;
        while (kinds[i] != k) ++i;
        for (size_t j = i; j < kinds.size() && j < i + 2 + Below(2); ++j) Add(handCounts, kinds[j], nWant);
      } else {
        Add(handCounts, k, nWant);
      }
    }
    for (int s = Below(6); s > 0; --s) Add(handCounts, kinds[Below((int)kinds.size())], 1);
    for (int o = Below(8); o > 0; --o) Add(handCounts, 1 + Below(58), 1);
    while (SumInts(handCounts.data(), KIND_VECTOR) < SumInts(leadCounts.data(), KIND_VECTOR))
      Add(handCounts, 1 + Below(58), 1);
    TakeCards(handCounts, pos.hand);
    if (pos.lead.empty()) return Make(dwOption, nShape);
    return pos;
  }

 private:
  void Add(std::vector<int>& counts, int k, int n) {
    if (k % 14 == 0 || k >= 59) return;
    int nTake = n < m_anLeft[k] ? n : m_anLeft[k];
    counts[k] += nTake;
    m_anLeft[k] -= nTake;
  }

  // Ids for the counts: kind k's copies are the packs still free.
  void TakeCards(const std::vector<int>& counts, std::vector<int>& ids) {
    for (int k = 1; k < 59; ++k) {
      for (int c = 0; c < counts[k]; ++c) {
        int nPack = m_anUsedPacks[k]++;
        ids.push_back(k >= 57 ? 208 + 2 * nPack + (k - 57) : (k / 14) * 52 + 13 * nPack + k % 14 - 1);
      }
    }
  }

  // 0 single, 1 pair, 2 triple, 3 quad, 4 tractor of pairs, 5 tractor of triples, 6 throw.
  void MakeLead(CVornLogic& logic, const Position& pos, int nShape, int nClass,
                const std::vector<int>& kinds, std::vector<int>& counts) {
    if (nShape <= 3) {
      Add(counts, kinds[Below((int)kinds.size())], nShape + 1);
      return;
    }
    if (nShape <= 5) {
      // A tractor: the highest run of the size in a full class, cut to a random length.
      int nSize = nShape == 4 ? 2 : 3;
      std::vector<int> all(KIND_VECTOR, 0);
      for (int k : kinds)
        if (Below(3) != 0) all[k] = 4;
      int nLength = 2 + Below(2);
      std::vector<int> out(KIND_VECTOR, 0);
      if (logic.FindTractor(2, nSize, all.data(), nClass, out.data(), FALSE, &nLength, pos.t,
                            pos.l)) {
        for (int k = 1; k < KIND_VECTOR; ++k) Add(counts, k, out[k]);
      } else {
        Add(counts, kinds[0], nSize);
      }
      return;
    }
    // A throw: two to four combinations of the class.
    for (int c = 2 + Below(3); c > 0; --c) Add(counts, kinds[Below((int)kinds.size())], 1 + Below(3));
  }

  CSeededRandom m_random;
  std::vector<int> m_anLeft;
  int m_anUsedPacks[KIND_VECTOR] = {};
};

TEST(FollowAgreement, SelectedFollowPassesTheCheckOnRandomPositions) {
  const DWORD adwOptions[] = {CALCULATOR_OPTIONS, kAcrossLevel};
  const int kPerShape = 1500;
  for (DWORD dwOption : adwOptions) {
    CPositionMaker maker(0xC0FFEEu + dwOption);
    int anTypes[512] = {};
    int nFailures = 0;
    for (int nShape = 0; nShape < 7; ++nShape) {
      for (int i = 0; i < kPerShape; ++i) {
        Position pos = maker.Make(dwOption, nShape);
        std::vector<int> chosen;
        int nType = 0;
        BOOL bPasses = SelectionPasses(pos, &chosen, &nType);
        ++anTypes[nType & 511];
        if (!bPasses && ++nFailures <= 5) ADD_FAILURE() << Describe(pos, chosen);
      }
    }
    EXPECT_EQ(0, nFailures) << "of " << 7 * kPerShape << " positions";
    // Every kind of lead was met.
    const int anLeadTypes[] = {CT_SINGLE, CT_PAIR, CT_TRIPLE, CT_QUAD, CT_PAIR_TRACTOR,
                               CT_TRIPLE_TRACTOR, CT_THROW};
    for (int nType : anLeadTypes) EXPECT_GT(anTypes[nType], 100) << "lead type " << nType;
  }
}

}  // namespace
