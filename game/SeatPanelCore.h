// The seat panels' portable core: the four name plates, the move clock's state, the rules that
// change them from the seat records and the kept game state, and the geometry of every plate,
// clock, banker icon and mark on the table.
#pragma once

#include "compat/Win32Compat.h"
#include "game/SeatHelper.h"
#include "net/SeatRecords.h"
#include "rules/GameRecords.h"

enum {
  SEAT_POSITIONS = 4,        // 0 left, 1 top, 2 right, 3 bottom (the own seat)
  PLATE_LENGTH = 220,
  PLATE_THICKNESS = 26,
  PLATE_NAME_BYTES = 32,
  CLOCK_WIDTH = 30,
  CLOCK_HEIGHT = 24,
  CLOCK_DIGIT_WIDTH = 13,    // one cell of the digit strip
  CLOCK_DIGIT_HEIGHT = 23,
  CLOCK_DIGIT_STEP = 14,     // the second digit is drawn this far right of the first
  BANKER_ICON_SIZE = 24,
  STATUS_CALLING = 0x4,      // bits of the game state's status word
  STATUS_PLAYING = 0x100,
};

// One name plate, per screen position.
struct SeatPlate {
  int nNameX, nNameY;        // anchors, recomputed by every plate paint
  int nPointsX, nPointsY;
  int nUnitX, nUnitY;
  char szName[PLATE_NAME_BYTES];  // GBK, NUL-terminated
  BOOL bReady;               // name drawn yellow instead of white
  BOOL bBanker;
  BOOL bOffline;
  int nPoints;               // captured points of the round; 0 hides them
};

// Plate, clock state and the operations on them that need no window. Chairs are converted to
// positions with the own chair the caller gives; a chair that maps to no position is ignored.
class CSeatPanelCore {
public:
  CSeatPanelCore();

  // ---- plates ----
  // Names from the seat records: the own chair to position 3, the next chairs round the table.
  void FillNames(const SeatRecord* pSeats, int nSeats, int nOwnChair);
  // bReady on; answers the position (-1 when the chair maps to none).
  int SetReady(int nChair, int nOwnChair);
  void SetAllReady(BOOL bReady);
  void ClearSeatFlags();     // ready, banker and points of all plates; names and offline stay
  void SetPoints(int nChair, int nOwnChair, int nPoints);
  void SetBanker(int nChair, int nOwnChair, BOOL bBanker);
  void SetOffline(int nChair, int nOwnChair, BOOL bOffline);
  BOOL IsOffline(int nChair, int nOwnChair) const;
  // The banker flag on the banker chair's plate only; answers the banker's position.
  int MarkOnlyBanker(int nBankerChair, int nOwnChair);
  // The plate's picture is the banker side's when it or its partner's plate is the banker.
  BOOL IsBankerSide(int nPosition) const;

  // ---- move clock ----
  void ClearClock();
  void MoveClock(int nPosition, int nThrowWait);
  // Counting, shown and tick on, the clock at the banker chair's position, leading on.
  void StartClockAt(int nBankerChair, int nOwnChair, int nThrowWait);
  int GetClockPosition() const { return m_nClockPosition; }
  BOOL IsClockShown() const { return m_bClockShown; }
  BOOL IsClockCounting() const { return m_bClockCounting; }
  int GetClockSeconds() const { return m_nClockSeconds; }
  void SetClockSeconds(int n) { m_nClockSeconds = n; }
  void DecrementClock() { m_nClockSeconds--; }
  BOOL IsTickSoundOn() const { return m_bTickSound; }
  BOOL IsLeading() const { return m_bLeading; }
  void SetLeading(BOOL bLeading) { m_bLeading = bLeading; }

  // ---- round and state; each answers TRUE when the caller must start the clock timer ----
  BOOL ResetForRound(const GameStateRecord& state, int nSavedBanker, int nOwnChair);
  BOOL RefreshFromGameState(const GameStateRecord& state, int nSavedBanker, int nOwnChair);

  // The clock members, then the plates, as the table view reads and writes them.
  int m_nClockSeconds;
  int m_nClockPosition;
  BOOL m_bClockShown;
  BOOL m_bTickSound;
  BOOL m_bLeading;
  BOOL m_bClockCounting;
  SeatPlate m_aPlate[SEAT_POSITIONS];

private:
  SeatPlate* PlateOfChair(int nChair, int nOwnChair);
};

// ---- geometry (client coordinates of a table W x H; halvings truncate toward zero) ----

RECT GetSeatPlateRect(int nPosition, int nWidth, int nHeight);
RECT GetSeatClockRect(int nPosition, int nWidth, int nHeight);
POINT GetBankerIconOrigin(int nPosition, int nWidth, int nHeight);
POINT GetOfflineMarkOrigin(int nPosition, int nWidth, int nHeight);
// The ready mark (nMarkWidth x nMarkHeight) centred in the played-cards rectangle of the
// position, then moved away from the table's centre.
POINT GetReadyMarkOrigin(int nPosition, const RECT& played, int nMarkWidth, int nMarkHeight);

// Measured text sizes of one plate: name (name font), points "%d" (points font) and the unit
// (name font); points and unit are 0 x 0 when the plate shows no points.
struct PlateTextSizes {
  int nNameW, nNameH;
  int nPointsW, nPointsH;
  int nUnitW, nUnitH;
};
// Fills the three anchors of the plate at the position.
void ComputePlateAnchors(SeatPlate& plate, int nPosition, int nWidth, int nHeight,
                         const PlateTextSizes& sizes);

// The two digit cells of a clock value ("%02d", first two characters): x offsets into the
// digit strip. A character that is not a digit (a negative value) gives -1: no cell drawn.
void GetClockDigitCells(int nSeconds, int anCellX[2]);
