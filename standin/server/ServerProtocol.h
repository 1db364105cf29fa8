// The stand-in game server's own numbers and layouts: the game requests, its refusal codes,
// the notifications and the bodies it writes. The framework requests' ids, the reply codes the
// framework acts on and the framework's request bodies come from the framework's headers, so
// both sides speak one definition. All fields are little-endian int32 unless noted.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/ConnectionTimeouts.h"
#include "framework/FrameworkRequestBodies.h"
#include "net/SeatRecords.h"
#include "framework/SeatTable.h"

// Game requests.
enum {
  REQ_ASK_SEE_CARDS = 221050,
  REQ_ANSWER_LOOK_ON = 221052,
  REQ_PLAY_CARDS = 221080,
  REQ_CALL_TRUMP = 225000,
  REQ_EXIT = 400006,
  REQ_EXIT_ANSWER = 400007,
  REQ_CONNECTIONS = 400100,
};

// Reply codes of the server's own refusals; those the framework acts on are the framework's.
enum {
  REPLY_FAILED = 1010,          // "请求处理失败。": a request that is malformed or out of turn
  REPLY_UNSUPPORTED = 10000,    // "不支持的请求。": a request id the server does not know
  REPLY_NO_LOOK_ON_SEAT = 210020,
  REPLY_ENTER_FAILED = 210060,
  REPLY_PLAY_CORRECTED = 221100,
};

// Notifications.
enum {
  NOTE_CALL_PLAYER = 201200,
  NOTE_READY = 201160,
  NOTE_CHAT = 201210,
  NOTE_PLAYER_LEFT = 211010,
  NOTE_PLAYER_SEATED = 211011,
  NOTE_LOOKER_LEFT = 211020,
  NOTE_SCORES = 211030,
  NOTE_ROUND_START = 211040,
  NOTE_RESULT = 211080,
  NOTE_TRICK = 211090,
  NOTE_CLEAR_READY = 211300,
  NOTE_SAFEBOX = 211420,
  NOTE_ASK_SEE_CARDS = 221050,
  NOTE_LOOK_PERMISSION = 221160,
  NOTE_PLAYED = 221170,
  NOTE_THROW_FAILED = 221175,
  NOTE_WATCHED_HAND = 221200,
  NOTE_TRUMP_CALLED = 225100,
  NOTE_CALL_ENDED = 225105,
  NOTE_PLAY_PHASE = 225110,
  NOTE_EXIT = 400006,
  NOTE_EXIT_ANSWER = 400007,
  NOTE_CONNECTIONS = 400100,
  NOTE_TAKEN_OVER = 400101,
};

// The version the server speaks (reply to 201001: major, minor).
const int SERVER_VERSION_MAJOR = 1;
const int SERVER_VERSION_MINOR = 3;

// Exact body lengths of the game requests with a fixed body. The framework requests' bodies
// are the framework's records; the trump call is the rules' CallMainRequest and a play the
// head of the rules' PlayCardsRecord up to its cards, and 4 bytes per card.
enum {
  BODY_LOOK_ANSWER = 40,
  BODY_EXIT = 80,
  BODY_EXIT_ANSWER = 40,
  BODY_CONNECTIONS = 48,
  EXIT_REASON_BYTES = 64,
  MAX_PLAY_CARDS = 54,
};

#pragma pack(push, 1)

// Reply 200510: 0 -  4 table  8 record count c  12 -  60 c LobbyPlayerRecords (record i is
// chair i), then the running game's state for a player who rejoins.
struct EnterSeatListHead {
  int32_t nReserved0;
  int32_t nTableNo;
  int32_t nCount;
  int32_t anReserved[12];
};

// Notification 225100 (a call) and 225105 (the call phase is over), 32 bytes:
//   0 caller's user id (225100) / banker (225105)   4 calling chair   8 card   12 suit
//  16 rank   20 count   24 extra   28 -
struct CallNotice {
  int32_t nFirst;
  int32_t nChair;
  int32_t nCard;
  int32_t nSuit;
  int32_t nRank;
  int32_t nCount;
  int32_t nExtra;
  int32_t nReserved;
};

// Notification 221170 (a play) and 221175 (a failed throw: the thrown cards), 84 + 4n bytes:
//   0 user id  4 chair  8 next chair  12 trick complete  16 play type  20 cards left
//  24 -  60 first play of a trick  64 -  80 count n  84 n card ids
struct PlayedNotice {
  int32_t nUserId;
  int32_t nChair;
  int32_t nNextChair;
  int32_t bTrickComplete;
  int32_t nType;
  int32_t nCardsLeft;
  int32_t anReserved1[9];
  int32_t bFirstPlay;
  int32_t anReserved2[4];
  int32_t nCount;
  int32_t anCards[MAX_PLAY_CARDS];
};

// Reply 221080 accepted, 16 bytes: 0 next chair  4 that chair leads a new trick  8 -
// Reply 221100 refused, 20 + 4n bytes: 0 -  16 count n  20 n card ids to play instead.
struct PlayCorrection {
  int32_t anReserved[4];
  int32_t nCount;
  int32_t anCards[MAX_PLAY_CARDS];
};

// Notification 211090 (a trick was taken), 20 bytes: 0 taking chair, 4 points of chairs 0-3.
struct TrickNotice {
  int32_t nChair;
  int32_t anPoints[4];
};

// Notification 221200 (the watched hand), 12 + 4n bytes: 0 user id  4 chair  8 n  12 ids.
struct WatchedHandNotice {
  int32_t nUserId;
  int32_t nChair;
  int32_t nCount;
  int32_t anCards[MAX_PLAY_CARDS];
};

// Notification 211030: 0 count n  4 -  20 n entries.
struct ScoreEntry {
  int32_t nUserId;
  int32_t nReserved;
  int32_t nScore;
  int32_t nSilver;
  int32_t nLevel;
  char szLevelTitle[32];
};

// Notification 211420 (silver moved), 24 bytes.
struct SafeBoxNotice {
  int32_t nUserId;
  int32_t nChair;
  int32_t nKind;  // 1 taken out, 2 stored
  int32_t nAmount;
  int32_t nSilver;
  int32_t nBaseSilver;
};

#pragma pack(pop)

static_assert(sizeof(EnterSeatListHead) == 60, "EnterSeatListHead size");
static_assert(sizeof(EnterSeatListHead) == ENTER_LIST_RECORDS_OFFSET,
              "the seat records start where the client reads them");
static_assert(sizeof(CallNotice) == 32, "CallNotice size");
static_assert(offsetof(CallNotice, nCount) == 20, "CallNotice count");
static_assert(offsetof(PlayedNotice, nCardsLeft) == 20, "PlayedNotice cards left");
static_assert(offsetof(PlayedNotice, bFirstPlay) == 60, "PlayedNotice first play");
static_assert(offsetof(PlayedNotice, nCount) == 80, "PlayedNotice count");
static_assert(offsetof(PlayedNotice, anCards) == 84, "PlayedNotice cards");
static_assert(offsetof(PlayCorrection, nCount) == 16, "PlayCorrection count");
static_assert(offsetof(PlayCorrection, anCards) == 20, "PlayCorrection cards");
static_assert(sizeof(TrickNotice) == 20, "TrickNotice size");
static_assert(offsetof(WatchedHandNotice, anCards) == 12, "WatchedHandNotice cards");
static_assert(sizeof(ScoreEntry) == 52, "ScoreEntry size");
static_assert(sizeof(SafeBoxNotice) == 24, "SafeBoxNotice size");
