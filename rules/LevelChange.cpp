// CLevelGameLogic and CVornLogic: defenders' points, the level change, the next banker, the
// level deltas and the round-state tests built on levels.
#include "rules/VornLogic.h"

#include "net/DailyLog.h"
#include "rules/GameRecords.h"
#include "rules/TableHelpers.h"

// The result record as the level rules read it; null when the buffer is too small.
static const GameResultRecord* AsResult(const void* pResult, int nSize, int nNeed) {
  return pResult != nullptr && nSize >= nNeed ? (const GameResultRecord*)pResult : nullptr;
}

int CLevelGameLogic::GetDefenderPoints() {
  int nPoints = 0;
  for (int c = 0; c < m_nChairs && c < MAX_CHAIRS; ++c)
    if (!IsSameTeam(c, m_nBanker)) nPoints += m_anCapturedPoints[c];
  return nPoints;
}

BOOL CLevelGameLogic::IsBottomWon(const int* pIds) {
  int nWinner = GetActiveChair();
  return nWinner >= 0 && !IsSameTeam(nWinner, m_nBanker);
}

int CLevelGameLogic::GetBottomPoints(const int* pIds) {
  if (pIds == nullptr) return 0;
  int nPoints = 0;
  for (int i = 0; i < m_nBottomCards && i < MAX_BOTTOM_CARDS; ++i)
    if (pIds[i] >= 0) nPoints += GetCardPoints(pIds[i]);
  return nPoints;
}

int CLevelGameLogic::GetBottomMultiple(const int* pIds) { return 1; }

int CVornLogic::GetBottomMultiple(const int* pIds) { return 2; }

// Defenders' points p against threshold 160 and step 80:
//   p = 0: the banker's side rises threshold / step + 1 levels
//   0 < p < threshold: (threshold - p) / step, plus 1 when p is not a multiple of the step
//   p >= threshold: the defenders take the bank and rise (p - threshold) / step
// The last trick's deduction can push the defenders below 0; that counts as 0.
int CLevelGameLogic::CalcLevelChange(const void* pResult, int nSize, int* pTakeBank) {
  const GameResultRecord* pRes = AsResult(pResult, nSize, RESULT_SIZE_LEVEL);
  if (pTakeBank != nullptr) *pTakeBank = 0;
  if (pRes == nullptr || m_nLevelStep <= 0) return 0;
  int p = pRes->nDefenderPoints < 0 ? 0 : pRes->nDefenderPoints;
  if (p == 0) return m_nBankThreshold / m_nLevelStep + 1;
  if (p < m_nBankThreshold)
    return (m_nBankThreshold - p) / m_nLevelStep + (p % m_nLevelStep != 0 ? 1 : 0);
  if (pTakeBank != nullptr) *pTakeBank = 1;
  return (p - m_nBankThreshold) / m_nLevelStep;
}

int CLevelGameLogic::ApplyLevelChange(const void* pResult, int nSize, int* pTakeBank,
                                      int* pWraps) {
  int nTakeBank = 0, nWraps = 0;
  int n = CalcLevelChange(pResult, nSize, &nTakeBank);
  int anOld[MAX_CHAIRS];
  int nChairs = m_nChairs < MAX_CHAIRS ? m_nChairs : MAX_CHAIRS;
  for (int c = 0; c < nChairs; ++c) anOld[c] = m_anChairLevel[c];
  for (int c = 0; c < nChairs; ++c) {
    BOOL bBankerSide = IsSameTeam(c, m_nBanker);
    if (nTakeBank ? !bBankerSide : bBankerSide) AdvanceLevel(c, n, &nWraps);
  }
  for (int c = 0; c < nChairs; ++c) m_anChairLevel[c] = AdjustNewLevel(anOld[c], m_anChairLevel[c]);
  if (pTakeBank != nullptr) *pTakeBank = nTakeBank;
  if (pWraps != nullptr) *pWraps = nWraps;
  return nWraps;
}

