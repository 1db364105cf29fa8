// The registered host of the game's panes.
#include "game/GamePanesHost.h"

static IGamePanesHost* s_pHost = nullptr;

void SetGamePanesHost(IGamePanesHost* pHost) { s_pHost = pHost; }
IGamePanesHost* GetGamePanesHost() { return s_pHost; }
