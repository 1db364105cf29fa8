// The framework's requests of CGameConnection: each builds its body from the application's
// state, sends it through Request and turns the reply into a result, a text and calls on the
// application. Reply payloads are freed before each operation returns.
#include "framework/GameConnection.h"

#include "framework/ConnectionTimeouts.h"
#include "framework/FrameworkHelpers.h"
#include "framework/FrameworkRequestApp.h"
#include "framework/SeatTable.h"
#include "net/DailyLog.h"

#include <cstring>

static_assert((int)MACHINE_ID_SIZE == (int)MACHINE_ID_BYTES, "GetMachineId fills the bodies' field");

namespace {

// The reply payload of one request, freed when it goes out of scope.
struct ReplyPayload {
  void* pData = NULL;
  int nLength = 0;
  ~ReplyPayload() { delete[] static_cast<BYTE*>(pData); }
  const BYTE* Bytes() const { return static_cast<const BYTE*>(pData); }
};

// The application's view for the requests; null (and a log line) when it offers none.
IFrameworkRequestApp* RequestApp(CGameConnection& conn, DWORD dwRequestId) {
  IFrameworkRequestApp* pApp = dynamic_cast<IFrameworkRequestApp*>(conn.GetApp());
  if (pApp == NULL)
    LogPrintf("request %u: no application state to build it from", (unsigned)dwRequestId);
  return pApp;
}

// The machine id is looked up only for the bodies that carry it.
void MakeContext(IFrameworkRequestApp* pApp, RequestContext& ctx, BOOL bMachineId = TRUE) {
  memset(&ctx, 0, sizeof(ctx));
  ctx.nUserId = pApp->GetUserId();
  ctx.nRoomId = pApp->GetRoomId();
  ctx.nTableNo = pApp->GetTableNo();
  ctx.nChair = pApp->GetChair();
  ctx.nGameId = pApp->GetGameId();
  ctx.bLookOn = pApp->IsLookOn();
  if (bMachineId)
    GetMachineId(ctx.szMachineId);
}

const char kServerBusy[] = "服务器繁忙，请稍候再试。";
const char kChangeTooOften[] =
    " <z=sys系统通知> <c=255>您的换桌操作过于频繁，请稍等片刻!\r\n";

}  // namespace

// Sends the common head (32 bytes) as request dwRequestId; the caller reads the reply.
static BOOL SendHead(CGameConnection& conn, IFrameworkRequestApp* pApp, DWORD dwRequestId,
                     BOOL bWait, CString& strText, int* pnCode, ReplyPayload& reply) {
  RequestContext ctx;
  MakeContext(pApp, ctx, FALSE);
  HeadBody body;
  BuildHeadBody(body, ctx);
  reply.nLength = sizeof(body);
  return conn.Request(strText, dwRequestId, &reply.nLength, &body, pnCode,
                      bWait ? &reply.pData : NULL, bWait);
}

BOOL CGameConnection::IsGameRunning() {
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_GAME_RUNNING);
  if (pApp == NULL)
    return FALSE;
  CString strText;
  ReplyPayload reply;
  int nCode = 0;
  BOOL bSent = SendHead(*this, pApp, REQUEST_GAME_RUNNING, TRUE, strText, &nCode, reply);
  int nWord = 0;
  if (bSent && reply.nLength > 0 &&
      ReadReplyWord(reply.Bytes(), reply.nLength, 0, REQUEST_GAME_RUNNING, &nWord))
    pApp->SetOptionWord1((DWORD)nWord);
  return bSent && nCode == REPLY_GAME_IS_RUNNING;
}

BOOL CGameConnection::FetchGameData() {
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_GAME_DATA);
  if (pApp == NULL)
    return FALSE;
  CString strText;
  ReplyPayload reply;
  int nCode = 0;
  BOOL bSent = SendHead(*this, pApp, REQUEST_GAME_DATA, TRUE, strText, &nCode, reply);
  if (!bSent || nCode != REPLY_SUCCESS || reply.nLength <= 0)
    return FALSE;
  return StoreGameData(reply.pData, reply.nLength);
}

