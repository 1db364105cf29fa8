// Settlement of a round by the table logic: the table layer of the result, the silver rules,
// applying the result to the players, titles, and re-applying a result from a round log.
#include "rules/GameLogic.h"

#include <cstring>

#include "rules/GameRecords.h"
#include "rules/TableRecords.h"

namespace {

// The result record of at least the table logic's size, or null.
GameResultRecord* AsTableResult(void* pResult, int nSize) {
  // A null pointer or a size below RESULT_SIZE_TABLE gives null, and the methods below that use
  // the record test for it before they touch a field.
  return pResult != NULL && nSize >= RESULT_SIZE_TABLE ? (GameResultRecord*)pResult : NULL;
}

const GameResultRecord* AsTableResult(const void* pResult, int nSize) {
  return pResult != NULL && nSize >= RESULT_SIZE_TABLE ? (const GameResultRecord*)pResult : NULL;
}

// The record's per-chair arrays are packed; the steps work on aligned copies.
void Load(int* pDest, const int32_t* pSource) { memcpy(pDest, pSource, MAX_CHAIRS * sizeof(int)); }
// Load and Store move all MAX_CHAIRS entries, while the loops stop at m_nChairs. A local array
// must therefore be loaded or zeroed before it is stored, or stack garbage would reach the entries
// of the chairs not in play.
void Store(int32_t* pDest, const int* pSource) { memcpy(pDest, pSource, MAX_CHAIRS * sizeof(int)); }

}  // namespace

int CGameLogic::GetResultSize() { return RESULT_SIZE_TABLE; }

// Silver is settled only in a silver game (every chair option word has 0x4) with a stake.
static BOOL IsSilverRound(BOOL bAllChairsOption4, int nSilverStake) {
  return bAllChairsOption4 && nSilverStake != 0;
}

// Builds on what the record already holds: score and silver changes, level units, fees and flags
// are loaded or OR-ed, not reset. A second call on the same record would add the score stakes
// again, so each round needs a freshly prepared record.
int CGameLogic::FillResult(void* pResult, int nSize, int nChair) {
  GameResultRecord* r = AsTableResult(pResult, nSize);
  if (r == NULL) return 0;
  r->nEndKind = m_nEndKind;
  r->nChairs = m_nChairs;
  r->nRound = m_nRound;
  r->nBanker = m_nBanker;
  Store(r->anTeam, m_anTeam);
  Store(r->anPoints, m_anCapturedPoints);
  Store(r->anChairFactor, m_anChairFactor);
  r->nBaseScore = m_nBaseScore;
  r->nSilverStake = m_nSilverStake;

  int anScoreBefore[MAX_CHAIRS], anSilverBefore[MAX_CHAIRS];
  int anScoreStake[MAX_CHAIRS] = {0}, anSilverStakeOf[MAX_CHAIRS] = {0};
  Load(anScoreBefore, r->anScoreBefore);
  Load(anSilverBefore, r->anSilverBefore);
  for (int i = 0; i < m_nChairs; i++) {
    // An empty chair keeps the before values already in the record.
    if (m_apPlayers[i]) {
      anScoreBefore[i] = m_apPlayers[i]->m_nScore;
      anSilverBefore[i] = m_apPlayers[i]->m_nSilver;
    }
    // The sign of the chair factor decides who gains: base score 5 with factor -2 gives -10. The
    // product is formed in 64 bits and then saturated, so a large stake cannot wrap to the other
    // sign.
    anScoreStake[i] = ClampToInt32((long long)m_nBaseScore * m_anChairFactor[i]);
    anSilverStakeOf[i] = ClampToInt32((long long)m_anChairFactor[i] * m_nSilverStake);
  }
  // Stored ahead of the steps below, because these are handed the record and can then find the
  // holdings and stakes in it.
  Store(r->anScoreBefore, anScoreBefore);
  Store(r->anSilverBefore, anSilverBefore);
  Store(r->anScoreStake, anScoreStake);
  Store(r->anSilverStakeOf, anSilverStakeOf);

  int anScoreChange[MAX_CHAIRS], anSilverChange[MAX_CHAIRS], anUnits[MAX_CHAIRS];
  int anFee[MAX_CHAIRS], anLevels[MAX_CHAIRS];
  Load(anScoreChange, r->anScoreChange);
  Load(anSilverChange, r->anSilverChange);
  AddDeltas(anScoreStake, anSilverStakeOf, anScoreChange, anSilverChange);
  Load(anUnits, r->anLevelUnits);
  CalcLevelDeltas(pResult, nSize, nChair, anUnits);
  Store(r->anLevelUnits, anUnits);
  r->bBankerSideWon = IsWinner(pResult, nSize, nChair) ? 1 : 0;
  // The changes are still local here. The record keeps its earlier score and silver changes until
  // the fees are settled, so code that needs the current amounts must use the two arrays.
  AdjustResultScores(pResult, nSize, anScoreChange, anSilverChange);
  RunLossRelief(pResult, nSize, anScoreChange, anSilverChange);

  Load(anFee, r->anFee);
  if (IsSilverRound(m_bAllChairsOption4, m_nSilverStake)) {
    int nTotal;
    int nMode = m_anRoundSettings[RS_FEE_MODE];
    if (nMode == 7 || nMode == 8 || nMode == 9) {
      int anRest[MAX_CHAIRS] = {0};
      // In modes 7 to 9 the charge comes off the holding first and losses are capped by the rest,
      // so that both together stay within the holding. With option 0x4000000, a holding of 1000
      // and a charge of 50, a loss of 1200 is cut to 950, and the charge then makes the change
      // -1000.
      nTotal = SplitCharges(anSilverBefore, anRest, 0, anFee);
      CapLosses(anRest, anSilverChange);
      for (int i = 0; i < m_nChairs; i++) anSilverChange[i] -= anFee[i];
    } else {
      // Caps come before the fee, so that a win is charged on what the losers can really pay.
      CapLosses(anSilverBefore, anSilverChange);
      nTotal = ComputeServiceFee(anSilverChange, anFee);
    }
    // The changes are already net of fees, so the total is passed along to be added back. For -500
    // and +495 with a fee of 5 the sum is 0 and the round stands.
    CheckZeroSum(anSilverChange, anFee, nTotal);
  }
  Store(r->anScoreChange, anScoreChange);
  Store(r->anSilverChange, anSilverChange);
  Store(r->anFee, anFee);

  Load(anLevels, r->anNewPlayerLevel);
  // Runs after the last step that can alter the score changes, since the new level follows from
  // the score before plus the change.
  UpdateLevels(anScoreBefore, anScoreChange, anLevels);
  Store(r->anNewPlayerLevel, anLevels);
  // The flag tests come last because they read the record, which is complete only now.
  r->nResultFlags |= GetResultFlag1(pResult, nSize);
  r->nResultFlags |= GetResultFlag2(pResult, nSize);
  return 1;
}

