// CSkinLibrary: the client's one binding of the skin library tableskin.dll, loaded by name
// on first use; five calls by ordinal and the picture calls by name. Without the library (or
// with another library of its name, which lacks its calls) every call answers FALSE or NULL;
// either is logged, and so is every picture asked for by name that the skin does not give.
#pragma once

#include "compat/Win32Compat.h"

class CSkinLibrary {
public:
  static BOOL Apply(LPCSTR pszSkinIni);    // ordinal 3 (path, 1)
  static BOOL Remove();                    // ordinal 2
  static BOOL Switch(LPCSTR pszSkinIni);   // ordinal 5 (path, 1)
#ifdef _WIN32
  static BOOL FrameCreated(HWND hFrame);   // ordinal 12 (frame, 128)
  static BOOL ControlHidden(HWND hWnd);    // ordinal 39
  // Pictures stay owned by the library; callers never delete them.
  static HBITMAP GetBitmapRes(LPCSTR pszName);
  static HBITMAP GetResFromID(int nKind, int nId, int nState);
  static BOOL SetBackgroundDC(HWND hWnd, HDC hdc);
  // The background a window handed to the library; NULL when none.
  static HDC GetBackgroundDC(HWND hWnd);
  static BOOL SetDialogEraseBkgnd(HWND hDlg, BOOL bErase);
  // Frees the library (after Remove, at the program's end); a later call loads it again.
  static void Free();
#endif
};
