// The captured point cards of the round as the captured-points picture keeps them: 48 slots,
// one row per suit, twelve columns spread over the pane's width, and the points total.
#pragma once

#include "compat/Win32Compat.h"

enum {
  POINT_CARD_SLOTS = 48,     // every five, ten and king of four packs
  POINT_CARD_COLUMNS = 12,
  POINT_CARD_SUITS = 4,
  POINT_CARD_WIDTH = 71,
  POINT_ROW_STEP = 32,       // suit s lies at y = 98 - 32 s
};

struct PointCardSlot {
  int nCard;
  int nX, nY;                // where the slot was placed when it was taken
  BOOL bUsed;
};

// One card of the picture as the paint places it.
struct PointCardPlace {
  int nSlot;
  int nCard;
  int nX, nY;
};

class CPointCardSlots {
public:
  CPointCardSlots();

  // Lays the twelve columns out for a pane width: twelve 71-pixel cards spread and centred.
  void LayoutColumns(int nWidth);
  // First free slot, given the next column of the card's suit row (which then advances, at
  // most to the last column); -1 when all are used or the card is not a suited card.
  int TakeFreeSlot(POINT* pPos, int nCard);
  // TakeFreeSlot, then the slot is used with the card; -1 when none was free.
  int AddPointCard(int nCard);
  int FindPointCard(int nCard) const;
  void ClearPointCards();
  // Slots 0 to count - 1 hold the given cards (at most 48; a negative count clears).
  void SetPointCards(int nCount, const int* pCards);
  // The picture's cards in paint order: rows from suit 3 down to suit 0, slot order within a
  // row; the row counts are recomputed. Answers how many places were written (at most 48).
  int ComputePlaces(PointCardPlace* pPlaces);
  // Sum of the card points of the used slots (5 for a five, 10 for a ten or a king).
  int GetPointsTotal() const;

  static int RowY(int nSuit) { return 98 - POINT_ROW_STEP * nSuit; }
  const PointCardSlot& GetSlot(int n) const { return m_aSlot[n]; }
  int GetColumnX(int n) const { return m_anColumnX[n]; }
  int GetRowCount(int nSuit) const { return m_anRowCount[nSuit]; }

protected:
  PointCardSlot m_aSlot[POINT_CARD_SLOTS];
  int m_anRowCount[POINT_CARD_SUITS];
  int m_anColumnX[POINT_CARD_COLUMNS];
};
