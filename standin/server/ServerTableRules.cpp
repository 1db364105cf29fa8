// CServerTable: the round start and the settlement through the rules object's server side.
#include "standin/server/ServerTable.h"

#include "rules/GameRecords.h"
#include "rules/Settlement.h"

#include <cstring>

namespace {

// The stand-in's room: a silver game with a stake factor of 1, no fee, and limits that no
// test table reaches.
struct RoomSettings {
  int nStakeFactor = 1, nMinSilver = 0, nFeeRate = 0, nLeavePenaltyCap = 0;
  int nCompensationPercent = 0, nSilverChangeLimit = 0, nFeeMode = 0, nFixedCharge = 0;
  int nStakeLimit = 0, nDurationCap = 0, nGivenBaseScore = 0, nMinScore = -1000000000;
  int nMaxScore = 1000000000, nPlayerRoundLimit = 1000000000;
  int nTableRoundLimit = 1000000000, nChargeRate = 0, nChargeThreshold = 0;
};

const DWORD kSilverGameOption = 0x4;

}  // namespace

// Puts the seats' players into the rules object and starts the round (a follow-up round
// first takes the banker and levels from the last result). FALSE when the rules refuse.
BOOL CServerTable::BeginRules() {
  CVornLogic& logic = *m_pLogic;
  for (int c = 0; c < TABLE_CHAIRS; ++c) {
    const LobbyPlayerRecord& rec = m_aSeats[c].record;
    TableUser* pOld = logic.m_apPlayers[c];
    if (pOld && pOld->m_dwUserId != (DWORD)rec.nUserId) {
      logic.RemovePlayer(pOld->m_dwUserId, TRUE);
      pOld = NULL;
    }
    TableUser* pUser = pOld;
    if (pUser == NULL) {
      pUser = new TableUser();
      pUser->m_dwUserId = (DWORD)rec.nUserId;
      logic.m_mapUsers[pUser->m_dwUserId] = pUser;
      logic.m_apPlayers[c] = pUser;
    }
    pUser->m_nScore = rec.nScore;
    pUser->m_nSilver = rec.nSilver;
    pUser->m_nLevel = LevelIndex(rec.nScore, logic.m_nLevelUnit);
    logic.m_adwChairOption[c] = kSilverGameOption;
    logic.m_adwChairState[c] |= CHAIR_STATE_HOST;
  }
  if (!m_vecLastResult.empty()) {
    logic.StartNextRound(m_vecLastResult.data(), (int)m_vecLastResult.size());
    m_vecLastResult.clear();
  }
  RoomSettings s;
  int nErrChair = -1;
  int nCode = logic.StartRound(&nErrChair, s.nStakeFactor, s.nMinSilver, s.nFeeRate,
                               s.nLeavePenaltyCap, s.nCompensationPercent, s.nSilverChangeLimit,
                               s.nFeeMode, s.nFixedCharge, s.nStakeLimit, s.nDurationCap,
                               s.nGivenBaseScore, s.nMinScore, s.nMaxScore, s.nPlayerRoundLimit,
                               s.nTableRoundLimit, s.nChargeRate, s.nChargeThreshold);
  if (nCode != 1) {
    if (m_pLog) m_pLog->Line("the rules refuse the round: code %d, chair %d", nCode, nErrChair);
    return FALSE;
  }
  // The people's clock of this server, also shown by the clients' seat clocks.
  logic.m_nThrowWait = m_config.nClockSeconds;
  return TRUE;
}

// The round's result record through the rules' settlement, which also updates the players.
void CServerTable::SettleRules(std::vector<BYTE>& result, int nLastChair) {
  CVornLogic& logic = *m_pLogic;
  result.assign(logic.GetResultSize(), 0);
  if (!logic.EndRound(result.data(), (int)result.size(), nLastChair, FALSE, NULL) && m_pLog)
    m_pLog->Line("the rules could not settle round %d", logic.m_nRound);
}
