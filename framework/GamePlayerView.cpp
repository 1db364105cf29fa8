// The player list pane: rows kept in step with the seat records, fonts and row colours,
// clicks and the lobby's details.
#include "framework/GamePlayerView.h"

#include "framework/FrameworkDrawing.h"
#include "framework/FrameworkHelpers.h"
#include "framework/GameApp.h"
#include "framework/GameChatView.h"
#include "framework/GameFrameWnd.h"
#include "framework/LobbyLink.h"
#include "framework/LookOnRequestWnd.h"
#include "net/DailyLog.h"

// Keeps a list control in step with the application's seat and looker-on records and turns clicks
// into chat input or lobby requests. A row carries its user id as item data, and rows are found
// again by that id, because row numbers shift whenever someone is added or removed. Entering a
// game sets up the columns and fills the list; later events add, delete or refresh single rows,
// with texts and positions worked out by the window-free row functions. The records are the source
// of what is shown, so they have to be current before a row is refreshed from them.
IMPLEMENT_DYNAMIC(CGamePlayerView, CGameFormView)

BEGIN_MESSAGE_MAP(CGamePlayerView, CGameFormView)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_CONTEXTMENU()
  ON_MESSAGE(WM_GAME_ENTERED, OnGameEntered)
  ON_NOTIFY(NM_CUSTOMDRAW, PLAYER_LIST_ID, OnCustomDraw)
  ON_NOTIFY(NM_CLICK, PLAYER_LIST_ID, OnListClick)
  ON_NOTIFY(NM_DBLCLK, PLAYER_LIST_ID, OnListDblClick)
  ON_COMMAND(PLAYER_MENU_NAME, OnMenuName)
  ON_COMMAND(PLAYER_MENU_DETAILS, OnMenuDetails)
  ON_COMMAND(PLAYER_MENU_CALL, OnMenuCallPlayer)
END_MESSAGE_MAP()

CGamePlayerView::CGamePlayerView(UINT nIDTemplate)
    : CGameFormView(nIDTemplate),
      m_bColouring(FALSE),
      m_nSelectedRow(0),
      m_nSelectedUserId(0),
      m_mapLookOnAllowed(10)
{
}

CGamePlayerView::~CGamePlayerView()
{
  m_mapLookOnAllowed.RemoveAll();
}

int CGamePlayerView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
  // Answering -1 from WM_CREATE makes the creation of the pane fail, so a pane that exists has its
  // list.
  if (CGameFormView::OnCreate(lpCreateStruct) == -1) return -1;
  if (!CreateList()) return -1;
  CreateFonts();
  return 0;
}

BOOL CGamePlayerView::CreateList()
{
  if (!m_wndList.Create(PLAYER_LIST_STYLE, CRect(0, 0, 0, 0), this, PLAYER_LIST_ID)) {
    LogPrintf("player list: the list cannot be created");
    return FALSE;
  }
  m_wndList.AddExtendedStyle(PLAYER_LIST_EXSTYLE);
  CGameApp* pApp = GetApp();
  // Either portrait size goes into the small-image slot, the one a list with columns draws its row
  // icons from.
  if (pApp != NULL)
    m_wndList.SetImageList(pApp->IsSmallScreen() ? &pApp->GetSmallPortraits() : &pApp->GetLargePortraits(),
                           LVSIL_SMALL);
  // The fonts do not exist yet: the list keeps its own font and the rows are drawn in the
  // pane's fonts by the custom drawing.
  m_wndList.SendMessage(WM_SETFONT, (WPARAM)m_fontNormal.GetSafeHandle(), TRUE);
  return TRUE;
}

void CGamePlayerView::CreateFonts()
{
  LOGFONT lf;
  memset(&lf, 0, sizeof(lf));
  ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  // CreateFontIndirect needs an empty CFont, so the old handle is deleted first; that lets this
  // method run again on a pane that already has its fonts.
  m_fontNormal.DeleteObject();
  m_fontNormal.CreateFontIndirect(&lf);
  // The bold font differs from the normal one in weight alone, so both share face and height.
  lf.lfWeight = FW_BOLD;
  m_fontBold.DeleteObject();
  m_fontBold.CreateFontIndirect(&lf);
}

