// CVornApp: construction, start-up with the settings and the main window, and the services the
// game's parts reach through the application.
#include "game/VornApp.h"

#include "framework/FrameworkDrawing.h"
#include "framework/GameDoc.h"
#include "framework/GameView.h"
#include "game/CardFaceLibrary.h"
#include "game/GamePaneCalls.h"
#include "game/MainFrame.h"

#include <cstring>

// Carries the application from its settings through start-up to shutdown. InitInstance reads the
// settings, lets the framework initialise and then builds the main window from a document
// template; ExitInstance writes the settings back. The frame is looked up again on each call, so
// the pane getter returns null while there is none.
BEGIN_MESSAGE_MAP(CVornApp, CGameApp)
END_MESSAGE_MAP()

CVornApp::CVornApp()
    : CGameApp("vorn", VORN_DEFAULT_PORT, VORN_VERSION_MAJOR, VORN_VERSION_MINOR),
      m_nSilence(0), m_nBankerColor(0), m_nRejectKanPaiAsk(0) {
  m_gameInfo.SetRoundRunning(FALSE);
}

CVornApp::~CVornApp() {}

// Null when there is no application object or it is of another class.
CVornApp* GetVornApp() { return dynamic_cast<CVornApp*>(AfxGetApp()); }

BOOL CVornApp::InitInstance() {
  // Read before anything can fail: MFC calls ExitInstance even after a failed InitInstance, and
  // unread settings would put the constructor's zeros into the file.
  ReadSettings();
  if (!CGameApp::InitInstance())
    return FALSE;
  return CreateMainWindow();
}

int CVornApp::ExitInstance() {
  WriteSettings();
  return CGameApp::ExitInstance();
}

void CVornApp::PlayGameSound(UINT nSoundId, DWORD dwFlags) {
  if (m_nSilence != 0)
    return;
  PlayResourceSoundEx(nSoundId, dwFlags);
}

BOOL CVornApp::CanShowTable() { return CheckCardFaceLibrary(); }

void CVornApp::ReadSettings() {
  VornSettings settings;
  ReadVornSettings(GetAppIniPath(), settings);
  SetSettings(settings.nSilence, settings.nBankerColor, settings.nRejectKanPaiAsk);
}

void CVornApp::WriteSettings() {
  // Filled by position, so the order must follow the fields of VornSettings.
  VornSettings settings = {m_nSilence, m_nBankerColor, m_nRejectKanPaiAsk};
  WriteVornSettings(GetAppIniPath(), settings);
}

int CVornApp::ShowTimedBox(LPCSTR pszText, int nSeconds, int nStyle) {
  // The address is that of the parameter, so a countdown on it leaves the caller's value alone.
  return CountdownBox(pszText, "确定", "取消", &nSeconds, nStyle);
}

BOOL CVornApp::CreateMainWindow() {
  CSingleDocTemplate* pTemplate =
      new CSingleDocTemplate(VORN_DOC_TEMPLATE, RUNTIME_CLASS(CGameDoc), RUNTIME_CLASS(CMainFrame),
                             RUNTIME_CLASS(CGameView));
  // The application now owns the template and deletes it at exit.
  AddDocTemplate(pTemplate);

  CCommandLineInfo cmdInfo;
  CWinApp::ParseCommandLine(cmdInfo);  // the framework's own reads the lobby's fields
  // Forced to a new document with no file name, so that the lobby's arguments are not opened as a
  // file.
  cmdInfo.m_nShellCommand = CCommandLineInfo::FileNew;
  cmdInfo.m_strFileName.Empty();
  m_nCmdShow = SW_SHOWMAXIMIZED;
  // This call creates document, frame and view; the window calls below need m_pMainWnd to be set
  // by it.
  if (!ProcessShellCommand(cmdInfo) || m_pMainWnd == NULL)
    return FALSE;

  if (CMainFrame* pFrame = GetMainFrame())
    pFrame->ShowMaximised();
  m_pMainWnd->UpdateWindow();
  m_pMainWnd->SetForegroundWindow();
  m_pMainWnd->SetWindowText(GetRoomName());
  // Top-most and at once not again: raises the window above the others.
  m_pMainWnd->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  m_pMainWnd->SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // Comes last, when the window handle exists and the frame is titled and shown.
  NotifyLobbyStarted(m_pMainWnd->GetSafeHwnd());
  return TRUE;
}

CMainFrame* CVornApp::GetMainFrame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

CWnd* CVornApp::GetTablePane() {
  CMainFrame* pFrame = GetMainFrame();
  return pFrame != NULL ? pFrame->GetTablePane() : NULL;
}

int CVornApp::GetClockPosition() { return SeatClockPosition(); }
