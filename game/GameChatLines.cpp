// Chat lines of the game and the chat bubble's text.
#include "game/GameChatLines.h"

#include <cstring>
#include <string>

#include "net/DailyLog.h"

// Builds the coloured chat lines and translates between byte records and values, keeping no state
// between calls. In the texts a tag such as "<c=255>" starts a format and "<>" ends it, which is
// why the bubble's text has those pairs removed. The link tests decide which file links the chat
// pane may open. The record functions share PutInt and GetInt, so writer and reader must agree on
// the same byte offsets.
CString FormatRoundStartLine(int nRound, LPCSTR pszLevelName, int nBaseScore)
{
  CString str;
  str.Format("【第%d局】打<c=255>%s <>基础分<c=255>%d<>分\r\n", nRound, pszLevelName, nBaseScore);
  return str;
}

CString FormatReadyLine(LPCSTR pszDisplayName)
{
  CString str;
  str.Format("<c=%d> %s 已经开始\r\n", COLOR_READY_LINE, pszDisplayName);
  return str;
}

CString FormatTrumpLine(int nCallChair, LPCSTR pszCallerName, LPCSTR pszBankerName)
{
  CString str;
  // With chair -1 the caller's name is not used and the word for the system takes its place.
  str.Format(" 翻主：<c=255>%s\r\n<c=0> 坐庄：<c=255>%s\r\n",
             nCallChair == -1 ? "系统" : pszCallerName, pszBankerName);
  return str;
}

CString FormatLookPermissionLine(LPCSTR pszPlayerName, BOOL bAllow, LPCSTR pszLookerName)
{
  CString str;
  str.Format(" <c=%d>%s%s%s看牌 \r\n", COLOR_TABLE_LINE, pszPlayerName, bAllow ? "允许" : "禁止",
             pszLookerName);
  return str;
}

CString FormatExitAnswerLine(LPCSTR pszOwnName, BOOL bAgree, LPCSTR pszRequesterName)
{
  CString str;
  str.Format(" <c=%d>%s%s%s的退出请求 \r\n", COLOR_TABLE_LINE, pszOwnName, bAgree ? "答应" : "拒绝",
             pszRequesterName);
  return str;
}

CString FormatChatEcho(LPCSTR pszText, BOOL bHighlight)
{
  CString strTag;
  // Highlighted players get a richer tag; both variants are closed by the "<>" in the line's
  // format.
  if (bHighlight)
    strTag = "<c=255,e=b,s=300>";
  else
    strTag.Format("<c=%d>", COLOR_ECHO_LINE);
  CString str;
  str.Format(" 我说: %s%s<>\r\n", (LPCSTR)strTag, pszText);
  return str;
}

// Copies the text without its "<>" pairs: "a<>b" becomes "ab", while "<c=255>" stays because its
// brackets are not adjacent. The result is FALSE for a null text or when nothing remains, as with
// "<>" alone.
BOOL StripEmptyTags(LPCSTR pszText, char* pszOut, int nOutSize)
{
  if (!pszOut || nOutSize <= 0)
    return FALSE;
  memset(pszOut, 0, nOutSize);
  if (!pszText)
    return FALSE;
  int n = (int)strlen(pszText);
  std::string strOut;
  // '<' and '>' are never GBK trail bytes, so a byte walk cannot break a character apart.
  int i = 0;
  // Stopping at n - 2 keeps i + 1 inside the text. For "ab" the loop takes "a" and the step after
  // it adds "b"; for "a<>" the walk ends at 3 and nothing is added twice.
  while (i <= n - 2) {
    if (pszText[i] == '<' && pszText[i + 1] == '>') {
      i += 2;
      continue;
    }
    strOut += pszText[i];
    i++;
  }
  // The last byte, unless the walk already passed it inside a closing "<>".
  if (n > 0 && i == n - 1)
    strOut += pszText[n - 1];
  // A result longer than the buffer is cut without leaving half a character.
  int nKeep = AfxGbkCutLength(strOut.data(), (int)strOut.size(), nOutSize - 1);
  // At most nOutSize - 1 bytes are copied into the zeroed buffer, so the text stays terminated.
  memcpy(pszOut, strOut.data(), nKeep);
  return nKeep > 0;
}

BOOL IsLocalFileLink(LPCSTR pszText)
{
  static const char szPrefix[] = "file:///";
  // The prefix has 8 characters, so a link needs at least one more to name something.
  if (!pszText || strlen(pszText) <= 8)
    return FALSE;
  for (int i = 0; i < 8; i++) {
    char c = pszText[i];
    if (c >= 'A' && c <= 'Z')
      c = (char)(c - 'A' + 'a');
    if (c != szPrefix[i])
      return FALSE;
  }
  return TRUE;
}

