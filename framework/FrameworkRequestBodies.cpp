// The framework requests' bodies built from the caller's state, and the texts of their replies.
#include "framework/FrameworkRequestBodies.h"

#include "framework/ClampToInt.h"
#include "framework/ReplyTexts.h"
#include "net/DailyLog.h"

#include <cstring>

namespace {

void FillHead(RequestHead& head, const RequestContext& ctx) {
  head.nUserId = ctx.nUserId;
  head.nRoomId = ctx.nRoomId;
  head.nTableNo = ctx.nTableNo;
  head.nChair = ctx.nChair;
}

// The context's machine id, 31 bytes at most and always terminated.
void CopyMachineId(char* pszDest, const RequestContext& ctx) {
  memcpy(pszDest, ctx.szMachineId, MACHINE_ID_BYTES);
  pszDest[MACHINE_ID_BYTES - 1] = 0;
}

DWORD CapMs(DWORD dwMs) { return dwMs > (DWORD)NET_STATS_MAX_MS ? (DWORD)NET_STATS_MAX_MS : dwMs; }

// a - b for the texts of the transfer limits.
int ClampedDifference(int a, int b) { return ClampToInt((long long)a - b); }

const char kMinimumTransfer[] =
    "很抱歉，由于您在初次进入游戏房间时获赠了银两，\r\n请您至少玩 %d %s才能转出。";

}  // namespace

void BuildHeadBody(HeadBody& body, const RequestContext& ctx) {
  memset(&body, 0, sizeof(body));
  FillHead(body.head, ctx);
}

void BuildCallPlayerBody(CallPlayerBody& body, const RequestContext& ctx, int nCalledUserId,
                         int nCalledChair) {
  memset(&body, 0, sizeof(body));
  FillHead(body.head, ctx);
  body.nCalledUserId = nCalledUserId;
  body.nCalledChair = nCalledChair;
}

void BuildValueBody(ValueBody& body, const RequestContext& ctx, int nValue) {
  memset(&body, 0, sizeof(body));
  FillHead(body.head, ctx);
  body.nValue = nValue;
}

void BuildEnterGameBlock(EnterGameBlock& block, const RequestContext& ctx,
                         const SeatRecord& own, int nEnterValue, int nRoomEnterValue) {
  memset(&block, 0, sizeof(block));
  block.nUserId = own.nUserId;
  block.nFlags = own.nFlags;
  block.nGameId = ctx.nGameId;
  block.nRoomId = ctx.nRoomId;
  block.nTableNo = ctx.nTableNo;
  block.nChair = ctx.nChair;
  CopyMachineId(block.szMachineId, ctx);
  block.nLookOn = ctx.bLookOn ? 1 : 0;
  block.nEnterValue = nEnterValue;
  block.nRoomEnterValue = nRoomEnterValue;
}

void BuildLeaveBody(LeaveBody& body, const RequestContext& ctx, int nUserId, int nChair) {
  memset(&body, 0, sizeof(body));
  body.nUserId = nUserId;
  body.nRoomId = ctx.nRoomId;
  body.nTableNo = ctx.nTableNo;
  body.nChair = nChair;
  body.bOther = nUserId != ctx.nUserId ? 1 : 0;
  body.nOwnTableNo = ctx.nTableNo;
  body.nOwnChair = ctx.nChair;
  body.nOwnUserId = ctx.nUserId;
  CopyMachineId(body.szMachineId, ctx);
}

void BuildChatBody(ChatBody& body, const RequestContext& ctx, LPCSTR pszText) {
  memset(&body, 0, sizeof(body));
  FillHead(body.head, ctx);
  CopyMachineId(body.szMachineId, ctx);
  if (pszText == NULL)
    return;
  int nLength = (int)strnlen(pszText, CHAT_TEXT_MAX_BYTES + 1);
  memcpy(body.szText, pszText, AfxGbkCutLength(pszText, nLength, CHAT_TEXT_MAX_BYTES));
}

