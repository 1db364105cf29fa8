// CInternetSession and CInternetFile over InternetOpen, InternetOpenUrl and InternetReadFile.
#include "afx/AfxInet.h"

CInternetFile::CInternetFile(HINTERNET hRequest, LPCSTR pszUrl, DWORD dwStatus)
  : m_hRequest(hRequest), m_dwStatus(dwStatus), m_nRead(0)
{
  m_bText = FALSE;
  m_strFileName = pszUrl;
}

CInternetFile::~CInternetFile()
{
  Close();
}

void CInternetFile::Close()
{
  if (m_hRequest != NULL)
    ::InternetCloseHandle(m_hRequest);
  m_hRequest = NULL;
  DropBuffer();
}

UINT CInternetFile::ReadRaw(void* pBuf, UINT nCount)
{
  if (m_hRequest == NULL || nCount == 0)
    return 0;
  DWORD dwRead = 0;
  if (!::InternetReadFile(m_hRequest, pBuf, nCount, &dwRead))
    return 0;
  m_nRead += dwRead;
  return dwRead;
}

CInternetSession::CInternetSession(LPCSTR pszAgent, DWORD_PTR dwContext, DWORD dwAccessType,
                                   LPCSTR pszProxyName, LPCSTR pszProxyBypass, DWORD dwFlags)
  : m_dwContext(dwContext)
{
  m_hSession = ::InternetOpenA(pszAgent, dwAccessType, pszProxyName, pszProxyBypass, dwFlags);
}

CInternetSession::~CInternetSession()
{
  Close();
}

void CInternetSession::Close()
{
  if (m_hSession != NULL)
    ::InternetCloseHandle(m_hSession);
  m_hSession = NULL;
}

CStdioFile* CInternetSession::OpenURL(LPCSTR pszUrl, DWORD_PTR dwContext, DWORD dwFlags,
                                      LPCSTR pszHeaders, DWORD dwHeadersLength)
{
  if (m_hSession == NULL || pszUrl == NULL || *pszUrl == 0)
    return NULL;
  if (pszHeaders != NULL && dwHeadersLength == 0)
    dwHeadersLength = (DWORD)-1;   // NUL-terminated
  HINTERNET hRequest = ::InternetOpenUrlA(m_hSession, pszUrl, pszHeaders, dwHeadersLength,
                                          dwFlags, dwContext);
  if (hRequest == NULL)
    return NULL;

  // An HTTP error status still opens a response (the server's error page): refuse it here.
  DWORD dwStatus = 0;
  DWORD dwSize = sizeof(dwStatus);
  DWORD dwIndex = 0;
  if (::HttpQueryInfoA(hRequest, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &dwStatus,
                       &dwSize, &dwIndex)) {
    if (dwStatus >= 400) {
      ::InternetCloseHandle(hRequest);
      return NULL;
    }
  } else {
    dwStatus = 0;
  }
  return new CInternetFile(hRequest, pszUrl, dwStatus);
}
