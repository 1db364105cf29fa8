// The stand-in lobby's window: client start, answers, message record and the client watch.
#include "standin/lobby/LobbyWnd.h"
#include "framework/FrameworkHelpers.h"
#include "framework/LobbyLink.h"
#include "standin/lobby/LobbyAnswers.h"

#include <tlhelp32.h>

#include <cstdarg>
#include <cstring>
#include <vector>

namespace {
const UINT_PTR kWatchTimer = 1;
const int kListMax = 500;

int HandleField(HWND hWnd) { return (int)(LONG_PTR)hWnd; }
}  // namespace

BEGIN_MESSAGE_MAP(CLobbyWnd, CWnd)
  ON_MESSAGE(WM_LOBBY_GAMESTARTED, OnGameStarted)
  ON_MESSAGE(WM_LOBBY_FORWARD, OnForward)
  ON_MESSAGE(WM_LOBBY_SHOWUSER, OnShowUser)
  ON_MESSAGE(WM_LOBBY_SIGNREQUEST, OnSignRequest)
  ON_MESSAGE(WM_LOBBY_SEND_SNAPSHOT, OnSendSnapshot)
  ON_WM_COPYDATA()
  ON_WM_TIMER()
  ON_WM_SIZE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CLobbyWnd::CLobbyWnd(const CLobbySettings& settings, CLobbyMessageLog& log, const BYTE* pKey)
    : m_settings(settings), m_log(log), m_hList(nullptr), m_nProcesses(0),
      m_dwNoClientSince(0) {
  memcpy(m_abKey, pKey, sizeof(m_abKey));
  memset(m_adwProcessIds, 0, sizeof(m_adwProcessIds));
  memset(m_ahProcesses, 0, sizeof(m_ahProcesses));
}

CLobbyWnd::~CLobbyWnd() {
  for (int i = 0; i < m_nProcesses; ++i)
    if (m_ahProcesses[i] != nullptr) CloseHandle(m_ahProcesses[i]);
  volatile BYTE* pb = m_abKey;
  for (size_t i = 0; i < sizeof(m_abKey); ++i) pb[i] = 0;
}

BOOL CLobbyWnd::CreateLobbyWindow() {
  LPCSTR pszClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW),
                                        (HBRUSH)(COLOR_BTNFACE + 1), nullptr);
  if (!CreateEx(0, pszClass, "vorn 游戏大厅 (stand-in)",
                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 520, 300, nullptr, nullptr))
    return FALSE;
  m_hList = ::CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "",
                              WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0, 0,
                              0, 0, m_hWnd, nullptr, AfxGetInstanceHandle(), nullptr);
  if (m_hList != nullptr)
    ::SendMessageA(m_hList, WM_SETFONT, (WPARAM)::GetStockObject(DEFAULT_GUI_FONT), FALSE);
  RECT rc;
  ::GetClientRect(m_hWnd, &rc);
  OnSize(0, rc.right, rc.bottom);
  ShowWindow(SW_SHOWNOACTIVATE);
  SetTimer(kWatchTimer, 1000, nullptr);
  return TRUE;
}

void CLobbyWnd::Record(LPCSTR pszLine) {
  m_log.Write(pszLine);
  if (m_hList == nullptr) return;
  if (::SendMessageA(m_hList, LB_GETCOUNT, 0, 0) >= kListMax)
    ::SendMessageA(m_hList, LB_DELETESTRING, 0, 0);
  LRESULT n = ::SendMessageA(m_hList, LB_ADDSTRING, 0, (LPARAM)pszLine);
  ::SendMessageA(m_hList, LB_SETTOPINDEX, (WPARAM)n, 0);
}

void CLobbyWnd::RecordF(LPCSTR pszFormat, ...) {
  char szLine[1024];
  va_list args;
  va_start(args, pszFormat);
  vsnprintf(szLine, sizeof(szLine), pszFormat, args);
  va_end(args);
  Record(szLine);
}

BOOL CLobbyWnd::StartClient() {
  LobbyCommandLine line = m_settings.m_line;
  line.nLobbyWnd = HandleField(m_hWnd);
  char szLine[LOBBY_COMMAND_LINE_SIZE];
  if (!FormatClientCommandLine(line, szLine, sizeof(szLine))) {
    Record("the client's command line cannot be made");
    return FALSE;
  }
  // The client runs in its own folder, where its skins and libraries are.
  CString strFolder = GetFolderOfPath(m_settings.m_strClient);
  STARTUPINFOA si;
  memset(&si, 0, sizeof(si));
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION pi;
  memset(&pi, 0, sizeof(pi));
  std::vector<char> writable(szLine, szLine + strlen(szLine) + 1);
  if (!CreateProcessA(m_settings.m_strClient, writable.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, strFolder.IsEmpty() ? nullptr : (LPCSTR)strFolder, &si, &pi)) {
    RecordF("cannot start the client %s: error %lu", (LPCSTR)m_settings.m_strClient,
            (unsigned long)GetLastError());
    return FALSE;
  }
  CloseHandle(pi.hThread);
  FollowProcess(pi.dwProcessId, pi.hProcess);
  RecordF("client started pid=%lu line=%s", (unsigned long)pi.dwProcessId, szLine);
  return TRUE;
}

