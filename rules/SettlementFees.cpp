// Silver settlement: loss caps, the service fee and fixed charges of each fee mode, and the
// zero-sum check that voids a round which would create silver.
#include "rules/GameLogic.h"

#include <cmath>

int CGameLogic::SumChairs(const int* pValues) {
  long long llSum = 0;
  for (int i = 0; i < m_nChairs; i++) llSum += pValues[i];
  return ClampToInt32(llSum);
}

// A loser pays at most what he holds (option 0x4000000) or at most the smallest holding at
// the table. Each winner gives back its part of every capped excess, in proportion to what it
// won before any cut: ceil(excess / total won x its win), never below 0.
int CGameLogic::CapLosses(const int* pHoldings, int* pChanges) {
  int anWon[MAX_CHAIRS];
  long long llTotal = 0;
  for (int i = 0; i < m_nChairs; i++) {
    anWon[i] = pChanges[i];
    if (anWon[i] > 0) llTotal += anWon[i];
  }
  BOOL bOwnHolding = (m_dwOption & 0x4000000) != 0;
  int nSmallest = 0;
  for (int i = 0; i < m_nChairs; i++) {
    int nHolding = pHoldings[i] < 0 ? 0 : pHoldings[i];
    if (i == 0 || nHolding < nSmallest) nSmallest = nHolding;
  }
  for (int i = 0; i < m_nChairs; i++) {
    if (pChanges[i] >= 0) continue;
    int nCap = bOwnHolding ? (pHoldings[i] < 0 ? 0 : pHoldings[i]) : nSmallest;
    long long llExcess = (long long)pChanges[i] + nCap;
    if (llExcess >= 0) continue;
    pChanges[i] = -nCap;
    for (int j = 0; j < m_nChairs; j++) {
      if (anWon[j] <= 0) continue;
      long long llCut = (long long)std::ceil((double)-llExcess / (double)llTotal * anWon[j]);
      long long llLeft = (long long)pChanges[j] - llCut;
      pChanges[j] = llLeft < 0 ? 0 : (int)llLeft;
    }
  }
  return SumChairs(pChanges);
}

// Fee mode 6: a fee on each win by the fee rate, at most 5 per 100 won. Fee mode 1: every
// player pays the fixed charge out of his silver after the round; what a player cannot pay is
// taken from the winners in chair order, as far as they have anything left.
int CGameLogic::ComputeServiceFee(int* pChanges, int* pFees) {
  long long llTotal = 0;
  int nMode = m_anRoundSettings[RS_FEE_MODE];
  if (nMode == 6) {
    long long llRate = m_anRoundSettings[RS_FEE_RATE];
    for (int i = 0; i < m_nChairs; i++) {
      int w = pChanges[i];
      if (w <= 0) continue;
      long long u = w / 100;
      long long llFee;
      if (w <= 100)
        llFee = 0;
      else if (w <= 10000)
        llFee = llRate * u;
      else if (w <= 100000)
        llFee = (llRate * u) * (long long)std::ceil(w * 0.00005);
      else
        llFee = llRate * u * 5;
      if (llFee > GetFeeCapPercent() * u) llFee = GetFeeCapPercent() * u;
      if (llFee < 0) llFee = 0;  // a negative rate would hand out silver
      pChanges[i] -= (int)llFee;
      pFees[i] += (int)llFee;
      llTotal += llFee;
    }
  } else if (nMode == 1) {
    long long llCharge = m_anRoundSettings[RS_FIXED_CHARGE];
    if (llCharge < 0) llCharge = 0;
    long long llShortfall = 0;
    for (int i = 0; i < m_nChairs; i++) {
      if (m_apPlayers[i] == NULL) continue;
      long long h = (long long)m_apPlayers[i]->m_nSilver + pChanges[i];
      if (h < 0) h = 0;
      long long llTake = h < llCharge ? h : llCharge;
      if (h < llCharge) llShortfall += llCharge - h;
      pChanges[i] = ClampToInt32(pChanges[i] - llTake);
      pFees[i] = ClampToInt32(pFees[i] + llTake);
      llTotal += llTake;
    }
    while (llShortfall > 0) {
      long long llTakenThisPass = 0;
      for (int i = 0; i < m_nChairs && llShortfall > 0; i++) {
        if (pChanges[i] <= 0) continue;
        long long t = pChanges[i] < llShortfall ? pChanges[i] : llShortfall;
        pChanges[i] -= (int)t;
        pFees[i] = ClampToInt32(pFees[i] + t);
        llTotal += t;
        llShortfall -= t;
        llTakenThisPass += t;
      }
      if (llTakenThisPass == 0) break;  // nobody has anything left to give
    }
  }
  return ClampToInt32(llTotal);
}

// Charges taken out of the holdings before the round (fee modes 7, 8, 9); pRest receives what
// each holding has left.
int CGameLogic::SplitCharges(const int* pValues, int* pRest, int nArg3, int* pCharges) {
  for (int i = 0; i < m_nChairs; i++) pRest[i] = pValues[i];
  int nMode = m_anRoundSettings[RS_FEE_MODE];
  long long llRate = m_anRoundSettings[RS_CHARGE_RATE];
  int nThreshold = m_anRoundSettings[RS_CHARGE_THRESHOLD];
  long long llSum = 0;
  // The charge of one holding: at most the holding, never negative.
  auto take = [&](int i, long long llCharge) {
    long long llValue = pValues[i];
    if (llCharge > llValue) llCharge = llValue;
    if (llCharge < 0) llCharge = 0;
    pCharges[i] = (int)llCharge;
    pRest[i] = (int)(llValue - llCharge);
    llSum += llCharge;
  };
  if (nMode == 7) {
    for (int i = 0; i < m_nChairs; i++) take(i, m_anRoundSettings[RS_FIXED_CHARGE]);
  } else if (nMode == 8) {
    int m = 0;
    for (int i = 0; i < m_nChairs; i++)
      if (pValues[i] > 0 && (m == 0 || pValues[i] < m)) m = pValues[i];
    if (m < nThreshold) return 0;
    long long c = (long long)std::ceil((double)llRate * m * 0.0001);
    for (int i = 0; i < m_nChairs; i++) take(i, c);
  } else if (nMode == 9) {
    for (int i = 0; i < m_nChairs; i++)
      if (pValues[i] >= nThreshold)
        take(i, (long long)std::ceil((double)llRate * pValues[i] * 0.0001));
  } else {
    return 0;
  }
  return ClampToInt32(llSum);
}

int CGameLogic::GetFeeCapPercent() { return 5; }

// Silver is never created: when the changes before fees add up to more than 0, the round's
// silver changes and fees are all voided.
int CGameLogic::CheckZeroSum(int* pChanges, int* pFees, int nTotal) {
  long long llSum = nTotal;
  for (int i = 0; i < m_nChairs; i++) llSum += pChanges[i];
  if (llSum <= 0) return 1;
  for (int i = 0; i < m_nChairs; i++) {
    pChanges[i] = 0;
    pFees[i] = 0;
  }
  return 0;
}
