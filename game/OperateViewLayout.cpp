// The operation pane's button row.
#include "game/OperateViewLayout.h"

// Spreads the buttons with equal gaps: for cx 400 and w 70 the gap is 24 and the lefts are 24,
// 118, 212, 306.
void LayOutOperateButtons(int cx, int cy, int w, int h, RECT arcButtons[OPERATE_BUTTON_COUNT]) {
  int nGap = (cx - OPERATE_BUTTON_COUNT * w) / (OPERATE_BUTTON_COUNT + 1);
  int nTop = (cy - h) / 2;
  for (int i = 0; i < OPERATE_BUTTON_COUNT; ++i) {
    RECT& rc = arcButtons[i];
    rc.left = i * w + (i + 1) * nGap;
    rc.top = nTop;
    rc.right = rc.left + w;
    rc.bottom = nTop + h;
  }
}