void CGamePlayerView::OnInitialUpdate()
{
  CGameFormView::OnInitialUpdate();
  // The view itself gets no scroll range: the list covers the whole client area and does its own
  // scrolling.
  SetScrollSizes(MM_TEXT, CSize(0, 0));
  CGameApp* pApp = GetApp();
  if (pApp != NULL) m_colours = ReadPlayerColours(pApp->GetUserDataPath());
}

void CGamePlayerView::OnSize(UINT nType, int cx, int cy)
{
  StoreClientSize(nType, cx, cy);
  // A size with a zero side, such as the one sent on minimising, leaves the list at its last
  // useful size.
  if (m_wndList.GetSafeHwnd() != NULL && cx > 0 && cy > 0) m_wndList.MoveWindow(0, 0, cx, cy);
}

void CGamePlayerView::SetupColumns()
{
  CGameApp* pApp = GetApp();
  // The order of the columns depends on the kind of room, which is why cells are addressed by
  // title and never by a fixed column number.
  m_wndList.SetColumnSpec(PlayerColumnSpec(pApp != NULL && pApp->IsSilverRoom()));
  m_wndList.RebuildColumns();
  m_bColouring = FALSE;
}

// ---- rows -----------------------------------------------------------------------------------

int CGamePlayerView::FindRow(int nUserId) const
{
  if (m_wndList.GetSafeHwnd() == NULL) return -1;
  // The cast through LONG_PTR extends the sign just as the LPARAM cast in AddPlayer does, so a
  // negative id also compares equal in a 64-bit build.
  return m_wndList.FindItemByData((DWORD_PTR)(LONG_PTR)nUserId);
}

void CGamePlayerView::SetCell(int nRow, LPCSTR pszTitle, LPCSTR pszText)
{
  int nColumn = m_wndList.FindColumn(pszTitle);
  if (nRow >= 0 && nColumn >= 0) m_wndList.SetItemText(nRow, nColumn, pszText);
}

CString CGamePlayerView::GetCell(int nRow, LPCSTR pszTitle) const
{
  int nColumn = m_wndList.FindColumn(pszTitle);
  // A missing row or title gives an empty string, so callers need no check of their own.
  if (nRow < 0 || nColumn < 0) return CString();
  return m_wndList.GetItemText(nRow, nColumn);
}

// Rewrites three cells and leaves name, portrait and watched seat alone. A row of -1 is ignored,
// so the result of FindRow can be passed in directly.
void CGamePlayerView::RefreshRow(int nRow, const SeatRecord& record)
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL || nRow < 0) return;
  PlayerRowCells cells = MakePlayerRowCells(pApp->GetSeatTable(), record, FALSE);
  SetCell(nRow, PLAYER_COL_LEVEL, cells.strLevel);
  SetCell(nRow, PLAYER_COL_SCORE, cells.strScore);
  SetCell(nRow, PLAYER_COL_SILVER, cells.strSilver);
}