int CGameLogic::AddDeltas(const int* pScoreStake, const int* pSilverStake, int* pScoreChange,
                          int* pSilverChange) {
  BOOL bSilver = IsSilverRound(m_bAllChairsOption4, m_nSilverStake);
  for (int i = 0; i < m_nChairs; i++) {
    pScoreChange[i] = ClampToInt32((long long)pScoreChange[i] + pScoreStake[i]);
    if (bSilver) pSilverChange[i] = ClampToInt32((long long)pSilverChange[i] + pSilverStake[i]);
  }
  return 0;
}

// Adds no units, so FillResult stores back the ones it loaded.
int CGameLogic::CalcLevelDeltas(const void* pResult, int nSize, int nArg, int* pUnits) {
  return 0;
}

// The banker's side wins a played-out round; the other side wins when a player left.
BOOL CGameLogic::IsWinner(const void* pResult, int nSize, int nChair) {
  if (!IsValidChair(nChair) || !IsValidChair(m_nBanker)) return FALSE;
  BOOL bBankerTeam = m_anTeam[nChair] == m_anTeam[m_nBanker];
  // Tested first, so a played-out round counts as such even if a leave bit is also set. An end
  // kind with none of these bits has no winner.
  if (m_nEndKind & END_PLAYED_OUT) return bBankerTeam;
  if (m_nEndKind & (END_LEAVE | END_LEAVE_SECOND)) return !bBankerTeam;
  return FALSE;
}

int CGameLogic::AdjustResultScores(const void* pResult, int nSize, int* pScoreChange,
                                   int* pSilverChange) {
  return 0;
}

int CGameLogic::RunLossRelief(void* pResult, int nSize, int* pScoreChange, int* pSilverChange) {
  // Only the score changes are handed to the relief; silver stays as it is.
  if (IsLossReliefEnabled()) ApplyLossRelief(pResult, nSize, pScoreChange);
  return 0;
}

// Works from the before values in the record, not from the players' current ones, so applying the
// same record twice gives the same result: 120 with a change of -30 is 90 both times.
int CGameLogic::ApplyResult(const void* pResult, int nSize) {
  const GameResultRecord* r = AsTableResult(pResult, nSize);
  if (r == NULL) return 0;
  BOOL bSilver = IsSilverRound(m_bAllChairsOption4, m_nSilverStake);
  for (int i = 0; i < m_nChairs; i++) {
    TableUser* pUser = m_apPlayers[i];
    if (pUser == NULL) continue;
    pUser->m_nScore = ClampToInt32((long long)r->anScoreBefore[i] + r->anScoreChange[i]);
    pUser->m_nLevel = r->anNewPlayerLevel[i];
    if (bSilver) {
      long long llSilver = (long long)r->anSilverBefore[i] + r->anSilverChange[i];
      // Silver stops at 0, while a score may go negative.
      pUser->m_nSilver = llSilver < 0 ? 0 : ClampToInt32(llSilver);
    }
  }
  return 1;
}

