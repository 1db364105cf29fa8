// What the stand-in lobby sends the client, built in the client's own layouts: the command
// line, the table snapshot, a player's record, the sign reply, and the browser view's
// enciphered domain list.
#pragma once

#include "framework/LobbyBlocks.h"
#include "net/SeatRecords.h"
#include "standin/lobby/LobbySettings.h"

#include <vector>

enum { LOBBY_COMMAND_LINE_SIZE = 512 };

// All 15 fields in one pair of double quotes:
//   "game|host|room|lobby window|lobby number|user|table|chair|look-on|relaunched|
//    room name|port|option word 1|option word 2|room value"
// FALSE (pszOut empty) when a text would break the fields or the line does not fit nSize.
BOOL FormatClientCommandLine(const LobbyCommandLine& line, char* pszOut, int nSize);

// Title of level nLevel in a '|'-separated list; empty when the list has no such title.
CString GetListedLevelTitle(LPCSTR pszList, int nLevel);

// The own player's record: a seat record, or with look-on a looker-on's record whose chair is
// the chair watched.
void MakeOwnSeatRecord(const CLobbySettings& settings, SeatRecord* pRecord);

// The table snapshot (sent in answer to the client's game-started message):
//      0 RoomInfoBlock (444)       444 TableInfoBlock (176)
//    620 SeatRecord x seat count   ... SeatRecord x looker-on count
//    ... the level-title list (360 bytes, '|'-separated) when the room block's flag is set
// The own player is the only record: a seat record, or a looker-on record with look-on.
void BuildLobbySnapshot(const CLobbySettings& settings, std::vector<BYTE>& out);

// Enciphers a block with the lobby key the way the client deciphers it (cipher stage, key
// length 128 bits); the output is whole 16-byte blocks and always ends in one that holds the
// zero fill (a block-aligned input gains a whole block of it).
BOOL EncipherLobbyBlock(const BYTE* pKey, const BYTE* pData, int nLength,
                        std::vector<BYTE>& out);

// The lobby's sign of a user: 32 lower-case hexadecimal digits, the first enciphered block
// of { "vornsign", user id } under the lobby key, so only a holder of the key can make it.
void MakeLobbySign(const BYTE* pKey, int nUserId, char* pszSign, int nSize);
// The reply to a sign request: the user, the sign and the request's token echoed.
void MakeLobbySignReply(const BYTE* pKey, int nUserId, DWORD dwToken, LobbySignReply* pReply);

// Writes the '|'-separated hosts as the browser view's domain list (one enciphered 64-byte
// record per host, with the 16-byte list key). FALSE with the reason.
BOOL WriteDomainList(LPCSTR pszPath, LPCSTR pszHosts, const BYTE* pListKey, CString& strError);
