// A fake client for the stand-in lobby's tests, started by the lobby as it starts the real
// one. It reads its command line with the client's parser, finds the lobby folder through
// fenu.ini, announces a frame, takes the snapshot, asks for its own details and a sign, sends
// its status, and reports each step as one line to the file VORN_FAKE_CLIENT_OUT names. With
// VORN_FAKE_CLIENT_RELAUNCH set it then starts itself again as the client does when it
// restarts (the new process reports to the same name + ".2").
#include "framework/FrameworkHelpers.h"
#include "framework/LobbyDataSink.h"
#include "framework/LobbyLink.h"
#include "framework/SeatTable.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// While this is null Report does nothing. main opens it once the command line has told it which
// file name to use.
FILE* g_pOut = nullptr;
// main loads the key before it creates a window or starts the wait thread. Both window procedures
// then just read it, one on each thread, so it needs no lock.
BYTE g_abKey[LOBBY_KEY_BYTES];
// Points at a list on main's stack. It is set before the wait thread starts, and main waits for
// that thread before returning, so WaitProc does not outlive the list.
CSignRequestList* g_pRequests = nullptr;

void Report(const char* pszFormat, ...) {
  if (g_pOut == nullptr) return;
  va_list args;
  va_start(args, pszFormat);
  vfprintf(g_pOut, pszFormat, args);
  va_end(args);
  fputc('\n', g_pOut);
  // Flushing after each line keeps what was reported on file even if the process is killed
  // halfway.
  fflush(g_pOut);
}

// Takes the place of the client's main frame: DispatchLobbyData calls these handlers, and the
// flags they raise are what main waits for through PumpUntil.
class CFakeFrameSink : public CLobbyDataSink {
public:
  LobbyCommandLine m_line;
  CSeatTable m_table;
  BOOL m_bSnapshot = FALSE;
  BOOL m_bConfirmed = FALSE;
  BOOL m_bDetails = FALSE;
  SeatRecord m_details;

protected:
  void OnLobbySnapshot(const BYTE* pData, int nLength) override {
    // Arrival and confirmation are kept apart, because a snapshot can arrive and still not match
    // the seat. The restarted client in the Wine test reports received=1 confirmed=0.
    m_bConfirmed = m_table.ApplyLobbySnapshot(pData, nLength, m_line.nUserId, m_line.nChair,
                                              m_line.nLookOn != 0);
    m_bSnapshot = TRUE;
  }
  void OnLookerOnArrived(const SeatRecord&) override {}
  void OnLobbyUserLeft(const LobbyUserLeftBlock&) override {}
  void OnLobbyUserDetails(const SeatRecord& record) override {
    m_details = record;
    m_bDetails = TRUE;
  }
};
CFakeFrameSink g_sink;

// Runs on main's thread. The data of WM_COPYDATA is valid just during the call, so it is
// dispatched at once, and the report before it puts the arrival on file ahead of its effects.
LRESULT CALLBACK FrameProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == WM_COPYDATA) {
    const COPYDATASTRUCT* p = (const COPYDATASTRUCT*)lParam;
    Report("frame got copydata type=%lu bytes=%lu", (unsigned long)p->dwData,
           (unsigned long)p->cbData);
    return g_sink.DispatchLobbyData((DWORD)p->dwData, p->lpData, p->cbData, g_abKey);
  }
  return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

LRESULT CALLBACK WaitProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  if (nMsg == WM_COPYDATA)
    return OnLobbySignReply((const COPYDATASTRUCT*)lParam, g_abKey, *g_pRequests);
  // Destroying the window must happen on the thread that made it, which is why main posts
  // WM_CLOSE. PostQuitMessage then ends the GetMessage loop in WaitThread.
  if (nMsg == WM_CLOSE) {
    DestroyWindow(hWnd);
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

HWND MakeWindow(WNDPROC pfn, const char* pszClass) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = pfn;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = pszClass;
  RegisterClassA(&wc);
  return CreateWindowA(pszClass, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                       wc.hInstance, nullptr);
}

// The comm thread's part: owns the wait window that takes the sign reply and keeps pumping.
HWND g_hWait = nullptr;
HANDLE g_hWaitReady = nullptr;
// A window's messages go to the thread that created it, so the window is made here. The event is
// set after that, so g_hWait is filled in when main goes on.
DWORD WINAPI WaitThread(LPVOID) {
  g_hWait = MakeWindow(WaitProc, "VornFakeWait");
  SetEvent(g_hWaitReady);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}

// The flag is raised by a handler that runs inside the pumping below, on this same thread. A flag
// that is already up returns at once. The unsigned subtraction stays right when the tick count
// wraps.
void PumpUntil(const BOOL* pbDone, DWORD dwTimeout) {
  DWORD dwStart = GetTickCount();
  while (!*pbDone && GetTickCount() - dwStart < dwTimeout) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    // Sleeps for up to 50 ms but wakes early for input, sent messages included, so an answer is
    // handled promptly without a busy loop.
    if (!*pbDone) MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
}

}  // namespace

