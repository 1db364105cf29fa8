// CVornSkin: the game's skin manager: the framework's, plus the operation pane's button
// offset and interval of the current skin.ini.
#pragma once

#include "framework/GameSkin.h"

class CVornSkin : public CGameSkin {
public:
  CVornSkin() {}
  ~CVornSkin() override {}

  int GetButtonTopOffset();   // [DLGBAR] BTNTopOffset, 0, held to 0..50
  int GetButtonInterval();    // [DLGBAR] BTNInterval, 4, held to 0..50
};
