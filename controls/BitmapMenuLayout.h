// Pure parts of the bitmap menu: reading a menu template, aligning accelerators, item sizes,
// the boxes of an owner-drawn item in both looks, and the colour helpers.
#pragma once

#include "compat/Win32Compat.h"

#include <cstddef>
#include <string>
#include <vector>

// One step of building a menu from a template: append an item to the open menu, open a
// popup (its item is appended and it becomes the open menu), or close the open menu.
struct CMenuTemplateStep {
  enum EKind { stepItem, stepPopup, stepClose };
  EKind nKind;
  UINT nFlags;            // the item's flags without the end mark
  UINT nID;               // 0 for popups
  std::wstring strText;
};

// Width and height an item asks the system for.
struct CMenuItemSize {
  int cx, cy;
};

// Boxes of one owner-drawn item (item rectangle, picture size W x H).
struct CMenuItemBoxes {
  int dy;                // (item height - H - 4) / 2, at least 0
  int g;                 // dy + 2: top of the picture below the item's top
  RECT rcPicture;        // F: (left + 1, top + dy + 1, left + W + 3, top + dy + H + 3)
  RECT rcPictureFrame;   // F': F grown by 1 px
  RECT rcText;           // T: the label
  RECT rcAccel;          // T with its right edge W px to the left: the accelerator
  RECT rcCheckClassic;   // C of the classic look
  RECT rcCheckFlat;      // C of the flat look
  RECT rcColumn;         // P: the flat look's picture column
};

class CBitmapMenuLayout
{
public:
  enum { lookClassic = 0, lookFlat = 1 };
  enum { kMfEnd = 0x80, kMfPopup = 0x10 };

  // Template: two 16-bit words (version, offset), items from 4 + offset: flags, command id
  // (not for popups), NUL-terminated UTF-16 text; the end mark closes a level. FALSE for a
  // template that runs past its size or has no item.
  static BOOL ParseMenuTemplate(const BYTE* pData, size_t nSize,
                                std::vector<CMenuTemplateStep>& steps);

  // Pads the label (before the first tab) of every item that has a tab with spaces until it
  // is at least as wide as the widest label plus one space. pfnWidth measures a text.
  typedef int (*PFNTEXTWIDTH)(const std::wstring& str, void* pContext);
  static void AlignAccelerators(std::vector<std::wstring>& texts, PFNTEXTWIDTH pfnWidth,
                                void* pContext);

  // The label before the first tab, and the accelerator after the last one (empty without).
  static void SplitItemText(const std::wstring& strText, std::wstring& strLabel,
                            std::wstring& strAccel);

  // Size of an item for the system: a separator is 0 wide and cyMenu / 2 high; any other item
  // is the text width + 2 W + 1 wide (plus a row of extra images) and max(cyMenu, H + 4) high.
  static CMenuItemSize MeasureItem(BOOL bSeparator, int cxText, int cyMenu, int cxPicture,
                          int cyPicture, int nExtraImages = 0, int cxExtraImage = 0,
                          int nExtraLead = 4, int nExtraGap = 4);

  static CMenuItemBoxes ItemBoxes(const RECT& rcItem, int cxPicture, int cyPicture);

  // Classic on a palette device or when the face and menu colours are equal, else flat.
  static int ChooseLook(BOOL bPaletteDevice, COLORREF crFace, COLORREF crMenu);
  // Each channel c becomes trunc(c + fraction * (255 - c)); a fraction outside (0, 1]
  // leaves the colour as it is.
  static COLORREF LightenColour(COLORREF cr, double dFraction);
  // The tick: column x + i (i = 0..6) is drawn from y + TickTop(i) down 3 px.
  static int TickTop(int i);
};
