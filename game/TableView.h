// CTableView: the card table, the left pane of the game's main window. Owns the card layout,
// the seat panels and the sound player, holds the eleven buttons, runs the round's timers,
// turns the game's notifications into changes of the table and paints it off screen.
// Split by kind: TableView.cpp (set-up, skin, buttons, small operations), TableViewPaint.cpp
// (painting and immediate repaints), TableViewNotify.cpp (notification handlers),
// TableViewPlay.cpp (mouse, play, hint, calls, timers).
#pragma once

#include "afx/afxwin.h"
#include "framework/GameTableView.h"
#include "game/CardLayout.h"
#include "game/MaskedPictures.h"
#include "game/SeatPanel.h"
#include "game/SoundPlayer.h"
#include "game/TablePicture.h"
#include "game/TableViewState.h"

class CGameInfo;
class CGameRequest;

enum { TABLE_CARD_PICTURES = 58, TABLE_BUTTONS = 11 };

class CTableView : public CGameTableView, public ICardLayoutHost {
  DECLARE_DYNCREATE(CTableView)

 public:
  CTableView();
  ~CTableView() override;
  void OnInitialUpdate() override;

  // The skin was applied: colours, cloth, card pictures, plates, button faces, bubbles.
  void LoadSkin();

  // ---- the game's notifications (payload and its length in bytes) ----
  void OnPlayerReady(const BYTE* pData, int nLength);
  void OnRoundStart(const BYTE* pData, int nLength);
  void OnTrumpCalled(const BYTE* pData, int nLength);
  void OnCallEnded(const BYTE* pData, int nLength);
  void OnPlayPhaseStart();
  void OnCardsPlayed(const BYTE* pData, int nLength);
  void OnThrowFailed(const BYTE* pData, int nLength);
  void OnTrickWon(const BYTE* pData, int nLength);
  void OnGameResult(const BYTE* pData, int nLength);
  void OnLookOnHand(const BYTE* pData, int nLength);
  void OnLookPermission(const BYTE* pData, int nLength);
  void OnConnectionChanged(const BYTE* pData, int nLength);
  void ShowChatBubble(const BYTE* pData, int nLength);
  void ShowWaiting(BOOL bOn);
  void ClearReadyMarks();
  void SetGameOver(BOOL bOver) { m_bGameOver = bOver; }
  BOOL IsGameOver() const { return m_bGameOver; }
  // Kills the auto-step timer when it is pending; answers whether it was.
  BOOL StopAutoStepTimer();
  void PrepareNextRound(int nBanker, int nLevel);
  void RefetchGameState() override;

  // ---- table-pane hooks ----
  void OnPlayerSeated(SeatRecord* pSeat) override;
  void OnPlayerLeft(SeatRecord* pSeat) override;
  void OnRandomSeated() override;
  void ResetTable() override;
  void PaintBackground(CDC* pDC, const CRect& rect) override;

  // ---- what the card layout and the panes ask ----
  void ShowPlayButton(BOOL bShow) override;
  void ShowReviewButtons(int nCmdShow) override;
  void ShowCallButtons(BOOL bShow) override;
  void DisableCallButtons() override;
  BOOL UpdatePlayButton();
  void ClearSelection();
  void PlaySelectedCards();
  void AutoPlay();

  CCardLayout& GetLayout() { return m_layout; }
  CSeatPanel* GetSeatPanel() { return &m_seats; }
  CSoundPlayer& GetSoundPlayer() { return m_sound; }
  // A card face 71 x 96 through the card mask at (x, y) (the panes draw with it too).
  void DrawCardFace(CDC* pDC, int x, int y, int nCard);
  // A stand-alone table for tests and tools: the buttons placed, nothing else changed.
  void LayOut();

  // ---- ICardLayoutHost ----
  int GetTableWidth() override { return GetClientWidth(); }
  int GetTableHeight() override { return GetClientHeight(); }
  BOOL IsSmallScreen() override;
  BOOL IsLookOn() override;
  int GetOwnChair() override;
  GameStateRecord& GetGameState() override;
  int GetSavedBanker() override;
  void SetRoundRunning(BOOL bRunning) override;
  void RedrawHand(int nPos) override;
  void RedrawPlayed(int nPos) override;
  void ErasePlayed(int nPos) override;
  void RedrawDeckCard(int k) override;
  void RedrawHandSlot(int nPos, int nSlot) override;
  void PaintFlyStep(const RECT& rcUnion, const RECT& rcCard, int nCard) override;
  void RedrawView() override { Redraw(); }
  void PlayGameSound(int nId, UINT nFlags) override;
  void PlayCallSound(int nId) override { m_sound.Play(nId); }
  void StopAllSounds() override;
  UINT SetTimer(UINT nId, UINT nElapse) override;
  void KillTimer(UINT nId) override;
  void Sleep(DWORD dwMilliseconds) override { ::Sleep(dwMilliseconds); }
  void MovePlayButton(const RECT& rect) override;
  void EnableCallButton(int nSuit, BOOL bEnable) override;
  BOOL IsCallButtonEnabled(int nSuit) override;
  void SetPassPending(BOOL bPending) override { m_bPassPending = bPending; }
  void ShowPassClock(int nSeconds) override;
  BOOL SendCallTrump(int nCard, int nExtra, int nCount) override;
  BOOL SendPlay(const int* pIds, int* pCorrected, int* pnNextChair, int* pnLeading) override;
  BOOL CanPlaySelection() override;
  void EndReview() override;
  void MoveClockAfterOwnPlay(int nPos, BOOL bLeading) override;
  int GetClockPosition() override { return m_seats.GetClockPosition(); }
  void InvalidateBubbles() override;
  int FindPointCard(int nCard) override;
  int TakeFreePointSlot(POINT* pPoint, int nCard) override;
  void AddPointCard(int nCard) override;

