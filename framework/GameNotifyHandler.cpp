// CGameNotifyHandler: the framework's notifications turned into seat-record updates, pane
// calls and the notices that end the table.
#include "framework/GameNotifyHandler.h"

#include "framework/FrameworkHelpers.h"
#include "framework/GameApp.h"
#include "framework/GameChatView.h"
#include "framework/GameConnection.h"
#include "framework/GameFrameWnd.h"
#include "framework/GameNotifyCore.h"
#include "framework/GameNotifyPlayerPane.h"
#include "framework/GameTableView.h"
#include "net/DailyLog.h"

#include <cstring>

namespace {

// Routes each framework notification from Dispatch to a handler that checks the payload, updates
// the shared seat records through the application object and then tells the panes. The panes are
// looked up anew for each notification and may be NULL, so calls on them are guarded. New data
// goes into the records before the panes hear of it, while a departing player's record is cleared
// only after they have used it. Limits and closing times end in ShowTableEndNotice.
CGameFrameWnd* MainFrame() { return dynamic_cast<CGameFrameWnd*>(AfxGetMainWnd()); }
CGameChatView* ChatPane() {
  CGameFrameWnd* p = MainFrame();
  return p != NULL ? p->GetChatView() : NULL;
}
CGameTableView* TablePane() {
  CGameFrameWnd* p = MainFrame();
  return p != NULL ? p->GetTableView() : NULL;
}

// Returns void, so that a handler can log and leave in one statement, as in "return
// LogShort(...)".
void LogShort(LPCSTR pszWhat, int nLength) {
  LogPrintf("notification %s: %d bytes, too short; dropped", pszWhat, nLength);
}

// Copies a text into a fixed field, cut before a double-byte character that would not fit.
void CopyField(char* pszDest, size_t nSize, LPCSTR pszSource) {
  size_t n = 0;
  while (pszSource[n] != '\0') {
    // A byte from 0x81 up is taken as the first half of a double-byte character, unless the text
    // ends right after it. With nSize 4 and two such characters, the second would need bytes 2 and
    // 3, but only 3 bytes may be used, so n stops at 2 and no half character is copied.
    size_t nStep = ((BYTE)pszSource[n] >= 0x81 && pszSource[n + 1] != '\0') ? 2 : 1;
    if (n + nStep > nSize - 1) break;
    n += nStep;
  }
  // Clearing the whole field supplies the terminator, as n is at most nSize - 1, and removes the
  // tail of a longer earlier text.
  memset(pszDest, 0, nSize);
  memcpy(pszDest, pszSource, n);
}

}  // namespace

void CGameNotifyHandler::ShowTableEndNotice(LPCSTR pszText, int nSeconds, int nExtraHeight) {
  CGameApp* pApp = GetGameApp();
  if (pApp == NULL || AfxGetMainWnd() == NULL) return;
  // &nSeconds points to this call's own parameter, so a change to the count never reaches the
  // caller.
  pApp->ShowCountdownNotice(pszText, "确定", "取消", &nSeconds, 65, nExtraHeight);
}

void CGameNotifyHandler::Dispatch(UINT nId, const BYTE* pData, int nLength) {
  // Handlers may then test the length alone: OnPlayerSeated copies from pData after checking only
  // nLength.
  if (pData == NULL) nLength = 0;
  switch (nId) {
    case NOTIFY_SCORES_CHANGED: OnScoresChanged(pData, nLength); break;
    case NOTIFY_PLAYER_QUIT: OnPlayerQuit(pData, nLength); break;
    case NOTIFY_CHAT: OnChat(pData, nLength); break;
    case NOTIFY_CHAT_LINE: OnChatLine(pData, nLength); break;
    case NOTIFY_CALL_PLAYER: OnCallPlayer(pData, nLength); break;
    case NOTIFY_LOBBY_FORWARD: OnLobbyForward(pData, nLength); break;
    case NOTIFY_LOOKON_LEFT: OnLookerOnLeft(pData, nLength); break;
    case NOTIFY_SILVER_EXHAUSTED: OnSilverExhausted(pData, nLength); break;
    case NOTIFY_SCORE_EXHAUSTED: OnScoreExhausted(pData, nLength); break;
    case NOTIFY_SCORE_TOO_HIGH: OnScoreTooHigh(pData, nLength); break;
    case NOTIFY_PLAYER_ROUND_LIMIT: OnPlayerRoundLimit(pData, nLength); break;
    case NOTIFY_TABLE_ROUND_LIMIT: OnTableRoundLimit(pData, nLength); break;
    case NOTIFY_OUTSIDE_OPEN_HOURS: OnOutsideOpenHours(pData, nLength); break;
    case NOTIFY_SERVER_MESSAGE: OnServerMessage(pData, nLength); break;
    case NOTIFY_RESULT_LINK: OnGameResultLink(pData, nLength); break;
    case NOTIFY_SAFEBOX_TRANSFER: OnSafeBoxTransfer(pData, nLength); break;
    case NOTIFY_MOVED_TABLE: OnMovedTable(pData, nLength); break;
    case NOTIFY_AMULET_USED: OnAmuletUsed(pData, nLength); break;
    case NOTIFY_SEAT_NAMES: OnSeatNames(pData, nLength); break;
    case NOTIFY_PLAYER_SEATED: OnPlayerSeated(pData, nLength); break;
    case NOTIFY_PLAYER_LEFT: OnPlayerLeft(pData, nLength); break;
    case NOTIFY_RANDOM_SEATED: OnRandomSeated(pData, nLength); break;
    default: break;
  }
}

