// The game's two keys of skin.ini on top of the framework's skin manager.
#include "game/VornSkin.h"

int CVornSkin::GetButtonTopOffset() {
  return GetSkinIntInRange("DLGBAR", "BTNTopOffset", 0, 0, SKIN_MAX_BUTTON_OFFSET);
}

int CVornSkin::GetButtonInterval() {
  return GetSkinIntInRange("DLGBAR", "BTNInterval", 4, 0, SKIN_MAX_BUTTON_OFFSET);
}
