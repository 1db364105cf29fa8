// CFrameWnd, CControlBar, CDialogBar and the child-dialog creation shared with form views.
#include "afx/AfxFrame.h"
#include "afx/AfxDocView.h"
#include "afx/AfxState.h"

#include <vector>

// ------------------------------------------------------------------------- child dialogs

BOOL AfxCreateChildDialog(CWnd* pWnd, LPCSTR lpszTemplateName, CWnd* pParentWnd)
{
  if (pWnd == NULL || pWnd->m_hWnd != NULL || pParentWnd == NULL || pParentWnd->m_hWnd == NULL)
    return FALSE;
  HINSTANCE hInst = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
  HRSRC hRsrc = ::FindResourceA(hInst, lpszTemplateName, RT_DIALOG);
  HGLOBAL hGlobal = hRsrc ? ::LoadResource(hInst, hRsrc) : NULL;
  const BYTE* pData = hGlobal ? static_cast<const BYTE*>(::LockResource(hGlobal)) : NULL;
  DWORD dwSize = hRsrc ? ::SizeofResource(hInst, hRsrc) : 0;
  if (pData == NULL || dwSize < sizeof(DLGTEMPLATE))
    return FALSE;

  // A copy whose style makes a hidden child: a DLGTEMPLATEEX (signature 0xFFFF in its second
  // word) holds the style at offset 12, a DLGTEMPLATE at offset 0.
  std::vector<BYTE> tmpl(pData, pData + dwSize);
  BOOL bEx = reinterpret_cast<const WORD*>(tmpl.data())[1] == 0xFFFF;
  size_t nStyleOffset = bEx ? 12 : 0;
  if (tmpl.size() < nStyleOffset + sizeof(DWORD))
    return FALSE;
  DWORD dwStyle;
  memcpy(&dwStyle, tmpl.data() + nStyleOffset, sizeof(dwStyle));
  dwStyle &= ~(DWORD)(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                      WS_MAXIMIZEBOX | WS_VISIBLE | WS_DISABLED | DS_MODALFRAME | DS_SYSMODAL |
                      DS_ABSALIGN | DS_CENTER | DS_CENTERMOUSE);
  dwStyle |= WS_CHILD | WS_CLIPSIBLINGS;
  memcpy(tmpl.data() + nStyleOffset, &dwStyle, sizeof(dwStyle));

  AfxHookWindowCreate(pWnd);
  HWND hWnd = ::CreateDialogIndirectParamA(hInst,
                                           reinterpret_cast<LPCDLGTEMPLATE>(tmpl.data()),
                                           pParentWnd->m_hWnd, AfxDlgProc, 0);
  if (!AfxUnhookWindowCreate()) {
    if (hWnd != NULL)
      ::DestroyWindow(hWnd);
    return FALSE;
  }
  return hWnd != NULL;
}

// ------------------------------------------------------------------------------- CFrameWnd

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_SETFOCUS()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd()
  : m_nIDHelp(0), m_pViewActive(NULL), m_hMenuDefault(NULL), m_bInRecalcLayout(FALSE)
{
}

