// Seat plates, the move clock and the ready and offline marks drawn on the table view.
#include "game/SeatPanel.h"

#include "framework/FrameworkDrawing.h"
#include "framework/GameApp.h"
#include "framework/GameSkinLibrary.h"
#include "game/GamePanesHost.h"

// Feeds the seat rules and geometry of CSeatPanelCore with live values from the panes host (own
// chair, saved banker, throw wait, table size) and paints the result with GDI. The setters convert
// a chair to a screen position and change the plate and clock members that the base class holds;
// the Draw methods read those members and paint into a context they are given. The Redraw methods
// and EraseClock open their own paint cycle on the table window and show one area at once. Most
// state changes do not repaint, so the new state appears with the next paint or an explicit Redraw
// call.
static const char* const s_apszPlateNames[4] = {"bmpHZhuang", "bmpHXian", "bmpSZhuang",
                                                "bmpSXian"};

CSeatPanel::CSeatPanel()
{
  m_bmpDigits.LoadBitmap(IDB_CLOCK_DIGITS);
  m_bmpReady.LoadBitmap(IDB_READY_MARK);
  m_bmpOffline.LoadBitmap(IDB_OFFLINE_MARK);
  m_bmpPanelDigits.LoadBitmap(IDB_PANEL_DIGITS);
  // DrawPlate skips the picture of a null handle, so plates can be painted before LoadPlateBitmaps
  // has run.
  for (HBITMAP& h : m_hPlate)
    h = NULL;

  LOGFONT lfBase;
  // If the stock font cannot be read, the zeroed record still asks CreateFontIndirect for a
  // default face.
  memset(&lfBase, 0, sizeof(lfBase));
  ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lfBase), &lfBase);
  // Left plate text runs downward, right plate text upward.
  static const int anEscapement[SEAT_POSITIONS] = {2700, 0, 900, 0};
  for (int nPos = 0; nPos < SEAT_POSITIONS; nPos++) {
    // Each position starts from a fresh copy, so the angle flags set for the side plates do not
    // carry over to the horizontal ones.
    LOGFONT lf = lfBase;
    lf.lfEscapement = anEscapement[nPos];
    if (anEscapement[nPos])
      lf.lfClipPrecision = CLIP_LH_ANGLES;
    // A negative height asks for a character height of 16 pixels, not a cell height that includes
    // internal leading.
    lf.lfHeight = -16;
    lf.lfWeight = FW_NORMAL;
    m_fontName[nPos].CreateFontIndirect(&lf);
    lf.lfHeight = -20;
    lf.lfWeight = FW_BOLD;
    m_fontPoints[nPos].CreateFontIndirect(&lf);
  }
}

CSeatPanel::~CSeatPanel()
{
  for (int nPos = 0; nPos < SEAT_POSITIONS; nPos++) {
    m_fontName[nPos].DeleteObject();
    m_fontPoints[nPos].DeleteObject();
  }
  m_bmpDigits.DeleteObject();
  m_bmpReady.DeleteObject();
  m_bmpOffline.DeleteObject();
  m_bmpPanelDigits.DeleteObject();
}

void CSeatPanel::LoadPlateBitmaps()
{
  for (int i = 0; i < 4; i++)
    m_hPlate[i] = CSkinLibrary::GetBitmapRes(s_apszPlateNames[i]);
}

int CSeatPanel::OwnChair()
{
  IGamePanesHost* pHost = GetGamePanesHost();
  return pHost ? pHost->GetOwnChair() : -1;
}

int CSeatPanel::ThrowWait()
{
  IGamePanesHost* pHost = GetGamePanesHost();
  return pHost ? pHost->GetGameState().nThrowWait : 0;
}

// ---- seat flags ----

