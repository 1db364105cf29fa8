// The player list's rows without a window.
#include "framework/GamePlayerViewRows.h"

#include "framework/ClampToInt.h"
#include "net/DailyLog.h"

#include <cstring>

// Holds the player list's decisions and data conversions, free of any window: which records get a
// row, where it goes, what its cells and menu captions say, and how payloads and round results are
// read. The pane gathers the inputs, calls these functions and applies the answers to its list.
// Counts, chairs and lengths from outside are limited here before they are used as indexes.
LPCSTR PlayerColumnSpec(BOOL bSilverRoom)
{
  // These titles are what SetCell and GetCell search for. A title that differs from its PLAYER_COL
  // constant leaves that column's cells empty without an error.
  return bSilverRoom ? "用户名|140|0|银子|80|0|级别|60|0|积分|60|0|旁观对象|100|0|"
                     : "用户名|140|0|级别|60|0|积分|80|0|银子|60|0|旁观对象|100|0|";
}

BOOL PlayerRowShown(const SeatRecord* pRecord, BOOL bAnonymous, BOOL bLookOn, int nOwnUserId)
{
  if (pRecord == NULL) return FALSE;
  // In an anonymous room a player sees the own row alone, while a looker-on sees everyone.
  if (bAnonymous && !bLookOn && pRecord->nUserId != nOwnUserId) return FALSE;
  return pRecord->nUserId != 0 && pRecord->szName[0] != '\0';
}

// Keeps seated players in chair order ahead of the lookers-on. With rows for chairs 0 and 3 and
// then a looker-on, chair 2 goes to index 1, chair 5 to index 2 and a new looker-on to the end,
// index 3.
int PlayerInsertIndex(const std::vector<PlayerRowKey>& rows, BOOL bNewLookerOn, int nNewChair)
{
  int nRows = (int)rows.size();
  if (bNewLookerOn) return nRows;
  for (int i = 0; i < nRows; ++i) {
    if (rows[i].bLookerOn) return i;
    // A row whose chair is -1 has no place in the order and is passed over.
    if (rows[i].nChair != -1 && rows[i].nChair > nNewChair) return i;
  }
  return nRows;
}

// A fixed text field up to its NUL, never beyond the field.
static CString FieldText(const char* psz, int nSize)
{
  // A name that fills its field has no NUL, so the search is bounded and the full field length is
  // used then.
  const void* pNul = memchr(psz, 0, nSize);
  return CString(psz, pNul ? (int)(static_cast<const char*>(pNul) - psz) : nSize);
}

PlayerRowCells MakePlayerRowCells(CSeatTable& seats, const SeatRecord& record, BOOL bLookerOn)
{
  PlayerRowCells cells;
  cells.strName = FieldText(record.szName, sizeof(record.szName));
  cells.strLevel = FieldText(record.szLevelTitle, sizeof(record.szLevelTitle));
  cells.strScore.Format("%d", record.nScore);
  cells.strSilver.Format("%d", record.nSilver);
  // For a looker-on the record's chair is the seat being watched; for a seated player the text
  // stays empty.
  if (bLookerOn) cells.strWatching = seats.GetSeatName(record.nChair);
  return cells;
}

int ResultChairCount(const GameResultRecord& result)
{
  if (result.nChairs <= 0) return 0;
  // Limited to the size of the seat arrays: a count of 12 gives 8, a negative one gives 0.
  return result.nChairs < SEAT_COUNT ? result.nChairs : SEAT_COUNT;
}

void ApplyResultToSeat(SeatRecord& seat, const GameResultRecord& result, int nChair,
                       LPCSTR pszListedTitle)
{
  if (nChair < 0 || nChair >= SEAT_COUNT) return;
  seat.nLevel = result.anNewPlayerLevel[nChair];
  // Clearing the field first supplies the terminating NUL, as the copy below writes text bytes
  // only and at most one less than the field holds.
  memset(seat.szLevelTitle, 0, sizeof(seat.szLevelTitle));
  CString strTitle = FieldText(result.aszTitle[nChair], sizeof(result.aszTitle[nChair]));
  // The title in the result wins; the caller's listed title is used only when that one is empty.
  if (strTitle.IsEmpty() && pszListedTitle != NULL) strTitle = pszListedTitle;
  int nCut = AfxGbkCutLength(strTitle, strTitle.GetLength(), (int)sizeof(seat.szLevelTitle) - 1);
  memcpy(seat.szLevelTitle, (LPCSTR)strTitle, nCut);
  // Added in 64 bits, since two valid ints can exceed the range: 2000000000 plus 500000000 would
  // overflow an int before it could be limited.
  seat.nScore = ClampToInt((long long)result.anScoreBefore[nChair] + result.anScoreChange[nChair]);
  seat.nSilver =
      ClampToInt((long long)result.anSilverBefore[nChair] + result.anSilverChange[nChair]);
}

static int ReadInt(const BYTE* p, int nOffset)
{
  int32_t n;
  // Copied bytewise because the payload offset need not be aligned for an int. The caller must
  // have checked that four bytes are there.
  memcpy(&n, p + nOffset, sizeof(n));
  return n;
}

