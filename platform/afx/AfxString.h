// CString: a GBK text string with the MFC members the client uses; searching, trimming and case
// folding step over double-byte characters so that a trail byte is never taken for '\' or '|'.
#pragma once

#include "compat/Win32Compat.h"

#include <cstdarg>
#include <type_traits>
#include <utility>

// GBK: a lead byte 0x81-0xFE followed by a trail byte 0x40-0xFE (not 0x7F) is one character.
inline BOOL AfxIsGbkLeadByte(BYTE ch) { return ch >= 0x81 && ch <= 0xFE; }
inline BOOL AfxIsGbkTrailByte(BYTE ch) { return ch >= 0x40 && ch <= 0xFE && ch != 0x7F; }
// Bytes taken by the character at p[nIndex] in a text of nLength bytes: 2 for a double-byte
// character, else 1 (a lead byte without a trail byte counts as a single byte).
inline int AfxGbkCharSize(const char* p, int nIndex, int nLength)
{
  return (nIndex + 1 < nLength && AfxIsGbkLeadByte((BYTE)p[nIndex]) &&
          AfxIsGbkTrailByte((BYTE)p[nIndex + 1])) ? 2 : 1;
}
// The longest prefix of p (nLength bytes) of at most nMaxBytes bytes that does not split a
// double-byte character.
int AfxGbkCutLength(const char* p, int nLength, int nMaxBytes);

class CString
{
public:
  CString();
  CString(const CString& src);
  CString(CString&& src) noexcept;
  CString(LPCSTR psz);
  CString(LPCSTR pch, int nLength);
  explicit CString(char ch, int nRepeat = 1);
  ~CString();

  CString& operator=(const CString& src);
  CString& operator=(CString&& src) noexcept;
  CString& operator=(LPCSTR psz);
  CString& operator=(char ch);

  CString& operator+=(const CString& src);
  CString& operator+=(LPCSTR psz);
  CString& operator+=(char ch);

  friend CString operator+(const CString& a, const CString& b);
  friend CString operator+(const CString& a, LPCSTR b);
  friend CString operator+(LPCSTR a, const CString& b);
  friend CString operator+(const CString& a, char b);
  friend CString operator+(char a, const CString& b);

  int GetLength() const { return Header()->nDataLength; }
  BOOL IsEmpty() const { return GetLength() == 0; }
  void Empty();

  char GetAt(int nIndex) const;
  void SetAt(int nIndex, char ch);
  // A template so that any integer index picks this over the built-in subscript of LPCSTR.
  template <typename I, typename = typename std::enable_if<std::is_integral<I>::value>::type>
  char operator[](I nIndex) const { return GetAt((int)nIndex); }

  operator LPCSTR() const { return m_pchData; }
  LPCSTR GetString() const { return m_pchData; }

  // A writable buffer of at least nMinBufLength bytes plus the terminator; ReleaseBuffer sets
  // the length (-1: up to the first NUL, never past the buffer).
  LPSTR GetBuffer(int nMinBufLength = 0);
  LPSTR GetBufferSetLength(int nNewLength);
  void ReleaseBuffer(int nNewLength = -1);
  void FreeExtra();

  // Byte order (unsigned); CompareNoCase folds ASCII letters outside double-byte characters.
  int Compare(LPCSTR psz) const;
  int CompareNoCase(LPCSTR psz) const;

  // Byte positions of whole characters; -1 when absent. A start inside a double-byte
  // character begins at the next character.
  int Find(char ch, int nStart = 0) const;
  int Find(LPCSTR pszSub, int nStart = 0) const;
  int ReverseFind(char ch) const;

  // Byte counts, clamped to the string.
  CString Left(int nCount) const;
  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;
  CString Right(int nCount) const;

  CString& MakeLower();
  CString& MakeUpper();

