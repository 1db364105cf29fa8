// The framework panes under Wine: a test application with a recording connection, a frame
// that answers the test's panes, a stand-in lobby window that records what it is posted.
#pragma once

#include "framework/GameApp.h"
#include "framework/GameChatView.h"
#include "framework/GameConnection.h"
#include "framework/GameFrameWnd.h"
#include "framework/GameNotifyHandler.h"
#include "framework/GamePlayerView.h"
#include "framework/GameTableView.h"

#include <string>
#include <vector>

enum {
  IDD_TEST_CHAT = 3001,   // a pane template with the chat log 1005
  IDD_TEST_PANE = 3002,   // an empty pane template
};

// Records the requests the panes send instead of sending them.
class CRecordingConnection : public CGameConnection {
public:
  std::vector<std::string> chats, quietChats;
  std::vector<int> calls;
  int nChangeTables = 0, nRandomTables = 0;
  BOOL SendChat(LPCSTR pszText) override { chats.push_back(pszText); return TRUE; }
  BOOL SendChatQuiet(LPCSTR pszText) override { quietChats.push_back(pszText); return TRUE; }
  BOOL CallPlayer(int nUserId) override { calls.push_back(nUserId); return TRUE; }
  BOOL ChangeTable(CString& strText) override { ++nChangeTables; return TRUE; }
  BOOL RandomTable(CString& strText) override { ++nRandomTables; return TRUE; }
  void Reset() { chats.clear(); quietChats.clear(); calls.clear(); nChangeTables = nRandomTables = 0; }
};

class CPaneTestApp : public CGameApp {
public:
  CPaneTestApp() : CGameApp("panetest", 31385, 1, 3) {}
  CGameConnection* GetConnection() override { return &m_connection; }
  // The framework's own dispatcher: the server's messages reach the panes as in the client.
  CGameNotifyHandler* GetNotifyHandler() override { return &m_notify; }
  LobbyCommandLine& Line() { return m_line; }
  void SetRoom(DWORD dwOption1, DWORD dwOption2) {
    GetRoomBlock().nOptionWord1 = (int)dwOption1;
    GetRoomBlock().nOptionWord2 = (int)dwOption2;
  }
  CRecordingConnection m_connection;
  CGameNotifyHandler m_notify;
};
extern CPaneTestApp theApp;

class CTestChatView : public CGameChatView {
public:
  CTestChatView() : CGameChatView(IDD_TEST_CHAT) {}
  using CGameChatView::m_dwLastSend;
  using CGameChatView::m_bFaceButtonShown;
  // Clicked links are recorded, not opened (opening would start a browser).
  std::vector<std::pair<std::string, long>> links;

protected:
  afx_msg LRESULT OnTestChatLink(WPARAM wParam, LPARAM lParam) {
    links.push_back({reinterpret_cast<LPCSTR>(wParam), (long)lParam});
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

class CTestPlayerView : public CGamePlayerView {
public:
  CTestPlayerView() : CGamePlayerView(IDD_TEST_PANE) {}
  // Menus are recorded, not tracked (a tracked menu would wait for a person).
  void ShowContextMenu(int nRow, CPoint point) override { menuRows.push_back(nRow); }
  using CGamePlayerView::PrepareContextMenu;
  using CGamePlayerView::OnContextMenu;
  std::vector<int> menuRows;
};

class CTestTableView : public CGameTableView {
public:
  CTestTableView() : CGameTableView(IDD_TEST_PANE) {}
};

class CTestFrame : public CGameFrameWnd {
public:
  CGameTableView* GetTableView() override { return m_pTable; }
  CGameChatView* GetChatView() override { return m_pChat; }
  CGamePlayerView* GetPlayerView() override { return m_pPlayers; }
  CTestChatView* m_pChat = nullptr;
  CTestPlayerView* m_pPlayers = nullptr;
  CTestTableView* m_pTable = nullptr;
};

// A window that stands for the lobby: every message it gets is recorded.
struct PostedMessage {
  UINT nMsg;
  WPARAM wParam;
  LPARAM lParam;
};
HWND CreateRecorderWindow(std::vector<PostedMessage>* pLog);

// Runs the thread's messages for nMs, through PreTranslateMessage as the program's loop does.
void Pump(DWORD nMs);
// Runs messages until the condition holds or nMs passed; answers the condition.
template <typename F>
bool PumpUntil(F condition, DWORD nMs) {
  DWORD dwStart = ::GetTickCount();
  while (!condition()) {
    if (::GetTickCount() - dwStart > nMs) return false;
    Pump(10);
  }
  return true;
}

// The shared frame with its three panes, made once for the test program.
CTestFrame* TestFrame();
// A seated player or a looker-on in the application's records.
SeatRecord* SeatPlayer(int nUserId, int nChair, const char* pszName, int nFlags = 0);
SeatRecord* AddLookerOn(int nUserId, int nWatchedChair, const char* pszName);
// Empties every seat and looker-on record and the room's options.
void ClearSeats();
// The chat log's plain text.
std::string ChatLogText();
