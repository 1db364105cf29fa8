// The game's three user settings in section GAMESET of the application INI file, and the pane
// sizes of the main frame's layout: pure, so the defaults and the sizes are tested natively.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"

enum {
  BANKER_COLOR_DEFAULT = 16512,  // red 128, green 64, blue 0
};

struct VornSettings {
  int nSilence;          // non-zero: no sound effects
  int nBankerColor;      // a COLORREF kept for the banker marking
  int nRejectKanPaiAsk;  // non-zero: lookers-on's requests to see the hand are ignored
};

// Missing file, section or key: BankerColor 16512, Silence 0, RejectKanPaiAsk 0.
void ReadVornSettings(LPCSTR pszIniPath, VornSettings& settings);
// Each value with "%d"; creates the file, section and keys when missing.
BOOL WriteVornSettings(LPCSTR pszIniPath, const VornSettings& settings);

// The main frame's pane sizes for a screen.
struct FrameLayout {
  int nTableWidth;     // pane (0, 0)
  int nOperateHeight;  // the right column's rows, top to bottom
  int nScoreHeight;
  int nAdvertHeight;
  int nPlayerHeight;   // the chat pane takes the rest
};
// W x 13 / 18 + 20 wide (10 more on a small screen); score board 175 high (150 small); player
// list 32 x rows + 40 (16 x rows + 40 small) with 5 rows, 2 in an anonymous room.
void ComputeFrameLayout(int nScreenWidth, BOOL bSmallScreen, BOOL bAnonymousRoom,
                        FrameLayout& layout);

// The rules page under the portal address (which ends with a slash): "%srules/%s.html".
CString MakeRulesUrl(LPCSTR pszWebBase, LPCSTR pszAppName);
