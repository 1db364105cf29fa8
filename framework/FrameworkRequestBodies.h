// The bodies of the framework's requests to the game server and the pure parts of their reply
// handling: fixed-size little-endian records, zero-filled, built from the caller's state, and
// the texts made from reply codes and payload words.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"
#include "net/SeatRecords.h"

#include <cstddef>
#include <cstdint>

// Request ids of the framework.
enum : DWORD {
  REQUEST_SAFEBOX_QUERY = 200040,
  REQUEST_SAFEBOX_WITHDRAW = 200041,
  REQUEST_SAFEBOX_DEPOSIT = 200042,
  REQUEST_SAFEBOX_QUERY2 = 200043,
  REQUEST_NET_STATS = 201020,
  REQUEST_LEAVE_SEAT = 201120,
  REQUEST_GAME_DATA = 201140,
  REQUEST_READY = 201160,
  REQUEST_READY_CHECKED = 201161,
  REQUEST_VALUE_201180 = 201180,
  REQUEST_CALL_PLAYER = 201200,
  REQUEST_CHAT = 201210,
  REQUEST_CHAT_QUIET = 201211,
  REQUEST_CHANGE_TABLE = 201300,
  REQUEST_RANDOM_TABLE = 201302,
};

// Reply codes the framework's requests act on.
enum {
  REPLY_ENTERED_STATE = 200500,
  REPLY_ENTERED_SEATS = 200510,
  REPLY_GAME_IS_RUNNING = 210030,
  REPLY_LEAVE_WAIT = 210085,
  REPLY_LEAVE_REFUSED = 210086,
  REPLY_SILVER_TOO_LITTLE = 210090,
  REPLY_SILVER_TOO_MUCH = 210091,
  REPLY_CHANGE_TOO_OFTEN = 210092,
  REPLY_NO_OBJECT_TEXT = 1000,
  REPLY_NOT_ENOUGH_SILVER = 60005,    // a deposit or withdrawal above what there is
  REPLY_READY_NO_TRANSFER = 211421,   // no safe-box transfer once ready
  REPLY_PLAYING_NO_TRANSFER = 211422, // nor while playing
};

enum {
  MACHINE_ID_BYTES = 32,
  CHAT_TEXT_MAX_BYTES = 61,  // the chat text's bytes before its NUL
  NET_STATS_MAX_MS = 60000,
  SAFEBOX_QUERY_OUT_BYTES = 32,
  SAFEBOX_QUERY2_OUT_BYTES = 24,
};

// What every body is built from: the command line's player, room, table and chair, the game
// id and look-on flag, and this machine's id.
struct RequestContext {
  int nUserId;
  int nRoomId;
  int nTableNo;
  int nChair;
  int nGameId;
  BOOL bLookOn;
  char szMachineId[MACHINE_ID_BYTES];
};

#pragma pack(push, 1)

//  0 own user id   4 room id   8 own table   12 own chair
struct RequestHead {
  int32_t nUserId;
  int32_t nRoomId;
  int32_t nTableNo;
  int32_t nChair;
};

// The head and 16 zero bytes (201130, 201140, 201160, 201161, 201300, 201302).
struct HeadBody {
  RequestHead head;
  int32_t anReserved[4];
};

// 201200:  0 head  16 called user id  20 that user's chair (-1 unknown)  24 -
struct CallPlayerBody {
  RequestHead head;
  int32_t nCalledUserId;
  int32_t nCalledChair;
  int32_t anReserved[4];
};

// 201180:  0 head  16 value  20 -
struct ValueBody {
  RequestHead head;
  int32_t nValue;
  int32_t anReserved[4];
};

