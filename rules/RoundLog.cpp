// The round log: one header and one record per chair written from the settled result, the
// round's duration and the players' play-time totals.
#include "rules/GameLogic.h"

#include <cstring>

#include "net/SysUtil.h"
#include "rules/GameRecords.h"
#include "rules/TableHelpers.h"
#include "rules/TableRecords.h"

int CGameLogic::FillResultHeader(const void* pResult, int nSize, int nArg3, int nLogValue,
                                 void* pHeader, void* pRecords) {
  if (pHeader == NULL || pRecords == NULL) return 0;
  RoundLogHeader* h = (RoundLogHeader*)pHeader;
  h->nChairs = m_nChairs;
  h->nTableId = m_nTableId;
  h->nLogValue = nLogValue;
  h->dwResetTick = (int32_t)m_dwResetTick;
  // Flags are only added here, so bits already in the caller's header stay set.
  if (NotAllChairsOption4()) h->nFlags |= ROUND_LOG_NOT_ALL_SILVER;
  if (AnyResultOverLimit(pResult, nSize)) h->nFlags |= ROUND_LOG_OVER_LIMIT;
  RoundLogRecord* pRec = (RoundLogRecord*)pRecords;
  // Runs over empty chairs too, since FillLogRecords skips them and their records would otherwise
  // lack the table id and log value.
  for (int i = 0; i < m_nChairs; i++) {
    pRec[i].nTableId = m_nTableId;
    pRec[i].nLogValue = nLogValue;
  }
  // The answer is not looked at: with a NULL or short result the records keep just the two fields
  // set above, and the method still returns 1.
  FillLogRecords(pResult, nSize, pRecords);
  return 1;
}

// Records of empty chairs are left as they are.
int CGameLogic::FillLogRecords(const void* pResult, int nSize, void* pRecords) {
  if (pResult == NULL || nSize < RESULT_SIZE_TABLE || pRecords == NULL) return 0;
  const GameResultRecord* r = (const GameResultRecord*)pResult;
  RoundLogRecord* pRec = (RoundLogRecord*)pRecords;
  int nSeconds = 0, nMinutes = 0;
  GetRoundDuration(&nSeconds, &nMinutes);
  for (int i = 0; i < m_nChairs; i++) {
    TableUser* pUser = m_apPlayers[i];
    if (pUser == NULL) continue;
    // Records are indexed by chair and not packed, so the caller must provide room for m_nChairs
    // of them.
    RoundLogRecord& rec = pRec[i];
    rec.nUserId = (int32_t)pUser->m_dwUserId;
    rec.nTableNo = m_nTableNo;
    rec.nChair = i;
    rec.nBaseScore = m_nBaseScore;
    rec.nSilverStake = m_nSilverStake;
    rec.nScoreBefore = r->anScoreBefore[i];
    rec.nSilverBefore = r->anSilverBefore[i];
    rec.nSeconds = nSeconds;
    rec.nMinutes = nMinutes;
    rec.nOne = 1;
    rec.nZero = 0;
    int nChange = r->anScoreChange[i];
    // Exactly one of the three marks is set: a change of -5 sets bLoss, a change of 0 sets bDraw.
    rec.bWin = nChange > 0;
    rec.bLoss = nChange < 0;
    rec.bDraw = nChange == 0;
    rec.nScoreChange = nChange;
    rec.nSilverChange = r->anSilverChange[i];
    rec.nNewLevel = r->anNewPlayerLevel[i];
    CopyBounded(rec.szTitle, r->aszTitle[i], (int)sizeof(rec.szTitle));
    rec.nFee = r->anFee[i];
  }
  return m_nChairs;
}

int CGameLogic::GetRoundDuration(int* pSeconds, int* pMinutes) {
  // A cap of zero or less is replaced in the settings themselves, so later readers see 60000 until
  // the settings are written again.
  if (m_anRoundSettings[RS_DURATION_CAP] <= 0) m_anRoundSettings[RS_DURATION_CAP] = 60000;
  return GetElapsed(m_dwRoundStartTick, Now(), pSeconds, pMinutes,
                    m_anRoundSettings[RS_DURATION_CAP]);
}

// Reads the minutes that FillLogRecords put into the records, so it must run after it. Each call
// adds them again, so one round's records should be passed once.
int CGameLogic::AddResultToTotals(const void* pRecords) {
  if (pRecords == NULL) return 0;
  const RoundLogRecord* pRec = (const RoundLogRecord*)pRecords;
  for (int i = 0; i < m_nChairs; i++)
    if (m_apPlayers[i]) m_apPlayers[i]->m_nPlayMinutes += pRec[i].nMinutes;
  return 1;
}