// Filters the record, drops an older row of the same user, works out the position from the rows
// that remain, then inserts and fills the new row. Calling it twice for one user therefore leaves
// one row, rebuilt from the record.
void CGamePlayerView::AddPlayer(SeatRecord* pRecord)
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL || pRecord == NULL || m_wndList.GetSafeHwnd() == NULL) return;
  if (!PlayerRowShown(pRecord, pApp->IsAnonymousRoom(), pApp->IsLookOn(), pApp->GetUserId())) return;
  // The old row must go before the keys are collected; otherwise it would be counted and the
  // insert position could be one too high.
  int nOld = FindRow(pRecord->nUserId);
  if (nOld >= 0) m_wndList.DeleteItem(nOld);

  std::vector<PlayerRowKey> rows;
  for (int i = 0; i < m_wndList.GetItemCount(); ++i) {
    int nUserId = (int)(LONG_PTR)m_wndList.GetItemData(i);
    // Seat and role are looked up by user id at this moment, since the list stores nothing but the
    // id. The keys stand in row order, so an index into them is also a row index.
    rows.push_back({pApp->IsLookerOnPlayer(nUserId), pApp->GetPlayerChair(nUserId)});
  }
  BOOL bLookerOn = pApp->IsLookerOnPlayer(pRecord->nUserId);
  int nRow = PlayerInsertIndex(rows, bLookerOn, pRecord->nChair);
  PlayerRowCells cells = MakePlayerRowCells(pApp->GetSeatTable(), *pRecord, bLookerOn);
  int nImage = bLookerOn ? I_IMAGENONE : pApp->GetPortraitImage(pRecord->nPortrait);
  // A missing portrait must not reach the list as -1: that value is I_IMAGECALLBACK and would make
  // the control ask its parent for an image.
  if (nImage < 0 && nImage != I_IMAGENONE) nImage = I_IMAGENONE;
  // The control answers the row it really used, or -1 on failure, so the cells below are written
  // with the returned number.
  nRow = m_wndList.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, nRow, cells.strName, 0, 0, nImage,
                              (LPARAM)pRecord->nUserId);
  if (nRow < 0) return;
  SetCell(nRow, PLAYER_COL_LEVEL, cells.strLevel);
  SetCell(nRow, PLAYER_COL_SCORE, cells.strScore);
  SetCell(nRow, PLAYER_COL_SILVER, cells.strSilver);
  if (bLookerOn) SetCell(nRow, PLAYER_COL_WATCHING, cells.strWatching);
}

// Deletes the row only. The record and the user's look-on permission stay as they are, unlike in
// OnLookerOnLeft.
void CGamePlayerView::RemovePlayer(SeatRecord* pRecord)
{
  if (pRecord == NULL) return;
  int nRow = FindRow(pRecord->nUserId);
  if (nRow >= 0) m_wndList.DeleteItem(nRow);
}

void CGamePlayerView::OnLookerOnArrived(SeatRecord* pRecord)
{
  AddPlayer(pRecord);
}

void CGamePlayerView::OnLookerOnLeft(SeatRecord* pRecord)
{
  if (pRecord == NULL) return;
  int nRow = FindRow(pRecord->nUserId);
  if (nRow >= 0) {
    m_wndList.DeleteItem(nRow);
    m_mapLookOnAllowed.RemoveKey(pRecord->nUserId);
  }
  // This has to come last, since the row and the permission are both looked up by the id it
  // erases. With the id at 0 the slot counts as empty, and AddPlayer passes over it.
  memset(pRecord, 0, sizeof(*pRecord));
}

void CGamePlayerView::RefillSeats()
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL || m_wndList.GetSafeHwnd() == NULL) return;
  m_wndList.DeleteAllItems();
  // Empty chairs need no test here: AddPlayer rejects a null record, a user id of 0 and an empty
  // name.
  for (int i = 0; i < SEAT_COUNT; ++i) AddPlayer(pApp->GetSeat(i));
}

void CGamePlayerView::OnMovedTable(const BYTE* pPayload, int nLength)
{
  // The payload is not read. The rows show whatever the seat records hold at this moment, so the
  // records must be updated first.
  RefillSeats();
}

LRESULT CGamePlayerView::OnGameEntered(WPARAM wParam, LPARAM lParam)
{
  CGameApp* pApp = GetApp();
  if (m_wndList.GetSafeHwnd() == NULL) return 0;
  // Columns come before rows, because SetCell finds its column by title and silently writes
  // nothing when the title is absent.
  SetupColumns();
  m_wndList.DeleteAllItems();
  if (pApp == NULL) return 0;
  for (int i = 0; i < SEAT_COUNT; ++i) AddPlayer(pApp->GetSeat(i));
  for (int i = 0; i < LOOKON_COUNT; ++i) AddPlayer(pApp->GetLookOn(i));
  return 0;
}