void CSeatPanel::FillNames()
{
  CGameApp* pApp = GetGameApp();
  if (!pApp)
    return;
  SeatRecord aSeats[SEAT_POSITIONS];
  // A chair without a seat record keeps this zeroed entry, so its plate name is cleared and does
  // not keep the previous player's.
  memset(aSeats, 0, sizeof(aSeats));
  for (int nChair = 0; nChair < SEAT_POSITIONS; nChair++)
    if (SeatRecord* pSeat = pApp->GetSeat(nChair))
      aSeats[nChair] = *pSeat;
  // The qualified call is needed because this class's FillNames hides the base overload; the other
  // wrappers of the same name do likewise.
  CSeatPanelCore::FillNames(aSeats, SEAT_POSITIONS, OwnChair());
}

// The base call sets bReady first, because RedrawPlate picks the name colour from it. The own seat
// gets the yellow name but no ready mark here.
void CSeatPanel::SetReady(int nChair)
{
  int nOwn = OwnChair();
  int nPos = CSeatPanelCore::SetReady(nChair, nOwn);
  if (nPos < 0)
    return;
  RedrawPlate(nPos);
  if (nChair != nOwn)
    RedrawReadyMark(nPos);
}

void CSeatPanel::SetPoints(int nChair, int nPoints)
{
  CSeatPanelCore::SetPoints(nChair, OwnChair(), nPoints);
}

void CSeatPanel::SetBanker(int nChair, BOOL bBanker)
{
  CSeatPanelCore::SetBanker(nChair, OwnChair(), bBanker);
}

void CSeatPanel::SetOffline(int nChair, BOOL bOffline)
{
  CSeatPanelCore::SetOffline(nChair, OwnChair(), bOffline);
}

BOOL CSeatPanel::IsOffline(int nChair)
{
  return CSeatPanelCore::IsOffline(nChair, OwnChair());
}

// ---- move clock ----

void CSeatPanel::MoveClock(int nPosition)
{
  // Without a host the wait is 0, and the clock is still marked as shown, at 0 seconds.
  CSeatPanelCore::MoveClock(nPosition, ThrowWait());
}

void CSeatPanel::StartBankerClock()
{
  IGamePanesHost* pHost = GetGamePanesHost();
  if (!pHost)
    return;
  // The flag moves even when the banker maps to no position; StartLeadClock then leaves the clock
  // untouched.
  MarkOnlyBanker(pHost->GetSavedBanker(), OwnChair());
  StartLeadClock();
}

// Sets clock state only: unlike ResetForRound, it neither starts the host's timer nor repaints.
void CSeatPanel::StartLeadClock()
{
  IGamePanesHost* pHost = GetGamePanesHost();
  if (pHost)
    StartClockAt(pHost->GetSavedBanker(), OwnChair(), ThrowWait());
}

// ---- round and state ----

void CSeatPanel::ResetForRound()
{
  IGamePanesHost* pHost = GetGamePanesHost();
  if (!pHost)
    return;
  // The timer is started after the base class has put the clock members into their new state.
  if (CSeatPanelCore::ResetForRound(pHost->GetGameState(), pHost->GetSavedBanker(), OwnChair()))
    pHost->StartClockTimer();
}

void CSeatPanel::RefreshFromGameState()
{
  IGamePanesHost* pHost = GetGamePanesHost();
  if (!pHost)
    return;
  if (CSeatPanelCore::RefreshFromGameState(pHost->GetGameState(), pHost->GetSavedBanker(),
                                           OwnChair()))
    pHost->StartClockTimer();
}

// ---- rectangles ----

static int TableWidth()
{
  IGamePanesHost* pHost = GetGamePanesHost();
  return pHost ? pHost->GetTableWidth() : 0;
}

static int TableHeight()
{
  IGamePanesHost* pHost = GetGamePanesHost();
  return pHost ? pHost->GetTableHeight() : 0;
}

CSize CSeatPanel::BitmapSize(CBitmap& bitmap)
{
  BITMAP bm;
  // A bitmap that failed to load measures 0 x 0, so its mark rectangle is empty.
  if (!bitmap.GetSafeHandle() || !bitmap.GetBitmap(&bm))
    return CSize(0, 0);
  return CSize(bm.bmWidth, bm.bmHeight);
}

