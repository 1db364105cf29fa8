// CGameFrameWnd's skin menu and skin switch.
#include "framework/GameFrameWnd.h"

#include "framework/GameApp.h"
#include "framework/GameCommThread.h"
#include "framework/GameFrameWndCore.h"
#include "framework/GameSkin.h"
#include "framework/GameSkinLibrary.h"
#include "framework/WaitDlg.h"

#include <cstring>

// Carries a skin change from the menu to the repainted frame in separate steps. OnSkinMenu shows
// the menu under the rectangle passed in wParam and posts the picked command, so the menu call has
// ended before the command is handled. OnSkinCommand either opens the download address or stores
// the chosen path, minimizes the frame and starts a timer. SwitchSkin does the change itself and
// restores the frame at the end.
LRESULT CGameFrameWnd::OnSkinMenu(WPARAM wParam, LPARAM lParam) {
  CGameApp* pApp = GetGameApp();
  CGameSkin* pSkin = pApp != NULL ? pApp->GetSkin() : NULL;
  const RECT* pRect = (const RECT*)wParam;
  if (pSkin == NULL || pRect == NULL) return 1;
  CRect rcFrame;
  GetWindowRect(&rcFrame);
  POINT pt = GetSkinMenuPoint(rcFrame, GetSystemMetrics(SM_CXSCREEN), pRect->bottom);
  UINT nCommand = pSkin->TrackSkinMenu(pt.x, pt.y, GetSkinMenuOwner());
  if (nCommand > 0) PostMessage(WM_SKIN_COMMAND, nCommand, 0);
  return 1;
}

LRESULT CGameFrameWnd::OnSkinCommand(WPARAM wParam, LPARAM lParam) {
  CGameApp* pApp = GetGameApp();
  if (pApp == NULL) return 0;
  CWaitCursor wait;
  int nIndex = -1;
  switch (ClassifySkinCommand((UINT)wParam, &nIndex)) {
    case FRAME_SKIN_DOWNLOAD:
      pApp->OpenUrl(pApp->GetSkinDownloadUrl(), FALSE);
      break;
    case FRAME_SKIN_CHOOSE: {
      CGameSkin* pSkin = pApp->GetSkin();
      CString strPath;
      if (pSkin == NULL || !pSkin->GetListedSkin(nIndex, strPath)) break;
      BOOL bExists = GetFileAttributesA(strPath) != INVALID_FILE_ATTRIBUTES;
      // Every refusal comes before the minimize, so a missing file or a path that need not be
      // switched leaves the frame as it was.
      if (!ShouldSwitchSkin(strPath, bExists, pSkin->GetSkinPath())) break;
      ShowWindow(SW_MINIMIZE);
      pSkin->SetChosenSkinPath(strPath);
      // The path must be stored before the timer starts, because the timer message carries only
      // its id.
      SetTimer(FRAME_TIMER_SKIN, 1, NULL);
      break;
    }
    case FRAME_SKIN_NONE:
      break;
  }
  return 0;
}

void CGameFrameWnd::SwitchSkin(LPCSTR pszSkinPath) {
  CGameApp* pApp = GetGameApp();
  CGameSkin* pSkin = pApp != NULL ? pApp->GetSkin() : NULL;
  if (pSkin != NULL && pszSkinPath != NULL) {
    pSkin->SetSkinPath(pszSkinPath);
    // The wait window reloads its pictures and colours; it frees the copy.
    CGameCommThread* pThread = CGameApp::GetCommThread();
    HWND hWait = pThread != NULL ? pThread->GetWaitWnd() : NULL;
    if (hWait != NULL && ::IsWindow(hWait)) {
      char* pszCopy = new char[WAIT_SKIN_PATH_SIZE];
      memset(pszCopy, 0, WAIT_SKIN_PATH_SIZE);
      // Cuts a longer path to WAIT_SKIN_PATH_SIZE - 1 characters and terminates it.
      lstrcpynA(pszCopy, pszSkinPath, WAIT_SKIN_PATH_SIZE);
      ::SendMessageA(hWait, WM_SKIN_COMMAND, (WPARAM)pszCopy, 0);
    }
    CSkinLibrary::Switch(pszSkinPath);
    ApplySkin();
  }
  // Outside the if on purpose: a frame minimized by OnSkinCommand comes back even when there is no
  // skin object or path.
  ShowWindow(SW_RESTORE);
  CRect rc;
  GetWindowRect(&rc);
  SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.Width(), rc.Height()));
}
