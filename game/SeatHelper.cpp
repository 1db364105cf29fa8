// The pure parts of CSeatHelper: chair and position mappings and the card-list helpers.
#include "game/SeatHelper.h"

int ChairToScreenOf(int nOwnChair, int nChair) {
  if (nOwnChair < 0 || nChair < 0 || nChair >= TABLE_SEATS)
    return -1;
  // The own chair sits at the bottom; the next chairs follow left, top and right.
  static const int kPositionOfOffset[TABLE_SEATS] = {SCREEN_BOTTOM, SCREEN_LEFT, SCREEN_TOP,
                                                     SCREEN_RIGHT};
  return kPositionOfOffset[(nChair - nOwnChair % TABLE_SEATS + TABLE_SEATS) % TABLE_SEATS];
}

int ScreenToChairOf(int nOwnChair, int nPosition) {
  if (nOwnChair < 0 || nPosition < 0 || nPosition >= TABLE_SEATS)
    return -1;
  static const int kOffsetOfPosition[TABLE_SEATS] = {1, 2, 3, 0};
  return (nOwnChair + kOffsetOfPosition[nPosition]) % TABLE_SEATS;
}

void CSeatHelper::GetCrossPositions(int nPosition, int* pnA, int* pnB) {
  if (nPosition == SCREEN_LEFT || nPosition == SCREEN_RIGHT) {
    *pnA = SCREEN_TOP;
    *pnB = SCREEN_BOTTOM;
  } else if (nPosition == SCREEN_TOP || nPosition == SCREEN_BOTTOM) {
    *pnA = SCREEN_LEFT;
    *pnB = SCREEN_RIGHT;
  }
}

void CSeatHelper::ClearCardList(int* pnCards) {
  for (int i = 0; i < SEAT_CARD_LIST; ++i)
    pnCards[i] = -1;
}

BOOL CSeatHelper::ListHasCard(const int* pnCards, int nId) {
  for (int i = 0; i < SEAT_CARD_LIST; ++i)
    if (pnCards[i] == nId)
      return TRUE;
  return FALSE;
}
