// CAdvertView: the advert pane of the main window's right-hand column: a browser control over
// the form's placeholder, with the host filter on, showing the advert and ranking pages.
#pragma once

#include "framework/GameFormView.h"
#include "framework/GameHtmlCtrl.h"

enum {
  IDD_ADVERT_VIEW = 132,        // the form: one static, the browser's place
  IDC_ADVERT_BROWSER = 135,
};

class CAdvertView : public CGameFormView
{
  DECLARE_DYNCREATE(CAdvertView)

public:
  CAdvertView();
  ~CAdvertView() override;

  CGameHtmlCtrl& GetHtmlCtrl() { return m_htmlCtrl; }

  // The deployment's key file of the domain list; the application's when not set.
  void SetDomainKeyFile(LPCSTR pszKeyFile) { m_strKeyFile = pszKeyFile ? pszKeyFile : ""; }

  // The form's own, then the browser control over the placeholder with the host filter on.
  void OnInitialUpdate() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;

  afx_msg void OnSize(UINT nType, int cx, int cy);
  // wParam: an address in a new[] block for this pane (or 0 for none); copied, freed, shown.
  afx_msg LRESULT OnGameEntered(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnAdvertNavigate(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  void NavigateToBlock(WPARAM wParam);

  CGameHtmlCtrl m_htmlCtrl;
  CString m_strKeyFile;
};
