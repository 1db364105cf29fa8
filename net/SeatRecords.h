// Seat and table records shared by the client, the lobby link and the game server: the lobby's
// 320-byte seat record, the server's 136-byte player record and the lobby's room and table
// blocks. Little-endian int32 fields; texts GBK, NUL-terminated in their fixed fields.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The lobby's seat record, 320 bytes. A record whose user id is 0 is empty.
//    0 user id      4 flags (bit 0 member, bit 12 highlighted)   8 status   12 -
//   20 name[32]    52 nickname[16]   68 value A   72 portrait   76 value B   80 silver
//   84 level       88 level title[16]            104 score     108 experience (minutes)
//  112 disconnects 116 network speed 120 wins    124 losses    128 draws    132 value C
//  136 experience seconds            140 table   144 chair     148 look-on  152 -
//  160 friend mark 164 unwelcome mark 168 known mark           172 -
//  192 look-on text[128]
struct SeatRecord {
  int32_t nUserId;
  int32_t nFlags;
  int32_t nStatus;
  int32_t anReserved1[2];
  char szName[32];
  char szNickName[16];
  int32_t nValueA;
  int32_t nPortrait;
  int32_t nValueB;
  int32_t nSilver;
  int32_t nLevel;
  char szLevelTitle[16];
  int32_t nScore;
  int32_t nExperience;
  int32_t nDisconnects;
  int32_t nNetSpeed;
  int32_t nWins;
  int32_t nLosses;
  int32_t nDraws;
  int32_t nValueC;
  int32_t nExperienceSeconds;
  int32_t nTable;
  int32_t nChair;
  int32_t nLookOn;
  int32_t anReserved2[2];
  int32_t nFriendMark;
  int32_t nUnwelcomeMark;
  int32_t nKnownMark;
  int32_t anReserved3[5];
  char szLookOnText[128];
};

// The server's player record, 136 bytes (enter-game reply, player seated, random seating,
// table move, and the tail of the enter request in random-seat rooms).
//    0 user id    4 flags    8 status   12 table   16 chair   20 value A   24 portrait
//   28 network speed         32 value B 36 name[32]           68 nickname[16]
//   84 silver    88 level   92 score   96 disconnects        100 wins     104 losses
//  108 draws    112 value C 116 experience seconds           120 - (16 bytes)
struct LobbyPlayerRecord {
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
  char szNickName[16];
  int32_t nSilver;
  int32_t nLevel;
  int32_t nScore;
  int32_t nDisconnects;
  int32_t nWins;
  int32_t nLosses;
  int32_t nDraws;
  int32_t nValueC;
  int32_t nExperienceSeconds;
  int32_t anReserved[4];
};

// The lobby's room block, 444 bytes; the client reads the named fields and keeps the rest.
//   12 notice file number   16 option word 1   20 welcome name[64]   84 web base[64]
//  148 notice base[64]     212 position name[64]                     276 -
//  280 notice period (s)   284 -   292 option word 2   296 -   304 enter value
//  308 room value          312 -   320 level-title list flag         324 -
struct RoomInfoBlock {
  int32_t anReserved1[3];
  int32_t nNoticeNumber;
  int32_t nOptionWord1;
  char szWelcomeName[64];
  char szWebBase[64];
  char szNoticeBase[64];
  char szPositionName[64];
  int32_t nReserved2;
  int32_t nNoticePeriod;
  int32_t anReserved3[2];
  int32_t nOptionWord2;
  int32_t anReserved4[2];
  int32_t nEnterValue;
  int32_t nRoomValue;
  int32_t anReserved5[2];
  int32_t bHasLevelTitles;
  int32_t anReserved6[30];
};

// The lobby's table block, 176 bytes: 0 table number, 8 seat records, 12 looker-on records.
struct TableInfoBlock {
  int32_t nTableNo;
  int32_t nReserved1;
  int32_t nSeatCount;
  int32_t nLookOnCount;
  int32_t anReserved2[40];
};

#pragma pack(pop)

