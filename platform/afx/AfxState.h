// Per-thread state of the window layer and the handle maps (internal to platform/afx).
#pragma once

#include "afx/AfxWnd.h"

#include <unordered_map>
#include <vector>

class CWinThread;

// One message being handled by our window procedure, innermost first. The object's destructor
// clears pWnd, so the procedure touches nothing of an object deleted under its handler.
struct AFX_DISPATCH
{
  CWnd* pWnd;
  AFX_DISPATCH* pOuter;
};

struct AFX_THREAD_STATE
{
  CWinThread* m_pCurrentWinThread;  // the thread object running on this thread, if any
  CWnd* m_pWndInit;                 // the object whose window is being created
  HHOOK m_hHookOldCbtFilter;
  int m_nHookCount;
  MSG m_lastSentMsg;                // the message being handled (for Default)
  AFX_DISPATCH* m_pDispatch;        // the innermost message our window procedure handles, if any
  HMENU m_hTrackingMenu;
  // Temporary wrappers made by FromHandle, freed at idle.
  std::unordered_map<HANDLE, CObject*> m_tempWnd, m_tempMenu, m_tempDC, m_tempGdi, m_tempImageList;
};

// The calling thread's state, made on first use.
AFX_THREAD_STATE* AfxGetThreadState();
// Frees the temporary wrappers, even while a window procedure runs (thread end only).
void AfxDeleteTempMapsNow();
// Frees the calling thread's state (temporaries included) when the thread ends.
void AfxTermThreadState();

// The process-wide map of permanent objects: window and menu handles to their objects.
void AfxMapAdd(HANDLE h, CObject* pObject, int nKind);
void AfxMapRemove(HANDLE h, int nKind);
CObject* AfxMapLookup(HANDLE h, int nKind);
enum { AFX_MAP_WND = 0, AFX_MAP_MENU = 1 };

void AfxHookWindowCreate(CWnd* pWnd);
BOOL AfxUnhookWindowCreate();  // TRUE when the window was bound to its object
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
