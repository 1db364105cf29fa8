// Settlement tables and helpers: level thresholds, per-level base values, stake factors,
// level titles, and the host's level-title map.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "compat/Win32Compat.h"

const int LEVEL_COUNT = 20;  // levels 0 to 19

// Round settings as StartRound keeps them (the given base score and the two round limits
// are only used at the start).
enum {
  RS_STAKE_FACTOR = 0,
  RS_MIN_SILVER,
  RS_FEE_RATE,
  RS_LEAVE_PENALTY_CAP,
  RS_COMPENSATION_PERCENT,
  RS_SILVER_CHANGE_LIMIT,
  RS_FEE_MODE,
  RS_FIXED_CHARGE,
  RS_STAKE_LIMIT,
  RS_DURATION_CAP,
  RS_MIN_SCORE,
  RS_MAX_SCORE,
  RS_CHARGE_RATE,
  RS_CHARGE_THRESHOLD
};

// One entry of the host's level-title map: bytes 0 to 3 are not read, the GBK title text
// fills bytes 4 to 35.
#pragma pack(push, 1)
struct LevelTitleEntry {
  int32_t nUnused;
  char szTitle[32];
};
#pragma pack(pop)
static_assert(sizeof(LevelTitleEntry) == 36, "LevelTitleEntry size");

typedef std::unordered_map<int, LevelTitleEntry> CLevelTitleMap;

// The highest level whose threshold x unit the value reaches; 0 for values of 0 or less.
int LevelIndex(int nValue, int nUnit);
// The base score of a table whose lowest value is at that value's level (n values).
int LowestLevelValue(const int* pValues, int nUnused, int n, int nUnit);
// 2^floor(log2(smallest / 100)) x (tableNumber / 10 + 1), the smallest raised to 100.
int StakeFactor(const int* pValues, int nTableNo, int n);
// Copies the title of the level into pszOut (nOutSize bytes, cut on a character boundary,
// terminated); 1 found, 0 not found with pszOut left as it was.
int FindTitle(const CLevelTitleMap* pMap, int nLevel, char* pszOut, int nOutSize);
void CopyTitle(const CLevelTitleMap* pMap, int nLevel, char* pszOut, int nOutSize);

// A 64-bit amount as a record's int32, saturated at the ends of the range.
int32_t ClampToInt32(long long llValue);
