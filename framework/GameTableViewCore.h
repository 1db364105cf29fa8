// The table pane base's rules without a window: its timers, cursor states and what the room
// kind allows (idle limit, table change, random table).
#pragma once

#include "compat/Win32Compat.h"

enum {
  TABLE_CLOCK_TIMER = 1000,       // the one-second clock on the table pane: a game is running
  TABLE_CLOCK_PERIOD = 1000,
  TABLE_IDLE_TIMER = 1005,        // on the main frame: the player sat too long without starting
  TABLE_IDLE_LIMIT_SECONDS = 120,
};

// The table pane's cursor state.
enum { TABLE_CURSOR_ARROW = 0, TABLE_CURSOR_HAND = 1, TABLE_CURSOR_SIZEALL = 2 };

// The room kinds the table pane asks about (the room's option word 2).
struct TableRoomKind
{
  BOOL bRandomSeat;
  BOOL bTableChange;
  BOOL bAutoMatch;
};

// The idle limit a room sets: 120 s in a room that is both a random-seat and a table-change
// room, else the limit stays as it was.
int IdleLimitForRoom(const TableRoomKind& room, int nCurrentLimit);
// The idle timer's period in ms, 0 when no timer runs: only in a random-seat table-change room
// and with a limit of at least 1 s.
UINT IdleTimerPeriod(const TableRoomKind& room, int nLimitSeconds);
// A table change is asked for only in a random-seat table-change room that is not auto-match.
BOOL CanChangeTable(const TableRoomKind& room);
// A random table only in an auto-match room.
BOOL CanRandomTable(const TableRoomKind& room);
