// CMenu: menu handles bound to their objects (so owner-drawn items reach them), loading from
// resources and tracking popups.
#include "afx/AfxMenu.h"
#include "afx/AfxApp.h"
#include "afx/AfxState.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::~CMenu()
{
  if (!m_bTemporary)
    DestroyMenu();
}

HMENU CMenu::GetSafeHmenu() const
{
  return this == NULL ? NULL : m_hMenu;
}

CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu)
{
  return hMenu == NULL ? NULL : static_cast<CMenu*>(AfxMapLookup(hMenu, AFX_MAP_MENU));
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
  if (hMenu == NULL)
    return NULL;
  CMenu* pMenu = FromHandlePermanent(hMenu);
  if (pMenu != NULL)
    return pMenu;
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  auto it = pState->m_tempMenu.find(hMenu);
  if (it != pState->m_tempMenu.end())
    return static_cast<CMenu*>(it->second);
  pMenu = new CMenu;
  pMenu->m_hMenu = hMenu;
  pMenu->m_bTemporary = TRUE;
  pState->m_tempMenu[hMenu] = pMenu;
  return pMenu;
}

BOOL CMenu::Attach(HMENU hMenu)
{
  if (hMenu == NULL)
    return FALSE;
  m_hMenu = hMenu;
  AfxMapAdd(hMenu, this, AFX_MAP_MENU);
  return TRUE;
}

HMENU CMenu::Detach()
{
  HMENU hMenu = m_hMenu;
  if (hMenu != NULL && FromHandlePermanent(hMenu) == this)
    AfxMapRemove(hMenu, AFX_MAP_MENU);
  m_hMenu = NULL;
  return hMenu;
}

BOOL CMenu::DestroyMenu()
{
  if (m_hMenu == NULL)
    return FALSE;
  return ::DestroyMenu(Detach());
}

BOOL CMenu::LoadMenu(LPCSTR lpszResourceName)
{
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_MENU);
  return Attach(::LoadMenu(hInst, lpszResourceName));
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
  int nLen = ::GetMenuString(m_hMenu, nIDItem, NULL, 0, nFlags);
  nLen = ::GetMenuString(m_hMenu, nIDItem, rString.GetBuffer(nLen), nLen + 1, nFlags);
  rString.ReleaseBuffer(nLen > 0 ? nLen : 0);
  return rString.GetLength();
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  HMENU hOldTracking = pState->m_hTrackingMenu;
  pState->m_hTrackingMenu = m_hMenu;
  BOOL bResult = ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), lpRect);
  pState->m_hTrackingMenu = hOldTracking;
  return bResult;
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}
void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}

HMENU AfxGetTrackingMenu()
{
  return AfxGetThreadState()->m_hTrackingMenu;
}
