// Hidden identities of a random-seat table: every player other than the viewer is shown under
// a made-up name and made-up looks, and the viewer sees the same looks again in every later
// seat list.
#include "rules/GameLogic.h"

#include <cstring>

#include "net/SysUtil.h"
#include "rules/TableRecords.h"

// The buffer is a square of looks, one row per viewing chair and one column per seen chair, so 4
// chairs need 16 looks. A changed chair count changes this size, which is how the methods below
// notice that a stored buffer no longer fits.
int CGameLogic::GetMaskBufferSize() { return m_nChairs * m_nChairs * (int)sizeof(MaskedLook); }

LPCSTR CGameLogic::DefaultPlayerName(int nChair) {
  static const char* const s_apszNames[MAX_CHAIRS] = {
      "游戏玩家【甲】", "游戏玩家【乙】", "游戏玩家【丙】", "游戏玩家【丁】",
      "游戏玩家【戊】", "游戏玩家【己】", "游戏玩家【庚】", "游戏玩家【辛】"};
  if (nChair < 0 || nChair >= MAX_CHAIRS) return "游戏玩家【-】";
  return s_apszNames[nChair];
}

// What every masked record shows in place of the player's own data.
static void FillMaskedIdentity(LobbyPlayerRecord& rec, LPCSTR pszName, int nLevel) {
  CopyBounded(rec.szName, pszName, (int)sizeof(rec.szName));
  memset(rec.szNickName, 0, sizeof(rec.szNickName));
  rec.nSilver = 1000;
  rec.nLevel = nLevel;
  rec.nScore = 100;
  rec.nDisconnects = 0;
  rec.nWins = 0;
  rec.nLosses = 0;
  rec.nDraws = 0;
  rec.nValueC = 0;
  rec.nExperienceSeconds = 0;
}

// The list's entries are read only as far as the list's count, the chairs and the buffer go.
static int SeatingEntries(const BYTE* pList, int nSize, int nChairs) {
  if (nSize < SEATING_LIST_RECORDS) return 0;
  int32_t nCount;
  memcpy(&nCount, pList + SEATING_LIST_COUNT, sizeof(nCount));
  int n = nCount < nChairs ? nCount : nChairs;
  // Only whole records that fit behind the list head count. With a count of 6, 4 chairs and room
  // for 3 records the answer is 3; a negative count ends as 0.
  int nFit = (nSize - SEATING_LIST_RECORDS) / (int)sizeof(LobbyPlayerRecord);
  if (n > nFit) n = nFit;
  return n < 0 ? 0 : n;
}

// Masks the list in place. The viewer's own entry and entries without a positive user id keep
// their data.
int CGameLogic::MaskPlayerList(void* pList, int nSize, int nViewerChair) {
  if (pList == NULL) return 0;
  BYTE* p = (BYTE*)pList;
  int n = SeatingEntries(p, nSize, m_nChairs);
  for (int i = 0; i < n; i++) {
    int32_t nUserId;
    // The ids stand in an array of their own ahead of the records; memcpy reads them without
    // relying on the buffer's alignment.
    memcpy(&nUserId, p + SEATING_LIST_IDS + 4 * i, sizeof(nUserId));
    if (i == nViewerChair || nUserId <= 0) continue;
    LobbyPlayerRecord rec;
    BYTE* pRec = p + SEATING_LIST_RECORDS + i * sizeof(LobbyPlayerRecord);
    memcpy(&rec, pRec, sizeof(rec));
    rec.nFlags = m_pRandom->Below(100) >= 90 ? 1 : 0;
    rec.nValueA = m_pRandom->Below(2);
    rec.nPortrait = m_pRandom->Below(107);
    rec.nNetSpeed = m_pRandom->Below(91) + 10;
    rec.nValueB = m_pRandom->Below(186);
    // The pair nValueA 1 with nValueB 0 is never shown; it becomes 1 and 1.
    if (rec.nValueB == 0 && rec.nValueA == 1) rec.nValueB = 1;
    // The level is worked out from 100, the same score FillMaskedIdentity writes, so the two must
    // change together.
    FillMaskedIdentity(rec, DefaultPlayerName(i), GetLevel(100, m_nLevelUnit));
    memcpy(pRec, &rec, sizeof(rec));
  }
  // This has to follow the loop, because it stores the looks just drawn and not the players' real
  // ones.
  StoreMaskedLooks(pList, nSize, nViewerChair);
  return 1;
}

