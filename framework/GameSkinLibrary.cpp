// The binding of tableskin.dll: loaded by name on first use, calls by ordinal and by name.
#include "framework/GameSkinLibrary.h"

#include "net/DailyLog.h"
#include "skin/TableSkin.h"

namespace {

struct SkinBinding {
  HMODULE hModule;
  BOOL bTried;
  PFN_SKINAPPLY pfnApply;
  PFN_SKINREMOVE pfnRemove;
  PFN_SKINSWITCH pfnSwitch;
  PFN_SKINFRAMECREATED pfnFrameCreated;
  PFN_SKINCONTROLHIDDEN pfnControlHidden;
  PFN_SKINPPGETBITMAPRES pfnGetBitmapRes;
  PFN_SKINPPGETRESFROMID pfnGetResFromID;
  PFN_SKINPPSETBACKGROUNDDC pfnSetBackgroundDC;
  PFN_SKINPPGETBACKGROUNDDC pfnGetBackgroundDC;
  PFN_SKINPPSETDIALOGERASEBKGND pfnSetDialogErase;
};

SkinBinding g_skin;

template <class T>
T Bind(LPCSTR pszName) {
  return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(g_skin.hModule, pszName)));
}

// UI thread only, like every caller of the library.
SkinBinding& Lib() {
  if (!g_skin.bTried) {
    g_skin.bTried = TRUE;
    g_skin.hModule = LoadLibraryA("tableskin.dll");
    if (g_skin.hModule == NULL) {
      LogPrintf("Skin: tableskin.dll not loaded (error %lu), windows stay unskinned",
                GetLastError());
      return g_skin;
    }
    g_skin.pfnApply = Bind<PFN_SKINAPPLY>(MAKEINTRESOURCEA(TABLESKIN_ORD_APPLY));
    g_skin.pfnRemove = Bind<PFN_SKINREMOVE>(MAKEINTRESOURCEA(TABLESKIN_ORD_REMOVE));
    g_skin.pfnSwitch = Bind<PFN_SKINSWITCH>(MAKEINTRESOURCEA(TABLESKIN_ORD_SWITCH));
    g_skin.pfnFrameCreated = Bind<PFN_SKINFRAMECREATED>(MAKEINTRESOURCEA(TABLESKIN_ORD_FRAMECREATED));
    g_skin.pfnControlHidden = Bind<PFN_SKINCONTROLHIDDEN>(MAKEINTRESOURCEA(TABLESKIN_ORD_CONTROLHIDDEN));
    g_skin.pfnGetBitmapRes = Bind<PFN_SKINPPGETBITMAPRES>("skinppGetBitmapRes");
    g_skin.pfnGetResFromID = Bind<PFN_SKINPPGETRESFROMID>("skinppGetResFromID");
    g_skin.pfnSetBackgroundDC = Bind<PFN_SKINPPSETBACKGROUNDDC>("skinppSetBackgroundDC");
    g_skin.pfnGetBackgroundDC = Bind<PFN_SKINPPGETBACKGROUNDDC>("skinppGetBackgroundDC");
    g_skin.pfnSetDialogErase = Bind<PFN_SKINPPSETDIALOGERASEBKGND>("skinppSetDialogEraseBkgnd");
  }
  return g_skin;
}

}  // namespace

BOOL CSkinLibrary::Apply(LPCSTR pszSkinIni) {
  SkinBinding& l = Lib();
  return l.pfnApply ? l.pfnApply(pszSkinIni, 1) : FALSE;
}

BOOL CSkinLibrary::Remove() {
  SkinBinding& l = Lib();
  return l.pfnRemove ? l.pfnRemove() : FALSE;
}

BOOL CSkinLibrary::Switch(LPCSTR pszSkinIni) {
  SkinBinding& l = Lib();
  return l.pfnSwitch ? l.pfnSwitch(pszSkinIni, 1) : FALSE;
}

BOOL CSkinLibrary::FrameCreated(HWND hFrame) {
  SkinBinding& l = Lib();
  return l.pfnFrameCreated ? l.pfnFrameCreated(hFrame, 128) : FALSE;
}

BOOL CSkinLibrary::ControlHidden(HWND hWnd) {
  SkinBinding& l = Lib();
  return l.pfnControlHidden ? l.pfnControlHidden(hWnd) : FALSE;
}

HBITMAP CSkinLibrary::GetBitmapRes(LPCSTR pszName) {
  SkinBinding& l = Lib();
  return l.pfnGetBitmapRes ? l.pfnGetBitmapRes(pszName) : NULL;
}

HBITMAP CSkinLibrary::GetResFromID(int nKind, int nId, int nState) {
  SkinBinding& l = Lib();
  return l.pfnGetResFromID ? l.pfnGetResFromID(nKind, nId, nState) : NULL;
}

BOOL CSkinLibrary::SetBackgroundDC(HWND hWnd, HDC hdc) {
  SkinBinding& l = Lib();
  return l.pfnSetBackgroundDC ? l.pfnSetBackgroundDC(hWnd, hdc) : FALSE;
}

HDC CSkinLibrary::GetBackgroundDC(HWND hWnd) {
  SkinBinding& l = Lib();
  return l.pfnGetBackgroundDC ? l.pfnGetBackgroundDC(hWnd) : NULL;
}

BOOL CSkinLibrary::SetDialogEraseBkgnd(HWND hDlg, BOOL bErase) {
  SkinBinding& l = Lib();
  return l.pfnSetDialogErase ? l.pfnSetDialogErase(hDlg, bErase) : FALSE;
}

void CSkinLibrary::Free() {
  if (g_skin.hModule != NULL) FreeLibrary(g_skin.hModule);
  g_skin = SkinBinding();
}
