// The game's two keys of skin.ini on top of the framework's skin manager.
#include "game/VornSkin.h"

int CVornSkin::GetButtonTopOffset() { return GetSkinInt("DLGBAR", "BTNTopOffset", 0); }

int CVornSkin::GetButtonInterval() { return GetSkinInt("DLGBAR", "BTNInterval", 4); }
