// The main frame's decisions: socket messages, texts, the close sequence, skins and sizes.
#include "framework/GameFrameWndCore.h"

#include "net/MessageRecord.h"


// Makes the main frame's decisions from plain values, so they need no window and share no state.
// The frame gathers the facts, calls one function and acts on the answer. RunFrameClose alone
// calls back, through IFrameCloseSteps, because each step depends on the answer before it. Second
// results go through pointers that must not be NULL and are set on every path.
FrameSocketAction ClassifySocketMessage(DWORD dwMessageConnection, DWORD dwCurrentConnection,
                                        DWORD dwHeadWord1) {
  // Tested first, so a late closed event of an earlier connection is not taken for the loss of the
  // present one.
  if (dwMessageConnection != dwCurrentConnection) return FRAME_SOCKET_DROP;
  if (dwHeadWord1 == SOCKET_EVENT_CLOSED || dwHeadWord1 == SOCKET_EVENT_ERROR)
    return FRAME_SOCKET_LOST;
  return FRAME_SOCKET_NOTIFY;
}

CString MakeConnectionLostText(BOOL bGameRunning, BOOL bLookOn, LPCSTR pszWelcomeName,
                               LPCSTR pszPositionName, int* pnExtraHeight) {
  CString strText;
  if (bGameRunning && !bLookOn) {
    strText.Format("断线了！请尽快重入房间续玩。\r\n\r\n您的位置【%s_%s】。",
                   pszWelcomeName != NULL ? pszWelcomeName : "",
                   pszPositionName != NULL ? pszPositionName : "");
    *pnExtraHeight = 16;
  } else {
    strText = "与服务器连接断开。";
    *pnExtraHeight = 0;
  }
  return strText;
}

BOOL RunFrameClose(IFrameCloseSteps& steps) {
  // The order matters: a looker-on causes no query, and the player is asked only when a game runs.
  // Both ways to return FALSE come before LeaveSeat, the lobby status and the thread's stop, so a
  // refused close leaves those undone.
  if (!steps.IsLookOn() && steps.AskGameRunning() && !steps.ConfirmExit()) return FALSE;
  if (steps.IsRandomSeatRoom()) {
    CString strText;
    if (steps.AskLeave(strText)) {
      steps.ShowRefusal(strText);
      return FALSE;
    }
  } else {
    steps.LeaveSeat();
  }
  steps.SendLobbyStatus();
  steps.StopCommThread();
  return TRUE;
}

CString MakeConfirmExitText(BOOL bLeaveForbidden, int* pnStyle) {
  if (bLeaveForbidden) {
    *pnStyle = 0;
    return "生命不息，战斗不止，请继续游戏。\r\n(如果有玩家长时间不活动，请您等待2分钟后再退出)";
  }
  *pnStyle = 33;
  return "游戏还没有结束，现在退出要扣你分，还要扣你银子。确定退出吗？";
}

FrameSkinCommand ClassifySkinCommand(UINT nCommand, int* pnIndex) {
  *pnIndex = -1;
  if (nCommand == 20000) return FRAME_SKIN_DOWNLOAD;
  // 20001 gives index 0 and 20064 gives 63; otherwise the index stays -1.
  if (nCommand >= 20001 && nCommand <= 20064) {
    *pnIndex = (int)(nCommand - 20001);
    return FRAME_SKIN_CHOOSE;
  }
  return FRAME_SKIN_NONE;
}

BOOL ShouldSwitchSkin(LPCSTR pszChosen, BOOL bExists, LPCSTR pszCurrent) {
  if (pszChosen == NULL || *pszChosen == '\0' || !bExists) return FALSE;
  // GBK-aware: trail bytes of double-byte characters are not folded.
  return CString(pszChosen).CompareNoCase(pszCurrent != NULL ? pszCurrent : "") != 0;
}

POINT GetSkinMenuPoint(const RECT& rcFrame, int cxScreen, int nMenuOffset) {
  POINT pt;
  // A maximised frame can reach past the screen: right 1928 on a 1920 screen gives 1920.
  pt.x = rcFrame.right < cxScreen ? rcFrame.right : cxScreen;
  pt.y = rcFrame.top + nMenuOffset;
  return pt;
}

int ComputePlayerViewHeight(BOOL bHaveApp, BOOL bAnonymousPlayer, BOOL bSmallScreen,
                            int nMaxChairs) {
  if (!bHaveApp) return 0;
  if (bAnonymousPlayer) return bSmallScreen ? 72 : 104;
  // Two chairs give 32 * 2 + 72 = 136, or 88 on a small screen; six count as four and give 200.
  int nRows = nMaxChairs < 4 ? nMaxChairs : 4;
  return bSmallScreen ? 16 * nRows + 56 : 32 * nRows + 72;
}

RECT ComputeMaximisedRect(const RECT& rcWorkArea, int cxFrame, int cyFrame) {
  RECT rc = rcWorkArea;
  // A work area of 0, 0, 1920, 1040 with 8-pixel borders becomes -8, -8, 1928, 1048.
  rc.left -= cxFrame;
  rc.right += cxFrame;
  rc.top -= cyFrame;
  rc.bottom += cyFrame;
  return rc;
}