// 200110:  0 own user id  4 own flags  8 game id  12 room  16 table  20 own chair
//         24 machine id[32]  56 look-on  60 -  72 enter value  76 -  88 room enter value  92 -
struct EnterGameBlock {
  int32_t nUserId;
  int32_t nFlags;
  int32_t nGameId;
  int32_t nRoomId;
  int32_t nTableNo;
  int32_t nChair;
  char szMachineId[MACHINE_ID_BYTES];
  int32_t nLookOn;
  int32_t anReserved1[3];
  int32_t nEnterValue;
  int32_t anReserved2[3];
  int32_t nRoomEnterValue;
  int32_t anReserved3[4];
};

// 200110 in a random-seat room: the enter block, then the own player record.
struct EnterGameRandomBody {
  EnterGameBlock block;
  LobbyPlayerRecord own;
};

// 201120 and 201125:  0 user concerned  4 room  8 table  12 chair concerned  16 not own (1/0)
//                    20 table  24 own chair  28 own user id  32 machine id[32]  64 -
struct LeaveBody {
  int32_t nUserId;
  int32_t nRoomId;
  int32_t nTableNo;
  int32_t nChair;
  int32_t bOther;
  int32_t nOwnTableNo;
  int32_t nOwnChair;
  int32_t nOwnUserId;
  char szMachineId[MACHINE_ID_BYTES];
  int32_t anReserved[8];
};

// 201210 and 201211:  0 head  16 machine id[32]  48 text[62] (61 bytes and a NUL)  110 -
struct ChatBody {
  RequestHead head;
  char szMachineId[MACHINE_ID_BYTES];
  char szText[CHAT_TEXT_MAX_BYTES + 1];
  char abReserved[18];
};

// 200040 and 200043:  0 own user id  4 game id  8 0  12 machine id[32]  44 -
struct SafeBoxQueryBody {
  int32_t nUserId;
  int32_t nGameId;
  int32_t nReserved1;
  char szMachineId[MACHINE_ID_BYTES];
  int32_t anReserved2[8];
};

// 200042 and 200041:  0 own user id  4 game id  8 room  12 table  16 own chair  20 amount
//   24 check value (withdraw)  28 -  48 machine id[32]  80 own seat's silver
//   84 1 deposit / 0 withdraw  88 -
struct SafeBoxTransferBody {
  int32_t nUserId;
  int32_t nGameId;
  int32_t nRoomId;
  int32_t nTableNo;
  int32_t nChair;
  int32_t nAmount;
  int32_t nCheckValue;
  int32_t anReserved1[5];
  char szMachineId[MACHINE_ID_BYTES];
  int32_t nSeatSilver;
  int32_t bDeposit;
  int32_t anReserved2[6];
};

// 201020:  0 own user id  4 average round trip (ms)  8 longest round trip (ms)  12 0
struct NetStatsBody {
  int32_t nUserId;
  int32_t nAverageMs;
  int32_t nLongestMs;
  int32_t nReserved;
};

#pragma pack(pop)

static_assert(sizeof(RequestHead) == 16, "RequestHead size");
static_assert(sizeof(HeadBody) == 32, "HeadBody size");
static_assert(sizeof(CallPlayerBody) == 40, "CallPlayerBody size");
static_assert(offsetof(CallPlayerBody, nCalledChair) == 20, "CallPlayerBody chair");
static_assert(sizeof(ValueBody) == 36, "ValueBody size");
static_assert(sizeof(EnterGameBlock) == 108, "EnterGameBlock size");
static_assert(offsetof(EnterGameBlock, szMachineId) == 24, "EnterGameBlock machine id");
static_assert(offsetof(EnterGameBlock, nLookOn) == 56, "EnterGameBlock look-on");
static_assert(offsetof(EnterGameBlock, nEnterValue) == 72, "EnterGameBlock enter value");
static_assert(offsetof(EnterGameBlock, nRoomEnterValue) == 88, "EnterGameBlock room value");
static_assert(sizeof(EnterGameRandomBody) == 244, "EnterGameRandomBody size");
static_assert(offsetof(EnterGameRandomBody, own) == 108, "EnterGameRandomBody record");
static_assert(sizeof(LeaveBody) == 96, "LeaveBody size");
static_assert(offsetof(LeaveBody, nOwnUserId) == 28, "LeaveBody own user");
static_assert(offsetof(LeaveBody, szMachineId) == 32, "LeaveBody machine id");
static_assert(sizeof(ChatBody) == 128, "ChatBody size");
static_assert(offsetof(ChatBody, szText) == 48, "ChatBody text");
static_assert(sizeof(SafeBoxQueryBody) == 76, "SafeBoxQueryBody size");
static_assert(offsetof(SafeBoxQueryBody, szMachineId) == 12, "SafeBoxQueryBody machine id");
static_assert(sizeof(SafeBoxTransferBody) == 112, "SafeBoxTransferBody size");
static_assert(offsetof(SafeBoxTransferBody, nCheckValue) == 24, "transfer check value");
static_assert(offsetof(SafeBoxTransferBody, szMachineId) == 48, "transfer machine id");
static_assert(offsetof(SafeBoxTransferBody, nSeatSilver) == 80, "transfer seat silver");
static_assert(offsetof(SafeBoxTransferBody, bDeposit) == 84, "transfer direction");
static_assert(sizeof(NetStatsBody) == 16, "NetStatsBody size");

