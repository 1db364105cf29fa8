// The rules' answers on seeded random deals, folded into one digest per rules object: the
// classification of leads, the class counts, the highest and lowest kinds, the follow
// selection and check, the throw check and its forced play, the ruff test, the server's play
// check, the automatic play and the hand after a play. The digests were taken from the rules
// as they stood before their speed work; any change of an answer changes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "RoundTestUtil.h"
#include "RulesTestUtil.h"
#include "rules/GameRecords.h"

using namespace round_test;

namespace {

// FNV-1a over 32-bit words.
class CDigest {
 public:
  void Add(int n) {
    for (int i = 0; i < 4; ++i) {
      m_qw ^= (unsigned)(n >> (8 * i)) & 0xFFu;
      m_qw *= 0x100000001B3ull;
    }
  }
  void AddList(const int* p, int n) {
    for (int i = 0; i < n; ++i) Add(p[i]);
  }
  unsigned long long m_qw = 0xCBF29CE484222325ull;
};

// Folds the answers of one deal into the digest.
class CDealAnswers {
 public:
  CDealAnswers(CLevelGameLogic& logic, CSeededRandom& random) : m_logic(logic), m_random(random) {}

  int Below(int n) { return (int)(m_random.NextWord() % (DWORD)n); }

  void Run(CDigest& digest) {
    CLevelGameLogic& g = m_logic;
    int t = Below(5), l = 1 + Below(13);
    g.m_nTrumpSuit = t;
    g.m_nLevel = l;
    int anOrder[TOTAL_CARDS];
    for (int i = 0; i < TOTAL_CARDS; ++i) anOrder[i] = i;
    for (int i = TOTAL_CARDS - 1; i > 0; --i) std::swap(anOrder[i], anOrder[Below(i + 1)]);
    g.BuildDeck(anOrder);
    g.DealCards();
    int aanHands[4][PLAY_BUFFER];
    for (int c = 0; c < 4; ++c) digest.Add(g.GetChairCards(c, aanHands[c], PLAY_BUFFER));
    digest.AddList(aanHands[0], PLAY_BUFFER);

    // The lead: a run of the leader's cards of one class in kind order.
    int nLeadClass = g.GetCardClass(aanHands[0][Below(CARDS_PER_HAND)], t, l);
    std::vector<int> classCards;
    for (int i = 0; i < CARDS_PER_HAND; ++i)
      if (g.GetCardClass(aanHands[0][i], t, l) == nLeadClass) classCards.push_back(aanHands[0][i]);
    std::stable_sort(classCards.begin(), classCards.end(),
              [&](int a, int b) { return g.GetCardKind(a) < g.GetCardKind(b); });
    int nLead = 1 + Below(std::min<int>(8, (int)classCards.size()));
    int nFirst = Below((int)classCards.size() - nLead + 1);
    int anLead[PLAY_BUFFER];
    FillMinusOne(anLead, PLAY_BUFFER);
    for (int i = 0; i < nLead; ++i) anLead[i] = classCards[nFirst + i];
    int nLeadType = g.GetCardType(anLead, PLAY_BUFFER, t, l);
    digest.Add(nLeadType);
    digest.Add(g.GetLeadCardType(anLead, PLAY_BUFFER, t, l));
    int anAny[PLAY_BUFFER];
    FillMinusOne(anAny, PLAY_BUFFER);
    for (int i = 0, n = 1 + Below(10); i < n; ++i) anAny[i] = aanHands[0][Below(CARDS_PER_HAND)];
    digest.Add(g.GetCardType(anAny, PLAY_BUFFER, t, l));
    digest.Add(g.GetLeadCardType(anAny, PLAY_BUFFER, t, l));
    digest.Add(g.CountClasses(anAny, PLAY_BUFFER, t, l));

    // The follower's hand and what the searches answer about it.
    int anHand[KIND_VECTOR] = {}, anLeadCounts[KIND_VECTOR] = {};
    g.CountByKind(aanHands[1], PLAY_BUFFER, anHand);
    g.CountByKind(anLead, PLAY_BUFFER, anLeadCounts);
    for (int c = 0; c <= 4; ++c) digest.Add(g.CountClassCards(anHand, c, t, l));
    digest.Add(g.GetSetClass(anLeadCounts, t, l));
    for (BOOL b = FALSE; b <= TRUE; ++b) {
      digest.Add(g.GetHighestKind(anHand, b, t, l));
      digest.Add(g.GetLowestKind(anHand, b, t, l));
      digest.Add(g.GetLowestCard(aanHands[1], PLAY_BUFFER, b, t, l));
    }

    // The follow: the selection, its check, and the check of two other plays.
    int anSelected[PLAY_BUFFER];
    digest.Add(g.SelectFollowCards(aanHands[1], PLAY_BUFFER, anSelected, nLeadClass, nLead, anLead,
                                   t, l));
    digest.AddList(anSelected, PLAY_BUFFER);
    digest.Add(g.CheckFollowCards(aanHands[1], PLAY_BUFFER, anSelected, nLead, nLeadClass, nLead,
                                  anLead, t, l));
    int anOther[PLAY_BUFFER];
    FillMinusOne(anOther, PLAY_BUFFER);
    int nOther = 0;
    for (int i = Below(CARDS_PER_HAND); i < CARDS_PER_HAND && nOther < nLead; ++i)
      if (Below(2) == 0 || g.GetCardClass(aanHands[1][i], t, l) == nLeadClass)
        anOther[nOther++] = aanHands[1][i];
    digest.Add(g.CheckFollowCards(aanHands[1], PLAY_BUFFER, anOther, nOther, nLeadClass, nLead,
                                  anLead, t, l));
    int anSelectedCounts[KIND_VECTOR] = {};
    g.CountByKind(anSelected, PLAY_BUFFER, anSelectedCounts);
    int nSelectedType = g.GetCardType(anSelected, PLAY_BUFFER, t, l);
    digest.Add(nSelectedType);
    digest.Add(g.ComparePlayCards(PLAY_BUFFER, anLead, nLeadType, anSelected, nSelectedType, t, l));
    int anRuff[KIND_VECTOR] = {}, nRuffType = 0;
    digest.Add(g.CheckRuffThrow(PLAY_BUFFER, anLead, nLeadType, anSelected, nSelectedType, anRuff,
                                &nRuffType, t, l));
    digest.AddList(anRuff, KIND_VECTOR);
    digest.Add(nRuffType);

    // The throw check against the other hands, and the forced play.
    for (BOOL b = FALSE; b <= TRUE; ++b) {
      int anForced[PLAY_BUFFER];
      FillMinusOne(anForced, PLAY_BUFFER);
      digest.Add(g.CheckThrow(anLeadCounts, 0, g.m_aanHandCounts, b, anForced, t, l));
      digest.AddList(anForced, PLAY_BUFFER);
    }

    // The server's play check of the lead and of the follows, and the automatic play.
    int anOut[PLAY_BUFFER];
    g.m_nTrickPlays = 0;
    digest.Add(g.ValidatePlay(0, anLead, nLead, nLeadType, anOut));
    digest.AddList(anOut, PLAY_BUFFER);
    g.m_nTrickPlays = 1;
    g.m_nLeadClass = nLeadClass;
    g.m_nLeadType = nLead;
    memcpy(g.m_aanPlayCards[0], anLead, sizeof(anLead));
    digest.Add(g.ValidatePlay(1, anSelected, nLead, nSelectedType, anOut));
    digest.Add(g.ValidatePlay(1, anOther, nOther, 0, anOut));
    PlayCardsRecord rec = {};
    rec.nChair = 1 + Below(3);
    digest.Add(g.ChooseAutoPlay(&rec));
    digest.AddList(rec.anCards, PLAY_BUFFER);
    digest.Add(rec.nType);

    // The leader's hand after the lead.
    digest.Add(g.RemovePlayedCards(0, anLead));
    digest.Add(g.GetHandCount(0));
    digest.AddList(g.m_aanHandCounts[0], KIND_VECTOR);
    digest.Add(g.GetChairCards(0, aanHands[0], PLAY_BUFFER));
    digest.AddList(aanHands[0], PLAY_BUFFER);
    digest.Add(g.GetFirstCardOf(0));
    digest.Add(g.CheckCardsHeld(0, anLead, PLAY_BUFFER));
    digest.Add(g.CheckCardsHeld(1, anSelected, PLAY_BUFFER));
  }