BOOL CGameConnection::CheckVersion(CString& strText, int* pnRequiredMajor,
                                   int* pnRequiredMinor) {
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_CHECK_VERSION);
  if (pApp == NULL)
    return FALSE;
  ReplyPayload reply;
  int nCode = 0;
  int nMajor = 0, nMinor = 0;
  if (!Request(strText, REQUEST_CHECK_VERSION, &reply.nLength, NULL, &nCode, &reply.pData,
               TRUE) ||
      reply.nLength <= 0 ||
      !ReadReplyWord(reply.Bytes(), reply.nLength, 1, REQUEST_CHECK_VERSION, &nMinor)) {
    strText = kServerBusy;
    return FALSE;
  }
  ReadReplyWord(reply.Bytes(), reply.nLength, 0, REQUEST_CHECK_VERSION, &nMajor);
  return JudgeServerVersion(nMajor, nMinor, pApp->GetVersionMajor(), pApp->GetVersionMinor(),
                            strText, pnRequiredMajor, pnRequiredMinor);
}

BOOL CGameConnection::BuildEnterBlock(EnterGameBlock* pBlock) {
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_ENTER_GAME);
  if (pApp == NULL || pBlock == NULL)
    return FALSE;
  const SeatRecord* pOwn = pApp->FindPlayerRecord(pApp->GetUserId());
  if (pOwn == NULL)
    return FALSE;
  RequestContext ctx;
  MakeContext(pApp, ctx);
  BuildEnterGameBlock(*pBlock, ctx, *pOwn, pApp->GetEnterValue(), pApp->GetRoomEnterValue());
  return TRUE;
}

BOOL CGameConnection::BuildOwnPlayerRecord(LobbyPlayerRecord* pRecord) {
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_ENTER_GAME);
  if (pApp == NULL || pRecord == NULL)
    return FALSE;
  const SeatRecord* pOwn = pApp->FindPlayerRecord(pApp->GetUserId());
  if (pOwn == NULL)
    return FALSE;
  SeatToLobbyRecord(*pRecord, *pOwn);
  return TRUE;
}

BOOL CGameConnection::StoreGameData(const void* pData, int nLength) {
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_GAME_DATA);
  if (pApp == NULL || pData == NULL || nLength <= 0)
    return FALSE;
  void* pBuffer = pApp->GetGameData();
  if (pBuffer == NULL || nLength > pApp->GetGameDataSize()) {
    LogPrintf("game data of %d bytes dropped: the game's buffer holds %d", nLength,
              pApp->GetGameDataSize());
    return FALSE;
  }
  if (!AcceptGameData(pData, nLength))
    return FALSE;
  memcpy(pBuffer, pData, nLength);
  return TRUE;
}

BOOL CGameConnection::EnterGame(CString& strText) {
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_ENTER_GAME);
  if (pApp == NULL)
    return FALSE;
  EnterGameRandomBody body;
  memset(&body, 0, sizeof(body));
  BuildEnterBlock(&body.block);
  BuildOwnPlayerRecord(&body.own);
  if (body.block.nUserId == 0) {
    strText = "对象不存在。";
    return FALSE;
  }
  ReplyPayload reply;
  int nCode = 0;
  reply.nLength = pApp->IsRandomSeatRoom() ? (int)sizeof(body) : (int)sizeof(body.block);
  if (!Request(strText, REQUEST_ENTER_GAME, &reply.nLength, &body, &nCode, &reply.pData, TRUE))
    return FALSE;
  if (nCode == REPLY_ENTERED_STATE) {
    pApp->InitIdleTimeout();
    // A state that is not stored leaves nothing to rejoin.
    pApp->SetRejoining(reply.nLength > 0 && StoreGameData(reply.pData, reply.nLength) &&
                       !pApp->IsLookOn());
    return TRUE;
  }
  if (nCode == REPLY_ENTERED_SEATS) {
    pApp->OnEnterSeatList(reply.Bytes(), reply.nLength);
    return TRUE;
  }
  return FALSE;
}