int CGameLogic::StoreMaskedLooks(const void* pList, int nSize, int nViewerChair) {
  if (nSize <= 0) return 0;
  // The first call with a positive size allocates the buffer, even when the list itself is NULL.
  // Later calls reuse it and refuse if the chair count has changed the size since.
  if (m_pMaskedLooks == NULL) {
    m_nMaskedLooksSize = GetMaskBufferSize();
    m_pMaskedLooks = new BYTE[m_nMaskedLooksSize];
    memset(m_pMaskedLooks, 0, m_nMaskedLooksSize);
  }
  if (pList == NULL || GetMaskBufferSize() != m_nMaskedLooksSize) return 0;
  if (nViewerChair < 0 || nViewerChair >= m_nChairs) return 0;
  // With 4 chairs, viewer 2 owns looks 8 to 11, and chair 1 as seen by that viewer is look 9.
  MaskedLook* pRow = (MaskedLook*)m_pMaskedLooks + nViewerChair * m_nChairs;
  // Clearing the row first keeps looks of an earlier list from surviving at chairs the new list
  // does not reach.
  memset(pRow, 0, m_nChairs * sizeof(MaskedLook));
  const BYTE* p = (const BYTE*)pList;
  int n = SeatingEntries(p, nSize, m_nChairs);
  for (int i = 0; i < n; i++) {
    LobbyPlayerRecord rec;
    memcpy(&rec, p + SEATING_LIST_RECORDS + i * sizeof(LobbyPlayerRecord), sizeof(rec));
    pRow[i].nValueA = rec.nValueA;
    pRow[i].nPortrait = rec.nPortrait;
    pRow[i].nValueB = rec.nValueB;
  }
  return 1;
}

// One record per seated chair, in chair order, so that a seated chair above an empty one is
// still listed; each record names its chair.
int CGameLogic::MaskResultList(void* pOut, int nSize, int nValue, int nTableNo,
                               int nViewerChair, BOOL bHideHand) {
  // Needs a buffer left by StoreMaskedLooks. These first two checks leave pOut untouched, while a
  // refusal further down returns it zeroed.
  if (m_pMaskedLooks == NULL || m_nMaskedLooksSize != GetMaskBufferSize()) return 0;
  if (pOut == NULL || nSize <= 0) return 0;
  memset(pOut, 0, nSize);
  int n = GetSeatedCount();
  int nStateSize = GetGameStateSize();
  if (nViewerChair < 0 || nViewerChair >= m_nChairs ||
      nSize < (int)sizeof(MaskedSeatListHead) + n * (int)sizeof(LobbyPlayerRecord) + nStateSize)
    return 0;
  BYTE* p = (BYTE*)pOut;
  MaskedSeatListHead head;
  memset(&head, 0, sizeof(head));
  head.nValue = nValue;
  head.nTableNo = nTableNo;
  head.nCount = n;
  memcpy(head.adwChairState, m_adwChairState, sizeof(head.adwChairState));
  memcpy(p, &head, sizeof(head));
  const MaskedLook* pRow = (const MaskedLook*)m_pMaskedLooks + nViewerChair * m_nChairs;
  int k = 0;
  // The bound on k keeps records out of the game state area, which starts after n records however
  // many the loop fills.
  for (int i = 0; i < m_nChairs && k < n; i++) {
    TableUser* pUser = m_apPlayers[i];
    if (pUser == NULL || pUser->m_dwUserId == 0) continue;
    LobbyPlayerRecord rec;
    memset(&rec, 0, sizeof(rec));
    rec.nUserId = (int32_t)pUser->m_dwUserId;
    // The flag and the net speed are drawn afresh for each list; only nValueA, nPortrait and
    // nValueB come from the stored row.
    rec.nFlags = m_pRandom->Below(100) >= 90 ? 1 : 0;
    rec.nStatus = (int32_t)m_adwChairState[i];
    rec.nTable = nTableNo;
    rec.nChair = i;
    rec.nValueA = pRow[i].nValueA;
    rec.nPortrait = pRow[i].nPortrait;
    rec.nValueB = pRow[i].nValueB;
    rec.nNetSpeed = m_pRandom->Below(91) + 10;
    FillMaskedIdentity(rec, DefaultPlayerName(i), GetLevel(100, m_nLevelUnit));
    memcpy(p + sizeof(MaskedSeatListHead) + k * sizeof(LobbyPlayerRecord), &rec, sizeof(rec));
    k++;
  }
  return FillGameState(p + sizeof(MaskedSeatListHead) + n * sizeof(LobbyPlayerRecord), nStateSize,
                       nViewerChair, bHideHand);
}
