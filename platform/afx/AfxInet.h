// CInternetSession and CInternetFile: fetching an address over WinINet and reading the response
// like a file. OpenURL answers NULL when the address cannot be opened or the server answers an
// HTTP error status, so callers never mistake an error page for the content.
#pragma once

#include "afx/AfxFile.h"

#include <wininet.h>

// The response of one opened address; Read and ReadString take its body. It cannot seek.
class CInternetFile : public CStdioFile
{
public:
  ~CInternetFile() override;

  BOOL Open(LPCSTR pszFileName, UINT nOpenFlags) override { return FALSE; }
  BOOL Write(const void* pBuf, UINT nCount) override { return FALSE; }
  LONGLONG Seek(LONGLONG lOff, UINT nFrom) override { return -1; }
  LONGLONG GetPosition() const override { return m_nRead - (LONGLONG)BufferedBytes(); }
  LONGLONG GetLength() const override { return -1; }
  BOOL SetLength(LONGLONG nNewLen) override { return FALSE; }
  BOOL Flush() override { return FALSE; }
  void Close() override;   // closes the request handle; Read then answers 0

  HINTERNET GetHandle() const { return m_hRequest; }
  // The HTTP status of the response; 0 for schemes that have none.
  DWORD GetStatusCode() const { return m_dwStatus; }

protected:
  UINT ReadRaw(void* pBuf, UINT nCount) override;

private:
  friend class CInternetSession;
  CInternetFile(HINTERNET hRequest, LPCSTR pszUrl, DWORD dwStatus);

  HINTERNET m_hRequest;
  DWORD m_dwStatus;
  LONGLONG m_nRead;
};

class CInternetSession
{
public:
  enum { kDefaultContext = 1 };
  // No agent name leaves the request without one; the access type defaults to the system's
  // proxy configuration.
  explicit CInternetSession(LPCSTR pszAgent = NULL, DWORD_PTR dwContext = kDefaultContext,
                            DWORD dwAccessType = INTERNET_OPEN_TYPE_PRECONFIG,
                            LPCSTR pszProxyName = NULL, LPCSTR pszProxyBypass = NULL,
                            DWORD dwFlags = 0);
  virtual ~CInternetSession();

  // dwFlags as for InternetOpenUrl (INTERNET_FLAG_TRANSFER_BINARY ...). The caller deletes the
  // answered file (closing it first, or letting the destructor do so). NULL on any failure.
  CStdioFile* OpenURL(LPCSTR pszUrl, DWORD_PTR dwContext = kDefaultContext,
                      DWORD dwFlags = INTERNET_FLAG_TRANSFER_ASCII, LPCSTR pszHeaders = NULL,
                      DWORD dwHeadersLength = 0);
  void Close();
  BOOL IsOpen() const { return m_hSession != NULL; }
  operator HINTERNET() const { return m_hSession; }

private:
  CInternetSession(const CInternetSession&) = delete;
  CInternetSession& operator=(const CInternetSession&) = delete;

  HINTERNET m_hSession;
  DWORD_PTR m_dwContext;
};
