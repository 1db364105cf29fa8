// The empty view of the game's single-document template.
#include "framework/GameView.h"

IMPLEMENT_DYNCREATE(CGameView, CView)
