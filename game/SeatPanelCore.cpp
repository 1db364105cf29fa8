// Seat plates, the move clock's state and the table geometry of the seat panels.
#include "game/SeatPanelCore.h"

#include <cstdio>
#include <cstring>

#include "afx/AfxString.h"

// Keeps the four plates and the move clock as plain data and computes where everything around the
// table goes, without touching a window. Plates are stored by screen position, while callers speak
// in chairs, so chair operations first convert through the own chair they are given. The round and
// state methods rebuild flags and clock together and tell the caller whether to start the timer.
// The free geometry functions start from the plate rectangle of a position, from which the clock,
// banker icon, offline mark and text anchors are derived; the ready mark follows the played-cards
// rectangle instead.
CSeatPanelCore::CSeatPanelCore()
{
  memset(m_aPlate, 0, sizeof(m_aPlate));
  ClearClock();
}

// The pointer leads into m_aPlate. Only negative positions are rejected, so the conversion must
// yield nothing above 3.
SeatPlate* CSeatPanelCore::PlateOfChair(int nChair, int nOwnChair)
{
  int nPos = ChairToScreenOf(nOwnChair, nChair);
  return nPos < 0 ? nullptr : &m_aPlate[nPos];
}

// The seat record's name field need not be terminated: copy at most its 32 bytes, cut so that
// no double-byte character is split and the plate's name stays terminated.
static void CopyPlateName(char* pszDest, const char* pszSource, int nSourceBytes)
{
  int nLength = (int)strnlen(pszSource, nSourceBytes);
  // The limit of 31 bytes leaves the memset below at least one byte to write, which is the
  // terminator even when all 32 source bytes are in use.
  nLength = AfxGbkCutLength(pszSource, nLength, PLATE_NAME_BYTES - 1);
  memcpy(pszDest, pszSource, nLength);
  memset(pszDest + nLength, 0, PLATE_NAME_BYTES - nLength);
}

void CSeatPanelCore::FillNames(const SeatRecord* pSeats, int nSeats, int nOwnChair)
{
  // Both bounds matter: a shorter record array leaves the remaining plates' names as they were.
  for (int nChair = 0; nChair < SEAT_POSITIONS && nChair < nSeats; nChair++) {
    SeatPlate* pPlate = PlateOfChair(nChair, nOwnChair);
    if (pPlate)
      CopyPlateName(pPlate->szName, pSeats[nChair].szName, sizeof(pSeats[nChair].szName));
  }
}

int CSeatPanelCore::SetReady(int nChair, int nOwnChair)
{
  SeatPlate* pPlate = PlateOfChair(nChair, nOwnChair);
  if (!pPlate)
    return -1;
  pPlate->bReady = TRUE;
  return ChairToScreenOf(nOwnChair, nChair);
}

void CSeatPanelCore::SetAllReady(BOOL bReady)
{
  for (SeatPlate& plate : m_aPlate)
    plate.bReady = bReady;
}

void CSeatPanelCore::ClearSeatFlags()
{
  for (SeatPlate& plate : m_aPlate) {
    plate.bReady = FALSE;
    plate.bBanker = FALSE;
    plate.nPoints = 0;
  }
}

void CSeatPanelCore::SetPoints(int nChair, int nOwnChair, int nPoints)
{
  if (SeatPlate* pPlate = PlateOfChair(nChair, nOwnChair))
    pPlate->nPoints = nPoints;
}

void CSeatPanelCore::SetBanker(int nChair, int nOwnChair, BOOL bBanker)
{
  if (SeatPlate* pPlate = PlateOfChair(nChair, nOwnChair))
    pPlate->bBanker = bBanker;
}

void CSeatPanelCore::SetOffline(int nChair, int nOwnChair, BOOL bOffline)
{
  if (SeatPlate* pPlate = PlateOfChair(nChair, nOwnChair))
    pPlate->bOffline = bOffline;
}

