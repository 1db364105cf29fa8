// CHtmlView: the browser view's interface without a browser engine. Navigate raises
// OnBeforeNavigate2, which may cancel; an address that goes through is recorded and the view
// paints a plain panel that names it. There is no page, so there are no document links.
#pragma once

#include "afx/AfxDocView.h"
#include "afx/AfxColl.h"

class CHtmlView : public CView
{
  DECLARE_DYNCREATE(CHtmlView)

public:
  CHtmlView();

  // Nothing happens while the view has no window. lpvPostData holds dwPostDataLen bytes.
  void Navigate(LPCSTR lpszURL, DWORD dwFlags = 0, LPCSTR lpszTargetFrameName = NULL,
                LPCSTR lpszHeaders = NULL, LPVOID lpvPostData = NULL, DWORD dwPostDataLen = 0);
  // The address shown; empty before the first navigation that went through.
  CString GetLocationURL() const { return m_strLocation; }
  // The page's document object; never one here.
  LPDISPATCH GetHtmlDocument() const { return NULL; }

  // Set *pbCancel to stop the navigation; the address then stays as it was.
  virtual void OnBeforeNavigate2(LPCSTR lpszURL, DWORD nFlags, LPCSTR lpszTargetFrameName,
                                 CByteArray& baPostedData, LPCSTR lpszHeaders, BOOL* pbCancel);
  virtual void OnNavigateComplete2(LPCSTR lpszURL) {}

protected:
  void OnDraw(CDC* pDC) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  CString m_strLocation;
};
