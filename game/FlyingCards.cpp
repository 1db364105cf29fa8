// Card layout: the flight of the point cards that the defenders capture, from the trick to the
// captured-points pane, in timed steps on the UI thread.
#include <string.h>

#include <algorithm>

#include "game/CardLayout.h"
#include "rules/VornLogic.h"

// Animates captured point cards one after another, blocking the caller while each is in the air.
// CollectTrickPoints picks the cards, FlyPointCard reserves a target slot and fills m_fly,
// BuildFlyPath computes the rectangles, and FlyStep paints them. The single m_fly record holds one
// flight at a time, so a flight must end before the next begins.
enum { FLY_STEP_MS = 15 };

void CCardLayout::CollectTrickPoints(int nWinnerPos) {
  // Partners sit two positions apart: with the banker at 3, position (3 + 2) % 4 = 1 is on the
  // same side. If the banker's position is unknown, no winner is filtered out.
  int nBanker = ChairToScreen(m_pHost->GetSavedBanker());
  // The banker side's captures do not fly.
  if (nBanker >= 0 && (nWinnerPos == nBanker || nWinnerPos == (nBanker + 2) % 4)) return;
  CRulesCalculator calc;
  BOOL bFlew = FALSE;
  for (int p = 0; p < LAYOUT_POSITIONS; p++) {
    for (int j = 0; j < LAYOUT_SLOTS; j++) {
      const CardSlot& s = m_aPlayed[p][j];
      if (!s.bPresent || s.nCard < 0 || calc.GetCardPoints(s.nCard) == 0) continue;
      if (FlyPointCard(p, j, s.nCard)) bFlew = TRUE;
    }
  }
  // The flight sound is started asynchronously for each card, so it is stopped once, after the
  // last flight.
  if (bFlew) m_pHost->StopAllSounds();
  m_pHost->RedrawView();
}

BOOL CCardLayout::FlyPointCard(int nPos, int nSlot, int nCard) {
  if (!IsValidPos(nPos) || nSlot < 0 || nSlot >= LAYOUT_SLOTS) return FALSE;
  // A card already in the points pane does not fly a second time.
  if (m_pHost->FindPointCard(nCard) != -1) return FALSE;
  POINT pt = {0, 0};
  int nTarget = m_pHost->TakeFreePointSlot(&pt, nCard);
  if (nTarget == -1) return FALSE;
  // Steps per screen position: 30 steps of 15 ms wait about 450 ms in total, 10 steps about 150
  // ms. Values must stay between 2 and FLY_MAX_STEPS, the range for which BuildFlyPath fills the
  // path.
  static const int s_anSteps[LAYOUT_POSITIONS] = {30, 15, 10, 20};
  memset(&m_fly, 0, sizeof(m_fly));
  RECT o = GetPlayedOrigin(nPos);
  m_fly.nTarget = nTarget;
  // The slot's x counts from the points pane, the path from the table. Adding the table width
  // converts it: x 20 beside a table 600 wide becomes 620.
  m_fly.nTargetX = m_pHost->GetTableWidth() + pt.x;
  m_fly.nTargetY = pt.y;
  m_fly.nStartX = o.left + m_aPlayed[nPos][nSlot].x;
  m_fly.nStartY = o.top + m_aPlayed[nPos][nSlot].y;
  m_fly.nCard = nCard;
  m_fly.nPos = nPos;
  m_fly.nSlot = nSlot;
  m_fly.nStep = 0;
  m_fly.nSteps = s_anSteps[nPos];
  BuildFlyPath();
  m_pHost->PlayGameSound(SOUND_POINT_FLY, TABLE_SOUND_ASYNC);
  for (int i = 0; i < m_fly.nSteps; i++) {
    m_pHost->Sleep(FLY_STEP_MS);
    FlyStep();
  }
  return TRUE;
}

void CCardLayout::BuildFlyPath() {
  int n = m_fly.nSteps;
  if (n < 2 || n > FLY_MAX_STEPS) return;
  // n points have n - 1 gaps. From 100 to 390 in 30 steps dx is 10, and the points run 100, 110 up
  // to 390.
  float dx = (float)(m_fly.nTargetX - m_fly.nStartX) / (float)(n - 1);
  float dy = (float)(m_fly.nTargetY - m_fly.nStartY) / (float)(n - 1);
  for (int i = 0; i < n; i++) {
    RECT& rc = m_fly.arcPath[i];
    rc.left = (int)((float)m_fly.nStartX + (float)i * dx);
    rc.top = (int)((float)m_fly.nStartY + (float)i * dy);
    // The last point is set exactly, because the float sums are cut to whole pixels and could end
    // one short.
    if (i == n - 1) {
      rc.left = m_fly.nTargetX;
      rc.top = m_fly.nTargetY;
    }
    rc.right = rc.left + CARD_W;
    rc.bottom = rc.top + CARD_H;
  }
}

BOOL CCardLayout::FlyStep() {
  if (m_fly.nSteps < 2 || m_fly.nStep + 1 > m_fly.nSteps) return FALSE;
  // The last step paints no movement but hands the card to the points pane, so 10 steps make 9
  // painted moves and one arrival.
  if (m_fly.nStep + 1 == m_fly.nSteps) {
    m_pHost->AddPointCard(m_fly.nCard);
    m_fly.nStep++;
    return FALSE;
  }
  const RECT& a = m_fly.arcPath[m_fly.nStep];
  const RECT& b = m_fly.arcPath[m_fly.nStep + 1];
  // The union covers the card's old and new places, so one repaint can remove the old image and
  // draw the new one.
  RECT rcUnion = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom)};
  m_pHost->PaintFlyStep(rcUnion, b, m_fly.nCard);
  m_fly.nStep++;
  return TRUE;
}
