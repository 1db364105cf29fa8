// The stand-in lobby's settings: defaults, lobby.ini, command-line options and their checks.
#include "standin/lobby/LobbySettings.h"
#include "net/SeatRecords.h"
#include "net/SysUtil.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

const int kMaxEntries = 40;
const int kIniValueMax = 1024;

BOOL ParseNumber(LPCSTR pszText, int* pn) {
  if (pszText == nullptr || *pszText == '\0') return FALSE;
  char* pszEnd = nullptr;
  errno = 0;
  long n = strtol(pszText, &pszEnd, 10);
  if (errno != 0 || *pszEnd != '\0' || n < INT32_MIN || n > INT32_MAX) return FALSE;
  *pn = (int)n;
  return TRUE;
}

// Each '|'-separated piece of a list, with its byte length.
BOOL EachPieceFits(const CString& strList, int nMaxBytes, int nMaxPieces) {
  int nPieces = 0, nLength = 0;
  LPCSTR psz = strList;
  int nAll = strList.GetLength();
  for (int i = 0; i <= nAll;) {
    int nSize = i < nAll ? AfxGbkCharSize(psz, i, nAll) : 1;
    if (i == nAll || (nSize == 1 && psz[i] == '|')) {
      if (nLength > nMaxBytes || ++nPieces > nMaxPieces) return FALSE;
      nLength = 0;
      i += 1;
      continue;
    }
    nLength += nSize;
    i += nSize;
  }
  return TRUE;
}

}  // namespace

BOOL HasCommandLineBreak(LPCSTR pszText) {
  if (pszText == nullptr) return FALSE;
  int nLength = (int)strlen(pszText);
  for (int i = 0; i < nLength;) {
    int nSize = AfxGbkCharSize(pszText, i, nLength);
    if (nSize == 1 && (pszText[i] == '|' || pszText[i] == '"')) return TRUE;
    i += nSize;
  }
  return FALSE;
}

CLobbySettings::CLobbySettings()
    : m_nExitGraceSeconds(10), m_nPortrait(1), m_nSilver(10000), m_nLevel(1), m_nScore(0),
      m_nNoticePeriod(0) {
  InitLobbyCommandLine(&m_line);
  m_line.nGameId = 1;
  CopyBounded(m_line.szServerHost, "127.0.0.1", sizeof(m_line.szServerHost));
  m_line.nRoomId = 1;
  m_line.nUserId = 1001;
  m_line.nTableNo = 0;
  m_line.nChair = 0;
  CopyBounded(m_line.szRoomName, "测试房间", sizeof(m_line.szRoomName));
  m_line.nServerPort = 31385;
  m_strWelcomeName = "vorn 游戏大厅";
  m_strPositionName = "测试房间";
  m_strWebBase = "http://127.0.0.1";
  m_strLevelTitles = "新手|入门|学徒|熟手|高手|专家|大师|宗师";
  m_strDomains = "127.0.0.1|localhost";
}

int CLobbySettings::GetEntries(Entry* p, int nMax) {
  const Entry aEntries[] = {
      {"client", &m_strClient, nullptr, nullptr, 0},
      {"keys", &m_strKeyFile, nullptr, nullptr, 0},
      {"share", &m_strShareDir, nullptr, nullptr, 0},
      {"cardfaces", &m_strCardFaces, nullptr, nullptr, 0},
      {"log", &m_strMessageLog, nullptr, nullptr, 0},
      {"exit-grace", nullptr, nullptr, &m_nExitGraceSeconds, 0},
      {"game", nullptr, nullptr, &m_line.nGameId, 0},
      {"server", nullptr, m_line.szServerHost, nullptr, sizeof(m_line.szServerHost)},
      {"room", nullptr, nullptr, &m_line.nRoomId, 0},
      {"lobby-number", nullptr, nullptr, &m_line.nLobbyNumber, 0},
      {"user", nullptr, nullptr, &m_line.nUserId, 0},
      {"table", nullptr, nullptr, &m_line.nTableNo, 0},
      {"chair", nullptr, nullptr, &m_line.nChair, 0},
      {"look-on", nullptr, nullptr, &m_line.nLookOn, 0},
      {"room-name", nullptr, m_line.szRoomName, nullptr, sizeof(m_line.szRoomName)},
      {"port", nullptr, nullptr, &m_line.nServerPort, 0},
      {"option1", nullptr, nullptr, &m_line.nOptionWord1, 0},
      {"option2", nullptr, nullptr, &m_line.nOptionWord2, 0},
      {"room-value", nullptr, nullptr, &m_line.nRoomValue, 0},
      {"name", &m_strPlayerName, nullptr, nullptr, 0},
      {"nickname", &m_strNickName, nullptr, nullptr, 0},
      {"portrait", nullptr, nullptr, &m_nPortrait, 0},
      {"silver", nullptr, nullptr, &m_nSilver, 0},
      {"level", nullptr, nullptr, &m_nLevel, 0},
      {"score", nullptr, nullptr, &m_nScore, 0},
      {"welcome", &m_strWelcomeName, nullptr, nullptr, 0},
      {"position", &m_strPositionName, nullptr, nullptr, 0},
      {"web-base", &m_strWebBase, nullptr, nullptr, 0},
      {"notice-base", &m_strNoticeBase, nullptr, nullptr, 0},
      {"notice-period", nullptr, nullptr, &m_nNoticePeriod, 0},
      {"level-titles", &m_strLevelTitles, nullptr, nullptr, 0},
      {"domains", &m_strDomains, nullptr, nullptr, 0},
  };
  int n = (int)(sizeof(aEntries) / sizeof(aEntries[0]));
  if (n > nMax) n = nMax;
  for (int i = 0; i < n; ++i) p[i] = aEntries[i];
  return n;
}