// Writes the result into the seat records first and then refreshes the rows from them. In an
// anonymous room a player at the table gets only the own seat updated; a looker-on there takes the
// normal path over all chairs of the result.
void CGamePlayerView::OnGameResult(const GameResultRecord* pResult)
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL || pResult == NULL) return;
  int nChairs = ResultChairCount(*pResult);
  if (pApp->IsAnonymousRoom() && !pApp->IsLookOn()) {
    int nOwnChair = pApp->GetChair();
    SeatRecord* pSeat = pApp->GetSeat(nOwnChair);
    if (pSeat == NULL || nOwnChair >= nChairs) return;
    ApplyResultToSeat(*pSeat, *pResult, nOwnChair,
                      pApp->GetLevelTitle(pResult->anNewPlayerLevel[nOwnChair]));
    RefreshRow(FindRow(pApp->GetUserId()), *pSeat);
    return;
  }
  for (int i = 0; i < nChairs; ++i) {
    SeatRecord* pSeat = pApp->GetSeat(i);
    if (pSeat == NULL) continue;
    ApplyResultToSeat(*pSeat, *pResult, i, pApp->GetLevelTitle(pResult->anNewPlayerLevel[i]));
    // Found by user id: an empty chair in front does not shift the rows onto other players.
    if (pSeat->nUserId != 0) RefreshRow(FindRow(pSeat->nUserId), *pSeat);
  }
}

// Only the user ids are taken from the payload. Score, silver and level come from the player
// records, so those must already hold the new figures when this is called.
void CGamePlayerView::OnScoresChanged(const BYTE* pPayload, int nLength)
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL) return;
  int anUserIds[SEAT_COUNT];
  int nCount = ReadScoreListUserIds(pPayload, nLength, anUserIds);
  if (pApp->IsAnonymousRoom() && !pApp->IsLookOn()) {
    int nOwnChair = pApp->GetChair();
    // The list is indexed by chair here, so the entry at the own chair must carry the own id; a
    // shorter or differently ordered list is ignored.
    if (nOwnChair < 0 || nOwnChair >= nCount || anUserIds[nOwnChair] != pApp->GetUserId()) return;
    SeatRecord* pRecord = pApp->FindPlayerRecord(pApp->GetUserId());
    int nRow = FindRow(pApp->GetUserId());
    if (pRecord != NULL && nRow >= 0) RefreshRow(nRow, *pRecord);
    return;
  }
  for (int i = 0; i < nCount; ++i) {
    SeatRecord* pRecord = pApp->FindPlayerRecord(anUserIds[i]);
    int nRow = FindRow(anUserIds[i]);
    if (pRecord != NULL && nRow >= 0) RefreshRow(nRow, *pRecord);
  }
}

void CGamePlayerView::OnSafeBoxTransfer(const BYTE* pPayload, int nLength)
{
  CGameApp* pApp = GetApp();
  int nUserId = 0, nChair = 0, nSilver = 0;
  if (pApp == NULL || !ReadSafeBoxSeat(pPayload, nLength, &nUserId, &nChair, &nSilver)) return;
  SeatRecord* pSeat = pApp->GetSeat(nChair);
  if (pSeat == NULL) return;
  // The record is updated even when the user has no row, so a row added later shows the new
  // amount.
  pSeat->nSilver = nSilver;
  int nRow = FindRow(nUserId);
  if (nRow >= 0) SetCell(nRow, PLAYER_COL_SILVER, IntToString(nSilver));
}

// ---- permissions and the look-on request -----------------------------------------------------

BOOL CGamePlayerView::IsLookOnAllowed(int nUserId) const
{
  int nValue = 0;
  // The presence of the key is the permission; the stored value is not looked at.
  return m_mapLookOnAllowed.Lookup(nUserId, nValue);
}

void CGamePlayerView::SetLookOnAllowed(int nUserId, BOOL bAllowed)
{
  if (bAllowed) m_mapLookOnAllowed.SetAt(nUserId, 1);
  else m_mapLookOnAllowed.RemoveKey(nUserId);
}

void CGamePlayerView::ShowLookOnRequest(int nRequesterId)
{
  OpenLookOnRequest(this, nRequesterId);
}

// ---- drawing and clicks ----------------------------------------------------------------------

