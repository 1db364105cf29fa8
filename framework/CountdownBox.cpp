// The countdown boxes: dialog 143 built in memory, the one-second countdown, the style's icon
// and close rights, the message measured and the controls moved, and the link box's page.
#include "framework/CountdownBox.h"

#include "framework/DialogTemplate.h"
#include "framework/FrameworkDrawing.h"
#include "framework/GameApp.h"
#include "net/DailyLog.h"

#include <shellapi.h>

#include <cstring>

BEGIN_MESSAGE_MAP(CCountdownBase, CDialog)
  ON_WM_TIMER()
  ON_WM_DESTROY()
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

// The layout of dialog 143 (dialog units):
//   popup with caption and system menu, modal frame, set to the foreground, 179 x 63,
//   caption "游戏", 9-point 宋体
//   1012 icon (7, 8) 20 x 20         1010 message (39, 11) 130 x 31
//   1011 seconds (150, 50) 17 x 8, "10"
//   button 1 "确定" (39, 46) 50 x 18 button 2 "取消" (95, 46) 50 x 18
class CCountdownTemplate : public CDialogTemplate {
public:
  CCountdownTemplate()
      : CDialogTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFOREGROUND |
                            DS_SETFONT | DS_3DLOOK,
                        179, 63, L"游戏", 9, L"宋体") {
    Item(IDC_COUNTDOWN_ICON, 0x0082, WS_CHILD | WS_VISIBLE | SS_ICON, 7, 8, 20, 20, L"");
    Item(IDC_COUNTDOWN_TEXT, 0x0082, WS_CHILD | WS_VISIBLE | SS_LEFT, 39, 11, 130, 31, L"");
    Item(IDC_COUNTDOWN_SECONDS, 0x0082, WS_CHILD | WS_VISIBLE | SS_LEFT, 150, 50, 17, 8, L"10");
    Item(IDOK, 0x0080, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 39, 46, 50, 18,
         L"确定");
    Item(IDCANCEL, 0x0080, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 95, 46, 50, 18,
         L"取消");
  }
};

LPCSTR SystemIconOf(CountdownIcon icon) {
  switch (icon) {
    case COUNTDOWN_ICON_INFORMATION: return IDI_INFORMATION;
    case COUNTDOWN_ICON_ERROR: return IDI_HAND;
    case COUNTDOWN_ICON_QUESTION: return IDI_QUESTION;
    case COUNTDOWN_ICON_EXCLAMATION: return IDI_EXCLAMATION;
    default: return NULL;
  }
}

// A child's rectangle in the box's client coordinates.
RECT ChildRect(HWND hDlg, int nId) {
  RECT rc = {0, 0, 0, 0};
  HWND hChild = ::GetDlgItem(hDlg, nId);
  if (hChild == NULL) return rc;
  ::GetWindowRect(hChild, &rc);
  ::MapWindowPoints(NULL, hDlg, (LPPOINT)&rc, 2);
  return rc;
}

