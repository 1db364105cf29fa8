// Message dispatch: the map walk from a class to its bases, typed calls of the handlers,
// command routing (ON_COMMAND matches code 0 only) and reflection of control notifications,
// colour requests and owner-draw messages to the control's (or menu's) own object.
#include "afx/AfxApp.h"
#include "afx/AfxMenu.h"
#include "afx/AfxState.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
  static const AFX_MSGMAP_ENTRY _messageEntries[] = {{0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0}};
  static const AFX_MSGMAP messageMap = {NULL, &_messageEntries[0]};
  return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
  return GetThisMessageMap();
}

// The first entry for a message (nCode and nID 0), most derived class first.
static const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMsg)
{
  for (; pMap != NULL; pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL)
    for (const AFX_MSGMAP_ENTRY* p = pMap->lpEntries; p->nSig != AfxSig_end; p++)
      if (p->nMessage == nMsg && p->nCode == 0 && p->nID == 0)
        return p;
  return NULL;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
  UINT nMsg = HIWORD(nCode);
  nCode = LOWORD(nCode);
  if (nMsg == 0)
    nMsg = WM_COMMAND;
  for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != NULL;
       pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL) {
    for (const AFX_MSGMAP_ENTRY* p = pMap->lpEntries; p->nSig != AfxSig_end; p++) {
      if (p->nMessage != nMsg || p->nCode != (UINT)nCode || nID < p->nID || nID > p->nLastID)
        continue;
      if (pHandlerInfo != NULL) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pmf = p->pfn;
        return TRUE;
      }
      AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(pExtra);
      switch (p->nSig) {
      case AfxSigCmd_v:
        (this->*AfxMsgFromPMSG<void (CCmdTarget::*)()>(p->pfn))();
        return TRUE;
      case AfxSigCmd_b:
        return (this->*AfxMsgFromPMSG<BOOL (CCmdTarget::*)()>(p->pfn))();
      case AfxSigCmd_RANGE:
        (this->*AfxMsgFromPMSG<void (CCmdTarget::*)(UINT)>(p->pfn))(nID);
        return TRUE;
      case AfxSigNotify_v:
        (this->*AfxMsgFromPMSG<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(p->pfn))(
          pNotify->pNMHDR, pNotify->pResult);
        return TRUE;
      case AfxSigNotify_b:
        return (this->*AfxMsgFromPMSG<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(p->pfn))(
          pNotify->pNMHDR, pNotify->pResult);
      default:
        break;
      }
    }
  }
  return FALSE;
}

