// CWnd: the handle map, binding windows to their objects at creation (a CBT hook on this
// thread while CreateWindowEx runs), our window procedure and the window's member calls.
#include "afx/AfxApp.h"
#include "afx/AfxControls.h"
#include "afx/AfxMenu.h"
#include "afx/AfxState.h"

#include <cstdio>
#include <string>
#include <unordered_set>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

// ---- thread state and handle maps -------------------------------------------------------

static thread_local AFX_THREAD_STATE* t_pThreadState = NULL;

AFX_THREAD_STATE* AfxGetThreadState()
{
  if (t_pThreadState == NULL) {
    t_pThreadState = new AFX_THREAD_STATE();
    t_pThreadState->m_pCurrentWinThread = NULL;
    t_pThreadState->m_pWndInit = NULL;
    t_pThreadState->m_hHookOldCbtFilter = NULL;
    t_pThreadState->m_nHookCount = 0;
    t_pThreadState->m_lastSentMsg = MSG();
    t_pThreadState->m_pDispatch = NULL;
    t_pThreadState->m_hTrackingMenu = NULL;
  }
  return t_pThreadState;
}

void AfxTermThreadState()
{
  if (t_pThreadState == NULL)
    return;
  AfxDeleteTempMapsNow();
  delete t_pThreadState;
  t_pThreadState = NULL;
}

namespace {
struct CPermanentMap
{
  CRITICAL_SECTION m_cs;
  std::unordered_map<HANDLE, CObject*> m_map[2];
  CPermanentMap() { InitializeCriticalSection(&m_cs); }
};
CPermanentMap& PermanentMap()
{
  static CPermanentMap* pMap = new CPermanentMap;  // lives to the end of the process
  return *pMap;
}
}  // namespace

void AfxMapAdd(HANDLE h, CObject* pObject, int nKind)
{
  CPermanentMap& map = PermanentMap();
  EnterCriticalSection(&map.m_cs);
  map.m_map[nKind][h] = pObject;
  LeaveCriticalSection(&map.m_cs);
}

void AfxMapRemove(HANDLE h, int nKind)
{
  CPermanentMap& map = PermanentMap();
  EnterCriticalSection(&map.m_cs);
  map.m_map[nKind].erase(h);
  LeaveCriticalSection(&map.m_cs);
}

CObject* AfxMapLookup(HANDLE h, int nKind)
{
  CPermanentMap& map = PermanentMap();
  EnterCriticalSection(&map.m_cs);
  auto it = map.m_map[nKind].find(h);
  CObject* pObject = it == map.m_map[nKind].end() ? NULL : it->second;
  LeaveCriticalSection(&map.m_cs);
  return pObject;
}

void AfxDeleteTempMaps()
{
  // A modal loop inside a handler is idle too, but the handlers below it may still hold
  // temporaries (a CDC* of their message, for example): only the outermost loop frees them.
  if (AfxGetThreadState()->m_pDispatch == NULL)
    AfxDeleteTempMapsNow();
}

void AfxDeleteTempMapsNow()
{
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  // Each wrapper lets go of its handle first, so that deleting it frees nothing real.
  for (auto& entry : pState->m_tempWnd) {
    CWnd* pWnd = static_cast<CWnd*>(entry.second);
    pWnd->m_hWnd = NULL;
    delete pWnd;
  }
  for (auto& entry : pState->m_tempMenu) {
    CMenu* pMenu = static_cast<CMenu*>(entry.second);
    pMenu->m_hMenu = NULL;
    delete pMenu;
  }
  for (auto& entry : pState->m_tempDC) {
    CDC* pDC = static_cast<CDC*>(entry.second);
    pDC->m_hDC = pDC->m_hAttribDC = NULL;
    delete pDC;
  }
  for (auto& entry : pState->m_tempGdi) {
    CGdiObject* pObject = static_cast<CGdiObject*>(entry.second);
    pObject->m_hObject = NULL;
    delete pObject;
  }
  for (auto& entry : pState->m_tempImageList) {
    CImageList* pList = static_cast<CImageList*>(entry.second);
    pList->m_hImageList = NULL;
    delete pList;
  }
  pState->m_tempImageList.clear();
  pState->m_tempWnd.clear();
  pState->m_tempMenu.clear();
  pState->m_tempDC.clear();
  pState->m_tempGdi.clear();
}

