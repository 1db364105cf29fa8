// CHtmlCtrl: creation over a static placeholder and plain-window destroy and activation.
#include "controls/HtmlCtrl.h"

BEGIN_MESSAGE_MAP(CHtmlCtrl, CFixHtmlView)
  ON_WM_DESTROY()
  ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

BOOL CHtmlCtrl::CreateOverStatic(UINT nID, CWnd* pParent)
{
  if (pParent == NULL || pParent->m_hWnd == NULL)
    return FALSE;
  HWND hStatic = ::GetDlgItem(pParent->m_hWnd, nID);
  if (hStatic == NULL)
    return FALSE;
  CRect rect;
  ::GetWindowRect(hStatic, &rect);
  ::MapWindowPoints(NULL, pParent->m_hWnd, (LPPOINT)&rect, 2);
  ::DestroyWindow(hStatic);
  return Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rect, pParent, nID, NULL);
}

void CHtmlCtrl::OnDestroy()
{
  CWnd::OnDestroy();
}

int CHtmlCtrl::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
  return CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
}
