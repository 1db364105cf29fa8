// The command line the lobby starts the client with, and the one the client restarts itself
// with: up to 15 fields separated by '|', optionally in one pair of double quotes.
#pragma once

#include "compat/Win32Compat.h"

enum {
  LOBBY_FIELDS_MIN = 9,       // fields 0 to 8 are required
  LOBBY_FIELDS_MAX = 15,      // fields after the fifteenth are ignored
  LOBBY_SPLIT_MAX = 30,
  LOBBY_HOST_SIZE = 32,       // server host, at most 31 characters
  LOBBY_ROOM_NAME_SIZE = 128, // room name, at most 127 characters
};

//  0 game id        1 server host   2 room id      3 lobby window   4 lobby number
//  5 user id        6 table         7 chair        8 look-on flag   9 relaunched flag
// 10 room name     11 server port  12 option word 1               13 option word 2
// 14 room value    (10 to 14 optional; a port of 0 or none is the default port)
struct LobbyCommandLine {
  int nGameId;
  char szServerHost[LOBBY_HOST_SIZE];
  int nRoomId;
  int nLobbyWnd;       // a window handle: 32 bits are significant
  int nLobbyNumber;    // only passed on when the client restarts itself
  int nUserId;
  int nTableNo;
  int nChair;
  int nLookOn;
  int nRelaunched;
  char szRoomName[LOBBY_ROOM_NAME_SIZE];
  int nServerPort;
  int nOptionWord1;
  int nOptionWord2;
  int nRoomValue;
};

// All zero and empty except table and chair, which are -1 until a command line is read.
void InitLobbyCommandLine(LobbyCommandLine* pLine);

// Reads a command line into *pLine (initialised first). FALSE for fewer than 9 fields or a
// null text. Texts longer than their fields are cut without splitting a double-byte character.
BOOL ParseLobbyCommandLine(LPCSTR pszCommandLine, int nDefaultPort, LobbyCommandLine* pLine);

// The command line of a restart: the stored fields in double quotes with field 8 = 0 and
// field 9 = 1, and the room's option words and value as given. FALSE when it does not fit
// nSize bytes (pszOut then empty).
BOOL FormatRelaunchCommandLine(const LobbyCommandLine& line, int nOptionWord1, int nOptionWord2,
                               int nRoomValue, char* pszOut, int nSize);
