// Fixed layouts of the table records the server keeps or sends: table state, the table-logic
// layer of the snapshot, player list, masked seat list, masked looks and the round log.
// Every field is a little-endian int32 unless noted; texts are GBK, NUL-terminated.
#pragma once

#include <cstddef>
#include <cstdint>

#include "net/SeatRecords.h"

const int TABLE_RECORD_CHAIRS = 8;
const int TABLE_STATE_TAG = 120;

#pragma pack(push, 1)

// Table state, 88 bytes.
//   0 table id   4 table number   8 chairs   12 base score   16 silver stake
//  20 chair state bits[8] (chairs and above: 0)   52 round number   56 tag (120)
//  60 28 reserved bytes, zero
struct TableState {
  int32_t nTableId;
  int32_t nTableNo;
  int32_t nChairs;
  int32_t nBaseScore;
  int32_t nSilverStake;
  int32_t anChairState[TABLE_RECORD_CHAIRS];
  int32_t nRound;
  int32_t nTag;
  int32_t anReserved[7];
};
static_assert(sizeof(TableState) == 88, "TableState size");
static_assert(offsetof(TableState, anChairState) == 20, "TableState chair states");
static_assert(offsetof(TableState, nRound) == 52, "TableState round");
static_assert(offsetof(TableState, nTag) == 56, "TableState tag");

// Table-logic layer of the table snapshot, bytes 0 to 443.
//   0 table number  4 level unit  8 chairs  12 option word  16 chair quota limit
//  20 host values A[8]  52 chair option words[8]  84 all 0x2  88 all 0x4  92 all 0x4000
//  96 stake factor  100 minimum silver  104 fee rate  108 leave penalty cap
// 112 compensation percent  116 -  120 series count  124 round  128 banker  132 team[8]
// 164 dice[4]  180 status  184 active chair  188 thinking time[8] (ms)
// 220 host values B[8]  252 host values C[8]  284 chair state bits[8]  316 base score
// 320 silver stake  324 end kind  328 captured points[8]  360 chair factor[8]
// 392 quota used[8]  424 ms since the turn started  428 result flags  432 any chair flag 0x1
// 436 8 reserved bytes
struct TableSnapshotTableLayer {
  int32_t nTableNo;
  int32_t nLevelUnit;
  int32_t nChairs;
  int32_t dwOption;
  int32_t nChairQuotaLimit;
  int32_t anHostValueA[TABLE_RECORD_CHAIRS];
  int32_t adwChairOption[TABLE_RECORD_CHAIRS];
  int32_t bAllChairsOption2;
  int32_t bAllChairsOption4;
  int32_t bAllChairsOption4000;
  int32_t nStakeFactor;
  int32_t nMinSilver;
  int32_t nFeeRate;
  int32_t nLeavePenaltyCap;
  int32_t nCompensationPercent;
  int32_t nReserved1;
  int32_t nSeriesCount;
  int32_t nRound;
  int32_t nBanker;
  int32_t anTeam[TABLE_RECORD_CHAIRS];
  int32_t anDice[4];
  int32_t dwStatus;
  int32_t nActiveChair;
  int32_t adwThinkingTime[TABLE_RECORD_CHAIRS];
  int32_t anHostValueB[TABLE_RECORD_CHAIRS];
  int32_t anHostValueC[TABLE_RECORD_CHAIRS];
  int32_t adwChairState[TABLE_RECORD_CHAIRS];
  int32_t nBaseScore;
  int32_t nSilverStake;
  int32_t nEndKind;
  int32_t anCapturedPoints[TABLE_RECORD_CHAIRS];
  int32_t anChairFactor[TABLE_RECORD_CHAIRS];
  int32_t anQuotaUsed[TABLE_RECORD_CHAIRS];
  int32_t nTurnElapsed;
  int32_t nResultFlags;
  int32_t bAnyChairFlag1;
  int32_t anReserved2[2];
};
static_assert(sizeof(TableSnapshotTableLayer) == 444, "snapshot table layer size");
static_assert(offsetof(TableSnapshotTableLayer, anHostValueA) == 20, "snapshot host values A");
static_assert(offsetof(TableSnapshotTableLayer, bAllChairsOption2) == 84, "snapshot all 0x2");
static_assert(offsetof(TableSnapshotTableLayer, nStakeFactor) == 96, "snapshot stake factor");
static_assert(offsetof(TableSnapshotTableLayer, nSeriesCount) == 120, "snapshot series");
static_assert(offsetof(TableSnapshotTableLayer, anTeam) == 132, "snapshot teams");
static_assert(offsetof(TableSnapshotTableLayer, anDice) == 164, "snapshot dice");
static_assert(offsetof(TableSnapshotTableLayer, dwStatus) == 180, "snapshot status");
static_assert(offsetof(TableSnapshotTableLayer, adwThinkingTime) == 188, "snapshot thinking");
static_assert(offsetof(TableSnapshotTableLayer, anHostValueB) == 220, "snapshot host values B");
static_assert(offsetof(TableSnapshotTableLayer, adwChairState) == 284, "snapshot chair states");
static_assert(offsetof(TableSnapshotTableLayer, nBaseScore) == 316, "snapshot base score");
static_assert(offsetof(TableSnapshotTableLayer, anCapturedPoints) == 328, "snapshot points");
static_assert(offsetof(TableSnapshotTableLayer, anChairFactor) == 360, "snapshot factors");
static_assert(offsetof(TableSnapshotTableLayer, anQuotaUsed) == 392, "snapshot quota");
static_assert(offsetof(TableSnapshotTableLayer, nTurnElapsed) == 424, "snapshot turn time");
static_assert(offsetof(TableSnapshotTableLayer, nResultFlags) == 428, "snapshot result flags");
static_assert(offsetof(TableSnapshotTableLayer, bAnyChairFlag1) == 432, "snapshot chair flag");

