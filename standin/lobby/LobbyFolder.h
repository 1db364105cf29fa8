// CLobbyFolder: the folder of the stand-in lobby program, laid out as the client expects the
// lobby folder (fenu.ini names the program; the client finds everything under its folder):
//   Share\Image\face\      face pictures and face.ini      (copied from the share folder)
//   Share\Image\portrait\  player portraits <n>_0.bmp      (copied from the share folder)
//   Share\advert\domain.dat  the browser view's enciphered host list
//   keys.ini               the deployment's key file (connection, lobby and list keys)
//   cardfaces.dll          the card-face library
//   users\                 the per-user files
#pragma once

#include "afx/AfxString.h"
#include "standin/lobby/LobbySettings.h"

class CLobbyFolder {
public:
  CLobbyFolder();

  // Finds this program's file and folder; FALSE when the path is unknown.
  BOOL Init();
  const CString& GetPath() const { return m_strPath; }        // ends in a backslash
  const CString& GetProgramPath() const { return m_strProgram; }
  CString GetKeyFilePath() const { return m_strPath + "keys.ini"; }

  // Lays the folder out; answers the number of files copied from the share folder. FALSE,
  // with the reason, when a part cannot be made.
  BOOL LayOut(const CLobbySettings& settings, const BYTE* pListKey, int* pnShareFiles,
              CString& strError);
  // [SYSTEM] ExePath of fenu.ini in the Windows system folder = this program.
  BOOL WriteFenuIni(CString& strError);

private:
  static BOOL CopyTree(const CString& strFrom, const CString& strTo, int* pnFiles,
                       CString& strError);
  static BOOL SamePath(LPCSTR pszA, LPCSTR pszB);

  CString m_strPath;
  CString m_strProgram;
};
