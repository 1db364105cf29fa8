// The binding of tableskin.dll: loaded by name on first use, calls by ordinal and by name. A
// library of that name without every call the client makes is not taken.
#include "framework/GameSkinLibrary.h"

#include "net/DailyLog.h"
#include "skin/TableSkin.h"

#include <set>
#include <tuple>

namespace {

// Forwards the client's skin calls to tableskin.dll through one global table of function pointers.
// Each forwarding call gets the table from Lib, which loads the library at the first call and
// notes the attempt in bTried, whether it worked or not. The table is filled completely or not at
// all: one missing call empties it, and the methods then answer FALSE or NULL. Free empties the
// table and clears bTried, so the next call loads the library again. Nothing locks the table, so
// all calls belong on one thread.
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

// Static storage starts as zeros: not tried, no module, no pointers. Assigning SkinBinding()
// brings back this same state.
SkinBinding g_skin;

// pszName is a name or an ordinal packed by MAKEINTRESOURCEA. The cast checks nothing, so T has to
// match the library's real signature. g_skin.hModule must be set before the call.
template <class T>
T Bind(LPCSTR pszName) {
  return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(g_skin.hModule, pszName)));
}

// The first call the client makes that the loaded library lacks; NULL when it has them all.
LPCSTR MissingCall(const SkinBinding& b) {
  struct Call {
    const void* pfn;
    LPCSTR pszName;
  };
  // A pointer added to SkinBinding needs a line here too, or a library without that call would be
  // accepted. The order decides which name is logged: if ordinals 3 and 5 are both missing,
  // "ordinal 3" is reported.
  const Call calls[] = {
      {(const void*)b.pfnApply, "ordinal 3"},
      {(const void*)b.pfnRemove, "ordinal 2"},
      {(const void*)b.pfnSwitch, "ordinal 5"},
      {(const void*)b.pfnFrameCreated, "ordinal 12"},
      {(const void*)b.pfnControlHidden, "ordinal 39"},
      {(const void*)b.pfnGetBitmapRes, "skinppGetBitmapRes"},
      {(const void*)b.pfnGetResFromID, "skinppGetResFromID"},
      {(const void*)b.pfnSetBackgroundDC, "skinppSetBackgroundDC"},
      {(const void*)b.pfnGetBackgroundDC, "skinppGetBackgroundDC"},
      {(const void*)b.pfnSetDialogErase, "skinppSetDialogEraseBkgnd"},
  };
  for (const Call& c : calls)
    if (c.pfn == NULL) return c.pszName;
  return NULL;
}

// UI thread only, like every caller of the library.
SkinBinding& Lib() {
  if (!g_skin.bTried) {
    // Set before the attempt, so a failure is remembered as well; otherwise each later skin call
    // would search for the library and log again.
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
    // The pointers are checked together only after all are bound, so callers get a full table or
    // an empty one.
    LPCSTR pszMissing = MissingCall(g_skin);
    if (pszMissing != NULL) {
      // Some other library under the skin library's name: none of it is used.
      char szPath[MAX_PATH] = "";
      // The path has to be asked for while the module is still loaded. pszMissing is a literal of
      // this program and outlives the library.
      GetModuleFileNameA(g_skin.hModule, szPath, sizeof(szPath));
      LogPrintf("Skin: %s is not the skin library (it has no %s); windows stay unskinned",
                szPath, pszMissing);
      FreeLibrary(g_skin.hModule);
      // The pointers lead into the module just freed and must go. This clears bTried as well, so
      // it is set again to keep the library from being loaded at the next call.
      g_skin = SkinBinding();
      g_skin.bTried = TRUE;
    }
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
  // Returns before the log line below: a library that is not there was already reported by Lib.
  if (l.pfnGetBitmapRes == NULL) return NULL;
  HBITMAP hBitmap = l.pfnGetBitmapRes(pszName);
  if (hBitmap == NULL) LogPrintf("Skin: the skin gives no picture \"%s\"", pszName ? pszName : "");
  return hBitmap;
}

HBITMAP CSkinLibrary::GetResFromID(int nKind, int nId, int nState) {
  SkinBinding& l = Lib();
  if (l.pfnGetResFromID == NULL) return NULL;
  HBITMAP hBitmap = l.pfnGetResFromID(nKind, nId, nState);
  // Asked for at every paint of a button: each missing picture is logged once.
  static std::set<std::tuple<int, int, int>> s_missing;
  // insert answers true only for a new triple. If kind 1, control 5, state 2 is missing at a
  // hundred paints, one line is logged; state 3 of the same control gets its own. The set lasts
  // until the program ends, so a later skin lacking the same picture is not reported again.
  if (hBitmap == NULL && s_missing.insert(std::make_tuple(nKind, nId, nState)).second)
    LogPrintf("Skin: the skin gives no picture of kind %d for control %d in state %d", nKind,
              nId, nState);
  return hBitmap;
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
  // Works on g_skin directly, since Lib would load the library just to free it.
  if (g_skin.hModule != NULL) FreeLibrary(g_skin.hModule);
  // With bTried cleared too, a load that failed earlier is also tried again at the next call.
  g_skin = SkinBinding();
}
