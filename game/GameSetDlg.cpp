// The settings dialog: two check boxes over the application's values.
#include "game/GameSetDlg.h"

#include "res/dialogs/GameAppResource.h"

// Shows two of the caller's values as check boxes and writes them back as 0 or 1 on OK alone, so
// cancelling leaves them as they were.
BEGIN_MESSAGE_MAP(CGameSetDlg, CDialog)
END_MESSAGE_MAP()

CGameSetDlg::CGameSetDlg(CWnd* pParent)
    : CDialog(IDD_GAMESET, pParent), m_nSilence(0), m_nBankerColor(0), m_nRejectKanPaiAsk(0) {}

BOOL CGameSetDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CheckDlgButton(IDC_SILENCE, m_nSilence != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_REJECT_KANPAI, m_nRejectKanPaiAsk != 0 ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

// CDialog::OnOK is not called, so EndDialog must close the dialog here.
void CGameSetDlg::OnOK() {
  m_nSilence = IsDlgButtonChecked(IDC_SILENCE) == BST_CHECKED ? 1 : 0;
  m_nRejectKanPaiAsk = IsDlgButtonChecked(IDC_REJECT_KANPAI) == BST_CHECKED ? 1 : 0;
  EndDialog(IDOK);
}
