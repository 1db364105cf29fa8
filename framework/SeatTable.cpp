// Seat records: lookups, record conversions and the updates from the lobby and the server.
#include "framework/SeatTable.h"
#include "framework/FrameworkHelpers.h"
#include "net/DailyLog.h"
#include "net/SysUtil.h"

#include <cstring>

// The text of a fixed field that the peer may have left unterminated.
static CString FieldText(const char* pField, int nSize) {
  int n = 0;
  while (n < nSize && pField[n] != '\0') ++n;
  return CString(pField, n);
}

static int ReadInt(const BYTE* p) {
  int32_t v;
  memcpy(&v, p, sizeof(v));
  return v;
}

void SeatToLobbyRecord(LobbyPlayerRecord& dest, const SeatRecord& src) {
  memset(&dest, 0, sizeof(dest));
  dest.nUserId = src.nUserId;
  dest.nFlags = src.nFlags;
  dest.nStatus = src.nStatus;
  dest.nTable = src.nTable;
  dest.nChair = src.nChair;
  dest.nValueA = src.nValueA;
  dest.nPortrait = src.nPortrait;
  dest.nNetSpeed = src.nNetSpeed;
  dest.nValueB = src.nValueB;
  memcpy(dest.szName, src.szName, sizeof(dest.szName));
  memcpy(dest.szNickName, src.szNickName, sizeof(dest.szNickName));
  dest.nSilver = src.nSilver;
  dest.nLevel = src.nLevel;
  dest.nScore = src.nScore;
  dest.nDisconnects = src.nDisconnects;
  dest.nWins = src.nWins;
  dest.nLosses = src.nLosses;
  dest.nDraws = src.nDraws;
  dest.nValueC = src.nValueC;
  dest.nExperienceSeconds = src.nExperienceSeconds;
}

CSeatTable::CSeatTable() {
  memset(&m_room, 0, sizeof(m_room));
  memset(&m_table, 0, sizeof(m_table));
  memset(m_aSeats, 0, sizeof(m_aSeats));
  memset(m_aLookOns, 0, sizeof(m_aLookOns));
}

SeatRecord* CSeatTable::GetSeat(int nChair) {
  return nChair >= 0 && nChair < SEAT_COUNT ? &m_aSeats[nChair] : nullptr;
}

SeatRecord* CSeatTable::GetLookOn(int nSlot) {
  return nSlot >= 0 && nSlot < LOOKON_COUNT ? &m_aLookOns[nSlot] : nullptr;
}

BOOL CSeatTable::CanUseSafeBox(BOOL bLookOn) const {
  return !bLookOn && IsSilverRoom() && (m_room.nOptionWord2 & ROOM2_SAFE_BOX) != 0;
}

SeatRecord* CSeatTable::FindSeatRecord(int nUserId) {
  if (nUserId == 0) return nullptr;
  for (SeatRecord& r : m_aSeats)
    if (r.nUserId == nUserId) return &r;
  return nullptr;
}

SeatRecord* CSeatTable::FindLookOnRecord(int nUserId) {
  if (nUserId == 0) return nullptr;
  for (SeatRecord& r : m_aLookOns)
    if (r.nUserId == nUserId) return &r;
  return nullptr;
}

SeatRecord* CSeatTable::FindPlayerRecord(int nUserId) {
  SeatRecord* p = FindSeatRecord(nUserId);
  return p != nullptr ? p : FindLookOnRecord(nUserId);
}

CString CSeatTable::DisplayNameOf(const SeatRecord& record) {
  CString strName = FieldText(record.szName, sizeof(record.szName));
  CString strNick = FieldText(record.szNickName, sizeof(record.szNickName));
  if (strNick.IsEmpty()) return strName;
  CString str;
  str.Format("%s[%s]", (LPCSTR)strName, (LPCSTR)strNick);
  return str;
}

int CSeatTable::GetSeatUserId(int nChair) {
  SeatRecord* p = GetSeat(nChair);
  return p != nullptr ? p->nUserId : 0;
}

CString CSeatTable::GetSeatName(int nChair) {
  SeatRecord* p = GetSeat(nChair);
  return p != nullptr ? FieldText(p->szName, sizeof(p->szName)) : CString();
}

CString CSeatTable::GetSeatDisplayName(int nChair) {
  SeatRecord* p = GetSeat(nChair);
  return p != nullptr ? DisplayNameOf(*p) : CString();
}

CString CSeatTable::GetPlayerName(int nUserId) {
  SeatRecord* p = FindPlayerRecord(nUserId);
  return p != nullptr ? FieldText(p->szName, sizeof(p->szName)) : CString();
}

CString CSeatTable::GetPlayerDisplayName(int nUserId) {
  SeatRecord* p = FindPlayerRecord(nUserId);
  return p != nullptr ? DisplayNameOf(*p) : CString();
}

