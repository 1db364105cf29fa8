// CGameApp's side of the lobby link: the command line, starting the lobby or this program
// again, the status block, the game-started message and the lobby's signs.
#include "framework/GameApp.h"

#include "framework/GameCommThread.h"
#include "net/DailyLog.h"

#include <cstring>

// Keeps the link with the lobby: the fields of the command line are parsed into m_line, partly
// copied into the room block, and go out again in a relaunch or in the status block. Signs for web
// addresses are requested from the lobby's window, with the comm thread's wait window passed along
// for the reply.
BOOL CGameApp::ParseCommandLine() {
  if (ParseLobbyCommandLine(GetCommandLineA(), m_nDefaultPort, &m_line)) {
    // The lobby's snapshot later replaces the room block whole.
    RoomInfoBlock& room = m_seats.GetRoomBlock();
    room.nOptionWord1 = m_line.nOptionWord1;
    room.nOptionWord2 = m_line.nOptionWord2;
    room.nRoomValue = m_line.nRoomValue;
    return TRUE;
  }
  LogPrintf("start-up: the command line has fewer than %d fields", (int)LOBBY_FIELDS_MIN);
  if (AfxMessageBox("该程序必须从游戏大厅中启动,是否启动游戏大厅？",
                    MB_YESNO | MB_ICONINFORMATION) == IDYES)
    StartLobby();
  return FALSE;
}

BOOL CGameApp::StartLobby() { return StartLobbyProgram(); }

BOOL CGameApp::Relaunch() {
  m_line.nRelaunched = 1;
  m_line.nLookOn = 0;
  // The room values come from the block and not from m_line, because a lobby snapshot may have
  // replaced them since the parse.
  const RoomInfoBlock& room = m_seats.GetRoomBlock();
  return RelaunchSelf(m_line, room.nOptionWord1, room.nOptionWord2, room.nRoomValue);
}

BOOL CGameApp::RunSelf(LPCSTR pszArguments) {
  m_line.nRelaunched = 1;
  m_line.nLookOn = 0;
  return RunSelfWithArguments(pszArguments);
}

void CGameApp::NotifyLobbyStarted(HWND hFrame) {
  PostCommTarget(s_pCommThread, hFrame);
  NotifyLobbyGameStarted(GetLobbyHwnd(), hFrame, GetTableNo());
}

BOOL CGameApp::SendLobbyStatus(HWND hWnd) {
  // While a relaunch on exit is pending the lobby gets no status, and the caller sees FALSE.
  if (m_bRelaunchOnExit) return FALSE;
  LobbyStatusBlock block;
  // A field that is not set below goes out as zero.
  memset(&block, 0, sizeof(block));
  block.nWnd = (int32_t)(LONG_PTR)hWnd;  // window handles are 32-bit significant
  block.nUserId = GetUserId();
  block.nTableNo = GetTableNo();
  block.nChair = GetChair();
  block.nMajorLacking = m_nRequiredMajor;
  block.nLookOn = m_line.nLookOn;
  block.nGameRunning = m_bGameWasRunning;
  block.nGameId = GetGameId();
  block.nMinorLacking = m_nRequiredMinor;
  return ::SendLobbyStatus(GetLobbyHwnd(), hWnd, block);
}

CString CGameApp::RequestSign() {
  HWND hLobby = GetLobbyHwnd();
  // With the lobby's window gone the sign is empty, without any waiting.
  if (hLobby == NULL || !IsWindow(hLobby)) return CString();
  CWaitCursor wait;
  HWND hWaitWnd = s_pCommThread != NULL ? s_pCommThread->GetWaitWnd() : NULL;
  return RequestLobbySign(hLobby, hWaitWnd, GetUserId(), m_signRequests, APP_SIGN_WAIT_MS);
}

CString CGameApp::MakeSignedUrl(LPCSTR pszAddress, BOOL bNeedSign) {
  if (pszAddress == NULL) pszAddress = "";
  // An address that needs no sign comes back unchanged and the lobby is not asked.
  if (!bNeedSign) return CString(pszAddress);
  CString strSign = RequestSign();
  return AppendSignQuery(pszAddress, GetUserId(), strSign);
}
