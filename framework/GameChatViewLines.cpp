// The chat pane's lines without a window: event lines, payload fields, the send guard.
#include "framework/GameChatViewLines.h"

#include "net/DailyLog.h"

#include <cstdio>
#include <cstring>

// Returns FALSE without touching *pnValue, so callers preset their variables to 0 and must test
// the result before relying on them.
BOOL ReadPayloadInt(const BYTE* pPayload, int nLength, int nOffset, int* pnValue)
{
  // Testing nLength < 4 and comparing with nLength - 4 keeps the sum nOffset + 4, which could
  // overflow, out of the check. With 48 bytes, offset 44 is accepted and 45 refused.
  if (pPayload == NULL || nOffset < 0 || nLength < 4 || nOffset > nLength - 4) return FALSE;
  int32_t n;
  // Copied bytewise because a payload offset need not be aligned for an int32_t.
  memcpy(&n, pPayload + nOffset, sizeof(n));
  *pnValue = n;
  return TRUE;
}

CString ReadPayloadText(const BYTE* pPayload, int nLength, int nOffset)
{
  if (pPayload == NULL || nOffset < 0 || nOffset >= nLength) return CString();
  const char* pszStart = reinterpret_cast<const char*>(pPayload + nOffset);
  // The search is bounded by the bytes left, so a text with no NUL ends at the payload's end
  // instead of running past it.
  const void* pNul = memchr(pszStart, 0, nLength - nOffset);
  int nTextLength = pNul ? (int)(static_cast<const char*>(pNul) - pszStart) : nLength - nOffset;
  return CString(pszStart, nTextLength);
}

BOOL ChatSendAllowed(DWORD dwLastSend, DWORD dwNow)
{
  // A last tick of 0xFFFFFF00 and a present one of 0x00000700 differ by 0x800, or 2048 ms, so the
  // send may go even though the counter wrapped in between.
  return dwLastSend == 0 || (DWORD)(dwNow - dwLastSend) >= (DWORD)CHAT_SEND_INTERVAL_MS;
}

CString CutChatInput(LPCSTR pszTyped)
{
  if (pszTyped == NULL) return CString();
  int nLength = (int)strlen(pszTyped);
  // The limit counts bytes, not characters: of 31 double-byte characters 30 are kept, 60 bytes, as
  // the 31st would end at byte 62.
  return CString(pszTyped, AfxGbkCutLength(pszTyped, nLength, CHAT_INPUT_BYTES));
}

static CString ColourTag(DWORD crColour)
{
  CString strTag;
  strTag.Format("<c=%d>", (int)crColour);
  return strTag;
}

CString ChatEchoLine(LPCSTR pszText)
{
  CString strLine;
  // The closing <> ends the colour, so the line break and what follows no longer carry it.
  strLine.Format(" 我说：%s%s<>\r\n", (LPCSTR)ColourTag(CHAT_COLOUR_SAID), pszText);
  return strLine;
}

CString ChatFaceText(int nFace)
{
  CString strText;
  strText.Format("<><z=%d>", nFace);
  return strText;
}

CString ChatFaceEchoLine(LPCSTR pszFaceText)
{
  CString strLine;
  strLine.Format(" 我说：%s\r\n", pszFaceText);
  return strLine;
}

CString ChatLookerOnArrivedLine(LPCSTR pszName)
{
  CString strLine;
  strLine.Format(" <c=%d>%s进入旁观 \r\n", (int)CHAT_COLOUR_LOOKON, pszName);
  return strLine;
}

CString ChatLookerOnLeftLine(LPCSTR pszName)
{
  CString strLine;
  strLine.Format(" <c=%d>%s退出旁观 \r\n", (int)CHAT_COLOUR_LOOKON, pszName);
  return strLine;
}

// A player of an anonymous room does not learn the table; lookers-on and other rooms do.
static BOOL HidesTable(const ChatPaneContext& ctx)
{
  return ctx.bAnonymous && !ctx.bLookOn;
}

CString ChatWelcomeLine(const ChatPaneContext& ctx, LPCSTR pszWelcomeName, LPCSTR pszPositionName)
{
  CString strLine;
  if (HidesTable(ctx))
    strLine.Format(" 欢迎来到<s=180,c=%d,e=b>%s\r\n<> 您的位置：%s \r\n", (int)CHAT_COLOUR_WELCOME,
                   pszWelcomeName, pszPositionName);
  else
    strLine.Format(" 欢迎来到<s=180,c=%d,e=b>%s\r\n<> 您的位置：%s 第%d桌\r\n",
                   (int)CHAT_COLOUR_WELCOME, pszWelcomeName, pszPositionName, ctx.nOwnTable + 1);
  return strLine;
}

