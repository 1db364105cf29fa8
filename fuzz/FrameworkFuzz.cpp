// Fuzz target: arbitrary bytes as the payload of a framework notification or reply. The first
// four bytes are a word the readers take as their offset, code or id; the payload is the
// rest, and ends where the input ends, so a read past it is an overrun ASan reports.
#include "FuzzInput.h"

#include "framework/FrameworkRequestBodies.h"
#include "framework/GameAppCore.h"
#include "framework/GameChatViewLines.h"
#include "framework/GameNotifyCore.h"
#include "framework/GamePlayerViewRows.h"
#include "framework/ReplyTexts.h"
#include "framework/SeatTable.h"

namespace {

// Seats with players, so the chat lines find names for the ids a payload names.
CSeatTable& Seats() {
  static CSeatTable* s_pSeats = [] {
    CSeatTable* pSeats = new CSeatTable;
    for (int i = 0; i < 4; ++i) {
      SeatRecord* pSeat = pSeats->GetSeat(i);
      pSeat->nUserId = 1001 + i;
      pSeat->nChair = i;
      std::snprintf(pSeat->szName, sizeof(pSeat->szName), "player%d", i);
    }
    return pSeats;
  }();
  return *s_pSeats;
}

void FuzzNotifyReaders(int32_t nWord, const BYTE* p, int n) {
  int32_t nValue = 0;
  ReadNotifyInt(p, n, nWord, &nValue);
  ReadNotifyInt(p, n, nWord & 0xFF, &nValue);
  CString str;
  if (ReadNotifyText(p, n, nWord & 0xFF, str))
    TouchText(str);
  ReadNotifyText(p, n, nWord, str);
  int nPeriods = -1;
  if (MakeOpenHoursText(p, n, str, &nPeriods)) {
    Check(nPeriods >= 0 && nPeriods <= 8);
    TouchText(str);
  }
  const UINT anLimits[] = {211110, 211130, 211132, 211134, 211136};
  TouchText(MakeLimitNoticeText(anLimits[(nWord & 0x7FFFFFFF) % 5], "name", nWord));
  const int nEntries = CountScoreEntries(p, n);
  Check(nEntries >= 0 && (nEntries == 0 ||
        NOTIFY_SCORE_ENTRIES_OFFSET + nEntries * NOTIFY_SCORE_ENTRY_BYTES <= n));
  for (int i = 0; i < nEntries; ++i) {
    NotifyScoreEntry entry;
    ReadScoreEntry(p, i, &entry);
    Check(std::memchr(entry.szLevelTitle, 0, sizeof(entry.szLevelTitle)) != nullptr);
  }
  int nChair = 0, nKind = 0;
  ReadSafeBoxTransfer(p, n, &nChair, &nKind);
  int anUserIds[SEAT_COUNT];
  const int nIds = ReadScoreListUserIds(p, n, anUserIds);
  Check(nIds >= 0 && nIds <= SEAT_COUNT);
  int nUserId = 0, nSilver = 0;
  if (ReadSafeBoxSeat(p, n, &nUserId, &nChair, &nSilver))
    Check(nChair >= 0 && nChair < SEAT_COUNT);
}

void FuzzChatLines(int32_t nWord, const BYTE* p, int n) {
  int nValue = 0;
  ReadPayloadInt(p, n, nWord, &nValue);
  TouchText(ReadPayloadText(p, n, nWord & 0xFF));
  TouchText(ReadPayloadText(p, n, nWord));
  ChatPaneContext ctx = {1001, nWord & 0xFF, (nWord >> 8) & 1, (nWord >> 9) & 1};
  TouchText(ChatFromPlayerLine(Seats(), p, n));
  TouchText(ChatServerLine(Seats(), ctx, p, n));
  TouchText(ChatCallLine(Seats(), p, n));
  for (const CString& strLine : ChatAmuletLines(Seats(), p, n))
    TouchText(strLine);
  CString strLine, strBase;
  if (ChatSafeBoxLines(Seats(), p, n, &strLine, &strBase)) {
    TouchText(strLine);
    TouchText(strBase);
  }
  // The payload's text as a clicked link.
  const CString strText = ReadPayloadText(p, n, 0);
  TouchText(ChatLinkAddress(strText));
  TouchText(CutChatInput(strText));
  CString strMessage, strAddress;
  SplitResultLink(strText, strMessage, strAddress);
  TouchText(strMessage);
  TouchText(strAddress);
}

void FuzzReplies(int32_t nCode, const BYTE* p, int n) {
  CString str;
  if (LookupReplyText(nCode, str))
    TouchText(str);
  MakeServiceErrorText(nCode, str);
  TouchText(str);
  if (LookupAccountErrorText(nCode, str))
    TouchText(str);
  ReplyPayloadText(p, n, str);
  Check(str.GetLength() <= n);
  // The codes the payload readers act on, and the one the input names.
  const int anCodes[] = {nCode, REPLY_LEAVE_WAIT, REPLY_LEAVE_REFUSED, 60092, 60086,
                         REPLY_NOT_ENOUGH_SILVER};
  for (int nReply : anCodes) {
    MakeAskLeaveText(nReply, p, n, str);
    int nAmount = 0x5A5A;
    MakeDepositErrorText(nReply, p, n, "room", &nAmount, str);
    TouchText(str);
    MakeWithdrawErrorText(nReply, p, n, "room", str);
    TouchText(str);
  }
  int nWord = 0;
  ReadReplyWord(p, n, nCode & 0xFF, REQUEST_SAFEBOX_QUERY, &nWord);
  ReadReplyWord(p, n, nCode, REQUEST_SAFEBOX_QUERY, &nWord);
  int nCarried = 0, nLimit = 0;
  if (ReadSilverReply(p, n, &nCarried, &nLimit))
    TouchText(MakeSilverQuestionText(nCode & 1, nCarried, nLimit));
  int nMajor = 0, nMinor = 0;
  JudgeServerVersion(nCode, nWord, 1, 0, str, &nMajor, &nMinor);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize > 64 * 1024)
    return 0;
  const int32_t nWord = InputWord(pData, nSize, 0);
  const BYTE* p = pData + (nSize < 4 ? nSize : 4);
  const int n = static_cast<int>(nSize < 4 ? 0 : nSize - 4);
  FuzzNotifyReaders(nWord, p, n);
  FuzzChatLines(nWord, p, n);
  FuzzReplies(nWord, p, n);
  return 0;
}
