// CGameCommThread: the second UI thread that relays socket messages to the main frame and owns
// the wait window, so both keep working while the UI thread waits in a request.
#pragma once

#include "afx/afxwin.h"
#include "framework/FrameworkMessages.h"
#include "framework/WaitDlg.h"

class CGameCommThread : public CWinThread
{
  DECLARE_DYNCREATE(CGameCommThread)
public:
  CGameCommThread();
  ~CGameCommThread() override;

  // Set before the thread runs (it is started suspended for that).
  void SetHost(CWaitDlgHost* pHost) { m_pHost = pHost; }
  // Set once InitInstance has made the windows (never when it fails).
  HANDLE GetReadyEvent() const { return m_hReady; }
  // The wait window: the lobby's sign replies and the frame's skin paths go to it.
  HWND GetWaitWnd() const { return m_dlgWait.m_hWnd; }

  BOOL InitInstance() override;
  int ExitInstance() override;

protected:
  CWnd m_wndHidden;       // invisible top-level window: main window and the wait window's owner
  HWND m_hTarget;         // where socket messages are relayed; 0 until the frame exists
  CWaitDlg m_dlgWait;
  CWaitDlgHost* m_pHost;
  HANDLE m_hReady;

  afx_msg void OnSetTarget(WPARAM wParam, LPARAM lParam);
  afx_msg void OnQuit(WPARAM wParam, LPARAM lParam);
  afx_msg void OnSocketMessage(WPARAM wParam, LPARAM lParam);
  afx_msg void OnWaitText(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};

// The application's side, on the UI thread.
// Starts the thread at normal priority and waits until its windows exist; NULL when it cannot
// start (the caller tells the user).
CGameCommThread* StartCommThread(CWaitDlgHost* pHost);
// Asks the thread to end and waits up to dwWait ms; a thread that has not ended by then is
// terminated and its object deleted. Clears the pointer. TRUE when it ended by itself.
BOOL StopCommThread(CGameCommThread*& pThread, DWORD dwWait = 1000);
// Shows a copy of the text in the wait window (nSeconds > 0: hidden after them; 0: until the
// next hide); a null text hides it. FALSE without a thread or when the post fails.
BOOL PostWaitText(CGameCommThread* pThread, LPCSTR pszText, int nSeconds);
// Socket messages go to hTarget from now on.
BOOL PostCommTarget(CGameCommThread* pThread, HWND hTarget);