BOOL CGameConnection::SendReady() {
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_READY);
  if (pApp == NULL)
    return FALSE;
  CString strText;
  ReplyPayload reply;
  int nCode = 0;
  BOOL bSent = SendHead(*this, pApp, REQUEST_READY, FALSE, strText, &nCode, reply);
  return bSent;
}

BOOL CGameConnection::LeaveSeat(int nUserId, int nChair) {
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_LEAVE_SEAT);
  if (pApp == NULL)
    return FALSE;
  RequestContext ctx;
  MakeContext(pApp, ctx);
  LeaveBody body;
  BuildLeaveBody(body, ctx, nUserId, nChair);
  CString strText;
  int nLength = sizeof(body), nCode = 0;
  return Request(strText, REQUEST_LEAVE_SEAT, &nLength, &body, &nCode, NULL, FALSE);
}

BOOL CGameConnection::AskLeave(CString& strText, int nUserId, int nChair) {
  strText.Empty();
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_ASK_LEAVE);
  if (pApp == NULL)
    return FALSE;
  RequestContext ctx;
  MakeContext(pApp, ctx);
  LeaveBody body;
  BuildLeaveBody(body, ctx, nUserId, nChair);
  ReplyPayload reply;
  int nCode = 0;
  reply.nLength = sizeof(body);
  if (!Request(strText, REQUEST_ASK_LEAVE, &reply.nLength, &body, &nCode, &reply.pData, TRUE))
    return FALSE;
  return MakeAskLeaveText(nCode, reply.Bytes(), reply.nLength, strText);
}

static BOOL SendChatBody(CGameConnection& conn, DWORD dwRequestId, LPCSTR pszText) {
  IFrameworkRequestApp* pApp = RequestApp(conn, dwRequestId);
  if (pApp == NULL)
    return FALSE;
  RequestContext ctx;
  MakeContext(pApp, ctx);
  ChatBody body;
  BuildChatBody(body, ctx, pszText);
  CString strText;
  int nLength = sizeof(body), nCode = 0;
  return conn.Request(strText, dwRequestId, &nLength, &body, &nCode, NULL, FALSE);
}

BOOL CGameConnection::SendChat(LPCSTR pszText) {
  return SendChatBody(*this, REQUEST_CHAT, pszText);
}

BOOL CGameConnection::SendChatQuiet(LPCSTR pszText) {
  return SendChatBody(*this, REQUEST_CHAT_QUIET, pszText);
}

BOOL CGameConnection::CallPlayer(int nUserId) {
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_CALL_PLAYER);
  if (pApp == NULL)
    return FALSE;
  RequestContext ctx;
  MakeContext(pApp, ctx, FALSE);
  CallPlayerBody body;
  BuildCallPlayerBody(body, ctx, nUserId, pApp->GetPlayerChair(nUserId));
  CString strText;
  int nLength = sizeof(body), nCode = 0;
  return Request(strText, REQUEST_CALL_PLAYER, &nLength, &body, &nCode, NULL, FALSE);
}

BOOL CGameConnection::Send201180(int nValue) {
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_VALUE_201180);
  if (pApp == NULL)
    return FALSE;
  RequestContext ctx;
  MakeContext(pApp, ctx, FALSE);
  ValueBody body;
  BuildValueBody(body, ctx, nValue);
  CString strText;
  int nLength = sizeof(body), nCode = 0;
  return Request(strText, REQUEST_VALUE_201180, &nLength, &body, &nCode, NULL, FALSE);
}

