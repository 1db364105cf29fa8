// CCardPictures: the table's card pictures kept ready to draw. The first time a picture is
// drawn it is copied into a cell of a colour sheet, already black where its mask leaves the
// table showing, and its mask into the same cell of a monochrome sheet; both sheets stay
// selected into their memory DCs, so every later card is two copies (the mask ANDed into the
// target, the picture ORed over it) with the same pixels as a masked copy of the picture.
#pragma once

#include <windows.h>

// Pictures of the sheets: the 54 faces by face index, then the skin's four large and four
// small backs.
enum {
  SHEET_BACK_LARGE = 54,
  SHEET_BACK_SMALL = 58,
  SHEET_PICTURES = 62,
  SHEET_CELL_W = 71,  // the largest picture: a face or a large back
  SHEET_CELL_H = 96,
};

class CCardPictures {
 public:
  CCardPictures();
  ~CCardPictures();

  // Draws picture nPicture, w x h from its top-left corner, at (x, y) of hdc. The first draw
  // after Free takes it from hPicture and the monochrome hMask (drawn where the mask is
  // black); without a mask the picture's pixels of the key colour leave the table showing.
  // Nothing is drawn without a picture.
  void Draw(HDC hdc, int x, int y, int w, int h, int nPicture, HBITMAP hPicture, HBITMAP hMask,
            COLORREF crKey);
  // Frees the sheets: the pictures were replaced, or the table goes.
  void Free();
  // The sheets' DCs, NULL before the first draw and after Free.
  HDC GetSheetDC() const { return m_hdcSheet; }
  HDC GetMaskDC() const { return m_hdcMask; }

 protected:
  BOOL CreateSheets();
  BOOL CopyPicture(int nPicture, int w, int h, HBITMAP hPicture, HBITMAP hMask, COLORREF crKey);

  HDC m_hdcSheet, m_hdcMask;
  HBITMAP m_hSheet, m_hMaskSheet;
  HGDIOBJ m_hOldSheet, m_hOldMask;
  SIZE m_asizeCopied[SHEET_PICTURES];  // the size each cell was copied at; 0 x 0 = not yet
};