// ---- builders: each zero-fills its body before writing the fields ----
void BuildHeadBody(HeadBody& body, const RequestContext& ctx);
void BuildCallPlayerBody(CallPlayerBody& body, const RequestContext& ctx, int nCalledUserId,
                         int nCalledChair);
void BuildValueBody(ValueBody& body, const RequestContext& ctx, int nValue);
// The own seat record's user id and flags, and the rest from the context.
void BuildEnterGameBlock(EnterGameBlock& block, const RequestContext& ctx,
                         const SeatRecord& own, int nEnterValue, int nRoomEnterValue);
void BuildLeaveBody(LeaveBody& body, const RequestContext& ctx, int nUserId, int nChair);
// The text is cut to 61 bytes, never inside a double-byte character.
void BuildChatBody(ChatBody& body, const RequestContext& ctx, LPCSTR pszText);
void BuildSafeBoxQueryBody(SafeBoxQueryBody& body, const RequestContext& ctx);
void BuildSafeBoxTransferBody(SafeBoxTransferBody& body, const RequestContext& ctx,
                              BOOL bDeposit, int nAmount, int nCheckValue, int nSeatSilver);
// Average (total / count, 0 without round trips) and longest, each capped at 60000 ms.
void BuildNetStatsBody(NetStatsBody& body, int nUserId, DWORD dwTotalMs, DWORD dwCount,
                       DWORD dwLongestMs);

// ---- reply handling ----

// The version check's verdict on the server's version: TRUE when both parts equal the
// client's; otherwise FALSE with the text, and the required major or minor set when the
// client is the older one.
BOOL JudgeServerVersion(int nServerMajor, int nServerMinor, int nClientMajor, int nClientMinor,
                        CString& strText, int* pnRequiredMajor, int* pnRequiredMinor);

// The refusal text of a leave request: TRUE (leaving is refused) for 210086 and for 210085
// with its seconds; FALSE (the player may leave) for every other code or a 210085 without
// its word.
BOOL MakeAskLeaveText(int nCode, const BYTE* pPayload, int nLength, CString& strText);

// The text of a failed deposit (200042); for 60092 *pnAmount becomes what may be moved. Codes
// without a text of their own get the service error text.
void MakeDepositErrorText(int nCode, const BYTE* pPayload, int nLength, LPCSTR pszRoomName,
                          int* pnAmount, CString& strText);
// The text of a failed withdrawal (200041).
void MakeWithdrawErrorText(int nCode, const BYTE* pPayload, int nLength, LPCSTR pszRoomName,
                           CString& strText);

// Word nIndex of a reply payload; FALSE (and a log line naming the request) when the payload
// is too short to hold it.
BOOL ReadReplyWord(const BYTE* pPayload, int nLength, int nIndex, DWORD dwRequestId,
                   int* pnWord);
