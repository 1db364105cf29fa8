// Level thresholds and base values, the score multiplier, stake factors and the silver stake,
// level titles, the leave penalty and its shares.
#include "rules/GameLogic.h"

#include <climits>
#include <cstring>

#include "net/SysUtil.h"

namespace {

// Level L is reached at unit x threshold L; a table whose lowest player is at level L plays
// for the per-level value of L.
const int kLevelThreshold[LEVEL_COUNT] = {0,    10,   30,    60,    100,   200,   400,
                                          640,  920,  1240,  2140,  4640,  7390,  10390,
                                          13640, 20640, 35640, 51640, 68640, 86640};
const int kLevelValue[LEVEL_COUNT] = {1,  2,  3,  4,  5,  10,  12,  14,  16,  18,
                                      50, 55, 60, 65, 70, 150, 160, 170, 180, 190};

}  // namespace

int32_t ClampToInt32(long long llValue) {
  if (llValue > INT_MAX) return INT_MAX;
  if (llValue < INT_MIN) return INT_MIN;
  return (int32_t)llValue;
}

int LevelIndex(int nValue, int nUnit) {
  if (nValue <= 0) return 0;
  for (int nLevel = LEVEL_COUNT - 1; nLevel >= 0; nLevel--)
    if ((long long)nValue >= (long long)nUnit * kLevelThreshold[nLevel]) return nLevel;
  return 0;
}

int LowestLevelValue(const int* pValues, int nUnused, int n, int nUnit) {
  int nLowest = 0;
  for (int i = 0; i < n; i++)
    if (i == 0 || pValues[i] < nLowest) nLowest = pValues[i];
  return kLevelValue[LevelIndex(nLowest, nUnit)];
}

int StakeFactor(const int* pValues, int nTableNo, int n) {
  int nSmallest = 100;
  for (int i = 0; i < n; i++)
    if (i == 0 || pValues[i] < nSmallest) nSmallest = pValues[i];
  if (nSmallest < 100) nSmallest = 100;
  long long llFactor = (long long)PowerOfTwo(FloorLog2(nSmallest / 100));
  return ClampToInt32(llFactor * (nTableNo / 10 + 1));
}

int FindTitle(const CLevelTitleMap* pMap, int nLevel, char* pszOut, int nOutSize) {
  if (pMap == NULL || pszOut == NULL || nOutSize <= 0) return 0;
  CLevelTitleMap::const_iterator it = pMap->find(nLevel);
  if (it == pMap->end()) return 0;
  // The entry's text need not be terminated within its 32 bytes.
  char szText[sizeof(it->second.szTitle) + 1];
  memcpy(szText, it->second.szTitle, sizeof(it->second.szTitle));
  szText[sizeof(it->second.szTitle)] = '\0';
  CopyBounded(pszOut, szText, nOutSize);
  return 1;
}

void CopyTitle(const CLevelTitleMap* pMap, int nLevel, char* pszOut, int nOutSize) {
  FindTitle(pMap, nLevel, pszOut, nOutSize);
}

int CGameLogic::GetLevel(int nValue, int nUnit) { return LevelIndex(nValue, nUnit); }

int CGameLogic::UpdateLevels(const int* pValues, const int* pDeltas, int* pLevels) {
  for (int i = 0; i < m_nChairs; i++)
    pLevels[i] = GetLevel(ClampToInt32((long long)pValues[i] + pDeltas[i]), m_nLevelUnit);
  return 1;
}

int CGameLogic::GetLowestLevelValue(const int* pValues, int nUnused) {
  return LowestLevelValue(pValues, nUnused, m_nChairs, m_nLevelUnit);
}

int CGameLogic::CalcScoreMultiplier(int nGiven) {
  if (nGiven > 0) return nGiven;
  int anScores[MAX_CHAIRS] = {0};
  for (int i = 0; i < m_nChairs; i++)
    if (m_apPlayers[i]) anScores[i] = m_apPlayers[i]->m_nScore;
  return GetLowestLevelValue(anScores, 0);
}

int CGameLogic::GetStakeFactor(const int* pValues, int nTableNo) {
  return StakeFactor(pValues, nTableNo, m_nChairs);
}

// The stake grows with the poorest player's silver; the stake limit caps it in fee modes 0
// and 1, and in modes 7 to 9 replaces it when every player can cover the limit.
int CGameLogic::CalcSilverStake(int nStakeFactor) {
  int anHoldings[MAX_CHAIRS] = {0};
  int nSmallest = 0;
  for (int i = 0; i < m_nChairs; i++) {
    if (m_apPlayers[i]) anHoldings[i] = m_apPlayers[i]->m_nSilver;
    if (i == 0 || anHoldings[i] < nSmallest) nSmallest = anHoldings[i];
  }
  int nTableNo = m_bAllChairsOption2 ? 0 : m_nTableNo;
  long long llStake = (long long)nStakeFactor * GetStakeFactor(anHoldings, nTableNo);
  int nLimit = m_anRoundSettings[RS_STAKE_LIMIT];
  switch (m_anRoundSettings[RS_FEE_MODE]) {
    case 0:
    case 1:
      if (nLimit != 0 && nLimit < llStake) llStake = nLimit;
      break;
    case 7:
    case 8:
    case 9:
      if (nLimit != 0 && nSmallest >= nLimit) return nLimit;
      break;
    default:
      break;
  }
  return ClampToInt32(llStake);
}

// units is negative for a payment; the player pays at most his silver and at most the cap.
int CGameLogic::CalcLeavePenalty(int nChair, int nUnits, int* pCompensation) {
  if (pCompensation) *pCompensation = 0;
  if (nChair < 0 || nChair >= m_nChairs || m_apPlayers[nChair] == NULL) return 0;
  long long llPenalty = (long long)nUnits * m_nSilverStake;
  int nSilver = m_apPlayers[nChair]->m_nSilver;
  if (nSilver < -llPenalty) llPenalty = -(long long)nSilver;
  int nCap = m_anRoundSettings[RS_LEAVE_PENALTY_CAP];
  if (nCap != 0 && nCap < -llPenalty) llPenalty = -(long long)nCap;
  if (pCompensation)
    *pCompensation =
        ClampToInt32(llPenalty * m_anRoundSettings[RS_COMPENSATION_PERCENT] / -100);
  return ClampToInt32(llPenalty);
}

// The payer's opponents share the amount; the remainder goes to the payer's next opponent.
// The payer and his own team get nothing.
int CGameLogic::GetShareFrom(int nChair, int nPayer, int nAmount) {
  if (nChair == nPayer || !IsValidChair(nChair) || !IsValidChair(nPayer)) return 0;
  int nTeam = m_anTeam[nPayer];
  int nChairTeam = m_anTeam[nChair];
  if (nChairTeam < 0 || nChairTeam >= MAX_CHAIRS || nChairTeam == nTeam) return 0;
  int n = GetOtherTeamSize(nTeam);
  if (n <= 0) return 0;
  int nShare = nAmount / n;
  if (nAmount % n != 0 && nChair == GetNextOpponent(nPayer, nTeam)) nShare += nAmount % n;
  return nShare;
}
