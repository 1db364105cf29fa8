// CGameApp's countdown boxes: the modal box and the two modeless notices, with copied texts.
#include "framework/GameApp.h"

#include "framework/CountdownBox.h"

// Runs the countdown boxes in two ways: the modal call waits for an answer and gives back the
// box's counter, while the notices return at once and leave behind a heap object that frees
// itself. Both ways fill their box through one step that replaces null texts with empty ones
// before the window exists. The main window is handed over as the parent each time.
static void FillCountdown(CCountdownBase& box, LPCSTR pszMessage, LPCSTR pszOk,
                          LPCSTR pszCancel, int nSeconds, int nStyle, int nExtraHeight,
                          int nExtraWidth, BOOL bHideCancel, BOOL bFocusOk) {
  box.m_strMessage = pszMessage != NULL ? pszMessage : "";
  box.m_strOkText = pszOk != NULL ? pszOk : "";
  box.m_strCancelText = pszCancel != NULL ? pszCancel : "";
  box.m_nSeconds = nSeconds;
  box.m_nStyle = nStyle;
  box.m_nExtraHeight = nExtraHeight;
  box.m_nExtraWidth = nExtraWidth;
  box.m_bHideCancel = bHideCancel;
  box.m_bFocusOk = bFocusOk;
}

int CGameApp::CountdownBox(LPCSTR pszMessage, LPCSTR pszOk, LPCSTR pszCancel, int* pnSeconds,
                           int nStyle, int nExtraHeight, int nExtraWidth, BOOL bHideCancel,
                           BOOL bFocusOk) {
  CCountdownBox box(AfxGetMainWnd());
  // Without a counter from the caller the box starts at COUNTDOWN_DEFAULT_SECONDS.
  FillCountdown(box, pszMessage, pszOk, pszCancel,
                pnSeconds != NULL ? *pnSeconds : COUNTDOWN_DEFAULT_SECONDS, nStyle, nExtraHeight,
                nExtraWidth, bHideCancel, bFocusOk);
  INT_PTR nResult = box.DoModal();
  // The counter works both ways, so a caller that reuses its variable starts the next box where
  // this one stopped.
  if (pnSeconds != NULL) *pnSeconds = box.m_nSeconds;
  // Any result but IDOK, a failed DoModal included, counts as cancel.
  return nResult == IDOK ? IDOK : IDCANCEL;
}

void CGameApp::ShowCountdownNotice(LPCSTR pszMessage, LPCSTR pszOk, LPCSTR pszCancel,
                                   int* pnSeconds, int nStyle, int nExtraHeight, int nExtraWidth,
                                   BOOL bHideCancel, BOOL bFocusOk) {
  ShowCountdownLinkNotice(pszMessage, pszOk, pszCancel, NULL, FALSE, pnSeconds, nStyle,
                          nExtraHeight, nExtraWidth, bHideCancel, bFocusOk);
}

void CGameApp::ShowCountdownLinkNotice(LPCSTR pszMessage, LPCSTR pszOk, LPCSTR pszCancel,
                                       LPCSTR pszLink, BOOL bSign, int* pnSeconds, int nStyle,
                                       int nExtraHeight, int nExtraWidth, BOOL bHideCancel,
                                       BOOL bFocusOk) {
  CCountdownLinkBox* pBox = new CCountdownLinkBox;  // deletes itself
  FillCountdown(*pBox, pszMessage, pszOk, pszCancel, GetNoticeSeconds(pnSeconds), nStyle,
                nExtraHeight, nExtraWidth, bHideCancel, bFocusOk);
  pBox->m_strLink = pszLink != NULL ? pszLink : "";
  pBox->m_bSign = bSign;
  // The fields are set before this call, and pBox is not touched after it, since the object
  // decides its own end.
  pBox->CreateNotice(AfxGetMainWnd());
}
