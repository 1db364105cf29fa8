// The round result board: placement over the table, the layered picture, its lines and the
// countdown, and the next round when it closes.
#include "game/ResultDlg.h"

#include "framework/SkinButton.h"
#include "game/GamePaneCalls.h"
#include "game/VornApp.h"
#include "res/dialogs/GameAppResource.h"

#include <cstring>

namespace {
// Runs the board from its creation to its own deletion. SetSummary supplies the data that OnPaint
// draws and CloseBoard passes on, so it belongs before the first paint; it does not repaint by
// itself. OnInitDialog places the window and starts a one-second timer. The last tick and the
// close button both lead to CloseBoard, which asks for the next round and destroys the window,
// whereupon PostNcDestroy deletes the object. The board must therefore be created with new and not
// used after it closes.
const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kLabelColour = RGB(224, 209, 118);
const COLORREF kValueColour = RGB(237, 237, 213);
const COLORREF kCountColour = RGB(255, 255, 0);

// Takes face and character set from the stock GUI font and replaces only height and weight. A
// negative height asks for the character height without internal leading.
void MakeGuiFont(CFont& font, int nHeight, int nWeight) {
  LOGFONTA lf;
  memset(&lf, 0, sizeof(lf));
  ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  lf.lfHeight = nHeight;
  lf.lfWeight = nWeight;
  font.CreateFontIndirect(&lf);
}
}  // namespace

BEGIN_MESSAGE_MAP(CResultDlg, CDialog)
  ON_WM_NCHITTEST()
  ON_WM_TIMER()
  ON_BN_CLICKED(IDC_RESULT_CLOSE, OnCloseButton)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CResultDlg::CResultDlg(CWnd* pOwner)
    : CDialog(IDD_RESULT, pOwner), m_bClosed(TRUE), m_rcCount(217, 290, 247, 320), m_nTimer(0),
      m_nSeconds(RESULT_BOARD_SECONDS) {
  // Zeroed so that a board painted or closed without a summary works with zeros, not with stray
  // memory.
  memset(&m_summary, 0, sizeof(m_summary));
  MakeGuiFont(m_fontLabel, -14, 600);
  MakeGuiFont(m_fontValue, -14, 400);
  MakeGuiFont(m_fontCount, -16, 600);
}

CResultDlg::~CResultDlg() {}

void CResultDlg::SetSummary(const ResultSummary* pSummary) {
  if (pSummary != NULL)
    m_summary = *pSummary;
}

void CResultDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_RESULT_CLOSE, m_btnClose);
}

BOOL CResultDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_btnClose to its control; the button can be
  // moved only after it.
  CDialog::OnInitDialog();
  CVornApp* pApp = GetVornApp();
  if (pApp != NULL) {
    pApp->PlayGameSound(2010, 5);
    SetWindowText(pApp->GetRoomName());
  }
  m_bmpBack.LoadBitmap(RESULT_BOARD_BITMAP);
  int nTableWidth = pApp != NULL ? pApp->GetGameInfo()->GetTableWidth() : 0;
  int nTableHeight = pApp != NULL ? pApp->GetGameInfo()->GetTableHeight() : 0;
  // Centres the board on the table: a table of 1000 x 700 gives the corner (364, 189).
  MoveWindow(nTableWidth / 2 - RESULT_BOARD_WIDTH / 2, nTableHeight / 2 - RESULT_BOARD_HEIGHT / 2,
             RESULT_BOARD_WIDTH, RESULT_BOARD_HEIGHT);
  if (m_btnClose.GetSafeHwnd() != NULL)
    m_btnClose.MoveWindow(104, 287, 64, 27);
  m_rcCount.SetRect(217, 290, 247, 320);
  // A failed SetTimer leaves 0 here; the board then stays until the button closes it.
  m_nTimer = SetTimer(RESULT_BOARD_TIMER, 1000, NULL);
  return TRUE;
}

// The close button is a child window with a hit test of its own, so it still gets its clicks.
LRESULT CResultDlg::OnNcHitTest(CPoint point) {
  Default();
  return HTCAPTION;  // dragged by any point
}

void CResultDlg::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != m_nTimer) {
    Default();
    return;
  }
  // Starting from 30, the ticks show 29 down to 1 and the thirtieth closes the board. CloseBoard
  // ends in the deletion of this object, so the return must follow at once.
  if (--m_nSeconds <= 0) {
    CloseBoard();
    return;
  }
  UpdateWindow();
  // Only the count's rectangle is marked, so the next paint is clipped to it although OnPaint
  // draws everything.
  InvalidateRect(&m_rcCount, FALSE);
}

void CResultDlg::OnCloseButton() { CloseBoard(); }

void CResultDlg::CloseBoard() {
  m_bClosed = TRUE;
  TablePrepareNextRound(m_summary.nNextBanker, m_summary.nNextLevel);
  TableForgetResultBoard(this);
  // Runs PostNcDestroy and with it "delete this" before it returns: no member may be touched below
  // this line.
  DestroyWindow();
}

