// The score board: drawn tabs that follow the pointer, the score list per round, and the
// captured points picture under the first tab.
#include "game/AdvertBetViewEx.h"

#include "framework/FrameworkHelpers.h"
#include "framework/FrameworkMessages.h"
#include "framework/GameApp.h"
#include "game/GamePanesHost.h"
#include "net/DailyLog.h"

// Draws a strip of tabs above either the inherited picture or a report list of the players'
// scores. Pointer moves and the revert timer only change m_nCurTab and invalidate; the next OnDraw
// asks ShowsPicture which of the two to show. List rows carry the user id as item data, so scores
// that arrive by chair reach their row through RowOfChair. OnInitialUpdate has to create the
// fonts, the tabs and the list window first, and the methods that fill or clear the list return
// early while it has no window.
const COLORREF SCORE_STRIP_FILL = RGB(0xA6, 0xB4, 0x86);   // 0x86B4A6
const COLORREF SCORE_LIST_BACK = RGB(0xF0, 0xFF, 0xFF);    // 0xFFFFF0
// Two triples, one per fixed column. The total is the second, at index SCORE_TOTAL_COLUMN (1),
// which is why round columns start at index 2.
static const char s_szScoreColumns[] = "用户名|100|0|总成绩|75|2|";

IMPLEMENT_DYNCREATE(CAdvertBetViewEx, CTableView2)

BEGIN_MESSAGE_MAP(CAdvertBetViewEx, CTableView2)
  ON_WM_SIZE()
  ON_MESSAGE(WM_GAME_ENTERED, OnGameEntered)
  ON_WM_TIMER()
  ON_WM_MOUSEMOVE()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CAdvertBetViewEx::CAdvertBetViewEx()
    : m_nCurTab(0),
      m_nRevertSeconds(10),
      m_nRevertCount(100),
      m_nRoundColumnWidth(75),
      m_crCurTab(RGB(0xBD, 0xCA, 0x94)),     // 0x94CABD
      m_crOtherTab(RGB(0xA5, 0xB2, 0x78))    // 0x78B2A5
{
  m_strip.SetTabHeight(20);
}

CAdvertBetViewEx::~CAdvertBetViewEx()
{
  m_fontBold.DeleteObject();
  m_fontNormal.DeleteObject();
}

BOOL CAdvertBetViewEx::OnEraseBkgnd(CDC* pDC)
{
  return TRUE;   // the pane paints its whole area itself
}

void CAdvertBetViewEx::OnInitialUpdate()
{
  CTableView2::OnInitialUpdate();
  InitTabs();
  // Created without a size: OnSize gives the list its area under the strip, and skips it for sizes
  // that arrive before this window exists.
  m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 0, 0), this,
                SCORE_LIST_ID);
  m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  // One call colours the cells behind the text, the other the area without items; both are needed
  // for an even background.
  m_list.SetTextBkColor(SCORE_LIST_BACK);
  m_list.SetBkColor(SCORE_LIST_BACK);
}

void CAdvertBetViewEx::InitTabs()
{
  LOGFONT lf;
  memset(&lf, 0, sizeof(lf));
  CFont* pFont = GetFont();
  // A window that was never given a font returns none, so the stock GUI font supplies the face and
  // size.
  HGDIOBJ hFont = pFont ? pFont->GetSafeHandle() : ::GetStockObject(DEFAULT_GUI_FONT);
  ::GetObject(hFont, sizeof(lf), &lf);
  m_fontNormal.DeleteObject();
  m_fontNormal.CreateFontIndirect(&lf);
  lf.lfWeight = FW_BOLD;
  m_fontBold.DeleteObject();
  m_fontBold.CreateFontIndirect(&lf);

  // The fonts above have to exist by now, because AddTab measures its text with the bold one.
  SetTabHeight(24);
  AddTab("抓分榜");
  CGameApp* pApp = GetApp();
  // A player in an anonymous room gets the points tab alone. Everyone else, onlookers included,
  // gets both tabs and starts on the score list; no revert timer is set for that first display.
  if (pApp && pApp->IsAnonymousRoom() && !pApp->IsLookOn()) {
    m_nCurTab = 0;
  } else {
    AddTab("战绩榜");
    m_nCurTab = 1;
  }
  m_nRevertSeconds = 10;
  m_nRevertCount = 100;
  m_crCurTab = RGB(0xBD, 0xCA, 0x94);
  m_crOtherTab = RGB(0xA5, 0xB2, 0x78);
}