void CGameNotifyHandler::OnScoresChanged(const BYTE* pData, int nLength) {
  CGameApp* pApp = GetGameApp();
  if (pApp == NULL) return;
  // Entries named but not counted: a notice that is dropped, the player pane included.
  int32_t nNamed = 0;
  int nCount = CountScoreEntries(pData, nLength);
  // CountScoreEntries answers 0 both for nothing to do and for a dropped notice; rereading the
  // count tells them apart. Naming 5 entries but carrying 3 returns here, while naming 0, or a
  // payload under 4 bytes, still reaches the pane.
  if (nCount == 0 && ReadNotifyInt(pData, nLength, 0, &nNamed) && nNamed != 0) return;
  for (int i = 0; i < nCount; ++i) {
    NotifyScoreEntry entry;
    ReadScoreEntry(pData, i, &entry);
    SeatRecord* pRecord = pApp->FindPlayerRecord(entry.nUserId);
    // A user without a record is skipped; the remaining entries still apply.
    if (pRecord == NULL) continue;
    pRecord->nScore = entry.nScore;
    pRecord->nSilver = entry.nSilver;
    pRecord->nLevel = entry.nLevel;
    // An entry without a title keeps the room's title of the level in the list.
    CString strTitle = entry.szLevelTitle[0] != '\0' ? CString(entry.szLevelTitle)
                                                     : pApp->GetLevelTitle(entry.nLevel);
    CopyField(pRecord->szLevelTitle, sizeof(pRecord->szLevelTitle), strTitle);
  }
  // Called after the loop, so the records already hold the new values when the pane gets the
  // payload.
  PlayerPaneScoresChanged(MainFrame(), pData, nLength);
}

// The payload is not read; the id alone resets the table and closes the connection.
void CGameNotifyHandler::OnPlayerQuit(const BYTE* pData, int nLength) {
  CGameApp* pApp = GetGameApp();
  CGameFrameWnd* pFrame = MainFrame();
  if (pFrame != NULL) pFrame->SetAutoClose(FALSE);
  CGameTableView* pTable = TablePane();
  if (pTable != NULL) pTable->ResetTable();
  if (pApp != NULL) {
    pApp->ShowWaitText(NULL, FALSE);
    pApp->CloseConnection();
  }
}

void CGameNotifyHandler::OnChat(const BYTE* pData, int nLength) {
  CGameChatView* pChat = ChatPane();
  // The payload goes on unchecked, so staying within nLength is the pane's task. The same holds
  // for the other chat handlers.
  if (pChat != NULL) pChat->OnChat(pData, nLength);
}

void CGameNotifyHandler::OnChatLine(const BYTE* pData, int nLength) {
  CGameChatView* pChat = ChatPane();
  if (pChat != NULL) pChat->OnChatLine(pData, nLength);
}

void CGameNotifyHandler::OnCallPlayer(const BYTE* pData, int nLength) {
  CGameChatView* pChat = ChatPane();
  if (pChat != NULL) pChat->OnCallPlayer(pData, nLength);
  CGameApp* pApp = GetGameApp();
  int32_t nCalled = 0;
  // The sound plays only when this user is the one called. The test for 0 keeps an empty field
  // from matching while the own user id is still 0. A payload too short for the field plays no
  // sound and is not logged.
  if (pApp != NULL && ReadNotifyInt(pData, nLength, 16, &nCalled) && nCalled != 0 &&
      nCalled == pApp->GetUserId())
    pApp->PlayGameSound(29012, 1);
}

