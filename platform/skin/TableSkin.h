// The skin library tableskin.dll as the client binds it: ordinals, names and signatures.
//
// The client loads "tableskin.dll" and binds the five skin calls by ordinal and the picture
// calls by name (GetProcAddress). Every call is safe at any time; the picture calls answer
// NULL while no skin is applied. Pictures handed out stay owned by the library; callers
// never delete them (one that a caller deletes anyway is loaded again on the next call).
// They stay valid until ordinal 2 (remove) or the library is unloaded; a skin switch keeps
// the previous skin's pictures alive until then, so panes may reload theirs at leisure.
#pragma once

#include "compat/Win32Compat.h"

// ordinal 3: apply a skin. pszSkinIni is the full path of the skin's skin.ini (its folder
// holds the pictures the ini names); nFlags is 1 in every caller. FALSE when the file does
// not exist (the previous skin, if any, stays current).
#define TABLESKIN_ORD_APPLY 3
typedef BOOL(WINAPI* PFN_SKINAPPLY)(LPCSTR pszSkinIni, int nFlags);

// ordinal 2: remove the skin: every picture handed out is deleted, every window forgotten.
// FALSE when no skin was applied.
#define TABLESKIN_ORD_REMOVE 2
typedef BOOL(WINAPI* PFN_SKINREMOVE)(void);

// ordinal 5: switch to another skin (arguments as ordinal 3); the main frame named by
// ordinal 12 is repainted with its children. FALSE when the file does not exist.
#define TABLESKIN_ORD_SWITCH 5
typedef BOOL(WINAPI* PFN_SKINSWITCH)(LPCSTR pszSkinIni, int nFlags);

// ordinal 12: the main frame exists (its window and its resource id, 128). FALSE for a
// handle that is not a window.
#define TABLESKIN_ORD_FRAMECREATED 12
typedef BOOL(WINAPI* PFN_SKINFRAMECREATED)(HWND hFrame, UINT nResourceId);

// ordinal 39: a control is about to be hidden: the library forgets what it keeps for the
// window and its children (background DC, dialog flag). FALSE for a non-window.
#define TABLESKIN_ORD_CONTROLHIDDEN 39
typedef BOOL(WINAPI* PFN_SKINCONTROLHIDDEN)(HWND hWnd);

// A picture by name: [BitmapResource] name = file relative to the skin folder. NULL when no
// skin is applied, the key is missing, the file name leaves the folder or does not load.
// Names compare without regard to ASCII case. The same handle comes back on every call.
typedef HBITMAP(WINAPI* PFN_SKINPPGETBITMAPRES)(LPCSTR pszName);

// A control's picture by id. nKind 1 = a push button: [ButtonResource] id = a strip of four
// equal cells side by side, from the left disabled, normal, hot (mouse over), pressed; nState 1
// names the normal cell, 2 the disabled one, 3 the hot one and 4 the pressed one. The bitmap
// is the library's own copy of that cell, compatible with the screen; callers may draw on it
// and the drawing persists: the play button's changing face (too few or too many cards
// selected) is painted into state 2, the picture of the disabled button, since a selection
// that cannot be played keeps the button disabled.
// NULL for another kind, a state outside 1-4, a missing key or a picture that does not load.
typedef HBITMAP(WINAPI* PFN_SKINPPGETRESFROMID)(int nKind, int nId, int nState);
#define TABLESKIN_RES_BUTTON 1
#define TABLESKIN_STATE_NORMAL 1
#define TABLESKIN_STATE_DISABLED 2
#define TABLESKIN_STATE_HOT 3
#define TABLESKIN_STATE_PRESSED 4

// A window's composed background (an off-screen DC its owner keeps; NULL clears it). The
// project's own drawn controls read it with skinppGetBackgroundDC to paint their see-through
// parts. FALSE for a non-window.
typedef BOOL(WINAPI* PFN_SKINPPSETBACKGROUNDDC)(HWND hWnd, HDC hdc);
typedef HDC(WINAPI* PFN_SKINPPGETBACKGROUNDDC)(HWND hWnd);

// Whether a dialog erases its own background (TRUE) rather than leaving it to the skin. The
// library paints no dialog itself; the flag is kept for the project's drawing code, which
// reads it with skinppGetDialogEraseBkgnd (FALSE for a window never set). FALSE for a
// non-window.
typedef BOOL(WINAPI* PFN_SKINPPSETDIALOGERASEBKGND)(HWND hDlg, BOOL bErase);
typedef BOOL(WINAPI* PFN_SKINPPGETDIALOGERASEBKGND)(HWND hDlg);

extern "C" {
BOOL WINAPI SkinApply(LPCSTR pszSkinIni, int nFlags);
BOOL WINAPI SkinRemove(void);
BOOL WINAPI SkinSwitch(LPCSTR pszSkinIni, int nFlags);
BOOL WINAPI SkinFrameCreated(HWND hFrame, UINT nResourceId);
BOOL WINAPI SkinControlHidden(HWND hWnd);
HBITMAP WINAPI skinppGetBitmapRes(LPCSTR pszName);
HBITMAP WINAPI skinppGetResFromID(int nKind, int nId, int nState);
BOOL WINAPI skinppSetBackgroundDC(HWND hWnd, HDC hdc);
HDC WINAPI skinppGetBackgroundDC(HWND hWnd);
BOOL WINAPI skinppSetDialogEraseBkgnd(HWND hDlg, BOOL bErase);
BOOL WINAPI skinppGetDialogEraseBkgnd(HWND hDlg);
}
