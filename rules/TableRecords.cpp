// The table records of the table logic: table state, the snapshot's table layer, the player
// list, and the silver-change limit test of a result.
#include "rules/GameLogic.h"

#include <cstring>

#include "rules/GameRecords.h"
#include "rules/TableRecords.h"

int CGameLogic::GetTableStateSize() { return (int)sizeof(TableState); }

int CGameLogic::GetTableStateTag() { return TABLE_STATE_TAG; }

int CGameLogic::FillTableState(void* pOut, int nSize, int nArg3, int nArg4) {
  if (pOut == NULL || nSize <= 0) return 0;
  // Cleared before the size test, so a buffer that is too small comes back as zeros with the
  // answer 0, and bytes beyond the record are zero too.
  memset(pOut, 0, nSize);
  if (nSize < (int)sizeof(TableState)) return 0;
  // Built in a zeroed local and copied out at the end, so pOut needs no alignment and the entries
  // of chairs beyond m_nChairs stay 0.
  TableState s;
  memset(&s, 0, sizeof(s));
  s.nTableId = m_nTableId;
  s.nTableNo = m_nTableNo;
  s.nChairs = m_nChairs;
  s.nBaseScore = m_nBaseScore;
  s.nSilverStake = m_nSilverStake;
  for (int i = 0; i < m_nChairs; i++) s.anChairState[i] = (int32_t)m_adwChairState[i];
  s.nRound = m_nRound;
  s.nTag = GetTableStateTag();
  memcpy(pOut, &s, sizeof(s));
  // Success is answered with the tag, not with 1 as in FillSnapshot.
  return s.nTag;
}

int CGameLogic::GetSnapshotSize() { return SNAPSHOT_TABLE_SIZE; }

// Fills the table layer only. The viewer chair and bHideHand are not consulted, so these fields do
// not depend on who is looking.
int CGameLogic::FillSnapshot(void* pOut, int nSize, int nViewerChair, BOOL bHideHand) {
  if (pOut == NULL || nSize <= 0) return 0;
  memset(pOut, 0, nSize);
  if (nSize < (int)sizeof(TableSnapshotTableLayer)) return 0;
  TableSnapshotTableLayer s;
  memset(&s, 0, sizeof(s));
  s.nTableNo = m_nTableNo;
  s.nLevelUnit = m_nLevelUnit;
  s.nChairs = m_nChairs;
  s.dwOption = (int32_t)m_dwOption;
  s.nChairQuotaLimit = m_nChairQuotaLimit;
  // Array copies are sized by the destination, so they take in all its entries, not just the
  // chairs in play; each member array must be at least that large.
  memcpy(s.anHostValueA, m_anHostValueA, sizeof(s.anHostValueA));
  memcpy(s.adwChairOption, m_adwChairOption, sizeof(s.adwChairOption));
  s.bAllChairsOption2 = m_bAllChairsOption2;
  s.bAllChairsOption4 = m_bAllChairsOption4;
  s.bAllChairsOption4000 = m_bAllChairsOption4000;
  s.nStakeFactor = m_anRoundSettings[RS_STAKE_FACTOR];
  s.nMinSilver = m_anRoundSettings[RS_MIN_SILVER];
  s.nFeeRate = m_anRoundSettings[RS_FEE_RATE];
  s.nLeavePenaltyCap = m_anRoundSettings[RS_LEAVE_PENALTY_CAP];
  s.nCompensationPercent = m_anRoundSettings[RS_COMPENSATION_PERCENT];
  s.nSeriesCount = m_nSeriesCount;
  s.nRound = m_nRound;
  s.nBanker = m_nBanker;
  memcpy(s.anTeam, m_anTeam, sizeof(s.anTeam));
  memcpy(s.anDice, m_anDice, sizeof(s.anDice));
  s.dwStatus = (int32_t)m_dwStatus;
  s.nActiveChair = GetActiveChair();
  memcpy(s.adwThinkingTime, m_adwThinkingTime, sizeof(s.adwThinkingTime));
  memcpy(s.anHostValueB, m_anHostValueB, sizeof(s.anHostValueB));
  memcpy(s.anHostValueC, m_anHostValueC, sizeof(s.anHostValueC));
  memcpy(s.adwChairState, m_adwChairState, sizeof(s.adwChairState));
  s.nBaseScore = m_nBaseScore;
  s.nSilverStake = m_nSilverStake;
  s.nEndKind = m_nEndKind;
  memcpy(s.anCapturedPoints, m_anCapturedPoints, sizeof(s.anCapturedPoints));
  memcpy(s.anChairFactor, m_anChairFactor, sizeof(s.anChairFactor));
  memcpy(s.anQuotaUsed, m_anQuotaUsed, sizeof(s.anQuotaUsed));
  // Without an active chair or a start tick the elapsed time stays 0 from the memset. The unsigned
  // difference holds across a tick wrap: 0xFFFFFF00 to 0x100 is 512 ms.
  if (m_nActiveChair != -1 && m_dwTurnStartTick != 0)
    s.nTurnElapsed = (int32_t)(DWORD)(Now() - m_dwTurnStartTick);
  s.nResultFlags = m_nResultFlags;
  s.bAnyChairFlag1 = AnyChairFlag1b();
  memcpy(pOut, &s, sizeof(s));
  return 1;
}

// Every chair must be taken (state bit 0x1) and seated; the list is bounded by the chairs.
int CGameLogic::FillPlayerList(void* pOut, const CLevelTitleMap* pTitles) {
  // No size is passed, so the caller must provide room for the count and m_nChairs entries.
  if (pOut == NULL) return 0;
  for (int i = 0; i < m_nChairs; i++)
    if ((m_adwChairState[i] & CHAIR_STATE_HOST) == 0) return 0;
  PlayerListRecord* pList = (PlayerListRecord*)pOut;
  pList->nCount = m_nChairs;
  for (int i = 0; i < m_nChairs; i++) {
    TableUser* pUser = m_apPlayers[i];
    // The count and earlier entries may be written by now, so the list is valid only when the
    // answer is 1.
    if (pUser == NULL) return 0;
    PlayerListEntry& e = pList->aEntries[i];
    e.nUserId = (int32_t)pUser->m_dwUserId;
    e.nChair = i;
    e.nScore = pUser->m_nScore;
    e.nSilver = pUser->m_nSilver;
    e.nLevel = pUser->m_nLevel;
    // A level without a title leaves szTitle untouched, so the caller should clear the buffer
    // beforehand.
    CopyTitle(pTitles, pUser->m_nLevel, e.szTitle, (int)sizeof(e.szTitle));
  }
  return 1;
}

BOOL CGameLogic::AnyResultOverLimit(const void* pResult, int nSize) {
  int nLimit = m_anRoundSettings[RS_SILVER_CHANGE_LIMIT];
  // The test needs both the option bit and a limit other than 0.
  if ((m_dwOption & 0x2000000) == 0 || nLimit == 0) return FALSE;
  if (pResult == NULL || nSize < RESULT_SIZE_TABLE) return FALSE;
  const GameResultRecord* r = (const GameResultRecord*)pResult;
  // Compares signed changes, so with a positive limit only gains count: at a limit of 1000, +1000
  // trips it and -5000 does not.
  for (int i = 0; i < m_nChairs; i++)
    if (r->anSilverChange[i] >= nLimit) return TRUE;
  return FALSE;
}
