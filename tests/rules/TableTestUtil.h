// Helpers of the table tests: seating players, the round settings, and starting and ending
// rounds on a server-side rules object.
#pragma once

#include <cstring>
#include <vector>

#include "rules/GameRecords.h"
#include "rules/GameLogic.h"
#include "RoundTestUtil.h"

namespace table_test {

// The 17 settings of a round start, with values that let every check pass.
struct Settings {
  int nStakeFactor = 1;
  int nMinSilver = 0;
  int nFeeRate = 0;
  int nLeavePenaltyCap = 0;
  int nCompensationPercent = 0;
  int nSilverChangeLimit = 0;
  int nFeeMode = 0;
  int nFixedCharge = 0;
  int nStakeLimit = 0;
  int nDurationCap = 0;
  int nGivenBaseScore = 0;
  int nMinScore = -1000000;
  int nMaxScore = 1000000000;
  int nPlayerRoundLimit = 1000000;
  int nTableRoundLimit = 1000000;
  int nChargeRate = 0;
  int nChargeThreshold = 0;
};

inline int Start(CGameLogic& g, int* pErr, const Settings& s = Settings()) {
  return g.StartRound(pErr, s.nStakeFactor, s.nMinSilver, s.nFeeRate, s.nLeavePenaltyCap,
                      s.nCompensationPercent, s.nSilverChangeLimit, s.nFeeMode, s.nFixedCharge,
                      s.nStakeLimit, s.nDurationCap, s.nGivenBaseScore, s.nMinScore, s.nMaxScore,
                      s.nPlayerRoundLimit, s.nTableRoundLimit, s.nChargeRate, s.nChargeThreshold);
}

// Puts a player into the user map and the chair, as the host does.
inline TableUser* Seat(CGameLogic& g, int nChair, DWORD dwUserId, int nScore, int nSilver,
                       DWORD dwChairOption = 0x4) {
  TableUser* p = new TableUser;
  p->m_dwUserId = dwUserId;
  p->m_nScore = nScore;
  p->m_nSilver = nSilver;
  p->m_nLevel = LevelIndex(nScore, g.m_nLevelUnit);
  g.m_mapUsers[dwUserId] = p;
  g.m_apPlayers[nChair] = p;
  g.m_adwChairOption[nChair] = dwChairOption;
  g.m_adwChairState[nChair] |= CHAIR_STATE_HOST;
  return p;
}

// Four players with these silver holdings (scores 1000) in a silver game.
inline void SeatFour(CGameLogic& g, int s0, int s1, int s2, int s3, int nScore = 1000) {
  const int an[4] = {s0, s1, s2, s3};
  for (int c = 0; c < 4; ++c) Seat(g, c, 101 + c, nScore, an[c]);
}

inline std::vector<int> Row(const int* p, int n = 4) { return std::vector<int>(p, p + n); }

// A zeroed result buffer of the object's result size.
inline std::vector<BYTE> ResultBuffer(CGameLogic& g) {
  return std::vector<BYTE>(g.GetResultSize(), 0);
}

inline GameResultRecord* AsResult(std::vector<BYTE>& buf) { return (GameResultRecord*)buf.data(); }

}  // namespace table_test
