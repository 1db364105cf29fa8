// The application's calls on the game's skin manager, kept in one place.
#pragma once

#include "compat/Win32Compat.h"

class CGameSkin;

// The skin manager loads the skin at start-up and unloads it at the end; nothing without one.
// FALSE when there is a skin manager and it applied no skin (no skin found, no skin library,
// or the library refused it): the table cannot be drawn.
BOOL LoadAppSkin(CGameSkin* pSkin);
void UnloadAppSkin(CGameSkin* pSkin);