  // ---- state the notification handler and tests read ----
  BOOL m_bGameOver;
  BOOL m_bPassPending;
  BOOL m_bShowingPointCards, m_bShowingLastTrick;
  CReadyMarks m_ready;
  CChatBubbles m_bubbles;
  CWaitAnimation m_wait;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnDraw(CDC* pDC) override;

  CGameInfo* GetInfo();
  CGameRequest* GetRequest();
  CButton* GetButton(int nId);
  void PlaceButtons();
  void HideButton(CButton& button);
  void ShowReadyButton();
  void PaintPlayButtonFace(int nFace, int nNumber);
  void DrawButton(LPDRAWITEMSTRUCT pItem);
  // Painting helpers (TableViewPaint.cpp).
  void DrawHandInto(CDC* pDC, int nPos);
  void DrawPlayedInto(CDC* pDC, int nPos);
  void DrawDeckInto(CDC* pDC);
  // Picture nPicture of the sheets (a face, a large or a small back), w x h through card
  // picture nMask.
  void DrawPicture(CDC* pDC, int x, int y, int w, int h, int nPicture, int nMask);
  HBITMAP GetPicture(int nPicture) const;
  void DrawChatBubble(int nPos, CDC* pDC);
  void DrawWaiting(CDC* pDC);
  void InvalidateBubble(int nPos);
  CRect GetBubbleRect(int nPos);
  // Composes rect off screen with pfnCompose and copies it to the screen.
  void RepaintArea(const CRect& rect, void (CTableView::*pfnCompose)(CDC*, const CRect&, int),
                   int nArg);
  CDC* GetRepaintDC(CDC* pScreenDC);
  void ComposeHand(CDC* pDC, const CRect& rect, int nPos);
  void ComposePlayed(CDC* pDC, const CRect& rect, int nPos);
  void ComposeDeckCard(CDC* pDC, const CRect& rect, int k);
  void ComposeRows(CDC* pDC, const CRect& rect, int nUnused);
  void LoadCardImages();
  void FreeCardImages();

  afx_msg LRESULT OnGameEntered(WPARAM wParam, LPARAM lParam);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg void OnReadyButton();
  afx_msg void OnPlayButton();
  afx_msg void OnCallTrumpButton(UINT nId);
  afx_msg void OnAskToSeeButton();
  afx_msg void OnPointCardsButton();
  afx_msg void OnLastTrickButton();
  afx_msg void SaveScreenshot();
  afx_msg void OnHintButton();
  afx_msg void OnButtonDoubleClicked(UINT nId);
  DECLARE_MESSAGE_MAP()

  CButton m_btnCall[4];
  CButton m_btnLastTrick;
  CButton m_btnPointCards;
  CButton m_btnPlay;
  CButton m_btnAskToSee;
  CButton m_btnReady;
  CButton m_btnHint;
  CButton m_btnScreenshot;
  CFont m_fontButton;
  CCardLayout m_layout;
  CSeatPanel m_seats;
  CBitmap m_bmpCentre;
  CRect m_rcCentre;
  HBITMAP m_hDuo, m_hShao, m_hThrowCenter;  // skin pictures, not owned
  HBITMAP m_ahCard[TABLE_CARD_PICTURES];    // card faces 0-53, 54 unused, masks 55-57; owned
  HBITMAP m_hBackLarge[4], m_hBackSmall[4]; // skin pictures, not owned
  CMaskedPictures m_pictures;               // the faces and backs kept ready to draw
  CMaskedPictures m_centre;                 // the centre bitmap kept ready to draw
  CTablePicture m_imgWait[WAIT_FRAMES];
  CTablePicture m_imgBubble[4];
  CSoundPlayer m_sound;
  CDC m_dcRepaint;          // off-screen context of the immediate repaints
  CBitmap m_bmpRepaint;
  CSize m_sizeRepaint;
};
