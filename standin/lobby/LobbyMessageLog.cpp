// The stand-in lobby's message log file.
#include "standin/lobby/LobbyMessageLog.h"

#include <cstdarg>
#include <ctime>

CLobbyMessageLog::CLobbyMessageLog() : m_pFile(nullptr) {}

CLobbyMessageLog::~CLobbyMessageLog() { Close(); }

BOOL CLobbyMessageLog::Open(LPCSTR pszPath) {
  Close();
  if (pszPath == nullptr || *pszPath == '\0') return FALSE;
  m_pFile = fopen(pszPath, "wb");  // "\n" line ends in both trees
  return m_pFile != nullptr;
}

void CLobbyMessageLog::Close() {
  if (m_pFile != nullptr) fclose(m_pFile);
  m_pFile = nullptr;
}

void CLobbyMessageLog::Write(LPCSTR pszLine) {
  if (m_pFile == nullptr || pszLine == nullptr) return;
  time_t now = time(nullptr);
  struct tm local = *localtime(&now);
  fprintf(m_pFile, "%02d:%02d:%02d %s\n", local.tm_hour, local.tm_min, local.tm_sec, pszLine);
  fflush(m_pFile);
}

void CLobbyMessageLog::WriteF(LPCSTR pszFormat, ...) {
  char szLine[1024];
  va_list args;
  va_start(args, pszFormat);
  vsnprintf(szLine, sizeof(szLine), pszFormat, args);
  va_end(args);
  Write(szLine);
}

CString CLobbyMessageLog::FormatReceived(UINT nMsg, int nFrom, int nParam) {
  CString str;
  switch (nMsg) {
    case WM_LOBBY_GAMESTARTED:
      str.Format("recv 0x9105 from=%d table=%d", nFrom, nParam);
      break;
    case WM_LOBBY_FORWARD:
      str.Format("recv 0x9107 from=%d word=%d", nFrom, nParam);
      break;
    case WM_LOBBY_SHOWUSER:
      str.Format("recv 0x9108 from=%d user=%d", nFrom, nParam);
      break;
    case WM_LOBBY_SIGNREQUEST:
      str.Format("recv 0x910C from=%d token=%u", nFrom, (unsigned)nParam);
      break;
    default:
      str.Format("recv 0x%04X wparam=%d lparam=%d", nMsg, nFrom, nParam);
      break;
  }
  return str;
}

CString CLobbyMessageLog::FormatStatus(DWORD dwType, int nFrom, const LobbyStatusBlock& b) {
  CString str;
  str.Format("recv copydata type=%lu bytes=%d from=%d wnd=%d user=%d table=%d chair=%d "
             "major=%d lookon=%d running=%d game=%d minor=%d",
             (unsigned long)dwType, (int)sizeof(b), nFrom, b.nWnd, b.nUserId, b.nTableNo,
             b.nChair, b.nMajorLacking, b.nLookOn, b.nGameRunning, b.nGameId, b.nMinorLacking);
  return str;
}
