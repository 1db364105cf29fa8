// The game's notification ids and the pure part of their handling: each payload is checked
// against the bytes it must hold (a short one gets a log line and is dropped), then read into
// the game state or into the values the panes are called with.
#pragma once

#include "afx/AfxString.h"
#include "framework/GameNotifyHandler.h"  // the framework's ids, NOTIFY_PLAYER_QUIT among them
#include "game/GameInfo.h"

// Notifications the game handles itself; every other id goes to the framework's dispatcher.
enum : DWORD {
  NOTIFY_PLAYER_READY = 201160,
  NOTIFY_ROUND_START = 211040,
  NOTIFY_ROUND_RESULT = 211080,
  NOTIFY_TRICK_WON = 211090,
  NOTIFY_CLEAR_READY = 211300,
  NOTIFY_RANKING_ADDRESS = 211400,
  NOTIFY_ASK_SEE_CARDS = 221050,
  NOTIFY_LOOK_PERMISSION = 221160,
  NOTIFY_CARDS_PLAYED = 221170,
  NOTIFY_THROW_FAILED = 221175,
  NOTIFY_WATCHED_HAND = 221200,
  NOTIFY_TRUMP_CALLED = 225100,
  NOTIFY_CALL_ENDED = 225105,
  NOTIFY_PLAY_PHASE = 225110,
  NOTIFY_EXIT_REQUEST = 400006,
  NOTIFY_EXIT_ANSWER = 400007,
  NOTIFY_CONNECTIONS = 400100,
  NOTIFY_TAKEN_OVER = 400101,
};

// TRUE for the ids that the game's dispatch handles before the framework's.
BOOL IsGameNotification(DWORD dwId);

enum {
  CHAT_EXIT_COLOUR = 2906200,
  RANKING_ADDRESS_SIZE = 256,  // 255 bytes and the NUL
  RANKING_ADDRESS_OFFSET = 32,
  EXIT_NOTE_REASON_OFFSET = 16,
  EXIT_NOTE_REASON_BYTES = 64,
};

// The records of a round start and of the running game's state (the enter-game reply and the
// game-state reply): FALSE with a log line naming dwId when the round number is below 0 or a
// chair, the trump suit, a count or a card id lies outside what the game allows.
BOOL CheckGameStartRecord(DWORD dwId, const GameStartRecord& start);
BOOL CheckGameStateRecord(DWORD dwId, const GameStateRecord& state);

// Word nOffset / 4 of a payload; FALSE with a log line naming the notification when the
// payload does not hold it.
BOOL ReadNotifyWord(DWORD dwId, const BYTE* pPayload, int nLength, int nOffset, int* pnWord);

// Each Apply and Read below checks every field it reads before it changes anything: a payload
// too short or a chair, suit, card or count out of range is logged and dropped (FALSE).

// 201160: +0 user id, +12 chair; the status becomes 4.
BOOL ApplyPlayerReady(CGameInfo& info, const BYTE* p, int n, int* pnUserId, int* pnChair);
// 211040: a whole GameStartRecord; the round runs and the start is stored.
BOOL ApplyRoundStart(CGameInfo& info, const BYTE* p, int n, GameStartRecord* pStart);
// 211080: a whole GameResultRecord (the next banker a chair); the round no longer runs.
BOOL ApplyRoundResult(CGameInfo& info, const BYTE* p, int n, GameResultRecord* pResult);
// 225100: +4 calling chair, +20 cards shown; the call card and extra become -1.
BOOL ApplyTrumpCalled(CGameInfo& info, const BYTE* p, int n);
// 225105: +0 banker, +4 winning chair (-1 nobody called), +8 card (-1 none), +12 trump suit,
// +20 count (0 read as 1 and corrected in the payload); the status becomes 0x101.
BOOL ApplyCallEnded(CGameInfo& info, BYTE* p, int n);
// 225110: the status becomes 0x100.
void ApplyPlayPhase(CGameInfo& info);

// 211400: the address at +32 (at most 255 bytes, never half a double-byte character) into
// pszOut of RANKING_ADDRESS_SIZE bytes, always terminated; FALSE when the payload holds none.
BOOL ReadRankingAddress(const BYTE* p, int n, char* pszOut);

// 400006: +0 the requester, +16 the reason (64 bytes, terminated here whatever came).
BOOL ReadExitRequest(const BYTE* p, int n, int* pnRequester, char* pszReason64);
// 400007: +0 the answering player, +16 the requester, +20 1 agreed / 0 refused.
BOOL ReadExitAnswer(const BYTE* p, int n, int* pnAnswerer, int* pnRequester, BOOL* pbAgreed);

// " <c=2906200>NAME请求退出 \r\n"
CString MakeExitRequestLine(LPCSTR pszName);
// " <c=2906200>ANSWERER答应/拒绝REQUESTER的退出请求 \r\n"
CString MakeExitAnswerLine(LPCSTR pszAnswerer, BOOL bAgreed, LPCSTR pszRequester);

// 211000 (a player left): +4 the leaving chair, +8 forced, +20 score change, +24 silver
// change. The game-over text with the leaving chair's display name.
BOOL ReadPlayerQuit(const BYTE* p, int n, int* pnChair);
// The deductions are the changes negated; a change of INT_MIN shows as INT_MAX.
CString MakePlayerQuitText(LPCSTR pszName, const BYTE* p, int n);

// 400101: +0 the chair the server took over.
BOOL ReadTakenOver(const BYTE* p, int n, int* pnChair);

// 400101 (the server took over a chair): what happens to the seat panel's clock. Nothing
// while calling; the auto-step timer is stopped only when the chair holds the clock and the
// timer is pending; the clock's seconds are reset otherwise too.
struct TakenOverAction {
  BOOL bIgnore;     // calling: nothing at all
  BOOL bStopTimer;  // kill the auto-step timer and mark it stopped
  BOOL bResetClock; // the clock's seconds become the throw wait
};
TakenOverAction DecideTakenOver(int nStatus, int nChairPosition, int nClockPosition,
                                BOOL bTimerPending);
