// The player pane's place while this tree has no player pane: a blank pane, and the calls on
// it skipped.
#include "game/GamePaneCalls.h"

#include "afx/afxext.h"

namespace {
class CBlankPlayerPane : public CView
{
  DECLARE_DYNCREATE(CBlankPlayerPane)
protected:
  void OnDraw(CDC* pDC) override {}
};
IMPLEMENT_DYNCREATE(CBlankPlayerPane, CView)
}  // namespace

CRuntimeClass* GetPlayerPaneClass() { return RUNTIME_CLASS(CBlankPlayerPane); }
CGamePlayerView* AsFrameworkPlayerView(CWnd* pPane) { return NULL; }
void PlayerOnGameResult(const BYTE* p, int n) {}
void PlayerShowLookOnRequest(int nUserId) {}
void PlayerClearAllowedLookers() {}
void PlayerShowExitRequest(int nRequesterId, const char* pszReason64) {}
void PlayerRefillSeats() {}
void PlayerSendEntered() {}