CString ChatFromPlayerLine(CSeatTable& seats, const BYTE* pPayload, int nLength)
{
  int nUserId = 0;
  // Exactly 48 bytes is enough: the text offset then lies outside the payload and the player's
  // line is made with an empty text.
  if (!ReadPayloadInt(pPayload, nLength, 0, &nUserId) || nLength < 48) {
    LogPrintf("chat pane: chat notification of %d bytes dropped", nLength);
    return CString();
  }
  // Decided by the sender's record in the seat table. An unknown sender is dropped without a log
  // entry, unlike a short payload.
  if (seats.FindPlayerRecord(nUserId) == NULL) return CString();
  CString strName = seats.GetPlayerName(nUserId);
  CString strLine;
  // The temporary strings live until the Format call ends, so the pointers passed to it stay
  // valid.
  strLine.Format(" %s说：%s%s\r\n", (LPCSTR)strName, (LPCSTR)ColourTag(CHAT_COLOUR_SAID),
                 (LPCSTR)ReadPayloadText(pPayload, nLength, 48));
  return strLine;
}

CString ChatServerLine(CSeatTable& seats, const ChatPaneContext& ctx, const BYTE* pPayload,
                       int nLength)
{
  int nUserId = 0, nType = 0;
  if (!ReadPayloadInt(pPayload, nLength, 0, &nUserId) ||
      !ReadPayloadInt(pPayload, nLength, 8, &nType) || nLength < 36) {
    LogPrintf("chat pane: chat line notification of %d bytes dropped", nLength);
    return CString();
  }
  CString strText = ReadPayloadText(pPayload, nLength, 36);
  // Returned before the sender is looked up, so a type 2 line appears whatever user id the payload
  // carries.
  if (nType == 2) return strText;
  if (nType != 8) return CString();
  if (seats.FindPlayerRecord(nUserId) == NULL) return CString();
  // The own user is named only after the record check above, so even the own line needs a record
  // in the seat table.
  CString strName = nUserId == ctx.nOwnUserId ? CString("我") : seats.GetPlayerName(nUserId);
  CString strLine;
  strLine.Format(" %s说：%s", (LPCSTR)strName, (LPCSTR)strText);
  return strLine;
}

CString ChatCallLine(CSeatTable& seats, const BYTE* pPayload, int nLength)
{
  int nCaller = 0, nCallee = 0;
  // The callee field ends at byte 20, so a shorter payload is dropped; no separate length test is
  // needed as there is no text to read.
  if (!ReadPayloadInt(pPayload, nLength, 0, &nCaller) ||
      !ReadPayloadInt(pPayload, nLength, 16, &nCallee)) {
    LogPrintf("chat pane: call notification of %d bytes dropped", nLength);
    return CString();
  }
  CString strLine;
  strLine.Format(" %s呼叫 <c=%d>%s\r\n", (LPCSTR)seats.GetPlayerName(nCaller), (int)CHAT_COLOUR_CALL,
                 (LPCSTR)seats.GetPlayerName(nCallee));
  return strLine;
}

// The record's name field up to its NUL, never beyond the field.
static CString SeatName(const SeatRecord& seat)
{
  return ReadPayloadText(reinterpret_cast<const BYTE*>(seat.szName), sizeof(seat.szName), 0);
}

CString ChatSeatedLine(const ChatPaneContext& ctx, const SeatRecord& seat)
{
  if (ctx.bAnonymous && !ctx.bLookOn) return CString();
  CString strLine;
  // Colour 255 is 0x0000FF as a COLORREF, whose low byte is red. Table 0 is shown as 1.
  strLine.Format(" <c=%d>%s进入第%d桌 \r\n", 255, (LPCSTR)SeatName(seat), seat.nTable + 1);
  return strLine;
}

CString ChatLeftLine(const ChatPaneContext& ctx, const SeatRecord& seat)
{
  if (ctx.bAnonymous && !ctx.bLookOn) return CString();
  // The record is compared with the own user id, so the player's own departure is addressed to
  // them instead of showing their name.
  CString strName = seat.nUserId == ctx.nOwnUserId ? CString("您") : SeatName(seat);
  CString strLine;
  strLine.Format(" <c=%d>%s离开第%d桌 \r\n", 255, (LPCSTR)strName, seat.nTable + 1);
  return strLine;
}

CString ChatRandomSeatedLine(const ChatPaneContext& ctx)
{
  if (HidesTable(ctx)) return CString(" <c=255>随机分桌成功，游戏开始\r\n");
  CString strLine;
  strLine.Format(" <c=255>您已经被随机分配到第%d桌\r\n", ctx.nOwnTable + 1);
  return strLine;
}

CString ChatMovedTableLine(const ChatPaneContext& ctx)
{
  // Tests bAnonymous alone, so a looker-on in an anonymous room gets no line here, unlike with the
  // seated and left lines.
  if (ctx.bAnonymous) return CString();
  CString strLine;
  strLine.Format(" <c=255>您已经被换到第%d桌\r\n", ctx.nOwnTable + 1);
  return strLine;
}

