// CGameSkin: the skin manager: the current skin, the installed skins, the skin menu, the
// framework's keys of the current skin.ini, and applying and removing the skin library.
#pragma once

#include "compat/Win32Compat.h"
#include "afx/AfxString.h"
#include "afx/AfxColl.h"

class CWnd;

// Skin menu commands: 20001 + index for a listed skin, 20000 for "更多皮肤...".
enum {
  IDM_SKIN_MORE = 20000,
  IDM_SKIN_FIRST = 20001,
  IDR_SKIN_MENU = 131,        // menu template whose first popup holds the item below
  IDM_SKIN_MORE_TEMPLATE = 32781,
};

// The ranges the integer keys of skin.ini are held to, in pixels: a value outside is taken
// as the nearest end (and logged), so that a skin cannot push the panes' buttons, margins and
// splitter bars off the window. The four operation buttons fit the right-hand column of a
// 1024-pixel screen side by side and the 50 pixels of their pane.
enum {
  SKIN_MAX_BUTTON_WIDTH = 64,   // [DLGBAR] BTNWidth
  SKIN_MAX_BUTTON_HEIGHT = 50,  // [DLGBAR] BTNHeight
  SKIN_MAX_BUTTON_OFFSET = 50,  // [DLGBAR] BTNTopOffset and BTNInterval
  SKIN_MAX_MARGIN = 64,         // [DLGBAR] AdvertLeft and AdvertTop
  SKIN_MIN_BAR = 2,             // [SPLITTER] VerWidth and HorHeight
  SKIN_MAX_BAR = 32,
  SKIN_MAX_BAR_LEFT = 256,      // [BitmapResource] DlgBarBKLeftWidth
};

// The main frame's border colours, section FRAMECOLOR of skin.ini.
struct FrameColors {
  COLORREF crLeftIn;    // "LeftIn", default 0
  COLORREF crLeftOut;   // "LeftOut", default 0x808080
  COLORREF crRightIn;   // "RightIn", default 0xC8D0D4
  COLORREF crRightOut;  // "RightOut", default 0xFFFFFF
};

class CGameSkin {
public:
  CGameSkin();
  virtual ~CGameSkin();  // empties the skin list, then the two paths

  // The current path from the application ini file (or the default skin, written back),
  // then EnumSkins; answers the skin library's apply (ordinal 3) when a skin is current,
  // else 0.
  virtual int Load();
  // When a skin is current: the skin library's remove (ordinal 2), the library freed; the
  // path becomes empty.
  virtual void Unload();
  // Adds every "skins\<folder>\skin.ini" under the program folder, index 0, 1, ... in the
  // order the file system gives them; indices found again replace their paths.
  virtual void EnumSkins();
  // Current path = pszPath, written as [SKIN] Path of the application ini file.
  virtual void SetSkinPath(LPCSTR pszPath);
  virtual BOOL HasSkin();
  // Equal to the current path without regard to case.
  virtual BOOL IsCurrentSkin(LPCSTR pszPath);
  // Index of the current path in the skin list (without regard to case); -1 when none.
  virtual int GetCurrentSkinIndex();
#ifdef _WIN32
  // The skin menu right-aligned at (x, y) for pOwner; the chosen command, 0 when none.
  virtual UINT TrackSkinMenu(int x, int y, CWnd* pOwner);
#endif
  virtual CString GetSkinPath();
  // Drive and directory of the current path, with the trailing backslash.
  virtual CString GetSkinFolder();
  // Skin folder + the trimmed value of the key in [JPGResource] / [BitmapResource] of the
  // current skin.ini; empty when the key is empty or the name would leave the skin folder.
  virtual CString GetJpgResourcePath(LPCSTR pszKey);
  virtual CString GetBitmapResourcePath(LPCSTR pszKey);
  // [SKIN] Name of the given skin.ini (at most 255 bytes), default "方案".
  virtual CString GetSkinName(LPCSTR pszSkinIni);
#ifdef _WIN32
  // "skin.ico" in the folder of the given skin.ini as a DIB section icon; NULL when absent.
  virtual HICON LoadSkinIcon(LPCSTR pszSkinIni);
#endif
  // A colour of the current skin.ini (three decimal numbers r g b); crDefault when empty.
  virtual COLORREF GetColor(LPCSTR pszSection, LPCSTR pszKey, COLORREF crDefault);
  // The integer keys with their defaults, held to the ranges above.
  virtual int GetDlgBarLeftWidth();   // [BitmapResource] DlgBarBKLeftWidth, 0
  virtual int GetAdvertLeft();        // [DLGBAR] AdvertLeft, 3
  virtual int GetAdvertTop();         // [DLGBAR] AdvertTop, 3
  virtual int GetButtonWidth();       // [DLGBAR] BTNWidth, 0
  virtual int GetButtonHeight();      // [DLGBAR] BTNHeight, 0
  virtual int GetSplitterWidth();     // [SPLITTER] VerWidth, 8
  virtual int GetSplitterHeight();    // [SPLITTER] HorHeight, 6
  virtual void GetFrameColors(FrameColors* pColors);

  // The skin the user picked from the menu, waiting for the main frame's switch.
  CString GetChosenSkinPath() const { return m_strChosenPath; }
  void SetChosenSkinPath(LPCSTR pszPath) { m_strChosenPath = pszPath ? pszPath : ""; }
  // The listed skin at nIndex; FALSE when there is none.
  BOOL GetListedSkin(int nIndex, CString& strPath) const;
  int GetListedSkinCount() const { return (int)m_mapSkins.GetCount(); }

  // The program folder (with its trailing separator) and the application ini file. The
  // application sets them at start; until then the program folder is the running program's
  // and the ini file is the application's (empty when there is no application object).
  void SetAppPaths(LPCSTR pszAppDir, LPCSTR pszAppIniPath);

protected:
  // An integer key of the current skin.ini (the private-profile integer reading).
  int GetSkinInt(LPCSTR pszSection, LPCSTR pszKey, int nDefault);
  // The same, held to nMin..nMax: a value outside becomes the nearer end, with a log line.
  int GetSkinIntInRange(LPCSTR pszSection, LPCSTR pszKey, int nDefault, int nMin, int nMax);
  CString GetResourcePath(LPCSTR pszSection, LPCSTR pszKey);
  CString GetAppDirPath();
  CString GetAppIniFile();

  CString m_strSkinPath;     // full path of the current skin.ini; empty = no skin
  CString m_strChosenPath;   // picked in the menu, switched to by the main frame
  CMap<int, int, CString, LPCSTR> m_mapSkins;  // index -> skin.ini path

private:
  CString m_strAppDir;
  CString m_strAppIni;
};
