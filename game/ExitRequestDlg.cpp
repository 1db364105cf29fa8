// The exit-request dialog: the button of the requests left, the layout without forced exits,
// the request with its reason and its chat line.
#include "game/ExitRequestDlg.h"

#include "framework/FrameworkDrawing.h"
#include "framework/FrameworkHelpers.h"
#include "game/ExitRequestLayout.h"
#include "game/GameNotifyState.h"
#include "game/VornApp.h"
#include "res/dialogs/GameAppResource.h"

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
  LayoutExitRequest(pInfo->GetExitRequestCount(pApp->GetChair()), pInfo->IsAnyOption4000(),
                    layout);
  CWnd* pRequest = GetDlgItem(IDC_EXIT_REQUEST);
  CWnd* pForced = GetDlgItem(IDOK);
  CWnd* pContinue = GetDlgItem(IDCANCEL);
  if (pRequest != NULL) {
    pRequest->SetWindowText(layout.strRequestText);
    pRequest->EnableWindow(layout.bRequestEnabled);
  }
  struct {
    CWnd* pButton;
    const ExitButtonPlace* pPlace;
  } places[] = {{pRequest, &layout.request}, {pForced, &layout.forced}, {pContinue, &layout.cont}};
  for (const auto& place : places) {
    if (place.pButton == NULL)
      continue;
    if (!place.pPlace->bVisible) {
      place.pButton->ShowWindow(SW_HIDE);
      continue;
    }
    place.pButton->MoveWindow(ScaleDpiX(place.pPlace->x), ScaleDpiY(layout.y),
                              ScaleDpiX(place.pPlace->nWidth), ScaleDpiY(layout.nHeight));
  }
  SendDlgItemMessage(IDC_EXIT_REASON_EDIT, EM_LIMITTEXT, EXIT_REASON_CHARS, 0);
  return TRUE;
}

void CExitRequestDlg::OnRequestExit() {
  CVornApp* pApp = GetVornApp();
  if (pApp == NULL)
    return;
  PlayResourceSound(29013);
  CString strReason;
  GetDlgItemText(IDC_EXIT_REASON_EDIT, strReason);
  pApp->GetRequest().RequestExit(strReason);
  pApp->GetGameInfo()->AddExitRequest(pApp->GetChair());
  pApp->AppendChatLine(MakeExitRequestLine(pApp->GetPlayerName(pApp->GetUserId())));
  SendMessage(WM_CLOSE);
}

void CExitRequestDlg::OnOK() {
  CVornApp* pApp = GetVornApp();
  if (pApp != NULL && pApp->GetGameInfo()->IsAnyOption4000())
    return;
  EndDialog(IDOK);
}

BOOL CExitRequestDlg::PreTranslateMessage(MSG* pMsg) {
  // Enter goes to the focused control (a new line in the reason), not to the default button.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
    ::TranslateMessage(pMsg);
    ::DispatchMessage(pMsg);
    return TRUE;
  }
  return CDialog::PreTranslateMessage(pMsg);
}
