// Shared helpers of the rules tests: cards written as short text, fake clock and random source.
#pragma once

#include <string>
#include <vector>

#include "rules/VornLogic.h"

// A card token is a rank letter (2 3 4 5 6 7 8 9 T J Q K A) and a suit digit (0-3), or "sj"
// and "bj" for the small and big joker. Repeated tokens take the next pack's copy.
inline int ParseRank(char c) {
  static const char kRanks[] = "23456789TJQKA";
  for (int i = 0; i < 13; i++)
    if (kRanks[i] == c) return i + 1;
  return 0;
}

inline int CardId(int nSuit, int nRank, int nPack = 0) {
  return nSuit * 52 + 13 * nPack + (nRank - 1);
}

inline int JokerId(int nBig, int nPack = 0) { return 208 + 2 * nPack + nBig; }

inline int KindOf(int nSuit, int nRank) { return nSuit * 14 + nRank; }

// Parses "A2 A2 K2" into distinct ids (later copies of a kind take higher packs).
inline std::vector<int> Cards(const std::string& text) {
  std::vector<int> ids;
  int anUsed[64] = {0};
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      i++;
      continue;
    }
    std::string tok = text.substr(i, 2);
    i += 2;
    int nKind, nId;
    int nPack;
    if (tok == "sj" || tok == "bj") {
      int nBig = tok == "bj";
      nKind = 57 + nBig;
      nPack = anUsed[nKind]++;
      nId = JokerId(nBig, nPack);
    } else {
      int nRank = ParseRank(tok[0]);
      int nSuit = tok[1] - '0';
      nKind = KindOf(nSuit, nRank);
      nPack = anUsed[nKind]++;
      nId = CardId(nSuit, nRank, nPack);
    }
    ids.push_back(nId);
  }
  return ids;
}

// An id list of PLAY_BUFFER entries (-1 padded).
inline std::vector<int> Play(const std::string& text) {
  std::vector<int> ids = Cards(text);
  ids.resize(PLAY_BUFFER, NO_CARD);
  return ids;
}

// A count vector of the cards.
inline std::vector<int> Counts(const std::string& text) {
  std::vector<int> counts(KIND_VECTOR, 0);
  for (int nId : Cards(text)) {
    int nKind = nId >= 208 ? 57 + (nId & 1) : GetCardSuit(nId) * 14 + GetCardRank(nId);
    counts[nKind]++;
  }
  return counts;
}

// Writes a count vector back as text, kinds in ascending order ("A2 A2 K2" style tokens).
inline std::string CountsText(const int* pCounts) {
  static const char kRanks[] = "23456789TJQKA";
  std::string text;
  for (int k = 1; k < KIND_RANGE; k++) {
    for (int n = 0; n < pCounts[k]; n++) {
      if (!text.empty()) text += ' ';
      if (k == 57) text += "sj";
      else if (k == 58) text += "bj";
      else {
        text += kRanks[k % 14 - 1];
        text += (char)('0' + k / 14);
      }
    }
  }
  return text;
}

// The level-game class with this game's card ids, for tests of its own rules.
class CLevelRules : public CLevelGameLogic {
 public:
  explicit CLevelRules(DWORD dwOption)
      : CLevelGameLogic(1, 1, 1, 4, dwOption, 0, 3, 216, 4, 54, 0, 59, 14, 17, kTractors, 30, 4, 2,
                        400, 0, 100, 5, 30, 80, 160, 2, 13) {}
  int GetSuit(int nId) override { return GetCardSuit(nId); }
  int GetValue(int nId) override { return GetCardRank(nId); }
  // Pairs, triples and fours all make tractors from two groups.
  static constexpr int kTractors[16] = {0, 0, 2, 2, 2};
};

class CFakeClock : public CRulesClock {
 public:
  DWORD m_dwNow = 1000;
  DWORD GetTick() override { return m_dwNow; }
};

// Answers the given words in turn, then repeats the last one.
class CFakeRandom : public CRulesRandom {
 public:
  std::vector<DWORD> m_words;
  size_t m_nNext = 0;
  DWORD NextWord() override {
    if (m_words.empty()) return 0;
    DWORD dw = m_words[m_nNext < m_words.size() ? m_nNext : m_words.size() - 1];
    m_nNext++;
    return dw;
  }
};
