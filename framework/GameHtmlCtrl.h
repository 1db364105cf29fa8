// CGameHtmlCtrl: the framework's browser control: the private "qelold:" and "qelnew:" links
// become signed web addresses, and the game can click a link of the page by its text.
#pragma once

#include "controls/HtmlCtrl.h"

struct IDispatch;

class CGameHtmlCtrl : public CHtmlCtrl
{
public:
  CGameHtmlCtrl() {}

  // Old and new scheme addresses are cancelled and handled after this event has returned;
  // every other address goes through the host filter.
  void OnBeforeNavigate2(LPCSTR lpszURL, DWORD nFlags, LPCSTR lpszTargetFrameName,
                         CByteArray& baPostedData, LPCSTR lpszHeaders, BOOL* pbCancel) override;

  // Clicks every link of the page whose inner text equals pszText byte for byte; nothing
  // without a page.
  virtual void ClickElement(LPCSTR pszText);

  BOOL IsFilterOn() const { return m_bFilterOn; }

  // The link walk of ClickElement over a page's document object; answers the clicks made.
  static int ClickLinksOf(IDispatch* pDocument, LPCSTR pszText);

protected:
  // wParam: the deferred CNavUrl, run and deleted here.
  afx_msg LRESULT OnHtmlNavigate(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};
