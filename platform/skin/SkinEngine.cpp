// The skin library's state: reads skin.ini, loads pictures from the skin folder, keeps them.
#include "skin/SkinEngine.h"

#include "skin/SkinPathRules.h"

#include <cstdarg>
#include <cstdio>

namespace {

// A lock held for one call.
class CEngineLock {
public:
  // The destructor leaves the section on every return path, which the engine's many early returns
  // depend on. Private helpers that touch engine state take no lock themselves and rely on the
  // public method that calls them to hold it.
  explicit CEngineLock(CRITICAL_SECTION* p) : m_p(p) { EnterCriticalSection(m_p); }
  ~CEngineLock() { LeaveCriticalSection(m_p); }

private:
  CRITICAL_SECTION* m_p;
};

// Packs the three numbers into separate bit ranges: state in bits 0-7, id in 8-39, kind from 40
// up. Kind 1, id 1080, state 2 gives 1099511627776 + 276480 + 2 = 1099511904258. The cast to
// unsigned keeps a negative id from spreading its sign into the kind bits.
long long ControlKey(int nKind, int nId, int nState) {
  return ((long long)nKind << 40) ^ ((long long)(unsigned)nId << 8) ^ (unsigned)(nState & 0xFF);
}

BOOL IsLiveBitmap(HBITMAP h) { return h != NULL && GetObjectType(h) == OBJ_BITMAP; }

}  // namespace

// The engine is built on the first call and destroyed at module teardown, when its destructor
// frees the remaining pictures.
CSkinEngine& TheSkinEngine() {
  static CSkinEngine s_engine;
  return s_engine;
}

CSkinEngine::CSkinEngine() : m_hFrame(NULL) { InitializeCriticalSection(&m_lock); }

CSkinEngine::~CSkinEngine() {
  // Runs without the lock, so no other thread may still be inside the engine; the section itself
  // is deleted last.
  DeleteAll();
  DeleteCriticalSection(&m_lock);
}

void CSkinEngine::Log(LPCSTR pszFormat, ...) {
  char szLine[512] = "tableskin: ";
  va_list args;
  va_start(args, pszFormat);
  // The prefix takes 11 characters. The limit of 499 puts the terminator at index 509 at the
  // latest, which leaves room for the newline and a new terminator within 512 bytes.
  vsnprintf(szLine + 11, sizeof(szLine) - 13, pszFormat, args);
  va_end(args);
  strcat(szLine, "\n");
  OutputDebugStringA(szLine);
}

// Makes every check before changing any member, so a failed call leaves the current skin and its
// pictures in use. A bare "skin.ini" is refused even if it exists, because it yields no folder to
// prefix to picture names.
BOOL CSkinEngine::OpenSkin(LPCSTR pszSkinIni) {
  if (pszSkinIni == NULL || pszSkinIni[0] == '\0') return FALSE;
  DWORD dwAttr = GetFileAttributesA(pszSkinIni);
  if (dwAttr == INVALID_FILE_ATTRIBUTES || (dwAttr & FILE_ATTRIBUTE_DIRECTORY)) {
    Log("no skin file %s", pszSkinIni);
    return FALSE;
  }
  std::string strFolder = CSkinPathRules::FolderOf(pszSkinIni);
  if (strFolder.empty()) {
    Log("skin file %s has no folder", pszSkinIni);
    return FALSE;
  }
  // The caches are keyed by name or id, not by skin. Without emptying them here, the new skin
  // would be answered with the old one's pictures.
  RetirePictures();
  m_strIniPath = pszSkinIni;
  m_strFolder = strFolder;
  return TRUE;
}

BOOL CSkinEngine::Apply(LPCSTR pszSkinIni) {
  CEngineLock lock(&m_lock);
  return OpenSkin(pszSkinIni);
}

