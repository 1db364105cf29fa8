// The native tree has no skin library: nothing is applied, removed or switched.
#include "framework/GameSkinLibrary.h"

BOOL CSkinLibrary::Apply(LPCSTR) { return FALSE; }
BOOL CSkinLibrary::Remove() { return FALSE; }
BOOL CSkinLibrary::Switch(LPCSTR) { return FALSE; }
