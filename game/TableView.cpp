// Table view: construction, the form's buttons and their places, the skin's pictures, the
// small button operations and what the card layout reads from the game.
#include "game/TableView.h"

#include <mmsystem.h>

#include "framework/FrameworkHelpers.h"
#include "framework/FrameworkMessages.h"
#include "framework/GameApp.h"
#include "framework/GameSkin.h"
#include "framework/GameSkinLibrary.h"
#include "framework/SkinButton.h"
#include "game/GameHost.h"
#include "game/GameInfo.h"
#include "game/GameRequest.h"
#include "game/TablePanes.h"
#include "net/DailyLog.h"

// Ties the table's window to the card layout, the seats, the skin and the surrounding panes. The
// layout is given this view as its host and asks it for game state, timers, sounds and point-card
// slots, which the view fetches from the application, the game info or the registered panes.
// OnInitialUpdate readies the layout before it loads the skin and starts the sound player;
// LoadSkin can run again later to replace the pictures. The button methods test for a window
// handle, since they may be reached before the controls exist.
enum { IDB_TABLE_CENTRE = 289, FIRST_CARD_FACE = 28600, FIRST_CARD_EXTRA = 28596 };

// Borrowed, not owned: whoever registers the panes must register null before destroying them.
static ITablePanes* s_pTablePanes = nullptr;
void SetTablePanes(ITablePanes* pPanes) { s_pTablePanes = pPanes; }
ITablePanes* GetTablePanes() { return s_pTablePanes; }

IMPLEMENT_DYNCREATE(CTableView, CGameTableView)

BEGIN_MESSAGE_MAP(CTableView, CGameTableView)
  ON_MESSAGE(WM_GAME_ENTERED, OnGameEntered)
  ON_WM_TIMER()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_RBUTTONDOWN()
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_DRAWITEM()
  ON_COMMAND(IDC_TABLE_READY, OnReadyButton)
  ON_COMMAND(IDC_TABLE_PLAY, OnPlayButton)
  ON_COMMAND_RANGE(IDC_TABLE_CALL0, IDC_TABLE_CALL0 + 3, OnCallTrumpButton)
  ON_COMMAND(IDC_TABLE_ASK_TO_SEE, OnAskToSeeButton)
  ON_COMMAND(IDC_TABLE_POINT_CARDS, OnPointCardsButton)
  ON_COMMAND(IDC_TABLE_LAST_TRICK, OnLastTrickButton)
  ON_COMMAND(IDC_TABLE_SCREENSHOT, SaveScreenshot)
  ON_COMMAND(IDC_TABLE_HINT, OnHintButton)
  ON_CONTROL_RANGE(BN_DOUBLECLICKED, IDC_TABLE_READY, IDC_TABLE_HINT, OnButtonDoubleClicked)
END_MESSAGE_MAP()

CTableView::CTableView()
    : CGameTableView(IDD_TABLE_VIEW), m_bGameOver(FALSE), m_bPassPending(FALSE),
      m_bShowingPointCards(FALSE), m_bShowingLastTrick(FALSE), m_rcCentre(0, 0, 0, 0),
      m_hDuo(NULL), m_hShao(NULL), m_hThrowCenter(NULL),
      m_pictures(SHEET_CARD_PICTURES, SHEET_CARD_W, SHEET_CARD_H), m_centre(1, CENTRE_W, CENTRE_H) {
  // The handles must start as NULL, because FreeCardImages deletes whatever is not.
  for (int i = 0; i < TABLE_CARD_PICTURES; i++) m_ahCard[i] = NULL;
  for (int i = 0; i < 4; i++) m_hBackLarge[i] = m_hBackSmall[i] = NULL;
  m_bmpCentre.LoadBitmap(IDB_TABLE_CENTRE);
  // From here on the layout holds a pointer to this view and calls back through it.
  m_layout.SetHost(this);
}

// Only the card faces are deleted here; the card backs and the other skin bitmaps are handles
// obtained from the skin library.
CTableView::~CTableView() { FreeCardImages(); }

