// CGameLogic construction, resets and the people at the table (users, players, lookers-on).
#include "rules/GameLogic.h"

#include <cstring>

// Keeps the table's people and clears its state at three depths: one chair, one round, or
// everything. The user map owns the heap records of players and lookers-on, while the seat array
// and the per-chair look-on maps only point into it, so a record has to be detached from those
// before it is deleted. ResetData(TRUE) serves as both the end of construction and the start of
// destruction. Lookups go through the user map and tell players from lookers-on by m_nLookOn.
CGameLogic::CGameLogic(int nTableId, int nTableNo, int nLevelUnit, int nChairs, DWORD dwOption,
                       int nTableSetting, int nChairQuotaLimit)
    : m_pClock(GetSystemRulesClock()),
      m_pRandom(GetSystemRulesRandom()),
      m_nTableId(nTableId),
      m_nTableNo(nTableNo),
      m_nLevelUnit(nLevelUnit),
      // Every per-chair array has 8 entries; a chair count outside 1..8 would overrun them.
      m_nChairs(nChairs < 1 ? 1 : (nChairs > MAX_CHAIRS ? MAX_CHAIRS : nChairs)),
      m_dwOption(dwOption),
      m_nTableSetting(nTableSetting),
      m_nChairQuotaLimit(nChairQuotaLimit) {
  for (int i = 0; i < MAX_CHAIRS; i++) m_apPlayers[i] = NULL;
  m_dwResetTick = 0;
  // Must be NULL before the ResetData call below, which reaches FreeStoredResult and would
  // otherwise delete[] an indeterminate pointer.
  m_pStoredResult = NULL;
  m_nStoredResultSize = 0;
  m_nStoredResultExtra = -1;
  m_nStoredResultSpare = 0;
  m_pMaskedLooks = NULL;
  m_nMaskedLooksSize = 0;
  CGameLogic::OnCreate();
  CGameLogic::ResetData(TRUE);
}

CGameLogic::~CGameLogic() {
  // Frees the user records and the stored result. The masked-looks buffer is only zeroed there, so
  // it is released separately below.
  CGameLogic::ResetData(TRUE);
  delete[] m_pMaskedLooks;
  m_pMaskedLooks = NULL;
  m_nMaskedLooksSize = 0;
}

void CGameLogic::OnCreate() {}

// Can be called repeatedly: the pointer is NULL afterwards, and delete[] on NULL does nothing.
void CGameLogic::FreeStoredResult() {
  delete[] m_pStoredResult;
  m_pStoredResult = NULL;
  m_nStoredResultSize = 0;
  m_nStoredResultExtra = -1;
  m_nStoredResultSpare = 0;
}

// The round settings and the counters of a series, which the full reset and the round reset
// both clear.
void CGameLogic::ClearSeries() {
  m_bAllChairsOption2 = m_bAllChairsOption4 = m_bAllChairsOption4000 = FALSE;
  memset(m_anHostValues, 0, sizeof(m_anHostValues));
  m_nBaseScore = 0;
  m_nSilverStake = 0;
  memset(m_anRoundSettings, 0, sizeof(m_anRoundSettings));
  m_nSeriesCount = 0;
  m_nRound = 0;
  m_nBanker = 0;
  m_nResultFlags = 0;
}

// The status, the turn clocks, the end kind and the stored result of the running round.
void CGameLogic::ClearRoundState(DWORD dwNow) {
  m_dwStatus = 0;
  m_dwStatusTick = dwNow;
  // -1 means no chair, since 0 is a real chair index.
  m_nActiveChair = -1;
  m_dwTurnTick = 0;
  m_dwTurnStartTick = 0;
  m_dwRoundStartTick = 0;
  m_nEndKind = 0;
  FreeStoredResult();
}

