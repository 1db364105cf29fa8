// The 136-byte player record of the seat lists the table logic masks (the layout of the
// lobby player record).
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

//   0 user id  4 flags  8 status  12 table  16 chair  20 value A  24 portrait
//  28 network speed  32 value B  36 name (32)  68 nickname (16)  84 silver  88 level
//  92 score  96 disconnects  100 wins  104 losses  108 draws  112 value C
// 116 experience seconds  120 16 bytes not interpreted
struct SeatPlayerRecord {
  int32_t nUserId;
  int32_t nFlags;
  int32_t nStatus;
  int32_t nTable;
  int32_t nChair;
  int32_t nValueA;
  int32_t nPortrait;
  int32_t nNetSpeed;
  int32_t nValueB;
  char szName[32];
  char szNickname[16];
  int32_t nSilver;
  int32_t nLevel;
  int32_t nScore;
  int32_t nDisconnects;
  int32_t nWins;
  int32_t nLosses;
  int32_t nDraws;
  int32_t nValueC;
  int32_t nExperienceSeconds;
  uint8_t abOpaque[16];
};

#pragma pack(pop)

static_assert(sizeof(SeatPlayerRecord) == 136, "SeatPlayerRecord size");
static_assert(offsetof(SeatPlayerRecord, nValueA) == 20, "SeatPlayerRecord value A");
static_assert(offsetof(SeatPlayerRecord, szName) == 36, "SeatPlayerRecord name");
static_assert(offsetof(SeatPlayerRecord, szNickname) == 68, "SeatPlayerRecord nickname");
static_assert(offsetof(SeatPlayerRecord, nSilver) == 84, "SeatPlayerRecord silver");
static_assert(offsetof(SeatPlayerRecord, nExperienceSeconds) == 116, "SeatPlayerRecord exp");
