// The application's start-up order, connect sequence, texts and paths, free of windows.
#include "framework/GameAppCore.h"

#include "net/DailyLog.h"

#include <cstdint>
#include <cstring>

// Runs start-up, connecting and shutdown as fixed sequences over step interfaces: the caller's
// objects do the work, while this code decides the order and when to stop. Start-up ends at the
// first step that answers FALSE and undoes nothing itself; the server connection comes last, once
// the comm thread has started. The remaining functions build texts and paths or read reply words
// from their arguments. Path makers join strings as given, so a folder must already end in a
// backslash.
BOOL RunAppStartup(IAppStartupSteps& steps) {
  if (!steps.OpenLog()) return FALSE;
  if (!steps.LoadSkin()) return FALSE;
  if (!steps.ParseCommandLine()) return FALSE;
  if (!steps.EnableControls()) return FALSE;
  if (!steps.RegisterSocketClass()) return FALSE;
  if (!steps.InitSockets()) return FALSE;
  if (!steps.LoadRichEdit()) return FALSE;
  if (!steps.StartCommThread()) return FALSE;
  return steps.ConnectToServer();
}

// No step's result is looked at, so one cannot hold back the next. The log closes second; the last
// two steps run with it closed.
void RunAppShutdown(IAppShutdownSteps& steps) {
  steps.UnloadSkin();
  steps.CloseLog();
  steps.UnregisterSocketClass();
  steps.StopCommThread();
}

CString MakeConnectFailText(BOOL bProxyFailed, LPCSTR pszProxyHost) {
  CString strText;
  if (bProxyFailed)
    strText.Format("无法连接代理服务器【%s】，请检查设置是否正确。",
                   pszProxyHost != NULL ? pszProxyHost : "");
  else
    strText = "无法连接游戏服务器，请稍后再试。";
  return strText;
}

// Success hides the wait text. Both failures, no connection and a refused version, share the tail
// below, which needs strText filled: by MakeConnectFailText or by CheckVersion.
BOOL RunAppConnect(IAppConnectSteps& steps) {
  steps.ShowWaitText("正在连接游戏服务器......", TRUE);
  CString strText;
  BOOL bProxyFailed = FALSE;
  if (!steps.Connect(&bProxyFailed)) {
    strText = MakeConnectFailText(bProxyFailed, bProxyFailed ? (LPCSTR)steps.GetProxyHost() : "");
  } else if (steps.CheckVersion(strText)) {
    steps.ShowWaitText(NULL, FALSE);
    return TRUE;
  }
  LogPrintf("start-up: %s", (LPCSTR)strText);
  steps.ShowWaitText(strText, TRUE);
  // Keeps the failure text readable for three seconds before the lobby is told and start-up ends.
  steps.Wait(3000);
  steps.ReportFailureToLobby();
  return FALSE;
}

BOOL IsSmallScreenHeight(int nScreenHeight) { return nScreenHeight <= 600; }

// The byte count of the first nMax bytes of psz that ends on a whole character.
static int WholeCharacterPrefix(LPCSTR psz, int nMax) {
  int n = 0;
  while (psz[n] != '\0') {
    int nStep = ((BYTE)psz[n] >= 0x81 && psz[n + 1] != '\0') ? 2 : 1;
    if (n + nStep > nMax) break;
    n += nStep;
  }
  return n;
}

CString MakeOpenUrlWaitText(LPCSTR pszAddress) {
  if (pszAddress == NULL) pszAddress = "";
  // The limit of 32 counts bytes: 31 single bytes followed by a double-byte character show as 31,
  // as half a character would garble the text.
  CString strShown(pszAddress, WholeCharacterPrefix(pszAddress, 32));
  CString strText;
  strText.Format("正在打开%s...", (LPCSTR)strShown);
  return strText;
}

static int32_t ReadInt32(const BYTE* p) {
  // Joining single bytes works at any alignment. The unsigned casts keep the top byte's shift out
  // of the sign bit; E8 03 00 00 gives 1000.
  return (int32_t)((uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) |
                   ((uint32_t)p[3] << 24));
}

