// Slots, rows and columns of the captured point cards.
#include "game/PointCardSlots.h"

#include <cstring>

#include "net/DailyLog.h"
#include "rules/Cards.h"
#include "rules/VornLogic.h"

// A card that can sit in a suit row: a suited card id. Jokers and out-of-range ids have no row.
static BOOL HasSuitRow(int nCard)
{
  return nCard >= 0 && nCard < SUITED_CARDS;
}

CPointCardSlots::CPointCardSlots()
{
  memset(m_aSlot, 0, sizeof(m_aSlot));
  memset(m_anRowCount, 0, sizeof(m_anRowCount));
  memset(m_anColumnX, 0, sizeof(m_anColumnX));
}

void CPointCardSlots::LayoutColumns(int nWidth)
{
  const int nGaps = POINT_CARD_COLUMNS - 1;
  int nStep = (nWidth - (POINT_CARD_WIDTH + 2)) / nGaps;
  int nStart = (nWidth - POINT_CARD_WIDTH - nGaps * nStep) / 2;
  for (int i = 0; i < POINT_CARD_COLUMNS; i++)
    m_anColumnX[i] = nStart + i * nStep;
}

int CPointCardSlots::TakeFreeSlot(POINT* pPos, int nCard)
{
  if (!HasSuitRow(nCard)) {
    LogPrintf("captured points: card %d has no suit row, dropped", nCard);
    return -1;
  }
  for (int n = 0; n < POINT_CARD_SLOTS; n++) {
    if (m_aSlot[n].bUsed)
      continue;
    int nSuit = GetCardSuit(nCard);
    int& nCount = m_anRowCount[nSuit];
    // A full row (twelve cards counted by the last paint) gives its last column again.
    int nColumn = nCount < POINT_CARD_COLUMNS ? nCount : POINT_CARD_COLUMNS - 1;
    m_aSlot[n].nX = m_anColumnX[nColumn];
    m_aSlot[n].nY = RowY(nSuit);
    if (pPos) {
      pPos->x = m_aSlot[n].nX;
      pPos->y = m_aSlot[n].nY;
    }
    if (nCount < POINT_CARD_COLUMNS - 1)
      nCount++;
    return n;
  }
  return -1;
}

int CPointCardSlots::AddPointCard(int nCard)
{
  POINT pt;
  int n = TakeFreeSlot(&pt, nCard);
  if (n < 0)
    return -1;
  m_aSlot[n].bUsed = TRUE;
  m_aSlot[n].nCard = nCard;
  // The rows are counted again from the used slots, as the repaint that follows does, so
  // the next taken slot is placed after this card and not one column further.
  PointCardPlace aPlaces[POINT_CARD_SLOTS];
  ComputePlaces(aPlaces);
  return n;
}

int CPointCardSlots::FindPointCard(int nCard) const
{
  for (int n = 0; n < POINT_CARD_SLOTS; n++)
    if (m_aSlot[n].bUsed && m_aSlot[n].nCard == nCard)
      return n;
  return -1;
}

void CPointCardSlots::ClearPointCards()
{
  for (PointCardSlot& slot : m_aSlot)
    slot.bUsed = FALSE;
  memset(m_anRowCount, 0, sizeof(m_anRowCount));
}

void CPointCardSlots::SetPointCards(int nCount, const int* pCards)
{
  if (nCount > POINT_CARD_SLOTS) {
    LogPrintf("captured points: %d cards given, %d kept", nCount, (int)POINT_CARD_SLOTS);
    nCount = POINT_CARD_SLOTS;
  }
  if (nCount < 0 || !pCards)
    nCount = 0;
  // The state's list replaces what the slots held.
  for (PointCardSlot& slot : m_aSlot)
    slot.bUsed = FALSE;
  int nSlot = 0;
  for (int i = 0; i < nCount; i++) {
    if (!HasSuitRow(pCards[i])) {
      LogPrintf("captured points: card %d has no suit row, dropped", pCards[i]);
      continue;
    }
    m_aSlot[nSlot].bUsed = TRUE;
    m_aSlot[nSlot].nCard = pCards[i];
    nSlot++;
  }
}

int CPointCardSlots::ComputePlaces(PointCardPlace* pPlaces)
{
  memset(m_anRowCount, 0, sizeof(m_anRowCount));
  int nPlaces = 0;
  for (int nSuit = POINT_CARD_SUITS - 1; nSuit >= 0; nSuit--) {
    for (int n = 0; n < POINT_CARD_SLOTS; n++) {
      const PointCardSlot& slot = m_aSlot[n];
      if (!slot.bUsed || !HasSuitRow(slot.nCard) || GetCardSuit(slot.nCard) != nSuit)
        continue;
      // More than twelve cards of one suit (a state from outside) pile on the last column.
      int& nCount = m_anRowCount[nSuit];
      int nColumn = nCount < POINT_CARD_COLUMNS ? nCount : POINT_CARD_COLUMNS - 1;
      pPlaces[nPlaces++] = {n, slot.nCard, m_anColumnX[nColumn], RowY(nSuit)};
      if (nCount < POINT_CARD_COLUMNS)
        nCount++;
    }
  }
  return nPlaces;
}

int CPointCardSlots::GetPointsTotal() const
{
  CRulesCalculator calc;
  int nTotal = 0;
  for (const PointCardSlot& slot : m_aSlot)
    if (slot.bUsed)
      nTotal += calc.GetCardPoints(slot.nCard);
  return nTotal;
}
