// The room, table and seat records the client keeps: lookups, conversions between the lobby's
// and the server's record forms, and the bulk updates from the lobby and the server.
#pragma once

#include "afx/AfxColl.h"
#include "afx/AfxString.h"
#include "compat/Win32Compat.h"
#include "net/SeatRecords.h"

enum {
  SEAT_COUNT = 8,           // chairs of a table; this game uses 0 to 3
  LOOKON_COUNT = 64,        // looker-on slots
  LEVEL_TITLE_FIELDS = 60,  // fields of the lobby's level-title list
  ENTER_LIST_RECORDS_OFFSET = 60,   // reply to the enter-game request
  RANDOM_SEAT_IDS_OFFSET = 12,      // random seating notice
  RANDOM_SEAT_RECORDS_OFFSET = 64,
  MOVED_TABLE_RECORDS_OFFSET = 68,  // table move notice
  SEAT_NAME_ENTRY_BYTES = 52,       // seat names notice: user id and a 48-byte name per chair
  SEAT_STATUS_RESERVED = 12,        // seat status that random-seat rooms hide from others
};

// Room option bits (option word 1 and 2 of the room block).
enum : DWORD {
  ROOM1_SILVER = 1u << 2,
  ROOM1_LEAVE_FORBIDDEN = 1u << 14,
  ROOM2_AUTO_MATCH = 1u << 1,
  ROOM2_ANONYMOUS = 1u << 3,
  ROOM2_RANDOM_SEAT = 1u << 6,
  ROOM2_TABLE_CHANGE = 1u << 7,
  ROOM2_SAFE_BOX = 1u << 24,
};

// The server's record in the lobby's form, without the level title, experience, look-on and
// marks (which the server's form does not carry); the reserved tail is zero.
void SeatToLobbyRecord(LobbyPlayerRecord& dest, const SeatRecord& src);

class CSeatTable {
public:
  CSeatTable();

  // ---- records ----
  RoomInfoBlock& GetRoomBlock() { return m_room; }
  const RoomInfoBlock& GetRoomBlock() const { return m_room; }
  TableInfoBlock& GetTableBlock() { return m_table; }
  SeatRecord* GetSeat(int nChair);          // null outside 0-7
  SeatRecord* GetLookOn(int nSlot);         // null outside 0-63

  // ---- room options ----
  BOOL IsSilverRoom() const { return (m_room.nOptionWord1 & ROOM1_SILVER) != 0; }
  BOOL IsLeaveForbidden() const { return (m_room.nOptionWord1 & ROOM1_LEAVE_FORBIDDEN) != 0; }
  BOOL IsAutoMatchRoom() const { return (m_room.nOptionWord2 & ROOM2_AUTO_MATCH) != 0; }
  BOOL IsAnonymousRoom() const { return (m_room.nOptionWord2 & ROOM2_ANONYMOUS) != 0; }
  BOOL IsRandomSeatRoom() const { return (m_room.nOptionWord2 & ROOM2_RANDOM_SEAT) != 0; }
  BOOL IsTableChangeRoom() const { return (m_room.nOptionWord2 & ROOM2_TABLE_CHANGE) != 0; }
  BOOL CanUseSafeBox(BOOL bLookOn) const;

  // ---- lookups: seats first, then lookers-on; user id 0 is never found ----
  SeatRecord* FindPlayerRecord(int nUserId);
  int GetSeatUserId(int nChair);
  CString GetSeatName(int nChair);
  CString GetSeatDisplayName(int nChair);
  CString GetPlayerName(int nUserId);
  CString GetPlayerDisplayName(int nUserId);
  int GetPlayerChair(int nUserId);
  int GetPlayerPortrait(int nUserId);
  BOOL IsLookerOnPlayer(int nUserId);
  BOOL IsMemberPlayer(int nUserId);
  BOOL IsHighlightPlayer(int nUserId);
  int IsFriendPlayer(int nUserId);
  int IsUnwelcomePlayer(int nUserId);
  int IsKnownPlayer(int nUserId);
  CString GetLevelTitle(int nLevel) const;
  void SetLevelTitle(int nLevel, LPCSTR pszTitle);

  // Copies the server's fields into the seat form: level title from the map, experience in
  // whole minutes. Look-on, marks, look-on text and the reserved bytes are left alone.
  void LobbyToSeatRecord(SeatRecord& dest, const LobbyPlayerRecord& src) const;

  // ---- bulk updates; counts and chairs from outside are kept within the arrays and the
  // payload, and a payload too short for its header is logged and dropped. The server's
  // updates are dropped whole, with a log line, when they announce more records than they
  // carry or (a table move) name an own chair outside 0-7 ----

  // The lobby's snapshot: room block, table block, seat records, looker-on records and the
  // optional level-title list. TRUE when it holds the own record with the own chair and
  // look-on state.
  BOOL ApplyLobbySnapshot(const BYTE* pData, int nLength, int nOwnUserId, int nOwnChair,
                          BOOL bOwnLookOn);
  // The reply to the enter-game request: seats by position except the own one. Answers the
  // length of the trailing game data (0 when none) and points *ppGameData at it.
  int OnEnterSeatList(const BYTE* pData, int nLength, int nOwnUserId, const BYTE** ppGameData);
  // Random seating: table number, the own chair (when the id list names the own user) and all
  // seats. FALSE when the payload was dropped.
  BOOL OnRandomSeated(const BYTE* pData, int nLength, int nOwnUserId, int* pnOwnChair,
                      int* pnOwnTable);
  // A table move: the new table, the own chair and all seats by their chair fields.
  BOOL OnMovedTable(const BYTE* pData, int nLength, int* pnOwnChair, int* pnOwnTable);
  // New names of the seated players (a name only replaces that of the same user).
  BOOL UpdateSeatNames(const BYTE* pData, int nLength);
  // A player sat down: the seat at the record's chair is cleared and filled from it.
  BOOL PlaceSeatedPlayer(const LobbyPlayerRecord& record);
  // A looker-on the lobby announced goes into the first free slot; FALSE when all are taken.
  BOOL AddLookerOn(const SeatRecord& record);
  void ClearSeat(int nChair);
  BOOL RemoveLookerOn(int nUserId);

private:
  SeatRecord* FindSeatRecord(int nUserId);
  SeatRecord* FindLookOnRecord(int nUserId);
  static CString DisplayNameOf(const SeatRecord& record);
  void ClearAllSeats();

  RoomInfoBlock m_room;
  TableInfoBlock m_table;
  SeatRecord m_aSeats[SEAT_COUNT];
  SeatRecord m_aLookOns[LOOKON_COUNT];
  CMap<int, int, CString, LPCSTR> m_mapLevelTitles;
};
