// CFile, CStdioFile and CFileFind: files over Win32 handles, line reading, folder searches.
// Failures answer FALSE, 0 or -1; nothing throws.
#pragma once

#include "compat/Win32Compat.h"
#include "afx/AfxString.h"

class CFile
{
public:
  enum OpenFlags {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile();
  virtual ~CFile();   // closes an open file

  // modeCreate without modeNoTruncate empties an existing file; with it the content stays.
  virtual BOOL Open(LPCSTR pszFileName, UINT nOpenFlags);
  virtual UINT Read(void* pBuf, UINT nCount);        // bytes read, 0 at the end or on error
  virtual BOOL Write(const void* pBuf, UINT nCount); // TRUE when every byte was written
  virtual LONGLONG Seek(LONGLONG lOff, UINT nFrom);  // new position, -1 on failure
  void SeekToBegin() { Seek(0, begin); }
  LONGLONG SeekToEnd() { return Seek(0, end); }
  virtual LONGLONG GetPosition() const;
  virtual LONGLONG GetLength() const;
  virtual BOOL SetLength(LONGLONG nNewLen);          // cuts or extends; the position stays
  virtual BOOL Flush();
  virtual void Close();

  BOOL IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
  const CString& GetFilePath() const { return m_strFileName; }
  CString GetFileName() const;

  static BOOL Remove(LPCSTR pszFileName);
  static BOOL Rename(LPCSTR pszOldName, LPCSTR pszNewName);

  HANDLE m_hFile;

protected:
  CString m_strFileName;

private:
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
};

// A CFile with a read buffer, line reading and text-mode line ends. ReadString drops the line
// end ("\n", or "\r\n" in text mode) and answers FALSE only at the end of the data.
class CStdioFile : public CFile
{
public:
  CStdioFile();
  ~CStdioFile() override;

  BOOL Open(LPCSTR pszFileName, UINT nOpenFlags) override;
  UINT Read(void* pBuf, UINT nCount) override;
  BOOL Write(const void* pBuf, UINT nCount) override;
  LONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  LONGLONG GetPosition() const override;
  void Close() override;

  BOOL ReadString(CString& rString);
  // At most nMax - 1 bytes and the terminator, never half a double-byte character; the line
  // end is kept as "\n". NULL at the end.
  LPSTR ReadString(LPSTR psz, UINT nMax);
  // In text mode every "\n" is written as "\r\n".
  BOOL WriteString(LPCSTR psz);

protected:
  // Where the buffer is filled from; an internet file reads its response here.
  virtual UINT ReadRaw(void* pBuf, UINT nCount);
  void DropBuffer() { m_nBufPos = m_nBufLen = 0; }
  UINT BufferedBytes() const { return m_nBufLen - m_nBufPos; }
  BOOL m_bText;

private:
  int PeekByte();   // next byte without taking it, -1 at the end
  enum { kBufSize = 4096 };
  BYTE* m_pBuf;
  UINT m_nBufPos;
  UINT m_nBufLen;
};

// Walks the entries of one folder that match a pattern ("dir\*.*"); FindFile finds the first,
// FindNextFile moves to the next and answers FALSE on the last one (which is still current).
class CFileFind
{
public:
  CFileFind();
  virtual ~CFileFind();

  BOOL FindFile(LPCSTR pszName = NULL);   // NULL searches "*.*"
  BOOL FindNextFile();
  void Close();

  CString GetFileName() const;
  CString GetFilePath() const;   // the folder of the pattern followed by the name
  CString GetRoot() const { return m_strRoot; }
  LONGLONG GetLength() const;
  BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
  BOOL IsDots() const;
  BOOL MatchesMask(DWORD dwMask) const;

private:
  CFileFind(const CFileFind&) = delete;
  CFileFind& operator=(const CFileFind&) = delete;

  HANDLE m_hFind;
  BOOL m_bHaveCurrent;   // a FindNextFile has made m_found current
  BOOL m_bMore;          // m_next holds the entry after the current one
  WIN32_FIND_DATAA m_found;
  WIN32_FIND_DATAA m_next;
  CString m_strRoot;     // folder of the pattern with its trailing backslash, or empty
};
