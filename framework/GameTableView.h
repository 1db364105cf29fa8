// CGameTableView: the base of the table pane, where the game draws its table. Three cursors
// chosen by a cursor state, a tiled or plain background, the one-second clock timer whose
// existence means a game is running, the idle timer of table-change rooms and the table-change
// and random-table requests. Its event hooks are empty; the game's table view fills them.
#pragma once

#include "framework/GameFormView.h"
#include "framework/GameTableViewCore.h"
#include "net/SeatRecords.h"

class CGameTableView : public CGameFormView
{
  DECLARE_DYNAMIC(CGameTableView)

public:
  ~CGameTableView() override;  // destroys the cursors and deletes the back bitmap

  void OnInitialUpdate() override;

  // Kills a running clock, then timer 1000 on this pane every second.
  virtual void StartClockTimer();
  virtual void StopClockTimer();
  // Hooks of the framework's notifications; empty here. Payload hooks get the notification's
  // payload and its length in bytes.
  virtual void OnPlayerSeated(SeatRecord* pSeat) {}
  virtual void OnPlayerLeft(SeatRecord* pSeat) {}
  virtual void OnRandomSeated() {}
  virtual void OnMovedTable(const BYTE* pPayload, int nLength) {}
  virtual void OnAmuletUsed(const BYTE* pPayload, int nLength) {}
  virtual void OnSafeBoxTransfer(const BYTE* pPayload, int nLength) {}
  virtual void OnSeatNames() {}
  // A player quit the table, the lobby reset it, the connection was lost or the player left.
  virtual void ResetTable() {}
  // The game paints its background here, usually through FillBackground.
  virtual void PaintBackground(CDC* pDC, const CRect& rect) {}
  // The change-table request in a random-seat table-change room that is not auto-match;
  // restarts the idle timer when it succeeds.
  virtual void ChangeTable();
  // The random-table request in an auto-match room.
  virtual void RandomTable();
  virtual void RestartIdleTimer();
  // Idle limit 120 s in a random-seat table-change room.
  virtual void InitIdleTimeout();
  // Timer 1005 on the main frame with the idle limit, in a random-seat table-change room.
  virtual void StartIdleTimer();
  virtual void StopIdleTimer();

  // Tiles the back bitmap from the pane's origin over the rectangle, or fills it with the
  // back colour when there is no bitmap.
  void FillBackground(CDC* pDC, const CRect& rect);

  // The clock runs while this is not 0: the framework's running-game flag.
  UINT GetClockTimerId() const { return m_nClockTimer; }
  int GetIdleTimerId() const { return m_nIdleTimer; }
  // The main frame clears the idle timer's id when it handled its expiry.
  void ClearIdleTimerId() { m_nIdleTimer = 0; }
  int GetIdleLimit() const { return m_nIdleLimit; }
  int GetCursorState() const { return m_nCursorState; }
  void SetCursorState(int nState) { m_nCursorState = nState; }
  COLORREF GetBackColour() const { return m_crBack; }
  void SetBackColour(COLORREF cr) { m_crBack = cr; }
  HBITMAP GetBackBitmap() const { return m_hBackBitmap; }
  // The pane takes the bitmap over; the previous one is deleted.
  void SetBackBitmap(HBITMAP hBitmap);

protected:
  explicit CGameTableView(UINT nIDTemplate);

  void DoDataExchange(CDataExchange* pDX) override { CGameFormView::DoDataExchange(pDX); }
  TableRoomKind GetRoomKind();

  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

  int m_nCursorState;        // TABLE_CURSOR_*
  COLORREF m_crBack;         // fill colour without a back bitmap
  HBITMAP m_hBackBitmap;     // tiled over the background; owned
  HCURSOR m_hHandCursor;
  HCURSOR m_hArrowCursor;
  HCURSOR m_hSizeAllCursor;
  UINT m_nClockTimer;        // 1000 while the clock runs, else 0
  int m_nIdleTimer;          // 1005 while the idle timer runs on the main frame, else 0
  int m_nIdleLimit;          // seconds; 0 until InitIdleTimeout
};