void CTableView::DoDataExchange(CDataExchange* pDX) {
  CGameTableView::DoDataExchange(pDX);
  // The four call buttons need consecutive ids, as the message map's range and GetButton also
  // count from IDC_TABLE_CALL0.
  for (int i = 0; i < 4; i++) DDX_Control(pDX, IDC_TABLE_CALL0 + i, m_btnCall[i]);
  DDX_Control(pDX, IDC_TABLE_LAST_TRICK, m_btnLastTrick);
  DDX_Control(pDX, IDC_TABLE_POINT_CARDS, m_btnPointCards);
  DDX_Control(pDX, IDC_TABLE_PLAY, m_btnPlay);
  DDX_Control(pDX, IDC_TABLE_ASK_TO_SEE, m_btnAskToSee);
  DDX_Control(pDX, IDC_TABLE_READY, m_btnReady);
  DDX_Control(pDX, IDC_TABLE_HINT, m_btnHint);
  DDX_Control(pDX, IDC_TABLE_SCREENSHOT, m_btnScreenshot);
}

BOOL CTableView::PreTranslateMessage(MSG* pMsg) { return CGameTableView::PreTranslateMessage(pMsg); }

void CTableView::OnInitialUpdate() {
  CGameTableView::OnInitialUpdate();
  // Created once; a repeated initial update keeps the font the buttons already use.
  if (m_fontButton.GetSafeHandle() == NULL) {
    LOGFONTA lf;
    memset(&lf, 0, sizeof(lf));
    // A negative height asks for the height of the characters, not of the whole cell.
    lf.lfHeight = -16;
    lf.lfWeight = 700;
    lf.lfCharSet = 134;  // GB2312
    lf.lfOutPrecision = 3;
    lf.lfClipPrecision = 2;
    lf.lfQuality = 1;
    lf.lfPitchAndFamily = 2;
    lstrcpynA(lf.lfFaceName, "楷体_GB2312", LF_FACESIZE);
    m_fontButton.CreateFontIndirect(&lf);
  }
  // WM_SETFONT does not copy the font, so it is a member that lives as long as the buttons.
  for (int i = 0; i < 4; i++) m_btnCall[i].SetFont(&m_fontButton, TRUE);
  m_layout.InitDeck();
  m_layout.BuildHandGeometry();
  m_layout.InitLayers();
  m_seats.ClearClock();
  // The skin is applied before the panes exist: the table takes its pictures now, and again
  // whenever the frame applies a skin.
  LoadSkin();
  CWnd* pMain = AfxGetMainWnd();
  // The view's own window stands in when there is no main window yet.
  m_sound.Init(pMain != NULL ? pMain->GetSafeHwnd() : GetSafeHwnd());
}

// ---- what the layout reads ------------------------------------------------------------------

// The table view lives only in the game's application, which is its host and holds the state.
CGameInfo* CTableView::GetInfo() { return GetVornHost()->GetGameInfo(); }

CGameRequest* CTableView::GetRequest() {
  CGameApp* pApp = GetGameApp();
  // Null also when the connection is of another class; callers must test the result before
  // sending.
  return pApp != nullptr ? dynamic_cast<CGameRequest*>(pApp->GetConnection()) : nullptr;
}

BOOL CTableView::IsSmallScreen() {
  CGameApp* pApp = GetGameApp();
  return pApp != nullptr && pApp->IsSmallScreen();
}

BOOL CTableView::IsLookOn() {
  CGameApp* pApp = GetGameApp();
  return pApp != nullptr && pApp->IsLookOn();
}

int CTableView::GetOwnChair() {
  CGameApp* pApp = GetGameApp();
  // Without an application the answer is 0, which is a real chair as well, so it does not tell
  // that the application is absent.
  return pApp != nullptr ? pApp->GetChair() : 0;
}

GameStateRecord& CTableView::GetGameState() { return GetInfo()->GetState(); }
int CTableView::GetSavedBanker() { return GetInfo()->GetSavedBanker(); }
void CTableView::SetRoundRunning(BOOL bRunning) { GetInfo()->SetRoundRunning(bRunning); }

void CTableView::PlayGameSound(int nId, UINT nFlags) {
  CGameApp* pApp = GetGameApp();
  if (pApp != nullptr) pApp->PlayGameSound(nId, nFlags);
}

// A null name stops the sound that PlaySound is playing; samples started through m_sound are not
// reached by it.
void CTableView::StopAllSounds() { ::PlaySoundA(NULL, NULL, 0); }

