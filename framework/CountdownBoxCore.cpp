// The countdown boxes' styles, answers and layout arithmetic.
#include "framework/CountdownBoxCore.h"

#include <cstring>
#include <strings.h>

CountdownIcon GetCountdownIcon(int nStyle) {
  switch (nStyle) {
    case 0: return COUNTDOWN_ICON_INFORMATION;
    case 16: return COUNTDOWN_ICON_ERROR;
    case 33: return COUNTDOWN_ICON_QUESTION;
    case 48: return COUNTDOWN_ICON_EXCLAMATION;
    case 65: return COUNTDOWN_ICON_INFORMATION;
    default: return COUNTDOWN_ICON_NONE;
  }
}

BOOL IsCountdownCancelEnabled(int nStyle) { return nStyle != 0 && nStyle != 16 && nStyle != 48; }

int GetCountdownTimeoutAnswer(BOOL bCancelEnabled) { return bCancelEnabled ? COUNTDOWN_CANCEL : COUNTDOWN_OK; }

int GetNoticeSeconds(const int* pnSeconds) {
  return (pnSeconds != NULL && *pnSeconds > 0) ? *pnSeconds : COUNTDOWN_DEFAULT_SECONDS;
}

int GetMissingTextHeight(int nNeeded, int nControlHeight) {
  return nNeeded > nControlHeight ? nNeeded - nControlHeight : 0;
}

static void MoveRect(RECT& rc, int dx, int dy) {
  rc.left += dx;
  rc.right += dx;
  rc.top += dy;
  rc.bottom += dy;
}

void ApplyCountdownExtraHeight(CountdownLayout& layout, int h) {
  if (h <= 0) return;
  layout.cyWindow += h;
  MoveRect(layout.rcOk, 0, h);
  MoveRect(layout.rcCancel, 0, h);
  MoveRect(layout.rcSeconds, 0, h);
  layout.rcText.bottom += h;
}

void ApplyCountdownExtraWidth(CountdownLayout& layout, int w) {
  if (w <= 0) return;
  layout.cxWindow += w;
  layout.nClientWidth += w;
  layout.rcText.right += w;
  MoveRect(layout.rcSeconds, w, 0);
  MoveRect(layout.rcOk, w, 0);
  MoveRect(layout.rcCancel, w, 0);
}

void CentreCountdownOk(CountdownLayout& layout) {
  int nWidth = layout.rcOk.right - layout.rcOk.left;
  int nLeft = (layout.nClientWidth - nWidth) / 2;
  layout.rcOk.left = nLeft;
  layout.rcOk.right = nLeft + nWidth;
}

BOOL IsWebAddress(LPCSTR pszAddress) {
  if (pszAddress == NULL) return FALSE;
  size_t nPrefix = 0;
  if (strncasecmp(pszAddress, "http://", 7) == 0)
    nPrefix = 7;
  else if (strncasecmp(pszAddress, "https://", 8) == 0)
    nPrefix = 8;
  else
    return FALSE;
  if (pszAddress[nPrefix] == '\0') return FALSE;
  for (const char* p = pszAddress; *p != '\0'; ++p) {
    BYTE c = (BYTE)*p;
    if (c <= ' ' || c == '"' || c == 0x7F) return FALSE;
  }
  return TRUE;
}
