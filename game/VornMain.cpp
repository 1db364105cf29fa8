// The program's one application object, built before the message loop starts.
#include "game/VornApp.h"

CVornApp theApp;