void CGamePlayerView::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
  NMLVCUSTOMDRAW* pDraw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
  *pResult = CDRF_DODEFAULT;
  // The control sends the later stages only if asked: the answer to the first requests one call
  // per item, the answer to that one call per cell, and the cell stage sets the font.
  DWORD dwStage = pDraw->nmcd.dwDrawStage;
  if (dwStage == CDDS_PREPAINT) {
    *pResult = CDRF_NOTIFYITEMDRAW;
  } else if (dwStage == CDDS_ITEMPREPAINT) {
    *pResult = CDRF_NOTIFYSUBITEMDRAW;
  } else if (dwStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
    CGameApp* pApp = GetApp();
    int nUserId = (int)(LONG_PTR)pDraw->nmcd.lItemlParam;
    BOOL bOwn = pApp != NULL && nUserId == pApp->GetUserId();
    CFont& font = bOwn ? m_fontBold : m_fontNormal;
    // The font is chosen for each cell, because the device context keeps the last one selected and
    // the bold of the own row would otherwise carry over. CDRF_NEWFONT tells the control to use
    // the change.
    if (font.GetSafeHandle() != NULL) ::SelectObject(pDraw->nmcd.hdc, font.GetSafeHandle());
    COLORREF cr = 0;
    if (m_bColouring && pApp != NULL &&
        PickRowColour(m_colours, pApp->IsFriendPlayer(nUserId), pApp->IsKnownPlayer(nUserId),
                      pApp->IsUnwelcomePlayer(nUserId), &cr))
      pDraw->clrTextBk = cr;
    *pResult = CDRF_NEWFONT;
  }
}

void CGamePlayerView::OnListClick(NMHDR* pNMHDR, LRESULT* pResult)
{
  *pResult = 0;
  NMITEMACTIVATE* pItem = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
  // A click on the empty area arrives with item -1. Without this test it would act on the row that
  // still has the focus.
  if (pItem->iItem < 0) return;
  int nRow = m_wndList.GetNextItem(-1, LVNI_FOCUSED);
  if (nRow >= 0) OnClickPlayer(nRow);
}

void CGamePlayerView::OnListDblClick(NMHDR* pNMHDR, LRESULT* pResult)
{
  *pResult = 0;
  int nRow = m_wndList.GetNextItem(-1, LVNI_FOCUSED);
  if (nRow < 0) return;
  // Stored before the virtual call, so that an override of OnDblClickPlayer can already read the
  // selected row and user.
  m_nSelectedRow = nRow;
  m_nSelectedUserId = (int)(LONG_PTR)m_wndList.GetItemData(nRow);
  OnDblClickPlayer(nRow);
}

void CGamePlayerView::SetChatInput(LPCSTR pszName)
{
  CGameApp* pApp = GetApp();
  CGameFrameWnd* pFrame = pApp != NULL ? pApp->GetGameFrame() : NULL;
  CGameChatView* pChat = pFrame != NULL ? pFrame->GetChatView() : NULL;
  if (pChat == NULL || pChat->GetSafeHwnd() == NULL) return;
  CString strText;
  strText.Format("%s,", pszName);
  // The message carries a pointer to a local string, so it must be sent and not posted:
  // SendMessage returns only after the chat pane has handled it.
  pChat->SendMessage(WM_CHAT_SETINPUT, (WPARAM)(LPCSTR)strText, 0);
}

void CGamePlayerView::ShowLobbyDetails(int nUserId)
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL) return;
  CWnd* pMain = AfxGetMainWnd();
  // Posted, so the pane does not wait for the lobby; the main window's handle and the user id
  // travel by value.
  PostLobbyMessage(pApp->GetLobbyHwnd(), WM_LOBBY_SHOWUSER, pMain != NULL ? pMain->GetSafeHwnd() : NULL,
                   (LPARAM)nUserId);
}

void CGamePlayerView::OnClickPlayer(int nRow)
{
  SetChatInput(GetCell(nRow, PLAYER_COL_NAME));
}

void CGamePlayerView::OnDblClickPlayer(int nRow)
{
  // The method is public and virtual, so the row is checked here too and not only in the list's
  // click handler.
  if (nRow < 0 || nRow >= m_wndList.GetItemCount()) return;
  ShowLobbyDetails((int)(LONG_PTR)m_wndList.GetItemData(nRow));
}
