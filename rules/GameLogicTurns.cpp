// CGameLogic teams, turn order, clocks, status and the chair option tests.
#include "rules/GameLogic.h"

#include <cstring>

#include "rules/TableHelpers.h"

int CGameLogic::OnRoundPrepared() { return 1; }

int CGameLogic::SetChairReady(int nChair) {
  // An invalid chair changes nothing, yet the number still comes back, so the return value does
  // not tell success from failure.
  if (IsValidChair(nChair)) m_adwChairState[nChair] |= CHAIR_STATE_READY;
  return nChair;
}

int CGameLogic::GetGameStateSize() { return 0; }

int CGameLogic::FillGameState(void* pBuffer, int nSize, int nChair, BOOL bHideHand) {
  // The base has no state of its own to report. It still clears the buffer, so the caller does not
  // read old bytes, and returns 0 for nothing filled.
  if (pBuffer && nSize > 0) memset(pBuffer, 0, nSize);
  return 0;
}

int CGameLogic::GetChairStartSize() { return 0; }

int CGameLogic::FillChairStart(void* pBuffer, int nSize, int nChair, BOOL bHideHand) {
  if (pBuffer && nSize > 0) memset(pBuffer, 0, nSize);
  return 0;
}

int CGameLogic::GetResultFlag1(const void* pResult, int nSize) { return 0; }
int CGameLogic::GetResultFlag2(const void* pResult, int nSize) { return 0; }

BOOL CGameLogic::IsRoundIdle() { return (m_dwStatus & STATUS_PLAYING) == 0; }

// Teams -----------------------------------------------------------------------------------

int CGameLogic::GetTeamCount() {
  int nCount = 0;
  // Tries every possible team number, not just those below m_nChairs, because a table with few
  // chairs may still use a high team number. For teams 0, 5, 0, 5 the count is 2.
  for (int nTeam = 0; nTeam < MAX_CHAIRS; nTeam++)
    if (GetTeamSize(nTeam) > 0) nCount++;
  return nCount;
}

int CGameLogic::GetTeamSize(int nTeam) {
  // Keeps -1 from being counted as a team made up of the chairs without one.
  if (nTeam < 0 || nTeam >= MAX_CHAIRS) return 0;
  int nCount = 0;
  for (int i = 0; i < m_nChairs; i++)
    if (m_anTeam[i] == nTeam) nCount++;
  return nCount;
}

int CGameLogic::GetOtherTeamSize(int nTeam) {
  int nCount = 0;
  for (int i = 0; i < m_nChairs; i++)
    if (m_anTeam[i] >= 0 && m_anTeam[i] < MAX_CHAIRS && m_anTeam[i] != nTeam) nCount++;
  return nCount;
}

int CGameLogic::GetNextTeammate(int nChair, int nTeam) {
  // The walk below ends on coming back to nChair. A number outside the ring would never come up
  // again: with 4 chairs, 7 leads to 2, 1, 0, 3, 2 and so on without end.
  if (!IsValidChair(nChair)) return -1;
  // From chair 1 of 4 the order is 0, 3, 2. The start chair itself is not tested, so a player
  // alone in his team gives -1.
  for (int c = GetNextChair(nChair); c != nChair; c = GetNextChair(c))
    if (m_anTeam[c] == nTeam) return c;
  return -1;
}

int CGameLogic::GetNextOpponent(int nChair, int nTeam) {
  if (!IsValidChair(nChair)) return -1;
  for (int c = GetNextChair(nChair); c != nChair; c = GetNextChair(c))
    if (m_anTeam[c] != nTeam) return c;
  return -1;
}

int CGameLogic::SetupTeams() {
  // Every chair plays for itself by default, which agrees with the base IsSameTeam. A class that
  // pairs chairs has to keep the two methods in step.
  for (int i = 0; i < m_nChairs; i++) m_anTeam[i] = i;
  return m_nChairs;
}

int CGameLogic::OnStartNextRound(const void* pResult, int nSize) { return 0; }

BOOL CGameLogic::IsSameTeam(int nChairA, int nChairB) { return nChairA == nChairB; }

