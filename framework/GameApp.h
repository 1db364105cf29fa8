// CGameApp: the framework's application object. It starts the client (log, skin, lobby command
// line, sockets, rich edit, comm thread, server connection and version check), keeps the
// player's identity, the room, table and seat records, offers the paths and services every pane
// uses, reaches the game's own objects through virtual getters, and shuts down in order.
#pragma once

#include "afx/afxwin.h"
#include "framework/FrameworkRequestApp.h"
#include "framework/LobbyBlocks.h"
#include "framework/LobbyCommandLine.h"
#include "framework/LobbyLink.h"
#include "framework/PortraitImages.h"
#include "framework/SeatTable.h"
#include "framework/WaitDlg.h"

class CGameCommThread;
class CGameConnection;
class CGameNotifyHandler;
class CGameSkin;
class CGameFrameWnd;

enum {
  APP_ADVERT_URL_SIZE = 256,     // the ranking page address of the game's notification handler
  APP_OPEN_URL_MAX = 1023,       // characters of an address handed to the browser worker
  APP_OPEN_URL_SHOWN = 32,       // characters of the address that the wait text shows
  APP_OPEN_URL_SECONDS = 15,     // the wait text of OpenUrl hides itself after them
  APP_FAIL_WAIT_MS = 3000,       // a failed start-up shows its text this long
  APP_SIGN_WAIT_MS = 6000,       // RequestSign waits this long for the lobby's reply
  APP_SMALL_SCREEN_HEIGHT = 600, // screens at most this high are small
  APP_PORTRAIT_ICON = 151,       // program icon shown for a portrait that cannot be loaded
};

// The block the browser worker of OpenUrl gets; the main frame frees it (WM_BROWSER_DONE).
struct BrowserRequest {
  HWND hWnd;                           // the main window, 0 when there was none
  char szUrl[APP_OPEN_URL_MAX + 1];    // the (signed) address
};

class CGameApp : public CWinApp, public IFrameworkRequestApp, public CWaitDlgHost
{
public:
  // The game's code name (names the INI file and the skin address), its default server port and
  // its version.
  CGameApp(LPCSTR pszAppName, int nDefaultPort, int nVersionMajor, int nVersionMinor);
  ~CGameApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;

  // ---- virtual slots, in this order ----
  // TRUE while the table pane's one-second clock runs; FALSE without main window or table pane.
  virtual BOOL IsGameRunning();
  virtual CGameNotifyHandler* GetNotifyHandler();   // the game's notification handler
  virtual CGameSkin* GetSkin();                     // the game's skin manager
  virtual CGameConnection* GetConnection();         // the game's server connection
  int GetEnterValue() override;                     // copied into the enter-game request
  void* GetGameData() override;                     // the game's state buffer
  virtual void PlayGameSound(UINT nSoundId, DWORD dwFlags);
  virtual void* GetReserved();
  virtual BOOL Relaunch();                          // this program again with its fields
  virtual BOOL StartLobby();                        // the lobby program of fenu.ini
  virtual void LeaveTable();                        // leave-seat request, reset table, close
  virtual BOOL RunSelf(LPCSTR pszArguments);
  // Sub-folders of the program's "Sound\" folder: names beginning with '0' into list 0, with
  // '1' into list 1.
  virtual void ListSoundFolders(CStringList& list0, CStringList& list1);
  virtual BOOL OnRandomSeated(const BYTE* pData, int nLength);
  virtual BOOL OnMovedTable(const BYTE* pData, int nLength);
  // The address, with the lobby's sign for the own user appended when bNeedSign.
  virtual CString MakeSignedUrl(LPCSTR pszAddress, BOOL bNeedSign);
  virtual int GetMaxChairs();
  BOOL CanUseSafeBox() override;
  void OnSilverTooLittle(const BYTE* pData, int nLength) override;  // reply 210090
  void OnSilverTooMuch(const BYTE* pData, int nLength) override;    // reply 210091
  void OnEnterSeatList(const BYTE* pData, int nLength) override;    // reply 200510
  virtual BOOL UpdateSeatNames(const BYTE* pData, int nLength);
  // After the skin loaded: whether the game finds the pictures it draws its table with. TRUE
  // here; start-up ends with the no-table box when it answers FALSE.
  virtual BOOL CanShowTable();

