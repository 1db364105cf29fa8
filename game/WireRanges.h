// The ranges that values from the game server may take: chairs of this game's table, card ids
// of the four packs, trump suits, the copies of one card shown in a call, the points of a
// chair and the cards of a hand. The readers of notifications and replies drop what lies
// outside.
#pragma once

#include "rules/Cards.h"
#include "rules/GameRecords.h"

enum {
  WIRE_TABLE_CHAIRS = RECORD_CHAIRS,  // chairs 0 to 3
  WIRE_CALL_CARDS_MAX = 4,            // a call shows copies of one card: one per pack
  WIRE_POINTS_MAX = 400,              // the point cards of the four packs
  WIRE_HAND_CARDS_MAX = CARDS_PER_HAND,
};

inline bool IsWireChair(int nChair) { return nChair >= 0 && nChair < WIRE_TABLE_CHAIRS; }
// A chair or -1 (none: nobody called, no turn yet).
inline bool IsWireChairOrNone(int nChair) { return nChair == -1 || IsWireChair(nChair); }
inline bool IsWireCard(int nId) { return nId >= 0 && nId < TOTAL_CARDS; }
inline bool IsWireCardOrNone(int nId) { return nId == NO_CARD || IsWireCard(nId); }
// 0 to 3, or 4 for no trump suit.
inline bool IsWireTrumpSuit(int nSuit) { return nSuit >= 0 && nSuit <= NO_TRUMP_SUIT; }
inline bool IsWireCallCount(int nCount) { return nCount >= 0 && nCount <= WIRE_CALL_CARDS_MAX; }
inline bool IsWirePoints(int nPoints) { return nPoints >= 0 && nPoints <= WIRE_POINTS_MAX; }
inline bool IsWireHandCount(int nCount) { return nCount >= 0 && nCount <= WIRE_HAND_CARDS_MAX; }
