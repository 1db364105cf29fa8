// The blank stand-in of the chat pane.
#include "game/ChatView2.h"

#include "res/dialogs/GamePanesResource.h"

// Fills its client area with white in the erase handler and uses no game state.
IMPLEMENT_DYNCREATE(CChatView2, CGameFormView)

BEGIN_MESSAGE_MAP(CChatView2, CGameFormView)
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CChatView2::CChatView2() : CGameFormView(IDD_GAME_CHAT_VIEW2) {}

CChatView2::~CChatView2() {}

BOOL CChatView2::OnEraseBkgnd(CDC* pDC)
{
  CRect rc;
  GetClientRect(&rc);
  pDC->FillSolidRect(&rc, RGB(255, 255, 255));
  // TRUE tells Windows that the background is already erased.
  return TRUE;
}
