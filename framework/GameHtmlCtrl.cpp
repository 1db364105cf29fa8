// The browser control's scheme handling and clicking a link by its text.
#include "framework/GameHtmlCtrl.h"

#include "framework/FrameworkMessages.h"
#include "framework/NavUrl.h"

#include <mshtml.h>
#include <oleauto.h>

#include <string>

BEGIN_MESSAGE_MAP(CGameHtmlCtrl, CHtmlCtrl)
  ON_MESSAGE(WM_HTML_NAVIGATE, OnHtmlNavigate)
END_MESSAGE_MAP()

void CGameHtmlCtrl::OnBeforeNavigate2(LPCSTR lpszURL, DWORD nFlags, LPCSTR lpszTargetFrameName,
                                      CByteArray& baPostedData, LPCSTR lpszHeaders,
                                      BOOL* pbCancel)
{
  CNavUrl* pUrl = new CNavUrl(lpszURL, this);
  if (pUrl->Defer()) {
    *pbCancel = TRUE;  // the posted message owns the object now
    return;
  }
  delete pUrl;
  CFixHtmlView::OnBeforeNavigate2(lpszURL, nFlags, lpszTargetFrameName, baPostedData,
                                  lpszHeaders, pbCancel);
}

LRESULT CGameHtmlCtrl::OnHtmlNavigate(WPARAM wParam, LPARAM)
{
  CNavUrl* pUrl = reinterpret_cast<CNavUrl*>(wParam);
  if (pUrl == NULL) return 0;
  pUrl->Execute();
  delete pUrl;
  return 0;
}

void CGameHtmlCtrl::ClickElement(LPCSTR pszText)
{
  if (m_hWnd == NULL || pszText == NULL) return;
  LPDISPATCH pDocument = GetHtmlDocument();
  if (pDocument == NULL) return;
  ClickLinksOf(pDocument, pszText);
  pDocument->Release();
}

namespace {

// The multibyte (GBK) form of a wide text.
std::string Narrow(BSTR bstr)
{
  if (bstr == NULL) return std::string();
  int nWide = (int)SysStringLen(bstr);
  int n = WideCharToMultiByte(CP_ACP, 0, bstr, nWide, NULL, 0, NULL, NULL);
  std::string s(n > 0 ? n : 0, '\0');
  if (n > 0) WideCharToMultiByte(CP_ACP, 0, bstr, nWide, &s[0], n, NULL, NULL);
  return s;
}

}  // namespace

int CGameHtmlCtrl::ClickLinksOf(IDispatch* pDispatch, LPCSTR pszText)
{
  if (pDispatch == NULL || pszText == NULL) return 0;
  IHTMLDocument2* pDoc = NULL;
  if (FAILED(pDispatch->QueryInterface(IID_IHTMLDocument2, (void**)&pDoc)) || pDoc == NULL)
    return 0;
  int nClicked = 0;
  IHTMLElementCollection* pLinks = NULL;
  long nCount = 0;
  if (SUCCEEDED(pDoc->get_links(&pLinks)) && pLinks != NULL &&
      SUCCEEDED(pLinks->get_length(&nCount))) {
    for (long i = 0; i < nCount; ++i) {
      VARIANT vIndex, vEmpty;
      VariantInit(&vIndex);
      VariantInit(&vEmpty);
      vIndex.vt = VT_I4;
      vIndex.lVal = i;
      IDispatch* pItem = NULL;
      if (FAILED(pLinks->item(vIndex, vEmpty, &pItem)) || pItem == NULL) break;
      IHTMLElement* pElement = NULL;
      if (SUCCEEDED(pItem->QueryInterface(IID_IHTMLElement, (void**)&pElement)) && pElement) {
        BSTR bstrText = NULL;
        if (SUCCEEDED(pElement->get_innerText(&bstrText)) && Narrow(bstrText) == pszText) {
          pElement->click();
          ++nClicked;
        }
        if (bstrText != NULL) SysFreeString(bstrText);
        pElement->Release();
      }
      pItem->Release();
    }
  }
  if (pLinks != NULL) pLinks->Release();
  pDoc->Release();
  return nClicked;
}
