// CDialog (modal with our own loop that keeps PreTranslateMessage, or modeless), and the
// data exchange that binds dialog items to their control objects.
#pragma once

#include "afx/AfxWnd.h"

class CDialog;

class CDataExchange
{
public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);
  HWND PrepareCtrl(int nIDC);      // the item's window; marks a failure when it is missing
  void Fail() { m_bFailed = TRUE; }  // reading a value failed: UpdateData answers FALSE

  BOOL m_bSaveAndValidate;  // TRUE: items -> members; FALSE: members -> items
  CWnd* m_pDlgWnd;
  BOOL m_bFailed;
  HWND m_hWndLastControl;
};

// Binds the dialog item to the control object (subclassing it once).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

class CDialog : public CWnd
{
  DECLARE_DYNAMIC(CDialog)
public:
  CDialog();  // a modeless dialog made with Create, or a template set before DoModal
  explicit CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = NULL);
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
  ~CDialog() override;

  // Modeless.
  virtual BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = NULL);
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
  BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL);
  // Modal: runs until EndDialog and answers its result (-1 when the dialog cannot be made).
  virtual INT_PTR DoModal();
  BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL);
  void EndDialog(int nResult);

  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  void NextDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
  void PrevDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
  void GotoDlgCtrl(CWnd* pWndCtrl) { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, (WPARAM)pWndCtrl->GetSafeHwnd(), 1L); }
  void SetDefID(UINT nID) { ::SendMessage(m_hWnd, DM_SETDEFID, nID, 0); }
  DWORD GetDefID() const { return (DWORD)::SendMessage(m_hWnd, DM_GETDEFID, 0, 0); }
  void MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }

  virtual BOOL OnInitDialog();  // UpdateData(FALSE); TRUE: the system sets the focus
  BOOL PreTranslateMessage(MSG* pMsg) override;  // dialog keys (Tab, Enter, Esc)

protected:
  virtual void OnOK();      // UpdateData(TRUE), then EndDialog(IDOK)
  virtual void OnCancel();  // EndDialog(IDCANCEL)
  virtual void DoDataExchange(CDataExchange* pDX);
  afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

  BOOL CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst);
  LPCDLGTEMPLATE LoadTemplate(HINSTANCE* phInst) const;

  LPCSTR m_lpszTemplateName;  // resource name or MAKEINTRESOURCE id
  LPCDLGTEMPLATE m_lpDialogTemplate;
  CWnd* m_pParentWnd;
  HWND m_hWndTop;  // the owner disabled while the dialog is modal

  DECLARE_MESSAGE_MAP()
};

// The dialog procedure of our dialogs: every message is handled by the window procedure.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
