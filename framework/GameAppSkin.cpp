// The application's calls on the game's skin manager.
#include "framework/GameAppSkin.h"

#include "net/DailyLog.h"

void LoadAppSkin(CGameSkin* pSkin) {
  if (pSkin != nullptr) LogPrintf("start-up: the skin manager is not built in yet");
}

void UnloadAppSkin(CGameSkin* pSkin) {}
