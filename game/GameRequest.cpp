// The game's requests over the framework's request call; reply payloads are freed before each
// operation returns.
#include "game/GameRequest.h"

#include "framework/ConnectionTimeouts.h"
#include "framework/FrameworkHelpers.h"
#include "framework/FrameworkRequestApp.h"
#include "game/GameHost.h"
#include "game/GameInfo.h"
#include "game/GameNotifyState.h"
#include "game/GameRequestBodies.h"
#include "net/DailyLog.h"
#include "rules/VornLogic.h"

#include <cstring>

namespace {

// The reply payload of one request, freed when it goes out of scope.
struct ReplyBlock {
  void* pData = NULL;
  // Goes into Request as the body's length and comes back as the reply's, so each awaited request
  // must set it first.
  int nLength = 0;
  // Deleting NULL does nothing, so early returns are covered whether or not a reply arrived.
  ~ReplyBlock() { delete[] static_cast<BYTE*>(pData); }
  const BYTE* Bytes() const { return static_cast<const BYTE*>(pData); }
};

// The command line's player, room, table and chair; FALSE (and a log line) without them.
BOOL MakeContext(CGameConnection& conn, DWORD dwRequestId, RequestContext& ctx,
                 BOOL bMachineId) {
  memset(&ctx, 0, sizeof(ctx));
  IGameConnectionApp* pApp = conn.GetApp();
  if (pApp == NULL) {
    LogPrintf("request %u: no application state to build it from", (unsigned)dwRequestId);
    return FALSE;
  }
  ctx.nUserId = pApp->GetUserId();
  ctx.nRoomId = pApp->GetRoomId();
  ctx.nTableNo = pApp->GetTableNo();
  ctx.nChair = pApp->GetChair();
  IFrameworkRequestApp* pFull = dynamic_cast<IFrameworkRequestApp*>(pApp);
  // An application without the fuller interface leaves the game id 0 and bLookOn FALSE from the
  // memset above, so it counts as a player, not a watcher.
  if (pFull != NULL) {
    ctx.nGameId = pFull->GetGameId();
    ctx.bLookOn = pFull->IsLookOn();
  }
  if (bMachineId)
    GetMachineId(ctx.szMachineId);
  return TRUE;
}

// Answers a host only when its game info exists too, so callers use GetGameInfo() without testing
// it again.
IVornGameHost* Host(DWORD dwRequestId) {
  IVornGameHost* pHost = GetVornHost();
  if (pHost == NULL || pHost->GetGameInfo() == NULL)
    LogPrintf("request %u: no game state", (unsigned)dwRequestId);
  return pHost != NULL && pHost->GetGameInfo() != NULL ? pHost : NULL;
}

}  // namespace

CGameRequest::CGameRequest() : CGameConnection(NULL, 0, 0, 0) {}

CGameRequest::~CGameRequest() {}

int CGameRequest::GetRequestTimeout(DWORD dwRequestId) {
  if (dwRequestId == REQUEST_PLAY_CARDS)
    return PLAY_REQUEST_TIMEOUT;
  return CGameConnection::GetRequestTimeout(dwRequestId);
}

void CGameRequest::GetReplyText(CString& strText, int nReplyCode) {
  CGameConnection::GetReplyText(strText, nReplyCode);
}

// TRUE tells only that Request succeeded: no reply is awaited and nCode is dropped. nLength is
// this function's own copy, so Request may overwrite it.
BOOL CGameRequest::SendUnawaited(DWORD dwRequestId, void* pBody, int nLength,
                                 CString* pstrError) {
  CString strText;
  int nCode = 0;
  return Request(pstrError != NULL ? *pstrError : strText, dwRequestId, &nLength, pBody, &nCode,
                 NULL, FALSE);
}