BOOL CLobbyWnd::KnowsProcess(DWORD dwProcessId) const {
  for (int i = 0; i < m_nProcesses; ++i)
    if (m_adwProcessIds[i] == dwProcessId) return TRUE;
  return FALSE;
}

void CLobbyWnd::FollowProcess(DWORD dwProcessId, HANDLE hProcess) {
  if (KnowsProcess(dwProcessId) || m_nProcesses >= LOBBY_MAX_CLIENTS) {
    if (hProcess != nullptr) CloseHandle(hProcess);
    return;
  }
  m_adwProcessIds[m_nProcesses] = dwProcessId;
  m_ahProcesses[m_nProcesses] = hProcess;
  ++m_nProcesses;
  m_dwNoClientSince = 0;
}

BOOL CLobbyWnd::IsClientWindow(HWND hWnd) {
  if (hWnd == nullptr || !::IsWindow(hWnd)) return FALSE;
  DWORD dwProcessId = 0;
  ::GetWindowThreadProcessId(hWnd, &dwProcessId);
  if (dwProcessId == 0) return FALSE;
  if (KnowsProcess(dwProcessId)) return TRUE;
  // A client that started itself again is the child of a client.
  HANDLE hSnapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (hSnapshot == INVALID_HANDLE_VALUE) return FALSE;
  PROCESSENTRY32 entry;
  memset(&entry, 0, sizeof(entry));
  entry.dwSize = sizeof(entry);
  DWORD dwParent = 0;
  for (BOOL b = Process32First(hSnapshot, &entry); b; b = Process32Next(hSnapshot, &entry)) {
    if (entry.th32ProcessID == dwProcessId) {
      dwParent = entry.th32ParentProcessID;
      break;
    }
  }
  CloseHandle(hSnapshot);
  if (dwParent == 0 || !KnowsProcess(dwParent)) return FALSE;
  FollowProcess(dwProcessId,
                OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, dwProcessId));
  RecordF("client restarted pid=%lu parent=%lu", (unsigned long)dwProcessId,
          (unsigned long)dwParent);
  return TRUE;
}

BOOL CLobbyWnd::SendBlock(HWND hTo, DWORD dwType, const void* pData, int nLength,
                          LPCSTR pszWhat) {
  std::vector<BYTE> enciphered;
  if (!EncipherLobbyBlock(m_abKey, (const BYTE*)pData, nLength, enciphered)) {
    RecordF("send type=%lu failed: the block cannot be enciphered", (unsigned long)dwType);
    return FALSE;
  }
  COPYDATASTRUCT cds;
  cds.dwData = dwType;
  cds.cbData = (DWORD)enciphered.size();
  cds.lpData = enciphered.data();
  // Recorded first: the client may answer while the block is on its way (its status block
  // right after a sign reply), and the record keeps that order.
  Record(pszWhat);
  DWORD_PTR dwResult = 0;
  BOOL bSent = ::SendMessageTimeoutA(hTo, WM_COPYDATA, (WPARAM)m_hWnd, (LPARAM)&cds, SMTO_NORMAL,
                                     LOBBY_SEND_TIMEOUT_MS, &dwResult) != 0;
  if (!bSent)
    RecordF("send type=%lu to=%d failed: no answer in time", (unsigned long)dwType,
            HandleField(hTo));
  return bSent;
}

LRESULT CLobbyWnd::OnGameStarted(WPARAM wParam, LPARAM lParam) {
  HWND hFrame = (HWND)wParam;
  Record(CLobbyMessageLog::FormatReceived(WM_LOBBY_GAMESTARTED, HandleField(hFrame), (int)lParam));
  if (!IsClientWindow(hFrame)) {
    RecordF("refuse 0x9105 from=%d: not a window of a client of this lobby", HandleField(hFrame));
    return 0;
  }
  // Answered once the client's call has returned, so the snapshot does not arrive inside it.
  PostMessage(WM_LOBBY_SEND_SNAPSHOT, wParam, 0);
  return 1;
}

LRESULT CLobbyWnd::OnSendSnapshot(WPARAM wParam, LPARAM) {
  HWND hFrame = (HWND)wParam;
  if (!::IsWindow(hFrame)) return 0;
  std::vector<BYTE> snapshot;
  BuildLobbySnapshot(m_settings, snapshot);
  CString strWhat;
  strWhat.Format("send type=1 bytes=%d to=%d table=%d seats=%d lookers=%d", (int)snapshot.size(),
                 HandleField(hFrame), m_settings.m_line.nTableNo,
                 m_settings.m_line.nLookOn ? 0 : 1, m_settings.m_line.nLookOn ? 1 : 0);
  SendBlock(hFrame, LOBBY_DATA_SNAPSHOT, snapshot.data(), (int)snapshot.size(), strWhat);
  return 0;
}

