// Round start of the table logic: the checks of the players against the round's settings,
// the preparation steps, and the step between two rounds of a series.
#include "rules/GameLogic.h"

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

// Every check runs before anything is counted, so a refused start leaves the table exactly as
// it was: the round number, the start tick, the players' rounds played, the settings and the
// stake only move when the round really starts.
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

  // The stake and the base score depend on the new settings: set them, and put the old ones
  // back when a check refuses the start.
  int anOldSettings[ROUND_SETTINGS];
  memcpy(anOldSettings, m_anRoundSettings, sizeof(anOldSettings));
  int nOldBaseScore = m_nBaseScore, nOldSilverStake = m_nSilverStake;
  BOOL bOld2 = m_bAllChairsOption2, bOld4 = m_bAllChairsOption4, bOld4000 = m_bAllChairsOption4000;

  m_nBaseScore = CalcScoreMultiplier(nGivenBaseScore);
  m_bAllChairsOption2 = AllHaveBit2(m_adwChairOption, m_nChairs);
  m_bAllChairsOption4 = AllHaveBit4(m_adwChairOption, m_nChairs);
  m_bAllChairsOption4000 = AllHaveBit4000(m_adwChairOption, m_nChairs);
  const int anSettings[ROUND_SETTINGS] = {
      nStakeFactor, nMinSilver,  nFeeRate,    nLeavePenaltyCap, nCompensationPercent,
      nSilverChangeLimit, nFeeMode, nFixedCharge, nStakeLimit, nDurationCap,
      nMinScore,    nMaxScore,   nChargeRate, nChargeThreshold};
  memcpy(m_anRoundSettings, anSettings, sizeof(m_anRoundSettings));

  int nCode = 1;
  int nErrChair = -1;
  if (m_bAllChairsOption4 && (m_dwOption & 0x400000) == 0) {
    m_nSilverStake = CalcSilverStake(nStakeFactor);
    for (int i = 0; i < m_nChairs && nCode == 1; i++)
      if (m_apPlayers[i]->m_nSilver < nMinSilver) nCode = -10001, nErrChair = i;
  }
  for (int i = 0; i < m_nChairs && nCode == 1; i++)
    if (m_apPlayers[i]->m_nScore < nMinScore) nCode = -10100, nErrChair = i;
  for (int i = 0; i < m_nChairs && nCode == 1; i++)
    if (m_apPlayers[i]->m_nScore > nMaxScore) nCode = -10200, nErrChair = i;
  for (int i = 0; i < m_nChairs && nCode == 1; i++)
    if ((long long)m_apPlayers[i]->m_nRoundsPlayed + 1 > nPlayerRoundLimit)
      nCode = -10300, nErrChair = i;
  if (nCode == 1 && (long long)m_nRound + 1 > nTableRoundLimit) nCode = -10400;

  if (nCode != 1) {
    memcpy(m_anRoundSettings, anOldSettings, sizeof(m_anRoundSettings));
    m_nBaseScore = nOldBaseScore;
    m_nSilverStake = nOldSilverStake;
    m_bAllChairsOption2 = bOld2;
    m_bAllChairsOption4 = bOld4;
    m_bAllChairsOption4000 = bOld4000;
    if (nErrChair >= 0) *pErrChair = nErrChair;
    return nCode;
  }

  m_nRound++;
  m_dwRoundStartTick = Now();
  for (int i = 0; i < m_nChairs; i++) m_apPlayers[i]->m_nRoundsPlayed++;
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
