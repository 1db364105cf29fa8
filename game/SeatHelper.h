// CSeatHelper: chairs to screen positions (0 left, 1 top, 2 right, 3 bottom = own seat) and
// back, the seat-plate sizes and the 54-entry card-list helpers shared by the game state, the
// seat panels and the card layout. The mappings are pure functions of the own chair; the
// members read the own chair and the table pane from the application (Windows only).
#pragma once

#include "compat/Win32Compat.h"

enum {
  TABLE_SEATS = 4,
  SCREEN_LEFT = 0,
  SCREEN_TOP = 1,
  SCREEN_RIGHT = 2,
  SCREEN_BOTTOM = 3,
  SEAT_CARD_LIST = 54,
};

// The mappings for an own chair nOwn (0 to 3); -1 for a chair or position out of range.
int ChairToScreenOf(int nOwnChair, int nChair);
int ScreenToChairOf(int nOwnChair, int nPosition);

class CWnd;

class CSeatHelper {
public:
  int ChairToScreen(int nChair);
  int ScreenToChair(int nPosition);
  // The chair that plays after nChair.
  static int NextInTurn(int nChair) { return (nChair + 3) % TABLE_SEATS; }
  // Positions 0 and 2 give (1, 3), positions 1 and 3 give (0, 2); others leave the outputs.
  static void GetCrossPositions(int nPosition, int* pnA, int* pnB);

  // The main window's table pane and its client size (0 without one).
  CWnd* FindTableView();
  int GetTableWidth();
  int GetTableHeight();

  static int GetPlateLength() { return 220; }
  static int GetPlateThickness() { return 26; }
  static int GetAnchorStep() { return 24; }

  static void ClearCardList(int* pnCards);
  static BOOL ListHasCard(const int* pnCards, int nId);
};
