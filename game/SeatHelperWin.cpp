// The members of CSeatHelper that read the application: the own chair and the table pane.
#include "game/SeatHelper.h"

#include "afx/afxwin.h"
#include "framework/GameConnection.h"
#include "game/GameHost.h"

namespace {
// Connects the chair mappings and table measurements to the running application. OwnChair yields
// -1 when the application object is absent or lacks the connection interface, and both mappings
// then answer -1 for any input.
int OwnChair() {
  IGameConnectionApp* pApp = dynamic_cast<IGameConnectionApp*>(AfxGetApp());
  return pApp != NULL ? pApp->GetChair() : -1;
}
}  // namespace

int CSeatHelper::ChairToScreen(int nChair) { return ChairToScreenOf(OwnChair(), nChair); }

int CSeatHelper::ScreenToChair(int nPosition) { return ScreenToChairOf(OwnChair(), nPosition); }

CWnd* CSeatHelper::FindTableView() {
  IVornGameHost* pHost = GetVornHost();
  return pHost != NULL ? pHost->GetTablePane() : NULL;
}

int CSeatHelper::GetTableWidth() {
  CWnd* pTable = FindTableView();
  // The pane object can exist without a window; GetClientRect needs the window, so the size counts
  // as 0 until there is one.
  if (pTable == NULL || pTable->GetSafeHwnd() == NULL)
    return 0;
  CRect rect;
  pTable->GetClientRect(&rect);
  return rect.Width();
}

int CSeatHelper::GetTableHeight() {
  CWnd* pTable = FindTableView();
  if (pTable == NULL || pTable->GetSafeHwnd() == NULL)
    return 0;
  CRect rect;
  pTable->GetClientRect(&rect);
  return rect.Height();
}
