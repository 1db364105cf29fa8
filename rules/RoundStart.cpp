// Round start of the table logic: the checks of the players against the round's settings,
// the preparation steps, and the step between two rounds of a series.
#include "rules/GameLogic.h"

#include <climits>
#include <cstring>

#include "net/SysUtil.h"
#include "rules/TableHelpers.h"

int CGameLogic::PrepareRound() {
  m_nBanker = ChooseBanker();
  return m_nBanker;
}

int CGameLogic::ThrowDice() {
  ThrowDicePair(&m_anDice[0], &m_anDice[1], m_pRandom);
  ThrowDicePair(&m_anDice[2], &m_anDice[3], m_pRandom);
  return 1;
}

// The checks run in the order of the refusal codes. An empty chair refuses before anything
// moves; from then on the round is counted as it goes: a later refusal leaves the round number
// one higher, the start tick, the settings and the stake set, and a player over the round
// limit leaves the chairs up to it with this round counted.
int CGameLogic::StartRound(int* pErrChair, int nStakeFactor, int nMinSilver, int nFeeRate,
                           int nLeavePenaltyCap, int nCompensationPercent,
                           int nSilverChangeLimit, int nFeeMode, int nFixedCharge,
                           int nStakeLimit, int nDurationCap, int nGivenBaseScore, int nMinScore,
                           int nMaxScore, int nPlayerRoundLimit, int nTableRoundLimit,
                           int nChargeRate, int nChargeThreshold) {
  int nDummy = 0;
  if (pErrChair == NULL) pErrChair = &nDummy;
  for (int i = 0; i < m_nChairs; i++) {
    if (m_apPlayers[i] == NULL) {
      *pErrChair = i;
      return -10010;
    }
  }

  if (m_nRound < INT_MAX) m_nRound++;
  m_dwRoundStartTick = Now();
  m_nBaseScore = CalcScoreMultiplier(nGivenBaseScore);
  m_bAllChairsOption2 = AllHaveBit2(m_adwChairOption, m_nChairs);
  m_bAllChairsOption4 = AllHaveBit4(m_adwChairOption, m_nChairs);
  m_bAllChairsOption4000 = AllHaveBit4000(m_adwChairOption, m_nChairs);
  const int anSettings[ROUND_SETTINGS] = {
      nStakeFactor, nMinSilver,  nFeeRate,    nLeavePenaltyCap, nCompensationPercent,
      nSilverChangeLimit, nFeeMode, nFixedCharge, nStakeLimit, nDurationCap,
      nMinScore,    nMaxScore,   nChargeRate, nChargeThreshold};
  memcpy(m_anRoundSettings, anSettings, sizeof(m_anRoundSettings));

  if (m_bAllChairsOption4 && (m_dwOption & 0x400000) == 0) {
    m_nSilverStake = CalcSilverStake(nStakeFactor);
    for (int i = 0; i < m_nChairs; i++) {
      if (m_apPlayers[i]->m_nSilver < nMinSilver) {
        *pErrChair = i;
        return -10001;
      }
    }
  }
  for (int i = 0; i < m_nChairs; i++) {
    if (m_apPlayers[i]->m_nScore < nMinScore) {
      *pErrChair = i;
      return -10100;
    }
  }
  for (int i = 0; i < m_nChairs; i++) {
    if (m_apPlayers[i]->m_nScore > nMaxScore) {
      *pErrChair = i;
      return -10200;
    }
  }
  for (int i = 0; i < m_nChairs; i++) {
    if (m_apPlayers[i]->m_nRoundsPlayed < INT_MAX) m_apPlayers[i]->m_nRoundsPlayed++;
    if (m_apPlayers[i]->m_nRoundsPlayed > nPlayerRoundLimit) {
      *pErrChair = i;
      return -10300;
    }
  }
  if (m_nRound > nTableRoundLimit) return -10400;

  ThrowDice();
  PrepareRound();
  OnRoundPrepared();
  SetPlayingStatus();
  GiveTurnToBanker();
  SetupTeams();
  InitSeriesCount();
  MakeUniqueId(m_szRoundId);
  return 1;
}

int CGameLogic::StartNextRound(const void* pResult, int nSize) {
  m_nBanker = ChooseNextBanker(pResult, nSize);
  OnStartNextRound(pResult, nSize);
  UpdateSeriesCount(pResult, nSize);
  m_nResultFlags = GetResultFlags(pResult, nSize);
  ResetData(FALSE);
  return 1;
}