  // Without an argument: blanks (space, tab, CR, LF, VT, FF).
  CString& TrimLeft();
  CString& TrimLeft(char chTarget);
  CString& TrimLeft(LPCSTR pszTargets);
  CString& TrimRight();
  CString& TrimRight(char chTarget);
  CString& TrimRight(LPCSTR pszTargets);
  CString& Trim() { TrimRight(); return TrimLeft(); }

  // Replaces whole characters or non-overlapping substrings; answers how many were replaced.
  int Replace(char chOld, char chNew);
  int Replace(LPCSTR pszOld, LPCSTR pszNew);
  // Index clamped to the string; both answer the new length.
  int Insert(int nIndex, char ch);
  int Insert(int nIndex, LPCSTR psz);
  int Delete(int nIndex, int nCount = 1);

  // printf rules through vsnprintf, any length. CString arguments are passed as their text
  // (the compiler passes class objects through "..." by hidden reference, so they are
  // converted here); every other argument must be a scalar.
  // Arguments are taken by value, so fields of packed records pass safely.
  template <typename... Args>
  void Format(LPCSTR pszFormat, Args... args);
  template <typename... Args>
  void AppendFormat(LPCSTR pszFormat, Args... args);
  void FormatV(LPCSTR pszFormat, va_list args);
  void AppendFormatV(LPCSTR pszFormat, va_list args);

#ifdef _WIN32
  // The string resource nID of the program's module; FALSE (and empty) when absent.
  BOOL LoadString(UINT nID);
#endif

private:
  // Layout of the heap block; m_pchData points just past it, so the object is one pointer
  // and an empty string points at a shared constant block.
  //   +0 nDataLength  +4 nAllocLength  +8 characters [nAllocLength + 1]
  struct CStringData {
    int nDataLength;
    int nAllocLength;
  };
  CStringData* Header() const { return reinterpret_cast<CStringData*>(m_pchData) - 1; }
  BOOL IsShared() const;
  void Reserve(int nLength, BOOL bGrow);
  void SetLength(int nLength);
  void AssignBytes(LPCSTR pch, int nLength);
  void AppendBytes(LPCSTR pch, int nLength);
  void Release();
  void FormatArgs(LPCSTR pszFormat, ...);
  void AppendFormatArgs(LPCSTR pszFormat, ...);

  char* m_pchData;
};

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, LPCSTR b);
bool operator==(LPCSTR a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, LPCSTR b);
bool operator!=(LPCSTR a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, LPCSTR b);
bool operator<(LPCSTR a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, LPCSTR b);
bool operator>(LPCSTR a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator<=(const CString& a, LPCSTR b);
bool operator<=(LPCSTR a, const CString& b);
bool operator>=(const CString& a, const CString& b);
bool operator>=(const CString& a, LPCSTR b);
bool operator>=(LPCSTR a, const CString& b);

// Turns a CString into its text for a C "..." call and passes every other value unchanged.
// A printf-style wrapper of another class can run its arguments through it the same way.
inline LPCSTR AfxVarArg(const CString& s) { return s; }
template <typename T>
inline const T& AfxVarArg(const T& v) { return v; }

template <typename T>
struct AfxIsVarArgSafe
  : std::integral_constant<bool, std::is_scalar<typename std::decay<
        decltype(AfxVarArg(std::declval<const T&>()))>::type>::value> {};

template <typename... Args>
void CString::Format(LPCSTR pszFormat, Args... args)
{
  static_assert(std::conjunction<AfxIsVarArgSafe<Args>...>::value,
                "Format takes CString and scalar arguments only");
  FormatArgs(pszFormat, AfxVarArg(args)...);
}

template <typename... Args>
void CString::AppendFormat(LPCSTR pszFormat, Args... args)
{
  static_assert(std::conjunction<AfxIsVarArgSafe<Args>...>::value,
                "AppendFormat takes CString and scalar arguments only");
  AppendFormatArgs(pszFormat, AfxVarArg(args)...);
}
