// Laying out the stand-in lobby's folder and naming it in fenu.ini.
#include "standin/lobby/LobbyFolder.h"
#include "framework/FrameworkHelpers.h"
#include "standin/lobby/LobbyAnswers.h"

CLobbyFolder::CLobbyFolder() {}

BOOL CLobbyFolder::Init() {
  char szProgram[MAX_PATH * 4] = "";
  DWORD n = GetModuleFileNameA(nullptr, szProgram, sizeof(szProgram));
  if (n == 0 || n >= sizeof(szProgram)) return FALSE;
  m_strProgram = szProgram;
  m_strPath = GetFolderOfPath(szProgram);
  return !m_strPath.IsEmpty();
}

BOOL CLobbyFolder::SamePath(LPCSTR pszA, LPCSTR pszB) {
  char szA[MAX_PATH * 4] = "", szB[MAX_PATH * 4] = "";
  if (GetFullPathNameA(pszA, sizeof(szA), szA, nullptr) == 0) return FALSE;
  if (GetFullPathNameA(pszB, sizeof(szB), szB, nullptr) == 0) return FALSE;
  return lstrcmpiA(szA, szB) == 0;
}

BOOL CLobbyFolder::CopyTree(const CString& strFrom, const CString& strTo, int* pnFiles,
                            CString& strError) {
  if (!CreateDirectoryA(strTo, nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
    strError.Format("cannot make the folder %s", (LPCSTR)strTo);
    return FALSE;
  }
  WIN32_FIND_DATAA find;
  HANDLE hFind = FindFirstFileA(strFrom + "\\*", &find);
  if (hFind == INVALID_HANDLE_VALUE) {
    strError.Format("cannot read the folder %s", (LPCSTR)strFrom);
    return FALSE;
  }
  BOOL bOk = TRUE;
  do {
    CString strName = find.cFileName;
    if (strName == "." || strName == "..") continue;
    CString strSource = strFrom + "\\" + strName;
    CString strTarget = strTo + "\\" + strName;
    if (find.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      bOk = CopyTree(strSource, strTarget, pnFiles, strError);
    } else if (CopyFileA(strSource, strTarget, FALSE)) {
      ++*pnFiles;
    } else {
      strError.Format("cannot copy %s", (LPCSTR)strSource);
      bOk = FALSE;
    }
  } while (bOk && FindNextFileA(hFind, &find));
  FindClose(hFind);
  return bOk;
}

BOOL CLobbyFolder::LayOut(const CLobbySettings& s, const BYTE* pListKey, int* pnShareFiles,
                          CString& strError) {
  *pnShareFiles = 0;
  if (s.m_strShareDir.IsEmpty()) {
    strError = "share: no folder with the faces and portraits";
    return FALSE;
  }
  CString strShare = m_strPath + "Share";
  if (!CreateDirectoryA(strShare, nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
    strError.Format("cannot make the folder %s", (LPCSTR)strShare);
    return FALSE;
  }
  if (!CopyTree(s.m_strShareDir + "\\Image", strShare + "\\Image", pnShareFiles, strError))
    return FALSE;
  CString strKeys = GetKeyFilePath();
  if (!SamePath(s.m_strKeyFile, strKeys) && !CopyFileA(s.m_strKeyFile, strKeys, FALSE)) {
    strError.Format("cannot copy the key file to %s", (LPCSTR)strKeys);
    return FALSE;
  }
  if (!s.m_strCardFaces.IsEmpty()) {
    CString strFaces = m_strPath + "cardfaces.dll";
    if (!SamePath(s.m_strCardFaces, strFaces) && !CopyFileA(s.m_strCardFaces, strFaces, FALSE)) {
      strError.Format("cannot copy the card-face library %s", (LPCSTR)s.m_strCardFaces);
      return FALSE;
    }
  }
  CString strAdvert = strShare + "\\advert";
  if ((!CreateDirectoryA(m_strPath + "users", nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) ||
      (!CreateDirectoryA(strAdvert, nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)) {
    strError = "cannot make the users or advert folder";
    return FALSE;
  }
  return WriteDomainList(MakeDomainListPath(m_strPath), s.m_strDomains, pListKey, strError);
}

BOOL CLobbyFolder::WriteFenuIni(CString& strError) {
  CString strIni = GetFenuIniPath();
  if (!WritePrivateProfileStringA("SYSTEM", "ExePath", m_strProgram, strIni)) {
    strError.Format("cannot write %s", (LPCSTR)strIni);
    return FALSE;
  }
  return TRUE;
}
