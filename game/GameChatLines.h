// The game's own chat lines (round start, ready, trump and banker, look-at-cards permission,
// exit answers, the own echo), the removal of "<>" pairs for the chat bubble, and the checks
// of the payloads those lines are made from.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"

enum {
  CHAT_RECORD_BYTES = 128,      // the chat record handed to the own chat bubble
  CHAT_RECORD_TEXT_OFFSET = 48,
  CHAT_RECORD_TEXT_BYTES = 64,
  LOOK_PERMISSION_BYTES = 40,   // own id, room, table, own chair, looker-on id, flag, rest 0
  COLOR_READY_LINE = 8421504,   // 0x808080
  COLOR_ECHO_LINE = 8421440,    // 0x808040
  COLOR_TABLE_LINE = 2906200,   // 0x2C5858: look permissions and exit answers
};

CString FormatRoundStartLine(int nRound, LPCSTR pszLevelName, int nBaseScore);
CString FormatReadyLine(LPCSTR pszDisplayName);
// nCallChair -1 (nobody called) names "系统" as the revealer.
CString FormatTrumpLine(int nCallChair, LPCSTR pszCallerName, LPCSTR pszBankerName);
CString FormatLookPermissionLine(LPCSTR pszPlayerName, BOOL bAllow, LPCSTR pszLookerName);
CString FormatExitAnswerLine(LPCSTR pszOwnName, BOOL bAgree, LPCSTR pszRequesterName);
// The own echo of a sent text; a highlighted player's echo is large, bold and red.
CString FormatChatEcho(LPCSTR pszText, BOOL bHighlight);

// Copies the text without its "<>" pairs into pszOut (nOutSize bytes, always terminated; a
// longer result is cut without splitting a double-byte character). TRUE when anything was
// copied.
BOOL StripEmptyTags(LPCSTR pszText, char* pszOut, int nOutSize);

// A clicked link that names a local file: longer than 8 characters and beginning with
// "file:///" in any case.
BOOL IsLocalFileLink(LPCSTR pszText);

// A local file link may be opened only when it names pszFolder itself (the program's temp
// folder, where the screenshots lie, as the screenshot line links it) or a ".jpg" file directly
// in it: after "file:///", with '/' read as '\\', the path must begin with the folder (compared
// without regard to case) and the rest be empty or one plain name without "..", separators or
// shell characters. A link from a notice cannot so start a program anywhere on the disk.
BOOL IsFileLinkInFolder(LPCSTR pszLink, LPCSTR pszFolder);

// The 128-byte chat record of the own chat bubble: user id at 0, chair at 12, the stripped
// text in the 64 bytes from 48. FALSE (record left zero apart from the head) when nothing is
// left of the text.
BOOL BuildOwnChatRecord(BYTE* pRecord, int nUserId, int nChair, LPCSTR pszText);

// The look permission record: the player whose cards are concerned at 0, the looker-on at 16,
// the flag at 20. FALSE when the payload is too short (logged).
BOOL ReadLookPermission(const BYTE* pData, int nLength, int* pnPlayerId, int* pnLookerId,
                        BOOL* pbAllow);
// The 40-byte record the own answer writes: own id, room, table, own chair, looker-on, flag.
void BuildLookPermission(BYTE* pRecord, int nOwnId, int nRoomId, int nTable, int nChair,
                         int nLookerId, BOOL bAllow);
// The ready notification's user id (its first word); FALSE when the payload is too short.
BOOL ReadReadyUserId(const BYTE* pData, int nLength, int* pnUserId);