int CSeatTable::GetPlayerChair(int nUserId) {
  SeatRecord* p = FindPlayerRecord(nUserId);
  return p != nullptr ? p->nChair : -1;
}

int CSeatTable::GetPlayerPortrait(int nUserId) {
  SeatRecord* p = FindPlayerRecord(nUserId);
  return p != nullptr ? p->nPortrait : 0;
}

BOOL CSeatTable::IsLookerOnPlayer(int nUserId) {
  return FindSeatRecord(nUserId) == nullptr && FindLookOnRecord(nUserId) != nullptr;
}

BOOL CSeatTable::IsMemberPlayer(int nUserId) {
  SeatRecord* p = FindPlayerRecord(nUserId);
  return p != nullptr && (p->nFlags & 0x1) != 0;
}

BOOL CSeatTable::IsHighlightPlayer(int nUserId) {
  SeatRecord* p = FindPlayerRecord(nUserId);
  return p != nullptr && (p->nFlags & 0x1000) != 0;
}

int CSeatTable::IsFriendPlayer(int nUserId) {
  SeatRecord* p = FindPlayerRecord(nUserId);
  return p != nullptr ? p->nFriendMark : 0;
}

int CSeatTable::IsUnwelcomePlayer(int nUserId) {
  SeatRecord* p = FindPlayerRecord(nUserId);
  return p != nullptr ? p->nUnwelcomeMark : 0;
}

int CSeatTable::IsKnownPlayer(int nUserId) {
  SeatRecord* p = FindPlayerRecord(nUserId);
  return p != nullptr ? p->nKnownMark : 0;
}

CString CSeatTable::GetLevelTitle(int nLevel) const {
  CString str;
  m_mapLevelTitles.Lookup(nLevel, str);
  return str;
}

void CSeatTable::SetLevelTitle(int nLevel, LPCSTR pszTitle) { m_mapLevelTitles[nLevel] = pszTitle; }

void CSeatTable::LobbyToSeatRecord(SeatRecord& dest, const LobbyPlayerRecord& src) const {
  dest.nUserId = src.nUserId;
  dest.nFlags = src.nFlags;
  dest.nStatus = src.nStatus;
  dest.nTable = src.nTable;
  dest.nChair = src.nChair;
  dest.nValueA = src.nValueA;
  dest.nPortrait = src.nPortrait;
  dest.nNetSpeed = src.nNetSpeed;
  dest.nValueB = src.nValueB;
  memcpy(dest.szName, src.szName, sizeof(dest.szName));
  dest.szName[sizeof(dest.szName) - 1] = '\0';
  memcpy(dest.szNickName, src.szNickName, sizeof(dest.szNickName));
  dest.szNickName[sizeof(dest.szNickName) - 1] = '\0';
  dest.nSilver = src.nSilver;
  dest.nLevel = src.nLevel;
  CopyBounded(dest.szLevelTitle, GetLevelTitle(src.nLevel), sizeof(dest.szLevelTitle));
  dest.nScore = src.nScore;
  dest.nDisconnects = src.nDisconnects;
  dest.nWins = src.nWins;
  dest.nLosses = src.nLosses;
  dest.nDraws = src.nDraws;
  dest.nValueC = src.nValueC;
  dest.nExperienceSeconds = src.nExperienceSeconds;
  dest.nExperience = src.nExperienceSeconds / 60;
}

void CSeatTable::ClearAllSeats() { memset(m_aSeats, 0, sizeof(m_aSeats)); }

void CSeatTable::ClearSeat(int nChair) {
  SeatRecord* p = GetSeat(nChair);
  if (p != nullptr) memset(p, 0, sizeof(*p));
}

BOOL CSeatTable::RemoveLookerOn(int nUserId) {
  SeatRecord* p = FindLookOnRecord(nUserId);
  if (p == nullptr) return FALSE;
  memset(p, 0, sizeof(*p));
  return TRUE;
}

BOOL CSeatTable::AddLookerOn(const SeatRecord& record) {
  for (SeatRecord& r : m_aLookOns) {
    if (r.nUserId == 0) {
      r = record;
      return TRUE;
    }
  }
  LogPrintf("looker-on %d dropped: all %d slots are taken", record.nUserId, LOOKON_COUNT);
  return FALSE;
}

BOOL CSeatTable::PlaceSeatedPlayer(const LobbyPlayerRecord& record) {
  SeatRecord* p = GetSeat(record.nChair);
  if (p == nullptr) {
    LogPrintf("seated player %d dropped: chair %d", record.nUserId, record.nChair);
    return FALSE;
  }
  memset(p, 0, sizeof(*p));
  LobbyToSeatRecord(*p, record);
  return TRUE;
}

