// Card ids, suits, ranks, trump order values and the id-list / count-vector helpers.
#include "rules/Cards.h"

#include <cstdint>

const char RankNames[14][8] = {"",   "２", "３", "４", "５", "６", "７",
                               "８", "９", "１０", "Ｊ", "Ｑ", "Ｋ", "Ａ"};

int GetCardSuit(int nId) {
  if (nId < 0 || nId >= TOTAL_CARDS) return 0;
  return nId / 52;
}

int GetCardRank(int nId) {
  if (nId < 0 || nId >= TOTAL_CARDS) return 0;
  if (nId >= SUITED_CARDS) return (nId & 1) + 1;
  return nId % 13 + 1;
}

// Order value of the trumps by rank; 0 for every other card. Jokers are tested first, then
// the level card, then the 2.
int GetCardOrderValue(int nSuit, int nRank, int nTrumpSuit, int nLevel) {
  if (nSuit == JOKER_SUIT) {
    if (nRank == 2) return 100;
    if (nRank == 1) return 99;
    return 0;
  }
  if (nRank == nLevel) return nSuit == nTrumpSuit ? 98 : 97;
  if (nRank == RANK_TWO) return nSuit == nTrumpSuit ? 96 : 95;
  return 0;
}

int MoveCounts(int* pA, int* pB, int nLimit, int nAmount, int n) {
  int nMoved = 0;
  for (int k = 1; k < n && nMoved < nLimit; k++) {
    if (pA[k] == 0) continue;
    pB[k] += nAmount;
    pA[k] -= nAmount;
    nMoved++;
  }
  return nMoved;
}

// Ids 0..255 are marked in a bit set; a list with any other value but -1 is compared pair by
// pair.
int HasNoDuplicates(const int* pList, int n) {
  uint64_t aqwSeen[4] = {};
  int nMarked = 0;
  for (; nMarked < n; nMarked++) {
    int nId = pList[nMarked];
    if (nId == NO_CARD) continue;
    if ((unsigned)nId >= 256) break;
    uint64_t qwBit = 1ull << (nId & 63);
    if (aqwSeen[nId >> 6] & qwBit) return 0;
    aqwSeen[nId >> 6] |= qwBit;
  }
  if (nMarked == n) return 1;
  for (int i = 0; i < n; i++) {
    if (pList[i] == NO_CARD) continue;
    for (int j = i + 1; j < n; j++)
      if (pList[j] == pList[i]) return 0;
  }
  return 1;
}

int ContainsValue(const int* pList, int n, int nId) {
  if (nId < 0) return 0;
  for (int i = 0; i < n; i++)
    if (pList[i] == nId) return 1;
  return 0;
}
