// The calls on the player pane (CPlayerView).
#include "game/GamePaneCalls.h"

#include "framework/GamePlayerView.h"
#include "game/MainFrame.h"
#include "game/PlayerView.h"
#include "game/VornApp.h"

#include <cstring>

namespace {
CPlayerView* Player() {
  CVornApp* pApp = GetVornApp();
  CMainFrame* pFrame = pApp != NULL ? pApp->GetMainFrame() : NULL;
  return pFrame != NULL ? dynamic_cast<CPlayerView*>(pFrame->GetPlayerPane()) : NULL;
}
}  // namespace

CRuntimeClass* GetPlayerPaneClass() { return RUNTIME_CLASS(CPlayerView); }

// Tests for the framework's base class, so any pane derived from it is accepted; others give NULL.
CGamePlayerView* AsFrameworkPlayerView(CWnd* pPane) {
  return dynamic_cast<CGamePlayerView*>(pPane);
}

void PlayerOnGameResult(const BYTE* p, int n) {
  CPlayerView* pPlayer = Player();
  // A payload shorter than a whole record is dropped, so the copy below never reads past its end.
  if (pPlayer == NULL || p == NULL || n < (int)sizeof(GameResultRecord)) return;
  GameResultRecord result;
  // Copied into a local because the raw bytes need not be aligned for the record. The pane gets a
  // pointer that is valid only during this call.
  memcpy(&result, p, sizeof(result));
  pPlayer->OnGameResult(&result);
}
void PlayerShowLookOnRequest(int nUserId) { if (CPlayerView* v = Player()) v->ShowLookOnRequest(nUserId); }
void PlayerClearAllowedLookers() { if (CPlayerView* v = Player()) v->ClearLookOnAllowed(); }
void PlayerShowExitRequest(int nRequesterId, const char* pszReason64) {
  if (CPlayerView* v = Player()) v->ShowExitRequest(nRequesterId, pszReason64);
}
void PlayerRefillSeats() { if (CPlayerView* v = Player()) v->RefillSeats(); }
void PlayerSendEntered() { SendGameEntered(Player()); }
