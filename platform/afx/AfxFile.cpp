// CFile, CStdioFile and CFileFind over CreateFile, ReadFile and FindFirstFile.
#include "afx/AfxFile.h"

#include <cstring>

// ---------------------------------------------------------------------------------------- CFile

CFile::CFile() : m_hFile(INVALID_HANDLE_VALUE) {}

CFile::~CFile()
{
  if (IsOpen())
    ::CloseHandle(m_hFile);
}

BOOL CFile::Open(LPCSTR pszFileName, UINT nOpenFlags)
{
  Close();
  if (pszFileName == NULL || *pszFileName == 0)
    return FALSE;

  DWORD dwAccess = GENERIC_READ;
  switch (nOpenFlags & 3) {
  case modeRead: dwAccess = GENERIC_READ; break;
  case modeWrite: dwAccess = GENERIC_WRITE; break;
  case modeReadWrite: dwAccess = GENERIC_READ | GENERIC_WRITE; break;
  default: return FALSE;
  }
  DWORD dwShare = 0;
  switch (nOpenFlags & 0x70) {
  case shareCompat:
  case shareExclusive: dwShare = 0; break;
  case shareDenyWrite: dwShare = FILE_SHARE_READ; break;
  case shareDenyRead: dwShare = FILE_SHARE_WRITE; break;
  case shareDenyNone: dwShare = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
  default: return FALSE;
  }
  DWORD dwCreate = OPEN_EXISTING;
  if (nOpenFlags & modeCreate)
    dwCreate = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;

  SECURITY_ATTRIBUTES sa = {sizeof(sa), NULL, (nOpenFlags & modeNoInherit) ? FALSE : TRUE};
  HANDLE h = ::CreateFileA(pszFileName, dwAccess, dwShare, &sa, dwCreate, FILE_ATTRIBUTE_NORMAL,
                           NULL);
  if (h == INVALID_HANDLE_VALUE)
    return FALSE;
  m_hFile = h;
  m_strFileName = pszFileName;
  return TRUE;
}

UINT CFile::Read(void* pBuf, UINT nCount)
{
  if (!IsOpen() || nCount == 0)
    return 0;
  DWORD dwRead = 0;
  if (!::ReadFile(m_hFile, pBuf, nCount, &dwRead, NULL))
    return 0;
  return dwRead;
}

BOOL CFile::Write(const void* pBuf, UINT nCount)
{
  if (!IsOpen())
    return FALSE;
  if (nCount == 0)
    return TRUE;
  DWORD dwWritten = 0;
  return ::WriteFile(m_hFile, pBuf, nCount, &dwWritten, NULL) && dwWritten == nCount;
}

LONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
  if (!IsOpen() || nFrom > end)
    return -1;
  LARGE_INTEGER li, liNew;
  li.QuadPart = lOff;
  if (!::SetFilePointerEx(m_hFile, li, &liNew, nFrom))
    return -1;
  return liNew.QuadPart;
}

LONGLONG CFile::GetPosition() const
{
  if (!IsOpen())
    return -1;
  LARGE_INTEGER li, liNew;
  li.QuadPart = 0;
  if (!::SetFilePointerEx(m_hFile, li, &liNew, FILE_CURRENT))
    return -1;
  return liNew.QuadPart;
}

LONGLONG CFile::GetLength() const
{
  LARGE_INTEGER li;
  if (!IsOpen() || !::GetFileSizeEx(m_hFile, &li))
    return -1;
  return li.QuadPart;
}

BOOL CFile::SetLength(LONGLONG nNewLen)
{
  LONGLONG nPos = GetPosition();
  if (nPos < 0 || nNewLen < 0 || Seek(nNewLen, begin) < 0)
    return FALSE;
  BOOL bOk = ::SetEndOfFile(m_hFile);
  Seek(nPos, begin);
  return bOk;
}

BOOL CFile::Flush()
{
  return IsOpen() && ::FlushFileBuffers(m_hFile);
}

