// Checked reading of the framework notifications' payloads and the texts they make.
#include "framework/GameNotifyCore.h"

#include "framework/GameNotifyHandler.h"
#include "framework/SeatTable.h"
#include "net/DailyLog.h"

#include <cstring>

// Turns raw notification bytes into checked values and notice texts, keeping no state between
// calls. ReadNotifyInt is the base for the other readers; its bound is written as nLength - 4 so
// that a large offset cannot overflow, and a 12-byte payload allows offsets 0 to 8.
// CountScoreEntries must come before ReadScoreEntry, which gets no length and relies on the count.
BOOL ReadNotifyInt(const BYTE* pData, int nLength, int nOffset, int32_t* pnValue) {
  if (pData == NULL || nOffset < 0 || nLength < 4 || nOffset > nLength - 4) return FALSE;
  const BYTE* p = pData + nOffset;
  *pnValue = (int32_t)((uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) |
                       ((uint32_t)p[3] << 24));
  return TRUE;
}

BOOL ReadNotifyText(const BYTE* pData, int nLength, int nOffset, CString& strText) {
  if (pData == NULL || nOffset < 0 || nOffset > nLength) return FALSE;
  const char* psz = (const char*)pData + nOffset;
  // The text needs no terminator, as strnlen stops at the payload's end. An offset equal to
  // nLength gives an empty text, not a failure.
  strText = CString(psz, (int)strnlen(psz, (size_t)(nLength - nOffset)));
  return TRUE;
}

CString MakeLimitNoticeText(UINT nId, LPCSTR pszName, int nLimit) {
  if (pszName == NULL) pszName = "";
  CString s;
  switch (nId) {
    case NOTIFY_SILVER_EXHAUSTED: s.Format("%s的银子不够了，这一桌游戏结束。", pszName); break;
    case NOTIFY_SCORE_EXHAUSTED: s.Format("%s的积分不够了，这一桌游戏结束。", pszName); break;
    case NOTIFY_SCORE_TOO_HIGH: s.Format("%s的积分超出限制，这一桌游戏结束。", pszName); break;
    case NOTIFY_PLAYER_ROUND_LIMIT:
      s.Format("%s的总局数超出限制(%d局)，这一桌游戏结束。", pszName, nLimit);
      break;
    case NOTIFY_TABLE_ROUND_LIMIT: s.Format("这一桌的局数超出限制(%d局)，游戏结束。", nLimit); break;
    default: break;
  }
  return s;
}

BOOL MakeOpenHoursText(const BYTE* pData, int nLength, CString& strText, int* pnPeriods) {
  int32_t nCount = 0;
  if (!ReadNotifyInt(pData, nLength, 8, &nCount)) return FALSE;
  if (nCount < 0) nCount = 0;
  // A count out of range is clamped, not refused; 8 is also the size of the arrays below.
  if (nCount > 8) nCount = 8;
  int32_t anStart[8], anEnd[8];
  for (int i = 0; i < nCount; ++i) {
    // Only the listed periods must be present: with 2 periods the last read is at 64, so 68 bytes
    // are enough.
    if (!ReadNotifyInt(pData, nLength, 28 + 4 * i, &anStart[i]) ||
        !ReadNotifyInt(pData, nLength, 60 + 4 * i, &anEnd[i]))
      return FALSE;
  }
  strText = "已超出限定时间，不能继续游戏。";
  if (nCount > 0) strText += "下列时间段开放：\r\n\r\n";
  for (int i = 0; i < nCount; ++i) {
    CString strLine;
    // A value of 830 prints as 8 hours 30 and 2205 as 22 hours 05.
    strLine.Format("%d点%02d分 ~ %d点%02d分\r\n", anStart[i] / 100, anStart[i] % 100,
                   anEnd[i] / 100, anEnd[i] % 100);
    strText += strLine;
  }
  *pnPeriods = nCount;
  return TRUE;
}

void SplitResultLink(LPCSTR pszText, CString& strMessage, CString& strAddress) {
  if (pszText == NULL) pszText = "";
  // Only the first bar splits: "a|b|c" gives the message "a" and the address "b|c".
  const char* pBar = strchr(pszText, '|');
  if (pBar == NULL) {
    strMessage.Empty();
    strAddress = pszText;
    return;
  }
  strMessage = CString(pszText, (int)(pBar - pszText));
  strAddress = pBar + 1;
}

int CountScoreEntries(const BYTE* pData, int nLength) {
  int32_t nCount = 0;
  if (!ReadNotifyInt(pData, nLength, 0, &nCount) || nCount == 0) return 0;
  if (nCount < 0) {
    LogPrintf("scores notice: %d entries named; dropped", (int)nCount);
    return 0;
  }
  // Counts whole entries only: 130 bytes leave 110 after the header, which is room for 2. Naming 3
  // then drops the whole notice, not just the last entry.
  int nRoom = (nLength - NOTIFY_SCORE_ENTRIES_OFFSET) / NOTIFY_SCORE_ENTRY_BYTES;
  if (nRoom < 0) nRoom = 0;
  if (nCount > nRoom) {
    LogPrintf("scores notice: %d entries named, %d carried; dropped", (int)nCount, nRoom);
    return 0;
  }
  return nCount;
}

void ReadScoreEntry(const BYTE* pData, int i, NotifyScoreEntry* pEntry) {
  // Entry 1 starts at 20 + 52 = 72. The reads below cannot fail, since their offsets lie within
  // the 52 bytes passed as the length.
  const BYTE* p = pData + NOTIFY_SCORE_ENTRIES_OFFSET + NOTIFY_SCORE_ENTRY_BYTES * i;
  int nLength = NOTIFY_SCORE_ENTRY_BYTES;
  ReadNotifyInt(p, nLength, 0, &pEntry->nUserId);
  ReadNotifyInt(p, nLength, 8, &pEntry->nScore);
  ReadNotifyInt(p, nLength, 12, &pEntry->nSilver);
  ReadNotifyInt(p, nLength, 16, &pEntry->nLevel);
  // At most 31 bytes are taken, which leaves the last byte of the field for the terminator.
  size_t n = strnlen((const char*)p + 20, sizeof(pEntry->szLevelTitle) - 1);
  memcpy(pEntry->szLevelTitle, p + 20, n);
  pEntry->szLevelTitle[n] = '\0';
}

BOOL ReadSafeBoxTransfer(const BYTE* pData, int nLength, int* pnChair, int* pnKind) {
  int32_t nChair = 0, nKind = 0;
  if (!ReadNotifyInt(pData, nLength, 4, &nChair) || !ReadNotifyInt(pData, nLength, 8, &nKind)) {
    LogPrintf("notification 211420: %d bytes, too short; dropped", nLength);
    return FALSE;
  }
  // Checked before the outputs are written, so a caller may use the chair as a seat index after
  // TRUE and finds its variables unchanged after FALSE.
  if (nChair < 0 || nChair >= SEAT_COUNT || nKind < 0 || nKind > SAFEBOX_KIND_STORED) {
    LogPrintf("notification 211420 names chair %d and kind %d; dropped", (int)nChair, (int)nKind);
    return FALSE;
  }
  *pnChair = nChair;
  *pnKind = nKind;
  return TRUE;
}
