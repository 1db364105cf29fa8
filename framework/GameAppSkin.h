// The application's calls on the game's skin manager, kept in one place.
#pragma once

class CGameSkin;

// The skin manager loads the skin at start-up and unloads it at the end; nothing without one.
void LoadAppSkin(CGameSkin* pSkin);
void UnloadAppSkin(CGameSkin* pSkin);
