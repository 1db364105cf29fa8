// Building the stand-in lobby's blocks in the client's layouts and enciphering them.
#include "standin/lobby/LobbyAnswers.h"
#include "controls/HostFilter.h"
#include "framework/FrameworkHelpers.h"
#include "net/PacketCodec.h"
#include "net/SysUtil.h"

#include <cstdio>
#include <cstring>

BOOL FormatClientCommandLine(const LobbyCommandLine& line, char* pszOut, int nSize) {
  if (pszOut == nullptr || nSize <= 0) return FALSE;
  pszOut[0] = '\0';
  if (HasCommandLineBreak(line.szServerHost) || HasCommandLineBreak(line.szRoomName))
    return FALSE;
  int n = snprintf(pszOut, nSize, "\"%d|%s|%d|%d|%d|%d|%d|%d|%d|%d|%s|%d|%d|%d|%d\"",
                   line.nGameId, line.szServerHost, line.nRoomId, line.nLobbyWnd,
                   line.nLobbyNumber, line.nUserId, line.nTableNo, line.nChair, line.nLookOn,
                   line.nRelaunched, line.szRoomName, line.nServerPort, line.nOptionWord1,
                   line.nOptionWord2, line.nRoomValue);
  if (n < 0 || n >= nSize) {
    pszOut[0] = '\0';
    return FALSE;
  }
  return TRUE;
}

CString GetListedLevelTitle(LPCSTR pszList, int nLevel) {
  if (pszList == nullptr || nLevel < 0) return CString();
  std::vector<char> text(pszList, pszList + strlen(pszList) + 1);
  char* apszFields[60];
  int nFields = SplitFields(text.data(), apszFields, 60, nullptr);
  return nLevel < nFields ? CString(apszFields[nLevel]) : CString();
}

void MakeOwnSeatRecord(const CLobbySettings& s, SeatRecord* p) {
  memset(p, 0, sizeof(*p));
  p->nUserId = s.m_line.nUserId;
  CString strName = s.m_strPlayerName;
  if (strName.IsEmpty()) strName.Format("玩家%d", s.m_line.nUserId);
  CopyBounded(p->szName, strName, sizeof(p->szName));
  CopyBounded(p->szNickName, s.m_strNickName, sizeof(p->szNickName));
  p->nPortrait = s.m_nPortrait;
  p->nSilver = s.m_nSilver;
  p->nLevel = s.m_nLevel;
  CopyBounded(p->szLevelTitle, GetListedLevelTitle(s.m_strLevelTitles, s.m_nLevel),
              sizeof(p->szLevelTitle));
  p->nScore = s.m_nScore;
  p->nTable = s.m_line.nTableNo;
  p->nChair = s.m_line.nChair;
  p->nLookOn = s.m_line.nLookOn;
}

void BuildLobbySnapshot(const CLobbySettings& s, std::vector<BYTE>& out) {
  RoomInfoBlock room;
  memset(&room, 0, sizeof(room));
  room.nNoticeNumber = s.m_line.nRoomId;
  room.nOptionWord1 = s.m_line.nOptionWord1;
  CopyBounded(room.szWelcomeName, s.m_strWelcomeName, sizeof(room.szWelcomeName));
  CopyBounded(room.szWebBase, s.m_strWebBase, sizeof(room.szWebBase));
  CopyBounded(room.szNoticeBase, s.m_strNoticeBase, sizeof(room.szNoticeBase));
  CopyBounded(room.szPositionName, s.m_strPositionName, sizeof(room.szPositionName));
  room.nNoticePeriod = s.m_nNoticePeriod;
  room.nOptionWord2 = s.m_line.nOptionWord2;
  room.nRoomValue = s.m_line.nRoomValue;
  room.bHasLevelTitles = s.m_strLevelTitles.IsEmpty() ? 0 : 1;

  TableInfoBlock table;
  memset(&table, 0, sizeof(table));
  table.nTableNo = s.m_line.nTableNo;
  table.nSeatCount = s.m_line.nLookOn ? 0 : 1;
  table.nLookOnCount = s.m_line.nLookOn ? 1 : 0;

  SeatRecord own;
  MakeOwnSeatRecord(s, &own);

  out.clear();
  out.insert(out.end(), (const BYTE*)&room, (const BYTE*)&room + sizeof(room));
  out.insert(out.end(), (const BYTE*)&table, (const BYTE*)&table + sizeof(table));
  out.insert(out.end(), (const BYTE*)&own, (const BYTE*)&own + sizeof(own));
  if (room.bHasLevelTitles) {
    char szTitles[LEVEL_TITLE_LIST_BYTES] = {};
    CopyBounded(szTitles, s.m_strLevelTitles, sizeof(szTitles));
    out.insert(out.end(), (const BYTE*)szTitles, (const BYTE*)szTitles + sizeof(szTitles));
  }
}

