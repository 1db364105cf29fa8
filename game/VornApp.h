// CVornApp: the game's application object. The framework's application with the game's code
// name, port and version; it owns the skin manager, the server connection with the game's
// requests, the notification handler and the game state, keeps the three user settings of
// section GAMESET and creates the main window once the framework has connected.
#pragma once

#include "framework/GameApp.h"
#include "game/GameHost.h"
#include "game/GameInfo.h"
#include "game/GameNotify.h"
#include "game/GameRequest.h"
#include "game/VornAppSettings.h"
#include "game/VornSkin.h"

class CMainFrame;

enum {
  VORN_DEFAULT_PORT = 31385,
  VORN_VERSION_MAJOR = 1,
  VORN_VERSION_MINOR = 3,
  VORN_DOC_TEMPLATE = 128,
};

class CVornApp : public CGameApp, public IVornGameHost
{
public:
  CVornApp();
  ~CVornApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;
  CGameNotifyHandler* GetNotifyHandler() override { return &m_notify; }
  CGameSkin* GetSkin() override { return &m_skin; }
  CGameConnection* GetConnection() override { return &m_request; }
  void* GetGameData() override { return &m_gameInfo.GetState(); }
  int GetGameDataSize() override { return (int)sizeof(GameStateRecord); }
  // No effect sound while Silence is set.
  void PlayGameSound(UINT nSoundId, DWORD dwFlags) override;
  // The card faces: without them the own hand would not show.
  BOOL CanShowTable() override;

  void ReadSettings();
  void WriteSettings();
  // The modal countdown box with "确定" and "取消": IDOK or IDCANCEL.
  int ShowTimedBox(LPCSTR pszText, int nSeconds, int nStyle) override;
  // The document template, the maximised frame titled with the room, raised, and announced
  // to the lobby link.
  BOOL CreateMainWindow();

  // ---- IVornGameHost ----
  CGameInfo* GetGameInfo() override { return &m_gameInfo; }
  int GetChairUserId(int nChair) override { return GetSeatUserId(nChair); }
  int GetClockPosition() override;
  CWnd* GetTablePane() override;

  CVornSkin& GetVornSkin() { return m_skin; }
  CGameRequest& GetRequest() { return m_request; }
  CGameNotify& GetNotify() { return m_notify; }
  CMainFrame* GetMainFrame();

  int GetSilence() const { return m_nSilence; }
  int GetBankerColor() const { return m_nBankerColor; }
  int GetRejectKanPaiAsk() const { return m_nRejectKanPaiAsk; }
  void SetSettings(int nSilence, int nBankerColor, int nRejectKanPaiAsk)
  {
    m_nSilence = nSilence;
    m_nBankerColor = nBankerColor;
    m_nRejectKanPaiAsk = nRejectKanPaiAsk;
  }

protected:
  CVornSkin m_skin;
  int m_nSilence;
  int m_nBankerColor;
  int m_nRejectKanPaiAsk;
  CGameRequest m_request;
  CGameNotify m_notify;
  CGameInfo m_gameInfo;

  DECLARE_MESSAGE_MAP()
};

// The application object as the game's, or null.
CVornApp* GetVornApp();