BOOL CGameRequest::SendReadyRequest(CString& strError, const void* pBody) {
  BYTE abBody[sizeof(HeadBody)];
  memset(abBody, 0, sizeof(abBody));
  // A given body must hold at least sizeof(HeadBody) bytes, as that many are copied; NULL sends
  // zeros.
  if (pBody != NULL)
    memcpy(abBody, pBody, sizeof(abBody));
  return SendUnawaited(REQUEST_READY, abBody, sizeof(abBody), &strError);
}

BOOL CGameRequest::CallTrump(int nCard, int nExtra, int nCount) {
  RequestContext ctx;
  if (!MakeContext(*this, REQUEST_CALL_TRUMP, ctx, FALSE))
    return FALSE;
  CallMainRequest body;
  BuildCallTrumpBody(body, ctx, nCard, nExtra, nCount);
  CString strText;
  ReplyBlock reply;
  reply.nLength = sizeof(body);
  int nCode = 0;
  if (!Request(strText, REQUEST_CALL_TRUMP, &reply.nLength, &body, &nCode, &reply.pData, TRUE))
    return FALSE;
  return nCode == REPLY_SUCCESS;
}

// pnCards must point to GAME_HAND_CARDS entries, the count handed to GetCardType. The out pointers
// are first used by ReadPlayReply, so a request that fails earlier leaves their values as they
// were.
BOOL CGameRequest::PlayCards(const int* pnCards, int* pnCorrected, int* pnNextChair,
                             int* pnLeading) {
  RequestContext ctx;
  IVornGameHost* pHost = Host(REQUEST_PLAY_CARDS);
  if (pnCards == NULL || pHost == NULL || !MakeContext(*this, REQUEST_PLAY_CARDS, ctx, TRUE))
    return FALSE;
  CGameInfo* pInfo = pHost->GetGameInfo();
  int nType;
  {
    // The card type depends on the trump suit and level as they stand now. The block ends the
    // calculator's life before the request starts waiting.
    CRulesCalculator calc;
    nType = calc.GetCardType(pnCards, GAME_HAND_CARDS, pInfo->GetTrumpSuit(), pInfo->GetLevel());
  }
  PlayRequestBody body;
  ReplyBlock reply;
  reply.nLength = BuildPlayBody(body, ctx, ctx.nUserId, ctx.nChair, nType, pnCards);
  CString strText;
  int nCode = 0;
  if (!Request(strText, REQUEST_PLAY_CARDS, &reply.nLength, &body, &nCode, &reply.pData, TRUE))
    return FALSE;
  return ReadPlayReply(nCode, reply.Bytes(), reply.nLength, pnNextChair, pnLeading,
                       pnCorrected) == PLAY_ACCEPTED;
}

// Answers FALSE on every path, also after the request has gone out, so the result does not tell
// whether it was sent.
BOOL CGameRequest::PlayForTimedOutSeat() {
  RequestContext ctx;
  IVornGameHost* pHost = Host(REQUEST_PLAY_CARDS);
  if (pHost == NULL || !MakeContext(*this, REQUEST_PLAY_CARDS, ctx, TRUE))
    return FALSE;
  // The clock's screen position is converted relative to the own chair. A negative chair has to
  // stop here, before it is used to look up a user id.
  int nChair = ScreenToChairOf(ctx.nChair, pHost->GetClockPosition());
  if (nChair < 0) {
    LogPrintf("timed-out play: no seat holds the clock");
    return FALSE;
  }
  PlayRequestBody body;
  // The play names the user and chair that hold the clock, with type 0 and no cards, while ctx
  // still describes the own seat.
  int nLength = BuildPlayBody(body, ctx, pHost->GetChairUserId(nChair), nChair, 0, NULL);
  SendUnawaited(REQUEST_PLAY_CARDS, &body, nLength);
  return FALSE;
}

BOOL CGameRequest::AskToSeeCards() {
  RequestContext ctx;
  if (!MakeContext(*this, REQUEST_ASK_SEE_CARDS, ctx, FALSE))
    return FALSE;
  HeadBody body;
  BuildHeadBody(body, ctx);
  return SendUnawaited(REQUEST_ASK_SEE_CARDS, &body, sizeof(body));
}

