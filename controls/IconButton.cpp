// CIconButton: subclassing, state colours, hover tracking, tooltip and owner drawing.
#include "controls/IconButton.h"

#include <shellapi.h>

#define ICON_TOOL_ID 1
#define GREY_IDLE_ICON ((HICON)(INT_PTR)-2)

BEGIN_MESSAGE_MAP(CIconButton, CButton)
  ON_MESSAGE(BM_SETSTYLE, OnSetStyle)
  ON_WM_GETDLGCODE()
  ON_MESSAGE(BM_SETCHECK, OnSetCheck)
  ON_MESSAGE(BM_GETCHECK, OnGetCheck)
  ON_WM_CTLCOLOR_REFLECT()
  ON_WM_SYSCOLORCHANGE()
  ON_WM_ENABLE()
  ON_WM_KILLFOCUS()
  ON_WM_CANCELMODE()
  ON_WM_ACTIVATE()
  ON_WM_MOUSEMOVE()
  ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
  ON_MESSAGE(WM_LBUTTONDBLCLK, OnSecondClick)
  ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CIconButton::CIconButton()
    : m_nMarginX(3), m_nMarginY(3), m_nPressedOffsetX(1), m_nPressedOffsetY(1), m_bFlat(TRUE),
      m_bHovering(FALSE), m_bPressed(FALSE), m_bFocused(FALSE), m_bDisabled(FALSE), m_bDefault(FALSE),
      m_bCheckBox(FALSE), m_bDrawFrame(TRUE), m_bHoverInactive(TRUE), m_bChecked(FALSE),
      m_nButtonType(BS_PUSHBUTTON)
{
  m_szUrl[0] = '\0';
  m_active.hIcon = m_idle.hIcon = NULL;
  m_active.nWidth = m_active.nHeight = m_idle.nWidth = m_idle.nHeight = 0;
  SetDefaultColours(FALSE);
}

CIconButton::~CIconButton()
{
  FreeImages();
  m_tooltip.DestroyWindow();
  DestroyWindow();
}

void CIconButton::FreeImages()
{
  if (m_active.hIcon != NULL)
    ::DestroyIcon(m_active.hIcon);
  if (m_idle.hIcon != NULL)
    ::DestroyIcon(m_idle.hIcon);
  m_active.hIcon = m_idle.hIcon = NULL;
  m_active.nWidth = m_active.nHeight = m_idle.nWidth = m_idle.nHeight = 0;
}

void CIconButton::Repaint(BOOL bRepaint)
{
  if (bRepaint && m_hWnd != NULL)
    Invalidate();
}

// The icon's size is twice its hotspot; FALSE when the icon cannot be read.
static BOOL ReadIconSize(HICON hIcon, int* pnWidth, int* pnHeight)
{
  ICONINFO ii;
  if (hIcon == NULL || !::GetIconInfo(hIcon, &ii))
    return FALSE;
  *pnWidth = (int)ii.xHotspot * 2;
  *pnHeight = (int)ii.yHotspot * 2;
  if (ii.hbmColor != NULL)
    ::DeleteObject(ii.hbmColor);
  if (ii.hbmMask != NULL)
    ::DeleteObject(ii.hbmMask);
  return TRUE;
}

UINT CIconButton::SetIcons(HICON hActive, HICON hIdle)
{
  FreeImages();
  if (!ReadIconSize(hActive, &m_active.nWidth, &m_active.nHeight))
    return BTNST_INVALIDRESOURCE;
  m_active.hIcon = hActive;
  if (hIdle != NULL) {
    m_idle.hIcon = hIdle == GREY_IDLE_ICON ? MakeGreyIcon(hActive) : hIdle;
    if (!ReadIconSize(m_idle.hIcon, &m_idle.nWidth, &m_idle.nHeight)) {
      FreeImages();
      return BTNST_INVALIDRESOURCE;
    }
  }
  Repaint(TRUE);
  return BTNST_OK;
}

UINT CIconButton::LoadIcons(UINT nActiveID, UINT nIdleID)
{
  HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nActiveID), RT_GROUP_ICON);
  HICON hActive = (HICON)::LoadImage(hInst, MAKEINTRESOURCE(nActiveID), IMAGE_ICON, 0, 0, 0);
  HICON hIdle = NULL;
  if (nIdleID == (UINT)-2)
    hIdle = GREY_IDLE_ICON;
  else if (nIdleID != 0)
    hIdle = (HICON)::LoadImage(hInst, MAKEINTRESOURCE(nIdleID), IMAGE_ICON, 0, 0, 0);
  return SetIcons(hActive, hIdle);
}

