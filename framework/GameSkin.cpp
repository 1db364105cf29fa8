// The skin manager's portable part: the current and listed skins and the keys of skin.ini.
#include "framework/GameSkin.h"

#include "framework/FrameworkHelpers.h"
#include "framework/GameSkinLibrary.h"
#include "net/DailyLog.h"
#include "skin/SkinPathRules.h"

#include <cstring>
#include <string>

#ifdef _WIN32
// Holds the path of one current skin.ini and answers colour, number and picture lookups by asking
// the private-profile functions at each call; no parsed copy is kept. Load takes the path from the
// application ini file or falls back to the default skin, lists the installed skins and hands the
// path to CSkinLibrary. Unload takes the skin off again and empties the path. An empty
// m_strSkinPath stands for "no skin", and the key lookups then give their defaults or an empty
// string. SetAppPaths comes before Load, which reads the ini path it stores.
#define SKIN_SEP "\\"
#else
#include <dirent.h>
#include <sys/stat.h>
#define SKIN_SEP "/"
#endif

namespace {

enum {
  // The path, name and picture buffers are declared one larger than these values, for the closing
  // zero; the colour value is the whole buffer, so 256 characters fit.
  SKIN_PATH_CHARS = 259,   // [SKIN] Path
  SKIN_NAME_BYTES = 255,   // [SKIN] Name
  SKIN_COLOR_BYTES = 257,  // a colour value
  SKIN_RES_BYTES = 259,    // a picture file name
};

BOOL FileExists(LPCSTR pszPath) {
  // An empty path is an ordinary case: Load passes its empty buffer when the ini file holds no
  // path.
  if (pszPath == NULL || *pszPath == '\0') return FALSE;
#ifdef _WIN32
  DWORD dw = GetFileAttributesA(pszPath);
  // A folder that happens to have the name does not count as the file.
  return dw != INVALID_FILE_ATTRIBUTES && !(dw & FILE_ATTRIBUTE_DIRECTORY);
#else
  struct stat st;
  return stat(pszPath, &st) == 0 && S_ISREG(st.st_mode);
#endif
}

// The sub-folder names of pszDir (with its trailing separator), in the order the file system
// returns them, without "." and "..".
void ListFolders(const CString& strDir, CStringList& names) {
#ifdef _WIN32
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA(strDir + "*.*", &fd);
  // A missing folder is no error: the list simply stays empty.
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    if (strcmp(fd.cFileName, ".") == 0 || strcmp(fd.cFileName, "..") == 0) continue;
    names.AddTail(fd.cFileName);
  } while (FindNextFileA(h, &fd));
  FindClose(h);
#else
  DIR* d = opendir(strDir);
  if (d == NULL) return;
  while (struct dirent* e = readdir(d)) {
    if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0) continue;
    struct stat st;
    // d_name is a bare name, so the folder is put in front; otherwise stat would look in the
    // working directory. stat follows links, so a link to a folder is listed too.
    if (stat(strDir + e->d_name, &st) != 0 || !S_ISDIR(st.st_mode)) continue;
    names.AddTail(e->d_name);
  }
  closedir(d);
#endif
}

}  // namespace

// The table size has to be set while the map is still empty, hence here.
CGameSkin::CGameSkin() : m_mapSkins(10) { m_mapSkins.InitHashTable(17); }

CGameSkin::~CGameSkin() {
  m_mapSkins.RemoveAll();
  m_strChosenPath.Empty();
  m_strSkinPath.Empty();
}

void CGameSkin::SetAppPaths(LPCSTR pszAppDir, LPCSTR pszAppIniPath) {
  m_strAppDir = pszAppDir ? pszAppDir : "";
  m_strAppIni = pszAppIniPath ? pszAppIniPath : "";
}

CString CGameSkin::GetAppDirPath() {
  // The fallback is worked out anew at each call and not stored, so a later SetAppPaths still
  // takes effect.
  if (!m_strAppDir.IsEmpty()) return m_strAppDir;
  char szDir[MAX_PATH] = "";
  GetAppDir(szDir, sizeof(szDir));
  return CString(szDir);
}

CString CGameSkin::GetAppIniFile() { return m_strAppIni; }