CRect CSeatPanel::GetPlateRect(int nPosition)
{
  return CRect(GetSeatPlateRect(nPosition, TableWidth(), TableHeight()));
}

CRect CSeatPanel::GetBankerIconRect(int nPosition)
{
  POINT pt = GetBankerIconOrigin(nPosition, TableWidth(), TableHeight());
  return CRect(pt.x, pt.y, pt.x + BANKER_ICON_SIZE, pt.y + BANKER_ICON_SIZE);
}

CRect CSeatPanel::GetClockRect(int nPosition)
{
  return CRect(GetSeatClockRect(nPosition, TableWidth(), TableHeight()));
}

// Depends on the size of the loaded ready bitmap as well as on the played-cards rectangle; without
// a host that rectangle is all zero.
CRect CSeatPanel::GetReadyMarkRect(int nPosition)
{
  IGamePanesHost* pHost = GetGamePanesHost();
  RECT played = pHost ? pHost->GetPlayedRect(nPosition) : RECT{0, 0, 0, 0};
  CSize size = BitmapSize(m_bmpReady);
  POINT pt = GetReadyMarkOrigin(nPosition, played, size.cx, size.cy);
  return CRect(pt.x, pt.y, pt.x + size.cx, pt.y + size.cy);
}

CRect CSeatPanel::GetOfflineMarkRect(int nPosition)
{
  CSize size = BitmapSize(m_bmpOffline);
  POINT pt = GetOfflineMarkOrigin(nPosition, TableWidth(), TableHeight());
  return CRect(pt.x, pt.y, pt.x + size.cx, pt.y + size.cy);
}

// ---- drawing ----

void CSeatPanel::DrawText(CDC* pDC, CFont* pFont, int x, int y, LPCSTR pszText)
{
  // The text colour and background mode are the caller's; DrawPlate sets both before it calls
  // here.
  CFont* pOld = pDC->SelectObject(pFont);
  pDC->TextOut(x, y, pszText, (int)strlen(pszText));
  pDC->SelectObject(pOld);
}

