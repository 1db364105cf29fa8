// CGameApp start-up and shutdown: the steps in their order, the comm thread and its wait
// window, and the connection to the game server with the version check.
#include "framework/GameApp.h"

#include "afx/AfxSocket.h"
#include "controls/RichEditLoader.h"
#include "framework/FrameworkHelpers.h"
#include "framework/GameAppCore.h"
#include "framework/GameCommThread.h"
#include "framework/GameConnection.h"
#include "framework/GameAppSkin.h"
#include "net/DailyLog.h"
#include "net/PacketSocket.h"

namespace {

// The start-up steps on the application object.
class CAppStartup : public IAppStartupSteps {
public:
  explicit CAppStartup(CGameApp* pApp) : m_pApp(pApp) {}
  BOOL OpenLog() override {
    LogOpen("Game", APP_LOG_FLAGS);
    return TRUE;
  }
  BOOL LoadSkin() override {
    LoadAppSkin(m_pApp->GetSkin());
    return TRUE;
  }
  BOOL ParseCommandLine() override { return m_pApp->ParseCommandLine(); }
  BOOL EnableControls() override {
    AfxEnableControlContainer();
    m_pApp->Enable3dControls();
    return TRUE;
  }
  BOOL RegisterSocketClass() override { return CPacketSocket::RegisterSocketWindowClass(); }
  BOOL InitSockets() override {
    if (AfxSocketInit()) return TRUE;
    AfxMessageBox("Windows通信端口初始化失败。", MB_OK | MB_ICONSTOP);
    return FALSE;
  }
  BOOL LoadRichEdit() override { return InitRichEdit20(); }
  BOOL StartCommThread() override { return m_pApp->StartCommThread(); }
  BOOL ConnectToServer() override { return m_pApp->ConnectToServer(); }

private:
  CGameApp* m_pApp;
};

class CAppShutdown : public IAppShutdownSteps {
public:
  explicit CAppShutdown(CGameApp* pApp) : m_pApp(pApp) {}
  void UnloadSkin() override { UnloadAppSkin(m_pApp->GetSkin()); }
  void CloseLog() override { LogClose(); }
  void UnregisterSocketClass() override { CPacketSocket::UnregisterSocketWindowClass(); }
  void StopCommThread() override { m_pApp->StopCommThread(); }

private:
  CGameApp* m_pApp;
};

// The connect sequence on the game's connection.
class CAppConnect : public IAppConnectSteps {
public:
  CAppConnect(CGameApp* pApp, CGameConnection* pConnection, CGameCommThread* pThread)
      : m_pApp(pApp), m_pConnection(pConnection), m_pThread(pThread) {}
  void ShowWaitText(LPCSTR pszText, BOOL bShow) override { m_pApp->ShowWaitText(pszText, bShow); }
  BOOL Connect(BOOL* pbProxyFailed) override {
    if (m_pConnection == NULL) {
      LogPrintf("start-up: the game offers no server connection");
      return FALSE;
    }
    m_pConnection->SetKeyFile(m_pApp->GetKeyFilePath());
    m_pConnection->LoadProxySettings(m_pApp->GetLobbyIniPath());
    if (!m_pConnection->SetupCodec()) return FALSE;
    m_pConnection->SetNotifyThread(m_pThread != NULL ? m_pThread->m_nThreadID : 0);
    int nProxyFailed = 0;
    CString strHost = m_pApp->GetServerHost();
    BOOL bOk = m_pConnection->Connect(strHost, strHost, m_pApp->GetServerPort(), &nProxyFailed);
    *pbProxyFailed = nProxyFailed != 0;
    return bOk;
  }
  CString GetProxyHost() override {
    return m_pConnection != NULL ? m_pConnection->GetProxyHost() : CString();
  }
  BOOL CheckVersion(CString& strText) override {
    int nMajor = 0, nMinor = 0;
    BOOL bOk = m_pConnection->CheckVersion(strText, &nMajor, &nMinor);
    m_pApp->SetRequiredVersion(nMajor, nMinor);
    return bOk;
  }
  void Wait(DWORD dwMilliseconds) override { Sleep(dwMilliseconds); }
  void ReportFailureToLobby() override { m_pApp->SendLobbyStatus(NULL); }

private:
  CGameApp* m_pApp;
  CGameConnection* m_pConnection;
  CGameCommThread* m_pThread;
};

}  // namespace

BOOL CGameApp::InitInstance() {
  CAppStartup steps(this);
  return RunAppStartup(steps);
}

int CGameApp::ExitInstance() {
  CAppShutdown steps(this);
  RunAppShutdown(steps);
  return CWinApp::ExitInstance();
}

CGameCommThread* CGameApp::GetCommThread() { return s_pCommThread; }

BOOL CGameApp::StartCommThread() {
  // The lobby key is read before the wait window can take a sign reply.
  if (!LoadLobbyKey(GetKeyFilePath(), m_abLobbyKey))
    LogPrintf("start-up: no lobby key; the lobby's blocks cannot be read");
  s_pCommThread = ::StartCommThread(this);
  if (s_pCommThread != NULL) {
    // The object stays until StopCommThread: the thread also ends by itself when something
    // closes its hidden window (ending the task closes every top-level window), and it must
    // not free itself under the pointer kept here.
    s_pCommThread->m_bAutoDelete = FALSE;
    return TRUE;
  }
  AfxMessageBox("通讯线程创建失败。", MB_OK | MB_ICONSTOP);
  return FALSE;
}

void CGameApp::StopCommThread() {
  if (s_pCommThread == NULL) return;
  CGameCommThread* pThread = s_pCommThread;
  // Ended by itself (also when it had ended before): the object is freed here; a thread that
  // had to be terminated was freed by the stop.
  if (::StopCommThread(s_pCommThread, 1000)) delete pThread;
  s_pCommThread = NULL;
}

void CGameApp::ShowWaitText(LPCSTR pszText, BOOL bShow) {
  if (s_pCommThread == NULL) return;
  PostWaitText(s_pCommThread, bShow ? (pszText != NULL ? pszText : "") : NULL, 0);
}

BOOL CGameApp::ShowWaitTextFor(LPCSTR pszText, int nSeconds) {
  if (s_pCommThread == NULL) return FALSE;
  return PostWaitText(s_pCommThread, pszText != NULL ? pszText : "", nSeconds);
}

BOOL CGameApp::ConnectToServer() {
  CAppConnect steps(this, GetConnection(), s_pCommThread);
  return RunAppConnect(steps);
}

void CGameApp::CloseConnection() {
  CGameConnection* pConnection = GetConnection();
  if (pConnection != NULL) pConnection->Disconnect();
}
