// Helpers of the round tests: a server-side rules object, cards written as short text, a fake
// clock and a seeded random source.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/VornLogic.h"

namespace round_test {

// "A2" = ace of suit 2, "T0" = ten of suit 0, "sj"/"bj" jokers; repeats take the next pack.
inline std::vector<int> Ids(const std::string& text) {
  static const char kRanks[] = "23456789TJQKA";
  std::vector<int> ids;
  int anUsed[KIND_VECTOR] = {};
  for (size_t i = 0; i < text.size();) {
    if (text[i] == ' ') { ++i; continue; }
    std::string tok = text.substr(i, 2);
    i += 2;
    if (tok == "sj" || tok == "bj") {
      int nBig = tok == "bj";
      ids.push_back(208 + 2 * anUsed[57 + nBig]++ + nBig);
      continue;
    }
    int nRank = (int)(std::string(kRanks).find(tok[0])) + 1;
    int nSuit = tok[1] - '0';
    ids.push_back(nSuit * 52 + 13 * anUsed[nSuit * 14 + nRank]++ + nRank - 1);
  }
  return ids;
}

// The ids padded with -1 to n entries.
inline std::vector<int> List(const std::string& text, int n = PLAY_BUFFER) {
  std::vector<int> ids = Ids(text);
  ids.resize(n, NO_CARD);
  return ids;
}

inline std::vector<int> Counts(const std::string& text) {
  std::vector<int> counts(KIND_VECTOR, 0);
  for (int nId : Ids(text)) counts[nId >= 208 ? 57 + (nId & 1) : nId / 52 * 14 + nId % 13 + 1]++;
  return counts;
}

class CStepClock : public CRulesClock {
 public:
  DWORD m_dwNow = 5000;
  DWORD GetTick() override { return m_dwNow; }
};

// xorshift words from a seed, so a failing round can be replayed.
class CSeededRandom : public CRulesRandom {
 public:
  explicit CSeededRandom(DWORD dwSeed) : m_dw(dwSeed ? dwSeed : 1) {}
  DWORD NextWord() override {
    m_dw ^= m_dw << 13;
    m_dw ^= m_dw >> 17;
    m_dw ^= m_dw << 5;
    return m_dw;
  }
  DWORD m_dw;
};

const int kClientTractors[16] = {0, 0, 2, 2};

// A server-side object of this game with the client's parameters and the given option word.
inline std::unique_ptr<CVornLogic> MakeLogic(DWORD dwOption = CALCULATOR_OPTIONS) {
  std::unique_ptr<CVornLogic> p(new CVornLogic(1, 1, 1, 4, dwOption, 0, 3, 216, 4, 54, 0, 59, 14,
                                               17, kClientTractors, 30, 4, 2, 400, 0, 100, 5, 30,
                                               80, 160, 2, 13));
  p->SetupTeams();
  return p;
}

// Deals the identity order (deck index i = card id i) from the deal-start chair.
inline void DealIdentity(CVornLogic& logic, int nDealStart = 0) {
  int anOrder[216];
  for (int i = 0; i < 216; ++i) anOrder[i] = i;
  logic.BuildDeck(anOrder);
  logic.m_nDealStartChair = nDealStart;
  logic.DealCards();
}

// Gives the chair exactly these cards (replacing its hand); the cards must be in the deck.
inline void GiveHand(CVornLogic& logic, int nChair, const std::string& text) {
  for (int i = 0; i < logic.m_nDeckCount; ++i) {
    CardRecord& rec = logic.m_aDeck[i];
    if (rec.nOwner == nChair && rec.nState == CARD_STATE_HELD) {
      rec.nState = CARD_STATE_DECK;
      rec.nOwner = -1;
    }
  }
  for (int k = 0; k < KIND_VECTOR; ++k) logic.m_aanHandCounts[nChair][k] = 0;
  for (int nId : Ids(text)) {
    int i = logic.GetCardIndex(nId);
    if (logic.m_aDeck[i].nState == CARD_STATE_HELD) logic.DecCount(logic.m_aDeck[i].nOwner, i);
    logic.m_aDeck[i].nState = CARD_STATE_HELD;
    logic.m_aDeck[i].nOwner = nChair;
    logic.m_aanHandCounts[nChair][logic.GetCardKind(nId)]++;
  }
}

// Gives the four chairs exactly these hands of distinct cards (a repeated kind across hands
// takes the next pack); every other card of the deck leaves the hands.
inline void SetHands(CVornLogic& logic, const char* const hands[4]) {
  std::string text;
  for (int c = 0; c < 4; ++c) text += std::string(hands[c]) + " ";
  std::vector<int> all = Ids(text);
  std::vector<int> owner(216, -1);
  size_t k = 0;
  for (int c = 0; c < 4; ++c)
    for (size_t i = 0; i < Ids(hands[c]).size(); ++i) owner[all[k++]] = c;
  for (int c = 0; c < MAX_CHAIRS; ++c)
    for (int n = 0; n < KIND_VECTOR; ++n) logic.m_aanHandCounts[c][n] = 0;
  for (int i = 0; i < logic.m_nDeckCount; ++i) {
    CardRecord& rec = logic.m_aDeck[i];
    rec.nOwner = owner[rec.nId];
    rec.nState = rec.nOwner >= 0 ? CARD_STATE_HELD : CARD_STATE_PLAYED;
    if (rec.nOwner >= 0) logic.IncCount(rec.nOwner, i);
  }
}

}  // namespace round_test
