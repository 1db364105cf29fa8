// The chat pane's lines without a window: the markup line of every framework event, the
// payloads they come from (read only within the payload), the send guard and the input cut.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"
#include "framework/SeatTable.h"

#include <vector>

enum {
  CHAT_INPUT_BYTES = 61,          // bytes of typed text a send takes
  CHAT_SEND_INTERVAL_MS = 2000,   // a send within this time of the last one does nothing
  CHAT_LOG_SIZE_CAP = 300,        // twips: chat lines
  CHAT_NOTICE_SIZE_CAP = 3000,    // twips: while a downloaded notice is appended
  CHAT_LOG_ID = 1005,             // the chat log's control id on the pane's template
  CHAT_INPUT_ID = 1,              // the input box (its Enter is the form's IDOK)
  CHAT_FACE_BUTTON_ID = 2,
  CHAT_INPUT_LIST_HEIGHT = 200,   // the input box's drop-down list
  CHAT_INPUT_DEFAULT_HEIGHT = 20, // the input box's height while it has none
  CHAT_QUICK_PHRASE_CHARS = 1023, // longest quick-phrase line read
};

// Colours of the pane's lines (decimal COLORREF values in the markup).
enum : DWORD {
  CHAT_COLOUR_SAID = 0x808040,      // "我说" echo and other players' chat
  CHAT_COLOUR_LOOKON = 0x2C5858,    // lookers-on arriving and leaving
  CHAT_COLOUR_WELCOME = 0xA3835C,   // the room's name in the welcome line
  CHAT_COLOUR_CALL = 0x8000,        // the called player's name
  CHAT_COLOUR_AMULET = 0xE6A000,    // amulet lines
  CHAT_COLOUR_BACK = 0xFFFFF0,      // the pane's background
};

// What the lines need to know about the own client and the room.
struct ChatPaneContext
{
  int nOwnUserId;
  int nOwnTable;     // 0-based; lines show it + 1
  BOOL bAnonymous;   // anonymous room
  BOOL bLookOn;      // this client looks on
};


// ---- payload reading: fields beyond the payload are never read ----
// The 32-bit field at nOffset; FALSE when it does not lie wholly inside the payload.
BOOL ReadPayloadInt(const BYTE* pPayload, int nLength, int nOffset, int* pnValue);
// The text at nOffset up to its NUL or the payload's end; empty when nOffset is outside.
CString ReadPayloadText(const BYTE* pPayload, int nLength, int nOffset);

// ---- sending ----
// TRUE when a send may go now: never sent (0), or at least 2000 ms since the last one
// (unsigned tick difference, so the tick count may wrap).
BOOL ChatSendAllowed(DWORD dwLastSend, DWORD dwNow);
// The first 61 bytes of the typed text, never half a double-byte character.
CString CutChatInput(LPCSTR pszTyped);
// " 我说：<c=8421440>text<>\r\n": the echo of a chat sent with an echo.
CString ChatEchoLine(LPCSTR pszText);
// "<><z=n>": the chat text of face n, and its echo " 我说：<><z=n>\r\n".
CString ChatFaceText(int nFace);
CString ChatFaceEchoLine(LPCSTR pszFaceText);

// ---- lines of events; an empty answer appends nothing ----
CString ChatLookerOnArrivedLine(LPCSTR pszName);
CString ChatLookerOnLeftLine(LPCSTR pszName);
// The welcome line on entering the game; without the table number for a player of an
// anonymous room.
CString ChatWelcomeLine(const ChatPaneContext& ctx, LPCSTR pszWelcomeName, LPCSTR pszPositionName);
// 201210: user id at 0, text at 48. Empty when the sender has no name.
CString ChatFromPlayerLine(CSeatTable& seats, const BYTE* pPayload, int nLength);
// 211200: user id at 0, line type at 8, text at 36. Type 2: the text as it is; type 8: the
// sender's line without a line break ("我" for the own user); other types nothing.
CString ChatServerLine(CSeatTable& seats, const ChatPaneContext& ctx, const BYTE* pPayload,
                       int nLength);
// 201200: caller id at 0, callee id at 16.
CString ChatCallLine(CSeatTable& seats, const BYTE* pPayload, int nLength);
// 211011 and 211010: nothing in an anonymous room unless looking on.
CString ChatSeatedLine(const ChatPaneContext& ctx, const SeatRecord& seat);
CString ChatLeftLine(const ChatPaneContext& ctx, const SeatRecord& seat);
CString ChatRandomSeatedLine(const ChatPaneContext& ctx);
CString ChatMovedTableLine(const ChatPaneContext& ctx);
// 211900: flags at 0 (bit 0: used), user ids[8] at 4, points[8] at 36; a line for every
// member whose points are above 0.
std::vector<CString> ChatAmuletLines(CSeatTable& seats, const BYTE* pPayload, int nLength);
// 211420: user id 0, kind 8, amount 12, silver now 16, base silver 20. The first line is
// appended even when empty (kinds other than 1 and 2), as the log scrolls all the same; the
// base-silver line follows when the base silver is above 0. FALSE for a payload too short.
BOOL ChatSafeBoxLines(CSeatTable& seats, const BYTE* pPayload, int nLength, CString* pLine,
                      CString* pBaseLine);

// A clicked link's address as the browser may open it: "http://" in front of an address
// without a scheme; empty (and logged) for any scheme other than http and https, so no
// address from a notice reaches the shell as a program or file to run.
CString ChatLinkAddress(LPCSTR pszAddress);


// Lines of a quick-phrase text file, blanks trimmed at both ends (empty lines kept, as the
// file has them); nothing when the file cannot be read.
std::vector<CString> ReadQuickPhrases(LPCSTR pszPath);
