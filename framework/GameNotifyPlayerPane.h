// The dispatcher's and the frame's calls on the main window's player-list pane, in one place.
// Each answers FALSE when the main window has no player pane.
#pragma once

#include "compat/Win32Compat.h"
#include "net/SeatRecords.h"

class CGameFrameWnd;

BOOL PlayerPaneLookerOnArrived(CGameFrameWnd* pFrame, SeatRecord* pRecord);
// Removes the row and clears the record.
BOOL PlayerPaneLookerOnLeft(CGameFrameWnd* pFrame, SeatRecord* pRecord);
BOOL PlayerPaneAddPlayer(CGameFrameWnd* pFrame, SeatRecord* pRecord);
BOOL PlayerPaneRemovePlayer(CGameFrameWnd* pFrame, SeatRecord* pRecord);
BOOL PlayerPaneRefillSeats(CGameFrameWnd* pFrame);
BOOL PlayerPaneScoresChanged(CGameFrameWnd* pFrame, const BYTE* pData, int nLength);
BOOL PlayerPaneMovedTable(CGameFrameWnd* pFrame, const BYTE* pData, int nLength);
BOOL PlayerPaneSafeBoxTransfer(CGameFrameWnd* pFrame, const BYTE* pData, int nLength);
