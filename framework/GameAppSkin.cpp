// The application's calls on the game's skin manager.
#include "framework/GameAppSkin.h"

#include "framework/FrameworkHelpers.h"
#include "framework/GameApp.h"
#include "framework/GameSkin.h"

// Gives the skin manager its folder and INI path before it loads, and does nothing without a
// manager.
BOOL LoadAppSkin(CGameSkin* pSkin) {
  if (pSkin == nullptr) return TRUE;
  CGameApp* pApp = GetGameApp();
  char szDir[MAX_PATH];
  if (pApp != nullptr && GetAppDir(szDir, sizeof(szDir)) != 0)
    pSkin->SetAppPaths(szDir, pApp->GetAppIniPath());
  // Load runs even when no paths could be set.
  return pSkin->Load() != 0;
}

void UnloadAppSkin(CGameSkin* pSkin) {
  if (pSkin != nullptr) pSkin->Unload();
}
