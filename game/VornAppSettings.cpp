// The game's settings in the INI file and the main frame's pane sizes.
#include "game/VornAppSettings.h"

#include <cstdio>

namespace {
// Shared by reading and writing, so both use the same section.
const char kSection[] = "GAMESET";

BOOL WriteInt(LPCSTR pszIniPath, LPCSTR pszKey, int nValue) {
  // Room for the longest int, "-2147483648", with its terminator: 12 bytes.
  char szValue[16];
  snprintf(szValue, sizeof(szValue), "%d", nValue);
  return WritePrivateProfileStringA(kSection, pszKey, szValue, pszIniPath);
}
}  // namespace

void ReadVornSettings(LPCSTR pszIniPath, VornSettings& settings) {
  settings.nBankerColor =
      (int)GetPrivateProfileIntA(kSection, "BankerColor", BANKER_COLOR_DEFAULT, pszIniPath);
  settings.nSilence = (int)GetPrivateProfileIntA(kSection, "Silence", 0, pszIniPath);
  settings.nRejectKanPaiAsk =
      (int)GetPrivateProfileIntA(kSection, "RejectKanPaiAsk", 0, pszIniPath);
}

BOOL WriteVornSettings(LPCSTR pszIniPath, const VornSettings& settings) {
  BOOL bOk = WriteInt(pszIniPath, "BankerColor", settings.nBankerColor);
  // The write stands left of &&, so this key is written even when an earlier one failed, while bOk
  // keeps the failure.
  bOk = WriteInt(pszIniPath, "Silence", settings.nSilence) && bOk;
  bOk = WriteInt(pszIniPath, "RejectKanPaiAsk", settings.nRejectKanPaiAsk) && bOk;
  return bOk;
}

void ComputeFrameLayout(int nScreenWidth, BOOL bSmallScreen, BOOL bAnonymousRoom,
                        FrameLayout& layout) {
  // Multiplied before dividing to keep precision: 1024 gives 13312 / 18 = 739, plus 20 is 759, or
  // 769 on a small screen.
  layout.nTableWidth = nScreenWidth * 13 / 18 + 20;
  layout.nScoreHeight = 175;
  if (bSmallScreen) {
    layout.nTableWidth += 10;
    layout.nScoreHeight = 150;
  }
  int nRows = bAnonymousRoom ? 2 : 5;
  // Five rows give 200, or 120 on a small screen; two rows give 104 or 72.
  layout.nPlayerHeight = (bSmallScreen ? 16 : 32) * nRows + 40;
  layout.nOperateHeight = 50;
  layout.nAdvertHeight = 130;
}

CString MakeRulesUrl(LPCSTR pszWebBase, LPCSTR pszAppName) {
  CString strUrl;
  // A null argument becomes an empty part, as "%s" needs a valid string.
  strUrl.Format("%srules/%s.html", pszWebBase != NULL ? pszWebBase : "",
                pszAppName != NULL ? pszAppName : "");
  return strUrl;
}
