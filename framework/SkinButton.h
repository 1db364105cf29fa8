// The project's drawing of skinned push buttons: no engine skins the buttons, so their owners
// draw each one with the skin library's picture of its state (skinppGetResFromID, kind 1).
#pragma once

#include "compat/Win32Compat.h"

// Draws the button of the item with the skin's picture of its state (disabled, else pressed,
// else normal; there is no hover picture), stretched to the item and see-through where the
// picture has the key colour magenta: there the parent's background shows, as the parent
// handed it to the skin library (skinppSetBackgroundDC); a parent without one paints the
// item's rectangle itself first. FALSE, with nothing drawn, when the skin has no picture for
// the button.
BOOL DrawSkinButton(const DRAWITEMSTRUCT* pItem);
