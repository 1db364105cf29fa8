// Reading and writing the lobby's 15-field command line.
#include "framework/LobbyCommandLine.h"
#include "framework/FrameworkHelpers.h"
#include "net/DailyLog.h"
#include "net/SysUtil.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// Converts between the '|' separated command line and LobbyCommandLine, in both directions.
// Parsing starts from the values set here, so optional fields that are absent stay zero or empty,
// and a failed parse leaves table and chair at -1. The formatter writes the same field order
// inside quotes, which the parser strips again when the restarted process reads its line.
void InitLobbyCommandLine(LobbyCommandLine* pLine) {
  memset(pLine, 0, sizeof(*pLine));
  pLine->nTableNo = -1;
  pLine->nChair = -1;
}

BOOL ParseLobbyCommandLine(LPCSTR pszCommandLine, int nDefaultPort, LobbyCommandLine* pLine) {
  if (pLine == nullptr) return FALSE;
  InitLobbyCommandLine(pLine);
  if (pszCommandLine == nullptr) return FALSE;
  // The work is done on a copy because the closing quote is overwritten and the caller's text is
  // const.
  std::vector<char> text(pszCommandLine, pszCommandLine + strlen(pszCommandLine) + 1);
  char* pszText = text.data();
  if (pszText[0] == '"') {
    // One pair of quotes around the fields; a closing quote that is missing takes nothing
    // of the last field with it.
    ++pszText;
    size_t nLen = strlen(pszText);
    // A line of just one quote leaves an empty text, and the length test keeps the index from
    // going below 0.
    if (nLen > 0 && pszText[nLen - 1] == '"') pszText[nLen - 1] = '\0';
  }
  char* apszFields[LOBBY_SPLIT_MAX];
  int nFields = SplitFields(pszText, apszFields, LOBBY_SPLIT_MAX, nullptr);
  if (nFields < LOBBY_FIELDS_MIN) {
    LogPrintf("command line has %d fields, %d needed", nFields, LOBBY_FIELDS_MIN);
    return FALSE;
  }
  if (nFields > LOBBY_FIELDS_MAX) nFields = LOBBY_FIELDS_MAX;
  pLine->nGameId = atoi(apszFields[0]);
  CopyBounded(pLine->szServerHost, apszFields[1], sizeof(pLine->szServerHost));
  pLine->nRoomId = atoi(apszFields[2]);
  pLine->nLobbyWnd = atoi(apszFields[3]);
  pLine->nLobbyNumber = atoi(apszFields[4]);
  pLine->nUserId = atoi(apszFields[5]);
  pLine->nTableNo = atoi(apszFields[6]);
  pLine->nChair = atoi(apszFields[7]);
  pLine->nLookOn = atoi(apszFields[8]);
  if (nFields > 9) pLine->nRelaunched = atoi(apszFields[9]);
  if (nFields > 10) CopyBounded(pLine->szRoomName, apszFields[10], sizeof(pLine->szRoomName));
  // strtol clamps a number too large for a long, so it still fails the range test below. Text
  // without digits gives 0 and so the default port.
  long nPort = nFields > 11 ? strtol(apszFields[11], nullptr, 10) : 0;
  if (nFields > 12) pLine->nOptionWord1 = atoi(apszFields[12]);
  if (nFields > 13) pLine->nOptionWord2 = atoi(apszFields[13]);
  if (nFields > 14) pLine->nRoomValue = atoi(apszFields[14]);
  // 0 or missing is the default port; one that no socket can have is logged and replaced.
  if (nPort < 0 || nPort > 65535) {
    LogPrintf("command line: server port %s is outside 1 to 65535; port %d is used instead",
              apszFields[11], nDefaultPort);
    nPort = 0;
  }
  pLine->nServerPort = nPort != 0 ? (int)nPort : nDefaultPort;
  return TRUE;
}

BOOL FormatRelaunchCommandLine(const LobbyCommandLine& line, int nOptionWord1, int nOptionWord2,
                               int nRoomValue, char* pszOut, int nSize) {
  if (pszOut == nullptr || nSize <= 0) return FALSE;
  int n = snprintf(pszOut, nSize, "\"%d|%s|%d|%d|%d|%d|%d|%d|%d|%d|%s|%d|%d|%d|%d\"",
                   line.nGameId, line.szServerHost, line.nRoomId, line.nLobbyWnd,
                   line.nLobbyNumber, line.nUserId, line.nTableNo, line.nChair, 0, 1,
                   line.szRoomName, line.nServerPort, nOptionWord1, nOptionWord2, nRoomValue);
  // snprintf returns the length without the terminator, so n equal to nSize is already a cut text.
  // With 512 bytes, 511 characters are the most that fit.
  if (n < 0 || n >= nSize) {
    pszOut[0] = '\0';
    return FALSE;
  }
  return TRUE;
}
