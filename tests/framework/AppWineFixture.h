// What the application's Wine tests share: an application whose fields, connection and
// running-game flag a test sets, a scripted connection that records the requests, a lobby
// window that records what it is sent, and helpers that pump messages and find the boxes.
#pragma once

#include "framework/CountdownBox.h"
#include "framework/GameApp.h"
#include "framework/GameConnection.h"
#include "framework/GameNotifyHandler.h"
#include "net/AesCipher.h"

#include <functional>
#include <string>
#include <vector>

// Records the requests; answers as the test sets.
class CScriptedConnection : public CGameConnection {
public:
  std::vector<std::string> m_calls;
  BOOL m_bGameRunning = FALSE, m_bRefuseLeave = FALSE, m_bEnterOk = TRUE;
  LONG m_nConnectionId = 8;
  BOOL IsGameRunning() override { m_calls.push_back("201130"); return m_bGameRunning; }
  BOOL LeaveSeat(int nUserId, int nChair) override {
    m_calls.push_back("201120:" + std::to_string(nUserId) + ":" + std::to_string(nChair));
    return TRUE;
  }
  BOOL AskLeave(CString& strText, int nUserId, int nChair) override {
    m_calls.push_back("201125");
    if (m_bRefuseLeave) strText = "现在不能离开";
    return m_bRefuseLeave;
  }
  BOOL EnterGame(CString& strText) override {
    m_calls.push_back("200110");
    if (!m_bEnterOk) strText = "进入失败";
    return m_bEnterOk;
  }
  BOOL ReportNetStats() override { m_calls.push_back("201020"); return TRUE; }
  LONG GetConnectionId() override { return m_nConnectionId; }
  void Disconnect() override { m_calls.push_back("disconnect"); }
  BOOL Called(const std::string& s) const {
    for (const std::string& c : m_calls)
      if (c == s) return TRUE;
    return FALSE;
  }
};

// A notification handler that records what the frame dispatched.
class CRecordingHandler : public CGameNotifyHandler {
public:
  std::vector<UINT> m_ids;
  std::vector<BYTE> m_last;
  void Dispatch(UINT nId, const BYTE* pData, int nLength) override {
    m_ids.push_back(nId);
    m_last.assign(pData, pData + nLength);
  }
};

class CTestGameApp : public CGameApp {
public:
  CScriptedConnection m_conn;
  CGameNotifyHandler* m_pHandler = NULL;
  CGameSkin* m_pSkin = NULL;
  BOOL m_bRunning = FALSE;
  std::vector<UINT> m_sounds;

  CTestGameApp() : CGameApp("vorntest", 31385, 1, 3) {
    for (int i = 0; i < LOBBY_KEY_BYTES; ++i) m_abLobbyKey[i] = (BYTE)(i * 7 + 1);
  }
  CGameConnection* GetConnection() override { return &m_conn; }
  CGameNotifyHandler* GetNotifyHandler() override { return m_pHandler; }
  CGameSkin* GetSkin() override { return m_pSkin; }
  BOOL IsGameRunning() override { return m_bRunning; }
  void PlayGameSound(UINT nSoundId, DWORD) override { m_sounds.push_back(nSoundId); }
  // The lobby's command line as the test sets it.
  void SetPlayer(int nUserId, int nTable, int nChair, BOOL bLookOn, HWND hLobby) {
    m_line.nUserId = nUserId;
    m_line.nTableNo = nTable;
    m_line.nChair = nChair;
    m_line.nLookOn = bLookOn;
    m_line.nLobbyWnd = (int)(LONG_PTR)hLobby;
  }
  void ResetState() {
    m_conn.m_calls.clear();
    m_conn.m_bGameRunning = m_conn.m_bRefuseLeave = FALSE;
    m_conn.m_bEnterOk = TRUE;
    m_bRunning = FALSE;
    m_bGameWasRunning = FALSE;
    m_sounds.clear();
    m_pSkin = NULL;
    RoomInfoBlock& room = GetRoomBlock();
    memset(&room, 0, sizeof(room));
    for (int i = 0; i < SEAT_COUNT; ++i) memset(GetSeat(i), 0, sizeof(SeatRecord));
    for (int i = 0; i < LOOKON_COUNT; ++i) memset(GetLookOn(i), 0, sizeof(SeatRecord));
  }
};

