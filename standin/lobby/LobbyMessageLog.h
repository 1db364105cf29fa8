// CLobbyMessageLog: the stand-in lobby's record of every message it receives and every block
// it sends, one line each, flushed at once so tests can read it while the lobby runs. Window
// handles are written as the decimal numbers the command line carries. Keys and signs are
// never written.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"
#include "framework/LobbyBlocks.h"
#include "net/DailyLog.h"  // VORN_PRINTF_FORMAT

#include <cstdio>

class CLobbyMessageLog {
public:
  CLobbyMessageLog();
  virtual ~CLobbyMessageLog();

  // Starts a new log (an earlier file of that name is replaced). FALSE when it cannot.
  BOOL Open(LPCSTR pszPath);
  void Close();
  // One line; nothing while no log is open.
  void Write(LPCSTR pszLine);
  void WriteF(LPCSTR pszFormat, ...) VORN_PRINTF_FORMAT(2, 3);

  // "recv 0x9105 from=<frame> table=<n>" and the like for the four lobby messages; other
  // message numbers are written with their wParam and lParam.
  static CString FormatReceived(UINT nMsg, int nFrom, int nParam);
  // "recv copydata type=2 bytes=188 from=<w> wnd=.. user=.. table=.. chair=.. major=..
  //  lookon=.. running=.. game=.. minor=.."
  static CString FormatStatus(DWORD dwType, int nFrom, const LobbyStatusBlock& block);

private:
  FILE* m_pFile;
};
