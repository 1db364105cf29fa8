// IVornGameHost: what the game's requests, state and notifications need of the game's
// application beyond the framework's interfaces: the game state, a chair's user id, the seat
// panel's clock, the table pane and the timed box. CVornApp implements it.
#pragma once

#include "compat/Win32Compat.h"

class CGameInfo;
class CWnd;

class IVornGameHost {
public:
  virtual CGameInfo* GetGameInfo() = 0;
  // The user id of the player in a chair, 0 when it is empty.
  virtual int GetChairUserId(int nChair) = 0;
  // The screen position whose clock runs on the seat panel, -1 when none does.
  virtual int GetClockPosition() = 0;
  // The main window's table pane, null without one.
  virtual CWnd* GetTablePane() = 0;
  // The modal countdown box with "确定" and "取消": IDOK or IDCANCEL.
  virtual int ShowTimedBox(LPCSTR pszText, int nSeconds, int nStyle) = 0;

protected:
  ~IVornGameHost() {}
};

// The application object as the game's host, or null.
IVornGameHost* GetVornHost();