// A screenshot's name: one plain name ending in ".jpg", nothing that a shell or a path would
// read as more than a name.
static BOOL IsScreenshotName(const CString& strName)
{
  // A bare ".jpg" is too short to count as a name; the extension is compared without regard to
  // case.
  if (strName.GetLength() <= 4 || strName.Right(4).CompareNoCase(".jpg") != 0 ||
      strName.Find("..") >= 0)
    return FALSE;
  for (int i = 0; i < strName.GetLength(); i++) {
    // The cast matters: as signed values, the bytes of Chinese characters would be negative and
    // fail the test against 0x20.
    unsigned char c = (unsigned char)strName[i];
    if (c < 0x20 || strchr("\\/:*?\"<>|&^%", c) != NULL)
      return FALSE;
  }
  return TRUE;
}

BOOL IsFileLinkInFolder(LPCSTR pszLink, LPCSTR pszFolder)
{
  if (!IsLocalFileLink(pszLink) || !pszFolder || !pszFolder[0])
    return FALSE;
  CString strPath(pszLink + 8);
  strPath.Replace('/', '\\');
  CString strFolder(pszFolder);
  strFolder.Replace('/', '\\');
  // The closing backslash makes the comparison end at a folder boundary; without it,
  // "C:\Temp2\a.jpg" would match the folder "C:\Temp".
  if (strFolder.Right(1) != "\\")
    strFolder += "\\";
  if (strPath.GetLength() < strFolder.GetLength() ||
      strPath.Left(strFolder.GetLength()).CompareNoCase(strFolder) != 0)
    return FALSE;
  // The folder itself (the screenshot line's link) or a screenshot directly in it.
  CString strName = strPath.Mid(strFolder.GetLength());
  // A file in a subfolder fails here, since the rest of its path still contains a backslash.
  return strName.IsEmpty() || IsScreenshotName(strName);
}

static void PutInt(BYTE* p, int nOffset, int nValue)
{
  int32_t v = nValue;
  // memcpy works at any offset, whether or not the address is aligned for an int.
  memcpy(p + nOffset, &v, sizeof(v));
}

static int GetInt(const BYTE* p, int nOffset)
{
  int32_t v;
  memcpy(&v, p + nOffset, sizeof(v));
  return v;
}

// pRecord must hold CHAT_RECORD_BYTES bytes. The fields not written here stay zero, and the result
// tells whether any text remained for the bubble.
BOOL BuildOwnChatRecord(BYTE* pRecord, int nUserId, int nChair, LPCSTR pszText)
{
  memset(pRecord, 0, CHAT_RECORD_BYTES);
  PutInt(pRecord, 0, nUserId);
  PutInt(pRecord, 12, nChair);
  return StripEmptyTags(pszText, (char*)pRecord + CHAT_RECORD_TEXT_OFFSET,
                        CHAT_RECORD_TEXT_BYTES);
}

BOOL ReadLookPermission(const BYTE* pData, int nLength, int* pnPlayerId, int* pnLookerId,
                        BOOL* pbAllow)
{
  // The last field read starts at byte 20 and takes four bytes, hence the minimum of 24. The
  // outputs are left untouched when the payload is refused.
  if (!pData || nLength < 24) {
    LogPrintf("look permission: payload of %d bytes too short, dropped", nLength);
    return FALSE;
  }
  *pnPlayerId = GetInt(pData, 0);
  *pnLookerId = GetInt(pData, 16);
  *pbAllow = GetInt(pData, 20) != 0;
  return TRUE;
}

// Writes the player's id at 0, the looker's at 16 and the permission at 20, the offsets that
// ReadLookPermission reads back.
void BuildLookPermission(BYTE* pRecord, int nOwnId, int nRoomId, int nTable, int nChair,
                         int nLookerId, BOOL bAllow)
{
  memset(pRecord, 0, LOOK_PERMISSION_BYTES);
  PutInt(pRecord, 0, nOwnId);
  PutInt(pRecord, 4, nRoomId);
  PutInt(pRecord, 8, nTable);
  PutInt(pRecord, 12, nChair);
  PutInt(pRecord, 16, nLookerId);
  PutInt(pRecord, 20, bAllow ? 1 : 0);
}

BOOL ReadReadyUserId(const BYTE* pData, int nLength, int* pnUserId)
{
  // Only the first four bytes are needed; a longer payload is accepted and its rest ignored.
  if (!pData || nLength < 4) {
    LogPrintf("ready line: payload of %d bytes too short, dropped", nLength);
    return FALSE;
  }
  *pnUserId = GetInt(pData, 0);
  return TRUE;
}