UINT CTableView::SetTimer(UINT nId, UINT nElapse) {
  // With no callback the ticks arrive as WM_TIMER messages, which the message map sends to
  // OnTimer.
  return (UINT)CWnd::SetTimer(nId, nElapse, NULL);
}

void CTableView::KillTimer(UINT nId) { CWnd::KillTimer(nId); }

BOOL CTableView::SendCallTrump(int nCard, int nExtra, int nCount) {
  CGameRequest* pRequest = GetRequest();
  // FALSE covers both a missing connection and a call that CallTrump turns down.
  return pRequest != nullptr && pRequest->CallTrump(nCard, nExtra, nCount);
}

int CTableView::FindPointCard(int nCard) {
  ITablePanes* p = GetTablePanes();
  // Without panes the answer is -1, so the layout sees neither a card nor a slot.
  return p != nullptr ? p->FindPointCard(nCard) : -1;
}

int CTableView::TakeFreePointSlot(POINT* pPoint, int nCard) {
  ITablePanes* p = GetTablePanes();
  return p != nullptr ? p->TakeFreePointSlot(pPoint, nCard) : -1;
}

void CTableView::AddPointCard(int nCard) {
  ITablePanes* p = GetTablePanes();
  if (p != nullptr) p->AddPointCard(nCard);
}

// Sets the clock's state for position 3 without the tick sound; no timer is started and nothing is
// redrawn here.
void CTableView::ShowPassClock(int nSeconds) {
  m_seats.m_bClockShown = TRUE;
  m_seats.m_bClockCounting = TRUE;
  m_seats.m_bTickSound = FALSE;
  m_seats.m_nClockPosition = 3;
  m_seats.m_nClockSeconds = nSeconds;
}

// ---- skin and pictures -----------------------------------------------------------------------

void CTableView::FreeCardImages() {
  for (int i = 0; i < TABLE_CARD_PICTURES; i++) {
    if (m_ahCard[i] != NULL) ::DeleteObject(m_ahCard[i]);
    // Clearing the handle makes a second call harmless, for instance the destructor's after a
    // reload.
    m_ahCard[i] = NULL;
  }
}

// The masks are kept as true monochrome bitmaps, whatever depth the library's bitmaps load
// with (under some systems a 1-bit resource comes back as a black-and-white colour bitmap).
static HBITMAP MakeMonochrome(HBITMAP hSource) {
  BITMAP bm;
  // A null or unreadable handle goes back unchanged. Otherwise the source is deleted below, so the
  // caller must replace its handle with the result.
  if (hSource == NULL || ::GetObjectA(hSource, sizeof(bm), &bm) == 0) return hSource;
  HBITMAP hMono = ::CreateBitmap(bm.bmWidth, bm.bmHeight, 1, 1, NULL);
  HDC hdcScreen = ::GetDC(NULL);
  HDC hdcSrc = ::CreateCompatibleDC(hdcScreen);
  HDC hdcDst = ::CreateCompatibleDC(hdcScreen);
  // A bitmap can be selected into only one device context at a time, and must be out of it again
  // before it is deleted.
  HGDIOBJ hOldSrc = ::SelectObject(hdcSrc, hSource);
  HGDIOBJ hOldDst = ::SelectObject(hdcDst, hMono);
  // Colour to monochrome: pixels of the background colour (white) become 1, the rest 0.
  ::SetBkColor(hdcSrc, RGB(255, 255, 255));
  ::BitBlt(hdcDst, 0, 0, bm.bmWidth, bm.bmHeight, hdcSrc, 0, 0, SRCCOPY);
  ::SelectObject(hdcSrc, hOldSrc);
  ::SelectObject(hdcDst, hOldDst);
  ::DeleteDC(hdcSrc);
  ::DeleteDC(hdcDst);
  ::ReleaseDC(NULL, hdcScreen);
  ::DeleteObject(hSource);
  return hMono;
}

