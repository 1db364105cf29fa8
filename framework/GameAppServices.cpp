// CGameApp's services: web pages through the browser worker, the sound folders, the silver
// replies and leaving the table.
#include "framework/GameApp.h"

#include "framework/CountdownBox.h"
#include "framework/FrameworkHelpers.h"
#include "framework/FrameworkMessages.h"
#include "framework/GameAppCore.h"
#include "framework/GameConnection.h"
#include "net/DailyLog.h"

#include <cstring>
#include <process.h>

// Opens the address in Internet Explorer, else in the user's browser, then hands the block to
// the window that asked (which frees it), or frees it when that window is gone.
static unsigned __stdcall BrowserThread(void* pParam) {
  BrowserRequest* pRequest = (BrowserRequest*)pParam;
  CGameApp* pApp = GetGameApp();
  if (pApp != NULL) pApp->BeginWaitCursor();
  OpenWebAddress(pRequest->szUrl);
  if (pApp != NULL) pApp->EndWaitCursor();
  if (pRequest->hWnd == NULL || !PostMessageA(pRequest->hWnd, WM_BROWSER_DONE, (WPARAM)pRequest, 0))
    delete pRequest;
  return 0;
}

void CGameApp::OpenUrl(LPCSTR pszAddress, BOOL bNeedSign) {
  if (pszAddress == NULL) pszAddress = "";
  CWaitCursor wait;
  ShowWaitTextFor(MakeOpenUrlWaitText(pszAddress), APP_OPEN_URL_SECONDS);
  BrowserRequest* pRequest = new BrowserRequest;
  memset(pRequest, 0, sizeof(*pRequest));
  CWnd* pMain = AfxGetMainWnd();
  pRequest->hWnd = pMain != NULL ? pMain->GetSafeHwnd() : NULL;
  CString strUrl = MakeSignedUrl(pszAddress, bNeedSign);
  lstrcpynA(pRequest->szUrl, strUrl, sizeof(pRequest->szUrl));
  uintptr_t hThread = _beginthreadex(NULL, 0, BrowserThread, pRequest, 0, NULL);
  if (hThread == 0) {
    LogPrintf("browser: the worker thread did not start");
    delete pRequest;
    ShowWaitText(NULL, FALSE);
    return;
  }
  CloseHandle((HANDLE)hThread);
}

void CGameApp::ListSoundFolders(CStringList& list0, CStringList& list1) {
  char szDir[MAX_PATH];
  if (GetAppDir(szDir, sizeof(szDir)) == 0) return;
  CString strPattern;
  strPattern.Format("%sSound\\*.*", szDir);
  WIN32_FIND_DATAA find;
  HANDLE hFind = FindFirstFileA(strPattern, &find);
  if (hFind == INVALID_HANDLE_VALUE) return;
  do {
    BOOL bDir = (find.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    switch (ClassifySoundFolder(find.cFileName, bDir)) {
      case 0: list0.AddTail(find.cFileName); break;
      case 1: list1.AddTail(find.cFileName); break;
      default: break;
    }
  } while (FindNextFileA(hFind, &find));
  FindClose(hFind);
}

// The two silver replies share their handling: a notice that ends the table when the safe box
// cannot be used, else the question whether to move silver through it.
static void OnSilverReply(CGameApp* pApp, const BYTE* pData, int nLength, BOOL bTooMuch) {
  int nCarried = 0, nLimit = 0;
  if (!ReadSilverReply(pData, nLength, &nCarried, &nLimit)) return;
  int nSeconds = 10;
  if (!pApp->CanUseSafeBox()) {
    pApp->ShowCountdownNotice(MakeSilverNoticeText(bTooMuch), "确定", "取消", &nSeconds, 65);
    return;
  }
  if (pApp->CountdownBox(MakeSilverQuestionText(bTooMuch, nCarried, nLimit), "确定", "取消",
                         &nSeconds, 33) == IDOK)
    pApp->TransferSafeBoxSilver(nLimit);
}

void CGameApp::OnSilverTooLittle(const BYTE* pData, int nLength) {
  OnSilverReply(this, pData, nLength, FALSE);
}

void CGameApp::OnSilverTooMuch(const BYTE* pData, int nLength) {
  OnSilverReply(this, pData, nLength, TRUE);
}