void CSeatPanel::DrawPlate(CDC* pDC, int nPosition)
{
  if (nPosition < 0 || nPosition >= SEAT_POSITIONS)
    return;
  SeatPlate& plate = m_aPlate[nPosition];
  CRect rc = GetPlateRect(nPosition);

  // 1. The banker side's picture or the other side's, horizontal for top and bottom.
  BOOL bHorizontal = nPosition == 1 || nPosition == 3;
  // Indexes 0 and 1 are the horizontal pictures, 2 and 3 the vertical ones, with the banker side
  // first in each pair. For position 2 with the banker at position 0, the index is 2 + 0,
  // bmpSZhuang.
  HBITMAP hPicture = m_hPlate[(bHorizontal ? 0 : 2) + (IsBankerSide(nPosition) ? 0 : 1)];
  if (hPicture) {
    BITMAP bm;
    // The picture's real size is the source rectangle, so a skin picture of another size is
    // stretched to the plate.
    if (::GetObject(hPicture, sizeof(bm), &bm))
      DrawTransparentBitmap(pDC, rc.left, rc.top, rc.Width(), rc.Height(), hPicture, 0, 0,
                            bm.bmWidth, bm.bmHeight, SEAT_KEY_MAGENTA);
  }
  // 2. Text over the picture.
  int nOldMode = pDC->SetBkMode(TRANSPARENT);
  // 3. The banker icon beside the banker's plate, opaque.
  if (plate.bBanker) {
    CBitmap bmpIcon;
    if (bmpIcon.LoadBitmap(IDB_BANKER_ICON)) {
      CDC dcIcon;
      dcIcon.CreateCompatibleDC(pDC);
      CBitmap* pOld = dcIcon.SelectObject(&bmpIcon);
      CRect rcIcon = GetBankerIconRect(nPosition);
      pDC->BitBlt(rcIcon.left, rcIcon.top, rcIcon.Width(), rcIcon.Height(), &dcIcon, 0, 0,
                  SRCCOPY);
      // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
      // before bmpIcon is destroyed.
      dcIcon.SelectObject(pOld);
    }
  }
  // 4. Measure the name, the points and their unit.
  char szPoints[16];
  snprintf(szPoints, sizeof(szPoints), "%d", plate.nPoints);
  static const char szUnit[] = "分";
  // The points and unit sizes stay 0 when there are no points, which makes ComputePlateAnchors
  // centre the name on the whole plate.
  PlateTextSizes sizes = {0, 0, 0, 0, 0, 0};
  SIZE sz = GetTextSize(pDC->GetSafeHdc(), m_fontName[nPosition], plate.szName);
  sizes.nNameW = sz.cx;
  sizes.nNameH = sz.cy;
  if (plate.nPoints != 0) {
    sz = GetTextSize(pDC->GetSafeHdc(), m_fontPoints[nPosition], szPoints);
    sizes.nPointsW = sz.cx;
    sizes.nPointsH = sz.cy;
    sz = GetTextSize(pDC->GetSafeHdc(), m_fontName[nPosition], szUnit);
    sizes.nUnitW = sz.cx;
    sizes.nUnitH = sz.cy;
  }
  // 5. Anchors.
  ComputePlateAnchors(plate, nPosition, TableWidth(), TableHeight(), sizes);
  // 6. The name, white or yellow once ready; the points and their unit in yellow.
  COLORREF crOld = pDC->SetTextColor(plate.bReady ? SEAT_NAME_YELLOW : SEAT_NAME_WHITE);
  DrawText(pDC, &m_fontName[nPosition], plate.nNameX, plate.nNameY, plate.szName);
  if (plate.nPoints != 0) {
    pDC->SetTextColor(SEAT_NAME_YELLOW);
    DrawText(pDC, &m_fontPoints[nPosition], plate.nPointsX, plate.nPointsY, szPoints);
    DrawText(pDC, &m_fontName[nPosition], plate.nUnitX, plate.nUnitY, szUnit);
  }
  pDC->SetTextColor(crOld);
  pDC->SetBkMode(nOldMode);
}

// Reads the clock members as they stand; a hidden clock paints nothing, so RedrawClock on a hidden
// clock leaves just the background.
void CSeatPanel::DrawClock(CDC* pDC)
{
  if (!m_bClockShown || !m_bmpDigits.GetSafeHandle())
    return;
  int anCells[2];
  GetClockDigitCells(m_nClockSeconds, anCells);
  CRect rc = GetClockRect(m_nClockPosition);
  CDC dcDigits;
  dcDigits.CreateCompatibleDC(pDC);
  CBitmap* pOld = dcDigits.SelectObject(&m_bmpDigits);
  for (int i = 0; i < 2; i++) {
    // A minus sign has no cell in the strip: for -5 the first place stays empty and the 5 is drawn
    // in the second.
    if (anCells[i] < 0)
      continue;
    // The cell offset selects the digit in the strip. With a step of 14 and a width of 13, the two
    // digits cover 27 of the clock's 30 pixels.
    TransparentBltDC(pDC->GetSafeHdc(), rc.left + i * CLOCK_DIGIT_STEP, rc.top, CLOCK_DIGIT_WIDTH,
                     CLOCK_DIGIT_HEIGHT, dcDigits.GetSafeHdc(), anCells[i], 0, SEAT_KEY_GREEN);
  }
  dcDigits.SelectObject(pOld);
}

void CSeatPanel::DrawReadyMark(CDC* pDC, int nPosition)
{
  CRect rc = GetReadyMarkRect(nPosition);
  TransparentBltBitmap(pDC->GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(), m_bmpReady,
                       SEAT_KEY_MAGENTA);
}

void CSeatPanel::DrawOfflineMark(CDC* pDC, int nPosition)
{
  CRect rc = GetOfflineMarkRect(nPosition);
  TransparentBltBitmap(pDC->GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(),
                       m_bmpOffline, SEAT_KEY_MAGENTA);
}

// ---- immediate repaints ----

