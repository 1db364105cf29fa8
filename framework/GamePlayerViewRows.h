// The player list's rows without a window: column specs, which records get a row and where,
// the cells of a row, the round-result, score and safe-box updates of the seat records, the
// context menu's texts and the call record.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"
#include "framework/SeatTable.h"
#include "rules/GameRecords.h"

#include <vector>

enum {
  PLAYER_LIST_ID = 1,
  PLAYER_LIST_STYLE = 0x50000009,  // visible child, report, selection always shown
  PLAYER_LIST_EXSTYLE = 0x20,      // full-row selection
  PLAYER_MENU = 130,
  PLAYER_MENU_NAME = 1900,
  PLAYER_MENU_DETAILS = 1901,
  PLAYER_MENU_LEVEL = 1902,
  PLAYER_MENU_SCORE = 1903,
  PLAYER_MENU_SILVER = 1904,
  PLAYER_MENU_CALL = 1905,
  PLAYER_MENU_LOOKON = 32782,      // the game's look-on permission item
  PLAYER_SOUND_CALL = 29013,
  PLAYER_SOUND_LOOKON_REQUEST = 29015,
  PLAYER_CALL_RECORD_BYTES = 40,
  PLAYER_SCORE_ENTRY_OFFSET = 20,  // 211030: count at 0, entries of 52 bytes from 20
  PLAYER_SCORE_ENTRY_BYTES = 52,
};

// Default row colours of the user's data file, section PLAYER.
enum : DWORD {
  PLAYER_FRIEND_COLOUR = 8421440,     // 0x808040
  PLAYER_KNOWN_COLOUR = 10715996,     // 0xA3835C
  PLAYER_UNWELCOME_COLOUR = 3158064,  // 0x303030
};

// Column titles; cells are always found by title.
#define PLAYER_COL_NAME "用户名"
#define PLAYER_COL_LEVEL "级别"
#define PLAYER_COL_SCORE "积分"
#define PLAYER_COL_SILVER "银子"
#define PLAYER_COL_WATCHING "旁观对象"

// The column spec of an ordinary or a silver room (silver before level and score).
LPCSTR PlayerColumnSpec(BOOL bSilverRoom);

// Whether a record gets a row: not an empty one (user id 0 or no name), and in an anonymous
// room a player (not looking on) sees only the own row.
BOOL PlayerRowShown(const SeatRecord* pRecord, BOOL bAnonymous, BOOL bLookOn, int nOwnUserId);

// What the insertion needs of an existing row.
struct PlayerRowKey
{
  BOOL bLookerOn;  // the row's user is a looker-on
  int nChair;      // the chair of the row's user; -1 when the user has no record
};
// The row index a new row takes: a looker-on at the end; a player before the first row that
// is a looker-on or sits on a greater chair (rows of users without a record are passed).
int PlayerInsertIndex(const std::vector<PlayerRowKey>& rows, BOOL bNewLookerOn, int nNewChair);

// The cells of a record's row.
struct PlayerRowCells
{
  CString strName;
  CString strLevel;     // the level title
  CString strScore;     // decimal
  CString strSilver;    // decimal
  CString strWatching;  // lookers-on: the name of the seat they watch
};
PlayerRowCells MakePlayerRowCells(CSeatTable& seats, const SeatRecord& record, BOOL bLookerOn);

// The chairs a round result covers: nChairs, at most eight, none for 0 or less.
int ResultChairCount(const GameResultRecord& result);
// Chair i's level, level title, score and silver after the round. A result that carries no
// title for the chair (the server attaches none) gives the room's title of the new level,
// pszListedTitle, so the level column is not emptied.
void ApplyResultToSeat(SeatRecord& seat, const GameResultRecord& result, int nChair,
                       LPCSTR pszListedTitle);

// The user ids of a score list (211030), at most eight and only whole entries inside the
// payload; answers how many were read.
int ReadScoreListUserIds(const BYTE* pPayload, int nLength, int anUserIds[SEAT_COUNT]);
// The user id, chair and silver of a safe-box notification (211420); FALSE for a payload too
// short or a chair outside 0-7.
BOOL ReadSafeBoxSeat(const BYTE* pPayload, int nLength, int* pnUserId, int* pnChair,
                     int* pnSilver);

// "级别：%s", "积分：%s分" and "银子：%s两" for items 1902, 1903 and 1904 with the row's cell.
CString PlayerMenuCaption(UINT nItem, LPCSTR pszCell);
// The call item is grey for the own user, while this client looks on and for a looker-on.
BOOL CallItemEnabled(int nSelectedUserId, int nOwnUserId, BOOL bLookOn, BOOL bSelectedLookerOn);
// The local call line's record: own user id, room id, own table, own chair, the callee's user
// id and chair, the rest 0.
void BuildCallRecord(BYTE abRecord[PLAYER_CALL_RECORD_BYTES], int nOwnUserId, int nRoomId,
                     int nOwnTable, int nOwnChair, int nCalleeId, int nCalleeChair);

// Row colours: friend, else acquaintance, else unwelcome; FALSE when none applies.
struct PlayerColours
{
  COLORREF crFriend = PLAYER_FRIEND_COLOUR;
  COLORREF crKnown = PLAYER_KNOWN_COLOUR;
  COLORREF crUnwelcome = PLAYER_UNWELCOME_COLOUR;
};
BOOL PickRowColour(const PlayerColours& colours, BOOL bFriend, BOOL bKnown, BOOL bUnwelcome,
                   COLORREF* pcr);
// Section PLAYER of the user's data file: FriendColor, KnowColor, UnwelcomeColor.
PlayerColours ReadPlayerColours(LPCSTR pszUserDataPath);