int CGameLogic::GetTeamRelation(int nChairA, int nChairB, int nValue) {
  // Three outcomes: for nValue 3 a chair against itself gives -3, a teammate 0 and an opponent 1.
  // Under the base IsSameTeam the teammate case does not occur.
  if (nChairA == nChairB) return -nValue;
  return IsSameTeam(nChairA, nChairB) ? 0 : 1;
}

int CGameLogic::Negate(int nValue) { return -nValue; }

// Series and results ---------------------------------------------------------------------

int CGameLogic::InitSeriesCount() {
  // Starts the count in round 1 and leaves it alone in later rounds, so calling it at each round
  // start does not reset a series.
  if (m_nRound == 1) m_nSeriesCount = 1;
  return m_nSeriesCount;
}

int CGameLogic::UpdateSeriesCount(const void* pResult, int nSize) { return m_nSeriesCount; }

// A result record starts with its end kind and its result flags.
int CGameLogic::GetResultEndKind(const void* pResult, int nSize) {
  if (!pResult || nSize < (int)sizeof(int)) return 0;
  int nValue;
  // Copied out byte by byte because pResult is an untyped buffer that need not be aligned for an
  // int.
  memcpy(&nValue, pResult, sizeof(nValue));
  return nValue;
}

int CGameLogic::GetResultFlags(const void* pResult, int nSize) {
  if (!pResult || nSize < (int)(2 * sizeof(int))) return 0;
  int nValue;
  memcpy(&nValue, (const BYTE*)pResult + sizeof(int), sizeof(nValue));
  return nValue;
}

int CGameLogic::TakeChairQuota(int nChair) {
  if (nChair < 0 || nChair >= MAX_CHAIRS) return 0;
  // With a limit of 2 the first two calls for a chair return 1 and the third returns 0. A limit of
  // 0 or less refuses at once.
  if (m_anQuotaUsed[nChair] >= m_nChairQuotaLimit) return 0;
  m_anQuotaUsed[nChair]++;
  return 1;
}

int CGameLogic::SetLeaveEnd(int nChair, BOOL bSecondKind) {
  m_nEndKind = bSecondKind ? END_LEAVE_SECOND : END_LEAVE;
  return m_nEndKind;
}

int CGameLogic::SetDrawEnd(int nChair) {
  m_nEndKind = END_DRAW;
  return m_nEndKind;
}

int CGameLogic::ReservedHookA() { return 1; }
int CGameLogic::ReservedHookB() { return 1; }
int CGameLogic::ReservedHookC() { return 1; }

// Turn order and clocks ------------------------------------------------------------------

int CGameLogic::GetActiveChair() { return m_nActiveChair; }

int CGameLogic::SetActiveChair(int nChair) {
  // Naming the active chair again is no new turn: both clocks run on and nothing is added to the
  // thinking time.
  if (nChair == m_nActiveChair) return nChair;
  DWORD dwNow = Now();
  // The outgoing chair is charged before the ticks are overwritten. A chair out of range or a
  // start tick of 0 means that there is no turn to charge. The unsigned difference holds across a
  // tick wrap: from 0xFFFFFFF0 to 0x10 it is 32.
  if (m_nActiveChair >= 0 && m_nActiveChair < MAX_CHAIRS && m_dwTurnStartTick != 0)
    m_adwThinkingTime[m_nActiveChair] += (DWORD)(dwNow - m_dwTurnStartTick);
  m_nActiveChair = nChair;
  m_dwTurnTick = dwNow;
  m_dwTurnStartTick = dwNow;
  return nChair;
}

int CGameLogic::RestartTurnTimer() {
  m_dwTurnTick = Now();
  return 1;
}

// The turn passes to the next lower chair number.
int CGameLogic::GetNextChair(int nChair) { return (nChair + m_nChairs - 1) % m_nChairs; }

int CGameLogic::GetPrevChair(int nChair) { return (nChair + 1) % m_nChairs; }

int CGameLogic::GiveTurnToBanker() {
  // If the banker already has the turn, SetActiveChair returns early and the turn clocks are not
  // restarted.
  SetActiveChair(m_nBanker);
  return GetActiveChair();
}

// Draws from m_pRandom, so a host that sets its own random source controls the choice of banker.
int CGameLogic::ChooseBanker() { return RandomIndex(m_nChairs, m_pRandom); }

