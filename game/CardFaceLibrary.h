// The card-face library cardfaces.dll: the pictures of the 54 cards and their masks, by
// resource number. It lives in the lobby's folder; a copy next to the program serves where the
// lobby has none.
#pragma once

#include "compat/Win32Compat.h"

enum {
  CARD_FACE_FIRST = 28600,   // 28600 to 28653: the faces, 71 x 96
  CARD_FACE_COUNT = 54,
  CARD_EXTRA_FIRST = 28596,  // 28596 (not drawn) and the masks 28597 to 28599
  CARD_EXTRA_COUNT = 4,
};

// Loads the library; NULL, with a log line naming both places, when neither loads. The
// caller frees it.
HMODULE LoadCardFaceLibrary();
// Whether the library loads and holds every picture the table draws; each one missing is
// logged. Without them the table would show no card of the own hand.
BOOL CheckCardFaceLibrary();