// Whether the payload holds all nCount records announced from nOffset; a log line when not.
static BOOL HoldsRecords(int nLength, int nOffset, int nCount, int nRecordSize, LPCSTR pszWhat) {
  int nAvailable = nLength > nOffset ? (nLength - nOffset) / nRecordSize : 0;
  if (nCount >= 0 && nCount <= nAvailable) return TRUE;
  LogPrintf("%s dropped: %d records announced, %d in the payload", pszWhat, nCount, nAvailable);
  return FALSE;
}

// Records of nCount announced from nOffset that the payload really holds.
static int RecordsWithin(int nLength, int nOffset, int nCount, int nRecordSize, LPCSTR pszWhat) {
  int nAvailable = nLength > nOffset ? (nLength - nOffset) / nRecordSize : 0;
  if (nCount < 0 || nCount > nAvailable) {
    LogPrintf("%s: %d records announced, %d in the payload", pszWhat, nCount, nAvailable);
    return nCount < 0 ? 0 : nAvailable;
  }
  return nCount;
}

BOOL CSeatTable::ApplyLobbySnapshot(const BYTE* pData, int nLength, int nOwnUserId,
                                    int nOwnChair, BOOL bOwnLookOn) {
  if (pData == nullptr || nLength < LOBBY_SNAPSHOT_SEATS_OFFSET) {
    LogPrintf("lobby snapshot dropped: %d bytes", nLength);
    return FALSE;
  }
  memcpy(&m_room, pData, sizeof(m_room));
  memcpy(&m_table, pData + LOBBY_SNAPSHOT_TABLE_OFFSET, sizeof(m_table));
  const int nSeatRecords = RecordsWithin(nLength, LOBBY_SNAPSHOT_SEATS_OFFSET, m_table.nSeatCount,
                                         sizeof(SeatRecord), "lobby snapshot seats");
  const int nLookOnOffset = LOBBY_SNAPSHOT_SEATS_OFFSET + nSeatRecords * (int)sizeof(SeatRecord);
  const int nLookOnRecords = RecordsWithin(nLength, nLookOnOffset, m_table.nLookOnCount,
                                           sizeof(SeatRecord), "lobby snapshot lookers-on");
  const BOOL bHideReserved = IsRandomSeatRoom() && !IsAutoMatchRoom();

  int nCopied = 0;
  for (int i = 0; i < nSeatRecords; ++i) {
    SeatRecord record;
    memcpy(&record, pData + LOBBY_SNAPSHOT_SEATS_OFFSET + i * sizeof(SeatRecord), sizeof(record));
    if (bHideReserved && record.nChair != nOwnChair && record.nStatus == SEAT_STATUS_RESERVED)
      continue;
    SeatRecord* pSeat = GetSeat(record.nChair);
    if (pSeat == nullptr) continue;
    *pSeat = record;
    ++nCopied;
  }

  for (int i = 0; i < nLookOnRecords && i < LOOKON_COUNT; ++i)
    memcpy(&m_aLookOns[i], pData + nLookOnOffset + i * sizeof(SeatRecord), sizeof(SeatRecord));

  const int nTitlesOffset = nLookOnOffset + nLookOnRecords * (int)sizeof(SeatRecord);
  if (m_room.bHasLevelTitles != 0) {
    if (nTitlesOffset >= nLength) {
      LogPrintf("lobby snapshot: the level-title list is missing");
    } else {
      int nBytes = nLength - nTitlesOffset;
      if (nBytes > LEVEL_TITLE_LIST_BYTES) nBytes = LEVEL_TITLE_LIST_BYTES;
      char szList[LEVEL_TITLE_LIST_BYTES + 1];
      memcpy(szList, pData + nTitlesOffset, nBytes);
      szList[nBytes] = '\0';
      char* apszFields[LEVEL_TITLE_FIELDS];
      int nFields = SplitFields(szList, apszFields, LEVEL_TITLE_FIELDS, nullptr);
      for (int i = 0; i < nFields && apszFields[i][0] != '\0'; ++i)
        SetLevelTitle(i, apszFields[i]);
    }
  }

  m_table.nSeatCount = nCopied;
  SeatRecord* pOwn = FindPlayerRecord(nOwnUserId);
  return pOwn != nullptr && (pOwn->nLookOn != 0) == (bOwnLookOn != 0) && pOwn->nChair == nOwnChair;
}

