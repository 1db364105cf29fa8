// The table pane base: cursors, background, the clock and idle timers, table changes.
#include "framework/GameTableView.h"

#include "framework/FrameworkDrawing.h"
#include "framework/GameApp.h"
#include "framework/GameConnection.h"

// Gives a table pane its cursor, background, timers and table-change requests. The clock timer
// runs on this window, while the idle timer is set on the main frame, so its messages arrive
// there. InitIdleTimeout comes before StartIdleTimer, which works out its period from the stored
// limit. The room's kind is asked of the application at each use, not kept.
IMPLEMENT_DYNAMIC(CGameTableView, CGameFormView)

BEGIN_MESSAGE_MAP(CGameTableView, CGameFormView)
  ON_WM_SETCURSOR()
  ON_WM_SIZE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CGameTableView::CGameTableView(UINT nIDTemplate)
    : CGameFormView(nIDTemplate),
      m_nCursorState(TABLE_CURSOR_ARROW),
      m_crBack(0),
      m_hBackBitmap(NULL),
      m_hHandCursor(::LoadCursor(NULL, IDC_HAND)),
      m_hArrowCursor(::LoadCursor(NULL, IDC_ARROW)),
      m_hSizeAllCursor(::LoadCursor(NULL, IDC_SIZEALL)),
      m_nClockTimer(0),
      m_nIdleTimer(0),
      m_nIdleLimit(0)
{
}

CGameTableView::~CGameTableView()
{
  // The three cursors are the system's shared ones: they are let go, never destroyed, since
  // destroying a shared cursor would take it from every other window of the process.
  m_hHandCursor = m_hArrowCursor = m_hSizeAllCursor = NULL;
  // The view owns its background bitmap, see SetBackBitmap.
  if (m_hBackBitmap != NULL) ::DeleteObject(m_hBackBitmap);
}

void CGameTableView::OnInitialUpdate()
{
  CGameFormView::OnInitialUpdate();
  // A total size of 0 by 0 leaves nothing to scroll.
  SetScrollSizes(MM_TEXT, CSize(0, 0));
}

void CGameTableView::StartClockTimer()
{
  // SetTimer answers 0 on failure, so a value other than 0 means a running timer.
  if (m_nClockTimer != 0) KillTimer(m_nClockTimer);
  m_nClockTimer = (UINT)SetTimer(TABLE_CLOCK_TIMER, TABLE_CLOCK_PERIOD, NULL);
}

void CGameTableView::StopClockTimer()
{
  // Once the window is gone its timers are gone too, and only the number is left to clear.
  if (m_nClockTimer != 0 && m_hWnd != NULL) KillTimer(m_nClockTimer);
  m_nClockTimer = 0;
}

TableRoomKind CGameTableView::GetRoomKind()
{
  // Without an application object the room counts as none of the three kinds.
  TableRoomKind room = {FALSE, FALSE, FALSE};
  CGameApp* pApp = GetApp();
  if (pApp != NULL) {
    room.bRandomSeat = pApp->IsRandomSeatRoom();
    room.bTableChange = pApp->IsTableChangeRoom();
    room.bAutoMatch = pApp->IsAutoMatchRoom();
  }
  return room;
}

void CGameTableView::ChangeTable()
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL || !CanChangeTable(GetRoomKind())) return;
  CGameConnection* pConnection = pApp->GetConnection();
  CString strText;
  // The idle time starts over only when the connection reports success; a refused change leaves
  // the timer running as it was.
  if (pConnection != NULL && pConnection->ChangeTable(strText)) RestartIdleTimer();
}

void CGameTableView::RandomTable()
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL || !CanRandomTable(GetRoomKind())) return;
  CGameConnection* pConnection = pApp->GetConnection();
  CString strText;
  if (pConnection != NULL) pConnection->RandomTable(strText);
}

void CGameTableView::RestartIdleTimer()
{
  StartIdleTimer();
}

void CGameTableView::InitIdleTimeout()
{
  // The present limit goes in as well, so the new one may depend on it.
  m_nIdleLimit = IdleLimitForRoom(GetRoomKind(), m_nIdleLimit);
}

void CGameTableView::StartIdleTimer()
{
  // Stopping comes first, so that a period of 0, or a missing frame, leaves no earlier timer
  // running.
  StopIdleTimer();
  UINT nPeriod = IdleTimerPeriod(GetRoomKind(), m_nIdleLimit);
  CWnd* pFrame = AfxGetMainWnd();
  if (nPeriod == 0 || pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
  m_nIdleTimer = (int)pFrame->SetTimer(TABLE_IDLE_TIMER, nPeriod, NULL);
}

void CGameTableView::StopIdleTimer()
{
  if (m_nIdleTimer <= 0) return;
  CWnd* pFrame = AfxGetMainWnd();
  // A window's timer keeps the id it was set with, so the fixed id ends it. If the frame is
  // already gone, only the number is cleared.
  if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) pFrame->KillTimer(TABLE_IDLE_TIMER);
  m_nIdleTimer = 0;
}

void CGameTableView::FillBackground(CDC* pDC, const CRect& rect)
{
  if (pDC == NULL) return;
  TileBitmap(pDC->GetSafeHdc(), rect, m_hBackBitmap, m_crBack);
}

void CGameTableView::SetBackBitmap(HBITMAP hBitmap)
{
  // The view takes the bitmap over, and the caller must not delete it. Setting the same handle
  // again keeps it alive; another handle or NULL deletes the old one. No repaint is asked for
  // here.
  if (m_hBackBitmap != NULL && m_hBackBitmap != hBitmap) ::DeleteObject(m_hBackBitmap);
  m_hBackBitmap = hBitmap;
}

BOOL CGameTableView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
  if (m_nCursorState == TABLE_CURSOR_ARROW) ::SetCursor(m_hArrowCursor);
  else if (m_nCursorState == TABLE_CURSOR_HAND) ::SetCursor(m_hHandCursor);
  else if (m_nCursorState == TABLE_CURSOR_SIZEALL) ::SetCursor(m_hSizeAllCursor);
  // TRUE ends the handling, so the default does not put the window class's cursor back.
  return TRUE;
}

void CGameTableView::OnSize(UINT nType, int cx, int cy)
{
  if (!StoreClientSize(nType, cx, cy)) return;
  CRect rect(0, 0, cx, cy);
  // The whole client area is repainted, not just the strip a larger size uncovers.
  InvalidateRect(&rect, TRUE);
}

void CGameTableView::OnDestroy()
{
  CGameFormView::OnDestroy();
}
