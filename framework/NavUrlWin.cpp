// The URL classifier's deferred navigation: posted to the browser control, then signed and
// shown there or in the user's web browser.
#include "framework/NavUrl.h"

#include "framework/FrameworkMessages.h"
#include "framework/GameApp.h"
#include "framework/GameHtmlCtrl.h"
#include "net/DailyLog.h"

namespace {

// The application object's own services.
class CAppNavHost : public INavUrlHost {
public:
  void OpenUrl(LPCSTR pszAddress, BOOL bNeedSign) override {
    if (CGameApp* pApp = GetGameApp()) pApp->OpenUrl(pszAddress, bNeedSign);
  }
  CString MakeSignedUrl(LPCSTR pszAddress, BOOL bNeedSign) override {
    CGameApp* pApp = GetGameApp();
    return pApp ? pApp->MakeSignedUrl(pszAddress, bNeedSign) : CString(pszAddress);
  }
};

CAppNavHost s_appHost;
INavUrlHost* s_pHost = NULL;

INavUrlHost& Host() { return s_pHost ? *s_pHost : s_appHost; }

}  // namespace

void CNavUrl::SetHost(INavUrlHost* pHost) { s_pHost = pHost; }

BOOL CNavUrl::Defer() {
  if (!IsOldScheme() && !IsNewScheme()) return FALSE;
  if (m_pCtrl == NULL || m_pCtrl->m_hWnd == NULL ||
      !::PostMessageA(m_pCtrl->m_hWnd, WM_HTML_NAVIGATE, (WPARAM)this, 0)) {
    // Nobody will run it: the address is still cancelled, and its object is not lost.
    LogPrintf("Browser: the deferred navigation to %s could not be posted",
              (LPCSTR)m_strAddress.Left(64));
    delete this;
    return TRUE;
  }
  return TRUE;
}

BOOL CNavUrl::Execute() {
  CString strWeb = ToHttpUrl();
  if (IsNewScheme()) {
    // The signed address leaves the control: it goes only to a host the control may show.
    if (m_pCtrl != NULL && m_pCtrl->IsFilterOn() && !m_pCtrl->IsUrlAllowed(strWeb)) {
      LogPrintf("Browser: %s is not a listed host, not opened", (LPCSTR)strWeb.Left(64));
      return TRUE;
    }
    Host().OpenUrl(strWeb, TRUE);
  } else if (IsOldScheme() && m_pCtrl != NULL) {
    m_pCtrl->Navigate(Host().MakeSignedUrl(strWeb, TRUE));
  }
  return TRUE;
}
