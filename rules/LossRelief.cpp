// Loss relief: a chance to refund part of a loss to players flagged for it. No class of this
// game switches it on; the table and the draw are kept for a class that does.
#include "rules/GameLogic.h"

namespace {

const int kReliefChance = 55;
const int kReliefTiers = 4;
const int kReliefShares[kReliefTiers] = {84, 12, 4, 0};    // per 100 draws
const int kReliefPercent[kReliefTiers] = {10, 50, 100, 0};  // of the loss

}  // namespace

BOOL CGameLogic::IsLossReliefEnabled() { return FALSE; }

int CGameLogic::ApplyLossRelief(void* pResult, int nSize, int* pChanges) {
  for (int i = 0; i < MAX_CHAIRS; i++) m_anReliefRefund[i] = 0;
  for (int i = 0; i < m_nChairs; i++) {
    TableUser* pUser = m_apPlayers[i];
    if (pUser == NULL || pChanges[i] >= 0 || (pUser->m_dwFlags & 0x1) == 0) continue;
    int nNew = CalcLossRelief(pChanges[i]);
    m_anReliefRefund[i] = nNew - pChanges[i];
    pChanges[i] = nNew;
  }
  return 1;
}

int CGameLogic::CalcLossRelief(int nLoss) {
  if (nLoss >= 0) return nLoss;
  int nChance = 0, anShares[kReliefTiers], anRefunds[kReliefTiers];
  GetLossReliefTable(&nChance, anShares, anRefunds, kReliefTiers);
  if (m_pRandom->Below(100) > nChance) return nLoss;
  int r = m_pRandom->Below(100);
  int nPercent = 0;
  for (int k = 0, nUpTo = 0; k < kReliefTiers; k++) {
    nUpTo += anShares[k];
    if (r < nUpTo) {
      nPercent = anRefunds[k];
      break;
    }
  }
  long long llRefund = -(long long)nLoss * nPercent / 100;
  if (llRefund < 1) llRefund = 1;
  return ClampToInt32(nLoss + llRefund);
}

int CGameLogic::GetLossReliefTable(int* pChance, int* pShares, int* pRefunds, int n) {
  if (pChance) *pChance = kReliefChance;
  if (n >= kReliefTiers && pShares && pRefunds) {
    for (int k = 0; k < kReliefTiers; k++) {
      pShares[k] = kReliefShares[k];
      pRefunds[k] = kReliefPercent[k];
    }
  }
  return 1;
}

int CGameLogic::GetReliefList(DWORD* pIds, int* pAmounts) {
  if (!IsLossReliefEnabled()) return 0;
  int nAny = 0;
  for (int i = 0; i < m_nChairs; i++) {
    TableUser* pUser = m_apPlayers[i];
    if (pUser == NULL || (pUser->m_dwFlags & 0x1) == 0 || m_anReliefRefund[i] <= 0) continue;
    pIds[i] = pUser->m_dwUserId;
    pAmounts[i] = m_anReliefRefund[i];
    nAny = 1;
  }
  return nAny;
}