void CGameNotifyHandler::OnLobbyForward(const BYTE* pData, int nLength) {
  CGameApp* pApp = GetGameApp();
  int32_t nWord = 0;
  if (pApp == NULL) return;
  if (!ReadNotifyInt(pData, nLength, 0, &nWord)) return LogShort("211025", nLength);
  CWnd* pMain = AfxGetMainWnd();
  // The word itself travels in the LPARAM, not a pointer to the payload, so nothing has to outlive
  // this call. Without a main window the message still goes out, with a NULL sender.
  PostLobbyMessage(pApp->GetLobbyHwnd(), WM_LOBBY_FORWARD, pMain != NULL ? pMain->GetSafeHwnd() : NULL,
                   (LPARAM)nWord);
}

void CGameNotifyHandler::OnLookerOnLeft(const BYTE* pData, int nLength) {
  CGameApp* pApp = GetGameApp();
  int32_t nUserId = 0;
  if (pApp == NULL) return;
  if (!ReadNotifyInt(pData, nLength, 0, &nUserId)) return LogShort("211020", nLength);
  // Only a looker-on's record: a seated player with that id stays.
  if (!pApp->IsLookerOnPlayer(nUserId)) return;
  SeatRecord* pRecord = pApp->FindPlayerRecord(nUserId);
  if (pRecord == NULL) return;
  CGameChatView* pChat = ChatPane();
  // The chat pane must come first, because the step below clears the record it is given.
  if (pChat != NULL) pChat->OnLookerOnLeft(pRecord);
  // The pane removes the row and clears the record; without one the record is cleared here.
  if (!PlayerPaneLookerOnLeft(MainFrame(), pRecord)) memset(pRecord, 0, sizeof(*pRecord));
}

// The name of the user at +0 in a table-ending notice.
static BOOL NameAtStart(const BYTE* pData, int nLength, LPCSTR pszId, CString& strName) {
  CGameApp* pApp = GetGameApp();
  int32_t nUserId = 0;
  if (pApp == NULL) return FALSE;
  // Logs the short payload itself, so callers just do nothing on FALSE. pszId serves only that log
  // line.
  if (!ReadNotifyInt(pData, nLength, 0, &nUserId)) {
    LogShort(pszId, nLength);
    return FALSE;
  }
  strName = pApp->GetPlayerName(nUserId);
  return TRUE;
}

void CGameNotifyHandler::OnSilverExhausted(const BYTE* pData, int nLength) {
  CString strName;
  if (NameAtStart(pData, nLength, "211110", strName))
    ShowTableEndNotice(MakeLimitNoticeText(NOTIFY_SILVER_EXHAUSTED, strName, 0), 30);
}

void CGameNotifyHandler::OnScoreExhausted(const BYTE* pData, int nLength) {
  CString strName;
  if (NameAtStart(pData, nLength, "211130", strName))
    ShowTableEndNotice(MakeLimitNoticeText(NOTIFY_SCORE_EXHAUSTED, strName, 0), 30);
}

void CGameNotifyHandler::OnScoreTooHigh(const BYTE* pData, int nLength) {
  CString strName;
  if (NameAtStart(pData, nLength, "211132", strName))
    ShowTableEndNotice(MakeLimitNoticeText(NOTIFY_SCORE_TOO_HIGH, strName, 0), 30);
}

void CGameNotifyHandler::OnPlayerRoundLimit(const BYTE* pData, int nLength) {
  CString strName;
  int32_t nLimit = 0;
  // The limit is read before the name, so a short payload is logged once: with the 16 bytes needed
  // here, the read at +0 in NameAtStart cannot fail.
  if (!ReadNotifyInt(pData, nLength, 12, &nLimit)) return LogShort("211134", nLength);
  if (NameAtStart(pData, nLength, "211134", strName))
    ShowTableEndNotice(MakeLimitNoticeText(NOTIFY_PLAYER_ROUND_LIMIT, strName, nLimit), 30);
}

void CGameNotifyHandler::OnTableRoundLimit(const BYTE* pData, int nLength) {
  int32_t nLimit = 0;
  // This limit concerns the table and names no player, so the name is empty and the limit sits at
  // +8 instead of +12.
  if (!ReadNotifyInt(pData, nLength, 8, &nLimit)) return LogShort("211136", nLength);
  ShowTableEndNotice(MakeLimitNoticeText(NOTIFY_TABLE_ROUND_LIMIT, "", nLimit), 30);
}