CFrameWnd::~CFrameWnd()
{
  if (m_hMenuDefault != NULL)
    ::DestroyMenu(m_hMenuDefault);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext)
{
  m_nIDHelp = nIDResource;
  HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_GROUP_ICON);
  HICON hIcon = ::LoadIconA(hInst, MAKEINTRESOURCE(nIDResource));
  CString strFull;
  if (strFull.LoadString(nIDResource)) {
    int nEnd = strFull.Find('\n');
    m_strTitle = nEnd < 0 ? strFull : strFull.Left(nEnd);
  }
  LPCSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(NULL, IDC_ARROW),
                                         (HBRUSH)(COLOR_BTNFACE + 1), hIcon);
  HINSTANCE hMenuInst = AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_MENU);
  LPCSTR lpszMenu = ::FindResourceA(hMenuInst, MAKEINTRESOURCE(nIDResource), RT_MENU)
                      ? MAKEINTRESOURCE(nIDResource) : NULL;
  return Create(lpszClass, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd, lpszMenu, 0,
                pContext);
}

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                       const RECT& rect, CWnd* pParentWnd, LPCSTR lpszMenuName,
                       DWORD dwExStyle, CCreateContext* pContext)
{
  if (lpszWindowName != NULL && m_strTitle.IsEmpty())
    m_strTitle = lpszWindowName;
  HMENU hMenu = NULL;
  if (lpszMenuName != NULL) {
    HINSTANCE hInst = AfxFindResourceHandle(lpszMenuName, RT_MENU);
    hMenu = ::LoadMenuA(hInst, lpszMenuName);
    if (hMenu == NULL)
      return FALSE;
  }
  m_hMenuDefault = hMenu;
  // rectDefault lets the system choose position and size.
  BOOL bDefault = ::EqualRect(&rect, &rectDefault);
  int x = bDefault ? CW_USEDEFAULT : rect.left, y = bDefault ? CW_USEDEFAULT : rect.top;
  int cx = bDefault ? CW_USEDEFAULT : rect.right - rect.left;
  int cy = bDefault ? CW_USEDEFAULT : rect.bottom - rect.top;
  // The window may free this object when it fails: nothing of it is touched afterwards.
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy,
                  pParentWnd->GetSafeHwnd(), hMenu, (LPVOID)pContext);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
  if (cs.lpszClass == NULL)
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(NULL, IDC_ARROW),
                                       (HBRUSH)(COLOR_BTNFACE + 1));
  return CWnd::PreCreateWindow(cs);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
  if (CWnd::OnCreate(lpcs) == -1)
    return -1;
  return OnCreateHelper(lpcs, static_cast<CCreateContext*>(lpcs->lpCreateParams));
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
  if (!OnCreateClient(lpcs, pContext))
    return -1;
  RecalcLayout();
  return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
  if (pContext != NULL && pContext->m_pNewViewClass != NULL)
    return CreateView(pContext, AFX_IDW_PANE_FIRST) != NULL;
  return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
  if (pContext == NULL || pContext->m_pNewViewClass == NULL)
    return NULL;
  CObject* pObject = pContext->m_pNewViewClass->CreateObject();
  CWnd* pView = pObject ? DYNAMIC_DOWNCAST(CWnd, pObject) : NULL;
  if (pView == NULL) {
    delete pObject;
    return NULL;
  }
  // A view that fails frees itself.
  if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this,
                     nID, pContext))
    return NULL;
  return pView;
}

void CFrameWnd::RecalcLayout(BOOL bNotify)
{
  if (m_hWnd == NULL || m_bInRecalcLayout)
    return;
  m_bInRecalcLayout = TRUE;
  CRect rect;
  ::GetClientRect(m_hWnd, &rect);
  HWND hWndPane = NULL;
  for (HWND hChild = ::GetTopWindow(m_hWnd); hChild != NULL;
       hChild = ::GetNextWindow(hChild, GW_HWNDNEXT)) {
    if (::GetDlgCtrlID(hChild) == AFX_IDW_PANE_FIRST) {
      hWndPane = hChild;
      continue;
    }
    CControlBar* pBar = DYNAMIC_DOWNCAST(CControlBar, CWnd::FromHandlePermanent(hChild));
    if (pBar == NULL || !::IsWindowVisible(hChild))
      continue;
    DWORD dwAlign = pBar->GetBarStyle() & CBRS_ALIGN_ANY;
    CSize size = pBar->CalcFixedLayout(TRUE, (dwAlign & CBRS_ORIENT_HORZ) != 0);
    CRect rectBar = rect;
    if (dwAlign & CBRS_ALIGN_TOP) {
      rectBar.bottom = rect.top + size.cy;
      rect.top = rectBar.bottom;
    } else if (dwAlign & CBRS_ALIGN_BOTTOM) {
      rectBar.top = rect.bottom - size.cy;
      rect.bottom = rectBar.top;
    } else if (dwAlign & CBRS_ALIGN_LEFT) {
      rectBar.right = rect.left + size.cx;
      rect.left = rectBar.right;
    } else if (dwAlign & CBRS_ALIGN_RIGHT) {
      rectBar.left = rect.right - size.cx;
      rect.right = rectBar.left;
    } else {
      continue;   // floating bars are not docked
    }
    if (rect.bottom < rect.top)
      rect.bottom = rect.top;
    if (rect.right < rect.left)
      rect.right = rect.left;
    ::MoveWindow(hChild, rectBar.left, rectBar.top, rectBar.Width(), rectBar.Height(), TRUE);
  }
  if (hWndPane != NULL)
    ::MoveWindow(hWndPane, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
  m_bInRecalcLayout = FALSE;
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
  CWnd::OnSize(nType, cx, cy);
  if (nType != SIZE_MINIMIZED)
    RecalcLayout();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
  // The first pane covers the client area; erasing under it would only flicker.
  if (::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST) != NULL)
    return TRUE;
  return CWnd::OnEraseBkgnd(pDC);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
  if (nCmdShow == -1) {
    if (!IsWindowVisible())
      nCmdShow = SW_SHOWNORMAL;
    else if (IsIconic())
      nCmdShow = SW_RESTORE;
  }
  if (nCmdShow != -1) {
    ShowWindow(nCmdShow);
    BringWindowToTop();
  }
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
  if (m_pViewActive == NULL) {
    CView* pView = GetFirstPaneView();
    if (pView != NULL)
      SetActiveView(pView, FALSE);
  }
  SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
  OnUpdateFrameTitle(TRUE);
  if (bMakeVisible) {
    int nCmdShow = -1;
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this) {
      nCmdShow = pApp->m_nCmdShow;   // the program's show state applies to its first window
      pApp->m_nCmdShow = -1;
    }
    ActivateFrame(nCmdShow);
    RecalcLayout();
  }
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
  CDocument* pDoc = GetActiveDocument();
  if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) && pDoc != NULL &&
      !pDoc->GetTitle().IsEmpty())
    SetWindowText(pDoc->GetTitle() + " - " + m_strTitle);
  else
    SetWindowText(m_strTitle);
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
  CView* pViewOld = m_pViewActive;
  if (pViewNew == pViewOld)
    return;
  m_pViewActive = pViewNew;
  if (bNotify) {
    if (pViewOld != NULL)
      pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    if (pViewNew != NULL)
      pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
  }
}

