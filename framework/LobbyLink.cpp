// Lobby window messages, status blocks, sign requests and program starts.
#include "framework/LobbyLink.h"
#include "framework/FrameworkHelpers.h"
#include "net/DailyLog.h"
#include "net/SysUtil.h"

#include <cstring>
#include <vector>

// Carries the client's side of the lobby conversation and starts programs. Status and game-start
// messages are sent with a timeout, while other requests are posted and answered later. A sign
// request is created in CSignRequestList, its token is posted to the lobby, and the caller waits
// on the request's event until OnLobbySignReply delivers the matching reply or time runs out. The
// list's lock guards the tokens, the array and each request's finished state.
HWND LobbyWndFromField(int nLobbyWnd) { return (HWND)(LONG_PTR)nLobbyWnd; }

BOOL SendLobbyStatus(HWND hLobby, HWND hWnd, const LobbyStatusBlock& block) {
  if (hLobby == nullptr || !IsWindow(hLobby)) return FALSE;
  COPYDATASTRUCT cds;
  cds.dwData = GetLobbyStatusType(block);
  cds.cbData = sizeof(block);
  cds.lpData = (PVOID)&block;
  DWORD_PTR dwResult = 0;
  // Zero means failure or timeout. The lobby's own answer in dwResult is not examined, so TRUE
  // says only that the message was processed.
  return SendMessageTimeoutA(hLobby, WM_COPYDATA, (WPARAM)hWnd, (LPARAM)&cds, SMTO_NORMAL,
                             LOBBY_SEND_TIMEOUT_MS, &dwResult) != 0;
}

BOOL NotifyLobbyGameStarted(HWND hLobby, HWND hFrame, int nTableNo) {
  if (hLobby == nullptr || !IsWindow(hLobby)) return FALSE;
  DWORD_PTR dwResult = 0;
  return SendMessageTimeoutA(hLobby, WM_LOBBY_GAMESTARTED, (WPARAM)hFrame, (LPARAM)nTableNo,
                             SMTO_NORMAL, LOBBY_SEND_TIMEOUT_MS, &dwResult) != 0;
}

BOOL PostLobbyMessage(HWND hLobby, UINT nMsg, HWND hFrom, LPARAM lParam) {
  if (hLobby == nullptr || !IsWindow(hLobby)) return FALSE;
  return PostMessageA(hLobby, nMsg, (WPARAM)hFrom, lParam);
}

BOOL StartProgram(LPCSTR pszPath, LPCSTR pszCommandLine, int nShow) {
  if (pszPath == nullptr || *pszPath == '\0') {
    LogPrintf("no program to start");
    return FALSE;
  }
  const char* pszLine = pszCommandLine != nullptr ? pszCommandLine : "";
  std::vector<char> line(pszLine, pszLine + strlen(pszLine) + 1);  // CreateProcess may write it
  STARTUPINFOA si;
  memset(&si, 0, sizeof(si));
  si.cb = sizeof(si);
  // Without this flag the new process would ignore wShowWindow.
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = (WORD)nShow;
  PROCESS_INFORMATION pi;
  memset(&pi, 0, sizeof(pi));
  if (!CreateProcessA(pszPath, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                      &pi)) {
    LogPrintf("cannot start %s: error %lu", pszPath, (unsigned long)GetLastError());
    return FALSE;
  }
  // Closing these handles does not end the new process; it only gives up this process's references
  // to it.
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return TRUE;
}

BOOL StartLobbyProgram() { return StartProgram(GetLobbyExePath(), "", SW_SHOWNORMAL); }

// The running program's file; FALSE when its path is unknown or too long.
static BOOL GetOwnProgramPath(char* pszPath, DWORD nSize) {
  DWORD n = GetModuleFileNameA(nullptr, pszPath, nSize);
  // A path that is too long is cut and reported as nSize characters, so only a smaller count is a
  // whole path.
  if (n != 0 && n < nSize) return TRUE;
  LogPrintf("the program's path is unknown");
  return FALSE;
}

// The path leads the command line here, unlike in RelaunchSelf, whose line begins with the quoted
// fields that ParseLobbyCommandLine expects.
BOOL RunSelfWithArguments(LPCSTR pszArguments) {
  char szPath[MAX_PATH * 4];
  if (!GetOwnProgramPath(szPath, sizeof(szPath))) return FALSE;
  CString strLine;
  strLine.Format("%s %s", szPath, pszArguments != nullptr ? pszArguments : "");
  return StartProgram(szPath, strLine, SW_SHOWMAXIMIZED);
}

BOOL RelaunchSelf(const LobbyCommandLine& line, int nOptionWord1, int nOptionWord2,
                  int nRoomValue) {
  char szLine[512];
  if (!FormatRelaunchCommandLine(line, nOptionWord1, nOptionWord2, nRoomValue, szLine,
                                 sizeof(szLine))) {
    LogPrintf("restart command line does not fit");
    return FALSE;
  }
  char szPath[MAX_PATH * 4];
  if (!GetOwnProgramPath(szPath, sizeof(szPath))) return FALSE;
  return StartProgram(szPath, szLine, SW_SHOWMAXIMIZED);
}

