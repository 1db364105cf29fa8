// The state behind tableskin.dll: the current skin, its pictures and the windows it knows.
#pragma once

#include "compat/Win32Compat.h"

#include <map>
#include <string>
#include <vector>

class CSkinEngine {
public:
  CSkinEngine();
  ~CSkinEngine();

  BOOL Apply(LPCSTR pszSkinIni);
  BOOL Remove();
  BOOL Switch(LPCSTR pszSkinIni);
  BOOL FrameCreated(HWND hFrame, UINT nResourceId);
  BOOL ControlHidden(HWND hWnd);
  HBITMAP GetBitmapRes(LPCSTR pszName);
  HBITMAP GetResFromId(int nKind, int nId, int nState);
  BOOL SetBackgroundDC(HWND hWnd, HDC hdc);
  HDC GetBackgroundDC(HWND hWnd);
  BOOL SetDialogErase(HWND hDlg, BOOL bErase);
  BOOL GetDialogErase(HWND hDlg);

private:
  struct WindowState {
    HDC hBackground;
    BOOL bDialogErases;
  };

  BOOL OpenSkin(LPCSTR pszSkinIni);
  std::string ResolvePicture(LPCSTR pszSection, LPCSTR pszKey);
  HBITMAP CutCell(HBITMAP hStrip, int nCell);
  void RetirePictures();
  void DeleteAll();
  void PruneWindows();
  WindowState* FindWindowState(HWND hWnd, BOOL bCreate);
  static void Log(LPCSTR pszFormat, ...);

  CRITICAL_SECTION m_lock;
  std::string m_strIniPath;                      // empty: no skin applied
  std::string m_strFolder;                       // with the trailing backslash
  std::map<std::string, HBITMAP> m_mapPictures;  // folded name -> picture
  std::map<long long, HBITMAP> m_mapControls;    // kind, id, state -> cell picture
  std::vector<HBITMAP> m_aRetired;               // pictures of earlier skins, freed by Remove
  std::map<HWND, WindowState> m_mapWindows;
  HWND m_hFrame;
};

CSkinEngine& TheSkinEngine();