// One level at a time: from the highest level the next is the lowest (a wrap; with option
// 0x4000 the rise ends there); a stop level ends the rise.
int CLevelGameLogic::AdvanceLevel(int nChair, int n, int* pWraps) {
  if (!IsChairIndex(nChair)) return 0;
  int& nLevel = m_anChairLevel[nChair];
  for (int i = 0; i < n; ++i) {
    if (nLevel >= m_nHighestLevel) {
      nLevel = m_nLowestLevel;
      if (pWraps != nullptr) ++*pWraps;
      if (m_dwOption & 0x4000) break;
    } else {
      ++nLevel;
    }
    if (IsStopLevel(nLevel)) break;
  }
  return nLevel;
}

BOOL CLevelGameLogic::IsStopLevel(int nLevel) {
  return (m_dwOption & 0x10000) && (nLevel == RANK_TEN || nLevel == RANK_KING);
}

int CLevelGameLogic::AdjustNewLevel(int nOld, int nNew) { return nNew; }

int CLevelGameLogic::GetNextBanker(const void* pResult, int nSize, BOOL bTakeBank) {
  const GameResultRecord* pRes = AsResult(pResult, nSize, RESULT_SIZE_TABLE + 4);
  if (pRes != nullptr && pRes->nLevelWraps > 0 && (m_dwOption & 0x4000))
    return RandomIndex(m_nChairs, Random());
  if (m_nBanker < 0 || m_nBanker >= VORN_CHAIRS || m_nBanker >= m_nChairs) {
    LogPrintf("m_nBanker is %d", m_nBanker);
    return 0;
  }
  int c = m_nBanker;
  for (int i = 0; i < m_nChairs; ++i) {
    c = GetNextChair(c);
    if (c == m_nBanker) break;
    BOOL bSame = IsSameTeam(c, m_nBanker);
    if (bTakeBank ? !bSame : bSame) return c;
  }
  return m_nBanker;
}

BOOL CLevelGameLogic::IsWinner(const void* pResult, int nSize, int nChair) {
  const GameResultRecord* pRes = AsResult(pResult, nSize, RESULT_SIZE_LEVEL);
  return pRes != nullptr && IsSameTeam(pRes->nNextBanker, m_nBanker);
}

int CLevelGameLogic::GetResultFlag1(const void* pResult, int nSize) {
  const GameResultRecord* pRes = AsResult(pResult, nSize, RESULT_SIZE_LEVEL);
  if (pRes == nullptr || m_nTargetLevel == 0 || m_nSeriesCount != 1 || pRes->nLevelWraps != 0)
    return 0;
  int nNext = pRes->nNextBanker;
  if (!IsChairIndex(nNext)) return 0;
  return m_nTargetLevel >= pRes->anChairLevel[nNext] ? 1 : 0;
}

int CLevelGameLogic::GetResultFlag2(const void* pResult, int nSize) {
  const GameResultRecord* pRes = AsResult(pResult, nSize, RESULT_SIZE_LEVEL);
  return pRes != nullptr && pRes->nLevelWraps > 0 && (m_dwOption & 0x4000) ? 1 : 0;
}

// Level units per chair: below the threshold the banker's side gains the level change and the
// defenders lose it; from the threshold on each defender gains (p - threshold) / step + 1 and
// the banker's side loses as much.
int CLevelGameLogic::CalcLevelDeltas(const void* pResult, int nSize, int nArg, int* pUnits) {
  const GameResultRecord* pRes = AsResult(pResult, nSize, RESULT_SIZE_LEVEL);
  if (pRes == nullptr || pUnits == nullptr || m_nLevelStep <= 0) return 0;
  int p = pRes->nDefenderPoints < 0 ? 0 : pRes->nDefenderPoints;
  int nTakeBank = 0;
  int nChange = CalcLevelChange(pResult, nSize, &nTakeBank);
  int nDefenderGain = p >= m_nBankThreshold ? (p - m_nBankThreshold) / m_nLevelStep + 1 : -nChange;
  for (int c = 0; c < m_nChairs && c < MAX_CHAIRS; ++c)
    pUnits[c] += IsSameTeam(c, m_nBanker) ? -nDefenderGain : nDefenderGain;
  return 1;
}