// ---- binding at creation ------------------------------------------------------------------

static BOOL IsImeWindow(HWND hWnd)
{
  char szClass[32];
  if (::GetClassNameA(hWnd, szClass, sizeof(szClass)) == 0)
    return FALSE;
  return lstrcmpiA(szClass, "IME") == 0 || lstrcmpiA(szClass, "MSCTFIME UI") == 0;
}

// The window's own procedure, kept with the window too: a window that is unbound from its
// object without being given its procedure back (Detach) still works through it.
static const char kSuperProp[] = "VornAfxSuper";

static void AfxSubclassProc(CWnd* pWnd, HWND hWnd)
{
  WNDPROC pfnOld = (WNDPROC)::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxWndProc);
  if (pfnOld != AfxWndProc) {
    pWnd->m_pfnSuper = pfnOld;
    ::SetPropA(hWnd, kSuperProp, (HANDLE)pfnOld);
  }
}

static LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (code == HCBT_CREATEWND && pState->m_pWndInit != NULL && !IsImeWindow((HWND)wParam)) {
    // The first window made since CreateEx/CreateDlgIndirect started is the object's window:
    // bind it now, before WM_NCCREATE, so that every message reaches the object.
    CWnd* pWndInit = pState->m_pWndInit;
    pState->m_pWndInit = NULL;
    HWND hWnd = (HWND)wParam;
    pWndInit->Attach(hWnd);
    pWndInit->PreSubclassWindow();
    AfxSubclassProc(pWndInit, hWnd);
  }
  return ::CallNextHookEx(pState->m_hHookOldCbtFilter, code, wParam, lParam);
}

void AfxHookWindowCreate(CWnd* pWnd)
{
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (pState->m_nHookCount++ == 0)
    pState->m_hHookOldCbtFilter =
      ::SetWindowsHookExA(WH_CBT, AfxCbtFilterHook, NULL, ::GetCurrentThreadId());
  pState->m_pWndInit = pWnd;
}

BOOL AfxUnhookWindowCreate()
{
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  if (--pState->m_nHookCount == 0 && pState->m_hHookOldCbtFilter != NULL) {
    ::UnhookWindowsHookEx(pState->m_hHookOldCbtFilter);
    pState->m_hHookOldCbtFilter = NULL;
  }
  if (pState->m_pWndInit != NULL) {
    pState->m_pWndInit = NULL;
    return FALSE;
  }
  return TRUE;
}

// ---- our window procedure -----------------------------------------------------------------

// The window is gone: the thread's main window pointer is cleared (ending its loop), the
// original procedure is put back and the object is unbound. PostNcDestroy follows once no
// handler of the object is running any more.
static void AfxWindowGone(CWnd* pWnd, HWND hWnd)
{
  CWinThread* pThread = AfxGetThread();
  if (pThread != NULL && pThread->m_pMainWnd == pWnd) {
    pThread->m_pMainWnd = NULL;
    AfxPostQuitMessage(0);
  }
  CWinApp* pApp = AfxGetApp();
  if (pApp != NULL && pApp != pThread && pApp->m_pMainWnd == pWnd)
    pApp->m_pMainWnd = NULL;
  if (pWnd->m_pfnSuper != NULL && (WNDPROC)::GetWindowLongPtrA(hWnd, GWLP_WNDPROC) == AfxWndProc)
    ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)pWnd->m_pfnSuper);
  ::RemovePropA(hWnd, kSuperProp);
  pWnd->Detach();
  pWnd->m_bPendingNcDestroy = TRUE;
}

