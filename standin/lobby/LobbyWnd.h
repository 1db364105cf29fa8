// CLobbyWnd: the stand-in lobby's window, the one the client's command line names. It starts
// the client, answers the client's game-started, show-user and sign messages with enciphered
// WM_COPYDATA blocks, records everything it receives, shows the record in a list, and ends
// when no client process is left.
#pragma once

#include "afx/afxwin.h"
#include "framework/LobbyBlocks.h"
#include "standin/lobby/LobbyMessageLog.h"
#include "standin/lobby/LobbySettings.h"

enum {
  WM_LOBBY_SEND_SNAPSHOT = WM_APP + 0x701,  // wParam: the frame that announced itself
  LOBBY_MAX_CLIENTS = 16,                   // client processes the lobby follows
};

class CLobbyWnd : public CWnd {
public:
  CLobbyWnd(const CLobbySettings& settings, CLobbyMessageLog& log, const BYTE* pLobbyKey);
  ~CLobbyWnd() override;

  BOOL CreateLobbyWindow();
  // Starts the client with the command line that names this window. FALSE when it cannot.
  BOOL StartClient();
  // Writes a line to the message log and the window's list.
  void Record(LPCSTR pszLine);

protected:
  afx_msg LRESULT OnGameStarted(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnForward(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnShowUser(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSignRequest(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSendSnapshot(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopy);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

private:
  // A window of a process that the lobby started, or that one of those started (a client
  // that restarted itself). Answers carry the player's data and sign, so no other window
  // gets one.
  BOOL IsClientWindow(HWND hWnd);
  void FollowProcess(DWORD dwProcessId, HANDLE hProcess);
  BOOL KnowsProcess(DWORD dwProcessId) const;
  // Enciphers the block with the lobby key, records pszWhat and sends the block as WM_COPYDATA,
  // 5000 ms at most; a failure is recorded after it.
  BOOL SendBlock(HWND hTo, DWORD dwType, const void* pData, int nLength, LPCSTR pszWhat);
  void RecordF(LPCSTR pszFormat, ...) VORN_PRINTF_FORMAT(2, 3);

  const CLobbySettings& m_settings;
  CLobbyMessageLog& m_log;
  BYTE m_abKey[LOBBY_KEY_BYTES];
  HWND m_hList;
  DWORD m_adwProcessIds[LOBBY_MAX_CLIENTS];  // every client process seen, ended ones too
  HANDLE m_ahProcesses[LOBBY_MAX_CLIENTS];   // null once the process ended
  int m_nProcesses;
  DWORD m_dwNoClientSince;                   // tick when the last client ended; 0 while one runs
};