// Answers how many ids were written. Entries of the array beyond that count are left untouched, so
// callers must not read them.
int ReadScoreListUserIds(const BYTE* pPayload, int nLength, int anUserIds[SEAT_COUNT])
{
  if (pPayload == NULL || nLength < 4) {
    LogPrintf("player list: score list of %d bytes dropped", nLength);
    return 0;
  }
  int nCount = ReadInt(pPayload, 0);
  if (nCount < 0) nCount = 0;
  if (nCount > SEAT_COUNT) nCount = SEAT_COUNT;
  // Counts the entries that are present in full. A payload that ends before the first entry gives
  // 0 and not a negative number.
  int nWhole = nLength < PLAYER_SCORE_ENTRY_OFFSET
                   ? 0 : (nLength - PLAYER_SCORE_ENTRY_OFFSET) / PLAYER_SCORE_ENTRY_BYTES;
  if (nCount > nWhole) {
    LogPrintf("player list: score list names %d entries, %d present", nCount, nWhole);
    // With 5 entries announced and room for 3, the first 3 are used and the rest is dropped.
    nCount = nWhole;
  }
  for (int i = 0; i < nCount; ++i)
    anUserIds[i] = ReadInt(pPayload, PLAYER_SCORE_ENTRY_OFFSET + PLAYER_SCORE_ENTRY_BYTES * i);
  return nCount;
}

BOOL ReadSafeBoxSeat(const BYTE* pPayload, int nLength, int* pnUserId, int* pnChair,
                     int* pnSilver)
{
  // The last field read starts at byte 16 and takes four bytes, hence the minimum of 20.
  if (pPayload == NULL || nLength < 20) {
    LogPrintf("player list: safe-box notification of %d bytes dropped", nLength);
    return FALSE;
  }
  *pnUserId = ReadInt(pPayload, 0);
  *pnChair = ReadInt(pPayload, 4);
  *pnSilver = ReadInt(pPayload, 16);
  // The outputs are already written when a bad chair makes this FALSE, so the answer has to be
  // checked before they are used.
  return *pnChair >= 0 && *pnChair < SEAT_COUNT;
}

// A score cell of 1200 becomes "积分：1200分"; an item id other than these three gives an empty
// caption.
CString PlayerMenuCaption(UINT nItem, LPCSTR pszCell)
{
  CString strCaption;
  if (nItem == PLAYER_MENU_LEVEL) strCaption.Format("级别：%s", pszCell);
  else if (nItem == PLAYER_MENU_SCORE) strCaption.Format("积分：%s分", pszCell);
  else if (nItem == PLAYER_MENU_SILVER) strCaption.Format("银子：%s两", pszCell);
  return strCaption;
}

BOOL CallItemEnabled(int nSelectedUserId, int nOwnUserId, BOOL bLookOn, BOOL bSelectedLookerOn)
{
  return nSelectedUserId != nOwnUserId && !bLookOn && !bSelectedLookerOn;
}

void BuildCallRecord(BYTE abRecord[PLAYER_CALL_RECORD_BYTES], int nOwnUserId, int nRoomId,
                     int nOwnTable, int nOwnChair, int nCalleeId, int nCalleeChair)
{
  // 0 own user id  4 room id  8 own table  12 own chair  16 callee's user id
  // 20 callee's chair  24 - (16 bytes, 0)
  memset(abRecord, 0, PLAYER_CALL_RECORD_BYTES);
  int32_t anFields[6] = {nOwnUserId, nRoomId, nOwnTable, nOwnChair, nCalleeId, nCalleeChair};
  // Fills the first 24 bytes; the rest of the record keeps the zeros from the memset.
  memcpy(abRecord, anFields, sizeof(anFields));
}

BOOL PickRowColour(const PlayerColours& colours, BOOL bFriend, BOOL bKnown, BOOL bUnwelcome,
                   COLORREF* pcr)
{
  // The order is the priority: a friend who is also marked unwelcome gets the friend colour.
  // Without a match the output is not written.
  if (bFriend) *pcr = colours.crFriend;
  else if (bKnown) *pcr = colours.crKnown;
  else if (bUnwelcome) *pcr = colours.crUnwelcome;
  else return FALSE;
  return TRUE;
}

PlayerColours ReadPlayerColours(LPCSTR pszUserDataPath)
{
  PlayerColours colours;
  // A missing file or key yields the built-in default, so each colour can be set on its own.
  colours.crFriend = (COLORREF)GetPrivateProfileIntA("PLAYER", "FriendColor",
                                                     (int)PLAYER_FRIEND_COLOUR, pszUserDataPath);
  colours.crKnown = (COLORREF)GetPrivateProfileIntA("PLAYER", "KnowColor",
                                                    (int)PLAYER_KNOWN_COLOUR, pszUserDataPath);
  colours.crUnwelcome = (COLORREF)GetPrivateProfileIntA(
      "PLAYER", "UnwelcomeColor", (int)PLAYER_UNWELCOME_COLOUR, pszUserDataPath);
  return colours;
}
