// The game's own requests to the game server: their ids, the bodies they send and the pure
// parts of their reply handling. Bodies are fixed-size little-endian records, zero-filled,
// built from the caller's state; replies are read within the bytes received.
#pragma once

#include "compat/Win32Compat.h"
#include "framework/FrameworkRequestBodies.h"
#include "rules/CallMainRecord.h"
#include "rules/GameRecords.h"

#include <cstddef>
#include <cstdint>

// Request ids of the game (the ready request 201160 and the running-game state 201140 are the
// framework's ids, REQUEST_READY and REQUEST_GAME_DATA).
enum : DWORD {
  REQUEST_ASK_SEE_CARDS = 221050,
  REQUEST_ANSWER_LOOK_ON = 221052,
  REQUEST_PLAY_CARDS = 221080,
  REQUEST_CALL_TRUMP = 225000,
  REQUEST_EXIT = 400006,
  REQUEST_EXIT_ANSWER = 400007,
  REQUEST_CONNECTIONS = 400100,
};

// Reply code of a refused play that names the cards to play instead.
enum { REPLY_PLAY_REFUSED = 221100 };

enum {
  GAME_HAND_CARDS = 54,     // card lists of the requests: 54 ids, -1 = no card
  EXIT_REASON_BYTES = 64,   // the reason field: 63 bytes of text and a NUL
  PLAY_REQUEST_TIMEOUT = 10,
};

#pragma pack(push, 1)

// 221080, 104 + 4n bytes:
//    0 user id of the chair that plays   4 room   8 table   12 the chair that plays
//   16 0   20 table   24 own chair   28 own user id   32 machine id[32]   64 16 zero bytes
//   80 play type (0 without cards)   84 16 zero bytes   100 n   104 n card ids
struct PlayRequestBody {
  RequestHead head;
  int32_t nReserved1;
  int32_t nOwnTableNo;
  int32_t nOwnChair;
  int32_t nOwnUserId;
  char szMachineId[MACHINE_ID_BYTES];
  int32_t anReserved2[4];
  int32_t nType;
  int32_t anReserved3[4];
  int32_t nCount;
  int32_t anCards[GAME_HAND_CARDS];
};

// 221052 and 400007, 40 bytes:  0 head  16 the other player's user id  20 1 agree / 0 refuse
struct AnswerBody {
  RequestHead head;
  int32_t nOtherUserId;
  int32_t nAgree;
  int32_t anReserved[4];
};

// 400006, 80 bytes:  0 head  16 reason[64], NUL-padded GBK text
struct ExitRequestBody {
  RequestHead head;
  char szReason[EXIT_REASON_BYTES];
};

// 400100, 48 bytes:  0 head  16 32 zero bytes
struct ConnectionsBody {
  RequestHead head;
  int32_t anReserved[8];
};

#pragma pack(pop)

static_assert(sizeof(PlayRequestBody) == 104 + 4 * GAME_HAND_CARDS, "PlayRequestBody size");
static_assert(offsetof(PlayRequestBody, nOwnTableNo) == 20, "play body own table");
static_assert(offsetof(PlayRequestBody, nOwnChair) == 24, "play body own chair");
static_assert(offsetof(PlayRequestBody, nOwnUserId) == 28, "play body own user");
static_assert(offsetof(PlayRequestBody, szMachineId) == 32, "play body machine id");
static_assert(offsetof(PlayRequestBody, nType) == offsetof(PlayCardsRecord, nType),
              "play body type where the rules read it");
static_assert(offsetof(PlayRequestBody, nCount) == offsetof(PlayCardsRecord, nCount),
              "play body count where the rules read it");
static_assert(offsetof(PlayRequestBody, anCards) == offsetof(PlayCardsRecord, anCards),
              "play body cards where the rules read them");
static_assert(sizeof(AnswerBody) == 40, "AnswerBody size");
static_assert(offsetof(AnswerBody, nAgree) == 20, "AnswerBody agree");
static_assert(sizeof(ExitRequestBody) == 80, "ExitRequestBody size");
static_assert(sizeof(ConnectionsBody) == 48, "ConnectionsBody size");

// ---- builders: each zero-fills its body before writing the fields ----

void BuildRequestHead(RequestHead& head, const RequestContext& ctx);

// The call: head, card, the card's suit and rank, count, extra, 16 zero bytes. A pass is
// count 0 with card 0 and extra -1.
void BuildCallTrumpBody(CallMainRequest& body, const RequestContext& ctx, int nCard, int nExtra,
                        int nCount);

// A play of nPlayChair (user nPlayUserId): the valid entries of the 54 ids (null: none), in
// their order, and the play type. Answers the body's byte length, 104 + 4n.
int BuildPlayBody(PlayRequestBody& body, const RequestContext& ctx, int nPlayUserId,
                  int nPlayChair, int nType, const int* pnCards);

void BuildAnswerBody(AnswerBody& body, const RequestContext& ctx, int nOtherUserId,
                     BOOL bAgree);
// The reason cut to 63 bytes, never inside a double-byte character; null gives an empty one.
void BuildExitRequestBody(ExitRequestBody& body, const RequestContext& ctx, LPCSTR pszReason);
void BuildConnectionsBody(ConnectionsBody& body, const RequestContext& ctx);

// ---- reply handling ----

enum PlayReplyResult {
  PLAY_ACCEPTED = 1,   // next chair and leading flag read
  PLAY_CORRECTED = 2,  // refused; the cards to play instead copied
  PLAY_FAILED = 0,     // any other outcome: outputs untouched
};

// Reads the reply of a play: code 10 with at least two words gives the next chair and the
// leading flag; code 221100 with its count gives up to 54 ids written to the start of
// pnCorrected (the rest left as it was) — ids beyond the bytes received are not read, and a
// refusal without its count corrects nothing. Bad lengths give a log line.
PlayReplyResult ReadPlayReply(int nCode, const BYTE* pPayload, int nLength, int* pnNextChair,
                              int* pnLeading, int* pnCorrected);

// Copies the running game's state from a reply of code 10: TRUE only when the payload holds
// a whole GameStateRecord whose values are in range (CheckGameStateRecord); a shorter or bad
// one is logged and dropped, the state left alone.
BOOL ReadGameStateReply(int nCode, const BYTE* pPayload, int nLength, GameStateRecord* pState);
