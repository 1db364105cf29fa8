// CMaskedPictures: pictures kept ready for masked copies. The first time a picture is drawn
// it is copied into its cell of a colour sheet, already black where its mask leaves the
// target showing, and its mask into the same cell of a monochrome sheet; both sheets stay
// selected into their memory DCs, so every later copy is two BitBlts (the mask ANDed into the
// target, the picture ORed over it) with the same pixels as a masked copy of the picture.
#pragma once

#include <windows.h>

#include <vector>

// The table's card pictures in one set: the 54 faces by face index, then the skin's four large
// and four small backs, each at most a face's size.
enum {
  SHEET_BACK_LARGE = 54,
  SHEET_BACK_SMALL = 58,
  SHEET_CARD_PICTURES = 62,
  SHEET_CARD_W = 71,
  SHEET_CARD_H = 96,
};

class CMaskedPictures {
 public:
  // nPictures cells of nCellWidth x nCellHeight.
  CMaskedPictures(int nPictures, int nCellWidth, int nCellHeight);
  ~CMaskedPictures();

  // Draws picture nPicture, w x h from its top-left corner, at (x, y) of hdc. The first draw
  // after Free takes it from hPicture and the monochrome hMask (drawn where the mask is
  // black); without a mask the picture's pixels of the key colour leave the target showing.
  // Nothing is drawn without a picture or when it is larger than a cell.
  void Draw(HDC hdc, int x, int y, int w, int h, int nPicture, HBITMAP hPicture, HBITMAP hMask,
            COLORREF crKey);
  // Frees the sheets: the pictures were replaced, or their user goes.
  void Free();
  // The sheets' DCs, NULL before the first draw and after Free.
  HDC GetSheetDC() const { return m_hdcSheet; }
  HDC GetMaskDC() const { return m_hdcMask; }

 protected:
  BOOL CreateSheets();
  BOOL CopyPicture(int nPicture, int w, int h, HBITMAP hPicture, HBITMAP hMask, COLORREF crKey);

  int m_nCellWidth, m_nCellHeight;
  HDC m_hdcSheet, m_hdcMask;
  HBITMAP m_hSheet, m_hMaskSheet;
  HGDIOBJ m_hOldSheet, m_hOldMask;
  std::vector<SIZE> m_asizeCopied;  // the size each cell was copied at; 0 x 0 = not yet
};