void BuildSafeBoxQueryBody(SafeBoxQueryBody& body, const RequestContext& ctx) {
  memset(&body, 0, sizeof(body));
  body.nUserId = ctx.nUserId;
  body.nGameId = ctx.nGameId;
  CopyMachineId(body.szMachineId, ctx);
}

void BuildSafeBoxTransferBody(SafeBoxTransferBody& body, const RequestContext& ctx,
                              BOOL bDeposit, int nAmount, int nCheckValue, int nSeatSilver) {
  memset(&body, 0, sizeof(body));
  body.nUserId = ctx.nUserId;
  body.nGameId = ctx.nGameId;
  body.nRoomId = ctx.nRoomId;
  body.nTableNo = ctx.nTableNo;
  body.nChair = ctx.nChair;
  body.nAmount = nAmount;
  body.nCheckValue = bDeposit ? 0 : nCheckValue;
  CopyMachineId(body.szMachineId, ctx);
  body.nSeatSilver = nSeatSilver;
  body.bDeposit = bDeposit ? 1 : 0;
}

void BuildNetStatsBody(NetStatsBody& body, int nUserId, DWORD dwTotalMs, DWORD dwCount,
                       DWORD dwLongestMs) {
  memset(&body, 0, sizeof(body));
  body.nUserId = nUserId;
  body.nAverageMs = (int32_t)(dwCount > 0 ? CapMs(dwTotalMs / dwCount) : 0);
  body.nLongestMs = (int32_t)CapMs(dwLongestMs);
}

BOOL JudgeServerVersion(int nServerMajor, int nServerMinor, int nClientMajor, int nClientMinor,
                        CString& strText, int* pnRequiredMajor, int* pnRequiredMinor) {
  if (nServerMajor == nClientMajor && nServerMinor == nClientMinor)
    return TRUE;
  if (nServerMajor > nClientMajor) {
    strText = "您的游戏程序太旧了,必须下载新的程序才能玩游戏。";
    if (pnRequiredMajor != NULL)
      *pnRequiredMajor = nServerMajor;
  } else if (nServerMajor == nClientMajor && nServerMinor > nClientMinor) {
    strText = "您的游戏程序需要更新。";
    if (pnRequiredMinor != NULL)
      *pnRequiredMinor = nServerMinor;
  } else {
    strText = "服务正在更新中，请稍候再试。";
  }
  return FALSE;
}

BOOL ReadReplyWord(const BYTE* pPayload, int nLength, int nIndex, DWORD dwRequestId,
                   int* pnWord) {
  if (pPayload == NULL || nIndex < 0 || nLength < 4 * ((long long)nIndex + 1)) {
    LogPrintf("reply to %u: %d payload bytes, word %d missing", (unsigned)dwRequestId, nLength,
              nIndex);
    return FALSE;
  }
  int32_t n;
  memcpy(&n, pPayload + 4 * nIndex, 4);
  *pnWord = n;
  return TRUE;
}

BOOL MakeAskLeaveText(int nCode, const BYTE* pPayload, int nLength, CString& strText) {
  if (nCode == REPLY_LEAVE_REFUSED) {
    strText = "生命不息，战斗不止，请继续游戏。\r\n(如果有玩家长时间不活动，请您等待2分钟后再退出)";
    return TRUE;
  }
  int nSeconds = 0;
  if (nCode == REPLY_LEAVE_WAIT && ReadReplyWord(pPayload, nLength, 0, 201125, &nSeconds)) {
    strText.Format("系统已经为您分配了随机桌位，\r\n\r\n必须再等 %d 秒钟才能离开。", nSeconds);
    return TRUE;
  }
  return FALSE;
}