HICON CIconButton::MakeGreyIcon(HICON hIcon)
{
  ICONINFO ii;
  if (!::GetIconInfo(hIcon, &ii))
    return NULL;
  HICON hGrey = NULL;
  BITMAP bm;
  if (ii.hbmColor != NULL && ::GetObject(ii.hbmColor, sizeof(bm), &bm) == sizeof(bm)) {
    int w = (int)ii.xHotspot * 2, h = (int)ii.yHotspot * 2;
    HDC hScreen = ::GetDC(NULL);
    HDC hSrc = ::CreateCompatibleDC(hScreen);
    HDC hDst = ::CreateCompatibleDC(hScreen);
    HBITMAP hGreyBmp = ::CreateBitmap(w, h, bm.bmPlanes, bm.bmBitsPixel, NULL);
    if (hGreyBmp != NULL) {
      HGDIOBJ hOldSrc = ::SelectObject(hSrc, ii.hbmColor);
      HGDIOBJ hOldDst = ::SelectObject(hDst, hGreyBmp);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          COLORREF cr = ::GetPixel(hSrc, x, y);
          if (cr != RGB(0, 0, 0)) {
            BYTE nGrey = IconButtonGreyLevel(cr);
            cr = RGB(nGrey, nGrey, nGrey);
          }
          ::SetPixel(hDst, x, y, cr);
        }
      }
      ::SelectObject(hSrc, hOldSrc);
      ::SelectObject(hDst, hOldDst);
      ICONINFO grey = ii;
      grey.fIcon = TRUE;
      grey.hbmColor = hGreyBmp;
      hGrey = ::CreateIconIndirect(&grey);
      ::DeleteObject(hGreyBmp);
    }
    ::DeleteDC(hSrc);
    ::DeleteDC(hDst);
    ::ReleaseDC(NULL, hScreen);
  }
  if (ii.hbmColor != NULL)
    ::DeleteObject(ii.hbmColor);
  if (ii.hbmMask != NULL)
    ::DeleteObject(ii.hbmMask);
  return hGrey;
}

UINT CIconButton::SetStateColour(BYTE nIndex, COLORREF cr, BOOL bRepaint)
{
  if (nIndex >= BTNST_MAX_COLORS)
    return BTNST_INVALIDINDEX;
  m_crColours[nIndex] = cr;
  Repaint(bRepaint);
  return BTNST_OK;
}

UINT CIconButton::ShiftStateColour(BYTE nIndex, short nShift, BOOL bRepaint)
{
  if (nIndex >= BTNST_MAX_COLORS)
    return BTNST_INVALIDINDEX;
  UINT nResult = IconButtonShiftColour(&m_crColours[nIndex], nShift);
  if (nResult == BTNST_OK)
    Repaint(bRepaint);
  return nResult;
}

UINT CIconButton::SetDefaultColours(BOOL bRepaint)
{
  for (int i = 0; i < BTNST_MAX_COLORS; i += 2) {
    m_crColours[i] = ::GetSysColor(COLOR_BTNFACE);
    m_crColours[i + 1] = ::GetSysColor(COLOR_BTNTEXT);
  }
  Repaint(bRepaint);
  return BTNST_OK;
}

UINT CIconButton::SetPressedStyle(BYTE nStyle, BOOL bRepaint)
{
  switch (nStyle) {
  case 0:
    m_nPressedOffsetX = 1;
    m_nPressedOffsetY = 1;
    break;
  case 1:
    m_nPressedOffsetX = 0;
    m_nPressedOffsetY = 2;
    break;
  default:
    return BTNST_INVALIDPRESSEDSTYLE;
  }
  Repaint(bRepaint);
  return BTNST_OK;
}

UINT CIconButton::SetChecked(BOOL bChecked, BOOL bRepaint)
{
  if (m_bCheckBox) {
    m_bChecked = bChecked;
    Repaint(bRepaint);
  }
  return BTNST_OK;
}

void CIconButton::SetUrl(LPCSTR lpszUrl)
{
  m_szUrl[0] = '\0';
  if (lpszUrl == NULL)
    return;
  int nLen = AfxGbkCutLength(lpszUrl, lstrlenA(lpszUrl), MAX_PATH - 1);
  memcpy(m_szUrl, lpszUrl, nLen);
  m_szUrl[nLen] = '\0';
}

void CIconButton::EnsureTooltip()
{
  if (m_tooltip.m_hWnd != NULL)
    return;
  if (m_tooltip.Create(this)) {
    m_tooltip.Activate(FALSE);
    m_tooltip.SetMaxTipWidth(400);
  }
}

void CIconButton::SetTip(LPCSTR lpszText, BOOL bActivate)
{
  if (lpszText == NULL)
    return;
  EnsureTooltip();
  if (m_tooltip.m_hWnd == NULL)
    return;
  if (m_tooltip.GetToolCount() == 0) {
    RECT rc;
    GetClientRect(&rc);
    m_tooltip.AddTool(this, lpszText, &rc, ICON_TOOL_ID);
  }
  m_tooltip.UpdateTipText(lpszText, this, ICON_TOOL_ID);
  m_tooltip.Activate(bActivate);
}