// Changes the record, not the players. The level is set back to the player's current one so that
// the title looked up afterwards fits the level he keeps.
int CGameLogic::ApplyResultNoScore(void* pResult, int nSize) {
  GameResultRecord* r = AsTableResult(pResult, nSize);
  if (r == NULL) return 0;
  for (int i = 0; i < m_nChairs; i++) {
    if (m_apPlayers[i] == NULL) continue;
    r->anScoreChange[i] = 0;
    r->anSilverChange[i] = 0;
    r->anNewPlayerLevel[i] = m_apPlayers[i]->m_nLevel;
  }
  return 1;
}

// At most 15 bytes of a title and its NUL fit, cut on a character boundary.
int CGameLogic::FillResultTitles(void* pResult, int nSize, const CLevelTitleMap* pTitles) {
  GameResultRecord* r = AsTableResult(pResult, nSize);
  if (r == NULL || AnyChairFlag1()) return 0;
  for (int i = 0; i < m_nChairs; i++)
    FindTitle(pTitles, r->anNewPlayerLevel[i], r->aszTitle[i], (int)sizeof(r->aszTitle[i]));
  return 1;
}

// CalcSilverStake reads the silver the players hold now, so the order of calls matters: after
// ApplyResult the stake reflects the holdings left by the round. It is answered even without a
// usable record.
int CGameLogic::SetResultStake(void* pResult, int nSize, int nArg3) {
  GameResultRecord* r = AsTableResult(pResult, nSize);
  int nStake = CalcSilverStake(m_anRoundSettings[RS_STAKE_FACTOR]);
  if (r != NULL) r->nResultStake = nStake;
  return nStake;
}

int CGameLogic::EndRound(void* pResult, int nSize, int nChair, BOOL bNoScore,
                         const CLevelTitleMap* pTitles) {
  if (!FillResult(pResult, nSize, nChair)) return 0;
  if (bNoScore)
    ApplyResultNoScore(pResult, nSize);
  else
    ApplyResult(pResult, nSize);
  // Titles need the final levels in the record, and the stake needs the players' updated silver,
  // so both follow the apply step. Their answers do not affect the result of EndRound.
  FillResultTitles(pResult, nSize, pTitles);
  SetResultStake(pResult, nSize, 0);
  return 1;
}

// Overwrites the same before fields that ApplyResult starts from. Calling it between filling and
// applying is harmless only while the players' values are unchanged.
int CGameLogic::GetChairHoldings(void* pResult, int nSize) {
  GameResultRecord* r = AsTableResult(pResult, nSize);
  if (r == NULL) return 0;
  for (int i = 0; i < m_nChairs; i++) {
    if (m_apPlayers[i] == NULL) continue;
    r->anScoreBefore[i] = m_apPlayers[i]->m_nScore;
    r->anSilverBefore[i] = m_apPlayers[i]->m_nSilver;
  }
  return 1;
}

// Re-applies the stored result with the values of a round log block (header and one record
// per chair). A block for another number of chairs is passed over: answered 1, nothing changed.
int CGameLogic::ApplyStoredResult(const void* pBlock, int nBlockSize,
                                  const CLevelTitleMap* pTitles) {
  GameResultRecord* r = AsTableResult(m_pStoredResult, m_nStoredResultSize);
  if (r == NULL || pBlock == NULL || nBlockSize < (int)sizeof(RoundLogHeader)) return 0;
  RoundLogHeader head;
  memcpy(&head, pBlock, sizeof(head));
  if (head.nChairs != m_nChairs) return 1;
  // Checked after the chair count, so a block for another table size is passed over and not
  // rejected for its length.
  if (nBlockSize < (int)(sizeof(RoundLogHeader) + m_nChairs * sizeof(RoundLogRecord))) return 0;
  const BYTE* pRecords = (const BYTE*)pBlock + sizeof(RoundLogHeader);
  for (int i = 0; i < m_nChairs; i++) {
    RoundLogRecord rec;
    // Copied out because a record inside the block need not be aligned.
    memcpy(&rec, pRecords + i * sizeof(RoundLogRecord), sizeof(rec));
    r->anScoreBefore[i] = rec.nScoreBefore;
    r->anSilverBefore[i] = rec.nSilverBefore;
    r->anScoreChange[i] = rec.nScoreChange;
    r->anSilverChange[i] = rec.nSilverChange;
    r->anNewPlayerLevel[i] = rec.nNewLevel;
    r->anFee[i] = rec.nFee;
  }
  int nSize = m_nStoredResultSize;
  // Must precede SetResultStake, which reads the silver written to the players here.
  ApplyResult(r, nSize);
  r->nResultFlags |= GetResultFlag1(r, nSize);
  r->nResultFlags |= GetResultFlag2(r, nSize);
  SetResultStake(r, nSize, 0);
  int anScoreBefore[MAX_CHAIRS], anScoreChange[MAX_CHAIRS], anLevels[MAX_CHAIRS];
  Load(anScoreBefore, r->anScoreBefore);
  Load(anScoreChange, r->anScoreChange);
  Load(anLevels, r->anNewPlayerLevel);
  UpdateLevels(anScoreBefore, anScoreChange, anLevels);
  // Stored before the titles, which are looked up by the level in the record.
  Store(r->anNewPlayerLevel, anLevels);
  FillResultTitles(r, nSize, pTitles);
  return 1;
}