LRESULT CLobbyWnd::OnForward(WPARAM wParam, LPARAM lParam) {
  Record(CLobbyMessageLog::FormatReceived(WM_LOBBY_FORWARD, HandleField((HWND)wParam),
                                          (int)lParam));
  return 0;
}

LRESULT CLobbyWnd::OnShowUser(WPARAM wParam, LPARAM lParam) {
  HWND hFrame = (HWND)wParam;
  int nUserId = (int)lParam;
  Record(CLobbyMessageLog::FormatReceived(WM_LOBBY_SHOWUSER, HandleField(hFrame), nUserId));
  if (!IsClientWindow(hFrame)) {
    RecordF("refuse 0x9108 from=%d: not a window of a client of this lobby", HandleField(hFrame));
    return 0;
  }
  if (nUserId != m_settings.m_line.nUserId) {
    RecordF("drop 0x9108 user=%d: the lobby has no record of this user", nUserId);
    return 0;
  }
  SeatRecord record;
  MakeOwnSeatRecord(m_settings, &record);
  CString strWhat;
  strWhat.Format("send type=7 bytes=%d to=%d user=%d", (int)sizeof(record), HandleField(hFrame),
                 nUserId);
  SendBlock(hFrame, LOBBY_DATA_USER_DETAILS, &record, sizeof(record), strWhat);
  return 0;
}

LRESULT CLobbyWnd::OnSignRequest(WPARAM wParam, LPARAM lParam) {
  HWND hWait = (HWND)wParam;
  DWORD dwToken = (DWORD)lParam;
  Record(CLobbyMessageLog::FormatReceived(WM_LOBBY_SIGNREQUEST, HandleField(hWait),
                                          (int)dwToken));
  if (!IsClientWindow(hWait)) {
    RecordF("refuse 0x910C from=%d: not a window of a client of this lobby", HandleField(hWait));
    return 0;
  }
  LobbySignReply reply;
  MakeLobbySignReply(m_abKey, m_settings.m_line.nUserId, dwToken, &reply);
  CString strWhat;
  strWhat.Format("send type=14 bytes=%d to=%d user=%d token=%lu", (int)sizeof(reply),
                 HandleField(hWait), m_settings.m_line.nUserId, (unsigned long)dwToken);
  SendBlock(hWait, LOBBY_DATA_SIGN_REPLY, &reply, sizeof(reply), strWhat);
  memset(&reply, 0, sizeof(reply));
  return 0;
}

BOOL CLobbyWnd::OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopy) {
  int nFrom = HandleField(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr);
  if (pCopy == nullptr) return FALSE;
  DWORD dwType = (DWORD)pCopy->dwData;
  if ((dwType == LOBBY_DATA_STATUS || dwType == LOBBY_DATA_STATUS_LOST) &&
      pCopy->cbData == sizeof(LobbyStatusBlock) && pCopy->lpData != nullptr) {
    LobbyStatusBlock block;
    memcpy(&block, pCopy->lpData, sizeof(block));
    Record(CLobbyMessageLog::FormatStatus(dwType, nFrom, block));
    return TRUE;
  }
  RecordF("drop copydata type=%lu bytes=%lu from=%d: not a status block of 188 bytes",
          (unsigned long)dwType, (unsigned long)pCopy->cbData, nFrom);
  return FALSE;
}

void CLobbyWnd::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kWatchTimer) return;
  int nRunning = 0;
  for (int i = 0; i < m_nProcesses; ++i) {
    if (m_ahProcesses[i] == nullptr) continue;
    if (WaitForSingleObject(m_ahProcesses[i], 0) != WAIT_OBJECT_0) {
      ++nRunning;
      continue;
    }
    DWORD dwCode = 0;
    GetExitCodeProcess(m_ahProcesses[i], &dwCode);
    CloseHandle(m_ahProcesses[i]);
    m_ahProcesses[i] = nullptr;
    RecordF("client ended pid=%lu code=%lu", (unsigned long)m_adwProcessIds[i],
            (unsigned long)dwCode);
  }
  if (m_nProcesses == 0 || nRunning > 0) return;
  // A client that restarts itself has a moment to announce its new process.
  DWORD dwNow = GetTickCount();
  if (m_dwNoClientSince == 0) m_dwNoClientSince = dwNow ? dwNow : 1;
  if (dwNow - m_dwNoClientSince >= (DWORD)m_settings.m_nExitGraceSeconds * 1000) {
    Record("lobby ends: no client is left");
    DestroyWindow();
  }
}

void CLobbyWnd::OnSize(UINT nType, int cx, int cy) {
  if (m_hList != nullptr) ::MoveWindow(m_hList, 0, 0, cx, cy, TRUE);
}

void CLobbyWnd::OnDestroy() {
  KillTimer(kWatchTimer);
  ::PostQuitMessage(0);
}
