// CLinkLabel: subclassing (font, hand cursor, tooltip), colours and hover tracking.
#include "controls/LinkLabel.h"

#define LINK_TOOL_ID 1
#define HAND_CURSOR_ID 106  // the hand cursor in the system's help program

BEGIN_MESSAGE_MAP(CLinkLabel, CStatic)
  ON_WM_CTLCOLOR_REFLECT()
  ON_WM_SETCURSOR()
  ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CLinkLabel::CLinkLabel()
    : m_crLink(RGB(0, 0, 0xEE)), m_crVisited(RGB(0x55, 0x1A, 0x8B)), m_crHover(::GetSysColor(COLOR_HIGHLIGHT)),
      m_bHovering(FALSE), m_bVisited(FALSE), m_bUnderline(FALSE), m_hHoverCursor(NULL), m_bOwnCursor(FALSE)
{
}

CLinkLabel::~CLinkLabel()
{
  m_font.DeleteObject();
  m_tooltip.DestroyWindow();
  m_strTip.Empty();
  ReleaseOwnCursor();
  DestroyWindow();
}

void CLinkLabel::ReleaseOwnCursor()
{
  if (m_bOwnCursor && m_hHoverCursor != NULL)
    ::DestroyCursor(m_hHoverCursor);
  m_bOwnCursor = FALSE;
  m_hHoverCursor = NULL;
}

void CLinkLabel::SetTextColours(COLORREF crLink, COLORREF crVisited, COLORREF crHover)
{
  m_crLink = crLink;
  m_crVisited = crVisited;
  m_crHover = crHover == (COLORREF)-1 ? ::GetSysColor(COLOR_HIGHLIGHT) : crHover;
  if (m_hWnd != NULL)
    Invalidate(TRUE);
}

void CLinkLabel::SetHoverCursor(HCURSOR hCursor)
{
  ReleaseOwnCursor();
  m_hHoverCursor = hCursor;
}

void CLinkLabel::PreSubclassWindow()
{
  ModifyStyle(0, SS_NOTIFY);  // clicks reach the parent
  if (m_strTip.IsEmpty())
    GetWindowText(m_strTip);

  LOGFONT lf;
  HFONT hFont = (HFONT)SendMessage(WM_GETFONT);
  if (hFont == NULL)
    hFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
  if (::GetObject(hFont, sizeof(lf), &lf) == sizeof(lf)) {
    lf.lfUnderline = (BYTE)m_bUnderline;
    if (m_font.CreateFontIndirect(&lf))
      SetFont(&m_font, TRUE);
  }

  if (m_hHoverCursor == NULL) {
    // The hand cursor of the help program, copied so the library can be freed at once.
    char szPath[MAX_PATH + 16];
    UINT nLen = ::GetWindowsDirectory(szPath, MAX_PATH);
    if (nLen > 0 && nLen < MAX_PATH) {
      lstrcatA(szPath, "\\winhlp32.exe");
      HMODULE hModule = ::LoadLibraryEx(szPath, NULL, LOAD_LIBRARY_AS_DATAFILE);
      if (hModule != NULL) {
        HCURSOR hHand = ::LoadCursor(hModule, MAKEINTRESOURCE(HAND_CURSOR_ID));
        if (hHand != NULL) {
          m_hHoverCursor = (HCURSOR)::CopyIcon((HICON)hHand);
          m_bOwnCursor = m_hHoverCursor != NULL;
        }
        ::FreeLibrary(hModule);
      }
    }
  }

  if (m_tooltip.Create(this)) {
    RECT rc;
    GetClientRect(&rc);
    m_tooltip.AddTool(this, m_strTip, &rc, LINK_TOOL_ID);
  }
  CStatic::PreSubclassWindow();
}

BOOL CLinkLabel::PreTranslateMessage(MSG* pMsg)
{
  if (m_tooltip.m_hWnd != NULL)
    m_tooltip.RelayEvent(pMsg);
  return CStatic::PreTranslateMessage(pMsg);
}

HBRUSH CLinkLabel::CtlColor(CDC* pDC, UINT nCtlColor)
{
  pDC->SetTextColor(m_bHovering ? m_crHover : m_bVisited ? m_crVisited : m_crLink);
  pDC->SetBkMode(TRANSPARENT);
  return (HBRUSH)::GetStockObject(NULL_BRUSH);
}

BOOL CLinkLabel::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
  if (m_hHoverCursor == NULL)
    return FALSE;
  ::SetCursor(m_hHoverCursor);
  return TRUE;
}

void CLinkLabel::Redraw()
{
  RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CLinkLabel::OnMouseMove(UINT nFlags, CPoint point)
{
  Default();
  if (!m_bHovering) {
    m_bHovering = TRUE;
    Redraw();
    SetCapture();  // the move that leaves the label still reaches it
    return;
  }
  RECT rc;
  GetClientRect(&rc);
  if (!::PtInRect(&rc, point)) {
    m_bHovering = FALSE;
    ::ReleaseCapture();
    Redraw();
  }
}
