// CNavUrl: one address that the browser control is about to show, classified by scheme.
// "qelold:" and "qelnew:" become signed web addresses (in the same control, or in the
// user's browser) after the current navigation has been cancelled.
#pragma once

#include "compat/Win32Compat.h"
#include "afx/AfxString.h"

class CGameHtmlCtrl;

// The address, and, when the query is not empty, "?" + query when the address holds no "?",
// else "&" + query.
CString AppendQuery(LPCSTR pszAddress, LPCSTR pszQuery);

#ifdef _WIN32
// What a deferred navigation asks of the application: open an address in the user's web
// browser, and sign an address. The application object serves it unless a host is set.
class INavUrlHost {
public:
  virtual void OpenUrl(LPCSTR pszAddress, BOOL bNeedSign) = 0;
  virtual CString MakeSignedUrl(LPCSTR pszAddress, BOOL bNeedSign) = 0;

protected:
  ~INavUrlHost() {}
};
#endif

class CNavUrl {
public:
  CNavUrl(LPCSTR pszAddress, CGameHtmlCtrl* pCtrl);
  virtual ~CNavUrl();

  virtual BOOL IsOldScheme();    // begins with "qelold:" (any case)
  virtual BOOL IsNewScheme();    // begins with "qelnew:" (any case)
  virtual BOOL IsBlank();        // equals "about:blank"
  virtual BOOL IsHttp();         // begins with "http:"
  virtual BOOL IsAppScheme();    // begins with "qelapp:"
#ifdef _WIN32
  // Old or new scheme: WM_HTML_NAVIGATE with this object is posted to the control (which
  // then owns it) and TRUE answered; otherwise FALSE.
  virtual BOOL Defer();
  // New scheme: the signed web form in the user's browser; old scheme: the signed web form
  // in the same control. Answers TRUE.
  virtual BOOL Execute();
#endif
  // "http" followed by the address from its first ":" on; "http" without a colon.
  virtual CString ToHttpUrl();

  CString GetAddress() const { return m_strAddress; }

#ifdef _WIN32
  // The host of every later Execute; NULL returns to the application object.
  static void SetHost(INavUrlHost* pHost);
#endif

protected:
  BOOL HasPrefix(LPCSTR pszPrefix) const;

  CString m_strAddress;
  CGameHtmlCtrl* m_pCtrl;
};
