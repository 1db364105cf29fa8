// The exit-request dialog: the button of the requests left, the layout without forced exits,
// the request with its reason and its chat line.
#include "game/ExitRequestDlg.h"

#include "framework/FrameworkDrawing.h"
#include "framework/FrameworkHelpers.h"
#include "game/ExitRequestLayout.h"
#include "game/GameNotifyState.h"
#include "game/VornApp.h"
#include "res/dialogs/GameAppResource.h"

// Offers the ways out of a running game and carries out the chosen one. OnInitDialog asks
// LayoutExitRequest for texts and places, scales them to the screen, and widens the dialog if the
// button row does not fit. A request is sent, counted and announced in the chat before the dialog
// closes; leaving at once only ends the dialog with IDOK and leaves the rest to the caller.
BEGIN_MESSAGE_MAP(CExitRequestDlg, CDialog)
  ON_BN_CLICKED(IDC_EXIT_REQUEST, OnRequestExit)
END_MESSAGE_MAP()

CExitRequestDlg::CExitRequestDlg(CWnd* pParent) : CDialog(IDD_EXIT_REQUEST, pParent) {}

BOOL CExitRequestDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CVornApp* pApp = GetVornApp();
  if (pApp == NULL)
    return TRUE;
  CGameInfo* pInfo = pApp->GetGameInfo();
  ExitRequestLayout layout;
  // The count belongs to the player's own chair; the option decides whether the button for leaving
  // at once is shown.
  LayoutExitRequest(pInfo->GetExitRequestCount(pApp->GetChair()), pInfo->IsAnyOption4000(),
                    layout);
  CWnd* pRequest = GetDlgItem(IDC_EXIT_REQUEST);
  CWnd* pForced = GetDlgItem(IDOK);
  CWnd* pContinue = GetDlgItem(IDCANCEL);
  if (pRequest != NULL) {
    pRequest->SetWindowText(layout.strRequestText);
    pRequest->EnableWindow(layout.bRequestEnabled);
  }
  CWnd* apButtons[3] = {pRequest, pForced, pContinue};
  ExitButtonPlace aPlaces[3] = {layout.request, layout.forced, layout.cont};
  // The scaled values are written back into aPlaces because the shortfall below compares them with
  // the real client width. They are scaled even when a button is missing or hidden.
  for (int i = 0; i < 3; ++i) {
    aPlaces[i].x = ScaleDpiX(aPlaces[i].x);
    aPlaces[i].nWidth = ScaleDpiX(aPlaces[i].nWidth);
    if (apButtons[i] == NULL)
      continue;
    if (!aPlaces[i].bVisible) {
      apButtons[i]->ShowWindow(SW_HIDE);
      continue;
    }
    apButtons[i]->MoveWindow(aPlaces[i].x, ScaleDpiY(layout.y), aPlaces[i].nWidth,
                             ScaleDpiY(layout.nHeight));
  }
  CRect rcClient;
  GetClientRect(&rcClient);
  WidenForButtons(GetExitRowShortfall(aPlaces, 3, rcClient.Width()));
  SendDlgItemMessage(IDC_EXIT_REASON_EDIT, EM_LIMITTEXT, EXIT_REASON_CHARS, 0);
  return TRUE;
}

void CExitRequestDlg::WidenForButtons(int nExtra) {
  if (nExtra <= 0)
    return;
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  // SWP_NOMOVE makes the zero position ignored, so the left edge stays and the dialog grows to the
  // right. The frame keeps its size, so the client area gains the same nExtra pixels.
  SetWindowPos(NULL, 0, 0, rcWindow.Width() + nExtra, rcWindow.Height(),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The explanation and the reason box keep their right margin.
  for (CWnd* pChild = GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
    int nId = pChild->GetDlgCtrlID();
    // The three buttons already have their final places and must not be stretched; other children
    // are widened.
    if (nId == IDC_EXIT_REQUEST || nId == IDOK || nId == IDCANCEL)
      continue;
    CRect rc;
    pChild->GetWindowRect(&rc);
    // GetWindowRect gives screen coordinates, while MoveWindow expects the parent's client
    // coordinates for a child.
    ScreenToClient(&rc);
    pChild->MoveWindow(rc.left, rc.top, rc.Width() + nExtra, rc.Height());
  }
}

void CExitRequestDlg::OnRequestExit() {
  CVornApp* pApp = GetVornApp();
  if (pApp == NULL)
    return;
  PlayResourceSound(29013);
  CString strReason;
  GetDlgItemText(IDC_EXIT_REASON_EDIT, strReason);
  pApp->GetRequest().RequestExit(strReason);
  // Counting the request here lets the next opening of the dialog show one fewer left, and
  // disables the button once the limit is reached.
  pApp->GetGameInfo()->AddExitRequest(pApp->GetChair());
  pApp->AppendChatLine(MakeExitRequestLine(pApp->GetPlayerName(pApp->GetUserId())));
  // The default handling of WM_CLOSE in a dialog leads to OnCancel, so the modal call returns
  // IDCANCEL and not the IDOK that means leaving at once.
  SendMessage(WM_CLOSE);
}

void CExitRequestDlg::OnOK() {
  CVornApp* pApp = GetVornApp();
  // Hiding the button does not by itself keep an IDOK command from arriving, so the option is
  // tested again before the dialog may end with it.
  if (pApp != NULL && pApp->GetGameInfo()->IsAnyOption4000())
    return;
  EndDialog(IDOK);
}

BOOL CExitRequestDlg::PreTranslateMessage(MSG* pMsg) {
  // Enter goes to the focused control (a new line in the reason), not to the default button.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
    ::TranslateMessage(pMsg);
    ::DispatchMessage(pMsg);
    // TRUE keeps the key from the dialog manager. The handler has already translated and
    // dispatched it, and the translation is what produces the WM_CHAR an edit control needs.
    return TRUE;
  }
  return CDialog::PreTranslateMessage(pMsg);
}