BOOL CSeatPanelCore::IsOffline(int nChair, int nOwnChair) const
{
  int nPos = ChairToScreenOf(nOwnChair, nChair);
  return nPos < 0 ? FALSE : m_aPlate[nPos].bOffline;
}

// A banker chair that maps to no position gives -1, which equals no index, so the flag is cleared
// on all plates.
int CSeatPanelCore::MarkOnlyBanker(int nBankerChair, int nOwnChair)
{
  int nBankerPos = ChairToScreenOf(nOwnChair, nBankerChair);
  for (int nPos = 0; nPos < SEAT_POSITIONS; nPos++)
    m_aPlate[nPos].bBanker = nPos == nBankerPos;
  return nBankerPos;
}

BOOL CSeatPanelCore::IsBankerSide(int nPosition) const
{
  if (nPosition < 0 || nPosition >= SEAT_POSITIONS)
    return FALSE;
  // Partners sit opposite: adding 2 modulo 4 pairs 0 with 2 and 1 with 3.
  return m_aPlate[nPosition].bBanker || m_aPlate[(nPosition + 2) % SEAT_POSITIONS].bBanker;
}

void CSeatPanelCore::ClearClock()
{
  m_nClockSeconds = 0;
  m_nClockPosition = 0;
  m_bClockShown = FALSE;
  m_bTickSound = FALSE;
  m_bLeading = FALSE;
  m_bClockCounting = FALSE;
}

// Counting, tick sound and leading keep their values; StartClockAt is the one that turns them on.
void CSeatPanelCore::MoveClock(int nPosition, int nThrowWait)
{
  m_bClockShown = TRUE;
  m_nClockPosition = nPosition;
  m_nClockSeconds = nThrowWait;
}

void CSeatPanelCore::StartClockAt(int nBankerChair, int nOwnChair, int nThrowWait)
{
  int nPos = ChairToScreenOf(nOwnChair, nBankerChair);
  // An unmapped banker leaves the whole clock state as it was, including whether it is shown.
  if (nPos < 0)
    return;
  m_bClockCounting = TRUE;
  m_bClockShown = TRUE;
  m_bTickSound = TRUE;
  m_nClockPosition = nPos;
  m_nClockSeconds = nThrowWait;
  m_bLeading = TRUE;
}

BOOL CSeatPanelCore::ResetForRound(const GameStateRecord& state, int nSavedBanker, int nOwnChair)
{
  ClearSeatFlags();
  // Must follow ClearSeatFlags, which has just turned every ready flag off.
  SetAllReady(TRUE);
  ClearClock();
  // In round 1 no plate carries the banker flag after the reset; from round 2 on the saved banker
  // is marked at once.
  if (state.nRound > 1)
    SetBanker(nSavedBanker, nOwnChair, TRUE);
  return TRUE;
}

// Status 0 leaves the clock members alone and asks for no timer, but the plates are still
// refreshed and lose their banker flags. Names and offline flags are never touched.
BOOL CSeatPanelCore::RefreshFromGameState(const GameStateRecord& state, int nSavedBanker,
                                          int nOwnChair)
{
  BOOL bRunning = state.nStatus != 0;
  BOOL bCalling = (state.nStatus & STATUS_CALLING) != 0;
  BOOL bStartTimer = FALSE;
  if (bRunning) {
    int nActivePos = ChairToScreenOf(nOwnChair, state.nActiveChair);
    // While the calling bit is set the clock is hidden and not counting, yet the timer is still
    // requested. Status 0x100 shows the clock; 0x104 hides it.
    m_bClockCounting = m_bClockShown = !bCalling;
    m_bTickSound = TRUE;
    // An active chair outside the table leaves the clock where it was.
    if (nActivePos >= 0)
      m_nClockPosition = nActivePos;
    m_nClockSeconds = state.nThrowWait;
    // No plays in the current trick means that the next one leads it.
    m_bLeading = state.nTrickPlays == 0;
    bStartTimer = TRUE;
  }
  for (int nChair = 0; nChair < SEAT_POSITIONS; nChair++) {
    if (SeatPlate* pPlate = PlateOfChair(nChair, nOwnChair)) {
      pPlate->nPoints = state.anPoints[nChair];
      pPlate->bReady = TRUE;
      pPlate->bBanker = FALSE;
    }
  }
  // Comes after the loop because the loop clears the flag on each plate it reaches.
  if (bRunning && !bCalling)
    SetBanker(nSavedBanker, nOwnChair, TRUE);
  return bStartTimer;
}

