// Finding the card-face library and checking its pictures.
#include "game/CardFaceLibrary.h"

#include "framework/FrameworkHelpers.h"
#include "net/DailyLog.h"

// Loads the card pictures' library from the lobby's folder or, failing that, from the program's
// own, and checks by resource number that each picture is there.
HMODULE LoadCardFaceLibrary() {
  CString strLobbyCopy = GetLobbyDir() + "cardfaces.dll";
  HMODULE hFaces = ::LoadLibraryA(strLobbyCopy);
  if (hFaces != NULL) return hFaces;
  // Saved at once, because the calls that follow can overwrite the thread's last error before it
  // is logged.
  DWORD dwLobbyError = ::GetLastError();
  char szDir[MAX_PATH] = "";
  GetAppDir(szDir, sizeof(szDir));
  CString strOwnCopy = CString(szDir) + "cardfaces.dll";
  hFaces = ::LoadLibraryA(strOwnCopy);
  if (hFaces == NULL)
    LogPrintf("Table: the card faces load neither from %s (error %lu) nor from %s (error %lu)",
              (LPCSTR)strLobbyCopy, dwLobbyError, (LPCSTR)strOwnCopy, ::GetLastError());
  return hFaces;
}

BOOL CheckCardFaceLibrary() {
  HMODULE hFaces = LoadCardFaceLibrary();
  if (hFaces == NULL) return FALSE;
  int nMissing = 0;
  for (int i = 0; i < CARD_EXTRA_COUNT + CARD_FACE_COUNT; ++i) {
    // One index runs over two adjoining ranges: 0 to 3 give 28596 to 28599, 4 to 57 give 28600 to
    // 28653.
    int nId = i < CARD_EXTRA_COUNT ? CARD_EXTRA_FIRST + i : CARD_FACE_FIRST + i - CARD_EXTRA_COUNT;
    if (::FindResourceA(hFaces, MAKEINTRESOURCEA(nId), (LPCSTR)RT_BITMAP) != NULL) continue;
    LogPrintf("Table: the card faces have no picture %d", nId);
    ++nMissing;
  }
  ::FreeLibrary(hFaces);
  return nMissing == 0;
}
