// The main frame's decisions without windows: which socket messages count, the disconnect
// text, the close and enter-game sequences, the skin menu's commands and position, the player
// pane's height and the maximised placement.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"

// A socket message of the current connection is a connection event (closed or error) or a
// notification; one of an earlier connection is dropped.
enum FrameSocketAction { FRAME_SOCKET_DROP, FRAME_SOCKET_LOST, FRAME_SOCKET_NOTIFY };
FrameSocketAction ClassifySocketMessage(DWORD dwMessageConnection, DWORD dwCurrentConnection,
                                        DWORD dwHeadWord1);

// The disconnect notice: with a running game for a player, the text with the position and 16
// pixels of extra height; else the plain text and none.
CString MakeConnectionLostText(BOOL bGameRunning, BOOL bLookOn, LPCSTR pszWelcomeName,
                               LPCSTR pszPositionName, int* pnExtraHeight);

// What closing the window asks and tells.
class IFrameCloseSteps {
public:
  virtual BOOL IsLookOn() = 0;
  virtual BOOL AskGameRunning() = 0;   // 201130
  virtual BOOL ConfirmExit() = 0;
  virtual BOOL IsRandomSeatRoom() = 0;
  // 201125: TRUE when leaving is refused, with the reason in strText.
  virtual BOOL AskLeave(CString& strText) = 0;
  virtual void ShowRefusal(LPCSTR pszText) = 0;  // modal box, 5 s, style 0
  virtual void LeaveSeat() = 0;        // 201120
  virtual void SendLobbyStatus() = 0;
  virtual void StopCommThread() = 0;

protected:
  ~IFrameCloseSteps() {}
};
// TRUE when the window may be destroyed (all steps up to the comm thread's stop done).
BOOL RunFrameClose(IFrameCloseSteps& steps);

// The confirmation of leaving a running game: the text, and whether the answer matters.
CString MakeConfirmExitText(BOOL bLeaveForbidden, int* pnStyle);

enum FrameSkinCommand { FRAME_SKIN_NONE, FRAME_SKIN_DOWNLOAD, FRAME_SKIN_CHOOSE };
// 20000 more skins; 20001 to 20064 skin id - 20001 (in *pnIndex); anything else nothing.
FrameSkinCommand ClassifySkinCommand(UINT nCommand, int* pnIndex);
// TRUE when the chosen skin should be switched to: it exists and differs from the current one
// without regard to case.
BOOL ShouldSwitchSkin(LPCSTR pszChosen, BOOL bExists, LPCSTR pszCurrent);
// Where the skin menu opens: the frame's right edge, at most the screen's width; the frame's
// top plus the offset below it.
POINT GetSkinMenuPoint(const RECT& rcFrame, int cxScreen, int nMenuOffset);

// The player pane's height: 0 without an application; in an anonymous room for a player 72
// (small screen) or 104; else rows = min(chairs, 4), 16 rows + 56 or 32 rows + 72.
int ComputePlayerViewHeight(BOOL bHaveApp, BOOL bAnonymousPlayer, BOOL bSmallScreen,
                            int nMaxChairs);

// The maximised frame on Windows 6 and later: the work area grown by the sizing frame on every
// side, so the borders lie outside it.
RECT ComputeMaximisedRect(const RECT& rcWorkArea, int cxFrame, int cyFrame);
