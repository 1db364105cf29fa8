// CGameFrameWnd: the framework's main window. It owns the client's timers, routes the server's
// messages from the comm thread, takes the lobby's WM_COPYDATA blocks, drives the enter-game
// sequence after the lobby confirmed the seat, switches skins and closes the client in order.
// The game's frame derives from it and answers its panes through the virtual getters.
#pragma once

#include "afx/afxwin.h"
#include "afx/AfxFrame.h"
#include "framework/FrameworkMessages.h"
#include "framework/LobbyBlocks.h"
#include "framework/LobbyDataSink.h"

class CGameTableView;
class CGameChatView;
class CGamePlayerView;

enum {
  FRAME_TIMER_LOBBY = 1,       // lobby watch, every second
  FRAME_TIMER_NOTICE = 2,      // notice downloads, the room's period
  FRAME_TIMER_CLOSE = 3,       // close after a player left, once after 3 s
  FRAME_TIMER_SKIN = 4,        // the chosen skin, once after 1 ms
  FRAME_TIMER_NETSTAT = 5,     // network statistics
  FRAME_TIMER_HOLD = 6,        // the end of a hold on the server's messages
  FRAME_TIMER_IDLE = 1005,     // the table pane's idle limit
  FRAME_CLOSE_DELAY_MS = 3000,
  FRAME_SKIN_MORE = 20000,     // skin menu: "更多皮肤..."
  FRAME_SKIN_FIRST = 20001,    // skin menu: skin 0; 20001 + n is skin n
  FRAME_SKIN_LAST = 20064,
  FRAME_NOTICE_BLOCK = 10,     // block size of the notice request list
  FRAME_HELD_MAX = 1000,       // server messages a hold keeps waiting before it ends early
};

struct ReceiveInfo;
struct MessageRecord;

// A pane that moves silver between the safe box and the game (none in this game).
class CGameSafeBoxView {
public:
  virtual void TransferSilver(int nLimit) = 0;

protected:
  ~CGameSafeBoxView() {}
};

class CGameFrameWnd : public CFrameWnd, protected CLobbyDataSink
{
  DECLARE_DYNCREATE(CGameFrameWnd)
public:
  CGameFrameWnd();
  ~CGameFrameWnd() override;  // frees every notice request

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;  // no document name in the title
  void ActivateFrame(int nCmdShow = -1) override;   // without the menu bar

  // ---- virtual slots, in this order ----
  virtual CWnd* GetSkinMenuOwner();
  virtual CGameTableView* GetTableView();
  virtual CGameChatView* GetChatView();
  virtual CGamePlayerView* GetPlayerView();
  virtual CGameSafeBoxView* GetSafeBoxView();
  void OnLobbyData(const BYTE* pData, int nLength) override;  // lobby type 13; nothing here
  virtual void ApplySkin();          // after a skin switch and once the game built its panes
  virtual void OnConnectionLost();   // the socket reported closed or error
  virtual void OnUserLeft(const LobbyUserLeftBlock& block);
  virtual BOOL ConfirmExit();        // may the player leave a running game
  virtual int GetPlayerViewHeight();
  virtual void SetNetStatTimer(int nSeconds);
  virtual void OnEnterGame();        // SetNetStatTimer (60)

  // The skin manager's SetSkinPath, the wait window's pictures, the skin library's switch,
  // ApplySkin; then the frame is restored and laid out again.
  void SwitchSkin(LPCSTR pszSkinPath);
  // Shows the frame maximised, with its restored placement set to the maximised rectangle.
  // Where maximising is left to a window manager and none runs (X without one, under Wine),
  // the window keeps its restored size on the screen while the panes are laid out in the
  // maximised client area: the two must be one size, or the right and bottom edges are cut.
  void ShowMaximised();

  // The server's messages wait for nMilliseconds, in their order, while the window goes on
  // painting and taking input; then they are handled, up to one that holds them again. The
  // table holds them while it shows a failed throw. More than FRAME_HELD_MAX waiting end the
  // hold early.
  void HoldServerMessages(UINT nMilliseconds);
  BOOL IsHoldingServerMessages() const { return m_bHolding; }

  BOOL IsAutoClose() const { return m_bAutoClose; }
  void SetAutoClose(BOOL bAutoClose) { m_bAutoClose = bAutoClose; }
  // Keeps a notice download request until the frame is destroyed.
  void AddNoticeRequest(void* pRequest) { m_listNoticeRequests.AddTail(pRequest); }
  CPtrList& GetNoticeRequests() { return m_listNoticeRequests; }

protected:
  UINT_PTR m_nLobbyTimer;
  UINT_PTR m_nNoticeTimer;
  UINT_PTR m_nCloseTimer;
  UINT_PTR m_nNetStatTimer;
  CPtrList m_listNoticeRequests;
  BOOL m_bAutoClose;
  BOOL m_bHolding;
  CPtrList m_listHeld;  // HeldSocketMessage blocks, oldest first

  // ---- the lobby's WM_COPYDATA blocks (CLobbyDataSink) ----
  void OnLobbySnapshot(const BYTE* pData, int nLength) override;
  void OnLookerOnArrived(const SeatRecord& record) override;
  void OnLobbyUserLeft(const LobbyUserLeftBlock& block) override;
  void OnLobbyUserDetails(const SeatRecord& record) override;

  // Frees a notice request (the notice download owns its layout); the game's frame may
  // override it when it keeps requests of its own kind.
  virtual void FreeNoticeRequest(void* pRequest);
  // Starts one notice download (timer 2); nothing until the notice download exists.
  virtual void StartNoticeDownload();

  // A server message from the comm thread: dropped, the connection's loss, or a notification
  // for the game's handler; freed after.
  void HandleSocketMessage(ReceiveInfo* pInfo, MessageRecord* pRecord);
  void KeepHeld(ReceiveInfo* pInfo, MessageRecord* pRecord);
  // The hold's end: the waiting messages are handled in their order until one holds again.
  void EndHold();
  void FreeHeld();  // the frame's end: the waiting messages are freed unhandled

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnDestroy();
  afx_msg void OnClose();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg LRESULT OnSeatConfirmed(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnEnterGameMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSkinMenu(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSkinCommand(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnNoticeReady(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnBrowserDone(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSocketMessage(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};