int CVornLogic::AdjustResultScores(const void* pResult, int nSize, int* pScoreChange,
                                   int* pSilverChange) {
  const GameResultRecord* pRes = AsResult(pResult, nSize, RESULT_SIZE_TABLE);
  if (pRes == nullptr || (pRes->nEndKind & 0x2)) return 0;
  for (int c = 0; c < m_nChairs && c < MAX_CHAIRS; ++c) {
    // A large stake times a few level units passes 32 bits: computed in 64, saturated.
    if (pScoreChange != nullptr)
      pScoreChange[c] = ClampToInt32((long long)pRes->anLevelUnits[c] * m_nBaseScore);
    if (pSilverChange != nullptr && m_nSilverStake != 0)
      pSilverChange[c] = ClampToInt32((long long)pRes->anLevelUnits[c] * m_nSilverStake);
  }
  return 1;
}

int CLevelGameLogic::GetInitTrumpSuit() { return 3; }

int CLevelGameLogic::GetNextTrumpSuit(const void* pResult, int nSize) { return 3; }

int CLevelGameLogic::GetInitLevel() { return m_nRound <= 1 ? m_nLowestLevel : m_nLevel; }

int CVornLogic::GetInitLevel() { return m_nRound <= 1 ? 2 : m_nLevel; }

int CLevelGameLogic::InitChairLevels() {
  if (m_nRound <= 1)
    for (int c = 0; c < MAX_CHAIRS; ++c) m_anChairLevel[c] = m_nLowestLevel;
  return 1;
}

int CLevelGameLogic::GetNextLevel(const void* pResult, int nSize) {
  const GameResultRecord* pRes = AsResult(pResult, nSize, RESULT_SIZE_LEVEL);
  if (pRes == nullptr || !IsChairIndex(pRes->nNextBanker)) return m_nLevel;
  return pRes->anChairLevel[pRes->nNextBanker];
}

DWORD CLevelGameLogic::SetPlayingStatus() { return AddStatus(0x1 | 0x4); }

BOOL CLevelGameLogic::IsRoundIdle() {
  if (m_dwStatus & 0x1) return FALSE;
  return !(m_nTargetLevel != 0 && m_nSeriesCount == 1 && m_nTargetLevel >= m_nLevel);
}

BOOL CLevelGameLogic::IsInProgress(int nValue, int nSeriesLimit) {
  if (m_dwStatus & 0x1) return TRUE;
  if (nSeriesLimit != 0 && nSeriesLimit >= m_nSeriesCount) return TRUE;
  return m_nTargetLevel != 0 && m_nSeriesCount == 1 && m_nTargetLevel >= m_nLevel;
}

BOOL CVornLogic::IsInProgress(int nValue, int nSeriesLimit) {
  int nChairs = m_nChairs < MAX_CHAIRS ? m_nChairs : MAX_CHAIRS;
  if (nSeriesLimit < 1 && AllHaveBits(m_adwChairOption, nChairs, 0x1)) nSeriesLimit = 1;
  return CLevelGameLogic::IsInProgress(nValue, nSeriesLimit);
}

// This game's follow-up rounds start with the next banker of the last result.
static int NextBankerOf(const void* pResult, int nSize, int nDefault) {
  const GameResultRecord* pRes = AsResult(pResult, nSize, RESULT_SIZE_LEVEL);
  if (pRes == nullptr || pRes->nNextBanker < 0 || pRes->nNextBanker >= VORN_CHAIRS) return nDefault;
  return pRes->nNextBanker;
}

int CVornLogic::ChooseNextBanker(const void* pResult, int nSize) {
  return NextBankerOf(pResult, nSize, m_nBanker);
}

int CVornLogic::GetDealStartChairNext(const void* pResult, int nSize) {
  return NextBankerOf(pResult, nSize, m_nBanker);
}

int CVornLogic::GetFirstChairNext(const void* pResult, int nSize) {
  return NextBankerOf(pResult, nSize, m_nBanker);
}

int CVornLogic::GetDealStartChair() { return m_nBanker; }

int CVornLogic::GetFirstChair() { return m_nBanker; }