void CAdvertBetViewEx::AddTab(LPCSTR pszText)
{
  CClientDC dc(this);
  // Measured in bold because the current tab is drawn in bold, so the text fits in either state.
  CFont* pOld = dc.SelectObject(&m_fontBold);
  CSize size = dc.GetTextExtent(pszText, (int)strlen(pszText));
  dc.SelectObject(pOld);
  // The text is stored only when the strip accepts the tab, which keeps both sets of indices in
  // step for DrawTabs.
  if (m_strip.AddTab(size.cx))
    m_astrTabText.Add(CString(pszText));
}

void CAdvertBetViewEx::SetTabHeight(int nHeight)
{
  m_strip.SetTabHeight(nHeight);
}

int CAdvertBetViewEx::HitTestTab(int x, int y)
{
  return m_strip.HitTest(x, y, m_nCurTab);
}

void CAdvertBetViewEx::DrawTabs(CDC* pDC)
{
  // DrawOne leaves its own font selected, so the caller's font is remembered here and put back
  // after the last tab.
  CFont* pOld = pDC->GetCurrentFont();
  int nOldMode = pDC->SetBkMode(TRANSPARENT);
  const int h = m_strip.GetTabHeight();
  auto DrawOne = [&](int n, COLORREF crFill, CFont* pFont) {
    POINT apt[4];
    m_strip.GetTabPolygon(n, apt);
    CBrush brush(crFill);
    // The null pen keeps Polygon from outlining all four sides; the side from apt[1] to apt[2] is
    // to stay without a line.
    CPen penNull(PS_NULL, 0, RGB(0, 0, 0));
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    CPen* pOldPen = pDC->SelectObject(&penNull);
    pDC->Polygon(apt, 4);
    // Restoring the pen serves the edge lines below, and it releases the local pen and brush,
    // which cannot be deleted while selected.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pFont);
    int b = m_strip.GetTabStart(n);
    CRect rcText(b, 0, b + m_strip.GetTabWidth(n), h);
    CString strText = m_astrTabText.GetAt(n);
    pDC->DrawText(strText, &rcText, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    // Left edge, right edge and bottom in the context's pen.
    pDC->MoveTo(apt[0]);
    pDC->LineTo(apt[1]);
    pDC->MoveTo(apt[2]);
    pDC->LineTo(apt[3]);
    pDC->LineTo(apt[0]);
  };
  for (int n = 0; n < m_strip.GetTabCount(); n++)
    if (n != m_nCurTab)
      DrawOne(n, m_crOtherTab, &m_fontNormal);
  // The current tab last, on top of its neighbours.
  if (m_nCurTab >= 0 && m_nCurTab < m_strip.GetTabCount())
    DrawOne(m_nCurTab, m_crCurTab, &m_fontBold);
  pDC->SelectObject(pOld);
  pDC->SetBkMode(nOldMode);
}

BOOL CAdvertBetViewEx::ShowsPicture()
{
  CGameApp* pApp = GetApp();
  // The second condition covers the player in an anonymous room, who sees the picture whatever the
  // current tab is.
  return m_nCurTab == 0 || (pApp && pApp->IsAnonymousRoom() && !pApp->IsLookOn());
}

void CAdvertBetViewEx::OnDraw(CDC* pDC)
{
  CRect rcClient;
  GetClientRect(&rcClient);
  const int h = m_strip.GetTabHeight();
  // 1. The strip, composed off screen.
  CDC dcStrip;
  dcStrip.CreateCompatibleDC(pDC);
  CBitmap bmpStrip;
  // Made compatible with pDC, not dcStrip: a new memory context holds a monochrome bitmap and
  // would yield another one.
  bmpStrip.CreateCompatibleBitmap(pDC, rcClient.Width(), h);
  CBitmap* pOld = dcStrip.SelectObject(&bmpStrip);
  dcStrip.FillSolidRect(0, 0, rcClient.Width(), h, SCORE_STRIP_FILL);
  DrawTabs(&dcStrip);
  pDC->BitBlt(0, 0, rcClient.Width(), h, &dcStrip, 0, 0, SRCCOPY);
  // bmpStrip is destroyed before dcStrip, and a bitmap that is still selected cannot be deleted.
  dcStrip.SelectObject(pOld);
  // 2. The picture under the strip, or the score list.
  if (ShowsPicture()) {
    // The list is a child window over the same area and would cover the picture.
    ShowControl(&m_list, SW_HIDE);
    CTableView2::OnDraw(pDC);
  } else if (m_list.GetSafeHwnd()) {
    ShowControl(&m_list, SW_SHOW);
  }
}

void CAdvertBetViewEx::OnSize(UINT nType, int cx, int cy)
{
  const int h = m_strip.GetTabHeight();
  // The base class is told the height without the strip: with a 24-pixel strip, a 324-pixel pane
  // is reported as 300.
  CTableView2::OnSize(nType, cx, cy - h);
  if (m_list.GetSafeHwnd())
    m_list.MoveWindow(0, h, cx, cy - h);
  Invalidate(FALSE);
}

void CAdvertBetViewEx::OnMouseMove(UINT nFlags, CPoint point)
{
  int t = HitTestTab(point.x, point.y);
  if (t >= 0 && t != m_nCurTab) {
    m_nCurTab = t;
    // Each switch to a tab other than the first uses up one of 100 timer starts. Once they are
    // spent, the tab stays until the pointer picks another.
    if (t > 0 && m_nRevertCount > 0) {
      // Setting a timer id that is already running restarts its interval, here 10 x 1000 ms.
      SetTimer(SCORE_REVERT_TIMER, m_nRevertSeconds * 1000, NULL);
      m_nRevertCount--;
    }
    Invalidate(FALSE);
  }
  Default();
}

void CAdvertBetViewEx::OnTimer(UINT_PTR nIDEvent)
{
  if (nIDEvent != SCORE_REVERT_TIMER)
    return;
  CPoint pt;
  ::GetCursorPos(&pt);
  // GetWindowRect, not GetClientRect, because the cursor position is in screen coordinates too.
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  // When the pointer has already gone back to tab 0, the test fails and the timer is ended below
  // even with the pointer inside.
  if (m_nCurTab != 0 && rcWindow.PtInRect(pt))
    return;   // still in use: the timer keeps running
  m_nCurTab = 0;
  Invalidate(FALSE);
  KillTimer(SCORE_REVERT_TIMER);
}

int CAdvertBetViewEx::GetColumnCount()
{
  CHeaderCtrl* pHeader = m_list.GetSafeHwnd() ? m_list.GetHeaderCtrl() : nullptr;
  return pHeader ? pHeader->GetItemCount() : 0;
}

int CAdvertBetViewEx::RowOfChair(int nChair)
{
  CGameApp* pApp = GetApp();
  // User id 0 stands for a chair without a player and must not be searched for; the result is then
  // -1.
  int nUserId = pApp ? pApp->GetSeatUserId(nChair) : 0;
  return nUserId ? m_list.FindItemByData((DWORD_PTR)nUserId) : -1;
}

void CAdvertBetViewEx::InsertRoundColumn(int nIndex, int nRound)
{
  CString strTitle;
  strTitle.Format("第%d局", nRound);
  m_list.InsertColumn(nIndex, strTitle, LVCFMT_CENTER, m_nRoundColumnWidth);
}

LRESULT CAdvertBetViewEx::OnGameEntered(WPARAM wParam, LPARAM lParam)
{
  // 1. The captured points picture's own handling.
  CTableView2::OnGameEntered(wParam, lParam);
  if (!m_list.GetSafeHwnd())
    return 0;
  CGameApp* pApp = GetApp();
  // 2. The two fixed columns.
  m_list.SetColumnSpec(s_szScoreColumns);
  m_list.RebuildColumns();
  // 3. The row height through a one-pixel-wide image list.
  m_imlRowHeight.DeleteImageList();
  // In report view the small image list sets the row height, so an otherwise unused image 20 or 26
  // pixels high stretches the rows.
  m_imlRowHeight.Create(1, (pApp && pApp->IsSmallScreen()) ? 20 : 26, ILC_COLOR24, 1, 1);
  m_list.SetImageList(&m_imlRowHeight, LVSIL_SMALL);
  // 4. The seated players.
  m_list.DeleteAllItems();
  // The rows must exist before the round history is filled in, since RowOfChair finds only players
  // already listed.
  if (pApp)
    for (int nChair = 0; nChair < SEAT_COUNT; nChair++)
      if (SeatRecord* pSeat = pApp->GetSeat(nChair))
        AddPlayer(*pSeat);
  // 5. The list or the picture.
  ShowControl(&m_list, ShowsPicture() ? SW_HIDE : SW_SHOW);
  // 6. The finished rounds of a series already running.
  IGamePanesHost* pHost = GetGamePanesHost();
  if (pApp && pHost && (pApp->IsRejoining() || pApp->IsLookOn())) {
    const GameStateRecord& state = pHost->GetGameState();
    int anRounds[SCORE_HISTORY_ROUNDS];
    int nRounds = ListEnteredRounds(state, anRounds);
    if (nRounds > 0) {
      for (int nChair = 0; nChair < RECORD_CHAIRS; nChair++) {
        int nRow = RowOfChair(nChair);
        if (nRow >= 0)
          m_list.SetItemText(nRow, SCORE_TOTAL_COLUMN, IntToString(state.anScoreTotal[nChair]));
      }
      for (int i = 0; i < nRounds; i++) {
        // Columns follow the order of anRounds: three rounds fill columns 2, 3 and 4.
        int nColumn = SCORE_FIRST_ROUND_COLUMN + i;
        InsertRoundColumn(nColumn, anRounds[i]);
        // The history is indexed by slot, not by round number, so the number is converted before
        // the lookup.
        int nEntry = ScoreHistoryIndex(anRounds[i]);
        for (int nChair = 0; nChair < RECORD_CHAIRS; nChair++) {
          int nRow = RowOfChair(nChair);
          if (nRow >= 0)
            m_list.SetItemText(nRow, nColumn,
                               IntToString(state.anScoreHistory[nChair][nEntry]));
        }
      }
    }
  }
  return 0;
}

void CAdvertBetViewEx::AddRoundScores(const GameResultRecord& result)
{
  IGamePanesHost* pHost = GetGamePanesHost();
  if (!pHost || !m_list.GetSafeHwnd())
    return;
  GameStateRecord& state = pHost->GetGameState();
  int nRound = state.nRound;
  // state refers to the host's own record. Storing first brings anScoreTotal up to date for the
  // loop below and keeps the round for a later OnGameEntered.
  StoreRoundScores(state, result, nRound);
  // Inserting at the first round column pushes the older rounds to the right together with their
  // texts, so only this column and the total need writing.
  InsertRoundColumn(SCORE_FIRST_ROUND_COLUMN, nRound);
  for (int nChair = 0; nChair < RECORD_CHAIRS; nChair++) {
    int nRow = RowOfChair(nChair);
    if (nRow < 0)
      continue;
    m_list.SetItemText(nRow, SCORE_TOTAL_COLUMN, IntToString(state.anScoreTotal[nChair]));
    m_list.SetItemText(nRow, SCORE_FIRST_ROUND_COLUMN, IntToString(result.anScoreChange[nChair]));
  }
}

void CAdvertBetViewEx::AddPlayer(const SeatRecord& seat)
{
  if (!m_list.GetSafeHwnd() || seat.nUserId == 0 || seat.szName[0] == '\0')
    return;
  // A player who is already listed is not doubled: the old row goes and a new one with total "0"
  // is appended at the end.
  int nOld = m_list.FindItemByData((DWORD_PTR)seat.nUserId);
  if (nOld >= 0)
    m_list.DeleteItem(nOld);
  // The length is bounded by the field, so a name that fills it without a terminating NUL is not
  // read past its end.
  CString strName(seat.szName, (int)strnlen(seat.szName, sizeof(seat.szName)));
  int nRow = m_list.InsertItem(m_list.GetItemCount(), strName);
  if (nRow < 0)
    return;
  m_list.SetItemText(nRow, SCORE_TOTAL_COLUMN, "0");
  // This id is the key by which RowOfChair, AddPlayer and RemovePlayer find the row again.
  m_list.SetItemData(nRow, (DWORD_PTR)seat.nUserId);
}

void CAdvertBetViewEx::RemovePlayer(const SeatRecord& seat)
{
  if (!m_list.GetSafeHwnd())
    return;
  // A departure ends the series for everyone: all round columns and totals are cleared, even if
  // the leaving player has no row.
  ClearRounds();
  int nRow = seat.nUserId ? m_list.FindItemByData((DWORD_PTR)seat.nUserId) : -1;
  if (nRow >= 0)
    m_list.DeleteItem(nRow);
}

void CAdvertBetViewEx::Reset()
{
  if (!m_list.GetSafeHwnd())
    return;
  ClearRounds();
  m_list.DeleteAllItems();
  CGameApp* pApp = GetApp();
  if (pApp)
    for (int nChair = 0; nChair < SEAT_COUNT; nChair++)
      if (SeatRecord* pSeat = pApp->GetSeat(nChair))
        AddPlayer(*pSeat);
}

void CAdvertBetViewEx::ClearRounds()
{
  if (!m_list.GetSafeHwnd())
    return;
  // n - 1 is the last column on each pass, so deleting never shifts one still to be visited. With
  // five columns, 4, 3 and 2 go, and the two fixed ones stay.
  for (int n = GetColumnCount(); n > SCORE_FIRST_ROUND_COLUMN; n--)
    m_list.DeleteColumn(n - 1);
  for (int nRow = 0; nRow < m_list.GetItemCount(); nRow++)
    m_list.SetItemText(nRow, SCORE_TOTAL_COLUMN, "0");
}
