// CDialog: modal dialogs run by our own loop (RunModalLoop) so that PreTranslateMessage and
// other windows' timers keep working; modeless dialogs; binding dialog items to objects.
#include "afx/AfxDialog.h"
#include "afx/AfxApp.h"
#include "afx/AfxState.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM)
{
  return FALSE;
}

CDialog::CDialog()
  : m_lpszTemplateName(NULL), m_lpDialogTemplate(NULL), m_pParentWnd(NULL), m_hWndTop(NULL)
{
}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
  : m_lpszTemplateName(lpszTemplateName), m_lpDialogTemplate(NULL), m_pParentWnd(pParentWnd),
    m_hWndTop(NULL)
{
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
  : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_lpDialogTemplate(NULL),
    m_pParentWnd(pParentWnd), m_hWndTop(NULL)
{
}

CDialog::~CDialog()
{
  if (m_hWnd != NULL && FromHandlePermanent(m_hWnd) == this)
    DestroyWindow();
}

LPCDLGTEMPLATE CDialog::LoadTemplate(HINSTANCE* phInst) const
{
  *phInst = AfxGetInstanceHandle();
  if (m_lpDialogTemplate != NULL)
    return m_lpDialogTemplate;
  if (m_lpszTemplateName == NULL)
    return NULL;
  HINSTANCE hInst = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
  HRSRC hResource = ::FindResource(hInst, m_lpszTemplateName, RT_DIALOG);
  HGLOBAL hTemplate = hResource != NULL ? ::LoadResource(hInst, hResource) : NULL;
  *phInst = hInst;
  return hTemplate != NULL ? (LPCDLGTEMPLATE)::LockResource(hTemplate) : NULL;
}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
  if (lpDialogTemplate == NULL)
    return FALSE;
  AfxHookWindowCreate(this);
  HWND hWnd = ::CreateDialogIndirectParam(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(),
                                          AfxDlgProc, 0);
  // As CWnd::CreateEx: without a window there is no PostNcDestroy.
  if (!AfxUnhookWindowCreate())
    return FALSE;
  return hWnd != NULL;
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd)
{
  m_lpszTemplateName = lpszTemplateName;
  m_lpDialogTemplate = NULL;
  if (pParentWnd == NULL)
    pParentWnd = AfxGetMainWnd();
  m_pParentWnd = pParentWnd;
  HINSTANCE hInst;
  LPCDLGTEMPLATE lpTemplate = LoadTemplate(&hInst);
  return CreateDlgIndirect(lpTemplate, pParentWnd, hInst);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
  return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
  if (pParentWnd == NULL)
    pParentWnd = AfxGetMainWnd();
  m_pParentWnd = pParentWnd;
  return CreateDlgIndirect(lpDialogTemplate, pParentWnd, AfxGetInstanceHandle());
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
  m_lpDialogTemplate = lpDialogTemplate;
  m_lpszTemplateName = NULL;
  m_pParentWnd = pParentWnd;
  return TRUE;
}

INT_PTR CDialog::DoModal()
{
  HINSTANCE hInst;
  LPCDLGTEMPLATE lpTemplate = LoadTemplate(&hInst);
  if (lpTemplate == NULL)
    return -1;

  // The owner is the parent's top-level window (else the main window's); it stays disabled
  // while the dialog runs.
  HWND hWndParent = m_pParentWnd != NULL ? m_pParentWnd->GetSafeHwnd() : AfxGetMainWnd()->GetSafeHwnd();
  while (hWndParent != NULL && (::GetWindowLongPtr(hWndParent, GWL_STYLE) & WS_CHILD))
    hWndParent = ::GetParent(hWndParent);
  if (hWndParent != NULL) {
    HWND hWndPopup = ::GetLastActivePopup(hWndParent);
    if (hWndPopup != NULL && ::IsWindowEnabled(hWndPopup))
      hWndParent = hWndPopup;
  }
  BOOL bEnableParent = hWndParent != NULL && ::IsWindowEnabled(hWndParent);
  m_hWndTop = hWndParent;

  m_nModalResult = -1;
  m_nFlags |= AFX_WF_CONTINUEMODAL;
  if (CreateDlgIndirect(lpTemplate, CWnd::FromHandle(hWndParent), hInst)) {
    if (bEnableParent)
      ::EnableWindow(hWndParent, FALSE);
    if (m_nFlags & AFX_WF_CONTINUEMODAL)  // EndDialog in OnInitDialog ends it at once
      RunModalLoop(0);
    if (m_hWnd != NULL)
      ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  }
  m_nFlags &= ~AFX_WF_CONTINUEMODAL;
  if (bEnableParent)
    ::EnableWindow(hWndParent, TRUE);
  if (hWndParent != NULL && ::GetActiveWindow() == m_hWnd)
    ::SetActiveWindow(hWndParent);
  DestroyWindow();
  m_hWndTop = NULL;
  return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
  if (m_nFlags & (AFX_WF_MODALLOOP | AFX_WF_CONTINUEMODAL))
    EndModalLoop(nResult);
  else
    ::EndDialog(m_hWnd, nResult);
}

// A popup dialog that its OnInitDialog left where the template put it is centred on its owner
// (on the work area when the owner is hidden or there is none); one that placed itself, or
// asks for absolute template coordinates, stays where it is.
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
  RECT rcBefore;
  ::GetWindowRect(m_hWnd, &rcBefore);
  BOOL bResult = OnInitDialog();
  if (m_hWnd == NULL || !::IsWindow(m_hWnd))
    return bResult;
  RECT rcAfter;
  ::GetWindowRect(m_hWnd, &rcAfter);
  DWORD dwStyle = GetStyle();
  if (!(dwStyle & (WS_CHILD | DS_ABSALIGN)) && rcAfter.left == rcBefore.left &&
      rcAfter.top == rcBefore.top)
    CenterWindow();
  return bResult;
}

BOOL CDialog::OnInitDialog()
{
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK()
{
  if (!UpdateData(TRUE))
    return;
  EndDialog(IDOK);
}

void CDialog::OnCancel()
{
  EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return !dx.m_bFailed;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
  if (m_hWnd == NULL || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
    return FALSE;
  // Only keys of this dialog's own controls are dialog keys here.
  if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
    return FALSE;
  return ::IsDialogMessage(m_hWnd, pMsg);
}

// ---- data exchange ------------------------------------------------------------------------

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
  : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_bFailed(FALSE), m_hWndLastControl(NULL)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
  HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
  if (hWndCtrl == NULL)
    m_bFailed = TRUE;
  m_hWndLastControl = hWndCtrl;
  return hWndCtrl;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
  if (rControl.m_hWnd != NULL)
    return;
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (hWndCtrl == NULL || !rControl.SubclassWindow(hWndCtrl))
    pDX->Fail();
}