void CGameNotifyHandler::OnOutsideOpenHours(const BYTE* pData, int nLength) {
  CString strText;
  int nPeriods = 0;
  if (!MakeOpenHoursText(pData, nLength, strText, &nPeriods)) return LogShort("211137", nLength);
  // The notice grows with the list: 3 periods add three times the scaled 12. With no periods
  // listed the extra height is 0.
  ShowTableEndNotice(strText, 60, nPeriods * ScaleDpiY(12));
}

void CGameNotifyHandler::OnServerMessage(const BYTE* pData, int nLength) {
  CString strText;
  // A payload of exactly 8 bytes passes and shows an empty notice; only a shorter one is logged
  // and dropped.
  if (!ReadNotifyText(pData, nLength, 8, strText)) return LogShort("211138", nLength);
  ShowTableEndNotice(strText, 60);
}

void CGameNotifyHandler::OnGameResultLink(const BYTE* pData, int nLength) {
  CGameApp* pApp = GetGameApp();
  if (pApp == NULL) return;
  CString strText;
  if (!ReadNotifyText(pData, nLength, 32, strText)) return LogShort("211410", nLength);
  // Closed only once the text has been read, so a short payload leaves the connection open.
  // strText is a copy and does not depend on the payload any more.
  pApp->CloseConnection();
  CString strMessage, strAddress;
  SplitResultLink(strText, strMessage, strAddress);
  int nSeconds = 60;
  pApp->ShowCountdownLinkNotice(strMessage, "查看成绩", "退出", strAddress, TRUE, &nSeconds, 65);
}

void CGameNotifyHandler::OnSafeBoxTransfer(const BYTE* pData, int nLength) {
  CGameApp* pApp = GetGameApp();
  int nChair = -1, nKind = 0;
  if (pApp == NULL) return;
  if (!ReadSafeBoxTransfer(pData, nLength, &nChair, &nKind)) return;
  // ReadSafeBoxTransfer has already limited the chair to a real seat, so the lookup stays in
  // range. A transfer that moved nothing, or one for an empty chair, reaches no pane.
  if (nKind == SAFEBOX_KIND_NONE || pApp->GetSeatUserId(nChair) == 0) return;
  PlayerPaneSafeBoxTransfer(MainFrame(), pData, nLength);
  CGameChatView* pChat = ChatPane();
  if (pChat != NULL) pChat->OnSafeBoxTransfer(pData, nLength);
  CGameTableView* pTable = TablePane();
  if (pTable != NULL) pTable->OnSafeBoxTransfer(pData, nLength);
}

void CGameNotifyHandler::OnMovedTable(const BYTE* pData, int nLength) {
  CGameApp* pApp = GetGameApp();
  // A seat change is ignored while a game is running, so the records do not change under it.
  // OnPlayerSeated and OnPlayerLeft keep the same rule.
  if (pApp == NULL || pApp->IsGameRunning()) return;
  // The application takes over the payload first; if it refuses, neither portraits nor panes are
  // touched.
  if (!pApp->OnMovedTable(pData, nLength)) return;
  // Portraits are loaded before the panes are told, so a pane that redraws at once can find them.
  pApp->LoadSeatPortraits();
  CGameChatView* pChat = ChatPane();
  if (pChat != NULL) pChat->OnMovedTable(pData, nLength);
  CGameTableView* pTable = TablePane();
  if (pTable != NULL) pTable->OnMovedTable(pData, nLength);
  PlayerPaneMovedTable(MainFrame(), pData, nLength);
}

void CGameNotifyHandler::OnAmuletUsed(const BYTE* pData, int nLength) {
  // Needs no application object and changes no record here; both panes get the raw payload.
  CGameChatView* pChat = ChatPane();
  if (pChat != NULL) pChat->OnAmuletUsed(pData, nLength);
  CGameTableView* pTable = TablePane();
  if (pTable != NULL) pTable->OnAmuletUsed(pData, nLength);
}

void CGameNotifyHandler::OnSeatNames(const BYTE* pData, int nLength) {
  CGameApp* pApp = GetGameApp();
  // The names are stored first. The panes are then called without the payload and have to take the
  // names from what was stored.
  if (pApp == NULL || !pApp->UpdateSeatNames(pData, nLength)) return;
  CGameChatView* pChat = ChatPane();
  if (pChat != NULL) pChat->OnSeatNames();
  CGameTableView* pTable = TablePane();
  if (pTable != NULL) pTable->OnSeatNames();
}

