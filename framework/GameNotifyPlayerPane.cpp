// The calls on the player-list pane.
#include "framework/GameNotifyPlayerPane.h"

#include "framework/GameFrameWnd.h"
#include "framework/GamePlayerView.h"

// Passes table events on to the player-list pane of a frame window. PaneOf looks the pane up again
// on every call and treats a null frame like a frame without a pane, so nothing is cached here.
// The functions then call the matching pane method and answer whether a pane was there, not
// whether a row changed.
static CGamePlayerView* PaneOf(CGameFrameWnd* pFrame) {
  return pFrame != NULL ? pFrame->GetPlayerView() : NULL;
}

BOOL PlayerPaneLookerOnArrived(CGameFrameWnd* pFrame, SeatRecord* pRecord) {
  CGamePlayerView* pPane = PaneOf(pFrame);
  if (pPane != NULL) pPane->OnLookerOnArrived(pRecord);
  return pPane != NULL;
}

// The clearing happens inside the pane's own method, so when this answers FALSE the record still
// holds the looker-on.
BOOL PlayerPaneLookerOnLeft(CGameFrameWnd* pFrame, SeatRecord* pRecord) {
  CGamePlayerView* pPane = PaneOf(pFrame);
  if (pPane != NULL) pPane->OnLookerOnLeft(pRecord);
  return pPane != NULL;
}

BOOL PlayerPaneAddPlayer(CGameFrameWnd* pFrame, SeatRecord* pRecord) {
  CGamePlayerView* pPane = PaneOf(pFrame);
  if (pPane != NULL) pPane->AddPlayer(pRecord);
  return pPane != NULL;
}

BOOL PlayerPaneRemovePlayer(CGameFrameWnd* pFrame, SeatRecord* pRecord) {
  CGamePlayerView* pPane = PaneOf(pFrame);
  if (pPane != NULL) pPane->RemovePlayer(pRecord);
  // TRUE also when the user had no row: the pane ignores an unknown user id without reporting it.
  return pPane != NULL;
}

BOOL PlayerPaneRefillSeats(CGameFrameWnd* pFrame) {
  CGamePlayerView* pPane = PaneOf(pFrame);
  if (pPane != NULL) pPane->RefillSeats();
  return pPane != NULL;
}

BOOL PlayerPaneScoresChanged(CGameFrameWnd* pFrame, const BYTE* pData, int nLength) {
  CGamePlayerView* pPane = PaneOf(pFrame);
  if (pPane != NULL) pPane->OnScoresChanged(pData, nLength);
  return pPane != NULL;
}

BOOL PlayerPaneMovedTable(CGameFrameWnd* pFrame, const BYTE* pData, int nLength) {
  CGamePlayerView* pPane = PaneOf(pFrame);
  if (pPane != NULL) pPane->OnMovedTable(pData, nLength);
  return pPane != NULL;
}

BOOL PlayerPaneSafeBoxTransfer(CGameFrameWnd* pFrame, const BYTE* pData, int nLength) {
  CGamePlayerView* pPane = PaneOf(pFrame);
  if (pPane != NULL) pPane->OnSafeBoxTransfer(pData, nLength);
  return pPane != NULL;
}
