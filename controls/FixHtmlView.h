// CFixHtmlView: the browser view with its own Navigate and an optional host filter that cancels
// every navigation to a host outside the enciphered list of allowed domains.
#pragma once

#include "afx/afxext.h"

class CFixHtmlView : public CHtmlView
{
  DECLARE_DYNCREATE(CFixHtmlView)

public:
  CFixHtmlView();

  // Passes flags, target frame, headers and POST data on; POST data of length 0 is taken to
  // be text and sent up to its NUL. A view without a window navigates nowhere.
  void Navigate(LPCSTR lpszURL, DWORD dwFlags = 0, LPCSTR lpszTargetFrameName = NULL,
                LPCSTR lpszHeaders = NULL, LPVOID lpvPostData = NULL, DWORD dwPostDataLen = 0);

  void EnableUrlFilter(BOOL bEnable) { m_bFilterOn = bEnable; }
  void SetDomainListFile(LPCSTR lpszPath) { m_strDomainListFile = lpszPath; }
  // The deployment's key file that holds the list's 128-bit key ([Keys] DomainList); without
  // one the list cannot be read and the filter lets only "javascript:" addresses through.
  void SetDomainKeyFile(LPCSTR lpszPath) { m_strDomainKeyFile = lpszPath; }

  void OnBeforeNavigate2(LPCSTR lpszURL, DWORD nFlags, LPCSTR lpszTargetFrameName,
                         CByteArray& baPostedData, LPCSTR lpszHeaders, BOOL* pbCancel) override;

  // Whether the address may be shown; reads the list again on every call.
  virtual BOOL IsUrlAllowed(LPCSTR lpszURL);
  // Appends the deciphered, lower-cased entries of the list file; answers the list's count.
  virtual int LoadDomainList(CStringList& list);

protected:
  void DoDataExchange(CDataExchange* pDX) override {}

  BOOL m_bFilterOn;
  CString m_strDomainListFile;
  CString m_strDomainKeyFile;
};