int CGameSkin::Load() {
  char szPath[SKIN_PATH_CHARS + 1] = "";
  CString strIni = GetAppIniFile();
  if (!strIni.IsEmpty())
    GetPrivateProfileStringA("SKIN", "Path", "", szPath, sizeof(szPath), strIni);
  if (FileExists(szPath)) {
    m_strSkinPath = szPath;
  } else {
    // Only a stored path that leads nowhere is logged; a first start without any path goes to the
    // default quietly.
    if (szPath[0] != '\0') LogPrintf("Skin: %s does not exist, trying the default skin", szPath);
    CString strDefault;
    strDefault.Format("%sskins" SKIN_SEP "skin1" SKIN_SEP "skin.ini", (LPCSTR)GetAppDirPath());
    // SetSkinPath also writes the ini file, so the next start finds the default as its stored
    // path. When this file is absent too, m_strSkinPath stays as it was and HasSkin decides below.
    if (FileExists(strDefault)) SetSkinPath(strDefault);
  }
  // The list is filled even when no skin is current, so that the menu can still offer the
  // installed ones.
  EnumSkins();
  if (!HasSkin()) {
    LogPrintf("Skin: no skin in %sskins" SKIN_SEP "skin1; nothing is applied",
              (LPCSTR)GetAppDirPath());
    return 0;
  }
  int nApplied = CSkinLibrary::Apply(m_strSkinPath);
  if (nApplied == 0) LogPrintf("Skin: %s was not applied", (LPCSTR)m_strSkinPath);
  return nApplied;
}

void CGameSkin::Unload() {
  if (!HasSkin()) return;
  // Remove must come before Free: it goes through the loaded library, and called afterwards it
  // would load the library again just to remove nothing.
  CSkinLibrary::Remove();
#ifdef _WIN32
  CSkinLibrary::Free();  // the program's end: the library is loaded again if still asked
#endif
  m_strSkinPath.Empty();
}

void CGameSkin::EnumSkins() {
  CString strRoot = GetAppDirPath() + "skins" SKIN_SEP;
  CStringList names;
  ListFolders(strRoot, names);
  int i = 0;
  for (POSITION pos = names.GetHeadPosition(); pos != NULL;) {
    CString strIni;
    strIni.Format("%s%s" SKIN_SEP "skin.ini", (LPCSTR)strRoot, (LPCSTR)names.GetNext(pos));
    // The index grows only for a folder that has a skin.ini, so the keys run without gaps. With
    // folders a, b and c, where b has none, a gets 0 and c gets 1. GetCurrentSkinIndex and the
    // menu count from 0 to the map's size and rely on this.
    if (!FileExists(strIni)) continue;
    m_mapSkins.SetAt(i++, strIni);
  }
}

void CGameSkin::SetSkinPath(LPCSTR pszPath) {
  // Only the stored path changes here; the skin library is not told. NULL or "" leaves no current
  // skin. Without an ini file the path still holds for this run, but is not kept for the next.
  m_strSkinPath = pszPath ? pszPath : "";
  CString strIni = GetAppIniFile();
  if (strIni.IsEmpty()) {
    LogPrintf("Skin: no application ini file to keep the skin path in");
    return;
  }
  WritePrivateProfileStringA("SKIN", "Path", m_strSkinPath, strIni);
}

BOOL CGameSkin::HasSkin() { return !m_strSkinPath.IsEmpty(); }

BOOL CGameSkin::IsCurrentSkin(LPCSTR pszPath) {
  return pszPath != NULL && m_strSkinPath.CompareNoCase(pszPath) == 0;
}

int CGameSkin::GetCurrentSkinIndex() {
  for (int i = 0; i < m_mapSkins.GetCount(); ++i) {
    CString str;
    if (m_mapSkins.Lookup(i, str) && IsCurrentSkin(str)) return i;
  }
  return -1;
}

BOOL CGameSkin::GetListedSkin(int nIndex, CString& strPath) const {
  return m_mapSkins.Lookup(nIndex, strPath);
}

CString CGameSkin::GetSkinPath() { return m_strSkinPath; }

CString CGameSkin::GetSkinFolder() {
  return CString(CSkinPathRules::FolderOf(m_strSkinPath).c_str());
}

CString CGameSkin::GetResourcePath(LPCSTR pszSection, LPCSTR pszKey) {
  if (!HasSkin()) return CString();
  char szName[SKIN_RES_BYTES + 1] = "";
  GetPrivateProfileStringA(pszSection, pszKey, "", szName, sizeof(szName), m_strSkinPath);
  std::string strName = CSkinPathRules::TrimBlanks(szName);
  // A key that is absent, empty or only blanks names no picture, and this is not logged.
  if (strName.empty()) return CString();
  // A skin names its pictures relative to its own folder; anything else is refused.
  if (!CSkinPathRules::IsSafeRelativeName(strName.c_str())) {
    LogPrintf("Skin: [%s] %s names a file outside the skin folder, ignored", pszSection, pszKey);
    return CString();
  }
  // The folder already ends in its separator, so the name is simply appended. Whether the picture
  // exists is left to the caller.
  return GetSkinFolder() + strName.c_str();
}

