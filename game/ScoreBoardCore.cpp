// Tab strip geometry and the per-round score ring of the score board.
#include "game/ScoreBoardCore.h"

#include "framework/ClampToInt.h"

#include <cstring>

// Computes tab outlines from caption widths and keeps round scores in a ring, without drawing
// anything. Tabs are added left to right, and GetTabStart sums their widths, which both outlines
// and so HitTest build on. The score functions share ScoreHistoryIndex as the mapping from round
// to ring entry.
CScoreTabStrip::CScoreTabStrip() : m_nTabHeight(20), m_nTabs(0)
{
  memset(m_anTabWidth, 0, sizeof(m_anTabWidth));
}

BOOL CScoreTabStrip::AddTab(int nTextWidth)
{
  if (m_nTabs >= SCORE_TAB_MAX)
    return FALSE;
  m_anTabWidth[m_nTabs++] = nTextWidth + 10;
  return TRUE;
}

// With height 20 and captions of 30 and 40 the widths are 40 and 50, and the tabs start at 10 and
// 60.
int CScoreTabStrip::GetTabStart(int n) const
{
  int b = m_nTabHeight / 2;
  for (int i = 0; i < n && i < m_nTabs; i++)
    b += m_anTabWidth[i] + m_nTabHeight / 2;
  return b;
}

void CScoreTabStrip::GetTabPolygon(int n, POINT apt[4]) const
{
  int b = GetTabStart(n), w = m_anTabWidth[n], h = m_nTabHeight;
  apt[0] = {b - h / 2, h};
  apt[1] = {b, 0};
  apt[2] = {b + w, 0};
  apt[3] = {b + w + h / 2, h};
}

void CScoreTabStrip::GetTabHitPolygon(int n, POINT apt[5]) const
{
  int b = GetTabStart(n), w = m_anTabWidth[n], h = m_nTabHeight;
  apt[0] = {b - h / 2, h};
  apt[1] = {b, 0};
  apt[2] = {b + w, 0};
  // Neighbouring slopes cross at half height: with the widths above, tab 0's right edge and tab
  // 1's left edge meet at (55, 10).
  apt[3] = {b + w + h / 4, h / 2};
  apt[4] = {b + w, h};
}

int CScoreTabStrip::HitTest(int x, int y, int nCurTab) const
{
  if (m_nTabs == 0)
    return -1;
  for (int n = 0; n < m_nTabs; n++) {
    if (n == nCurTab)
      continue;
    POINT apt[5];
    GetTabHitPolygon(n, apt);
    if (PointInPolygon(apt, 5, x, y))
      return n;
  }
  // A point outside all tabs also ends here, so a stray click keeps the current tab.
  return nCurTab;
}

// A pixel (x, y) is covered when its centre (x + 0.5, y + 0.5) lies inside the outline.
BOOL PointInPolygon(const POINT* apt, int nPoints, int x, int y)
{
  double px = x + 0.5, py = y + 0.5;
  BOOL bInside = FALSE;
  for (int i = 0, j = nPoints - 1; i < nPoints; j = i++) {
    double xi = apt[i].x, yi = apt[i].y, xj = apt[j].x, yj = apt[j].y;
    // True only for an edge with ends on different sides of py, so level edges drop out and the
    // division below never meets zero.
    if ((yi > py) != (yj > py)) {
      double xCross = xi + (py - yi) * (xj - xi) / (yj - yi);
      if (px < xCross)
        bInside = !bInside;
    }
  }
  return bInside;
}

int ScoreHistoryIndex(int nRound)
{
  int n = (nRound - 1) % SCORE_HISTORY_ROUNDS;
  // The remainder keeps the sign in C++: round 0 gives -1 and becomes entry 99, while rounds 1 and
  // 101 share entry 0.
  return n < 0 ? n + SCORE_HISTORY_ROUNDS : n;
}

void StoreRoundScores(GameStateRecord& state, const GameResultRecord& result, int nRound)
{
  if (nRound <= 0)
    return;
  int nEntry = ScoreHistoryIndex(nRound);
  for (int nChair = 0; nChair < RECORD_CHAIRS; nChair++) {
    state.anScoreHistory[nChair][nEntry] = result.anScoreChange[nChair];
    // Storing a round twice overwrites its ring entry but adds to the total again, so each round
    // is to be stored once.
    state.anScoreTotal[nChair] =
        ClampToInt((long long)state.anScoreTotal[nChair] + result.anScoreChange[nChair]);
  }
}

int ListEnteredRounds(const GameStateRecord& state, int anRounds[SCORE_HISTORY_ROUNDS])
{
  int n = state.nRound - (state.nStatus != 0 ? 1 : 0);
  int nCount = 0;
  // In round 105, still in progress, n is 104 and the list runs from 104 down to 5.
  for (int r = n; r >= 1 && r > n - SCORE_HISTORY_ROUNDS; r--)
    anRounds[nCount++] = r;
  return nCount;
}