  // The size of the game's state buffer (0 when GetGameData answers null).
  int GetGameDataSize() override;

  // ---- comm thread and wait window ----
  BOOL StartCommThread();
  void StopCommThread();
  // show TRUE: the text until hidden; FALSE: hides the wait window. Nothing without a thread.
  void ShowWaitText(LPCSTR pszText, BOOL bShow);
  // The text, hidden by the wait window after nSeconds. FALSE without a thread.
  BOOL ShowWaitTextFor(LPCSTR pszText, int nSeconds);
  static CGameCommThread* GetCommThread();

  // ---- server connection ----
  BOOL ConnectToServer();
  void CloseConnection();
  void SetRelaunchOnExit(BOOL bRelaunch) { m_bRelaunchOnExit = bRelaunch; }
  BOOL IsRelaunchOnExit() const { return m_bRelaunchOnExit; }
  void SetRejoining(BOOL bRejoining) override { m_bRejoining = bRejoining; }
  void SetGameWasRunning(BOOL bRunning) { m_bGameWasRunning = bRunning; }
  BOOL WasGameRunning() const { return m_bGameWasRunning; }
  int GetRequiredMajor() const { return m_nRequiredMajor; }
  int GetRequiredMinor() const { return m_nRequiredMinor; }
  // What the version check found lacking (0 and 0 when nothing).
  void SetRequiredVersion(int nMajor, int nMinor)
  {
    m_nRequiredMajor = nMajor;
    m_nRequiredMinor = nMinor;
  }

  // ---- lobby link ----
  BOOL ParseCommandLine();
  // WM_COMM_SETTARGET (frame) to the comm thread, then 0x9105 to the lobby.
  void NotifyLobbyStarted(HWND hFrame);
  // The status block (type 2, or 5 after a lost running game) for hWnd; nothing while the
  // program is to start again on exit.
  BOOL SendLobbyStatus(HWND hWnd);
  CString RequestSign();
  HWND GetLobbyHwnd() const { return LobbyWndFromField(m_line.nLobbyWnd); }
  const LobbyCommandLine& GetCommandLineFields() const { return m_line; }
  const BYTE* GetLobbyKey() override { return m_abLobbyKey; }
  CSignRequestList* GetSignRequests() override { return &m_signRequests; }

  // ---- getters ----
  CString GetAppName() const { return m_strAppName; }
  int GetVersionMajor() override { return m_nVersionMajor; }
  int GetVersionMinor() override { return m_nVersionMinor; }
  BOOL IsSmallScreen() const { return m_bSmallScreen; }
  int GetGameId() override { return m_line.nGameId; }
  CString GetServerHost() const { return m_line.szServerHost; }
  int GetServerPort() const { return m_line.nServerPort; }
  int GetRoomId() override { return m_line.nRoomId; }
  int GetLobbyWnd() const { return m_line.nLobbyWnd; }
  int GetUserId() override { return m_line.nUserId; }
  int GetTableNo() override { return m_line.nTableNo; }
  int GetChair() override { return m_line.nChair; }
  BOOL IsLookOn() override { return m_line.nLookOn != 0; }
  BOOL IsRelaunched() const { return m_line.nRelaunched != 0; }
  CString GetRoomName() override { return m_line.szRoomName; }
  BOOL IsRejoining() const { return m_bRejoining; }
  DWORD GetOptionWord1() const { return (DWORD)m_seats.GetRoomBlock().nOptionWord1; }
  DWORD GetOptionWord2() const { return (DWORD)m_seats.GetRoomBlock().nOptionWord2; }
  void SetOptionWord1(DWORD dwWord) override;
  BOOL IsLeaveForbidden() const { return m_seats.IsLeaveForbidden(); }
  BOOL IsSilverRoom() const { return m_seats.IsSilverRoom(); }
  BOOL IsAutoMatchRoom() override { return m_seats.IsAutoMatchRoom(); }
  BOOL IsAnonymousRoom() const { return m_seats.IsAnonymousRoom(); }
  BOOL IsRandomSeatRoom() override { return m_seats.IsRandomSeatRoom(); }
  BOOL IsTableChangeRoom() override { return m_seats.IsTableChangeRoom(); }
  int GetRoomEnterValue() override;
  CString GetNoticeBase() const;
  int GetNoticeFileNumber() const;
  CString GetWelcomeName() const;
  CString GetPositionName() const;
  int GetNoticePeriod() const;