void CTableView::LoadCardImages() {
  static const char* s_apszLarge[4] = {"CardBack_Large0", "CardBack_Large1", "CardBack_Large2",
                                       "CardBack_Large3"};
  static const char* s_apszSmall[4] = {"CardBack_Small0", "CardBack_Small1", "CardBack_Small2",
                                       "CardBack_Small3"};
  m_pictures.Free();  // the pictures drawn so far are replaced
  for (int i = 0; i < 4; i++) {
    // Fetched before the card faces, so the backs follow the skin even when the face library
    // cannot be loaded.
    m_hBackLarge[i] = CSkinLibrary::GetBitmapRes(s_apszLarge[i]);
    m_hBackSmall[i] = CSkinLibrary::GetBitmapRes(s_apszSmall[i]);
  }
  // The card-face library lives in the lobby's folder; a copy next to the program serves
  // where the lobby has none.
  CString strPath = GetLobbyDir() + "cardfaces.dll";
  HMODULE hFaces = ::LoadLibraryA(strPath);
  if (hFaces == NULL) {
    char szDir[MAX_PATH];
    GetAppDir(szDir, sizeof(szDir));
    strPath = CString(szDir) + "cardfaces.dll";
    hFaces = ::LoadLibraryA(strPath);
  }
  // Leaving here, before FreeCardImages, keeps the faces of an earlier load usable.
  if (hFaces == NULL) {
    LogPrintf("Table: the card faces %s could not be loaded", (LPCSTR)strPath);
    return;
  }
  FreeCardImages();
  // Slots 0 to 53 take resources 28600 to 28653.
  for (int i = 0; i < 54; i++)
    m_ahCard[i] = ::LoadBitmapA(hFaces, MAKEINTRESOURCEA(FIRST_CARD_FACE + i));
  // Slots 54 to 57 take resources 28596 to 28599, numbered just below the faces.
  for (int i = 0; i < 4; i++)
    m_ahCard[54 + i] = ::LoadBitmapA(hFaces, MAKEINTRESOURCEA(FIRST_CARD_EXTRA + i));
  // Slots 55 to 57 are the masks; slot 54 keeps its colours. The loaded bitmaps are GDI objects of
  // their own and outlast the library freed next.
  for (int i = 55; i < 58; i++) m_ahCard[i] = MakeMonochrome(m_ahCard[i]);
  ::FreeLibrary(hFaces);
}

void CTableView::LoadSkin() {
  CGameApp* pApp = GetGameApp();
  CGameSkin* pSkin = pApp != nullptr ? pApp->GetSkin() : nullptr;
  // The same default serves when there is no skin and when the skin does not name the colour.
  SetBackColour(pSkin != nullptr ? pSkin->GetColor("CommColors", "TableColor", 0x4000) : 0x4000);
  HBITMAP hCloth = CSkinLibrary::GetBitmapRes("TableCloth");
  // The pane deletes its back bitmap; the skin library's stays the library's.
  SetBackBitmap(hCloth != NULL ? (HBITMAP)::CopyImage(hCloth, IMAGE_BITMAP, 0, 0, 0) : NULL);
  LoadCardImages();
  m_seats.LoadPlateBitmaps();
  m_hDuo = CSkinLibrary::GetBitmapRes("duo");
  m_hShao = CSkinLibrary::GetBitmapRes("shao");
  m_hThrowCenter = CSkinLibrary::GetBitmapRes("ThrowCenter");
  char szDir[MAX_PATH];
  GetAppDir(szDir, sizeof(szDir));
  // The folder is joined without a separator, so GetAppDir must deliver it with a trailing
  // backslash.
  CString strSkin = CString(szDir) + "skins\\skin1\\";
  m_imgBubble[0].Load(strSkin + "chatup.png");
  // Assignment copies the pixels, so mirroring the second bubble leaves the first as loaded.
  m_imgBubble[1] = m_imgBubble[0];
  m_imgBubble[1].Mirror();
  m_imgBubble[2].Load(strSkin + "chatright.png");
  m_imgBubble[3].Load(strSkin + "chatbottom.png");
  // Frames are read from waitsolo0.png upwards. A missing file leaves its frame empty, and drawing
  // that does nothing.
  for (int i = 0; i < WAIT_FRAMES; i++) {
    CString strName;
    strName.Format("%swaitsolo%d.png", (LPCSTR)strSkin, i);
    m_imgWait[i].Load(strName);
  }
  m_bubbles.Clear();
}

// ---- buttons ---------------------------------------------------------------------------------