int main() {
  const char* pszOut = getenv("VORN_FAKE_CLIENT_OUT");
  if (pszOut == nullptr) return 3;
  LobbyCommandLine& line = g_sink.m_line;
  // Parsed before the output is opened, because the relaunched field decides the file name: the
  // second process adds ".2" and leaves the first report intact.
  BOOL bParsed = ParseLobbyCommandLine(GetCommandLineA(), 31385, &line);
  std::string strOut = std::string(pszOut) + (line.nRelaunched ? ".2" : "");
  // Binary mode keeps a bare newline at the line ends, which the Wine test matches exactly after
  // the folder and the sign.
  g_pOut = fopen(strOut.c_str(), "wb");
  if (g_pOut == nullptr) return 3;
  Report("cmdline %s", GetCommandLineA());
  if (!bParsed) {
    Report("fail the command line has too few fields");
    return 1;
  }
  Report("fields game=%d host=%s room=%d number=%d user=%d table=%d chair=%d lookon=%d "
         "relaunched=%d roomname=%s port=%d option1=%d option2=%d value=%d",
         line.nGameId, line.szServerHost, line.nRoomId, line.nLobbyNumber, line.nUserId,
         line.nTableNo, line.nChair, line.nLookOn, line.nRelaunched, line.szRoomName,
         line.nServerPort, line.nOptionWord1, line.nOptionWord2, line.nRoomValue);
  HWND hLobby = LobbyWndFromField(line.nLobbyWnd);
  Report("lobby-window %d", IsWindow(hLobby) ? 1 : 0);
  CString strDir = GetLobbyDir();
  Report("lobby-dir %s", (LPCSTR)strDir);
  Report("key %d", LoadLobbyKey(strDir + "keys.ini", g_abKey) ? 1 : 0);

  CSignRequestList requests;
  g_pRequests = &requests;
  HWND hFrame = MakeWindow(FrameProc, "VornFakeFrame");
  // Manual reset and not yet signalled: the wait below returns once the thread has created its
  // window, or after 5 seconds.
  g_hWaitReady = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE hThread = CreateThread(nullptr, 0, WaitThread, nullptr, 0, nullptr);
  WaitForSingleObject(g_hWaitReady, 5000);

  // Tells the lobby the frame and the table. The snapshot comes back to that frame as copydata
  // type 1, which sets the flag waited for next.
  Report("sent 0x9105 %d", NotifyLobbyGameStarted(hLobby, hFrame, line.nTableNo) ? 1 : 0);
  PumpUntil(&g_sink.m_bSnapshot, 10000);
  SeatRecord* pOwn = g_sink.m_table.FindPlayerRecord(line.nUserId);
  Report("snapshot received=%d confirmed=%d name=%s title1=%s welcome=%s option2=%d",
         g_sink.m_bSnapshot, g_sink.m_bConfirmed, pOwn != nullptr ? pOwn->szName : "",
         (LPCSTR)g_sink.m_table.GetLevelTitle(1), g_sink.m_table.GetRoomBlock().szWelcomeName,
         g_sink.m_table.GetRoomBlock().nOptionWord2);

  // A server notice the client passes on: only recorded by the lobby.
  Report("forward %d", PostLobbyMessage(hLobby, WM_LOBBY_FORWARD, hFrame, -42) ? 1 : 0);
  PostLobbyMessage(hLobby, WM_LOBBY_SHOWUSER, hFrame, line.nUserId);
  PumpUntil(&g_sink.m_bDetails, 10000);
  Report("details received=%d user=%d name=%s", g_sink.m_bDetails, g_sink.m_details.nUserId,
         g_sink.m_bDetails ? g_sink.m_details.szName : "");

  // The reply is addressed to the wait window, so the other thread can take it and complete the
  // request while main is held in this call for up to 6 seconds.
  CString strSign = RequestLobbySign(hLobby, g_hWait, line.nUserId, requests, 6000);
  Report("sign %s", (LPCSTR)strSign);

  LobbyStatusBlock block;
  // The fields not set below stay 0 and show up in the lobby's log as major=0, running=0 and
  // minor=0.
  memset(&block, 0, sizeof(block));
  block.nWnd = (int)(LONG_PTR)hFrame;
  block.nUserId = line.nUserId;
  block.nTableNo = line.nTableNo;
  block.nChair = line.nChair;
  block.nLookOn = line.nLookOn;
  block.nGameId = line.nGameId;
  // The frame number is reported so that the test can match it with the "from=" and "to=" values
  // in the lobby's log.
  Report("status sent=%d frame=%d", SendLobbyStatus(hLobby, hFrame, block) ? 1 : 0,
         (int)(LONG_PTR)hFrame);

  // The relaunched check ends the chain: the second process sees the flag in its command line and
  // does not start a third.
  if (getenv("VORN_FAKE_CLIENT_RELAUNCH") != nullptr && !line.nRelaunched) {
    const RoomInfoBlock& room = g_sink.m_table.GetRoomBlock();
    // The options come from the room block of the snapshot, not from the command line, so
    // option2=72 in the second process shows that they travelled through the lobby.
    Report("relaunch %d",
           RelaunchSelf(line, room.nOptionWord1, room.nOptionWord2, room.nRoomValue) ? 1 : 0);
  }

  PostMessageA(g_hWait, WM_CLOSE, 0, 0);
  // The thread must be finished before main returns, as WaitProc uses the request list that lives
  // on main's stack.
  WaitForSingleObject(hThread, 5000);
  CloseHandle(hThread);
  DestroyWindow(hFrame);
  Report("done");
  fclose(g_pOut);
  return 0;
}