CDocument* CFrameWnd::GetActiveDocument()
{
  if (m_pViewActive != NULL)
    return m_pViewActive->GetDocument();
  // Before a view was activated: the document of the first pane's view.
  CView* pView = GetFirstPaneView();
  return pView ? pView->GetDocument() : NULL;
}

CView* CFrameWnd::GetFirstPaneView() const
{
  // A splitter in the first pane holds its own first pane under the same id.
  for (HWND hWnd = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST); hWnd != NULL;
       hWnd = ::GetDlgItem(hWnd, AFX_IDW_PANE_FIRST)) {
    CView* pView = DYNAMIC_DOWNCAST(CView, CWnd::FromHandlePermanent(hWnd));
    if (pView != NULL)
      return pView;
  }
  return NULL;
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
  if (m_pViewActive != NULL && m_pViewActive->m_hWnd != NULL)
    m_pViewActive->SetFocus();
  else
    CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnClose()
{
  DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
  m_pViewActive = NULL;
  // The menu loaded with the frame goes with it even when it was taken off the window.
  if (m_hMenuDefault != NULL && ::GetMenu(m_hWnd) == m_hMenuDefault)
    m_hMenuDefault = NULL;   // destroyed with the window
  CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy()
{
  delete this;
}

// ----------------------------------------------------------------------------- CControlBar

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
  ON_MESSAGE(WM_NCCALCSIZE, OnNcCalcSize)
  ON_MESSAGE(WM_NCPAINT, OnNcPaint)
END_MESSAGE_MAP()

CControlBar::CControlBar() : m_dwStyle(0) {}

CRect CControlBar::GetBorderSizes() const
{
  return CRect((m_dwStyle & CBRS_BORDER_LEFT) ? 2 : 0, (m_dwStyle & CBRS_BORDER_TOP) ? 2 : 0,
               (m_dwStyle & CBRS_BORDER_RIGHT) ? 2 : 0, (m_dwStyle & CBRS_BORDER_BOTTOM) ? 2 : 0);
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
  CRect rectBorder = GetBorderSizes();
  CSize size(m_sizeDefault.cx + rectBorder.left + rectBorder.right,
             m_sizeDefault.cy + rectBorder.top + rectBorder.bottom);
  if (bStretch) {
    if (bHorz)
      size.cx = 32767;
    else
      size.cy = 32767;
  }
  return size;
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
  CWnd* pParent = GetParent();
  return pParent != NULL && pParent->IsFrameWnd() ? static_cast<CFrameWnd*>(pParent) : NULL;
}

LRESULT CControlBar::OnNcCalcSize(WPARAM wParam, LPARAM lParam)
{
  LRESULT lResult = Default();
  CRect rectBorder = GetBorderSizes();
  RECT* pRect = reinterpret_cast<RECT*>(lParam);   // the first rectangle in both forms
  pRect->left += rectBorder.left;
  pRect->top += rectBorder.top;
  pRect->right -= rectBorder.right;
  pRect->bottom -= rectBorder.bottom;
  if (pRect->bottom < pRect->top)
    pRect->bottom = pRect->top;
  if (pRect->right < pRect->left)
    pRect->right = pRect->left;
  return lResult;
}

LRESULT CControlBar::OnNcPaint(WPARAM wParam, LPARAM lParam)
{
  LRESULT lResult = Default();
  CRect rectBorder = GetBorderSizes();
  if (rectBorder.IsRectNull())
    return lResult;
  CRect rect;
  ::GetWindowRect(m_hWnd, &rect);
  rect.OffsetRect(-rect.left, -rect.top);
  HDC hDC = ::GetWindowDC(m_hWnd);
  HBRUSH hShadow = ::GetSysColorBrush(COLOR_BTNSHADOW);
  HBRUSH hLight = ::GetSysColorBrush(COLOR_BTNHIGHLIGHT);
  RECT r;
  // Each edge is an etched line: shadow on the outside, highlight inside.
  if (rectBorder.top) {
    ::SetRect(&r, rect.left, rect.top, rect.right, rect.top + 1);
    ::FillRect(hDC, &r, hShadow);
    ::SetRect(&r, rect.left, rect.top + 1, rect.right, rect.top + 2);
    ::FillRect(hDC, &r, hLight);
  }
  if (rectBorder.bottom) {
    ::SetRect(&r, rect.left, rect.bottom - 2, rect.right, rect.bottom - 1);
    ::FillRect(hDC, &r, hShadow);
    ::SetRect(&r, rect.left, rect.bottom - 1, rect.right, rect.bottom);
    ::FillRect(hDC, &r, hLight);
  }
  if (rectBorder.left) {
    ::SetRect(&r, rect.left, rect.top, rect.left + 1, rect.bottom);
    ::FillRect(hDC, &r, hShadow);
    ::SetRect(&r, rect.left + 1, rect.top, rect.left + 2, rect.bottom);
    ::FillRect(hDC, &r, hLight);
  }
  if (rectBorder.right) {
    ::SetRect(&r, rect.right - 2, rect.top, rect.right - 1, rect.bottom);
    ::FillRect(hDC, &r, hShadow);
    ::SetRect(&r, rect.right - 1, rect.top, rect.right, rect.bottom);
    ::FillRect(hDC, &r, hLight);
  }
  ::ReleaseDC(m_hWnd, hDC);
  return lResult;
}

// ------------------------------------------------------------------------------ CDialogBar

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

CDialogBar::CDialogBar() {}

BOOL CDialogBar::Create(CWnd* pParentWnd, LPCSTR lpszTemplateName, UINT nStyle, UINT nID)
{
  m_dwStyle = nStyle;
  if (!AfxCreateChildDialog(this, lpszTemplateName, pParentWnd))
    return FALSE;
  // The template's size (from dialog units) is the bar's own; the borders come on top.
  CRect rect;
  ::GetWindowRect(m_hWnd, &rect);
  m_sizeDefault = rect.Size();
  SetDlgCtrlID(nID);
  // Let the new border widths take effect before the bar is placed.
  ::SetWindowPos(m_hWnd, NULL, 0, 0, m_sizeDefault.cx, m_sizeDefault.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_FRAMECHANGED);
  ::ShowWindow(m_hWnd, SW_SHOWNA);
  if (CFrameWnd* pFrame = GetDockingFrame())
    pFrame->RecalcLayout();
  return TRUE;
}

BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
  if (CControlBar::OnCommand(wParam, lParam))
    return TRUE;
  CWnd* pOwner = GetParent();
  if (pOwner == NULL)
    return FALSE;
  pOwner->SendMessage(WM_COMMAND, wParam, lParam);
  return TRUE;
}