// With bAll clear, users, seats, teams and the series counters survive, and only the round's own
// data is wiped. With bAll set, every user record is destroyed, so pointers obtained earlier from
// FindPlayer or FindLookOn dangle.
int CGameLogic::ResetData(BOOL bAll) {
  DWORD dwNow = Now();
  if (bAll) {
    for (CUserMap::iterator it = m_mapUsers.begin(); it != m_mapUsers.end(); ++it)
      delete it->second;
    m_mapUsers.clear();
    for (int i = 0; i < MAX_CHAIRS; i++) {
      // These entries point to records already deleted through m_mapUsers, so they are dropped
      // without a second delete.
      m_amapLookOn[i].clear();
      m_apPlayers[i] = NULL;
      m_anHostValueA[i] = 0;
      m_adwChairOption[i] = 0;
      m_adwChairFlags[i] = 0;
      m_anTeam[i] = -1;
      m_adwChairStamp[i] = 0;
    }
    ClearSeries();
    m_dwResetTick = dwNow;
    // The buffer keeps its allocation and size; only its contents are zeroed.
    if (m_pMaskedLooks && m_nMaskedLooksSize > 0) memset(m_pMaskedLooks, 0, m_nMaskedLooksSize);
  }
  memset(m_szRoundId, 0, sizeof(m_szRoundId));
  memset(m_anDice, 0, sizeof(m_anDice));
  ClearRoundState(dwNow);
  for (int i = 0; i < MAX_CHAIRS; i++) {
    m_anReserved[i] = 0;
    m_adwThinkingTime[i] = 0;
    m_anSkipFlags[i] = 0;
    m_anHostValueB[i] = 0;
    m_anHostValueC[i] = 0;
    m_adwChairState[i] = 0;
    m_anCapturedPoints[i] = 0;
    m_anChairFactor[i] = 0;
    m_anQuotaUsed[i] = 0;
    m_anReliefRefund[i] = 0;
  }
  return 1;
}

int CGameLogic::ResetAll() { return ResetData(TRUE); }

// Lighter than ResetData(TRUE): people, seats and the per-chair arrays stay. The returned tick is
// the same one stored in the status and reset stamps.
DWORD CGameLogic::ResetRoundData() {
  DWORD dwNow = Now();
  ClearSeries();
  ClearRoundState(dwNow);
  m_dwResetTick = dwNow;
  return dwNow;
}

// Accepts any index below MAX_CHAIRS, even beyond m_nChairs. The seated user's record is not
// deleted; it remains in m_mapUsers unless the caller removes it.
int CGameLogic::ClearChair(int nChair) {
  if (nChair < 0 || nChair >= MAX_CHAIRS) return 0;
  m_apPlayers[nChair] = NULL;
  m_amapLookOn[nChair].clear();
  m_adwChairState[nChair] = 0;
  m_anHostValueA[nChair] = 0;
  m_anHostValueB[nChair] = 0;
  m_anHostValueC[nChair] = 0;
  m_adwChairOption[nChair] = 0;
  m_adwChairFlags[nChair] = 0;
  m_adwChairStamp[nChair] = 0;
  m_anReserved[nChair] = 0;
  m_adwThinkingTime[nChair] = 0;
  m_anSkipFlags[nChair] = 0;
  m_anCapturedPoints[nChair] = 0;
  m_anChairFactor[nChair] = 0;
  m_anQuotaUsed[nChair] = 0;
  m_anTeam[nChair] = -1;
  return 1;
}

// Reads pUser's id, so it must run before the record is deleted.
void CGameLogic::DetachUser(TableUser* pUser) {
  if (!pUser) return;
  for (int i = 0; i < MAX_CHAIRS; i++) {
    if (m_apPlayers[i] == pUser) m_apPlayers[i] = NULL;
    for (CUserMap::iterator it = m_amapLookOn[i].begin(); it != m_amapLookOn[i].end();) {
      // erase returns the following iterator, so the loop advances itself only when nothing was
      // removed.
      if (it->second == pUser || it->first == pUser->m_dwUserId)
        it = m_amapLookOn[i].erase(it);
      else
        ++it;
    }
  }
}