  // ---- seat records, lookers-on, level titles and portraits ----
  CSeatTable& GetSeatTable() { return m_seats; }
  RoomInfoBlock& GetRoomBlock() { return m_seats.GetRoomBlock(); }
  TableInfoBlock& GetTableBlock() { return m_seats.GetTableBlock(); }
  SeatRecord* GetSeat(int nChair) { return m_seats.GetSeat(nChair); }
  SeatRecord* GetLookOn(int nSlot) { return m_seats.GetLookOn(nSlot); }
  SeatRecord* FindPlayerRecord(int nUserId) override { return m_seats.FindPlayerRecord(nUserId); }
  int GetSeatUserId(int nChair) { return m_seats.GetSeatUserId(nChair); }
  CString GetSeatName(int nChair) { return m_seats.GetSeatName(nChair); }
  CString GetSeatDisplayName(int nChair) { return m_seats.GetSeatDisplayName(nChair); }
  CString GetPlayerName(int nUserId) { return m_seats.GetPlayerName(nUserId); }
  CString GetPlayerDisplayName(int nUserId) { return m_seats.GetPlayerDisplayName(nUserId); }
  int GetPlayerChair(int nUserId) override { return m_seats.GetPlayerChair(nUserId); }
  int GetPlayerPortrait(int nUserId) { return m_seats.GetPlayerPortrait(nUserId); }
  BOOL IsLookerOnPlayer(int nUserId) { return m_seats.IsLookerOnPlayer(nUserId); }
  BOOL IsMemberPlayer(int nUserId) { return m_seats.IsMemberPlayer(nUserId); }
  BOOL IsHighlightPlayer(int nUserId) { return m_seats.IsHighlightPlayer(nUserId); }
  int IsFriendPlayer(int nUserId) { return m_seats.IsFriendPlayer(nUserId); }
  int IsUnwelcomePlayer(int nUserId) { return m_seats.IsUnwelcomePlayer(nUserId); }
  int IsKnownPlayer(int nUserId) { return m_seats.IsKnownPlayer(nUserId); }
  CString GetLevelTitle(int nLevel) const { return m_seats.GetLevelTitle(nLevel); }
  void LobbyToSeatRecord(SeatRecord& dest, const LobbyPlayerRecord& src) const
  {
    m_seats.LobbyToSeatRecord(dest, src);
  }
  // The lobby's snapshot; TRUE when it confirms the own seat (chair and look-on state).
  BOOL ApplyLobbySnapshot(const BYTE* pData, int nLength);
  // A looker-on the lobby announced; FALSE when all slots are taken.
  BOOL AddLookerOn(const SeatRecord& record) { return m_seats.AddLookerOn(record); }
  int GetPortraitImage(int nPortrait) const { return m_portraits.GetPortraitImage(nPortrait); }
  int LoadPortrait(int nPortrait);
  void LoadSeatPortraits();
  CImageList& GetLargePortraits() { return m_portraits.GetLargeList(); }
  CImageList& GetSmallPortraits() { return m_portraits.GetSmallList(); }