void MoveChild(HWND hDlg, int nId, const RECT& rc) {
  HWND hChild = ::GetDlgItem(hDlg, nId);
  if (hChild != NULL)
    ::MoveWindow(hChild, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

}  // namespace

CCountdownBase::CCountdownBase()
    : m_bFocusOk(FALSE),
      m_bHideCancel(FALSE),
      m_nExtraHeight(0),
      m_nExtraWidth(0),
      m_nSeconds(COUNTDOWN_DEFAULT_SECONDS),
      m_crText(0),
      m_nTimer(0),
      m_nStyle(0) {}

LPCDLGTEMPLATE CCountdownBase::GetTemplate() {
  static const CCountdownTemplate s_template;
  return s_template.Get();
}

BOOL CCountdownBase::OnInitDialog() {
  CDialog::OnInitDialog();
  CGameApp* pApp = GetGameApp();
  CString strTitle = pApp != NULL ? pApp->GetRoomName() : CString();
  if (!strTitle.IsEmpty()) SetWindowText(strTitle);

  if (!IsCountdownCancelEnabled(m_nStyle)) DisableClose();
  LPCSTR pszIcon = SystemIconOf(GetCountdownIcon(m_nStyle));
  if (pszIcon != NULL)
    SendDlgItemMessage(IDC_COUNTDOWN_ICON, STM_SETICON, (WPARAM)::LoadIcon(NULL, pszIcon), 0);

  SetDlgItemText(IDC_COUNTDOWN_TEXT, m_strMessage);
  if (!m_strOkText.IsEmpty()) SetDlgItemText(IDOK, m_strOkText);
  if (!m_strCancelText.IsEmpty()) SetDlgItemText(IDCANCEL, m_strCancelText);

  m_nTimer = SetTimer(COUNTDOWN_TIMER, 1000, NULL);
  CString strSeconds;
  strSeconds.Format("%d", m_nSeconds);
  SetDlgItemText(IDC_COUNTDOWN_SECONDS, strSeconds);

  MeasureText();
  ApplyExtraHeight();
  ApplyExtraWidth();
  ApplyHideCancel();

  BOOL bSystemFocus = TRUE;
  if (m_bFocusOk && GetDlgItem(IDOK) != NULL) {
    GotoDlgCtrl(GetDlgItem(IDOK));
    bSystemFocus = FALSE;
  }
  PlayResourceSound(COUNTDOWN_OPEN_SOUND);
  return bSystemFocus;
}

void CCountdownBase::DisableClose() {
  CWnd* pCancel = GetDlgItem(IDCANCEL);
  if (pCancel != NULL) pCancel->EnableWindow(FALSE);
  HMENU hMenu = ::GetSystemMenu(m_hWnd, FALSE);
  if (hMenu != NULL) ::EnableMenuItem(hMenu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
}

BOOL CCountdownBase::IsCancelAllowed() {
  CWnd* pCancel = GetDlgItem(IDCANCEL);
  return pCancel != NULL && pCancel->IsWindowEnabled();
}

void CCountdownBase::MeasureText() {
  if (m_nExtraHeight != 0 || m_nExtraWidth != 0) return;
  HWND hText = ::GetDlgItem(m_hWnd, IDC_COUNTDOWN_TEXT);
  if (hText == NULL) return;
  RECT rcControl = ChildRect(m_hWnd, IDC_COUNTDOWN_TEXT);
  RECT rcNeeded = {0, 0, rcControl.right - rcControl.left, 0};
  HDC hDC = ::GetDC(m_hWnd);
  HGDIOBJ hOldFont = ::SelectObject(hDC, (HGDIOBJ)::SendMessage(hText, WM_GETFONT, 0, 0));
  ::DrawTextA(hDC, m_strMessage, -1, &rcNeeded, DT_CALCRECT | DT_LEFT | DT_NOPREFIX);
  ::SelectObject(hDC, hOldFont);
  ::ReleaseDC(m_hWnd, hDC);
  m_nExtraHeight = GetMissingTextHeight(rcNeeded.bottom - rcNeeded.top,
                                        rcControl.bottom - rcControl.top);
}

void CCountdownBase::ReadLayout(CountdownLayout& layout) {
  RECT rcWindow, rcClient;
  ::GetWindowRect(m_hWnd, &rcWindow);
  ::GetClientRect(m_hWnd, &rcClient);
  layout.cxWindow = rcWindow.right - rcWindow.left;
  layout.cyWindow = rcWindow.bottom - rcWindow.top;
  layout.nClientWidth = rcClient.right;
  layout.rcText = ChildRect(m_hWnd, IDC_COUNTDOWN_TEXT);
  layout.rcSeconds = ChildRect(m_hWnd, IDC_COUNTDOWN_SECONDS);
  layout.rcOk = ChildRect(m_hWnd, IDOK);
  layout.rcCancel = ChildRect(m_hWnd, IDCANCEL);
}

void CCountdownBase::WriteLayout(const CountdownLayout& layout) {
  ::SetWindowPos(m_hWnd, NULL, 0, 0, layout.cxWindow, layout.cyWindow,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  MoveChild(m_hWnd, IDC_COUNTDOWN_TEXT, layout.rcText);
  MoveChild(m_hWnd, IDC_COUNTDOWN_SECONDS, layout.rcSeconds);
  MoveChild(m_hWnd, IDOK, layout.rcOk);
  MoveChild(m_hWnd, IDCANCEL, layout.rcCancel);
}

void CCountdownBase::ApplyExtraHeight() {
  if (m_nExtraHeight <= 0) return;
  CountdownLayout layout;
  ReadLayout(layout);
  ApplyCountdownExtraHeight(layout, m_nExtraHeight);
  WriteLayout(layout);
}

void CCountdownBase::ApplyExtraWidth() {
  if (m_nExtraWidth <= 0) return;
  CountdownLayout layout;
  ReadLayout(layout);
  ApplyCountdownExtraWidth(layout, m_nExtraWidth);
  WriteLayout(layout);
}

void CCountdownBase::ApplyHideCancel() {
  if (!m_bHideCancel) return;
  CWnd* pCancel = GetDlgItem(IDCANCEL);
  if (pCancel != NULL) pCancel->ShowWindow(SW_HIDE);
  CountdownLayout layout;
  ReadLayout(layout);
  CentreCountdownOk(layout);
  MoveChild(m_hWnd, IDOK, layout.rcOk);
}

BOOL CCountdownBase::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_SPACE) &&
      m_hWnd != NULL && (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))) {
    SendMessage(WM_COMMAND, IDOK, 0);
    return TRUE;
  }
  return CDialog::PreTranslateMessage(pMsg);
}