// Only a looker-on's record is destroyed here; a player's stays with its chair.
int CGameLogic::RemoveLookOn(DWORD dwUserId, int nChair) {
  CUserMap::iterator it = m_mapUsers.find(dwUserId);
  if (it != m_mapUsers.end() && it->second && it->second->m_nLookOn != 0) {
    TableUser* pUser = it->second;
    m_mapUsers.erase(it);
    DetachUser(pUser);
    delete pUser;
  }
  // Runs even when no record was destroyed above, so a stale look-on entry for this id goes too.
  if (nChair >= 0 && nChair < MAX_CHAIRS) m_amapLookOn[nChair].erase(dwUserId);
  return 1;
}

// With bDelete clear, only the look-on entries go; the record and any seat stay.
int CGameLogic::RemoveUser(DWORD dwUserId, BOOL bDelete) {
  if (bDelete) {
    CUserMap::iterator it = m_mapUsers.find(dwUserId);
    if (it != m_mapUsers.end()) {
      TableUser* pUser = it->second;
      m_mapUsers.erase(it);
      DetachUser(pUser);
      delete pUser;
    }
  }
  for (int i = 0; i < m_nChairs; i++) m_amapLookOn[i].erase(dwUserId);
  return 1;
}

// Returns the chair that was freed, or -1 if the user had no seat, though the map entry is removed
// in either case.
int CGameLogic::RemovePlayer(DWORD dwUserId, BOOL bDelete) {
  int nChair = -1;
  for (int i = 0; i < MAX_CHAIRS; i++) {
    if (m_apPlayers[i] && m_apPlayers[i]->m_dwUserId == dwUserId) {
      m_apPlayers[i] = NULL;
      nChair = i;
      break;
    }
  }
  CUserMap::iterator it = m_mapUsers.find(dwUserId);
  if (it != m_mapUsers.end()) {
    TableUser* pUser = it->second;
    m_mapUsers.erase(it);
    // Without bDelete the record outlives its map entry, and a later ResetData no longer frees it.
    if (bDelete) {
      DetachUser(pUser);
      delete pUser;
    }
  }
  if (nChair < 0) return -1;
  ClearChair(nChair);
  return nChair;
}

BOOL CGameLogic::IsPlayer(DWORD dwUserId) { return FindPlayer(dwUserId) != NULL; }

BOOL CGameLogic::IsLookOn(DWORD dwUserId) { return FindLookOn(dwUserId) != NULL; }

// Tests the table's own chair count: with 4 chairs, index 4 is refused although the arrays have
// room for it.
BOOL CGameLogic::IsValidChair(int nChair) { return nChair >= 0 && nChair < m_nChairs; }

// Does not consult the seats, so a user with m_nLookOn 0 is found even without a chair.
TableUser* CGameLogic::FindPlayer(DWORD dwUserId) {
  CUserMap::iterator it = m_mapUsers.find(dwUserId);
  if (it == m_mapUsers.end() || !it->second || it->second->m_nLookOn != 0) return NULL;
  return it->second;
}

TableUser* CGameLogic::FindLookOn(DWORD dwUserId) {
  CUserMap::iterator it = m_mapUsers.find(dwUserId);
  if (it == m_mapUsers.end() || !it->second || it->second->m_nLookOn == 0) return NULL;
  return it->second;
}

BOOL CGameLogic::HasUsers() { return !m_mapUsers.empty(); }

int CGameLogic::GetSeatedCount() {
  int nCount = 0;
  for (int i = 0; i < m_nChairs; i++)
    if (m_apPlayers[i] && m_apPlayers[i]->m_dwUserId > 0) nCount++;
  return nCount;
}

// An unknown user yields 0, which a caller cannot tell from a stored 0.
int CGameLogic::GetUserSeedB(DWORD dwUserId) {
  CUserMap::iterator it = m_mapUsers.find(dwUserId);
  if (it == m_mapUsers.end() || !it->second || it->second->m_dwUserId != dwUserId) return 0;
  return it->second->m_nSeedB;
}
