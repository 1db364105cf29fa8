// The players' portrait pictures in two image lists (32 x 32 and 16 x 16) that share indexes,
// and the map from portrait number to image index.
#pragma once

#include "afx/AfxColl.h"
#include "afx/AfxControls.h"
#include "framework/SeatTable.h"

class CPortraitImages {
public:
  CPortraitImages() {}
  virtual ~CPortraitImages() {}

  // Both lists: device-dependent colour with mask, 4 images at first, growing by 1.
  BOOL Create();
  // Adds portrait p once: "<lobby folder>Share\Image\portrait\<p>_0.bmp" with mask colour
  // 0x808000, or hFallback when that file is missing or refused. Answers its image index, -1
  // when neither could be added.
  int LoadPortrait(LPCSTR pszLobbyDir, int nPortrait, HICON hFallback);
  // The portrait of every seat that holds a player.
  void LoadSeatPortraits(CSeatTable& seats, LPCSTR pszLobbyDir, HICON hFallback);
  int GetPortraitImage(int nPortrait) const;
  CImageList& GetLargeList() { return m_large; }
  CImageList& GetSmallList() { return m_small; }

private:
  CImageList m_large;
  CImageList m_small;
  CMap<int, int, int, int> m_mapIndexes;
};

// "%s%d_0.bmp" under the lobby folder's portrait folder.
CString MakePortraitPath(LPCSTR pszLobbyDir, int nPortrait);