// Whether a message of the object is still being handled further out on this thread.
static BOOL AfxIsDispatching(const AFX_DISPATCH* pDispatch, const CWnd* pWnd)
{
  for (; pDispatch != NULL; pDispatch = pDispatch->pOuter)
    if (pDispatch->pWnd == pWnd)
      return TRUE;
  return FALSE;
}

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  MSG oldMsg = pState->m_lastSentMsg;
  pState->m_lastSentMsg.hwnd = hWnd;
  pState->m_lastSentMsg.message = nMsg;
  pState->m_lastSentMsg.wParam = wParam;
  pState->m_lastSentMsg.lParam = lParam;

  AFX_DISPATCH dispatch = {pWnd, pState->m_pDispatch};
  pState->m_pDispatch = &dispatch;
  LRESULT lResult;
  CWinApp* pApp = AfxGetApp();
  if (nMsg == WM_SETCURSOR && pApp != NULL && pApp->m_nWaitCursorCount > 0 &&
      pApp->m_nThreadID == ::GetCurrentThreadId()) {
    pApp->DoWaitCursor(0);  // a request is running: keep the hourglass
    lResult = TRUE;
  } else {
    lResult = pWnd->WindowProc(nMsg, wParam, lParam);
  }
  // The handler may have deleted the object: its owner went away with it (a control of a pane
  // whose click closed the frame, for one). Then nothing of it is touched any more; its
  // destructor has unbound its window already.
  BOOL bAlive = dispatch.pWnd != NULL;
  if (bAlive && nMsg == WM_NCDESTROY)
    AfxWindowGone(pWnd, hWnd);
  pState->m_lastSentMsg = oldMsg;
  pState->m_pDispatch = dispatch.pOuter;

  if (bAlive && pWnd->m_bPendingNcDestroy && !AfxIsDispatching(pState->m_pDispatch, pWnd)) {
    pWnd->m_bPendingNcDestroy = FALSE;
    pWnd->PostNcDestroy();  // may delete the object: nothing of it is touched afterwards
  }
  return lResult;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == NULL) {
    WNDPROC pfnSuper = (WNDPROC)::GetPropA(hWnd, kSuperProp);
    if (pfnSuper != NULL)
      return ::CallWindowProcA(pfnSuper, hWnd, nMsg, wParam, lParam);
    return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
  }
  return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

// ---- window classes -----------------------------------------------------------------------

BOOL AfxRegisterClass(WNDCLASS* lpWndClass)
{
  WNDCLASS wndcls;
  if (::GetClassInfo(lpWndClass->hInstance, lpWndClass->lpszClassName, &wndcls))
    return TRUE;
  return ::RegisterClass(lpWndClass) != 0;
}

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
  static CRITICAL_SECTION* s_pcs = [] {
    CRITICAL_SECTION* pcs = new CRITICAL_SECTION;
    InitializeCriticalSection(pcs);
    return pcs;
  }();
  static std::unordered_set<std::string>* s_pNames = new std::unordered_set<std::string>;

  HINSTANCE hInst = AfxGetInstanceHandle();
  char szName[96];
  snprintf(szName, sizeof(szName), "Afx:%p:%x:%p:%p:%p", (void*)hInst, nClassStyle,
           (void*)hCursor, (void*)hbrBackground, (void*)hIcon);
  WNDCLASS wndcls = {};
  wndcls.style = nClassStyle;
  wndcls.lpfnWndProc = ::DefWindowProcA;
  wndcls.hInstance = hInst;
  wndcls.hIcon = hIcon;
  wndcls.hCursor = hCursor;
  wndcls.hbrBackground = hbrBackground;
  wndcls.lpszClassName = szName;
  if (!AfxRegisterClass(&wndcls))
    return NULL;
  EnterCriticalSection(s_pcs);
  LPCSTR pszName = s_pNames->insert(szName).first->c_str();  // nodes never move
  LeaveCriticalSection(s_pcs);
  return pszName;
}

// ---- CWnd ---------------------------------------------------------------------------------

CWnd::CWnd()
  : m_hWnd(NULL), m_pfnSuper(NULL), m_nModalResult(0), m_nFlags(0),
    m_bPendingNcDestroy(FALSE), m_bTemporary(FALSE)
{
}

CWnd::CWnd(HWND hWnd) : CWnd()
{
  m_hWnd = hWnd;
}

