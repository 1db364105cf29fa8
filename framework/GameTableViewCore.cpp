// The table pane base's rules without a window.
#include "framework/GameTableViewCore.h"

// Room flags alone decide the table's idle timer and requests; the limit set here feeds
// IdleTimerPeriod.
int IdleLimitForRoom(const TableRoomKind& room, int nCurrentLimit)
{
  return room.bRandomSeat && room.bTableChange ? TABLE_IDLE_LIMIT_SECONDS : nCurrentLimit;
}

UINT IdleTimerPeriod(const TableRoomKind& room, int nLimitSeconds)
{
  if (!room.bRandomSeat || !room.bTableChange || nLimitSeconds < 1) return 0;
  // The limit is in seconds, so 120 gives a period of 120000 ms.
  return (UINT)nLimitSeconds * 1000u;
}

BOOL CanChangeTable(const TableRoomKind& room)
{
  return room.bRandomSeat && room.bTableChange && !room.bAutoMatch;
}

BOOL CanRandomTable(const TableRoomKind& room)
{
  return room.bAutoMatch ? TRUE : FALSE;
}
