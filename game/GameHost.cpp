// The application object as the game's host.
#include "game/GameHost.h"

#include "afx/afxwin.h"

IVornGameHost* GetVornHost() { return dynamic_cast<IVornGameHost*>(AfxGetApp()); }
