// CExitRequestDlg: the modal dialog that offers a player who closes during a running game to
// ask the others for leave (with a reason), to leave at once, or to play on. IDOK: leave at
// once; IDCANCEL otherwise (also after a request was sent).
#pragma once

#include "afx/afxwin.h"

class CExitRequestDlg : public CDialog
{
public:
  explicit CExitRequestDlg(CWnd* pParent = NULL);

  BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  // Widens the dialog, its explanation and its reason box by nExtra pixels.
  void WidenForButtons(int nExtra);
  afx_msg void OnRequestExit();
  DECLARE_MESSAGE_MAP()
};
