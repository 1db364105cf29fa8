// The stand-in lobby's start-up and end.
#include "standin/lobby/LobbyApp.h"
#include "controls/HostFilter.h"
#include "framework/FrameworkHelpers.h"
#include "net/DailyLog.h"
#include "standin/lobby/LobbyWnd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

CLobbyApp theApp;

namespace {
void Wipe(BYTE* p, size_t n) {
  volatile BYTE* pb = p;
  while (n--) *pb++ = 0;
}
}  // namespace

CLobbyApp::CLobbyApp() : CWinApp("vorn_lobby"), m_pLobbyWnd(nullptr), m_nExitCode(0) {}

BOOL CLobbyApp::Fail(LPCSTR pszReason) {
  m_log.WriteF("lobby cannot start: %s", pszReason);
  LogPrintf("stand-in lobby cannot start: %s", pszReason);
  fprintf(stderr, "vorn_lobby: %s\n", pszReason);
  m_nExitCode = 2;
  return FALSE;
}

BOOL CLobbyApp::InitInstance() {
  LogOpen("Lobby", LOG_DEFAULT_FLAGS);
  if (!m_folder.Init()) return Fail("the program's folder is unknown");
  if (m_folder.GetProgramPath().GetLength() > LOBBY_PATH_MAX)
    return Fail("the program's path is longer than fenu.ini can name");
  // The message log opens as soon as its path is known, so a setting that is not valid is
  // recorded there too.
  CString strError;
  BOOL bSettings = m_settings.LoadIni(m_folder.GetPath() + "lobby.ini", strError) &&
                   m_settings.ParseArgs(__argc, __argv, strError) &&
                   m_settings.Validate(strError);
  CString strLog = m_settings.m_strMessageLog;
  if (strLog.IsEmpty()) strLog = m_folder.GetPath() + "lobby-messages.log";
  if (!m_log.Open(strLog)) return Fail(CString("cannot write the message log ") + strLog);
  if (!bSettings) return Fail(strError);

  BYTE abLobbyKey[LOBBY_KEY_BYTES];
  BYTE abListKey[DOMAIN_KEY_BYTES];
  if (!LoadLobbyKey(m_settings.m_strKeyFile, abLobbyKey))
    return Fail(CString("no lobby key ([Keys] Lobby) in ") + m_settings.m_strKeyFile);
  if (!CHostFilter::LoadDomainListKey(m_settings.m_strKeyFile, abListKey)) {
    Wipe(abLobbyKey, sizeof(abLobbyKey));
    return Fail(CString("no domain list key ([Keys] DomainList) in ") + m_settings.m_strKeyFile);
  }
  int nShareFiles = 0;
  BOOL bLaidOut = m_folder.LayOut(m_settings, abListKey, &nShareFiles, strError) &&
                  m_folder.WriteFenuIni(strError);
  Wipe(abListKey, sizeof(abListKey));
  if (!bLaidOut) {
    Wipe(abLobbyKey, sizeof(abLobbyKey));
    return Fail(strError);
  }

  m_pLobbyWnd = new CLobbyWnd(m_settings, m_log, abLobbyKey);
  Wipe(abLobbyKey, sizeof(abLobbyKey));
  if (!m_pLobbyWnd->CreateLobbyWindow()) {
    delete m_pLobbyWnd;
    m_pLobbyWnd = nullptr;
    strError.Format("the lobby window cannot be made: error %lu", (unsigned long)GetLastError());
    return Fail(strError);
  }
  m_pMainWnd = m_pLobbyWnd;
  CString strLine;
  strLine.Format("lobby started wnd=%d folder=%s share-files=%d", (int)(LONG_PTR)m_pLobbyWnd->m_hWnd,
                 (LPCSTR)m_folder.GetPath(), nShareFiles);
  m_pLobbyWnd->Record(strLine);
  if (m_settings.m_strClient.IsEmpty()) {
    m_pLobbyWnd->Record("no client to start: the lobby waits until it is closed");
  } else if (GetFileAttributesA(m_settings.m_strClient) == INVALID_FILE_ATTRIBUTES) {
    strLine.Format("the client %s is not built: the lobby waits until it is closed",
                   (LPCSTR)m_settings.m_strClient);
    m_pLobbyWnd->Record(strLine);
  } else if (!m_pLobbyWnd->StartClient()) {
    return Fail("the client cannot be started");
  }
  return TRUE;
}

int CLobbyApp::ExitInstance() {
  if (m_pLobbyWnd != nullptr) {
    if (m_pLobbyWnd->m_hWnd != nullptr) m_pLobbyWnd->DestroyWindow();
    m_log.Write("lobby ended");
    delete m_pLobbyWnd;
    m_pLobbyWnd = nullptr;
  }
  m_pMainWnd = nullptr;
  m_log.Close();
  LogClose();
  int nCode = CWinApp::ExitInstance();
  return m_nExitCode != 0 ? m_nExitCode : nCode;
}