BOOL CGameConnection::ReportNetStats() {
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_NET_STATS);
  if (pApp == NULL)
    return FALSE;
  NetStatsBody body;
  BuildNetStatsBody(body, pApp->GetUserId(), m_dwRoundTripTotal, m_dwRoundTripCount,
                    m_dwLongestRoundTrip);
  m_dwRoundTripTotal = 0;
  m_dwRoundTripCount = 0;
  m_dwLongestRoundTrip = 0;
  CString strText;
  int nLength = sizeof(body), nCode = 0;
  return Request(strText, REQUEST_NET_STATS, &nLength, &body, &nCode, NULL, FALSE);
}

// The reply of a request that seats the player (ready with the silver check, random table):
// a silver refusal goes to the application with its payload, success stops the idle timer.
static BOOL OnSeatingReply(IFrameworkRequestApp* pApp, int nCode, const ReplyPayload& reply) {
  if (nCode == REPLY_SILVER_TOO_LITTLE)
    pApp->OnSilverTooLittle(reply.Bytes(), reply.nLength);
  else if (nCode == REPLY_SILVER_TOO_MUCH)
    pApp->OnSilverTooMuch(reply.Bytes(), reply.nLength);
  else if (nCode == REPLY_SUCCESS)
    pApp->StopIdleTimer();
  return nCode == REPLY_SUCCESS;
}

BOOL CGameConnection::ReadyWithSilverCheck(CString& strText) {
  strText.Empty();
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_READY_CHECKED);
  if (pApp == NULL)
    return FALSE;
  ReplyPayload reply;
  int nCode = 0;
  BOOL bSent = SendHead(*this, pApp, REQUEST_READY_CHECKED, TRUE, strText, &nCode, reply);
  if (!bSent)
    return FALSE;
  return OnSeatingReply(pApp, nCode, reply);
}

BOOL CGameConnection::ChangeTable(CString& strText) {
  strText.Empty();
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_CHANGE_TABLE);
  if (pApp == NULL || pApp->IsLookOn())
    return FALSE;
  ReplyPayload reply;
  int nCode = 0;
  BOOL bSent = SendHead(*this, pApp, REQUEST_CHANGE_TABLE, TRUE, strText, &nCode, reply);
  if (!bSent)
    return FALSE;
  if (nCode == REPLY_CHANGE_TOO_OFTEN) {
    strText = kChangeTooOften;
    pApp->AppendChatLine(strText);
  }
  return nCode == REPLY_SUCCESS;
}

BOOL CGameConnection::RandomTable(CString& strText) {
  strText.Empty();
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_RANDOM_TABLE);
  if (pApp == NULL || pApp->IsLookOn() || !pApp->IsAutoMatchRoom() ||
      !pApp->IsTableChangeRoom())
    return FALSE;
  ReplyPayload reply;
  int nCode = 0;
  BOOL bSent = SendHead(*this, pApp, REQUEST_RANDOM_TABLE, TRUE, strText, &nCode, reply);
  if (!bSent)
    return FALSE;
  return OnSeatingReply(pApp, nCode, reply);
}

// The safe box's query (200040 or 200043): the reply's first nOut bytes copied out on success.
static BOOL QuerySafeBoxInto(CGameConnection& conn, DWORD dwRequestId, CString& strText,
                             BYTE* pOut, int nOut, int* pnReplyCode) {
  IFrameworkRequestApp* pApp = RequestApp(conn, dwRequestId);
  if (pApp == NULL)
    return FALSE;
  if (dwRequestId == REQUEST_SAFEBOX_QUERY && pApp->IsLookOn())
    return FALSE;
  RequestContext ctx;
  MakeContext(pApp, ctx);
  SafeBoxQueryBody body;
  BuildSafeBoxQueryBody(body, ctx);
  ReplyPayload reply;
  int nCode = 0;
  reply.nLength = sizeof(body);
  BOOL bSent = conn.Request(strText, dwRequestId, &reply.nLength, &body, &nCode, &reply.pData,
                            TRUE);
  if (pnReplyCode != NULL)
    *pnReplyCode = nCode;
  if (!bSent)
    return FALSE;
  if (nCode == REPLY_SUCCESS && reply.nLength >= nOut && pOut != NULL) {
    memcpy(pOut, reply.pData, nOut);
    return TRUE;
  }
  if (nCode == REPLY_SUCCESS)
    LogPrintf("safe box reply to %u: %d bytes, %d expected", (unsigned)dwRequestId,
              reply.nLength, nOut);
  conn.GetServiceErrorText(strText, nCode);
  return FALSE;
}