void CResultDlg::PostNcDestroy() {
  // Also when the board is destroyed in any other way; the table view takes the repeat.
  TablePrepareNextRound(m_summary.nNextBanker, m_summary.nNextLevel);
  TableForgetResultBoard(this);
  delete this;
}

// Reports the background as erased: OnPaint covers the whole client area with the picture, and a
// fill before it would flicker.
BOOL CResultDlg::OnEraseBkgnd(CDC* pDC) { return TRUE; }

// The close button: the skin's picture of its state over the board's own picture, which shows
// through the picture's magenta corners.
void CResultDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT pItem) {
  if (pItem == NULL || nIDCtl != IDC_RESULT_CLOSE || pItem->CtlType != ODT_BUTTON) {
    CDialog::OnDrawItem(nIDCtl, pItem);
    return;
  }
  RECT rc = pItem->rcItem;
  if (m_bmpBack.GetSafeHandle() != NULL) {
    // The button's rectangle in board coordinates, (104, 287) to (168, 314), is the piece of the
    // picture to copy. The copy is unscaled while OnPaint stretches, so the two agree only while
    // the bitmap has the size of the client area.
    RECT rcInBoard = rc;
    ::MapWindowPoints(pItem->hwndItem, m_hWnd, (LPPOINT)&rcInBoard, 2);
    HDC hdcBack = ::CreateCompatibleDC(pItem->hDC);
    HGDIOBJ hOld = ::SelectObject(hdcBack, m_bmpBack.GetSafeHandle());
    ::BitBlt(pItem->hDC, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, hdcBack,
             rcInBoard.left, rcInBoard.top, SRCCOPY);
    ::SelectObject(hdcBack, hOld);
    ::DeleteDC(hdcBack);
  }
  if (!DrawSkinButton(pItem))
    ::DrawFrameControl(pItem->hDC, &rc, DFC_BUTTON,
                       DFCS_BUTTONPUSH | ((pItem->itemState & ODS_SELECTED) ? DFCS_PUSHED : 0));
}

void CResultDlg::OnPaint() {
  CPaintDC dc(this);
  LONG nExStyle = ::GetWindowLongA(m_hWnd, GWL_EXSTYLE);
  // The colour key below takes effect only on a layered window. With LWA_COLORKEY alone the alpha
  // argument 0 is ignored: magenta pixels vanish and the others stay opaque.
  if ((nExStyle & WS_EX_LAYERED) == 0)
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, nExStyle | WS_EX_LAYERED);
  ::SetLayeredWindowAttributes(m_hWnd, kMagenta, 0, LWA_COLORKEY);
  dc.SetBkMode(TRANSPARENT);

  CRect rcClient;
  GetClientRect(&rcClient);
  if (m_bmpBack.GetSafeHandle() != NULL) {
    CDC dcMem;
    dcMem.CreateCompatibleDC(&dc);
    CBitmap* pOld = dcMem.SelectObject(&m_bmpBack);
    BITMAP bm;
    m_bmpBack.GetBitmap(&bm);
    dc.StretchBlt(0, 0, rcClient.Width(), rcClient.Height(), &dcMem, 0, 0, bm.bmWidth,
                  bm.bmHeight, SRCCOPY);
    // A bitmap can be selected into only one memory DC at a time; OnDrawItem selects the same one,
    // so it is released here.
    dcMem.SelectObject(pOld);
  }

  CVornApp* pApp = GetVornApp();
  CString astrNames[4];
  CString strBanker, strLevel;
  if (pApp != NULL) {
    for (int c = 0; c < 4; ++c)
      astrNames[c] = pApp->GetSeatName(c);
    strBanker = pApp->GetSeatName(m_summary.nNextBanker);
  }
  CGameInfo::GetRankName(strLevel, m_summary.nNextLevel);
  // LayoutResultLines fills at most 14 of these 16 entries.
  ResultLine lines[RESULT_MAX_LINES];
  int n = LayoutResultLines(m_summary, astrNames, strBanker, strLevel, lines);
  CFont* pOldFont = dc.SelectObject(&m_fontLabel);
  for (int i = 0; i < n; ++i) {
    dc.SelectObject(lines[i].bLabel ? &m_fontLabel : &m_fontValue);
    dc.SetTextColor(lines[i].bLabel ? kLabelColour : kValueColour);
    dc.TextOut(lines[i].x, lines[i].y, lines[i].strText);
  }
  CString strCount;
  strCount.Format("%d", m_nSeconds);
  dc.SelectObject(&m_fontCount);
  dc.SetTextColor(kCountColour);
  dc.TextOut(m_rcCount.left, m_rcCount.top, strCount);
  // Puts the first font back so that none of the member fonts is still selected when the DC is
  // released.
  dc.SelectObject(pOldFont);
}
