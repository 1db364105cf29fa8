// CGameApp's paths: the program's INI file and folders, the lobby's files, the advert and skin
// pages, and the key file.
#include "framework/GameApp.h"

#include "framework/FrameworkHelpers.h"
#include "framework/GameAppCore.h"

// Forms the program's paths and web pages from a base folder, the program's or the lobby's, or
// from a setting in the program's INI file. Settings are read again at each call through one
// helper, so nothing here has to be refreshed when the file changes.
static CString AppDir() {
  char szDir[MAX_PATH];
  if (GetAppDir(szDir, sizeof(szDir)) == 0) return CString();
  return CString(szDir);
}

static CString ReadIniText(LPCSTR pszSection, LPCSTR pszKey, LPCSTR pszPath, int nSize) {
  CString strValue;
  char* psz = strValue.GetBuffer(nSize);
  // A missing key gives an empty text, and a value longer than nSize - 1 bytes is cut.
  GetPrivateProfileStringA(pszSection, pszKey, "", psz, nSize, pszPath);
  strValue.ReleaseBuffer();
  return strValue;
}

CString CGameApp::GetAppIniPath() { return MakeAppIniPath(AppDir(), m_strAppName); }

CString CGameApp::GetSkinIniPath() {
  return ReadIniText("SKIN", "Path", GetAppIniPath(), MAX_PATH);
}

CString CGameApp::GetTempDir() {
  CString strDir = MakeTempDirPath(AppDir());
  CreateDirectoryA(strDir, NULL);  // already there is fine
  return strDir;
}

CString CGameApp::GetLobbyIniPath() { return MakeLobbyIniPath(GetLobbyDir()); }

CString CGameApp::GetUserDataPath() { return MakeUserDataPath(GetLobbyDir(), GetUserId()); }

CString CGameApp::GetPortraitDir() { return MakePortraitDirPath(GetLobbyDir()); }

CString CGameApp::GetAdvertUrl() {
  CString strSetting = ReadIniText("ADVERT", "WWW3", GetAppIniPath(), 512);
  const RoomInfoBlock& room = m_seats.GetRoomBlock();
  // The field may be filled to its last byte without a NUL, so the length is bounded by its size.
  CString strBase(room.szWebBase, (int)strnlen(room.szWebBase, sizeof(room.szWebBase)));
  return MakeAdvertUrl(strSetting, strBase, GetGameId());
}

CString CGameApp::GetSkinDownloadUrl() {
  CString strPortal = ReadIniText("PORTAL", "Address", GetAppIniPath(), 512);
  strPortal.TrimRight(' ');
  strPortal.TrimLeft(' ');
  // The trimming comes first, so a setting of blanks alone also falls back to the default.
  if (strPortal.IsEmpty()) strPortal = APP_DEFAULT_PORTAL;
  return MakeSkinDownloadUrl(strPortal, m_strAppName);
}

CString CGameApp::GetKeyFilePath() {
  CString strPath = ReadIniText("KEYS", "KeyFile", GetAppIniPath(), MAX_PATH);
  // A configured key file wins; the lobby's own file is the fallback.
  if (!strPath.IsEmpty()) return strPath;
  return GetLobbyDir() + "keys.ini";
}
