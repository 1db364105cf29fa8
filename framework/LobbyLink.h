// The Windows side of the lobby link: messages and status blocks to the lobby window, the
// lobby's sign requests, and starting the lobby or this program again.
#pragma once

#include "afx/AfxColl.h"
#include "afx/AfxString.h"
#include "framework/LobbyBlocks.h"
#include "framework/LobbyCommandLine.h"
#include "net/SyncSection.h"

#include "compat/Win32Compat.h"  // winsock2.h before windows.h

// The lobby window of the command line (a 32-bit handle value, sign-extended as Windows does).
HWND LobbyWndFromField(int nLobbyWnd);

// The status block as WM_COPYDATA (type 2, or 5 after a lost running game) from hWnd to the
// lobby, SendMessageTimeout 5000 ms. FALSE when the lobby window is gone or did not answer.
BOOL SendLobbyStatus(HWND hLobby, HWND hWnd, const LobbyStatusBlock& block);
// 0x9105 with the main frame and the own table, SendMessageTimeout 5000 ms.
BOOL NotifyLobbyGameStarted(HWND hLobby, HWND hFrame, int nTableNo);
// Posts one of the lobby messages (0x9107, 0x9108, 0x910C); FALSE when the lobby is gone.
BOOL PostLobbyMessage(HWND hLobby, UINT nMsg, HWND hFrom, LPARAM lParam);

// Starts a program file with exactly this command line (the path given apart, so the new
// process reads the fields as they stand). FALSE with a log line when it cannot.
BOOL StartProgram(LPCSTR pszPath, LPCSTR pszCommandLine, int nShow);
// The lobby program that fenu.ini names, with an empty command line, shown normally.
BOOL StartLobbyProgram();
// This program again with the restart form of the fields, maximised.
BOOL RelaunchSelf(const LobbyCommandLine& line, int nOptionWord1, int nOptionWord2,
                  int nRoomValue);
// This program, maximised, with the command line "<program path> <arguments>".
BOOL RunSelfWithArguments(LPCSTR pszArguments);

// The fields of this process's command line. With fewer than 9 fields, asks whether to start
// the lobby (a Yes/No box titled pszTitle) and starts it on Yes; FALSE then.
BOOL ReadProcessCommandLine(int nDefaultPort, LPCSTR pszTitle, LobbyCommandLine* pLine);

// A sign request the client made; the lobby only sees its token.
struct SignRequest {
  DWORD dwToken;
  int nUserId;
  BOOL bFinished;   // no reply is taken any more
  HANDLE hEvent;    // manual reset; closed when the request finishes
  char szSign[LOBBY_SIGN_SIZE];
};

// The pending sign requests, shared by the UI thread (which makes and waits for them) and the
// comm thread (which takes the lobby's replies). Requests live until the list is destroyed.
class CSignRequestList {
public:
  CSignRequestList();
  virtual ~CSignRequestList();

  SignRequest* Create(int nUserId);
  // Fills the unfinished request with the reply's token when it is for the same user, and
  // signals it. FALSE when no such request waits.
  BOOL Deliver(const LobbySignReply& reply);
  // Waits for the reply up to dwTimeout ms, then finishes the request; the sign or empty text.
  CString WaitAndFinish(SignRequest* pRequest, DWORD dwTimeout);

private:
  CSyncSection m_lock;
  CPtrArray m_requests;
  DWORD m_dwNextToken;
};

// The lobby's sign for the own user: posts 0x910C to the lobby with the wait window that takes
// the reply and waits up to dwTimeout ms. Empty when the lobby is gone or does not answer.
CString RequestLobbySign(HWND hLobby, HWND hWaitWnd, int nUserId, CSignRequestList& requests,
                         DWORD dwTimeout = 6000);
// The wait window's handler of WM_COPYDATA type 14: deciphers and delivers the reply.
BOOL OnLobbySignReply(const COPYDATASTRUCT* pCopy, const BYTE* pKey, CSignRequestList& requests);