static_assert(sizeof(SeatRecord) == 320, "SeatRecord size");
static_assert(offsetof(SeatRecord, szName) == 20, "SeatRecord name");
static_assert(offsetof(SeatRecord, szNickName) == 52, "SeatRecord nickname");
static_assert(offsetof(SeatRecord, nSilver) == 80, "SeatRecord silver");
static_assert(offsetof(SeatRecord, szLevelTitle) == 88, "SeatRecord level title");
static_assert(offsetof(SeatRecord, nScore) == 104, "SeatRecord score");
static_assert(offsetof(SeatRecord, nValueC) == 132, "SeatRecord value C");
static_assert(offsetof(SeatRecord, nExperienceSeconds) == 136, "SeatRecord experience seconds");
static_assert(offsetof(SeatRecord, nTable) == 140, "SeatRecord table");
static_assert(offsetof(SeatRecord, nChair) == 144, "SeatRecord chair");
static_assert(offsetof(SeatRecord, nLookOn) == 148, "SeatRecord look-on");
static_assert(offsetof(SeatRecord, nFriendMark) == 160, "SeatRecord friend mark");
static_assert(offsetof(SeatRecord, nKnownMark) == 168, "SeatRecord known mark");
static_assert(offsetof(SeatRecord, szLookOnText) == 192, "SeatRecord look-on text");

static_assert(sizeof(LobbyPlayerRecord) == 136, "LobbyPlayerRecord size");
static_assert(offsetof(LobbyPlayerRecord, nChair) == 16, "LobbyPlayerRecord chair");
static_assert(offsetof(LobbyPlayerRecord, nNetSpeed) == 28, "LobbyPlayerRecord network speed");
static_assert(offsetof(LobbyPlayerRecord, szName) == 36, "LobbyPlayerRecord name");
static_assert(offsetof(LobbyPlayerRecord, szNickName) == 68, "LobbyPlayerRecord nickname");
static_assert(offsetof(LobbyPlayerRecord, nSilver) == 84, "LobbyPlayerRecord silver");
static_assert(offsetof(LobbyPlayerRecord, nDraws) == 108, "LobbyPlayerRecord draws");
static_assert(offsetof(LobbyPlayerRecord, nExperienceSeconds) == 116,
              "LobbyPlayerRecord experience seconds");

static_assert(sizeof(RoomInfoBlock) == 444, "RoomInfoBlock size");
static_assert(offsetof(RoomInfoBlock, nNoticeNumber) == 12, "RoomInfoBlock notice number");
static_assert(offsetof(RoomInfoBlock, nOptionWord1) == 16, "RoomInfoBlock option word 1");
static_assert(offsetof(RoomInfoBlock, szWelcomeName) == 20, "RoomInfoBlock welcome name");
static_assert(offsetof(RoomInfoBlock, szWebBase) == 84, "RoomInfoBlock web base");
static_assert(offsetof(RoomInfoBlock, szNoticeBase) == 148, "RoomInfoBlock notice base");
static_assert(offsetof(RoomInfoBlock, szPositionName) == 212, "RoomInfoBlock position name");
static_assert(offsetof(RoomInfoBlock, nNoticePeriod) == 280, "RoomInfoBlock notice period");
static_assert(offsetof(RoomInfoBlock, nOptionWord2) == 292, "RoomInfoBlock option word 2");
static_assert(offsetof(RoomInfoBlock, nEnterValue) == 304, "RoomInfoBlock enter value");
static_assert(offsetof(RoomInfoBlock, nRoomValue) == 308, "RoomInfoBlock room value");
static_assert(offsetof(RoomInfoBlock, bHasLevelTitles) == 320, "RoomInfoBlock title flag");

static_assert(sizeof(TableInfoBlock) == 176, "TableInfoBlock size");

// The lobby's snapshot of a table: the room block, the table block, the seat records, the
// looker-on records, then (when the room block's flag is set) the level-title list.
const int LOBBY_SNAPSHOT_TABLE_OFFSET = 444;
const int LOBBY_SNAPSHOT_SEATS_OFFSET = 620;
const int LEVEL_TITLE_LIST_BYTES = 360;
static_assert(LOBBY_SNAPSHOT_TABLE_OFFSET == sizeof(RoomInfoBlock), "snapshot table block");
static_assert(LOBBY_SNAPSHOT_SEATS_OFFSET == sizeof(RoomInfoBlock) + sizeof(TableInfoBlock),
              "snapshot seat records");
static_assert(offsetof(TableInfoBlock, nSeatCount) == 8, "TableInfoBlock seat count");
static_assert(offsetof(TableInfoBlock, nLookOnCount) == 12, "TableInfoBlock looker-on count");