CWnd* CSeatPanel::BeginRepaint(const CRect& rect)
{
  IGamePanesHost* pHost = GetGamePanesHost();
  CWnd* pView = pHost ? pHost->GetTableWnd() : nullptr;
  if (!pView || !pView->GetSafeHwnd())
    return nullptr;
  // Pending paint must be done first: the caller's CPaintDC validates the whole update region, so
  // other areas still waiting would otherwise lose their repaint.
  pView->UpdateWindow();
  pView->InvalidateRect(&rect, TRUE);
  return pView;
}

// The draw method is a member pointer taking a context and a position, so plates and the clock
// share one flicker-free path. The position is passed on unchanged.
void CSeatPanel::RedrawArea(const CRect& rect, void (CSeatPanel::*pfnDraw)(CDC*, int),
                            int nPosition)
{
  CWnd* pView = BeginRepaint(rect);
  if (!pView)
    return;
  // BeginPaint clips to the area just invalidated, and the paint cycle ends when dc goes out of
  // scope.
  CPaintDC dc(pView);
  CRect rcClient;
  pView->GetClientRect(&rcClient);
  CDC dcMem;
  dcMem.CreateCompatibleDC(&dc);
  CBitmap bmp;
  // The bitmap covers the whole client area so that the draw method can use its normal client
  // coordinates. It is made compatible with dc because a new memory context would yield a
  // monochrome bitmap.
  bmp.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height());
  CBitmap* pOld = dcMem.SelectObject(&bmp);
  if (pfnDraw) {
    // The host needs no check here, since BeginRepaint returns a window only when there is a host.
    GetGamePanesHost()->PaintTableBackground(&dcMem, rect);
    (this->*pfnDraw)(&dcMem, nPosition);
    dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &dcMem, rect.left, rect.top,
              SRCCOPY);
  }
  // bmp is destroyed before dcMem, so it must be deselected here or its deletion would fail.
  dcMem.SelectObject(pOld);
}

void CSeatPanel::RedrawPlate(int nPosition)
{
  if (nPosition < 0 || nPosition >= SEAT_POSITIONS)
    return;
  RedrawArea(GetPlateRect(nPosition), &CSeatPanel::DrawPlate, nPosition);
}

void CSeatPanel::RedrawClock()
{
  // DrawClockAt ignores the position argument; the clock is drawn at m_nClockPosition.
  RedrawArea(GetClockRect(m_nClockPosition), &CSeatPanel::DrawClockAt, 0);
}

// Takes the position explicitly, so a place the clock has already left can be cleared. The clock
// members do not change, and a later DrawClock still paints a clock marked as shown.
void CSeatPanel::EraseClock(int nPosition)
{
  CRect rc = GetClockRect(nPosition);
  CWnd* pView = BeginRepaint(rc);
  if (!pView)
    return;
  CPaintDC dc(pView);
  GetGamePanesHost()->PaintTableBackground(&dc, rc);
}

void CSeatPanel::RedrawMark(const CRect& rect, CBitmap& bitmap)
{
  CWnd* pView = BeginRepaint(rect);
  if (!pView)
    return;
  CPaintDC dc(pView);
  // The mark goes over what the screen shows there, composed off screen.
  CDC dcMem;
  dcMem.CreateCompatibleDC(&dc);
  CBitmap bmp;
  // Unlike in RedrawArea, this bitmap is only as large as the mark, so everything in dcMem is
  // placed relative to 0, 0.
  bmp.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height());
  CBitmap* pOld = dcMem.SelectObject(&bmp);
  CClientDC dcScreen(pView);
  dcMem.BitBlt(0, 0, rect.Width(), rect.Height(), &dcScreen, rect.left, rect.top, SRCCOPY);
  TransparentBltBitmap(dcMem.GetSafeHdc(), 0, 0, rect.Width(), rect.Height(), bitmap,
                       SEAT_KEY_MAGENTA);
  dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &dcMem, 0, 0, SRCCOPY);
  dcMem.SelectObject(pOld);
}

