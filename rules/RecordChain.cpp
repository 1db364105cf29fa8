// The derived classes' steps of the round change, the snapshot and the result: each class
// writes its own layer and hands on to the class below it.
#include "rules/VornLogic.h"

#include <cstring>

#include "rules/GameRecords.h"

// Card game ------------------------------------------------------------------------------

// The next round deals from and opens with the chairs the last result names.
int CCardGameLogic::StartNextRound(const void* pResult, int nSize) {
  m_nDealStartChair = GetDealStartChairNext(pResult, nSize);
  m_nFirstChair = GetFirstChairNext(pResult, nSize);
  return CGameLogic::StartNextRound(pResult, nSize);
}

// Each time a rising level passed the ace the series counts one more.
int CCardGameLogic::UpdateSeriesCount(const void* pResult, int nSize) {
  if (pResult != nullptr && nSize >= RESULT_SIZE_CARD) {
    int nWraps = ((const GameResultRecord*)pResult)->nLevelWraps;
    if (nWraps != 0) m_nSeriesCount += nWraps;
  }
  return m_nSeriesCount;
}

int CCardGameLogic::GetSnapshotSize() { return SNAPSHOT_CARD_SIZE; }

int CCardGameLogic::FillSnapshot(void* pOut, int nSize, int nViewerChair, BOOL bHideHand) {
  int nAnswer = CGameLogic::FillSnapshot(pOut, nSize, nViewerChair, bHideHand);
  FillSnapshotCardLayer((BYTE*)pOut, nSize, nViewerChair, bHideHand);
  return nAnswer;
}

int CCardGameLogic::GetResultSize() { return RESULT_SIZE_CARD; }

int CCardGameLogic::FillResult(void* pResult, int nSize, int nChair) {
  return CGameLogic::FillResult(pResult, nSize, nChair);
}

// Level game -----------------------------------------------------------------------------

int CLevelGameLogic::StartNextRound(const void* pResult, int nSize) {
  m_nTrumpSuit = GetNextTrumpSuit(pResult, nSize);
  m_nLevel = GetNextLevel(pResult, nSize);
  return CCardGameLogic::StartNextRound(pResult, nSize);
}

int CLevelGameLogic::GetSnapshotSize() { return SNAPSHOT_LEVEL_SIZE; }

int CLevelGameLogic::FillSnapshot(void* pOut, int nSize, int nViewerChair, BOOL bHideHand) {
  int nAnswer = CCardGameLogic::FillSnapshot(pOut, nSize, nViewerChair, bHideHand);
  FillSnapshotLevelLayer((BYTE*)pOut, nSize, nViewerChair, bHideHand);
  return nAnswer;
}

int CLevelGameLogic::GetResultSize() { return RESULT_SIZE_LEVEL; }

// The level change has to be known before the table logic computes the level units.
int CLevelGameLogic::FillResult(void* pResult, int nSize, int nChair) {
  if (pResult == nullptr || nSize < RESULT_SIZE_LEVEL) return 0;
  FillResultLevelLayer(pResult, nSize);
  return CCardGameLogic::FillResult(pResult, nSize, nChair);
}

// This game ------------------------------------------------------------------------------

int CVornLogic::GetResultSize() { return RESULT_SIZE_VORN; }

int CVornLogic::FillResult(void* pResult, int nSize, int nChair) {
  if (pResult == nullptr || nSize < RESULT_SIZE_VORN) return 0;
  FillResultLastTrick(pResult, nSize);
  int nAnswer = CLevelGameLogic::FillResult(pResult, nSize, nChair);
  FillResultHistory(pResult, nSize);
  return nAnswer;
}
