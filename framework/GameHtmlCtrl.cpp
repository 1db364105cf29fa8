// The browser control's scheme handling and clicking a link by its text.
#include "framework/GameHtmlCtrl.h"

#include "framework/FrameworkMessages.h"
#include "framework/GameHtmlCtrlLinks.h"
#include "framework/NavUrl.h"

#include <mshtml.h>
#include <oleauto.h>


// Handles two things for the browser control: addresses that must not be opened directly, and
// clicks made by the program. OnBeforeNavigate2 wraps each address in a CNavUrl; if that defers
// itself, the navigation is cancelled and OnHtmlNavigate later runs and deletes it. ClickElement
// passes the page's document to ClickLinksOf, which wraps the links collection in CDocumentLinks
// so that ClickMatchingLinks can walk it without knowing COM.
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
  // Nothing was posted, so the object still belongs to this call. The base class gets the same
  // pbCancel and may still cancel.
  delete pUrl;
  CFixHtmlView::OnBeforeNavigate2(lpszURL, nFlags, lpszTargetFrameName, baPostedData,
                                  lpszHeaders, pbCancel);
}

LRESULT CGameHtmlCtrl::OnHtmlNavigate(WPARAM wParam, LPARAM)
{
  CNavUrl* pUrl = reinterpret_cast<CNavUrl*>(wParam);
  if (pUrl == NULL) return 0;
  pUrl->Execute();
  // Pairs with the new in OnBeforeNavigate2: one posted message carries one object and frees it
  // once.
  delete pUrl;
  return 0;
}

void CGameHtmlCtrl::ClickElement(LPCSTR pszText)
{
  if (m_hWnd == NULL || pszText == NULL) return;
  LPDISPATCH pDocument = GetHtmlDocument();
  if (pDocument == NULL) return;
  ClickLinksOf(pDocument, pszText);
  // Gives back only the reference from GetHtmlDocument; ClickLinksOf takes and releases its own
  // interfaces.
  pDocument->Release();
}

namespace {

// The multibyte (GBK) form of a wide text.
CString Narrow(BSTR bstr)
{
  CString str;
  if (bstr == NULL) return str;
  int nWide = (int)SysStringLen(bstr);
  // The first call only measures. The explicit length keeps the terminator out of the count: on
  // code page 936 two Chinese characters give nWide 2 and n 4. An empty text gives 0 and returns
  // early.
  int n = WideCharToMultiByte(CP_ACP, 0, bstr, nWide, NULL, 0, NULL, NULL);
  if (n <= 0) return str;
  char* p = str.GetBuffer(n);
  WideCharToMultiByte(CP_ACP, 0, bstr, nWide, p, n, NULL, NULL);
  str.ReleaseBuffer(n);
  return str;
}

// The document's links collection (IHTMLDocument2::get_links) as the walk reads it.
class CDocumentLinks : public IHtmlLinkList {
public:
  explicit CDocumentLinks(IHTMLElementCollection* pLinks) : m_pLinks(pLinks) {}

  int GetCount() override
  {
    long n = 0;
    return SUCCEEDED(m_pLinks->get_length(&n)) ? (int)n : 0;
  }
  BOOL GetText(int nIndex, CString& strText, BOOL* pbElement) override
  {
    *pbElement = FALSE;
    BOOL bReadable = FALSE;
    IHTMLElement* pElement = Element(nIndex, &bReadable);
    if (pElement == NULL) return bReadable;  // readable but not an element: skipped
    BSTR bstr = NULL;
    BOOL bRead = SUCCEEDED(pElement->get_innerText(&bstr));
    // A link without text can succeed with a NULL string; Narrow makes that an empty text, so the
    // entry still counts as a read element.
    strText = Narrow(bstr);
    if (bstr != NULL) SysFreeString(bstr);
    pElement->Release();
    *pbElement = bRead;
    return bRead;
  }
  void Click(int nIndex) override
  {
    BOOL bRead = FALSE;
    // The item is fetched anew, since GetText released its pointer; if it can no longer be had,
    // nothing is clicked.
    if (IHTMLElement* pElement = Element(nIndex, &bRead)) {
      pElement->click();
      pElement->Release();
    }
  }

private:
  // The item as an element, or NULL; *pbReadable is TRUE when the item itself was read.
  IHTMLElement* Element(int nIndex, BOOL* pbReadable)
  {
    VARIANT vIndex, vEmpty;
    VariantInit(&vIndex);
    VariantInit(&vEmpty);
    // A VT_I4 first argument selects by position; the second stays VT_EMPTY. The call can succeed
    // and still return no item, hence the extra test for NULL.
    vIndex.vt = VT_I4;
    vIndex.lVal = nIndex;
    IDispatch* pItem = NULL;
    *pbReadable = SUCCEEDED(m_pLinks->item(vIndex, vEmpty, &pItem)) && pItem != NULL;
    if (!*pbReadable) return NULL;
    IHTMLElement* pElement = NULL;
    // The item was read, so *pbReadable stays TRUE and the walk skips this entry instead of
    // ending.
    if (FAILED(pItem->QueryInterface(IID_IHTMLElement, (void**)&pElement))) pElement = NULL;
    pItem->Release();
    return pElement;
  }

  IHTMLElementCollection* m_pLinks;
};

}  // namespace

int CGameHtmlCtrl::ClickLinksOf(IDispatch* pDispatch, LPCSTR pszText)
{
  if (pDispatch == NULL || pszText == NULL) return 0;
  IHTMLDocument2* pDoc = NULL;
  if (FAILED(pDispatch->QueryInterface(IID_IHTMLDocument2, (void**)&pDoc)) || pDoc == NULL)
    return 0;
  int nClicked = 0;
  IHTMLElementCollection* pLinks = NULL;
  if (SUCCEEDED(pDoc->get_links(&pLinks)) && pLinks != NULL) {
    // The wrapper holds pLinks without a reference of its own, so it must not be used after the
    // Release below.
    CDocumentLinks links(pLinks);
    nClicked = ClickMatchingLinks(links, pszText);
    pLinks->Release();
  }
  pDoc->Release();
  return nClicked;
}
