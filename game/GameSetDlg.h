// CGameSetDlg: the settings dialog (resource 145): keep quiet while playing, refuse the
// lookers-on's requests to see the hand. The caller fills the three values before DoModal and
// reads them after it; the banker colour passes through unchanged.
#pragma once

#include "afx/afxwin.h"

class CGameSetDlg : public CDialog
{
public:
  explicit CGameSetDlg(CWnd* pParent = NULL);

  int m_nSilence;
  int m_nBankerColor;
  int m_nRejectKanPaiAsk;

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override {}
  DECLARE_MESSAGE_MAP()
};
