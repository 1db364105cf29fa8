// ICardLayoutHost: what the card layout reads from and asks of the table that shows it.
//
// The card layout keeps the cards and decides what changes; the table view implements this
// interface with its window, its buttons, its timers, the sounds, the requests and the kept
// game state. Tests implement it with a recording fake, so the layout runs without a window.
#pragma once

#include "compat/Win32Compat.h"
#include "rules/GameRecords.h"

// Flags of a game sound: played in the background, or the call returns when it has ended.
enum { TABLE_SOUND_WAIT = 0, TABLE_SOUND_ASYNC = 1 };

// ShowWindow codes the layout hands to the review buttons.
enum { TABLE_SW_HIDE = 0, TABLE_SW_SHOW = 5 };

class ICardLayoutHost {
 public:
  virtual ~ICardLayoutHost() {}

  // ---- what the layout reads ----
  virtual int GetTableWidth() = 0;
  virtual int GetTableHeight() = 0;
  virtual BOOL IsSmallScreen() = 0;
  virtual BOOL IsLookOn() = 0;
  virtual int GetOwnChair() = 0;
  // The kept game state (trump suit, level, status, the winning call, hands, trick).
  virtual GameStateRecord& GetGameState() = 0;
  // The banker as last set through the game state (survives a state refetch).
  virtual int GetSavedBanker() = 0;
  virtual void SetRoundRunning(BOOL bRunning) = 0;

  // ---- repaints of one area, outside the paint cycle ----
  virtual void RedrawHand(int nPos) = 0;
  virtual void RedrawPlayed(int nPos) = 0;
  virtual void ErasePlayed(int nPos) = 0;
  virtual void RedrawDeckCard(int k) = 0;
  virtual void RedrawHandSlot(int nPos, int nSlot) = 0;
  // One step of a flying card: rcUnion is repainted with the card's face at rcCard.
  virtual void PaintFlyStep(const RECT& rcUnion, const RECT& rcCard, int nCard) = 0;
  virtual void RedrawView() = 0;

  // ---- sounds ----
  virtual void PlayGameSound(int nId, UINT nFlags) = 0;  // wave player, honours Silence
  virtual void PlayCallSound(int nId) = 0;               // the sound player of the table
  virtual void StopAllSounds() = 0;

  // ---- the UI thread's clock: window timers of the table view, and sleeps ----
  virtual UINT SetTimer(UINT nId, UINT nElapse) = 0;
  virtual void KillTimer(UINT nId) = 0;
  virtual void Sleep(DWORD dwMilliseconds) = 0;

  // ---- buttons ----
  virtual void ShowPlayButton(BOOL bShow) = 0;
  virtual void MovePlayButton(const RECT& rect) = 0;
  virtual void ShowReviewButtons(int nCmdShow) = 0;
  virtual void ShowCallButtons(BOOL bShow) = 0;
  virtual void DisableCallButtons() = 0;
  virtual void EnableCallButton(int nSuit, BOOL bEnable) = 0;
  virtual BOOL IsCallButtonEnabled(int nSuit) = 0;

  // ---- the automatic pass after the deal ----
  virtual void SetPassPending(BOOL bPending) = 0;
  // The seat clock shows nSeconds at the own seat, counting, without ticks.
  virtual void ShowPassClock(int nSeconds) = 0;

  // ---- requests ----
  // The trump-call request (card, extra, count; count 0 is a pass). TRUE on success.
  virtual BOOL SendCallTrump(int nCard, int nExtra, int nCount) = 0;
  // The play request with the selected ids (54 entries). TRUE when accepted, with the chair
  // whose turn it is and whether it leads a new trick; FALSE when refused, with the cards to
  // play instead in pCorrected (left all -1 when the server named none) or when it failed.
  virtual BOOL SendPlay(const int* pIds, int* pCorrected, int* pnNextChair, int* pnLeading) = 0;
  // A refused play without a correction: the whole game state is fetched again.
  virtual void RefetchGameState() = 0;

  // ---- the own play ----
  // The selection may be played now (a player, the game not over, the play button's check);
  // repaints the play button's face.
  virtual BOOL CanPlaySelection() = 0;
  // A review display is on: it ends and the table is repainted.
  virtual void EndReview() = 0;
  // The seat clock after the own play: erased at the own seat, moved to nPos, leading set.
  virtual void MoveClockAfterOwnPlay(int nPos, BOOL bLeading) = 0;
  virtual int GetClockPosition() = 0;
  virtual void InvalidateBubbles() = 0;

  // ---- the captured-points pane ----
  virtual int FindPointCard(int nCard) = 0;                  // its slot, or -1
  virtual int TakeFreePointSlot(POINT* pPoint, int nCard) = 0;  // slot and its point, or -1
  virtual void AddPointCard(int nCard) = 0;
};