CWnd::~CWnd()
{
  // Messages of this object still being handled on this thread must not reach it again.
  for (AFX_DISPATCH* p = AfxGetThreadState()->m_pDispatch; p != NULL; p = p->pOuter)
    if (p->pWnd == this)
      p->pWnd = NULL;
  if (m_hWnd == NULL || m_bTemporary || FromHandlePermanent(m_hWnd) != this)
    return;
  DestroyWindow();
  if (m_hWnd != NULL) {
    // Not destroyed (a window of another thread): unbind it so that no message can reach
    // this object any more, and give the window its own procedure back.
    if (m_pfnSuper != NULL)
      ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    ::RemovePropA(m_hWnd, kSuperProp);
    Detach();
  }
}

HWND CWnd::GetSafeHwnd() const
{
  return this == NULL ? NULL : m_hWnd;
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
  return hWnd == NULL ? NULL : static_cast<CWnd*>(AfxMapLookup(hWnd, AFX_MAP_WND));
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
  if (hWnd == NULL)
    return NULL;
  CWnd* pWnd = FromHandlePermanent(hWnd);
  if (pWnd != NULL)
    return pWnd;
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  auto it = pState->m_tempWnd.find(hWnd);
  if (it != pState->m_tempWnd.end())
    return static_cast<CWnd*>(it->second);
  pWnd = new CWnd(hWnd);
  pWnd->m_bTemporary = TRUE;
  pState->m_tempWnd[hWnd] = pWnd;
  return pWnd;
}

BOOL CWnd::Attach(HWND hWndNew)
{
  if (hWndNew == NULL)
    return FALSE;
  m_hWnd = hWndNew;
  AfxMapAdd(hWndNew, this, AFX_MAP_WND);
  return TRUE;
}

HWND CWnd::Detach()
{
  HWND hWnd = m_hWnd;
  if (hWnd != NULL && FromHandlePermanent(hWnd) == this)
    AfxMapRemove(hWnd, AFX_MAP_WND);
  m_hWnd = NULL;
  return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
  if (hWnd == NULL || !::IsWindow(hWnd) || FromHandlePermanent(hWnd) != NULL)
    return FALSE;
  Attach(hWnd);
  PreSubclassWindow();
  AfxSubclassProc(this, hWnd);
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
  HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), nID);
  return hWndControl != NULL && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
  if (m_pfnSuper != NULL)
    ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
  ::RemovePropA(m_hWnd, kSuperProp);
  m_pfnSuper = NULL;
  return Detach();
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                  (HMENU)(UINT_PTR)nID, (LPVOID)pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                  (HMENU)(UINT_PTR)nID, lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam)
{
  CREATESTRUCT cs;
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = dwStyle;
  cs.x = x;
  cs.y = y;
  cs.cx = nWidth;
  cs.cy = nHeight;
  cs.hwndParent = hWndParent;
  cs.hMenu = nIDorHMenu;
  cs.hInstance = AfxGetInstanceHandle();
  cs.lpCreateParams = lpParam;
  // A creation that fails before any window exists leaves the object to its owner (no
  // PostNcDestroy); one whose window was made and then destroyed (WM_CREATE answering -1)
  // has had its PostNcDestroy like any destroyed window.
  if (!PreCreateWindow(cs))
    return FALSE;
  AfxHookWindowCreate(this);
  HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y,
                               cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance,
                               cs.lpCreateParams);
  if (!AfxUnhookWindowCreate())
    return FALSE;  // never bound: no such class, for example
  return hWnd != NULL;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
  if (cs.lpszClass == NULL)
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
  return TRUE;
}

BOOL CWnd::DestroyWindow()
{
  if (m_hWnd == NULL)
    return FALSE;
  if (FromHandlePermanent(m_hWnd) != this) {
    // A window that is not ours to unbind: destroy it and forget it.
    HWND hWnd = Detach();
    return ::DestroyWindow(hWnd);
  }
  return ::DestroyWindow(m_hWnd);
}

void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  if (m_pfnSuper != NULL)
    return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  LRESULT lResult = 0;
  if (!OnWndMsg(message, wParam, lParam, &lResult))
    lResult = DefWindowProc(message, wParam, lParam);
  return lResult;
}