// The table's buttons are owner-drawn, and such a button reports a quick second click as a
// double click instead of a click: it is handled as the click it is.
void CTableView::OnButtonDoubleClicked(UINT nId) {
  CButton* pButton = GetButton((int)nId);
  // The command is sent to this view with the button's handle, as a real click would be, and so
  // reaches the same ON_COMMAND handler.
  if (pButton != nullptr && pButton->GetSafeHwnd() != NULL)
    SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)pButton->GetSafeHwnd());
}

CButton* CTableView::GetButton(int nId) {
  switch (nId) {
    case IDC_TABLE_READY: return &m_btnReady;
    case IDC_TABLE_PLAY: return &m_btnPlay;
    case IDC_TABLE_ASK_TO_SEE: return &m_btnAskToSee;
    case IDC_TABLE_POINT_CARDS: return &m_btnPointCards;
    case IDC_TABLE_LAST_TRICK: return &m_btnLastTrick;
    case IDC_TABLE_SCREENSHOT: return &m_btnScreenshot;
    case IDC_TABLE_HINT: return &m_btnHint;
  }
  // IDC_TABLE_CALL0 + 2 gives m_btnCall[2]. An id outside the table's buttons falls through to
  // null, which OnDrawItem uses to leave an item to the base class.
  if (nId >= IDC_TABLE_CALL0 && nId < IDC_TABLE_CALL0 + 4) return &m_btnCall[nId - IDC_TABLE_CALL0];
  return nullptr;
}

void CTableView::PlaceButtons() {
  static const int s_anIds[TABLE_BUTTONS] = {
      IDC_TABLE_READY,      IDC_TABLE_PLAY,        IDC_TABLE_CALL0,     IDC_TABLE_CALL0 + 1,
      IDC_TABLE_CALL0 + 2,  IDC_TABLE_CALL0 + 3,   IDC_TABLE_SCREENSHOT, IDC_TABLE_ASK_TO_SEE,
      IDC_TABLE_LAST_TRICK, IDC_TABLE_POINT_CARDS, IDC_TABLE_HINT};
  // The button places depend on the hand at position 3 as well as on the client size, so the
  // hand's geometry has to be built first.
  RECT hand = m_layout.GetHandRect(3);
  for (int nId : s_anIds) {
    CButton* pButton = GetButton(nId);
    // A size message can come before the controls are attached; such buttons are passed over.
    if (pButton == nullptr || pButton->GetSafeHwnd() == NULL) continue;
    RECT rc = GetTableButtonRect(nId, GetClientWidth(), GetClientHeight(), hand, IsSmallScreen());
    pButton->MoveWindow(&rc, TRUE);
  }
}

void CTableView::LayOut() {
  m_rcCentre = GetCentreRect(GetClientWidth(), GetClientHeight());
  PlaceButtons();
}

void CTableView::OnSize(UINT nType, int cx, int cy) {
  CGameTableView::OnSize(nType, cx, cy);
  // Minimising reports a size of 0 by 0; the last layout is kept for the return.
  if (cx <= 0 || cy <= 0) return;
  LayOut();
}

void CTableView::MovePlayButton(const RECT& rect) {
  if (m_btnPlay.GetSafeHwnd() != NULL) m_btnPlay.MoveWindow(&rect, TRUE);
}

void CTableView::HideButton(CButton& button) {
  if (button.GetSafeHwnd() == NULL) return;
  ShowControl(&button, SW_HIDE);  // tells the skin library first
}

void CTableView::ShowPlayButton(BOOL bShow) {
  if (m_btnPlay.GetSafeHwnd() == NULL) return;
  // A looker-on cannot play, so the button is hidden whatever bShow says.
  if (IsLookOn()) {
    HideButton(m_btnPlay);
    return;
  }
  if (!bShow) {
    HideButton(m_btnPlay);
    // Disabled as well as hidden, so the next showing starts from UpdatePlayButton's answer.
    m_btnPlay.EnableWindow(FALSE);
    return;
  }
  m_btnPlay.ShowWindow(SW_SHOW);
  m_btnPlay.EnableWindow(UpdatePlayButton());
  CWnd* pMain = AfxGetMainWnd();
  // The button appears when a play is due, so the main window flashes if another window is in
  // front.
  if (pMain != NULL && ::GetForegroundWindow() != pMain->GetSafeHwnd())
    ::FlashWindow(pMain->GetSafeHwnd(), TRUE);
}