std::vector<CString> ChatAmuletLines(CSeatTable& seats, const BYTE* pPayload, int nLength)
{
  std::vector<CString> lines;
  int nFlags = 0;
  // 68 bytes cover both arrays: the eighth points field starts at 36 + 4 * 7 = 64 and ends at 68.
  // That is why the reads in the loop ignore their results.
  if (!ReadPayloadInt(pPayload, nLength, 0, &nFlags) || nLength < 68) {
    LogPrintf("chat pane: amulet notification of %d bytes dropped", nLength);
    return lines;
  }
  if ((nFlags & 1) == 0) return lines;
  for (int i = 0; i < SEAT_COUNT; ++i) {
    int nUserId = 0, nPoints = 0;
    ReadPayloadInt(pPayload, nLength, 4 + 4 * i, &nUserId);
    ReadPayloadInt(pPayload, nLength, 36 + 4 * i, &nPoints);
    // Ids and points are parallel arrays, so entry i of one belongs to entry i of the other.
    // Entries without points or of non-members are skipped, and the rest keep payload order.
    if (nPoints <= 0 || !seats.IsMemberPlayer(nUserId)) continue;
    CString strLine;
    strLine.Format(" <c=%d>%s<>发动<c=%d>会员积分护身符<>技能，补回<c=%d>%d<>分\r\n",
                   (int)CHAT_COLOUR_AMULET, (LPCSTR)seats.GetPlayerName(nUserId),
                   (int)CHAT_COLOUR_AMULET, 255, nPoints);
    lines.push_back(strLine);
  }
  return lines;
}

BOOL ChatSafeBoxLines(CSeatTable& seats, const BYTE* pPayload, int nLength, CString* pLine,
                      CString* pBaseLine)
{
  // Both outputs are cleared before anything can fail, so the caller never sees text left from an
  // earlier call.
  pLine->Empty();
  pBaseLine->Empty();
  int nUserId = 0, nKind = 0, nAmount = 0, nSilver = 0, nBase = 0;
  if (!ReadPayloadInt(pPayload, nLength, 0, &nUserId) ||
      !ReadPayloadInt(pPayload, nLength, 8, &nKind) ||
      !ReadPayloadInt(pPayload, nLength, 12, &nAmount) ||
      !ReadPayloadInt(pPayload, nLength, 16, &nSilver) ||
      !ReadPayloadInt(pPayload, nLength, 20, &nBase)) {
    LogPrintf("chat pane: safe-box notification of %d bytes dropped", nLength);
    return FALSE;
  }
  CString strName = seats.GetPlayerName(nUserId);
  if (nKind == 1)
    pLine->Format("【保险箱】<c=255>%s<>从保险箱中取出<c=255>%d<>两银子, 现有<c=255>%d<>两银子 \r\n",
                  (LPCSTR)strName, nAmount, nSilver);
  else if (nKind == 2)
    pLine->Format("【保险箱】<c=255>%s<>存入<c=255>%d<>两银子到保险箱, 现有<c=255>%d<>两银子 \r\n",
                  (LPCSTR)strName, nAmount, nSilver);
  // Independent of the kind: kind 3 with a base of 500 leaves the first line empty and still fills
  // this one.
  if (nBase > 0) pBaseLine->Format("【保险箱】当前基础银为<c=255>%d<>两 \r\n", nBase);
  return TRUE;
}

std::vector<CString> ReadQuickPhrases(LPCSTR pszPath)
{
  std::vector<CString> lines;
  FILE* pFile = pszPath ? fopen(pszPath, "r") : NULL;
  if (pFile == NULL) return lines;
  // Room for 1023 characters, the newline and the NUL. fgets hands over a longer line in pieces,
  // and each piece becomes an entry of its own.
  char szLine[CHAT_QUICK_PHRASE_CHARS + 2];
  while (fgets(szLine, sizeof(szLine), pFile) != NULL) {
    CString strLine(szLine);
    strLine.TrimLeft();
    // Also removes the newline that fgets leaves at the end of the line.
    strLine.TrimRight();
    lines.push_back(strLine);
  }
  fclose(pFile);
  return lines;
}

CString ChatLinkAddress(LPCSTR pszAddress)
{
  CString strAddress(pszAddress ? pszAddress : "");
  strAddress.TrimLeft();
  strAddress.TrimRight();
  if (strAddress.IsEmpty()) return strAddress;
  // A scheme is the part before a ':' that comes before any '/', '?' or '#'.
  int nColon = strAddress.Find(':');
  int nStop = -1;
  for (char ch : {'/', '?', '#'}) {
    int n = strAddress.Find(ch);
    // Keeps the earliest of the three separators, whichever order they are searched in.
    if (n >= 0 && (nStop < 0 || n < nStop)) nStop = n;
  }
  // In "a/b:c" the slash at 1 comes before the colon at 3, so the colon belongs to the path and
  // the address counts as having no scheme.
  if (nColon < 0 || (nStop >= 0 && nStop < nColon)) return "http://" + strAddress;
  CString strScheme = strAddress.Left(nColon);
  if (strScheme.Find('.') >= 0) return "http://" + strAddress;  // a host with its port
  // Only the copy is lowered for the comparison; an accepted address is returned in its own case.
  strScheme.MakeLower();
  if (strScheme == "http" || strScheme == "https") return strAddress;
  LogPrintf("chat pane: a link of scheme \"%s\" is not opened", (LPCSTR)strScheme);
  return CString();
}
