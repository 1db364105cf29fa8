// The score board's portable core: the drawn tab strip's geometry and hit test, and the
// per-round scores kept in the game state's ring of the last 100 rounds.
#pragma once

#include "compat/Win32Compat.h"
#include "rules/GameRecords.h"

enum { SCORE_TAB_MAX = 8 };

// The strip of drawn tabs: tab 0 starts at h/2, each next one at the previous start + w + h/2;
// a tab is the trapezoid (b - h/2, h), (b, 0), (b + w, 0), (b + w + h/2, h).
class CScoreTabStrip {
public:
  CScoreTabStrip();

  void SetTabHeight(int nHeight) { m_nTabHeight = nHeight; }
  int GetTabHeight() const { return m_nTabHeight; }
  // Appends a tab whose caption measures nTextWidth; it is 10 wider. FALSE when full.
  BOOL AddTab(int nTextWidth);
  int GetTabCount() const { return m_nTabs; }
  int GetTabWidth(int n) const { return m_anTabWidth[n]; }
  int GetTabStart(int n) const;
  // The trapezoid of tab n.
  void GetTabPolygon(int n, POINT apt[4]) const;
  // The hit area of tab n: the trapezoid whose right edge stops where the next tab begins,
  // (b - h/2, h), (b, 0), (b + w, 0), (b + w + h/4, h/2), (b + w, h).
  void GetTabHitPolygon(int n, POINT apt[5]) const;
  // -1 without tabs; else the first tab other than the current one whose hit area holds the
  // point, else the current tab.
  int HitTest(int x, int y, int nCurTab) const;

private:
  int m_nTabHeight;
  int m_nTabs;
  int m_anTabWidth[SCORE_TAB_MAX];
};

// Whether the point lies inside the polygon (even-odd rule, the way a GDI polygon region
// with the alternate fill mode covers it: left and top edges inside, right and bottom out).
BOOL PointInPolygon(const POINT* apt, int nPoints, int x, int y);

// The ring entry of a round (1-based): (round - 1) mod 100, never negative.
int ScoreHistoryIndex(int nRound);
// A finished round into the kept state: each chair's change into the ring entry of the round
// and onto the running total. Nothing for a round of 0 or less.
void StoreRoundScores(GameStateRecord& state, const GameResultRecord& result, int nRound);
// The rounds the list shows on entering a running series, newest first: n = the state's
// round, less 1 while a round is in progress; rounds n down to max(1, n - 99). Answers how
// many (0 when n <= 0) into anRounds[100].
int ListEnteredRounds(const GameStateRecord& state, int anRounds[SCORE_HISTORY_ROUNDS]);