void CTableView::ShowReviewButtons(int nCmdShow) {
  // One button stands for all: they are attached together in DoDataExchange.
  if (m_btnLastTrick.GetSafeHwnd() == NULL) return;
  if (!IsLookOn()) {
    CButton* apButtons[4] = {&m_btnLastTrick, &m_btnPointCards, &m_btnHint, &m_btnScreenshot};
    for (CButton* pButton : apButtons) ShowControl(pButton, nCmdShow);
    return;
  }
  CGameApp* pApp = GetGameApp();
  int nStatus = GetInfo()->GetStatus();
  // A looker-on gets the screenshot and ask-to-see buttons only outside anonymous rooms, with a
  // nonzero status and no calling phase under way.
  if (pApp != nullptr && !pApp->IsAnonymousRoom() && nStatus != 0 && !(nStatus & STATE_CALLING)) {
    m_btnScreenshot.ShowWindow(SW_SHOW);
    m_btnAskToSee.ShowWindow(SW_SHOW);
  }
}

void CTableView::ShowCallButtons(BOOL bShow) {
  for (int i = 0; i < 4; i++) {
    if (m_btnCall[i].GetSafeHwnd() == NULL) continue;
    // For a looker-on even a request to show ends in hiding.
    if (bShow && !IsLookOn())
      m_btnCall[i].ShowWindow(SW_SHOW);
    else
      HideButton(m_btnCall[i]);
  }
}

// The buttons stay visible but greyed; EnableCallButton turns single ones on again.
void CTableView::DisableCallButtons() {
  for (int i = 0; i < 4; i++)
    if (m_btnCall[i].GetSafeHwnd() != NULL) m_btnCall[i].EnableWindow(FALSE);
}

void CTableView::EnableCallButton(int nSuit, BOOL bEnable) {
  // An out-of-range suit is ignored, so a caller may pass a card's suit without testing it.
  if (nSuit >= 0 && nSuit < 4 && m_btnCall[nSuit].GetSafeHwnd() != NULL)
    m_btnCall[nSuit].EnableWindow(bEnable);
}

BOOL CTableView::IsCallButtonEnabled(int nSuit) {
  return nSuit >= 0 && nSuit < 4 && m_btnCall[nSuit].GetSafeHwnd() != NULL &&
         m_btnCall[nSuit].IsWindowEnabled();
}

// The buttons draw the skin's picture of their state over the table (the view hands its
// composed picture to the skin library); without one, a plain face with the button's text.
void CTableView::DrawButton(LPDRAWITEMSTRUCT pItem) {
  // TRUE means that the skin has drawn the button completely.
  if (DrawSkinButton(pItem)) return;
  CDC dc;
  // The device context belongs to the system and is only borrowed. It is detached at the end,
  // because the CDC destructor would otherwise delete it.
  dc.Attach(pItem->hDC);
  CRect rc(pItem->rcItem);
  ::DrawFrameControl(dc.GetSafeHdc(), &rc, DFC_BUTTON,
                     DFCS_BUTTONPUSH | ((pItem->itemState & ODS_SELECTED) ? DFCS_PUSHED : 0));
  char szText[64];
  ::GetWindowTextA(pItem->hwndItem, szText, sizeof(szText));
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(::GetSysColor((pItem->itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  ::DrawTextA(dc.GetSafeHdc(), szText, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.Detach();
}

void CTableView::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (lpDrawItemStruct->CtlType == ODT_BUTTON && GetButton(nIDCtl) != nullptr) {
    DrawButton(lpDrawItemStruct);
    return;
  }
  CGameTableView::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void CTableView::OnDestroy() {
  // Stopped before the base class handles the message, while the window that owns the timer still
  // exists.
  StopClockTimer();
  CGameTableView::OnDestroy();
}

void CTableView::ResetTable() {
  // Both timers stop before the buttons are hidden, so no later tick works on a table that has
  // been reset.
  StopClockTimer();
  m_layout.StopAutoStepTimer();
  ShowPlayButton(FALSE);
  HideButton(m_btnHint);
  HideButton(m_btnLastTrick);
  HideButton(m_btnPointCards);
}

BOOL CTableView::StopAutoStepTimer() {
  // Read before the stop, which would lose the answer; the caller learns whether a step was
  // pending.
  BOOL bArmed = m_layout.IsAutoStepArmed();
  m_layout.StopAutoStepTimer();
  return bArmed;
}