// Player list: the count at 0, bytes 4 to 19 untouched, then one 52-byte entry per chair.
//   entry: 0 user id  4 chair  8 score  12 silver  16 level  20 level title (32 bytes)
struct PlayerListEntry {
  int32_t nUserId;
  int32_t nChair;
  int32_t nScore;
  int32_t nSilver;
  int32_t nLevel;
  char szTitle[32];
};
static_assert(sizeof(PlayerListEntry) == 52, "PlayerListEntry size");

struct PlayerListRecord {
  int32_t nCount;
  int32_t anUntouched[4];
  PlayerListEntry aEntries[TABLE_RECORD_CHAIRS];
};
static_assert(offsetof(PlayerListRecord, aEntries) == 20, "PlayerListRecord entries");
static_assert(sizeof(PlayerListRecord) == 436, "PlayerListRecord size");

// Random-seating list, worked on in place by the masking:
//   4 table number  8 count  12 user id per chair (up to 13)  64 LobbyPlayerRecord per chair
//   then the game's own data.
const int SEATING_LIST_COUNT = 8;
const int SEATING_LIST_IDS = 12;
const int SEATING_LIST_RECORDS = 64;

// Head of the masked seat list, 60 bytes; n LobbyPlayerRecords and the game state follow.
//   0 caller's value  4 table number  8 n  12 chair state bits[8]  44 16 reserved bytes
struct MaskedSeatListHead {
  int32_t nValue;
  int32_t nTableNo;
  int32_t nCount;
  int32_t adwChairState[TABLE_RECORD_CHAIRS];
  int32_t anReserved[4];
};
static_assert(sizeof(MaskedSeatListHead) == 60, "MaskedSeatListHead size");

// One entry of the masked-look buffer (chairs x chairs of them, a row per viewer chair):
// the made-up looks that viewer was shown for a chair.
struct MaskedLook {
  int32_t nValueA;
  int32_t nPortrait;
  int32_t nValueB;
  int32_t anZero[5];
};
static_assert(sizeof(MaskedLook) == 32, "MaskedLook size");

// Round log: a 36-byte header, then one 116-byte record per chair.
//   0 chairs  4 table id  8 log value  12 caller's  16 flags (0x1 not all chairs 0x4,
//   0x2 a silver change over the limit)  20 caller's  24 reset tick  28 caller's, 8 bytes
struct RoundLogHeader {
  int32_t nChairs;
  int32_t nTableId;
  int32_t nLogValue;
  int32_t nCaller1;
  int32_t nFlags;
  int32_t nCaller2;
  int32_t dwResetTick;
  int32_t anCaller3[2];
};
static_assert(sizeof(RoundLogHeader) == 36, "RoundLogHeader size");
static_assert(offsetof(RoundLogHeader, nFlags) == 16, "RoundLogHeader flags");
static_assert(offsetof(RoundLogHeader, dwResetTick) == 24, "RoundLogHeader reset tick");

enum { ROUND_LOG_NOT_ALL_SILVER = 0x1, ROUND_LOG_OVER_LIMIT = 0x2 };

//   0 user id  4 table id  8 table number  12 chair  16 log value  20 base score
//  24 silver stake  28 score before  32 silver before  36 minutes  40 seconds  44 1  48 0
//  52 win  56 loss  60 draw  64 score change  68 silver change  72 new level
//  76 title (16 bytes)  92 fee  96 20 bytes not written
struct RoundLogRecord {
  int32_t nUserId;
  int32_t nTableId;
  int32_t nTableNo;
  int32_t nChair;
  int32_t nLogValue;
  int32_t nBaseScore;
  int32_t nSilverStake;
  int32_t nScoreBefore;
  int32_t nSilverBefore;
  int32_t nMinutes;
  int32_t nSeconds;
  int32_t nOne;
  int32_t nZero;
  int32_t bWin;
  int32_t bLoss;
  int32_t bDraw;
  int32_t nScoreChange;
  int32_t nSilverChange;
  int32_t nNewLevel;
  char szTitle[16];
  int32_t nFee;
  int32_t anUntouched[5];
};
static_assert(sizeof(RoundLogRecord) == 116, "RoundLogRecord size");
static_assert(offsetof(RoundLogRecord, nMinutes) == 36, "RoundLogRecord minutes");
static_assert(offsetof(RoundLogRecord, bWin) == 52, "RoundLogRecord win");
static_assert(offsetof(RoundLogRecord, nScoreChange) == 64, "RoundLogRecord score change");
static_assert(offsetof(RoundLogRecord, nNewLevel) == 72, "RoundLogRecord level");
static_assert(offsetof(RoundLogRecord, szTitle) == 76, "RoundLogRecord title");
static_assert(offsetof(RoundLogRecord, nFee) == 92, "RoundLogRecord fee");

#pragma pack(pop)
