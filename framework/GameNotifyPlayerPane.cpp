// The calls on the player-list pane.
#include "framework/GameNotifyPlayerPane.h"

#include "framework/GameFrameWnd.h"

#if __has_include("framework/GamePlayerView.h")
#include "framework/GamePlayerView.h"
#define VORN_HAVE_PLAYER_PANE 1
#endif

#ifdef VORN_HAVE_PLAYER_PANE
static CGamePlayerView* PaneOf(CGameFrameWnd* pFrame) {
  return pFrame != NULL ? pFrame->GetPlayerView() : NULL;
}
#define PLAYER_PANE_CALL(call)             \
  CGamePlayerView* pPane = PaneOf(pFrame); \
  if (pPane == NULL) return FALSE;         \
  pPane->call;                             \
  return TRUE;
#else
// The player pane's class is not part of this build yet: there is never a pane to call.
#define PLAYER_PANE_CALL(call) return FALSE;
#endif

BOOL PlayerPaneLookerOnArrived(CGameFrameWnd* pFrame, SeatRecord* pRecord) {
  PLAYER_PANE_CALL(OnLookerOnArrived(pRecord))
}
BOOL PlayerPaneLookerOnLeft(CGameFrameWnd* pFrame, SeatRecord* pRecord) {
  PLAYER_PANE_CALL(OnLookerOnLeft(pRecord))
}
BOOL PlayerPaneAddPlayer(CGameFrameWnd* pFrame, SeatRecord* pRecord) {
  PLAYER_PANE_CALL(AddPlayer(pRecord))
}
BOOL PlayerPaneRemovePlayer(CGameFrameWnd* pFrame, SeatRecord* pRecord) {
  PLAYER_PANE_CALL(RemovePlayer(pRecord))
}
BOOL PlayerPaneRefillSeats(CGameFrameWnd* pFrame) { PLAYER_PANE_CALL(RefillSeats()) }
BOOL PlayerPaneScoresChanged(CGameFrameWnd* pFrame, const BYTE* pData, int nLength) {
  PLAYER_PANE_CALL(OnScoresChanged(pData, nLength))
}
BOOL PlayerPaneMovedTable(CGameFrameWnd* pFrame, const BYTE* pData, int nLength) {
  PLAYER_PANE_CALL(OnMovedTable(pData, nLength))
}
BOOL PlayerPaneSafeBoxTransfer(CGameFrameWnd* pFrame, const BYTE* pData, int nLength) {
  PLAYER_PANE_CALL(OnSafeBoxTransfer(pData, nLength))
}
