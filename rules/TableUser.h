// The record of one user at a table, as the table logic reads and writes it.
#pragma once

#include "compat/Win32Compat.h"

// The host creates these records (it may derive its own class), puts them into the rules
// object's user map and seats them; the rules object owns and destroys them from then on.
class TableUser {
 public:
  TableUser() {}
  virtual ~TableUser() {}

  DWORD m_dwUserId = 0;    // key of the user map; above 0 counts as seated
  DWORD m_dwFlags = 0;     // 0x1: may receive loss relief
  int m_nLookOn = 0;       // non-zero: a looker-on
  int m_nScore = 0;
  int m_nSilver = 0;
  int m_nLevel = 0;        // 0..19 from the score thresholds
  int m_nPlayMinutes = 0;
  int m_nRoundsPlayed = 0;
  int m_nSeedA = 0;        // mixed into the shuffle
  int m_nSeedB = 0;
};
