// The calls of the game's application on the main frame's panes (table view, score board,
// player pane, chat pane, advert pane, operation pane and the result board), in one place.
// A pane that the frame does not have is skipped. Payload calls pass the notification's
// payload and its length.
#pragma once

#include "compat/Win32Compat.h"

class CDC;
class CGamePlayerView;
class CRuntimeClass;
class CWnd;
struct SeatRecord;

// ---- the panes' classes for the main frame's layout ----
CRuntimeClass* GetTablePaneClass();
CRuntimeClass* GetOperatePaneClass();
CRuntimeClass* GetScorePaneClass();
CRuntimeClass* GetPlayerPaneClass();
CRuntimeClass* GetChatPaneClass();
CRuntimeClass* GetBlankChatPaneClass();
CGamePlayerView* AsFrameworkPlayerView(CWnd* pPane);
// The details dialog (created on first use, owner pFrame) filled from the record and shown
// beside the player pane at the table view's top; answers the dialog.
CWnd* ShowUserInfoDialog(CWnd* pDialog, CWnd* pFrame, SeatRecord* pRecord, CWnd* pPlayerPane,
                         CWnd* pTablePane);
// WM_GAME_ENTERED sent to a pane that has a window.
void SendGameEntered(CWnd* pPane);
// Enter pressed outside the chat input moves the focus to it.
void FocusChatInput(CWnd* pChatPane);

// ---- the table view and its seat panel ----
void TableOnPlayerReady(const BYTE* p, int n);
// TRUE the first time since the round start that the chair's user is announced ready.
BOOL TableAnnounceReady(int nChair, int nUserId);
void TableOnRoundStart(const BYTE* p, int n);
void TableOnGameResult(const BYTE* p, int n);
void TableOnTrickWon(const BYTE* p, int n);
void TableOnLookPermission(const BYTE* p, int n);
void TableOnCardsPlayed(const BYTE* p, int n);
void TableOnThrowFailed(const BYTE* p, int n);
void TableOnLookOnHand(const BYTE* p, int n);
void TableOnTrumpCalled(const BYTE* p, int n);
void TableOnCallEnded(const BYTE* p, int n);
void TableOnPlayPhaseStart();
void TableOnConnectionChanged(const BYTE* p, int n);
void TableShowChatBubble(const BYTE* p, int n);
void TableSetGameOver();
void TableClearReadyMarks();  // the four marks -1, repainted at once
void TableShowWaiting(BOOL bShow);
void TablePrepareNextRound(int nBanker, int nLevel);
// The pane's skin again (the frame passes its own pane: it may not be the main window yet).
void TableLoadSkin(CWnd* pTablePane);
// The top-left 16 x 30 pixels of a card's face through the card mask (key 0xFFFF00).
void TableDrawCardCorner(CDC* pDC, int nCard, int x, int y);
// Kills the pending auto-step timer; FALSE when none was pending.
BOOL TableStopAutoStep();
// The seat panel's clock: its position (-1 when none runs) and its seconds.
int SeatClockPosition();
void SetSeatClockSeconds(int nSeconds);
void SeatFillNames();
void TableRedrawNow();
void TableInvalidate();
void TableSendEntered();
// The result board, when one is shown; the board tells the table view when it is gone.
void ResultBoardRedrawNow();
void TableForgetResultBoard(CWnd* pBoard);

// ---- the score board ----
void ScoreClearPointCards();
void ScoreBoardRedraw();
void ScoreSendEntered();

// ---- the player pane ----
void PlayerOnGameResult(const BYTE* p, int n);
void PlayerShowLookOnRequest(int nUserId);
void PlayerClearAllowedLookers();
void PlayerShowExitRequest(int nRequesterId, const char* pszReason64);
void PlayerRefillSeats();
void PlayerSendEntered();

// ---- the chat pane (its own lines) ----
BOOL HasChatPane();
void ChatReadyLine(const BYTE* p, int n);
void ChatRoundLine();
void ChatCallLine();
void ChatLookLine(const BYTE* p, int n);
void ChatSendEntered();

// ---- the operation pane ----
void OperateLoadSkin(CWnd* pOperatePane);
void OperateSendEntered();
