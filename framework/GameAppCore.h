// The application's decisions without windows: the start-up and shutdown order, the connect
// sequence with its failure texts, the texts and paths it forms, and the sound-folder lists.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"

// ---- start-up and shutdown order ----

// The steps of start-up, each answering whether start-up may go on.
class IAppStartupSteps {
public:
  virtual BOOL OpenLog() = 0;               // the daily log, prefix "Game"
  virtual BOOL LoadSkin() = 0;              // the game's skin manager loads the skin
  virtual BOOL ParseCommandLine() = 0;      // the lobby's fields
  virtual BOOL EnableControls() = 0;        // control containers and 3-D controls
  virtual BOOL RegisterSocketClass() = 0;   // the socket workers' hidden window class
  virtual BOOL InitSockets() = 0;           // Windows sockets
  virtual BOOL LoadRichEdit() = 0;          // the rich-edit library
  virtual BOOL StartCommThread() = 0;
  virtual BOOL ConnectToServer() = 0;

protected:
  ~IAppStartupSteps() {}
};

// Runs the steps in order; the first that fails ends start-up with FALSE.
BOOL RunAppStartup(IAppStartupSteps& steps);

class IAppShutdownSteps {
public:
  virtual void UnloadSkin() = 0;
  virtual void CloseLog() = 0;
  virtual void UnregisterSocketClass() = 0;
  virtual void StopCommThread() = 0;

protected:
  ~IAppShutdownSteps() {}
};

// Skin, log, socket class, comm thread: every step runs.
void RunAppShutdown(IAppShutdownSteps& steps);

// ---- the connect sequence ----

enum {
  APP_LOG_FLAGS = 0xA001D,  // flags of the application's daily log
};

class IAppConnectSteps {
public:
  virtual void ShowWaitText(LPCSTR pszText, BOOL bShow) = 0;
  // Proxy settings, codec and receiver set up, then the connect; *pbProxyFailed becomes TRUE
  // when it was the proxy that failed.
  virtual BOOL Connect(BOOL* pbProxyFailed) = 0;
  virtual CString GetProxyHost() = 0;
  // The version request: the required versions are stored; the failure text in strText.
  virtual BOOL CheckVersion(CString& strText) = 0;
  virtual void Wait(DWORD dwMilliseconds) = 0;
  virtual void ReportFailureToLobby() = 0;   // the status block with window 0

protected:
  ~IAppConnectSteps() {}
};

// Connects and checks the version; a failure shows its text for three seconds and tells the
// lobby. TRUE when the client may go on.
BOOL RunAppConnect(IAppConnectSteps& steps);

// The text of a failed connect: the proxy's host when the proxy failed, else the server's.
CString MakeConnectFailText(BOOL bProxyFailed, LPCSTR pszProxyHost);

// ---- texts ----

// TRUE for a screen at most 600 pixels high.
BOOL IsSmallScreenHeight(int nScreenHeight);

// "正在打开%s..." with the first 32 bytes of the address (never half a double-byte character).
CString MakeOpenUrlWaitText(LPCSTR pszAddress);

// The silver replies (210090 too little, 210091 too much): offset 8 the silver carried, offset
// 12 the room's limit. FALSE, with a log line, for a body too short for both.
BOOL ReadSilverReply(const BYTE* pData, int nLength, int* pnCarried, int* pnLimit);
// The notice when the safe box cannot be used.
CString MakeSilverNoticeText(BOOL bTooMuch);
// The question whether to move silver through the safe box.
CString MakeSilverQuestionText(BOOL bTooMuch, int nCarried, int nLimit);

// ---- paths (folders end in a backslash) ----

CString MakeAppIniPath(LPCSTR pszAppDir, LPCSTR pszAppName);       // "%s%s.ini"
CString MakeTempDirPath(LPCSTR pszAppDir);                         // "%stemp\"
CString MakeLobbyIniPath(LPCSTR pszLobbyDir);                      // lobby + "VaraVavu.ini"
CString MakeUserDataPath(LPCSTR pszLobbyDir, int nUserId);         // "%susers\%d.dat"
CString MakePortraitDirPath(LPCSTR pszLobbyDir);                   // + "Share\Image\portrait\"
// The advert page: the setting (blanks trimmed) when not empty, else the room's page
// "%s/advert/window/%d/index.htm" with the room's web base and the game id.
CString MakeAdvertUrl(LPCSTR pszSetting, LPCSTR pszWebBase, int nGameId);
// "%sskin/%s/" with the portal address and the application name.
CString MakeSkinDownloadUrl(LPCSTR pszPortal, LPCSTR pszAppName);

// The portal address when the application INI file names none (ends with a slash).
#define APP_DEFAULT_PORTAL "http://www.vorn-game.com/"

// ---- sound folders ----

// Which list a directory entry of the "Sound\" folder joins: 0 or 1 for a folder whose name
// begins with that digit, -1 for anything else ("." and "..", files, other names).
int ClassifySoundFolder(LPCSTR pszName, BOOL bDirectory);