int CGameLogic::ChooseNextBanker(const void* pResult, int nSize) {
  return RandomIndex(m_nChairs, m_pRandom);
}

int CGameLogic::GetTimedOutChair(int nChair, int nSeconds) {
  // Asked on behalf of nChair: when another chair holds the turn for longer than nSeconds, that
  // chair is named as the late one. In every other case nChair itself comes back, also when the
  // time is exactly reached.
  if (nChair != m_nActiveChair && (DWORD)(Now() - m_dwTurnTick) > SecondsToTicks(nSeconds))
    return m_nActiveChair;
  return nChair;
}

BOOL CGameLogic::IsChairEventRecent(int nChair, int nSeconds) {
  // Applies only before the first round, while no play is on and with host value 2 set.
  if ((m_dwStatus & STATUS_PLAYING) || m_nRound != 0 || m_anHostValues[2] == 0) return FALSE;
  if (nChair < 0 || nChair >= MAX_CHAIRS || m_adwChairStamp[nChair] == 0) return FALSE;
  return (DWORD)(Now() - m_adwChairStamp[nChair]) < SecondsToTicks(nSeconds);
}

BOOL CGameLogic::IsRoundYoungerThan(int nSeconds) {
  // 0 seconds switches the test off, so that no round counts as too young.
  if (nSeconds == 0) return FALSE;
  return (DWORD)(Now() - m_dwRoundStartTick) < SecondsToTicks(nSeconds);
}

BOOL CGameLogic::IsInProgress(int nValue, int nSeriesLimit) {
  // The base looks at the playing bit alone; both arguments are there for overrides.
  return (m_dwStatus & STATUS_PLAYING) != 0;
}

BOOL CGameLogic::IsBeforeFirstRound() { return m_nRound == 0; }

// Status ---------------------------------------------------------------------------------

DWORD CGameLogic::AddStatus(DWORD dwBits) {
  m_dwStatus |= dwBits;
  m_dwStatusTick = Now();
  return m_dwStatus;
}

DWORD CGameLogic::RemoveStatus(DWORD dwBits) {
  m_dwStatus &= ~dwBits;
  m_dwStatusTick = Now();
  return m_dwStatus;
}

DWORD CGameLogic::SetStatus(DWORD dwBits) {
  // Replaces the whole word, so any bit missing from dwBits is dropped, the playing bit included.
  m_dwStatus = dwBits;
  m_dwStatusTick = Now();
  return m_dwStatus;
}

DWORD CGameLogic::SetPlayingStatus() { return AddStatus(STATUS_PLAYING); }
// Adding no bits leaves the status as it is but renews m_dwStatusTick.
DWORD CGameLogic::TouchStatus() { return AddStatus(0); }
DWORD CGameLogic::SetStatusFlag1000() { return AddStatus(STATUS_FLAG_1000); }
DWORD CGameLogic::ClearStatusFlag1000() { return RemoveStatus(STATUS_FLAG_1000); }

// Chair option tests ---------------------------------------------------------------------

BOOL CGameLogic::AnyChairOption100000() {
  // Bit 0x1000000 of the table option turns this on for the whole table; otherwise one chair with
  // its own bit is enough.
  return (m_dwOption & 0x1000000) != 0 || AnyHasBits(m_adwChairOption, m_nChairs, 0x100000);
}

BOOL CGameLogic::NotAllChairsOption4() { return !AllHaveBits(m_adwChairOption, m_nChairs, 0x4); }

BOOL CGameLogic::AnyChairOption400() { return AnyHasBits(m_adwChairOption, m_nChairs, 0x400); }

BOOL CGameLogic::AnyChairOption80000() {
  return AnyHasBits(m_adwChairOption, m_nChairs, 0x80000);
}

BOOL CGameLogic::AnyChairOption200() { return AnyHasBits(m_adwChairOption, m_nChairs, 0x200); }

BOOL CGameLogic::AnyChairFlag1() { return AnyHasBits(m_adwChairFlags, m_nChairs, 0x1); }

// Same test as AnyChairFlag1 but a virtual method of its own, so an override can change one answer
// without the other.
BOOL CGameLogic::AnyChairFlag1b() { return AnyHasBits(m_adwChairFlags, m_nChairs, 0x1); }