BOOL CLobbySettings::SetValue(const Entry& entry, LPCSTR pszValue, CString& strError) {
  if (entry.pInt != nullptr) {
    if (!ParseNumber(pszValue, entry.pInt)) {
      strError.Format("%s: \"%s\" is not a number", entry.pszName, pszValue);
      return FALSE;
    }
    return TRUE;
  }
  if (entry.pszField != nullptr) {
    if ((int)strlen(pszValue) >= entry.nFieldSize) {
      strError.Format("%s: longer than %d bytes", entry.pszName, entry.nFieldSize - 1);
      return FALSE;
    }
    CopyBounded(entry.pszField, pszValue, entry.nFieldSize);
    return TRUE;
  }
  *entry.pText = pszValue;
  return TRUE;
}

BOOL CLobbySettings::LoadIni(LPCSTR pszIniPath, CString& strError) {
  Entry aEntries[kMaxEntries];
  int n = GetEntries(aEntries, kMaxEntries);
  for (int i = 0; i < n; ++i) {
    // A key the file lacks reads as the marker and keeps the setting as it is.
    char szValue[kIniValueMax] = "";
    GetPrivateProfileStringA("Lobby", aEntries[i].pszName, "\x01", szValue, sizeof(szValue),
                             pszIniPath);
    if (strcmp(szValue, "\x01") == 0) continue;
    if (!SetValue(aEntries[i], szValue, strError)) return FALSE;
  }
  return TRUE;
}

BOOL CLobbySettings::ParseArgs(int argc, char** argv, CString& strError) {
  Entry aEntries[kMaxEntries];
  int n = GetEntries(aEntries, kMaxEntries);
  for (int a = 1; a < argc; a += 2) {
    LPCSTR pszOption = argv[a];
    if (strncmp(pszOption, "--", 2) != 0) {
      strError.Format("unexpected argument \"%s\"", pszOption);
      return FALSE;
    }
    int i = 0;
    while (i < n && strcmp(pszOption + 2, aEntries[i].pszName) != 0) ++i;
    if (i == n) {
      strError.Format("unknown option %s", pszOption);
      return FALSE;
    }
    if (a + 1 >= argc) {
      strError.Format("missing value after %s", pszOption);
      return FALSE;
    }
    if (!SetValue(aEntries[i], argv[a + 1], strError)) return FALSE;
  }
  return TRUE;
}

BOOL CLobbySettings::Validate(CString& strError) const {
  struct Range {
    LPCSTR pszName;
    int nValue, nMin, nMax;
  } aRanges[] = {
      {"user", m_line.nUserId, 1, INT32_MAX},
      {"table", m_line.nTableNo, 0, INT32_MAX},
      {"chair", m_line.nChair, 0, 7},
      {"look-on", m_line.nLookOn, 0, 1},
      {"port", m_line.nServerPort, 0, 65535},
      {"exit-grace", m_nExitGraceSeconds, 0, 3600},
      {"notice-period", m_nNoticePeriod, 0, INT32_MAX},
  };
  for (const Range& r : aRanges) {
    if (r.nValue < r.nMin || r.nValue > r.nMax) {
      strError.Format("%s: %d is outside %d to %d", r.pszName, r.nValue, r.nMin, r.nMax);
      return FALSE;
    }
  }
  if (m_line.szServerHost[0] == '\0') {
    strError = "server: no host";
    return FALSE;
  }
  if (HasCommandLineBreak(m_line.szServerHost) || HasCommandLineBreak(m_line.szRoomName)) {
    strError = "server or room-name: a '|' or '\"' would break the client's command line";
    return FALSE;
  }
  if (m_strKeyFile.IsEmpty()) {
    strError = "keys: no key file";
    return FALSE;
  }
  SeatRecord seat;
  RoomInfoBlock room;
  struct Text {
    LPCSTR pszName;
    const CString* pText;
    int nSize;
  } aTexts[] = {
      {"name", &m_strPlayerName, (int)sizeof(seat.szName)},
      {"nickname", &m_strNickName, (int)sizeof(seat.szNickName)},
      {"welcome", &m_strWelcomeName, (int)sizeof(room.szWelcomeName)},
      {"position", &m_strPositionName, (int)sizeof(room.szPositionName)},
      {"web-base", &m_strWebBase, (int)sizeof(room.szWebBase)},
      {"notice-base", &m_strNoticeBase, (int)sizeof(room.szNoticeBase)},
      {"level-titles", &m_strLevelTitles, LEVEL_TITLE_LIST_BYTES},
  };
  for (const Text& t : aTexts) {
    if (t.pText->GetLength() >= t.nSize) {
      strError.Format("%s: longer than %d bytes", t.pszName, t.nSize - 1);
      return FALSE;
    }
  }
  // The client reads at most 60 titles, each into a title field of the seat record.
  if (!EachPieceFits(m_strLevelTitles, (int)sizeof(seat.szLevelTitle) - 1, 60)) {
    strError = "level-titles: more than 60 titles or a title longer than 15 bytes";
    return FALSE;
  }
  if (!EachPieceFits(m_strDomains, 63, 1000)) {
    strError = "domains: a host longer than 63 bytes";
    return FALSE;
  }
  return TRUE;
}