// The lobby's window: records the WM_COPYDATA types it gets and the other lobby messages.
class CLobbyRecorder : public CWnd {
public:
  std::vector<DWORD> m_statusTypes;
  std::vector<LobbyStatusBlock> m_status;
  std::vector<UINT> m_messages;
  std::vector<LPARAM> m_params;
  BOOL Make() {
    return CreateEx(0, AfxRegisterWndClass(0), "lobby", WS_POPUP, 0, 0, 10, 10, NULL, NULL);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COPYDATA) {
      const COPYDATASTRUCT* p = (const COPYDATASTRUCT*)lParam;
      m_statusTypes.push_back((DWORD)p->dwData);
      LobbyStatusBlock block = {};
      if (p->cbData == sizeof(block)) memcpy(&block, p->lpData, sizeof(block));
      m_status.push_back(block);
      return TRUE;
    }
    if (message >= 0x9100 && message <= 0x91FF) {
      m_messages.push_back(message);
      m_params.push_back(lParam);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

inline void PumpFor(DWORD dwMilliseconds, std::function<bool()> done = nullptr) {
  DWORD dwStart = GetTickCount();
  while ((!done || !done()) && GetTickCount() - dwStart < dwMilliseconds) {
    MSG msg;
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) continue;  // a destroyed main frame ends the loop it thinks runs
      CWinApp* pApp = AfxGetApp();
      if (pApp == NULL || !pApp->PreTranslateMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
      }
    }
    Sleep(5);
  }
}

// The visible countdown box of this thread, or null.
inline HWND FindCountdownBox() {
  struct Finder {
    static BOOL CALLBACK Each(HWND hWnd, LPARAM lParam) {
      if (::GetDlgItem(hWnd, IDC_COUNTDOWN_SECONDS) != NULL && ::IsWindowVisible(hWnd)) {
        *(HWND*)lParam = hWnd;
        return FALSE;
      }
      return TRUE;
    }
  };
  HWND hBox = NULL;
  EnumThreadWindows(GetCurrentThreadId(), Finder::Each, (LPARAM)&hBox);
  return hBox;
}

inline std::string BoxText(HWND hBox, int nId = IDC_COUNTDOWN_TEXT) {
  char sz[1024] = "";
  GetDlgItemTextA(hBox, nId, sz, sizeof(sz));
  return sz;
}

// Runs fn once on the first countdown box that comes up (for the modal ones).
inline std::function<void(HWND)>& ProbeAction() {
  static std::function<void(HWND)> s_fn;
  return s_fn;
}
inline void CALLBACK OnProbeTimer(HWND, UINT, UINT_PTR nId, DWORD) {
  HWND hBox = FindCountdownBox();
  if (hBox == NULL) return;
  KillTimer(NULL, nId);
  if (ProbeAction()) ProbeAction()(hBox);
}
inline void ProbeCountdownBox(std::function<void(HWND)> fn) {
  ProbeAction() = fn;
  SetTimer(NULL, 0, 50, OnProbeTimer);
}

// A lobby block as the lobby sends it: whole AES blocks under the first 16 key bytes.
inline std::vector<BYTE> EncipherForLobby(const void* p, size_t n, const BYTE* pKey) {
  CAesCipher aes;
  aes.SetKey(pKey, LOBBY_KEY_BITS);
  std::vector<BYTE> in((const BYTE*)p, (const BYTE*)p + n);
  in.resize((n + 15) / 16 * 16, 0);
  std::vector<BYTE> out(in.size());
  for (size_t i = 0; i < in.size(); i += 16) aes.EncryptBlock(&in[i], &out[i]);
  return out;
}