void CIconButton::PreSubclassWindow()
{
  DWORD dwStyle = GetStyle();
  m_nButtonType = (int)(dwStyle & 0x1F);
  if (dwStyle & 0x2)
    m_bCheckBox = TRUE;
  if (m_nButtonType == BS_DEFPUSHBUTTON) {
    m_bDefault = TRUE;
    m_nButtonType = BS_PUSHBUTTON;
  }
  ModifyStyle(0x1F, BS_OWNERDRAW, SWP_FRAMECHANGED);
  CButton::PreSubclassWindow();
}

// A double click that did not pass PreTranslateMessage (a message loop of a blocking call
// dispatched it): an owner-drawn button would report it as BN_DOUBLECLICKED, which nobody takes
// for a click. The button presses as for any click.
LRESULT CIconButton::OnSecondClick(WPARAM wParam, LPARAM lParam)
{
  return DefWindowProc(WM_LBUTTONDOWN, wParam, lParam);
}

BOOL CIconButton::PreTranslateMessage(MSG* pMsg)
{
  EnsureTooltip();
  if (m_tooltip.m_hWnd != NULL)
    m_tooltip.RelayEvent(pMsg);
  if (pMsg->message == WM_LBUTTONDBLCLK)
    pMsg->message = WM_LBUTTONDOWN;  // a fast second click is a click
  return CButton::PreTranslateMessage(pMsg);
}

LRESULT CIconButton::OnSetStyle(WPARAM wParam, LPARAM lParam)
{
  UINT nType = (UINT)wParam & 0x1F;
  if (nType == BS_DEFPUSHBUTTON)
    m_bDefault = TRUE;
  else if (nType == BS_PUSHBUTTON)
    m_bDefault = FALSE;
  return DefWindowProc(BM_SETSTYLE, ((UINT)wParam & ~0x1FU) | BS_OWNERDRAW, lParam);
}

