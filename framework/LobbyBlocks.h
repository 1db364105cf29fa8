// The blocks the client and the lobby exchange by WM_COPYDATA, the lobby window messages, and
// the deciphering and checking of what the lobby sends.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"
#include "net/SeatRecords.h"

#include <cstddef>
#include <cstdint>

// dwData of WM_COPYDATA between the two programs.
enum LobbyCopyDataType {
  LOBBY_DATA_SNAPSHOT = 1,      // lobby -> client, enciphered: room, table, seats, lookers-on
  LOBBY_DATA_STATUS = 2,        // client -> lobby, in clear: LobbyStatusBlock
  LOBBY_DATA_LOOKON = 4,        // lobby -> client, enciphered: the SeatRecord of a looker-on
  LOBBY_DATA_STATUS_LOST = 5,   // client -> lobby: status after the connection was lost in a game
  LOBBY_DATA_USER_LEFT = 6,     // lobby -> client, enciphered: LobbyUserLeftBlock
  LOBBY_DATA_USER_DETAILS = 7,  // lobby -> client, enciphered: the SeatRecord asked for
  LOBBY_DATA_GAME = 13,         // lobby -> client, enciphered: the game's own data
  LOBBY_DATA_SIGN_REPLY = 14,   // lobby -> client's wait window, enciphered: LobbySignReply
};

// Messages from the client to the lobby window.
enum : UINT {
  WM_LOBBY_GAMESTARTED = 0x9105,  // wParam main frame, lParam own table
  WM_LOBBY_FORWARD = 0x9107,      // wParam main frame, lParam first word of a server notice
  WM_LOBBY_SHOWUSER = 0x9108,     // wParam main frame, lParam user id (answered by type 7)
  WM_LOBBY_SIGNREQUEST = 0x910C,  // wParam wait window, lParam request token (answered by 14)
};

enum {
  LOBBY_KEY_BYTES = 128,     // the deployment's lobby key; the cipher uses its first 16 bytes
  LOBBY_KEY_BITS = 128,
  LOBBY_SEND_TIMEOUT_MS = 5000,
  LOBBY_SIGN_SIZE = 256,
};

#pragma pack(push, 1)

// Client status for the lobby, 188 bytes = 47 ints, all zero but these:
//   0 window (main frame, 0 before it existed)  4 user id   8 table   12 chair
//  16 server major version lacking   20 look-on   24 game-was-running   28 game id
//  32 server minor version lacking   36 - (152 bytes)
struct LobbyStatusBlock {
  int32_t nWnd;
  int32_t nUserId;
  int32_t nTableNo;
  int32_t nChair;
  int32_t nMajorLacking;
  int32_t nLookOn;
  int32_t nGameRunning;
  int32_t nGameId;
  int32_t nMinorLacking;
  int32_t anReserved[38];
};

// A player left the lobby's table, 16 bytes:
//   0 lobby window   4 user id   8 table   12 chair
struct LobbyUserLeftBlock {
  int32_t nLobbyWnd;
  int32_t nUserId;
  int32_t nTableNo;
  int32_t nChair;
};

// The lobby's sign for a web address, 272 bytes:
//   0 user id   4 -   8 sign text[256]   264 -   268 request token (echoed)
struct LobbySignReply {
  int32_t nUserId;
  int32_t nReserved1;
  char szSign[LOBBY_SIGN_SIZE];
  int32_t nReserved2;
  uint32_t dwToken;
};

#pragma pack(pop)

static_assert(sizeof(LobbyStatusBlock) == 188, "LobbyStatusBlock size");
static_assert(offsetof(LobbyStatusBlock, nGameRunning) == 24, "LobbyStatusBlock running flag");
static_assert(offsetof(LobbyStatusBlock, nMinorLacking) == 32, "LobbyStatusBlock minor");
static_assert(sizeof(LobbyUserLeftBlock) == 16, "LobbyUserLeftBlock size");
static_assert(offsetof(LobbySignReply, szSign) == 8, "LobbySignReply sign");
static_assert(offsetof(LobbySignReply, dwToken) == 268, "LobbySignReply token");
static_assert(sizeof(LobbySignReply) == 272, "LobbySignReply size");

// The WM_COPYDATA type of a status block: 5 when the game was running, else 2.
DWORD GetLobbyStatusType(const LobbyStatusBlock& block);

// Reads the lobby key from section "Keys", key "Lobby" of a key file: 256 hexadecimal digits.
// FALSE (key zeroed) when it is missing or malformed. The key is never logged.
BOOL LoadLobbyKey(LPCSTR pszPath, BYTE* pKey);

// Deciphers a lobby payload into a new block (delete[]) of the payload's length rounded up to
// whole cipher blocks, zero beyond the deciphered bytes; *pnLength receives the bytes the
// caller may read (the payload's length). Null, with a log line, when it cannot.
BYTE* DecipherLobbyData(const BYTE* pKey, const BYTE* pInput, int nLength, int* pnLength);

// Checked readers of deciphered payloads: FALSE, with a log line, for a block too short for
// its record. Texts are terminated within their fields.
BOOL ReadLobbySeatRecord(const BYTE* pData, int nLength, SeatRecord* pRecord);
BOOL ReadLobbyUserLeft(const BYTE* pData, int nLength, LobbyUserLeftBlock* pBlock);
BOOL ReadLobbySignReply(const BYTE* pData, int nLength, LobbySignReply* pReply);

// TRUE when a user-left block concerns this client: its table and its lobby window.
BOOL IsUserLeftForOwnTable(const LobbyUserLeftBlock& block, int nOwnTable, int nOwnLobbyWnd);

// The address with "uid=%d&sign=%s" appended after '?', or after '&' when it has a query.
CString AppendSignQuery(LPCSTR pszAddress, int nUserId, LPCSTR pszSign);