 private:
  CLevelGameLogic& m_logic;
  CSeededRandom& m_random;
};

struct DigestCase {
  const char* pszWhat;
  BOOL bVorn;
  DWORD dwOption;
  unsigned long long qwDigest;
};

const DigestCase kCases[] = {
    {"this game, the calculator's options", TRUE, CALCULATOR_OPTIONS, 0x51da48377fcffb20ull},
    {"this game, throws checked component by component", TRUE, CALCULATOR_OPTIONS & ~0x80u,
     0x499eca1770f77553ull},
    {"this game, one forced card, the ranks beside the level linked", TRUE,
     (CALCULATOR_OPTIONS & ~0x8080u) | 0x100u, 0xe1639bcbb1bcc5c6ull},
    {"level game, the level wrap link and one forced card", FALSE, 0x20 | 0x40 | 0x100 | 0x2000,
     0x0e930ae6767bd6cbull},
    {"level game, the trump level card out of tractor order, the most cards forced", FALSE,
     0x20 | 0x40 | 0x200 | 0x800 | 0x10000, 0x7ba0b69865efb5a4ull},
};

TEST(AnswerDigest, SeededDealsGiveTheAnswersTheRulesAlwaysGave) {
  const int kDeals = 150;
  for (const DigestCase& c : kCases) {
    CSeededRandom random(0x5EEDu + c.dwOption);
    CDigest digest;
    for (int i = 0; i < kDeals; ++i) {
      std::unique_ptr<CLevelGameLogic> p;
      if (c.bVorn)
        p = MakeLogic(c.dwOption);
      else
        p.reset(new CLevelRules(c.dwOption));
      CDealAnswers(*p, random).Run(digest);
    }
    EXPECT_EQ(c.qwDigest, digest.m_qw) << c.pszWhat << ": 0x" << std::hex << digest.m_qw;
  }
}

}  // namespace