// ---- CWnd's own map: colour requests and owner drawing always pass through it ------------

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
  ON_WM_CTLCOLOR()
  ON_WM_DRAWITEM()
  ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
  UINT nID = LOWORD(wParam);
  HWND hWndCtrl = (HWND)lParam;
  int nCode = HIWORD(wParam);
  if (hWndCtrl == NULL) {
    if (nCode == 1)  // an accelerator: the same as the menu command
      nCode = CN_COMMAND;
  } else if (ReflectLastMsg(hWndCtrl)) {
    return TRUE;  // the control handled its own notification
  }
  return OnCmdMsg(nID, nCode, NULL, NULL);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  NMHDR* pNMHDR = (NMHDR*)lParam;
  if (ReflectLastMsg(pNMHDR->hwndFrom, pResult))
    return TRUE;
  AFX_NOTIFY notify = {pResult, pNMHDR};
  return OnCmdMsg((UINT)pNMHDR->idFrom, MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, NULL);
}

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
  CWnd* pWnd = FromHandlePermanent(hWndChild);
  if (pWnd == NULL)
    return FALSE;
  const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
  return pWnd->OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  switch (message) {
  case WM_COMMAND: {
    // The control's own map, not the routing of derived OnCmdMsg (frames, views).
    if (CCmdTarget::OnCmdMsg(0, MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND), NULL, NULL)) {
      if (pResult != NULL)
        *pResult = 1;
      return TRUE;
    }
    return FALSE;
  }
  case WM_NOTIFY: {
    NMHDR* pNMHDR = (NMHDR*)lParam;
    LRESULT lResult = 0;
    AFX_NOTIFY notify = {pResult != NULL ? pResult : &lResult, pNMHDR};
    return CCmdTarget::OnCmdMsg(0, MAKELONG(pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, NULL);
  }
  case WM_CTLCOLORMSGBOX:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX:
  case WM_CTLCOLORBTN:
  case WM_CTLCOLORDLG:
  case WM_CTLCOLORSCROLLBAR:
  case WM_CTLCOLORSTATIC: {
    const AFX_MSGMAP_ENTRY* p = AfxFindMessageEntry(GetMessageMap(), WM_REFLECT_BASE + WM_CTLCOLOR);
    if (p == NULL)
      return FALSE;
    HBRUSH hbr = (this->*AfxMsgFromPMSG<HBRUSH (CWnd::*)(CDC*, UINT)>(p->pfn))(
      CDC::FromHandle((HDC)wParam), message - WM_CTLCOLORMSGBOX);
    if (hbr == NULL)
      return FALSE;  // the parent chooses the colours
    if (pResult != NULL)
      *pResult = (LRESULT)hbr;
    return TRUE;
  }
  default:
    return OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
  }
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  LRESULT lResult = 0;
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam))
      return FALSE;
    lResult = 1;
    if (pResult != NULL)
      *pResult = lResult;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    NMHDR* pNMHDR = (NMHDR*)lParam;
    if (pNMHDR->hwndFrom == NULL || !OnNotify(wParam, lParam, &lResult))
      return FALSE;
    if (pResult != NULL)
      *pResult = lResult;
    return TRUE;
  }

  UINT nCtlType = 0;
  UINT nMapMsg = message;
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    nCtlType = message - WM_CTLCOLORMSGBOX;
    nMapMsg = WM_CTLCOLOR;
  }
  const AFX_MSGMAP_ENTRY* p = AfxFindMessageEntry(GetMessageMap(), nMapMsg);
  if (p == NULL)
    return FALSE;

  AFX_PMSG pfn = p->pfn;
  switch (p->nSig) {
  case AfxSig_lwl:
    lResult = (this->*AfxMsgFromPMSG<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
    break;
  case AfxSig_vv:
    (this->*AfxMsgFromPMSG<void (CWnd::*)()>(pfn))();
    break;
  case AfxSig_is:
    lResult = (this->*AfxMsgFromPMSG<int (CWnd::*)(LPCREATESTRUCT)>(pfn))((LPCREATESTRUCT)lParam);
    break;
  case AfxSig_vwii:
    (this->*AfxMsgFromPMSG<void (CWnd::*)(UINT, int, int)>(pfn))(
      (UINT)wParam, (short)LOWORD(lParam), (short)HIWORD(lParam));
    break;
  case AfxSig_vt:
    (this->*AfxMsgFromPMSG<void (CWnd::*)(UINT_PTR)>(pfn))((UINT_PTR)wParam);
    break;
  case AfxSig_vw:
    (this->*AfxMsgFromPMSG<void (CWnd::*)(UINT)>(pfn))((UINT)wParam);
    break;
  case AfxSig_wp:
    lResult = (this->*AfxMsgFromPMSG<UINT (CWnd::*)(CPoint)>(pfn))(CPoint(lParam));
    break;
  case AfxSig_bD:
    lResult = (this->*AfxMsgFromPMSG<BOOL (CWnd::*)(CDC*)>(pfn))(CDC::FromHandle((HDC)wParam));
    break;
  case AfxSig_hDWw:
    lResult = (LRESULT)(this->*AfxMsgFromPMSG<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(pfn))(
      CDC::FromHandle((HDC)wParam), CWnd::FromHandle((HWND)lParam), nCtlType);
    break;
  case AfxSig_vwp:
    (this->*AfxMsgFromPMSG<void (CWnd::*)(UINT, CPoint)>(pfn))((UINT)wParam, CPoint(lParam));
    break;
  case AfxSig_bWww:
    lResult = (this->*AfxMsgFromPMSG<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(
      CWnd::FromHandle((HWND)wParam), (short)LOWORD(lParam), HIWORD(lParam));
    break;
  case AfxSig_vW:
    (this->*AfxMsgFromPMSG<void (CWnd::*)(CWnd*)>(pfn))(CWnd::FromHandle((HWND)wParam));
    break;
  case AfxSig_vWp:
    (this->*AfxMsgFromPMSG<void (CWnd::*)(CWnd*, CPoint)>(pfn))(CWnd::FromHandle((HWND)wParam), CPoint(lParam));
    break;
  case AfxSig_vbw:
    (this->*AfxMsgFromPMSG<void (CWnd::*)(BOOL, UINT)>(pfn))((BOOL)wParam, (UINT)lParam);
    break;
  case AfxSig_vPOS:
    (this->*AfxMsgFromPMSG<void (CWnd::*)(WINDOWPOS*)>(pfn))((WINDOWPOS*)lParam);
    break;
  case AfxSig_lp:
    lResult = (this->*AfxMsgFromPMSG<LRESULT (CWnd::*)(CPoint)>(pfn))(CPoint(lParam));
    break;
  case AfxSig_iWww:
    lResult = (this->*AfxMsgFromPMSG<int (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(
      CWnd::FromHandle((HWND)wParam), (short)LOWORD(lParam), HIWORD(lParam));
    break;
  case AfxSig_bWCDS:
    lResult = (this->*AfxMsgFromPMSG<BOOL (CWnd::*)(CWnd*, COPYDATASTRUCT*)>(pfn))(
      CWnd::FromHandle((HWND)wParam), (COPYDATASTRUCT*)lParam);
    break;
  case AfxSig_wv:
    lResult = (this->*AfxMsgFromPMSG<UINT (CWnd::*)()>(pfn))();
    break;
  case AfxSig_vb:
    (this->*AfxMsgFromPMSG<void (CWnd::*)(BOOL)>(pfn))((BOOL)wParam);
    break;
  case AfxSig_vwWb:
    (this->*AfxMsgFromPMSG<void (CWnd::*)(UINT, CWnd*, BOOL)>(pfn))(
      LOWORD(wParam), CWnd::FromHandle((HWND)lParam), HIWORD(wParam) != 0);
    break;
  case AfxSig_vMIS:
    (this->*AfxMsgFromPMSG<void (CWnd::*)(int, LPMEASUREITEMSTRUCT)>(pfn))(
      (int)wParam, (LPMEASUREITEMSTRUCT)lParam);
    lResult = TRUE;
    break;
  case AfxSig_vDIS:
    (this->*AfxMsgFromPMSG<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(pfn))((int)wParam, (LPDRAWITEMSTRUCT)lParam);
    lResult = TRUE;
    break;
  case AfxSig_vwww:
    (this->*AfxMsgFromPMSG<void (CWnd::*)(UINT, UINT, UINT)>(pfn))(
      (UINT)wParam, LOWORD(lParam), HIWORD(lParam));
    break;
  default:
    return FALSE;
  }
  if (pResult != NULL)
    *pResult = lResult;
  return TRUE;
}

// ---- default handlers ---------------------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return (int)Default(); }
BOOL CWnd::OnCopyData(CWnd*, COPYDATASTRUCT*) { return (BOOL)Default(); }
void CWnd::OnClose() { Default(); }
UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
  LRESULT lResult;
  if (pWnd != NULL && pWnd->m_hWnd != NULL && ReflectLastMsg(pWnd->m_hWnd, &lResult))
    return (HBRUSH)lResult;
  return (HBRUSH)Default();
}

// The popup (or one of its submenus) that holds the item id, searched depth first.
static HMENU FindMenuOfItem(HMENU hMenu, UINT nID)
{
  int nCount = ::GetMenuItemCount(hMenu);
  for (int i = 0; i < nCount; i++) {
    HMENU hSub = ::GetSubMenu(hMenu, i);
    if (hSub != NULL) {
      if ((UINT_PTR)hSub == nID)
        return hMenu;
      HMENU hFound = FindMenuOfItem(hSub, nID);
      if (hFound != NULL)
        return hFound;
    } else if (::GetMenuItemID(hMenu, i) == nID) {
      return hMenu;
    }
  }
  return NULL;
}

// The menu object of an owner-drawn item: the object of the (sub)menu that holds it, else
// the nearest attached parent menu, searched in the tracked popup and then the window's menu.
static CMenu* FindMenuObjectOfItem(HWND hWnd, UINT nID)
{
  HMENU hRoots[2] = {AfxGetTrackingMenu(), ::GetMenu(hWnd)};
  for (HMENU hRoot : hRoots) {
    if (hRoot == NULL || !::IsMenu(hRoot))
      continue;
    HMENU hMenu = FindMenuOfItem(hRoot, nID);
    if (hMenu == NULL)
      continue;
    if (CMenu* pMenu = CMenu::FromHandlePermanent(hMenu))
      return pMenu;
    if (CMenu* pMenu = CMenu::FromHandlePermanent(hRoot))
      return pMenu;
  }
  return NULL;
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMIS)
{
  if (lpMIS->CtlType == ODT_MENU) {
    if (CMenu* pMenu = FindMenuObjectOfItem(m_hWnd, lpMIS->itemID)) {
      pMenu->MeasureItem(lpMIS);
      return;
    }
  } else {
    CWnd* pChild = FromHandlePermanent(::GetDlgItem(m_hWnd, lpMIS->CtlID));
    if (pChild != NULL && pChild->OnChildNotify(WM_MEASUREITEM, (WPARAM)nIDCtl, (LPARAM)lpMIS, NULL))
      return;
  }
  Default();
}

void CWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDIS)
{
  if (lpDIS->CtlType == ODT_MENU) {
    CMenu* pMenu = CMenu::FromHandlePermanent((HMENU)lpDIS->hwndItem);
    if (pMenu == NULL)
      pMenu = FindMenuObjectOfItem(m_hWnd, lpDIS->itemID);
    if (pMenu != NULL) {
      pMenu->DrawItem(lpDIS);
      return;
    }
  } else if (ReflectLastMsg(lpDIS->hwndItem)) {
    return;
  }
  Default();
}