BOOL CGameRequest::AnswerLookOn(int nUserId, BOOL bAgree) {
  RequestContext ctx;
  if (!MakeContext(*this, REQUEST_ANSWER_LOOK_ON, ctx, FALSE))
    return FALSE;
  AnswerBody body;
  BuildAnswerBody(body, ctx, nUserId, bAgree);
  return SendUnawaited(REQUEST_ANSWER_LOOK_ON, &body, sizeof(body));
}

// Only checks: the merged state is a local that is dropped on return, and the kept state stays as
// it was.
BOOL CGameRequest::AcceptGameData(const void* pData, int nLength) {
  if (pData == NULL || nLength <= 0 || nLength > (int)sizeof(GameStateRecord))
    return FALSE;
  // A shorter state replaces the start of the kept one.
  GameStateRecord state;
  memset(&state, 0, sizeof(state));
  IVornGameHost* pHost = GetVornHost();
  if (pHost != NULL && pHost->GetGameInfo() != NULL)
    state = pHost->GetGameInfo()->GetState();
  // A 40-byte payload replaces bytes 0 to 39, and the rest comes from the kept state, or is zero
  // without one. The length test above keeps the copy inside state, and the check then sees the
  // merged whole.
  memcpy(&state, pData, nLength);
  return CheckGameStateRecord(REQUEST_ENTER_GAME, state);
}

BOOL CGameRequest::FetchGameState() {
  RequestContext ctx;
  IVornGameHost* pHost = Host(REQUEST_GAME_DATA);
  if (pHost == NULL || !MakeContext(*this, REQUEST_GAME_DATA, ctx, FALSE))
    return FALSE;
  HeadBody body;
  BuildHeadBody(body, ctx);
  ReplyBlock reply;
  reply.nLength = sizeof(body);
  CString strText;
  int nCode = 0;
  if (!Request(strText, REQUEST_GAME_DATA, &reply.nLength, &body, &nCode, &reply.pData, TRUE))
    return FALSE;
  GameStateRecord state;
  if (!ReadGameStateReply(nCode, reply.Bytes(), reply.nLength, &state))
    return FALSE;
  // Reached only once the reply has been read successfully, so a failed request or a bad reply
  // leaves the kept state untouched.
  pHost->GetGameInfo()->ReplaceState(state);
  return TRUE;
}

BOOL CGameRequest::RequestExit(LPCSTR pszReason) {
  RequestContext ctx;
  if (!MakeContext(*this, REQUEST_EXIT, ctx, FALSE))
    return FALSE;
  ExitRequestBody body;
  BuildExitRequestBody(body, ctx, pszReason);
  // TRUE means that the request was sent, not that the exit was agreed to.
  return SendUnawaited(REQUEST_EXIT, &body, sizeof(body));
}

BOOL CGameRequest::AnswerExit(int nRequesterId, BOOL bAgree) {
  RequestContext ctx;
  if (!MakeContext(*this, REQUEST_EXIT_ANSWER, ctx, FALSE))
    return FALSE;
  AnswerBody body;
  BuildAnswerBody(body, ctx, nRequesterId, bAgree);
  return SendUnawaited(REQUEST_EXIT_ANSWER, &body, sizeof(body));
}

BOOL CGameRequest::QueryConnections() {
  RequestContext ctx;
  // Watchers do not ask. MakeContext fills bLookOn, so the flag has to be tested after it.
  if (!MakeContext(*this, REQUEST_CONNECTIONS, ctx, FALSE) || ctx.bLookOn)
    return FALSE;
  ConnectionsBody body;
  BuildConnectionsBody(body, ctx);
  SendUnawaited(REQUEST_CONNECTIONS, &body, sizeof(body));
  return FALSE;
}