BOOL ReadSilverReply(const BYTE* pData, int nLength, int* pnCarried, int* pnLimit) {
  // The limit at offset 12 ends at byte 16, hence the minimum. On FALSE both outputs stay
  // untouched; on TRUE they are written unchecked, so neither may be null.
  if (pData == NULL || nLength < 16) {
    LogPrintf("silver reply: %d bytes, too short for the silver and the limit", nLength);
    return FALSE;
  }
  *pnCarried = ReadInt32(pData + 8);
  *pnLimit = ReadInt32(pData + 12);
  return TRUE;
}

CString MakeSilverNoticeText(BOOL bTooMuch) {
  return bTooMuch ? CString("客官，您的银子也太多了，快去存起来吧！")
                  : CString("客官您的银子不够啦，取点银子再来吧！");
}

// bTooMuch must match the values, as it picks the direction of the subtraction: 1200 carried
// against a limit of 1000 gives 200 too much. The cast widens the first operand before
// subtracting, so even 2000000000 minus -2000000000 does not overflow.
CString MakeSilverQuestionText(BOOL bTooMuch, int nCarried, int nLimit) {
  CString strText;
  // The differences are formed in 64 bits: the values come from the server.
  if (bTooMuch)
    strText.Format("本房间最多可携带银子%d两\r\n您携带了%d两\r\n仍超了%lld两,是否将银子存入保险箱？",
                   nLimit, nCarried, (long long)nCarried - nLimit);
  else
    strText.Format("本房间最少需携带银子%d两\r\n您只携带了%d两\r\n仍少了%lld两,是否从保险箱划银？",
                   nLimit, nCarried, (long long)nLimit - nCarried);
  return strText;
}

CString MakeAppIniPath(LPCSTR pszAppDir, LPCSTR pszAppName) {
  CString s;
  s.Format("%s%s.ini", pszAppDir, pszAppName);
  return s;
}

CString MakeTempDirPath(LPCSTR pszAppDir) {
  CString s;
  s.Format("%stemp\\", pszAppDir);
  return s;
}

CString MakeLobbyIniPath(LPCSTR pszLobbyDir) {
  CString s;
  s.Format("%s%s.ini", pszLobbyDir, "VaraVavu");
  return s;
}

CString MakeUserDataPath(LPCSTR pszLobbyDir, int nUserId) {
  CString s;
  s.Format("%susers\\%d.dat", pszLobbyDir, nUserId);
  return s;
}

CString MakePortraitDirPath(LPCSTR pszLobbyDir) {
  CString s;
  s.Format("%sShare\\Image\\portrait\\", pszLobbyDir);
  return s;
}

CString MakeAdvertUrl(LPCSTR pszSetting, LPCSTR pszWebBase, int nGameId) {
  CString strSetting(pszSetting != NULL ? pszSetting : "");
  strSetting.TrimRight(' ');
  strSetting.TrimLeft(' ');
  // A setting of blanks alone counts as empty and falls through to the room's page, where the
  // format supplies the slash after the base.
  if (!strSetting.IsEmpty()) return strSetting;
  CString s;
  s.Format("%s/advert/window/%d/index.htm", pszWebBase != NULL ? pszWebBase : "", nGameId);
  return s;
}

// Unlike MakeAdvertUrl this adds no slash after the base and has no fallback for null, so
// pszPortal must end in a slash.
CString MakeSkinDownloadUrl(LPCSTR pszPortal, LPCSTR pszAppName) {
  CString s;
  s.Format("%sskin/%s/", pszPortal, pszAppName);
  return s;
}

// The result is the number of the sound list, or -1 for neither. Only the first character decides,
// so "10" goes to list 1; an empty name gives -1.
int ClassifySoundFolder(LPCSTR pszName, BOOL bDirectory) {
  if (!bDirectory || pszName == NULL) return -1;
  if (strcmp(pszName, ".") == 0 || strcmp(pszName, "..") == 0) return -1;
  if (pszName[0] == '0') return 0;
  if (pszName[0] == '1') return 1;
  return -1;
}