BOOL CGameConnection::QuerySafeBox(CString& strText, BYTE* pOut32) {
  strText.Empty();
  return QuerySafeBoxInto(*this, REQUEST_SAFEBOX_QUERY, strText, pOut32,
                          SAFEBOX_QUERY_OUT_BYTES, NULL);
}

BOOL CGameConnection::QuerySafeBox2(CString& strText, BYTE* pOut24, int* pnReplyCode) {
  strText.Empty();
  return QuerySafeBoxInto(*this, REQUEST_SAFEBOX_QUERY2, strText, pOut24,
                          SAFEBOX_QUERY2_OUT_BYTES, pnReplyCode);
}

// A transfer between the game and the safe box; the reply code and payload are handed back.
static BOOL TransferSilver(CGameConnection& conn, IFrameworkRequestApp* pApp, BOOL bDeposit,
                           int nAmount, int nCheckValue, CString& strText, int* pnCode,
                           ReplyPayload& reply) {
  RequestContext ctx;
  MakeContext(pApp, ctx);
  const SeatRecord* pOwn = pApp->FindPlayerRecord(ctx.nUserId);
  SafeBoxTransferBody body;
  BuildSafeBoxTransferBody(body, ctx, bDeposit, nAmount, nCheckValue,
                           pOwn != NULL ? pOwn->nSilver : 0);
  reply.nLength = sizeof(body);
  return conn.Request(strText, bDeposit ? REQUEST_SAFEBOX_DEPOSIT : REQUEST_SAFEBOX_WITHDRAW,
                      &reply.nLength, &body, pnCode, &reply.pData, TRUE);
}

BOOL CGameConnection::DepositToSafeBox(CString& strText, int* pnAmount, int* pnReplyCode) {
  strText.Empty();
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_SAFEBOX_DEPOSIT);
  if (pApp == NULL || pnAmount == NULL || !pApp->CanUseSafeBox())
    return FALSE;
  ReplyPayload reply;
  int nCode = 0;
  BOOL bSent = TransferSilver(*this, pApp, TRUE, *pnAmount, 0, strText, &nCode, reply);
  if (pnReplyCode != NULL)
    *pnReplyCode = nCode;
  if (!bSent)
    return FALSE;
  if (nCode == REPLY_SUCCESS)
    return TRUE;
  MakeDepositErrorText(nCode, reply.Bytes(), reply.nLength, pApp->GetRoomName(), pnAmount,
                       strText);
  return FALSE;
}

BOOL CGameConnection::WithdrawFromSafeBox(CString& strText, int nAmount, int nCheckValue) {
  strText.Empty();
  IFrameworkRequestApp* pApp = RequestApp(*this, REQUEST_SAFEBOX_WITHDRAW);
  if (pApp == NULL || !pApp->CanUseSafeBox())
    return FALSE;
  ReplyPayload reply;
  int nCode = 0;
  if (!TransferSilver(*this, pApp, FALSE, nAmount, nCheckValue, strText, &nCode, reply))
    return FALSE;
  if (nCode == REPLY_SUCCESS) {
    strText = "银子已经成功划入您指定的游戏。";
    return TRUE;
  }
  MakeWithdrawErrorText(nCode, reply.Bytes(), reply.nLength, pApp->GetRoomName(), strText);
  return FALSE;
}
