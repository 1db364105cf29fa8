// Portrait pictures from the lobby folder, kept in a large and a small image list.
#include "framework/PortraitImages.h"
#include "net/DailyLog.h"

// Loads portrait bitmaps once each and keeps them in a large and a small image list under one
// index. Create must come before any loading. LoadPortrait answers a known index from the map, or
// adds the picture to the large list, copies it as an icon into the small one and records the
// index.
CString MakePortraitPath(LPCSTR pszLobbyDir, int nPortrait) {
  CString str;
  str.Format("%sShare\\Image\\portrait\\%d_0.bmp", pszLobbyDir != nullptr ? pszLobbyDir : "",
             nPortrait);
  return str;
}

BOOL CPortraitImages::Create() {
  return m_large.Create(32, 32, ILC_COLORDDB | ILC_MASK, 4, 1) &&
         m_small.Create(16, 16, ILC_COLORDDB | ILC_MASK, 4, 1);
}

int CPortraitImages::GetPortraitImage(int nPortrait) const {
  int nIndex = -1;
  return m_mapIndexes.Lookup(nPortrait, nIndex) ? nIndex : -1;
}

int CPortraitImages::LoadPortrait(LPCSTR pszLobbyDir, int nPortrait, HICON hFallback) {
  int nIndex = GetPortraitImage(nPortrait);
  // A fallback picture is recorded like a real one, so a portrait whose file was missing is not
  // looked for again.
  if (nIndex >= 0) return nIndex;
  CString strPath = MakePortraitPath(pszLobbyDir, nPortrait);
  HBITMAP hBitmap = (HBITMAP)LoadImageA(nullptr, strPath, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
  if (hBitmap != nullptr) {
    // Pixels of this colour become transparent. The list copies the picture, so the bitmap can be
    // deleted right after.
    nIndex = ImageList_AddMasked(m_large.m_hImageList, hBitmap, RGB(0, 128, 128));
    DeleteObject(hBitmap);
  }
  // The index is still -1 both when the file did not load and when the list refused the bitmap.
  if (nIndex < 0 && hFallback != nullptr) nIndex = m_large.Add(hFallback);
  if (nIndex < 0) {
    LogPrintf("portrait %d cannot be shown", nPortrait);
    // Nothing is recorded here, so a later call tries this portrait again.
    return -1;
  }
  // The small list takes the same picture at the same index.
  HICON hIcon = m_large.ExtractIcon(nIndex);
  int nSmall = hIcon != nullptr ? m_small.Add(hIcon) : -1;
  if (hIcon != nullptr) DestroyIcon(hIcon);
  if (nSmall != nIndex) LogPrintf("portrait %d: small list index %d, large %d", nPortrait, nSmall, nIndex);
  m_mapIndexes[nPortrait] = nIndex;
  return nIndex;
}

void CPortraitImages::LoadSeatPortraits(CSeatTable& seats, LPCSTR pszLobbyDir, HICON hFallback) {
  for (int i = 0; i < SEAT_COUNT; ++i) {
    SeatRecord* p = seats.GetSeat(i);
    // User id 0 marks an empty seat. The answer can be dropped because GetPortraitImage finds the
    // index later.
    if (p->nUserId != 0) LoadPortrait(pszLobbyDir, p->nPortrait, hFallback);
  }
}