UINT CIconButton::OnGetDlgCode()
{
  UINT nCode = (UINT)Default();
  nCode &= ~(DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
  return nCode | (m_bDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

LRESULT CIconButton::OnSetCheck(WPARAM wParam, LPARAM)
{
  SetChecked(wParam == BST_CHECKED || wParam == BST_INDETERMINATE, TRUE);
  return 0;
}

LRESULT CIconButton::OnGetCheck(WPARAM, LPARAM)
{
  return m_bChecked;
}

HBRUSH CIconButton::CtlColor(CDC*, UINT)
{
  return (HBRUSH)::GetStockObject(NULL_BRUSH);
}

void CIconButton::OnSysColorChange()
{
  CButton::OnSysColorChange();
  SetDefaultColours(TRUE);
}

void CIconButton::OnEnable(BOOL bEnable)
{
  Default();
  if (!bEnable) {
    // The system drops the focus of a window it disables: it goes on to the next tab item.
    // Focus that stands on another control stays there.
    CWnd* pParent = GetParent();
    HWND hFocus = ::GetFocus();
    if ((hFocus == NULL || hFocus == m_hWnd) && pParent != NULL) {
      CWnd* pNext = pParent->GetNextDlgTabItem(this);
      if (pNext != NULL && pNext->m_hWnd != m_hWnd)
        pNext->SetFocus();
      else
        pParent->SetFocus();
    }
    CancelHover();
  }
}

void CIconButton::OnKillFocus(CWnd*)
{
  Default();
  CancelHover();
}

void CIconButton::OnCancelMode()
{
  Default();
  CancelHover();
}

void CIconButton::OnActivate(UINT nState, CWnd*, BOOL)
{
  Default();
  if (nState == WA_INACTIVE)
    CancelHover();
}

void CIconButton::OnMouseMove(UINT nFlags, CPoint point)
{
  Default();
  POINT pt = point;
  ClientToScreen(&pt);
  HWND hUnder = ::WindowFromPoint(pt);
  if (((nFlags & MK_LBUTTON) && !m_bHovering) || !m_bFlat)
    return;
  if (hUnder == m_hWnd && (m_bHoverInactive || ::GetActiveWindow() != NULL)) {
    if (!m_bHovering) {
      m_bHovering = TRUE;
      Invalidate();
      TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
      ::TrackMouseEvent(&tme);
    }
  } else {
    CancelHover();
  }
}

LRESULT CIconButton::OnMouseLeave(WPARAM, LPARAM)
{
  CancelHover();
  return 0;
}

void CIconButton::CancelHover()
{
  if (m_bFlat && m_bHovering) {
    m_bHovering = FALSE;
    Invalidate();
  }
}

BOOL CIconButton::OnClicked()
{
  SetFocus();
  if (m_bCheckBox) {
    m_bChecked = !m_bChecked;
    Invalidate();
  } else if (m_szUrl[0] != '\0') {
    SHELLEXECUTEINFOA sei = {};
    sei.cbSize = sizeof(sei);
    sei.fMask = SEE_MASK_FLAG_NO_UI;
    sei.lpVerb = "open";
    sei.lpFile = m_szUrl;
    sei.nShow = SW_SHOWMAXIMIZED;
    ::ShellExecuteExA(&sei);
  }
  return FALSE;  // the parent gets the click as usual
}

void CIconButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  m_bPressed = (lpDIS->itemState & ODS_SELECTED) != 0 || (m_bCheckBox && m_bChecked);
  m_bFocused = (lpDIS->itemState & ODS_FOCUS) != 0;
  m_bDisabled = (lpDIS->itemState & ODS_DISABLED) != 0;

  RECT rcItem = lpDIS->rcItem;
  pDC->SetBkMode(TRANSPARENT);
  DrawFace(pDC, rcItem);
  if (m_bDrawFrame && (m_bPressed || m_bHovering))
    DrawFrame(pDC, rcItem);

  CString strText;
  GetWindowText(strText);
  RECT rcCaption = rcItem;
  if (m_active.hIcon != NULL)
    DrawIconImage(pDC, !strText.IsEmpty(), rcItem, &rcCaption, m_bPressed, m_bDisabled);
  if (!strText.IsEmpty())
    DrawCaption(pDC, strText, rcItem, &rcCaption, m_bPressed, m_bDisabled);
}

void CIconButton::DrawFace(CDC* pDC, const RECT& rc)
{
  pDC->FillSolidRect(&rc, IconButtonFaceColour(m_crColours, m_bHovering, m_bPressed, m_bFocused));
}

BOOL CIconButton::DrawFrame(CDC*, const RECT&)
{
  return 0;
}

void CIconButton::DrawIconImage(CDC* pDC, BOOL bHasCaption, const RECT& rcItem, RECT* prcCaption, BOOL bPressed,
                                BOOL bDisabled)
{
  const IconSlot& slot =
      IconButtonShowsActive(m_bCheckBox, bPressed, m_bHovering) || m_idle.hIcon == NULL ? m_active : m_idle;
  RECT rc = IconButtonPlaceImage(bHasCaption, rcItem, prcCaption, bPressed, m_bCheckBox, m_nMarginX,
                                 m_nPressedOffsetX, m_nPressedOffsetY, slot.nWidth, slot.nHeight);
  pDC->DrawState(CPoint(rc.left, rc.top), CSize(slot.nWidth, slot.nHeight), slot.hIcon,
                 bDisabled ? DSS_DISABLED : DSS_NORMAL);
}

void CIconButton::DrawCaption(CDC* pDC, const CString& strText, const RECT& rcItem, RECT* prcCaption,
                              BOOL bPressed, BOOL bDisabled)
{
  RECT rcText = *prcCaption;
  if (bPressed && !m_bCheckBox)
    ::OffsetRect(&rcText, m_nPressedOffsetX, m_nPressedOffsetY);
  RECT rcMeasure = rcText;
  pDC->DrawText(strText, &rcMeasure, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
  int w = rcMeasure.right - rcMeasure.left, h = rcMeasure.bottom - rcMeasure.top;
  RECT rcCentred;
  rcCentred.left = rcText.left + (rcText.right - rcText.left - w) / 2;
  rcCentred.top = rcText.top + (rcText.bottom - rcText.top - h) / 2;
  rcCentred.right = rcCentred.left + w;
  rcCentred.bottom = rcCentred.top + h;
  if (bDisabled) {
    RECT rcShadow = rcCentred;
    ::OffsetRect(&rcShadow, 1, 1);
    pDC->SetTextColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
    pDC->DrawText(strText, &rcShadow, DT_WORDBREAK | DT_CENTER);
    pDC->SetTextColor(::GetSysColor(COLOR_BTNSHADOW));
    pDC->DrawText(strText, &rcCentred, DT_WORDBREAK | DT_CENTER);
    return;
  }
  BOOL bIn = m_bHovering || bPressed;
  pDC->SetTextColor(m_crColours[bIn ? BTNST_COLOR_FG_IN : BTNST_COLOR_FG_OUT]);
  pDC->SetBkColor(m_crColours[bIn ? BTNST_COLOR_BK_IN : BTNST_COLOR_BK_OUT]);
  pDC->DrawText(strText, &rcCentred, DT_WORDBREAK | DT_CENTER);
}
