// Card layout: every seat's captured point cards, and the two-second reviews of the last trick
// and of the captured point cards, which change only the screen, never the played layer.
#include <string.h>

#include <algorithm>

#include "game/CardLayout.h"
#include "net/DailyLog.h"
#include "rules/VornLogic.h"

// Keeps each seat's captured point cards and shows stored layers for a short time.
// CollectPointCards joins the cards a seat already holds with the point cards of the last trick
// from all positions and hands the list to SetPointCards, which rebuilds the seat's slots. The
// last trick must therefore be stored before it is called. Both reviews go through
// ShowReviewLayer.
void CCardLayout::CollectPointCards(int nChair) {
  int p = ChairToScreen(nChair);
  if (p < 0) {
    LogPrintf("Table: trick taken by chair %d, which is not at the table; ignored", nChair);
    return;
  }
  int anList[LAYOUT_SLOTS];
  ClearCardList(anList);
  int n = 0;
  for (int j = 0; j < LAYOUT_SLOTS; j++)
    if (m_aPointCards[p][j].bPresent) anList[n++] = m_aPointCards[p][j].nCard;
  CRulesCalculator calc;
  for (int q = 0; q < LAYOUT_POSITIONS; q++) {
    for (int j = 0; j < LAYOUT_SLOTS && n < LAYOUT_SLOTS; j++) {
      const CardSlot& s = m_aLastTrick[q][j];
      if (!s.bPresent || s.nCard < 0 || calc.GetCardPoints(s.nCard) == 0) continue;
      // A repeated trick notice must not count the same cards twice.
      if (std::find(anList, anList + n, s.nCard) != anList + n) continue;
      anList[n++] = s.nCard;
    }
  }
  SetPointCards(p, anList);
}

void CCardLayout::SetPointCards(int nPos, const int* pIds) {
  if (!IsValidPos(nPos)) return;
  int n = CountCards(pIds);
  // An empty list leaves the seat's earlier cards in place instead of clearing them.
  if (n == 0) return;
  CardSlot* pSlots = m_aPointCards[nPos];
  for (int j = 0; j < LAYOUT_SLOTS; j++) {
    pSlots[j].nCard = -1;
    pSlots[j].bPresent = FALSE;
  }
  // Positions 1 and 3 centre their cards, with half of the free slots in front; the others start
  // at slot 0.
  int nStart = (nPos == 1 || nPos == 3) ? (LAYOUT_SLOTS - n) / 2 : 0;
  int s = nStart;
  for (int i = 0; i < LAYOUT_SLOTS && s < LAYOUT_SLOTS; i++) {
    if (pIds[i] == -1) continue;
    pSlots[s].nCard = pIds[i];
    pSlots[s].bPresent = TRUE;
    s++;
  }
  // s stands one past the last card, hence s - 1 as the end of the range.
  SortSlotRange(pSlots, nStart, s - 1);
}

void CCardLayout::ShowReviewLayer(CardSlot (*pLayer)[LAYOUT_SLOTS], UINT nTimer) {
  m_pHost->PlayGameSound(SOUND_CLICK, TABLE_SOUND_ASYNC);
  for (int p = 0; p < LAYOUT_POSITIONS; p++) m_pHost->ErasePlayed(p);
  CardSlot aSaved[LAYOUT_POSITIONS][LAYOUT_SLOTS];
  memcpy(aSaved, m_aPlayed, sizeof(m_aPlayed));
  // The layer stands in m_aPlayed only during the redraw calls, so those must draw at once; a
  // later paint finds the real cards again.
  memcpy(m_aPlayed, pLayer, sizeof(m_aPlayed));
  for (int p = 0; p < LAYOUT_POSITIONS; p++) m_pHost->RedrawPlayed(p);
  memcpy(m_aPlayed, aSaved, sizeof(m_aPlayed));
  m_pHost->SetTimer(nTimer, REVIEW_PERIOD);
}

void CCardLayout::ShowLastTrickLayer() { ShowReviewLayer(m_aLastTrick, LAST_TRICK_TIMER); }

void CCardLayout::ShowPointCardsLayer() { ShowReviewLayer(m_aPointCards, POINT_CARDS_TIMER); }
