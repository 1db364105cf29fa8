// tableskin.dll's exported calls: thin wrappers over the one skin engine (see TableSkin.h).
#include "skin/TableSkin.h"

#include "skin/SkinEngine.h"

extern "C" {

// Forwards each exported call to the single CSkinEngine that TheSkinEngine returns, built when the
// first call arrives. The wrappers hold no state and add no checks or locking, since the engine
// tests the handles and names and takes its own lock. Signatures and calling convention must stay
// in step with the PFN_ types that clients call through.
BOOL WINAPI SkinApply(LPCSTR pszSkinIni, int nFlags) { return TheSkinEngine().Apply(pszSkinIni); }

BOOL WINAPI SkinRemove(void) { return TheSkinEngine().Remove(); }

BOOL WINAPI SkinSwitch(LPCSTR pszSkinIni, int nFlags) { return TheSkinEngine().Switch(pszSkinIni); }

BOOL WINAPI SkinFrameCreated(HWND hFrame, UINT nResourceId) {
  return TheSkinEngine().FrameCreated(hFrame, nResourceId);
}

BOOL WINAPI SkinControlHidden(HWND hWnd) { return TheSkinEngine().ControlHidden(hWnd); }

HBITMAP WINAPI skinppGetBitmapRes(LPCSTR pszName) { return TheSkinEngine().GetBitmapRes(pszName); }

HBITMAP WINAPI skinppGetResFromID(int nKind, int nId, int nState) {
  return TheSkinEngine().GetResFromId(nKind, nId, nState);
}

BOOL WINAPI skinppSetBackgroundDC(HWND hWnd, HDC hdc) { return TheSkinEngine().SetBackgroundDC(hWnd, hdc); }

HDC WINAPI skinppGetBackgroundDC(HWND hWnd) { return TheSkinEngine().GetBackgroundDC(hWnd); }

// Any nonzero bErase is stored as TRUE, so the getter returns exactly TRUE or FALSE.
BOOL WINAPI skinppSetDialogEraseBkgnd(HWND hDlg, BOOL bErase) {
  return TheSkinEngine().SetDialogErase(hDlg, bErase);
}

BOOL WINAPI skinppGetDialogEraseBkgnd(HWND hDlg) { return TheSkinEngine().GetDialogErase(hDlg); }

}  // extern "C"