  // ---- paths ----
  CString GetAppIniPath();       // program folder + application name + ".ini"
  CString GetSkinIniPath() override;  // SKIN Path of that file, or empty
  CString GetTempDir();          // program folder + "temp\", created when missing
  CString GetLobbyIniPath();     // lobby folder + "VaraVavu.ini"
  CString GetUserDataPath();     // lobby folder + "users\<user id>.dat"
  CString GetPortraitDir();      // lobby folder + "Share\Image\portrait\"
  CString GetAdvertUrl();        // ADVERT WWW3 of the application INI, or the room's page
  CString GetSkinDownloadUrl();  // the portal's page of more skins for this game
  // The deployment's key file with the connection key and the lobby key: KeyFile of section
  // KEYS in the application INI file, else "keys.ini" in the lobby folder.
  CString GetKeyFilePath();

  // ---- the ranking page address of the game's notification handler ----
  void SetAdvertAddress(LPCSTR pszAddress);
  LPCSTR GetAdvertAddress() const { return m_szAdvertUrl; }

  // ---- user-interface services ----
  void AppendChatLine(LPCSTR pszMarkup) override;
  void OpenUrl(LPCSTR pszAddress, BOOL bNeedSign);
  // The modal countdown box: IDOK or IDCANCEL; *pnSeconds receives the seconds left.
  int CountdownBox(LPCSTR pszMessage, LPCSTR pszOk, LPCSTR pszCancel, int* pnSeconds, int nStyle,
                   int nExtraHeight = 0, int nExtraWidth = 0, BOOL bHideCancel = FALSE,
                   BOOL bFocusOk = FALSE);
  // Modeless notices whose end closes the main window; *pnSeconds is only read (10 when null or
  // not above 0).
  void ShowCountdownNotice(LPCSTR pszMessage, LPCSTR pszOk, LPCSTR pszCancel, int* pnSeconds,
                           int nStyle, int nExtraHeight = 0, int nExtraWidth = 0,
                           BOOL bHideCancel = FALSE, BOOL bFocusOk = FALSE);
  void ShowCountdownLinkNotice(LPCSTR pszMessage, LPCSTR pszOk, LPCSTR pszCancel, LPCSTR pszLink,
                               BOOL bSign, int* pnSeconds, int nStyle, int nExtraHeight = 0,
                               int nExtraWidth = 0, BOOL bHideCancel = FALSE,
                               BOOL bFocusOk = FALSE);

  // ---- the table pane's idle timer (nothing without a table pane) ----
  void InitIdleTimeout() override;
  void StopIdleTimer() override;

  // OK of the silver question: the main window's safe-box pane moves silver up to the limit.
  void TransferSafeBoxSilver(int nLimit);

  // The main window as the framework's frame, or null.
  CGameFrameWnd* GetGameFrame();

protected:
  BOOL m_bSmallScreen;
  BOOL m_bRelaunchOnExit;
  int m_nRequiredMajor;
  int m_nRequiredMinor;
  int m_nVersionMajor;
  int m_nVersionMinor;
  int m_nDefaultPort;
  CString m_strAppName;
  BOOL m_bGameWasRunning;
  BOOL m_bRejoining;
  LobbyCommandLine m_line;          // the command-line fields
  CSeatTable m_seats;               // room block, table block, seats[8], lookers-on[64], titles
  CPortraitImages m_portraits;      // the two portrait image lists and the portrait map
  CSignRequestList m_signRequests;  // pending sign requests, freed by the destructor
  char m_szAdvertUrl[APP_ADVERT_URL_SIZE];
  BYTE m_abLobbyKey[LOBBY_KEY_BYTES];  // read from the key file at start-up; never logged

  static CGameCommThread* s_pCommThread;  // the one comm thread of the process, or null
};

// The current application object as the framework's application, or null.
CGameApp* GetGameApp();