void MakeDepositErrorText(int nCode, const BYTE* pPayload, int nLength, LPCSTR pszRoomName,
                          int* pnAmount, CString& strText) {
  int nWord0 = 0, nWord1 = 0;
  switch (nCode) {
    case REPLY_NOT_ENOUGH_SILVER:
      strText = "您的划帐数额超过现在拥有的金额。";
      return;
    case 60042:
      strText.Format("系统禁止在【%s】里存放银子。", pszRoomName ? pszRoomName : "");
      return;
    case 60070:
    case 60071:
      if (!ReadReplyWord(pPayload, nLength, 0, REQUEST_SAFEBOX_DEPOSIT, &nWord0))
        break;
      strText.Format(kMinimumTransfer, nWord0, nCode == 60070 ? "局" : "分钟");
      return;
    case 60092:
      if (!ReadReplyWord(pPayload, nLength, 1, REQUEST_SAFEBOX_DEPOSIT, &nWord1))
        break;
      ReadReplyWord(pPayload, nLength, 0, REQUEST_SAFEBOX_DEPOSIT, &nWord0);
      strText.Format("很抱歉，由于您在初次进入游戏房间时获赠了银两,系统只允许你转出%d两。"
                     "(至少保留%d两)",
                     ClampedDifference(nWord0, nWord1), nWord1);
      if (pnAmount != NULL)
        *pnAmount = ClampedDifference(nWord0, nWord1);
      return;
    case REPLY_READY_NO_TRANSFER:
      strText = "已经准备的游戏不能划帐。";
      return;
    case REPLY_PLAYING_NO_TRANSFER:
      strText = "正在玩的游戏不能划帐。";
      return;
    case 211424:
      if (!ReadReplyWord(pPayload, nLength, 0, REQUEST_SAFEBOX_DEPOSIT, &nWord0))
        break;
      strText.Format("低于房间最低银子限制【%d两】。", nWord0);
      return;
    default:
      break;
  }
  MakeServiceErrorText(nCode, strText);
}

void MakeWithdrawErrorText(int nCode, const BYTE* pPayload, int nLength, LPCSTR pszRoomName,
                           CString& strText) {
  if (pszRoomName == NULL)
    pszRoomName = "";
  int nMoved = 0, nLimit = 0;
  switch (nCode) {
    case 1011:
      strText = "保护密码计算结果错误。";
      return;
    case REPLY_NOT_ENOUGH_SILVER:
      strText = "您的保险箱里的银子不够。";
      return;
    case 60029:
      strText = "由于您连续的保护密码计算结果错误,系统禁止您在这段时间内取银子。";
      return;
    case 60042:
      strText.Format("系统禁止在【%s】里存放银子。", pszRoomName);
      return;
    case 60086:
      if (!ReadReplyWord(pPayload, nLength, 1, REQUEST_SAFEBOX_WITHDRAW, &nLimit))
        break;
      ReadReplyWord(pPayload, nLength, 0, REQUEST_SAFEBOX_WITHDRAW, &nMoved);
      if (ClampedDifference(nLimit, nMoved) < 1)
        strText.Format("系统限定每日划入【%s】不能超过%d两，\r\n今天您已经超限，到明天才能划银。",
                       pszRoomName, nLimit);
      else
        strText.Format("系统限定每日划入【%s】不能超过%d两，\r\n今天您最多还可以划入%d两。",
                       pszRoomName, nLimit, ClampedDifference(nLimit, nMoved));
      return;
    case REPLY_READY_NO_TRANSFER:
      strText = "已经准备的游戏不能划帐。";
      return;
    case REPLY_PLAYING_NO_TRANSFER:
      strText = "正在玩的游戏不能划帐。";
      return;
    case 211425:
      if (!ReadReplyWord(pPayload, nLength, 0, REQUEST_SAFEBOX_WITHDRAW, &nMoved))
        break;
      strText.Format("高于房间最高银子限制【%d两】。", nMoved);
      return;
    default:
      break;
  }
  MakeServiceErrorText(nCode, strText);
}
