// CFixHtmlView: navigation with POST data and the host filter in OnBeforeNavigate2.
#include "controls/FixHtmlView.h"
#include "controls/HostFilter.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CFixHtmlView, CHtmlView)

CFixHtmlView::CFixHtmlView() : m_bFilterOn(FALSE) {}

void CFixHtmlView::Navigate(LPCSTR lpszURL, DWORD dwFlags, LPCSTR lpszTargetFrameName,
                            LPCSTR lpszHeaders, LPVOID lpvPostData, DWORD dwPostDataLen)
{
  if (lpvPostData != NULL && dwPostDataLen == 0)
    dwPostDataLen = (DWORD)strlen((LPCSTR)lpvPostData);
  CHtmlView::Navigate(lpszURL, dwFlags, lpszTargetFrameName, lpszHeaders,
                      dwPostDataLen ? lpvPostData : NULL, dwPostDataLen);
}

void CFixHtmlView::OnBeforeNavigate2(LPCSTR lpszURL, DWORD nFlags, LPCSTR lpszTargetFrameName,
                                     CByteArray& baPostedData, LPCSTR lpszHeaders,
                                     BOOL* pbCancel)
{
  if (!m_bFilterOn || IsUrlAllowed(lpszURL)) {
    CHtmlView::OnBeforeNavigate2(lpszURL, nFlags, lpszTargetFrameName, baPostedData, lpszHeaders,
                                 pbCancel);
    return;
  }
  *pbCancel = TRUE;
}

BOOL CFixHtmlView::IsUrlAllowed(LPCSTR lpszURL)
{
  CString strHost = CHostFilter::HostOfUrl(lpszURL);
  if (strHost.IsEmpty())
    return FALSE;
  if (CHostFilter::IsScriptUrl(strHost))
    return TRUE;
  CStringList list;
  if (LoadDomainList(list) == 0)
    return FALSE;
  return CHostFilter::IsHostListed(strHost, list);
}

int CFixHtmlView::LoadDomainList(CStringList& list)
{
  // The key lives only in this buffer for the length of the call.
  BYTE abKey[DOMAIN_KEY_BYTES];
  if (CHostFilter::LoadDomainListKey(m_strDomainKeyFile, abKey))
    CHostFilter::LoadDomainList(m_strDomainListFile, abKey, list);
  volatile BYTE* pb = abKey;
  for (size_t i = 0; i < sizeof(abKey); ++i)
    pb[i] = 0;
  return list.GetCount();
}