const MSG* PASCAL CWnd::GetCurrentMessage()
{
  return &AfxGetThreadState()->m_lastSentMsg;
}

LRESULT CWnd::Default()
{
  const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
  return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
  return FALSE;
}

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
  for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg))
      return TRUE;
    if (hWnd == hWndStop)
      break;
  }
  return FALSE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                    BOOL bOnlyPerm)
{
  for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != NULL;
       hWndChild = ::GetNextWindow(hWndChild, GW_HWNDNEXT)) {
    if (!bOnlyPerm) {
      ::SendMessage(hWndChild, message, wParam, lParam);
    } else {
      CWnd* pWnd = FromHandlePermanent(hWndChild);
      if (pWnd != NULL)
        AfxCallWndProc(pWnd, hWndChild, message, wParam, lParam);
    }
    if (bDeep && ::GetTopWindow(hWndChild) != NULL) {
      CWnd wndChild(hWndChild);
      wndChild.m_bTemporary = TRUE;
      wndChild.SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
      wndChild.m_hWnd = NULL;
    }
  }
}

static BOOL ModifyStyleBits(HWND hWnd, int nStyleOffset, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
  DWORD dwStyle = (DWORD)::GetWindowLongPtr(hWnd, nStyleOffset);
  DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
  if (dwStyle == dwNewStyle)
    return FALSE;
  ::SetWindowLongPtr(hWnd, nStyleOffset, dwNewStyle);
  if (nFlags != 0)
    ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
  return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
  return ModifyStyleBits(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
  return ModifyStyleBits(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

// Reads a window's text whole. Some controls (the rich edit under Wine) answer the text
// length in characters, not bytes, so the buffer has room for two bytes per character.
static void ReadWindowText(HWND hWnd, CString& rString)
{
  int nLen = ::GetWindowTextLength(hWnd);
  int nRoom = nLen * 2 + 1;
  ::GetWindowText(hWnd, rString.GetBuffer(nRoom), nRoom);
  rString.ReleaseBuffer();
}

void CWnd::GetWindowText(CString& rString) const
{
  ReadWindowText(m_hWnd, rString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
  rString.Empty();
  HWND hWnd = ::GetDlgItem(m_hWnd, nID);
  if (hWnd == NULL)
    return 0;
  ReadWindowText(hWnd, rString);
  return rString.GetLength();
}

CFont* CWnd::GetFont() const
{
  return CFont::FromHandle((HFONT)::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
}

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
  return ::SetWindowPos(m_hWnd, pWndInsertAfter->GetSafeHwnd(), x, y, cx, cy, nFlags);
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
  ::ClientToScreen(m_hWnd, (LPPOINT)lpRect);
  ::ClientToScreen(m_hWnd, ((LPPOINT)lpRect) + 1);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
  ::ScreenToClient(m_hWnd, (LPPOINT)lpRect);
  ::ScreenToClient(m_hWnd, ((LPPOINT)lpRect) + 1);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
  RECT rcDlg, rcArea;
  ::GetWindowRect(m_hWnd, &rcDlg);
  HWND hWndCenter = pAlternateOwner != NULL ? pAlternateOwner->m_hWnd
                    : (GetStyle() & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
  if (GetStyle() & WS_CHILD) {
    ::GetClientRect(hWndCenter, &rcArea);
  } else {
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcArea, 0);
    if (hWndCenter != NULL && ::IsWindowVisible(hWndCenter) && !::IsIconic(hWndCenter))
      ::GetWindowRect(hWndCenter, &rcArea);
  }
  int cx = rcDlg.right - rcDlg.left, cy = rcDlg.bottom - rcDlg.top;
  int x = (rcArea.left + rcArea.right - cx) / 2, y = (rcArea.top + rcArea.bottom - cy) / 2;
  ::SetWindowPos(m_hWnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CWnd::GetTopLevelParent() const
{
  HWND hWnd = m_hWnd;
  for (HWND hParent; (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) && (hParent = ::GetParent(hWnd)) != NULL;)
    hWnd = hParent;
  return FromHandle(hWnd);
}

CFrameWnd* CWnd::GetParentFrame() const
{
  for (HWND hWnd = ::GetParent(m_hWnd); hWnd != NULL; hWnd = ::GetParent(hWnd)) {
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (pWnd != NULL && pWnd->IsFrameWnd())
      return reinterpret_cast<CFrameWnd*>(pWnd);  // CFrameWnd derives from CWnd alone
  }
  return NULL;
}

CMenu* CWnd::GetMenu() const
{
  return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
  return ::SetMenu(m_hWnd, pMenu->GetSafeHmenu());
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
  if (lpszCaption == NULL)
    lpszCaption = AfxGetAppName();
  return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

// ---- modal loop ---------------------------------------------------------------------------

// Pumps this thread's messages until EndModalLoop: PreTranslateMessage runs for each of them
// (so accelerators and dialog keys keep working) and the other windows' timers and posted
// messages are dispatched as usual. WM_QUIT ends the loop and is posted again for the outer one.
int CWnd::RunModalLoop(DWORD dwFlags)
{
  BOOL bShowIdle = (GetStyle() & WS_VISIBLE) == 0;
  m_nFlags |= AFX_WF_CONTINUEMODAL | AFX_WF_MODALLOOP;
  CWinThread* pThread = AfxGetThread();
  HWND hWndSelf = m_hWnd;
  MSG msg;
  while (m_nFlags & AFX_WF_CONTINUEMODAL) {
    if (!::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE)) {
      if (bShowIdle) {
        ShowWindow(SW_SHOWNORMAL);
        UpdateWindow();
        bShowIdle = FALSE;
      }
      AfxDeleteTempMaps();
      ::WaitMessage();
      continue;
    }
    if (!::GetMessage(&msg, NULL, 0, 0)) {
      AfxPostQuitMessage((int)msg.wParam);
      m_nFlags &= ~AFX_WF_CONTINUEMODAL;
      m_nModalResult = -1;
      break;
    }
    BOOL bHandled = pThread != NULL ? pThread->PreTranslateMessage(&msg)
                                    : WalkPreTranslateTree(NULL, &msg);
    if (!bHandled) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
    if (bShowIdle && (msg.message == 0x118 /* WM_SYSTIMER: caret blink */ || msg.message == WM_TIMER)) {
      ShowWindow(SW_SHOWNORMAL);
      UpdateWindow();
      bShowIdle = FALSE;
    }
    // A window destroyed under the loop (its owner went away) ends it as well.
    if (!ContinueModal() || !::IsWindow(hWndSelf))
      break;
  }
  m_nFlags &= ~(AFX_WF_CONTINUEMODAL | AFX_WF_MODALLOOP);
  return m_nModalResult;
}

BOOL CWnd::ContinueModal()
{
  return (m_nFlags & AFX_WF_CONTINUEMODAL) != 0;
}

void CWnd::EndModalLoop(int nResult)
{
  m_nModalResult = nResult;
  if (m_nFlags & AFX_WF_CONTINUEMODAL) {
    m_nFlags &= ~AFX_WF_CONTINUEMODAL;
    ::PostMessage(m_hWnd, WM_NULL, 0, 0);  // wake the loop
  }
}

// ---- wait cursor --------------------------------------------------------------------------

void CCmdTarget::BeginWaitCursor()
{
  if (CWinApp* pApp = AfxGetApp())
    pApp->DoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor()
{
  if (CWinApp* pApp = AfxGetApp())
    pApp->DoWaitCursor(-1);
}

void CCmdTarget::RestoreWaitCursor()
{
  if (CWinApp* pApp = AfxGetApp())
    pApp->DoWaitCursor(0);
}

CWaitCursor::CWaitCursor()
{
  if (CWinApp* pApp = AfxGetApp())
    pApp->DoWaitCursor(1);
}

CWaitCursor::~CWaitCursor()
{
  if (CWinApp* pApp = AfxGetApp())
    pApp->DoWaitCursor(-1);
}

void CWaitCursor::Restore()
{
  if (CWinApp* pApp = AfxGetApp())
    pApp->DoWaitCursor(0);
}