CString CGameSkin::GetJpgResourcePath(LPCSTR pszKey) {
  return GetResourcePath("JPGResource", pszKey);
}

CString CGameSkin::GetBitmapResourcePath(LPCSTR pszKey) {
  return GetResourcePath("BitmapResource", pszKey);
}

CString CGameSkin::GetSkinName(LPCSTR pszSkinIni) {
  char szName[SKIN_NAME_BYTES + 1] = "";
  GetPrivateProfileStringA("SKIN", "Name", "方案", szName, sizeof(szName),
                           pszSkinIni ? pszSkinIni : "");
  return CString(szName);
}

COLORREF CGameSkin::GetColor(LPCSTR pszSection, LPCSTR pszKey, COLORREF crDefault) {
  if (!HasSkin()) return crDefault;
  char szValue[SKIN_COLOR_BYTES] = "";
  GetPrivateProfileStringA(pszSection, pszKey, "", szValue, sizeof(szValue), m_strSkinPath);
  std::string strValue = CSkinPathRules::TrimBlanks(szValue);
  return ParseColor(strValue.c_str(), crDefault);
}

int CGameSkin::GetSkinInt(LPCSTR pszSection, LPCSTR pszKey, int nDefault) {
  if (!HasSkin()) return nDefault;
  return (int)GetPrivateProfileIntA(pszSection, pszKey, nDefault, m_strSkinPath);
}

int CGameSkin::GetSkinIntInRange(LPCSTR pszSection, LPCSTR pszKey, int nDefault, int nMin,
                                 int nMax) {
  int nValue = GetSkinInt(pszSection, pszKey, nDefault);
  // The default passes through the same test. For BTNWidth, held to 0 to 64, a value of 100 gives
  // 64 and a log line; an absent key gives the default 0 without one. For VerWidth, held to 2 to
  // 32, a value of 1 gives 2.
  if (nValue >= nMin && nValue <= nMax) return nValue;
  int nTaken = nValue < nMin ? nMin : nMax;
  LogPrintf("Skin: [%s] %s=%d in %s is outside %d to %d; %d is taken", pszSection, pszKey,
            nValue, (LPCSTR)m_strSkinPath, nMin, nMax, nTaken);
  return nTaken;
}

int CGameSkin::GetDlgBarLeftWidth() {
  return GetSkinIntInRange("BitmapResource", "DlgBarBKLeftWidth", 0, 0, SKIN_MAX_BAR_LEFT);
}
int CGameSkin::GetAdvertLeft() {
  return GetSkinIntInRange("DLGBAR", "AdvertLeft", 3, 0, SKIN_MAX_MARGIN);
}
int CGameSkin::GetAdvertTop() {
  return GetSkinIntInRange("DLGBAR", "AdvertTop", 3, 0, SKIN_MAX_MARGIN);
}
int CGameSkin::GetButtonWidth() {
  return GetSkinIntInRange("DLGBAR", "BTNWidth", 0, 0, SKIN_MAX_BUTTON_WIDTH);
}
int CGameSkin::GetButtonHeight() {
  return GetSkinIntInRange("DLGBAR", "BTNHeight", 0, 0, SKIN_MAX_BUTTON_HEIGHT);
}
int CGameSkin::GetSplitterWidth() {
  return GetSkinIntInRange("SPLITTER", "VerWidth", 8, SKIN_MIN_BAR, SKIN_MAX_BAR);
}
int CGameSkin::GetSplitterHeight() {
  return GetSkinIntInRange("SPLITTER", "HorHeight", 6, SKIN_MIN_BAR, SKIN_MAX_BAR);
}

void CGameSkin::GetFrameColors(FrameColors* pColors) {
  if (pColors == NULL) return;
  // The defaults are COLORREF values with blue in the high byte: 0xC8D0D4 is red 212, green 208,
  // blue 200.
  pColors->crLeftIn = GetColor("FRAMECOLOR", "LeftIn", 0);
  pColors->crLeftOut = GetColor("FRAMECOLOR", "LeftOut", 0x808080);
  pColors->crRightIn = GetColor("FRAMECOLOR", "RightIn", 0xC8D0D4);
  pColors->crRightOut = GetColor("FRAMECOLOR", "RightOut", 0xFFFFFF);
}
