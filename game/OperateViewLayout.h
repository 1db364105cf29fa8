// Where the operation pane's four buttons go: spread evenly across the pane's width.
#pragma once

#include "compat/Win32Compat.h"

enum { OPERATE_BUTTON_COUNT = 4 };

// The four w x h buttons, left to right, in a cx x cy pane: gap = (cx - 4w) / 5 and
// top = (cy - h) / 2, both truncating toward zero; button i at x = i*w + (i+1)*gap. A pane
// narrower than four buttons gives a negative gap, so the buttons overlap.
void LayOutOperateButtons(int cx, int cy, int w, int h, RECT arcButtons[OPERATE_BUTTON_COUNT]);