void CFile::Close()
{
  if (IsOpen())
    ::CloseHandle(m_hFile);
  m_hFile = INVALID_HANDLE_VALUE;
  m_strFileName.Empty();
}

CString CFile::GetFileName() const
{
  int n = m_strFileName.GetLength();
  int nCut = -1;
  // Step over double-byte characters: a trail byte may equal '\'.
  for (int i = 0; i < n; i += AfxGbkCharSize(m_strFileName, i, n))
    if (m_strFileName[i] == '\\' || m_strFileName[i] == '/' || m_strFileName[i] == ':')
      nCut = i;
  return m_strFileName.Mid(nCut + 1);
}

BOOL CFile::Remove(LPCSTR pszFileName)
{
  return ::DeleteFileA(pszFileName);
}

BOOL CFile::Rename(LPCSTR pszOldName, LPCSTR pszNewName)
{
  return ::MoveFileA(pszOldName, pszNewName);
}

// ----------------------------------------------------------------------------------- CStdioFile

CStdioFile::CStdioFile() : m_bText(TRUE), m_pBuf(NULL), m_nBufPos(0), m_nBufLen(0) {}

CStdioFile::~CStdioFile()
{
  delete[] m_pBuf;
}

BOOL CStdioFile::Open(LPCSTR pszFileName, UINT nOpenFlags)
{
  DropBuffer();
  if (!CFile::Open(pszFileName, nOpenFlags & ~(UINT)(typeText | typeBinary)))
    return FALSE;
  m_bText = (nOpenFlags & typeBinary) ? FALSE : TRUE;
  return TRUE;
}

UINT CStdioFile::ReadRaw(void* pBuf, UINT nCount)
{
  return CFile::Read(pBuf, nCount);
}

int CStdioFile::PeekByte()
{
  if (m_nBufPos == m_nBufLen) {
    if (m_pBuf == NULL)
      m_pBuf = new BYTE[kBufSize];
    m_nBufPos = 0;
    m_nBufLen = ReadRaw(m_pBuf, kBufSize);
    if (m_nBufLen == 0)
      return -1;
  }
  return m_pBuf[m_nBufPos];
}

UINT CStdioFile::Read(void* pBuf, UINT nCount)
{
  BYTE* pOut = static_cast<BYTE*>(pBuf);
  UINT nDone = 0;
  UINT nHave = m_nBufLen - m_nBufPos;
  if (nHave > 0) {
    nDone = nHave < nCount ? nHave : nCount;
    memcpy(pOut, m_pBuf + m_nBufPos, nDone);
    m_nBufPos += nDone;
  }
  while (nDone < nCount) {
    UINT n = ReadRaw(pOut + nDone, nCount - nDone);
    if (n == 0)
      break;
    nDone += n;
  }
  return nDone;
}

BOOL CStdioFile::Write(const void* pBuf, UINT nCount)
{
  // The handle stands past what was read ahead: write at the position the reader reached.
  if (m_nBufPos != m_nBufLen && Seek(0, current) < 0)
    return FALSE;
  DropBuffer();
  return CFile::Write(pBuf, nCount);
}

LONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
  if (nFrom == current)
    lOff -= (LONGLONG)(m_nBufLen - m_nBufPos);
  DropBuffer();
  return CFile::Seek(lOff, nFrom);
}

LONGLONG CStdioFile::GetPosition() const
{
  LONGLONG nPos = CFile::GetPosition();
  return nPos < 0 ? nPos : nPos - (LONGLONG)(m_nBufLen - m_nBufPos);
}

void CStdioFile::Close()
{
  DropBuffer();
  CFile::Close();
}

BOOL CStdioFile::ReadString(CString& rString)
{
  rString.Empty();
  int ch = PeekByte();
  if (ch < 0)
    return FALSE;
  while (ch >= 0) {
    // Take the run of bytes up to the line end from the buffer in one piece.
    UINT nStart = m_nBufPos;
    while (m_nBufPos < m_nBufLen && m_pBuf[m_nBufPos] != '\n')
      ++m_nBufPos;
    rString += CString(reinterpret_cast<LPCSTR>(m_pBuf + nStart), (int)(m_nBufPos - nStart));
    if (m_nBufPos < m_nBufLen) {   // at the '\n'
      ++m_nBufPos;
      break;
    }
    ch = PeekByte();
  }
  int n = rString.GetLength();
  if (m_bText && n > 0 && rString[n - 1] == '\r')
    rString = rString.Left(n - 1);
  return TRUE;
}