BOOL CSkinEngine::Switch(LPCSTR pszSkinIni) {
  HWND hFrame = NULL;
  {
    CEngineLock lock(&m_lock);
    if (!OpenSkin(pszSkinIni)) return FALSE;
    // Copied while locked, since Remove on another thread may reset the member.
    hFrame = m_hFrame;
  }
  // Outside the lock: the repaint runs the frame's painting, which calls back in here.
  if (hFrame != NULL && IsWindow(hFrame)) {
    RedrawWindow(hFrame, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
  return TRUE;
}

BOOL CSkinEngine::Remove() {
  CEngineLock lock(&m_lock);
  // Must be read before DeleteAll, which clears the path.
  BOOL bHadSkin = !m_strIniPath.empty();
  // This also forgets the frame, so a later Switch repaints nothing until FrameCreated is called
  // again.
  DeleteAll();
  return bHadSkin;
}

BOOL CSkinEngine::FrameCreated(HWND hFrame, UINT nResourceId) {
  CEngineLock lock(&m_lock);
  if (hFrame == NULL || !IsWindow(hFrame)) return FALSE;
  m_hFrame = hFrame;
  return TRUE;
}

BOOL CSkinEngine::ControlHidden(HWND hWnd) {
  CEngineLock lock(&m_lock);
  if (hWnd == NULL || !IsWindow(hWnd)) return FALSE;
  for (std::map<HWND, WindowState>::iterator it = m_mapWindows.begin(); it != m_mapWindows.end();) {
    // IsChild is true for descendants at any depth, so nested controls are forgotten along with
    // the window.
    if (it->first == hWnd || IsChild(hWnd, it->first)) {
      it = m_mapWindows.erase(it);
    } else {
      ++it;
    }
  }
  return TRUE;
}

// Turns an ini entry into a full path. A missing key, a refused name and an overlong path all give
// an empty string, which callers answer with NULL.
std::string CSkinEngine::ResolvePicture(LPCSTR pszSection, LPCSTR pszKey) {
  // Two bytes above MAX_PATH, so a value cut by the buffer is still 261 characters long and,
  // unless trimming shortens it, fails the name check instead of being opened as a shortened name.
  char szValue[MAX_PATH + 2] = "";
  GetPrivateProfileStringA(pszSection, pszKey, "", szValue, sizeof(szValue), m_strIniPath.c_str());
  std::string strName = CSkinPathRules::TrimBlanks(szValue);
  if (strName.empty()) return std::string();
  if (!CSkinPathRules::IsSafeRelativeName(strName.c_str())) {
    Log("[%s] %s = %s leaves the skin folder; refused", pszSection, pszKey, strName.c_str());
    return std::string();
  }
  std::string strPath = m_strFolder + strName;
  // The terminator has to fit in MAX_PATH (260) too: a 200-character folder takes a name of 59
  // characters but not 60.
  if (strPath.size() >= MAX_PATH) {
    Log("[%s] %s: path too long", pszSection, pszKey);
    return std::string();
  }
  return strPath;
}

HBITMAP CSkinEngine::GetBitmapRes(LPCSTR pszName) {
  CEngineLock lock(&m_lock);
  if (m_strIniPath.empty() || pszName == NULL || pszName[0] == '\0') return NULL;
  // "Logo" and "LOGO" fold to one key and so share one handle.
  std::string strKey = CSkinPathRules::FoldKey(pszName);
  std::map<std::string, HBITMAP>::iterator it = m_mapPictures.find(strKey);
  if (it != m_mapPictures.end()) {
    if (IsLiveBitmap(it->second)) return it->second;
    // A caller deleted the picture it was lent: load it again rather than hand out a
    // dead handle.
    Log("picture %s was deleted by a caller; reloaded", pszName);
    m_mapPictures.erase(it);
  }
  std::string strPath = ResolvePicture("BitmapResource", pszName);
  if (strPath.empty()) return NULL;
  HBITMAP hBmp = (HBITMAP)LoadImageA(NULL, strPath.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
  if (hBmp == NULL) {
    Log("picture %s (%s) does not load", pszName, strPath.c_str());
    return NULL;
  }
  // Only successful loads are cached; a picture that failed is looked up and tried again on the
  // next call.
  m_mapPictures[strKey] = hBmp;
  return hBmp;
}

// Copies one quarter of the strip at full height into a new bitmap that the caller owns. A strip
// 280 wide has cells of 70, so cell 2 is copied from x = 140; a width of 282 is refused.
HBITMAP CSkinEngine::CutCell(HBITMAP hStrip, int nCell) {
  BITMAP bm;
  if (GetObjectA(hStrip, sizeof(bm), &bm) == 0 || bm.bmWidth < 4 || bm.bmWidth % 4 != 0) return NULL;
  int cx = bm.bmWidth / 4, cy = bm.bmHeight;
  HDC hScreen = GetDC(NULL);
  // Made from the screen DC because a fresh memory DC holds a monochrome bitmap, and a bitmap
  // compatible with that would lose its colours.
  HBITMAP hCell = CreateCompatibleBitmap(hScreen, cx, cy);
  HDC hSrc = CreateCompatibleDC(hScreen);
  HDC hDst = CreateCompatibleDC(hScreen);
  ReleaseDC(NULL, hScreen);
  if (hCell != NULL && hSrc != NULL && hDst != NULL) {
    HGDIOBJ hOldSrc = SelectObject(hSrc, hStrip);
    HGDIOBJ hOldDst = SelectObject(hDst, hCell);
    BitBlt(hDst, 0, 0, cx, cy, hSrc, nCell * cx, 0, SRCCOPY);
    // Both bitmaps must be out of the DCs before use elsewhere: GetResFromId deletes the strip
    // right after this call, and GDI does not delete a selected bitmap.
    SelectObject(hSrc, hOldSrc);
    SelectObject(hDst, hOldDst);
  }
  if (hSrc != NULL) DeleteDC(hSrc);
  if (hDst != NULL) DeleteDC(hDst);
  return hCell;
}

HBITMAP CSkinEngine::GetResFromId(int nKind, int nId, int nState) {
  CEngineLock lock(&m_lock);
  // The state range also keeps the index into s_anCellOfState within its entries 1-4.
  if (m_strIniPath.empty() || nKind != 1 || nState < 1 || nState > 4) return NULL;
  long long nKey = ControlKey(nKind, nId, nState);
  std::map<long long, HBITMAP>::iterator it = m_mapControls.find(nKey);
  if (it != m_mapControls.end()) {
    if (IsLiveBitmap(it->second)) return it->second;
    Log("button %d picture was deleted by a caller; made again", nId);
    m_mapControls.erase(it);
  }
  char szKey[16];
  snprintf(szKey, sizeof(szKey), "%d", nId);
  std::string strPath = ResolvePicture("ButtonResource", szKey);
  if (strPath.empty()) return NULL;
  HBITMAP hStrip = (HBITMAP)LoadImageA(NULL, strPath.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
  if (hStrip == NULL) {
    Log("button %d picture (%s) does not load", nId, strPath.c_str());
    return NULL;
  }
  // cells from the left: disabled, normal, hot, pressed
  static const int s_anCellOfState[5] = {-1, 1, 0, 2, 3};
  // State 2 takes cell 0 and state 1 takes cell 1; states 3 and 4 take cells 2 and 3.
  HBITMAP hCell = CutCell(hStrip, s_anCellOfState[nState]);
  // The cell is a separate copy, so the strip is dropped on success and failure alike; another
  // state of the same button loads the file again.
  DeleteObject(hStrip);
  if (hCell == NULL) {
    Log("button %d picture (%s) is not a strip of four cells", nId, strPath.c_str());
    return NULL;
  }
  m_mapControls[nKey] = hCell;
  return hCell;
}

void CSkinEngine::PruneWindows() {
  for (std::map<HWND, WindowState>::iterator it = m_mapWindows.begin(); it != m_mapWindows.end();) {
    if (!IsWindow(it->first)) {
      it = m_mapWindows.erase(it);
    } else {
      ++it;
    }
  }
}

// The pointer leads into the map and holds only until its entry is erased, so use it under the
// same lock.
CSkinEngine::WindowState* CSkinEngine::FindWindowState(HWND hWnd, BOOL bCreate) {
  std::map<HWND, WindowState>::iterator it = m_mapWindows.find(hWnd);
  if (it != m_mapWindows.end()) return &it->second;
  if (!bCreate) return NULL;
  PruneWindows();  // window handles are reused: drop entries of windows that are gone
  // A new entry starts with the values the getters report for a window that has none.
  WindowState state = {NULL, FALSE};
  return &(m_mapWindows[hWnd] = state);
}

BOOL CSkinEngine::SetBackgroundDC(HWND hWnd, HDC hdc) {
  CEngineLock lock(&m_lock);
  if (hWnd == NULL || !IsWindow(hWnd)) return FALSE;
  FindWindowState(hWnd, TRUE)->hBackground = hdc;
  return TRUE;
}

HDC CSkinEngine::GetBackgroundDC(HWND hWnd) {
  CEngineLock lock(&m_lock);
  if (hWnd == NULL || !IsWindow(hWnd)) return NULL;
  // Reading passes FALSE so that a query never adds an entry.
  WindowState* pState = FindWindowState(hWnd, FALSE);
  return pState != NULL ? pState->hBackground : NULL;
}

BOOL CSkinEngine::SetDialogErase(HWND hDlg, BOOL bErase) {
  CEngineLock lock(&m_lock);
  if (hDlg == NULL || !IsWindow(hDlg)) return FALSE;
  FindWindowState(hDlg, TRUE)->bDialogErases = bErase ? TRUE : FALSE;
  return TRUE;
}

BOOL CSkinEngine::GetDialogErase(HWND hDlg) {
  CEngineLock lock(&m_lock);
  if (hDlg == NULL || !IsWindow(hDlg)) return FALSE;
  WindowState* pState = FindWindowState(hDlg, FALSE);
  return pState != NULL ? pState->bDialogErases : FALSE;
}

// Moves the handles instead of deleting them, because callers may still be drawing with them. The
// list grows with each skin change until DeleteAll.
void CSkinEngine::RetirePictures() {
  for (std::map<std::string, HBITMAP>::iterator it = m_mapPictures.begin(); it != m_mapPictures.end(); ++it) {
    m_aRetired.push_back(it->second);
  }
  for (std::map<long long, HBITMAP>::iterator it = m_mapControls.begin(); it != m_mapControls.end(); ++it) {
    m_aRetired.push_back(it->second);
  }
  m_mapPictures.clear();
  m_mapControls.clear();
}

void CSkinEngine::DeleteAll() {
  // Gathers current and earlier pictures in one list, so the loop below covers both.
  RetirePictures();
  for (size_t i = 0; i < m_aRetired.size(); ++i) {
    // Skips handles that a caller has already deleted.
    if (IsLiveBitmap(m_aRetired[i])) DeleteObject(m_aRetired[i]);
  }
  m_aRetired.clear();
  m_mapWindows.clear();
  m_strIniPath.clear();
  m_strFolder.clear();
  m_hFrame = NULL;
}
