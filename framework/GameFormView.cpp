// The pane base: last client size, hiding controls through the skin library, the one-pixel
// overlap of the splitter cell.
#include "framework/GameFormView.h"

#include "framework/GameApp.h"
#include "framework/GameSkinLibrary.h"

IMPLEMENT_DYNAMIC(CGameFormView, CFormView)

BEGIN_MESSAGE_MAP(CGameFormView, CFormView)
  ON_WM_WINDOWPOSCHANGING()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
END_MESSAGE_MAP()

CGameFormView::CGameFormView(UINT nIDTemplate) : CFormView(nIDTemplate) {}

CGameFormView::~CGameFormView()
{
  // The DC goes first: a bitmap still selected into it could not be deleted and would leak.
  m_dcMemory.DeleteDC();
  m_bmpBack.DeleteObject();
}

void CGameFormView::ShowControl(CWnd* pControl, int nCmdShow)
{
  if (pControl == NULL || pControl->GetSafeHwnd() == NULL) return;
  // The library keeps a background and a dialog flag per window; it must drop them before
  // the window disappears.
  if (nCmdShow == SW_HIDE) CSkinLibrary::ControlHidden(pControl->GetSafeHwnd());
  pControl->ShowWindow(nCmdShow);
}

void CGameFormView::Redraw()
{
  if (m_hWnd == NULL) return;
  Invalidate(TRUE);
  UpdateWindow();
}

CGameApp* CGameFormView::GetApp()
{
  return GetGameApp();
}

BOOL CGameFormView::StoreClientSize(UINT nType, int cx, int cy)
{
  return m_size.Update(cx, cy);
}

void CGameFormView::OnSize(UINT nType, int cx, int cy)
{
  StoreClientSize(nType, cx, cy);
}

void CGameFormView::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
  CFormView::OnWindowPosChanging(lpwndpos);
  int x = lpwndpos->x, y = lpwndpos->y, cx = lpwndpos->cx, cy = lpwndpos->cy;
  GrowPanePlacement(&x, &y, &cx, &cy);
  lpwndpos->x = x;
  lpwndpos->y = y;
  lpwndpos->cx = cx;
  lpwndpos->cy = cy;
}

BOOL CGameFormView::OnEraseBkgnd(CDC* pDC)
{
  return TRUE;
}