LPSTR CStdioFile::ReadString(LPSTR psz, UINT nMax)
{
  if (psz == NULL || nMax == 0)
    return NULL;
  UINT n = 0;
  int ch = PeekByte();
  if (ch < 0)
    return NULL;
  while (n + 1 < nMax && (ch = PeekByte()) >= 0) {
    // A double-byte character that no longer fits waits for the next call.
    if (AfxIsGbkLeadByte((BYTE)ch) && n + 2 >= nMax && n > 0)
      break;
    ++m_nBufPos;
    if (ch == '\r' && m_bText && PeekByte() == '\n')
      continue;   // "\r\n" is kept as "\n"
    psz[n++] = (char)ch;
    if (ch == '\n')
      break;
  }
  psz[n] = 0;
  return psz;
}

BOOL CStdioFile::WriteString(LPCSTR psz)
{
  if (psz == NULL)
    return FALSE;
  if (!m_bText)
    return Write(psz, (UINT)strlen(psz));
  CString s(psz);
  s.Replace("\n", "\r\n");
  return Write((LPCSTR)s, (UINT)s.GetLength());
}

// ------------------------------------------------------------------------------------ CFileFind

CFileFind::CFileFind() : m_hFind(INVALID_HANDLE_VALUE), m_bHaveCurrent(FALSE), m_bMore(FALSE)
{
  memset(&m_found, 0, sizeof(m_found));
  memset(&m_next, 0, sizeof(m_next));
}

CFileFind::~CFileFind()
{
  Close();
}

void CFileFind::Close()
{
  if (m_hFind != INVALID_HANDLE_VALUE)
    ::FindClose(m_hFind);
  m_hFind = INVALID_HANDLE_VALUE;
  m_bHaveCurrent = FALSE;
  m_bMore = FALSE;
  m_strRoot.Empty();
}

BOOL CFileFind::FindFile(LPCSTR pszName)
{
  Close();
  CString strPattern(pszName ? pszName : "*.*");
  m_hFind = ::FindFirstFileA(strPattern, &m_next);
  if (m_hFind == INVALID_HANDLE_VALUE)
    return FALSE;
  m_bMore = TRUE;
  int n = strPattern.GetLength();
  int nCut = -1;
  for (int i = 0; i < n; i += AfxGbkCharSize(strPattern, i, n))
    if (strPattern[i] == '\\' || strPattern[i] == '/' || strPattern[i] == ':')
      nCut = i;
  m_strRoot = strPattern.Left(nCut + 1);
  return TRUE;
}

BOOL CFileFind::FindNextFile()
{
  if (!m_bMore)
    return FALSE;
  m_found = m_next;
  m_bHaveCurrent = TRUE;
  m_bMore = ::FindNextFileA(m_hFind, &m_next);
  return m_bMore;
}

CString CFileFind::GetFileName() const
{
  return m_bHaveCurrent ? CString(m_found.cFileName) : CString();
}

CString CFileFind::GetFilePath() const
{
  return m_bHaveCurrent ? m_strRoot + m_found.cFileName : CString();
}

LONGLONG CFileFind::GetLength() const
{
  if (!m_bHaveCurrent)
    return 0;
  return ((LONGLONG)m_found.nFileSizeHigh << 32) | m_found.nFileSizeLow;
}

BOOL CFileFind::IsDots() const
{
  return m_bHaveCurrent && IsDirectory() &&
         (strcmp(m_found.cFileName, ".") == 0 || strcmp(m_found.cFileName, "..") == 0);
}

BOOL CFileFind::MatchesMask(DWORD dwMask) const
{
  return m_bHaveCurrent && (m_found.dwFileAttributes & dwMask) != 0;
}