void CCountdownBase::KillCountdown() {
  if (m_nTimer != 0 && m_hWnd != NULL) KillTimer(m_nTimer);
  m_nTimer = 0;
}

void CCountdownBase::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != COUNTDOWN_TIMER) {
    CDialog::OnTimer(nIDEvent);
    return;
  }
  if (m_nSeconds > 0) --m_nSeconds;
  if (m_nSeconds > 0) {
    CString strSeconds;
    strSeconds.Format("%d", m_nSeconds);
    SetDlgItemText(IDC_COUNTDOWN_SECONDS, strSeconds);
    return;
  }
  KillCountdown();
  if (GetCountdownTimeoutAnswer(IsCancelAllowed()) == COUNTDOWN_CANCEL)
    OnCancel();
  else
    OnOK();
}

void CCountdownBase::OnDestroy() {
  CDialog::OnDestroy();
  KillCountdown();
}

HBRUSH CCountdownBase::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH hBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  if (pWnd != NULL && pWnd->GetDlgCtrlID() == IDC_COUNTDOWN_TEXT) pDC->SetTextColor(m_crText);
  return hBrush;
}

// ---- the modal box ----

CCountdownBox::CCountdownBox(CWnd* pParent) { InitModalIndirect(GetTemplate(), pParent); }

INT_PTR CCountdownBox::DoModal() { return CDialog::DoModal(); }

void CCountdownBox::OnOK() { EndDialog(IDOK); }

void CCountdownBox::OnCancel() {
  // Escape and the Close box do nothing while Cancel is disabled.
  if (IsCancelAllowed()) EndDialog(IDCANCEL);
}

// ---- the modeless notice ----

CCountdownLinkBox::CCountdownLinkBox() : m_bSign(FALSE) {}

BOOL CCountdownLinkBox::CreateNotice(CWnd* pParent) {
  if (!CreateIndirect(GetTemplate(), pParent)) {
    LogPrintf("countdown notice: the window could not be made");
    delete this;
    return FALSE;
  }
  ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CCountdownLinkBox::OnInitDialog() {
  BOOL bResult = CCountdownBase::OnInitDialog();
  CWnd* pMain = AfxGetMainWnd();
  if (pMain != NULL && pMain->GetSafeHwnd() != NULL) CenterWindow(pMain);
  return bResult;
}

void CCountdownLinkBox::OnOK() {
  KillCountdown();
  if (!m_strLink.IsEmpty()) {
    CGameApp* pApp = GetGameApp();
    CString strAddress = pApp != NULL ? pApp->MakeSignedUrl(m_strLink, m_bSign) : m_strLink;
    OpenWebAddress(strAddress);
  }
  DestroyWindow();
}

void CCountdownLinkBox::OnCancel() {
  if (!IsCancelAllowed()) return;
  KillCountdown();
  DestroyWindow();
}

void CCountdownLinkBox::PostNcDestroy() {
  CWnd* pMain = AfxGetMainWnd();
  if (pMain != NULL && pMain->GetSafeHwnd() != NULL) pMain->PostMessage(WM_CLOSE, 0, 0);
  delete this;
}

BOOL OpenWebAddress(LPCSTR pszAddress) {
  if (!IsWebAddress(pszAddress)) {
    LogPrintf("browser: \"%.64s\" is not a web address; not opened",
              pszAddress != NULL ? pszAddress : "");
    return FALSE;
  }
  HINSTANCE hResult = ShellExecuteA(NULL, NULL, "iexplore", pszAddress, NULL, SW_SHOWNORMAL);
  if ((INT_PTR)hResult > 32) return TRUE;
  hResult = ShellExecuteA(NULL, "open", pszAddress, NULL, NULL, SW_SHOWNORMAL);
  return (INT_PTR)hResult > 32;
}
