// CHtmlView: navigation events, the recorded address and the panel that stands for the page.
#include "afx/AfxHtml.h"

IMPLEMENT_DYNCREATE(CHtmlView, CView)

CHtmlView::CHtmlView() {}

BOOL CHtmlView::PreCreateWindow(CREATESTRUCT& cs)
{
  cs.style |= WS_CLIPCHILDREN;
  return CView::PreCreateWindow(cs);
}

void CHtmlView::Navigate(LPCSTR lpszURL, DWORD dwFlags, LPCSTR lpszTargetFrameName,
                         LPCSTR lpszHeaders, LPVOID lpvPostData, DWORD dwPostDataLen)
{
  if (m_hWnd == NULL)
    return;
  CString strUrl(lpszURL ? lpszURL : "");
  CByteArray baPostedData;
  if (lpvPostData != NULL && dwPostDataLen > 0) {
    baPostedData.SetSize((int)dwPostDataLen);
    memcpy(baPostedData.GetData(), lpvPostData, dwPostDataLen);
  }
  BOOL bCancel = FALSE;
  OnBeforeNavigate2(strUrl, dwFlags, lpszTargetFrameName, baPostedData, lpszHeaders, &bCancel);
  // The handler may have destroyed the window (closing its owner, for example).
  if (bCancel || m_hWnd == NULL)
    return;
  m_strLocation = strUrl;
  Invalidate(TRUE);
  OnNavigateComplete2(strUrl);
}

void CHtmlView::OnBeforeNavigate2(LPCSTR lpszURL, DWORD nFlags, LPCSTR lpszTargetFrameName,
                                  CByteArray& baPostedData, LPCSTR lpszHeaders, BOOL* pbCancel)
{
}

void CHtmlView::OnDraw(CDC* pDC)
{
  HDC hDC = pDC->m_hDC;
  CRect rect;
  ::GetClientRect(m_hWnd, &rect);
  ::FillRect(hDC, &rect, ::GetSysColorBrush(COLOR_WINDOW));
  if (m_strLocation.IsEmpty())
    return;
  CRect rectText = rect;
  rectText.DeflateRect(4, 4);
  HGDIOBJ hOldFont = ::SelectObject(hDC, ::GetStockObject(DEFAULT_GUI_FONT));
  ::SetBkMode(hDC, TRANSPARENT);
  ::SetTextColor(hDC, ::GetSysColor(COLOR_WINDOWTEXT));
  ::DrawTextA(hDC, m_strLocation, m_strLocation.GetLength(), &rectText,
              DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
  ::SelectObject(hDC, hOldFont);
}