void CGameNotifyHandler::OnPlayerSeated(const BYTE* pData, int nLength) {
  CGameApp* pApp = GetGameApp();
  if (pApp == NULL || pApp->IsGameRunning()) return;
  // Must come before the memcpy, which reads a whole record; it also stops a NULL payload, whose
  // length Dispatch has set to 0.
  if (nLength < (int)sizeof(LobbyPlayerRecord)) return LogShort("211011", nLength);
  LobbyPlayerRecord record;
  memcpy(&record, pData, sizeof(record));
  // The names come from the payload and may fill their fields without a terminator. Ending them in
  // the local copy leaves the const payload untouched and keeps later string reads inside the
  // fields.
  record.szName[sizeof(record.szName) - 1] = '\0';
  record.szNickName[sizeof(record.szNickName) - 1] = '\0';
  if (!pApp->GetSeatTable().PlaceSeatedPlayer(record)) return;
  // The stored seat is passed on, not the local record, which ends with this call. The lookup
  // relies on PlaceSeatedPlayer having accepted nChair.
  SeatRecord* pSeat = pApp->GetSeat(record.nChair);
  pApp->LoadPortrait(pSeat->nPortrait);
  CGameChatView* pChat = ChatPane();
  if (pChat != NULL) pChat->OnPlayerSeated(pSeat);
  PlayerPaneAddPlayer(MainFrame(), pSeat);
  CGameTableView* pTable = TablePane();
  if (pTable != NULL) pTable->OnPlayerSeated(pSeat);
}

void CGameNotifyHandler::OnPlayerLeft(const BYTE* pData, int nLength) {
  CGameApp* pApp = GetGameApp();
  if (pApp == NULL || pApp->IsGameRunning()) return;
  int32_t nUserId = 0, nChair = 0, nTable = 0;
  if (!ReadNotifyInt(pData, nLength, 0, &nUserId) || !ReadNotifyInt(pData, nLength, 4, &nChair) ||
      !ReadNotifyInt(pData, nLength, 28, &nTable))
    return LogShort("211010", nLength);
  SeatRecord* pRecord = pApp->FindPlayerRecord(nUserId);
  // All three values must agree with the record. If a user now recorded at chair 5 is reported
  // leaving chair 2, the notice is stale and the record stays.
  if (pRecord == NULL || pRecord->nTable != nTable || pRecord->nChair != nChair) return;
  CGameChatView* pChat = ChatPane();
  if (pChat != NULL) pChat->OnPlayerLeft(pRecord);
  PlayerPaneRemovePlayer(MainFrame(), pRecord);
  CGameTableView* pTable = TablePane();
  if (pTable != NULL) pTable->OnPlayerLeft(pRecord);
  // Only a looker-on watching this very chair gets the notice. The name is fetched here while the
  // record still holds the player.
  if (pApp->IsLookOn() && pApp->GetChair() == nChair) {
    CString strText;
    strText.Format("%s 已经离开，旁观结束。", (LPCSTR)pApp->GetSeatDisplayName(nChair));
    ShowTableEndNotice(strText, 30);
  }
  // Last on purpose: the panes and the notice above still use the record through pRecord or the
  // chair.
  memset(pRecord, 0, sizeof(*pRecord));
}

void CGameNotifyHandler::OnRandomSeated(const BYTE* pData, int nLength) {
  CGameApp* pApp = GetGameApp();
  // A refusal also skips the game data at the end, so no round starts on seats that were not
  // filled.
  if (pApp == NULL || !pApp->OnRandomSeated(pData, nLength)) return;
  pApp->LoadSeatPortraits();
  CGameChatView* pChat = ChatPane();
  if (pChat != NULL) pChat->OnRandomSeated();
  PlayerPaneRefillSeats(MainFrame());
  CGameTableView* pTable = TablePane();
  if (pTable != NULL) pTable->OnRandomSeated();
  // The game's data after the records: the start of a round.
  int32_t nCount = 0;
  // The result may be ignored: a payload too short for the count leaves nCount at 0, and the
  // offset of 64 then lies beyond its end, so no round starts.
  ReadNotifyInt(pData, nLength, 8, &nCount);
  // Computed in 64 bits, so a huge count cannot wrap around to an offset inside the payload. With
  // 4 records the game's data begins at 64 + 4 * sizeof(LobbyPlayerRecord).
  long long nOffset = 64 + (long long)sizeof(LobbyPlayerRecord) * (nCount > 0 ? nCount : 0);
  // A payload that ends exactly after the records starts no round. The cast to int loses nothing,
  // since the offset is below nLength here. The panes have been refilled by now, so the round
  // begins with the new seats in place.
  if (nOffset < nLength) OnGameStart(pData + nOffset, nLength - (int)nOffset);
}
