// CNoticePopup: placement, the slide and show timers, and the gradient background.
#include "controls/NoticePopup.h"

// Runs a notice window that rises from the bottom of the work area, stands for the show time and
// sinks away. Popup prepares the slide and the gradient and creates the dialog; from then on
// OnTimer passes each tick to m_slide and carries out the answer bits as moves, timer changes and
// hooks. Colours, size and position must be set before Popup, which copies them. The object must
// come from new, because PostNcDestroy deletes it.
int CNoticePopup::s_nOpen = 0;
// TRUE means the hook has yet to fire; m_slide clears the flag for all later popups too.
NoticeOnceFlags CNoticePopup::s_onceFlags = {TRUE, TRUE, TRUE};

BEGIN_MESSAGE_MAP(CNoticePopup, CDialog)
  ON_WM_PAINT()
  ON_WM_TIMER()
  ON_WM_CTLCOLOR()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CNoticePopup::CNoticePopup()
    : m_crBottom(RGB(255, 255, 255)), m_crTop(::GetSysColor(COLOR_ACTIVECAPTION)),
      m_nWidth(240), m_nHeight(120), m_nShowTime(3000)
{
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &m_rcWorkArea, 0);
  // s_nOpen rises only in Popup, so two objects constructed before either pops up get the same
  // left edge.
  m_nLeft = NoticeDefaultLeft(m_rcWorkArea.right, s_nOpen);
}

// The gradient goes with the members, then the dialog base destroys any window left.
CNoticePopup::~CNoticePopup() {}

void CNoticePopup::SetSize(int nWidth, int nHeight)
{
  m_nWidth = nWidth;
  m_nHeight = nHeight;
}

BOOL CNoticePopup::Popup(UINT nIDTemplate, HWND hWndFront)
{
  // The slide and the gradient are set before Create, since painting reads both.
  m_slide.Start(m_nLeft, m_nWidth, m_rcWorkArea.bottom, m_nHeight);
  m_gradient.m_nDirection = GRADIENT_TOP_TO_BOTTOM;
  // The top colour is given twice, so the upper half stays solid and only the lower half fades.
  m_gradient.SetColours(3, m_crTop, m_crTop, m_crBottom);
  if (!Create(nIDTemplate, CWnd::GetDesktopWindow()))
    return FALSE;
  if (::IsWindow(hWndFront))
    ::SetForegroundWindow(hWndFront);
  StartSlideTimer();
  s_nOpen++;
  return TRUE;
}

void CNoticePopup::StartSlideTimer()
{
  SetTimer(NOTICE_SLIDE_TIMER, NOTICE_SLIDE_PERIOD);
}

// Does directly what the slide's answer bits ask for, so the returned value is not needed. Killing
// the show timer keeps it from firing during the descent.
void CNoticePopup::StartClosing()
{
  m_slide.StartClosing();
  KillTimer(NOTICE_SHOW_TIMER);
  StartSlideTimer();
}

void CNoticePopup::DoDataExchange(CDataExchange*) {}

BOOL CNoticePopup::OnInitDialog()
{
  CDialog::OnInitDialog();
  return TRUE;
}

void CNoticePopup::PostNcDestroy()
{
  s_nOpen--;
  delete this;
}

void CNoticePopup::OnSinkToTwoThirds() {}
void CNoticePopup::OnRiseToHalf() {}
void CNoticePopup::OnFullyRisen() {}
void CNoticePopup::OnSinkToHalf() {}

void CNoticePopup::OnTimer(UINT_PTR nIDEvent)
{
  UINT nActions = m_slide.OnTimer(nIDEvent, s_onceFlags);
  if (nActions & NOTICE_DEFAULT) {
    CDialog::OnTimer(nIDEvent);
    return;
  }
  // Handled before the other bits and left at once, as no member may be used after the object is
  // deleted.
  if (nActions & NOTICE_DESTROY) {
    KillTimer(NOTICE_SLIDE_TIMER);
    DestroyWindow();  // PostNcDestroy deletes the object once this handler returns
    return;
  }
  if (nActions & NOTICE_HOOK_RISE_TO_HALF)
    OnRiseToHalf();
  if (nActions & NOTICE_HOOK_SINK_TO_TWO_THIRDS)
    OnSinkToTwoThirds();
  if (nActions & NOTICE_HOOK_SINK_TO_HALF)
    OnSinkToHalf();
  if (nActions & NOTICE_MOVE) {
    const RECT& rc = m_slide.m_rcWindow;
    // Shown without taking the activation, also when the first tick already ends the rise.
    ::SetWindowPos(m_hWnd, NULL, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::RedrawWindow(m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE);
  }
  if (nActions & NOTICE_KILL_SLIDE)
    KillTimer(NOTICE_SLIDE_TIMER);
  // Windows timers repeat, so the show timer has to be killed after its first tick.
  if (nActions & NOTICE_KILL_SHOW)
    KillTimer(NOTICE_SHOW_TIMER);
  if (nActions & NOTICE_START_SHOW)
    SetTimer(NOTICE_SHOW_TIMER, m_nShowTime);
  if (nActions & NOTICE_START_SLIDE)
    StartSlideTimer();
  // Called last, when the show timer already runs, so an override may call StartClosing and have
  // that timer stopped.
  if (nActions & NOTICE_HOOK_FULLY_RISEN)
    OnFullyRisen();
}

void CNoticePopup::DrawBackground(CDC* pDC)
{
  // The gradient is fitted to the visible height, not the full one: with 60 px showing, the fade
  // begins at 30.
  RECT rc = {0, 0, m_slide.m_rcWindow.right - m_slide.m_rcWindow.left, m_slide.GetVisibleHeight()};
  m_gradient.Draw(pDC, rc, 0, -1, 0);
}

BOOL CNoticePopup::OnEraseBkgnd(CDC* pDC)
{
  DrawBackground(pDC);
  return TRUE;
}

void CNoticePopup::OnPaint()
{
  CPaintDC dc(this);
  DrawBackground(&dc);
}

HBRUSH CNoticePopup::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
  if (nCtlColor == CTLCOLOR_STATIC) {
    // A static that answers its own colour request (a link label) keeps its colours.
    LRESULT lResult;
    if (pWnd != NULL && pWnd->m_hWnd != NULL && ReflectLastMsg(pWnd->m_hWnd, &lResult))
      return (HBRUSH)lResult;
    // No background is painted behind the text, so the gradient shows through.
    pDC->SetBkMode(TRANSPARENT);
    return (HBRUSH)::GetStockObject(NULL_BRUSH);
  }
  return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}