void CSeatPanel::RedrawReadyMark(int nPosition)
{
  RedrawMark(GetReadyMarkRect(nPosition), m_bmpReady);
}

void CSeatPanel::RedrawOfflineMark(int nPosition)
{
  RedrawMark(GetOfflineMarkRect(nPosition), m_bmpOffline);
}

// ---- transparent copies ----

void DrawTransparent(CDC* pDC, int x, int y, int w, int h, CDC* pSrcDC, int xs, int ys, int ws,
                     int hs, COLORREF crKey)
{
  // Also ends the call for an empty mark rectangle before any zero-sized bitmap is created.
  if (w <= 0 || h <= 0)
    return;
  // The colours of the target are changed below to steer the mask copies, and are put back at the
  // end so that the caller's text colour survives.
  COLORREF crOldText = pDC->GetTextColor();
  COLORREF crOldBack = pDC->GetBkColor();

  CDC dcColour, dcMask;
  dcColour.CreateCompatibleDC(pDC);
  dcMask.CreateCompatibleDC(pDC);
  CBitmap bmpColour, bmpMask;
  bmpColour.CreateCompatibleBitmap(pDC, w, h);
  // One bit per pixel is essential: the colour-to-monochrome copy is what builds the mask.
  bmpMask.CreateBitmap(w, h, 1, 1, NULL);
  CBitmap* pOldColour = dcColour.SelectObject(&bmpColour);
  CBitmap* pOldMask = dcMask.SelectObject(&bmpMask);

  // The source at the target's size.
  if (w == ws && h == hs)
    dcColour.BitBlt(0, 0, w, h, pSrcDC, xs, ys, SRCCOPY);
  else
    dcColour.StretchBlt(0, 0, w, h, pSrcDC, xs, ys, ws, hs, SRCCOPY);
  // Mask: 1 where the key colour is, 0 elsewhere.
  dcColour.SetBkColor(crKey);
  // In this copy GDI turns pixels equal to the source context's background colour into 1 and all
  // others into 0. The match is exact, so a shade close to the key colour is drawn as opaque.
  dcMask.BitBlt(0, 0, w, h, &dcColour, 0, 0, SRCCOPY);
  // Key pixels of the colour copy become black.
  dcColour.SetBkColor(RGB(0, 0, 0));
  dcColour.SetTextColor(RGB(255, 255, 255));
  // From monochrome to colour, 1 takes the background colour and 0 the text colour. Key pixels are
  // thus ANDed with black and the rest with white, which keeps them.
  dcColour.BitBlt(0, 0, w, h, &dcMask, 0, 0, SRCAND);
  // Opaque pixels of the target become black, then the colour copy is put into them.
  pDC->SetBkColor(RGB(255, 255, 255));
  pDC->SetTextColor(RGB(0, 0, 0));
  // With the colours swapped, the AND keeps the target under key pixels and blackens it elsewhere.
  // The OR that follows then adds black at key pixels and the picture's colour at the blackened
  // ones.
  pDC->BitBlt(x, y, w, h, &dcMask, 0, 0, SRCAND);
  pDC->BitBlt(x, y, w, h, &dcColour, 0, 0, SRCPAINT);

  dcColour.SelectObject(pOldColour);
  dcMask.SelectObject(pOldMask);
  pDC->SetTextColor(crOldText);
  pDC->SetBkColor(crOldBack);
}

void DrawTransparentBitmap(CDC* pDC, int x, int y, int w, int h, HBITMAP hBitmap, int xs, int ys,
                           int ws, int hs, COLORREF crKey)
{
  CDC dcSrc;
  dcSrc.CreateCompatibleDC(pDC);
  HGDIOBJ hOld = hBitmap ? dcSrc.SelectObject(hBitmap) : NULL;
  DrawTransparent(pDC, x, y, w, h, &dcSrc, xs, ys, ws, hs, crKey);
  // With no bitmap nothing was selected, so there is nothing to restore.
  if (hOld)
    dcSrc.SelectObject(hOld);
}