int CSeatTable::OnEnterSeatList(const BYTE* pData, int nLength, int nOwnUserId,
                                const BYTE** ppGameData) {
  if (ppGameData != nullptr) *ppGameData = nullptr;
  if (pData == nullptr || nLength < ENTER_LIST_RECORDS_OFFSET) {
    LogPrintf("seat list dropped: %d bytes", nLength);
    return 0;
  }
  // The bytes after the records are the running game's state: with a count that the records
  // do not bear out, neither is known.
  int nCount = ReadInt(pData + 8);
  if (!HoldsRecords(nLength, ENTER_LIST_RECORDS_OFFSET, nCount, sizeof(LobbyPlayerRecord),
                    "seat list"))
    return 0;
  for (int i = 0; i < nCount && i < SEAT_COUNT; ++i) {
    LobbyPlayerRecord record;
    memcpy(&record, pData + ENTER_LIST_RECORDS_OFFSET + i * sizeof(record), sizeof(record));
    if (record.nUserId != nOwnUserId) LobbyToSeatRecord(m_aSeats[i], record);
  }
  int nGameData = nLength - nCount * (int)sizeof(LobbyPlayerRecord) - ENTER_LIST_RECORDS_OFFSET;
  if (nGameData <= 0) return 0;
  if (ppGameData != nullptr) *ppGameData = pData + nLength - nGameData;
  return nGameData;
}

BOOL CSeatTable::OnRandomSeated(const BYTE* pData, int nLength, int nOwnUserId, int* pnOwnChair,
                                int* pnOwnTable) {
  if (pData == nullptr || nLength < RANDOM_SEAT_RECORDS_OFFSET) {
    LogPrintf("random seating dropped: %d bytes", nLength);
    return FALSE;
  }
  int nCount = ReadInt(pData + 8);
  if (!HoldsRecords(nLength, RANDOM_SEAT_RECORDS_OFFSET, nCount, sizeof(LobbyPlayerRecord),
                    "random seating"))
    return FALSE;
  if (nCount > SEAT_COUNT) {
    LogPrintf("random seating: %d players for %d chairs", nCount, SEAT_COUNT);
    nCount = SEAT_COUNT;
  }
  for (int i = 0; i < nCount; ++i)
    if (nOwnUserId != 0 && ReadInt(pData + RANDOM_SEAT_IDS_OFFSET + 4 * i) == nOwnUserId &&
        pnOwnChair != nullptr)
      *pnOwnChair = i;
  int nTable = ReadInt(pData + 4);
  if (pnOwnTable != nullptr) *pnOwnTable = nTable;
  m_table.nTableNo = nTable;
  m_table.nSeatCount = nCount;
  ClearAllSeats();
  for (int i = 0; i < nCount; ++i) {
    LobbyPlayerRecord record;
    memcpy(&record, pData + RANDOM_SEAT_RECORDS_OFFSET + i * sizeof(record), sizeof(record));
    LobbyToSeatRecord(m_aSeats[i], record);
  }
  return TRUE;
}

BOOL CSeatTable::OnMovedTable(const BYTE* pData, int nLength, int* pnOwnChair, int* pnOwnTable) {
  if (pData == nullptr || nLength < MOVED_TABLE_RECORDS_OFFSET) {
    LogPrintf("table move dropped: %d bytes", nLength);
    return FALSE;
  }
  int nCount = ReadInt(pData + 16);
  if (!HoldsRecords(nLength, MOVED_TABLE_RECORDS_OFFSET, nCount, sizeof(LobbyPlayerRecord),
                    "table move"))
    return FALSE;
  int nOwnChair = ReadInt(pData + 12);
  if (GetSeat(nOwnChair) == nullptr) {
    LogPrintf("table move dropped: own chair %d", nOwnChair);
    return FALSE;
  }
  int nTable = ReadInt(pData + 8);
  if (pnOwnChair != nullptr) *pnOwnChair = nOwnChair;
  if (pnOwnTable != nullptr) *pnOwnTable = nTable;
  m_table.nTableNo = nTable;
  m_table.nSeatCount = nCount;
  ClearAllSeats();
  for (int i = 0; i < nCount; ++i) {
    LobbyPlayerRecord record;
    memcpy(&record, pData + MOVED_TABLE_RECORDS_OFFSET + i * sizeof(record), sizeof(record));
    SeatRecord* pSeat = GetSeat(record.nChair);
    if (pSeat != nullptr) LobbyToSeatRecord(*pSeat, record);
  }
  return TRUE;
}

BOOL CSeatTable::UpdateSeatNames(const BYTE* pData, int nLength) {
  if (pData == nullptr || nLength < SEAT_COUNT * SEAT_NAME_ENTRY_BYTES) {
    LogPrintf("seat names dropped: %d bytes", nLength);
    return FALSE;
  }
  for (int i = 0; i < SEAT_COUNT; ++i) {
    const BYTE* pEntry = pData + i * SEAT_NAME_ENTRY_BYTES;
    int nUserId = ReadInt(pEntry);
    if (m_aSeats[i].nUserId > 0 && m_aSeats[i].nUserId == nUserId) {
      CString strName = FieldText((const char*)pEntry + 4, SEAT_NAME_ENTRY_BYTES - 4);
      CopyBounded(m_aSeats[i].szName, strName, sizeof(m_aSeats[i].szName));
    }
  }
  return TRUE;
}