// ---- geometry ----

RECT GetSeatPlateRect(int nPosition, int nWidth, int nHeight)
{
  RECT rc = {0, 0, 0, 0};
  switch (nPosition) {
  case 0:
    rc.left = 0;
    rc.top = nHeight / 2 - PLATE_LENGTH / 2 - 20;
    rc.right = PLATE_THICKNESS;
    rc.bottom = rc.top + PLATE_LENGTH;
    break;
  case 1:
    rc.left = nWidth / 2 - PLATE_LENGTH / 2;
    rc.top = 0;
    rc.right = rc.left + PLATE_LENGTH;
    rc.bottom = PLATE_THICKNESS;
    break;
  case 2:
    rc.left = nWidth - PLATE_THICKNESS;
    rc.top = nHeight / 2 - PLATE_LENGTH / 2 - 20;
    rc.right = nWidth;
    rc.bottom = rc.top + PLATE_LENGTH;
    break;
  case 3:
    rc.left = nWidth / 2 - PLATE_LENGTH / 2;
    rc.top = nHeight - PLATE_THICKNESS;
    rc.right = rc.left + PLATE_LENGTH;
    rc.bottom = nHeight;
    break;
  }
  return rc;
}

// The clock stands above a side plate, flush with the table's edge, and to the left of a
// horizontal one. At 800 x 600 that is (0,146)-(30,170) for position 0 and (260,575)-(290,599) for
// position 3.
RECT GetSeatClockRect(int nPosition, int nWidth, int nHeight)
{
  RECT p = GetSeatPlateRect(nPosition, nWidth, nHeight);
  RECT rc = {0, 0, 0, 0};
  switch (nPosition) {
  case 0:
    rc = {p.left, p.top - CLOCK_HEIGHT, p.left + CLOCK_WIDTH, p.top};
    break;
  case 2:
    rc = {p.right - CLOCK_WIDTH, p.top - CLOCK_HEIGHT, p.right, p.top};
    break;
  case 1:
  case 3:
    rc = {p.left - CLOCK_WIDTH, p.top + 1, p.left, p.top + 1 + CLOCK_HEIGHT};
    break;
  }
  return rc;
}

// The icon goes at the opposite end of the plate from the clock, one pixel clear of it: (0,391)
// for position 0 and (511,576) for position 3 at 800 x 600.
POINT GetBankerIconOrigin(int nPosition, int nWidth, int nHeight)
{
  RECT p = GetSeatPlateRect(nPosition, nWidth, nHeight);
  switch (nPosition) {
  case 0: return {p.left, p.bottom + 1};
  case 1: return {p.right + 1, p.top};
  case 2: return {p.right - BANKER_ICON_SIZE, p.bottom + 1};
  case 3: return {p.right + 1, p.bottom - BANKER_ICON_SIZE};
  }
  return {0, 0};
}

POINT GetOfflineMarkOrigin(int nPosition, int nWidth, int nHeight)
{
  RECT p = GetSeatPlateRect(nPosition, nWidth, nHeight);
  switch (nPosition) {
  case 0: return {p.left + 40, p.top - 20};
  case 1: return {p.left - 20, p.top + 35};
  case 2: return {p.left - 50, p.top - 20};
  case 3: return {p.left - 70, p.top};
  }
  return {0, 0};
}