// FALSE is returned even when the lobby was started, because this process still has no fields to
// run with.
BOOL ReadProcessCommandLine(int nDefaultPort, LPCSTR pszTitle, LobbyCommandLine* pLine) {
  if (ParseLobbyCommandLine(GetCommandLineA(), nDefaultPort, pLine)) return TRUE;
  if (MessageBoxA(nullptr, "该程序必须从游戏大厅中启动,是否启动游戏大厅？", pszTitle,
                  MB_YESNO | MB_ICONINFORMATION) == IDYES)
    StartLobbyProgram();
  return FALSE;
}

CSignRequestList::CSignRequestList() : m_dwNextToken(1) {}

CSignRequestList::~CSignRequestList() {
  for (INT_PTR i = 0; i < m_requests.GetSize(); ++i) {
    SignRequest* p = (SignRequest*)m_requests[i];
    // WaitAndFinish sets the handle to null, so only requests that were never finished still have
    // an event to close.
    if (p->hEvent != nullptr) CloseHandle(p->hEvent);
    delete p;
  }
  m_requests.RemoveAll();
}

SignRequest* CSignRequestList::Create(int nUserId) {
  // The event is made first, so a failure leaves no request to undo. Once set it stays signalled,
  // and a reply that comes before the wait begins is not lost.
  HANDLE hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (hEvent == nullptr) {
    LogPrintf("sign request: no event (error %lu)", (unsigned long)GetLastError());
    return nullptr;
  }
  SignRequest* p = new SignRequest;
  memset(p, 0, sizeof(*p));
  p->nUserId = nUserId;
  p->hEvent = hEvent;
  CSyncSectionLock lock(m_lock);
  p->dwToken = m_dwNextToken++;
  // After token 0xFFFFFFFF the counter wraps to 0 and is moved on to 1, so 0 is never issued.
  if (m_dwNextToken == 0) m_dwNextToken = 1;
  m_requests.Add(p);
  return p;
}

BOOL CSignRequestList::Deliver(const LobbySignReply& reply) {
  CSyncSectionLock lock(m_lock);
  for (INT_PTR i = 0; i < m_requests.GetSize(); ++i) {
    SignRequest* p = (SignRequest*)m_requests[i];
    // Finished requests remain in the list with a null event, so they must be skipped before
    // SetEvent.
    if (p->dwToken != reply.dwToken || p->bFinished) continue;
    if (p->nUserId != reply.nUserId) {
      LogPrintf("sign reply for user %d dropped: the request was for %d", reply.nUserId,
                p->nUserId);
      return FALSE;
    }
    // The text is stored before the event is set, so the woken waiter finds it complete. The lock
    // keeps WaitAndFinish from closing the event in between.
    CopyBounded(p->szSign, reply.szSign, sizeof(p->szSign));
    SetEvent(p->hEvent);
    return TRUE;
  }
  LogPrintf("sign reply with token %lu dropped: no such request waits",
            (unsigned long)reply.dwToken);
  return FALSE;
}

CString CSignRequestList::WaitAndFinish(SignRequest* pRequest, DWORD dwTimeout) {
  if (pRequest == nullptr) return CString();
  // The wait is made without the lock; holding it would keep Deliver from storing the reply until
  // the timeout.
  BOOL bSignalled = WaitForSingleObject(pRequest->hEvent, dwTimeout) == WAIT_OBJECT_0;
  CSyncSectionLock lock(m_lock);
  pRequest->bFinished = TRUE;
  CloseHandle(pRequest->hEvent);
  pRequest->hEvent = nullptr;
  // The wait's result decides: a reply delivered after the timeout but before the lock was taken
  // still yields empty text.
  return bSignalled ? CString(pRequest->szSign) : CString();
}

CString RequestLobbySign(HWND hLobby, HWND hWaitWnd, int nUserId, CSignRequestList& requests,
                         DWORD dwTimeout) {
  if (hLobby == nullptr || !IsWindow(hLobby)) return CString();
  SignRequest* pRequest = requests.Create(nUserId);
  if (pRequest == nullptr) return CString();
  if (!PostLobbyMessage(hLobby, WM_LOBBY_SIGNREQUEST, hWaitWnd, (LPARAM)pRequest->dwToken)) {
    // A zero timeout finishes the request at once, which closes its event although nothing was
    // posted.
    requests.WaitAndFinish(pRequest, 0);
    return CString();
  }
  // This wait dispatches no window messages, so the reply must be handled on another thread.
  return requests.WaitAndFinish(pRequest, dwTimeout);
}

BOOL OnLobbySignReply(const COPYDATASTRUCT* pCopy, const BYTE* pKey, CSignRequestList& requests) {
  if (pCopy == nullptr || pCopy->dwData != LOBBY_DATA_SIGN_REPLY) return FALSE;
  int nLength = 0;
  BYTE* pData = DecipherLobbyData(pKey, (const BYTE*)pCopy->lpData, (int)pCopy->cbData, &nLength);
  if (pData == nullptr) return FALSE;
  LobbySignReply reply;
  // Deliver runs only when the block was long enough to fill the reply.
  BOOL bDelivered = ReadLobbySignReply(pData, nLength, &reply) && requests.Deliver(reply);
  delete[] pData;
  return bDelivered;
}
