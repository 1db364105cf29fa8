// Card ids, suits, ranks, points, trump order values and the id-list / count-vector helpers.
#pragma once

#include "compat/Win32Compat.h"

// Card ids 0..207 are suited (suit = id / 52, rank = id % 13 + 1), 208..215 the jokers
// (even small, odd big); -1 marks an empty entry.
enum {
  NO_CARD = -1,
  JOKER_SUIT = 4,
  NO_TRUMP_SUIT = 4,
  TOTAL_CARDS = 216,
  SUITED_CARDS = 208,
  CARDS_PER_HAND = 54,  // a hand: 54 ids
  PLAY_BUFFER = 64,     // a play, a trick entry, a working list: 64 ids
  KIND_VECTOR = 64,     // a count vector: 64 counts indexed by kind
  KIND_RANGE = 59,      // kinds 0..58 are in use
  KINDS_PER_SUIT = 14,  // kind = suit * 14 + rank
  MAX_CHAIRS = 8
};

// Rank values: 1 is the card 2, ... 9 the 10, 10 J, 11 Q, 12 K, 13 A. Jokers: 1 small, 2 big.
enum { RANK_TWO = 1, RANK_FIVE = 4, RANK_TEN = 9, RANK_KING = 12, RANK_ACE = 13 };

// Full-width names of the ranks (GBK), indexed by rank value; entry 0 is empty.
extern const char RankNames[14][8];

int GetCardSuit(int nId);
int GetCardRank(int nId);
int GetCardOrderValue(int nSuit, int nRank, int nTrumpSuit, int nLevel);

// Id lists (n entries, -1 = empty) and count vectors (entry 0 unused by the vector helpers).
// The small ones are inline: the rules call them in their inner loops.
inline int FillMinusOne(int* pList, int n) {
  for (int i = 0; i < n; i++) pList[i] = NO_CARD;
  return -1;
}

inline int CountValid(const int* pList, int n) {
  int nCount = 0;
  for (int i = 0; i < n; i++)
    if (pList[i] >= 0) nCount++;
  return nCount;
}

inline int FirstValid(const int* pList, int n) {
  for (int i = 0; i < n; i++)
    if (pList[i] != NO_CARD) return pList[i];
  return NO_CARD;
}

inline int FirstNonZeroIndex(const int* pCounts, int n) {
  for (int i = 0; i < n; i++)
    if (pCounts[i] != 0) return i;
  return 0;
}

inline int SumInts(const int* pValues, int n) {
  int nSum = 0;
  for (int i = 0; i < n; i++) nSum += pValues[i];
  return nSum;
}

inline int ContainsCounts(const int* pA, const int* pB, int n) {
  for (int k = 1; k < n; k++)
    if (pB[k] != 0 && pA[k] < pB[k]) return 0;
  return 1;
}

// Stops at the first kind that cannot be subtracted; the kinds before it stay subtracted.
inline int SubtractCounts(int* pA, const int* pB, int n) {
  for (int k = 1; k < n; k++) {
    if (pB[k] == 0) continue;
    if (pA[k] < pB[k]) return 0;
    pA[k] -= pB[k];
  }
  return 1;
}

inline int AddCounts(int* pA, const int* pB, int n) {
  for (int k = 1; k < n; k++) pA[k] += pB[k];
  return 1;
}

int MoveCounts(int* pA, int* pB, int nLimit, int nAmount, int n);
int HasNoDuplicates(const int* pList, int n);
int ContainsValue(const int* pList, int n, int nId);