POINT GetReadyMarkOrigin(int nPosition, const RECT& played, int nMarkWidth, int nMarkHeight)
{
  POINT pt;
  // Centres the mark: a rectangle from 300 to 500 and a width of 60 give 300 + 140 / 2 = 370.
  // Position 0 then moves it to 20.
  pt.x = played.left + (played.right - nMarkWidth - played.left) / 2;
  pt.y = played.top + (played.bottom - nMarkHeight - played.top) / 2;
  switch (nPosition) {
  case 0: pt.x -= 350; break;
  case 1: pt.y -= 70; break;
  case 2: pt.x += 350; break;
  case 3: pt.y += 130; break;
  }
  return pt;
}

void ComputePlateAnchors(SeatPlate& plate, int nPosition, int nWidth, int nHeight,
                         const PlateTextSizes& s)
{
  const RECT p = GetSeatPlateRect(nPosition, nWidth, nHeight);
  const int W = nWidth, H = nHeight, T = PLATE_THICKNESS;
  // The space taken by points and unit. The name is shifted by half of it, away from the end where
  // they stand.
  const int g = s.nPointsW + s.nUnitW;
  const int nHalf = PLATE_LENGTH / 2;
  switch (nPosition) {
  case 0:  // text runs downward; points and unit at the bottom end
    // Rotated text has its top facing right here, so the anchor is the right edge of the column. A
    // height of 16 gives 21, and the text fills 5 to 21 of the 26 pixels.
    plate.nNameX = (T + s.nNameH) / 2;
    plate.nNameY = p.bottom - nHalf - g / 2 - s.nNameW / 2;
    plate.nPointsX = (T + s.nPointsH) / 2;
    // Points and unit are placed back from the bottom end, with 2 pixels between them and 2 after
    // the unit.
    plate.nPointsY = p.bottom - s.nUnitW - s.nPointsW - 4;
    plate.nUnitX = (T + s.nUnitH) / 2;
    plate.nUnitY = p.bottom - s.nUnitW - 2;
    break;
  case 1:  // points and unit at the left end
    plate.nNameX = (W + g - s.nNameW) / 2;
    plate.nNameY = (T - s.nNameH) / 2;
    plate.nPointsX = p.left + 4;
    plate.nPointsY = (T - s.nPointsH) / 2;
    plate.nUnitX = p.left + s.nPointsW + 6;
    plate.nUnitY = (T - s.nUnitH) / 2;
    break;
  case 2:  // text runs upward; points and unit at the top end
    // Text running upward has its top facing left, so the anchor is the left edge of the column
    // and Y is the lower end where the text starts.
    plate.nNameX = W - (T + s.nNameH) / 2;
    plate.nNameY = p.bottom - nHalf + s.nNameW / 2 + g / 2;
    plate.nPointsX = W - (T + s.nPointsH) / 2;
    plate.nPointsY = p.top + s.nUnitW + s.nPointsW + 4;
    plate.nUnitX = W - (T + s.nUnitH) / 2;
    plate.nUnitY = p.top + s.nUnitW + 2;
    break;
  case 3:  // points and unit at the right end
    // At width 800 with a name of 40, points of 20 and a unit of 16, this gives (800 - 40 - 36) /
    // 2 = 362. The points then start at 470 and the unit at 492.
    plate.nNameX = (W - s.nNameW - g) / 2;
    plate.nNameY = H - (T + s.nNameH) / 2;
    plate.nPointsX = p.right - s.nUnitW - s.nPointsW - 4;
    plate.nPointsY = H - (T + s.nPointsH) / 2;
    plate.nUnitX = p.right - s.nUnitW - 2;
    plate.nUnitY = H - (T + s.nUnitH) / 2;
    break;
  }
}

void GetClockDigitCells(int nSeconds, int anCellX[2])
{
  char szText[16];
  // For example 7 becomes "07" with cells 0 and 91, and 15 gives 13 and 65. A value above 99 shows
  // its two leading digits, so 123 reads as 12.
  snprintf(szText, sizeof(szText), "%02d", nSeconds);
  for (int i = 0; i < 2; i++) {
    char c = szText[i];
    anCellX[i] = (c >= '0' && c <= '9') ? (c - '0') * CLOCK_DIGIT_WIDTH : -1;
  }
}