BOOL EncipherLobbyBlock(const BYTE* pKey, const BYTE* pData, int nLength,
                        std::vector<BYTE>& out) {
  out.clear();
  if (pKey == nullptr || pData == nullptr || nLength <= 0) return FALSE;
  CCipherStage cipher;
  int nOut = 0;
  if (!cipher.Transform(pKey, LOBBY_KEY_BITS, pData, nLength, nullptr, &nOut,
                        CODEC_AES | CODEC_ENCODE) || nOut < nLength)
    return FALSE;
  out.assign(nOut, 0);
  if (!cipher.Transform(pKey, LOBBY_KEY_BITS, pData, nLength, out.data(), &nOut,
                        CODEC_AES | CODEC_ENCODE)) {
    out.clear();
    return FALSE;
  }
  out.resize(nOut);
  return TRUE;
}

void MakeLobbySign(const BYTE* pKey, int nUserId, char* pszSign, int nSize) {
  if (pszSign == nullptr || nSize <= 0) return;
  pszSign[0] = '\0';
  BYTE abBlock[16] = {'v', 'o', 'r', 'n', 's', 'i', 'g', 'n'};
  for (int i = 0; i < 4; ++i) abBlock[8 + i] = (BYTE)((uint32_t)nUserId >> (8 * i));
  std::vector<BYTE> enciphered;
  if (EncipherLobbyBlock(pKey, abBlock, sizeof(abBlock), enciphered))
    BytesToHex(enciphered.data(), sizeof(abBlock), pszSign, nSize);
}

void MakeLobbySignReply(const BYTE* pKey, int nUserId, DWORD dwToken, LobbySignReply* pReply) {
  memset(pReply, 0, sizeof(*pReply));
  pReply->nUserId = nUserId;
  MakeLobbySign(pKey, nUserId, pReply->szSign, sizeof(pReply->szSign));
  pReply->dwToken = dwToken;
}

BOOL WriteDomainList(LPCSTR pszPath, LPCSTR pszHosts, const BYTE* pListKey, CString& strError) {
  std::vector<char> text(pszHosts, pszHosts + strlen(pszHosts) + 1);
  char* apszHosts[1000];
  int nHosts = text[0] != '\0' ? SplitFields(text.data(), apszHosts, 1000, nullptr) : 0;
  std::vector<BYTE> records;
  for (int i = 0; i < nHosts; ++i) {
    BYTE abRecord[DOMAIN_RECORD_BYTES];
    if (!CHostFilter::MakeDomainRecord(apszHosts[i], pListKey, abRecord)) {
      strError.Format("domain \"%s\" cannot be written (longer than 63 bytes?)", apszHosts[i]);
      return FALSE;
    }
    records.insert(records.end(), abRecord, abRecord + sizeof(abRecord));
  }
  FILE* pFile = fopen(pszPath, "wb");
  if (pFile == nullptr) {
    strError.Format("cannot write %s", pszPath);
    return FALSE;
  }
  BOOL bOk = records.empty() || fwrite(records.data(), 1, records.size(), pFile) == records.size();
  bOk = fclose(pFile) == 0 && bOk;
  if (!bOk) strError.Format("cannot write %s", pszPath);
  return bOk;
}
