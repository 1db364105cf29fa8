// CLobbyApp: the stand-in lobby program. Reads its settings and keys, lays out the lobby
// folder, names itself in fenu.ini, opens its window and starts the client.
//   vorn_lobby.exe [--name value ...]   (options override lobby.ini next to the program)
#pragma once

#include "afx/afxwin.h"
#include "framework/LobbyBlocks.h"
#include "standin/lobby/LobbyFolder.h"
#include "standin/lobby/LobbyMessageLog.h"
#include "standin/lobby/LobbySettings.h"

class CLobbyWnd;

class CLobbyApp : public CWinApp {
public:
  CLobbyApp();
  BOOL InitInstance() override;
  int ExitInstance() override;

private:
  BOOL Fail(LPCSTR pszReason);

  CLobbySettings m_settings;
  CLobbyMessageLog m_log;
  CLobbyFolder m_folder;
  CLobbyWnd* m_pLobbyWnd;
  int m_nExitCode;
};
