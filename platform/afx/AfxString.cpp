// CString storage, editing and GBK-aware searching, trimming and case folding.
#include "afx/AfxString.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The block every empty string points at; never written.
struct CNilBlock {
  // The fields mirror CStringData followed by its first character, so Header(), stepping back from
  // chNul, finds a valid length of 0. Any change to CStringData's layout must be made here as
  // well.
  int nDataLength;
  int nAllocLength;
  char chNul;
};
const CNilBlock g_nil = {0, 0, '\0'};

// The cast only lets the address fit m_pchData. The block is const, so any code that writes text
// must first rule out IsShared() or a length of 0.
char* NilData() { return const_cast<char*>(&g_nil.chNul); }

// A null pointer counts as an empty string throughout the class because the lengths of C strings
// are taken here.
int SafeLength(LPCSTR psz) { return psz ? (int)strlen(psz) : 0; }

char FoldLower(char ch) { return (ch >= 'A' && ch <= 'Z') ? (char)(ch - 'A' + 'a') : ch; }
char FoldUpper(char ch) { return (ch >= 'a' && ch <= 'z') ? (char)(ch - 'a' + 'A') : ch; }

// Whether the character of nSize bytes at pch is one of the characters of pszSet.
BOOL InCharSet(const char* pch, int nSize, LPCSTR pszSet)
{
  // The set is stepped through by whole characters too, so a double-byte target matches only as a
  // pair and not by one of its halves. A null set matches nothing.
  int nSet = SafeLength(pszSet);
  for (int i = 0; i < nSet;) {
    int nSetSize = AfxGbkCharSize(pszSet, i, nSet);
    if (nSetSize == nSize && memcmp(pszSet + i, pch, nSize) == 0) return TRUE;
    i += nSetSize;
  }
  return FALSE;
}

// Start of the first character at or after nStart.
int AlignToChar(const char* p, int nLength, int nStart)
{
  // The walk has to begin at the start of the text, since a byte can be told from a trail byte
  // only by what precedes it. For B0 A1 41 and nStart 1 it answers 2.
  int i = 0;
  while (i < nStart && i < nLength) i += AfxGbkCharSize(p, i, nLength);
  return i;
}

// Position of the first whole-character match of pSub at or after nStart, or -1.
int FindBytes(const char* p, int nLength, const char* pSub, int nSub, int nStart)
{
  if (nStart < 0) nStart = 0;
  // An empty or null substring is reported as absent, not as found at nStart.
  if (nSub <= 0 || nStart > nLength) return -1;
  for (int i = AlignToChar(p, nLength, nStart); i + nSub <= nLength;
       i += AfxGbkCharSize(p, i, nLength)) {
    if (memcmp(p + i, pSub, nSub) != 0) continue;
    // The match must also end on a character boundary of the text.
    int j = i;
    while (j < i + nSub) j += AfxGbkCharSize(p, j, nLength);
    // j overshoots when the match ends on the first half of a pair: looking for the single byte B0
    // in B0 A1 gives j = 2 instead of 1, so it is rejected.
    if (j == i + nSub) return i;
  }
  return -1;
}

// memcmp compares unsigned bytes and does not stop at NUL. When one text is a prefix of the other,
// the shorter one is less: "ab" against "abc" gives -1.
int CompareBytes(const char* a, int nA, const char* b, int nB)
{
  int nMin = nA < nB ? nA : nB;
  int n = memcmp(a, b, nMin);
  if (n != 0) return n < 0 ? -1 : 1;
  return nA == nB ? 0 : (nA < nB ? -1 : 1);
}

// Ends the process, so callers of Reserve need no failure path: when it returns, the room is
// there.
[[noreturn]] void OutOfMemory()
{
  fputs("CString: out of memory\n", stderr);
  abort();
}

}  // namespace

int AfxGbkCutLength(const char* p, int nLength, int nMaxBytes)
{
  if (nMaxBytes >= nLength) return nLength < 0 ? 0 : nLength;
  int i = 0;
  while (i < nMaxBytes) {
    int nSize = AfxGbkCharSize(p, i, nLength);
    // A pair that would straddle the limit is left out whole. For 61 B0 A1 and nMaxBytes 2 the
    // result is 1.
    if (i + nSize > nMaxBytes) break;
    i += nSize;
  }
  return i;
}

CString::CString() : m_pchData(NilData()) {}

// m_pchData must point at the empty block before AssignBytes runs, because that method reads the
// current length and block. The text itself is copied; blocks are not reference counted.
CString::CString(const CString& src) : m_pchData(NilData())
{
  AssignBytes(src.m_pchData, src.GetLength());
}

// Takes over the block without allocating and leaves src a valid empty string, so both destructors
// can run.
CString::CString(CString&& src) noexcept : m_pchData(src.m_pchData)
{
  src.m_pchData = NilData();
}

CString::CString(LPCSTR psz) : m_pchData(NilData())
{
  AssignBytes(psz, SafeLength(psz));
}

CString::CString(LPCSTR pch, int nLength) : m_pchData(NilData())
{
  AssignBytes(pch, pch && nLength > 0 ? nLength : 0);
}

CString::CString(char ch, int nRepeat) : m_pchData(NilData())
{
  if (nRepeat <= 0) return;
  Reserve(nRepeat, FALSE);
  memset(m_pchData, ch, nRepeat);
  SetLength(nRepeat);
}

CString::~CString() { Release(); }

// True only for the constant empty block, which is not the same as IsEmpty(): a string cut to
// length 0 still owns its heap block.
BOOL CString::IsShared() const { return m_pchData == NilData(); }

void CString::Release()
{
  if (!IsShared()) free(Header());
  // Pointing back at the empty block keeps GetLength() valid and makes a second Release harmless.
  m_pchData = NilData();
}

// Makes room for nLength characters (keeping the current ones). bGrow over-allocates so that
// repeated appends stay linear.
void CString::Reserve(int nLength, BOOL bGrow)
{
  if (nLength < 0 || nLength > INT_MAX - 64) OutOfMemory();
  CStringData* pOld = IsShared() ? nullptr : Header();
  // Capacity is not reduced here; FreeExtra and Release are the ways to give memory back.
  if (pOld && pOld->nAllocLength >= nLength) return;
  int nAlloc = nLength;
  // Growth is by half the old capacity, at least 16: from 100, a request for 101 allocates 150;
  // from 20, a request for 21 allocates 36. A larger request is taken as it is, and the first
  // block of a string is exact.
  if (bGrow && pOld) {
    int nOld = pOld->nAllocLength;
    int nMore = nOld / 2 > 16 ? nOld / 2 : 16;
    if (nOld <= INT_MAX - 64 - nMore && nOld + nMore > nAlloc) nAlloc = nOld + nMore;
  }
  // The extra byte holds the terminator, which nAllocLength does not count.
  size_t cb = sizeof(CStringData) + (size_t)nAlloc + 1;
  // realloc keeps the header and text but may move them, so pointers into the old text are invalid
  // after this call.
  CStringData* pNew = static_cast<CStringData*>(pOld ? realloc(pOld, cb) : malloc(cb));
  if (!pNew) OutOfMemory();
  // A fresh block starts as a valid empty string; Reserve leaves setting the new length to its
  // caller.
  if (!pOld) {
    pNew->nDataLength = 0;
    reinterpret_cast<char*>(pNew + 1)[0] = '\0';
  }
  pNew->nAllocLength = nAlloc;
  m_pchData = reinterpret_cast<char*>(pNew + 1);
}

// The caller must have reserved at least nLength characters, since the terminator is written at
// that index.
void CString::SetLength(int nLength)
{
  if (IsShared()) return;  // only 0 is possible here
  Header()->nDataLength = nLength;
  m_pchData[nLength] = '\0';
}

void CString::AssignBytes(LPCSTR pch, int nLength)
{
  if (nLength <= 0) {
    // The block is kept for reuse, whereas Empty() frees it.
    if (!IsShared()) SetLength(0);
    return;
  }
  // Lets TrimLeft, or an assignment from a pointer into this string, work without a second buffer.
  // No Reserve is needed, as the part cannot be longer than the text that holds it.
  if (pch >= m_pchData && pch <= m_pchData + GetLength()) {
    // Part of this string: move it down in place.
    memmove(m_pchData, pch, nLength);
    SetLength(nLength);
    return;
  }
  Reserve(nLength, FALSE);
  memcpy(m_pchData, pch, nLength);
  SetLength(nLength);
}

void CString::AppendBytes(LPCSTR pch, int nLength)
{
  if (nLength <= 0) return;
  int nOld = GetLength();
  // The test subtracts from the limit so that nOld + nLength is not computed until it is known to
  // fit an int.
  if (nLength > INT_MAX - 64 - nOld) OutOfMemory();
  // The source may be this string's own text, which Reserve can move.
  ptrdiff_t nSelf = -1;
  if (pch >= m_pchData && pch <= m_pchData + nOld) nSelf = pch - m_pchData;
  Reserve(nOld + nLength, TRUE);
  // Rebuilds the source pointer from its offset, as the old one may point into a freed block. This
  // is what makes s += s work.
  if (nSelf >= 0) pch = m_pchData + nSelf;
  memmove(m_pchData + nOld, pch, nLength);
  SetLength(nOld + nLength);
}

CString& CString::operator=(const CString& src)
{
  if (this != &src) AssignBytes(src.m_pchData, src.GetLength());
  return *this;
}

CString& CString::operator=(CString&& src) noexcept
{
  // Without this test a self-move would release the text and end up empty.
  if (this != &src) {
    Release();
    m_pchData = src.m_pchData;
    src.m_pchData = NilData();
  }
  return *this;
}

CString& CString::operator=(LPCSTR psz)
{
  AssignBytes(psz, SafeLength(psz));
  return *this;
}

CString& CString::operator=(char ch)
{
  AssignBytes(&ch, 1);
  return *this;
}

CString& CString::operator+=(const CString& src)
{
  AppendBytes(src.m_pchData, src.GetLength());
  return *this;
}

CString& CString::operator+=(LPCSTR psz)
{
  AppendBytes(psz, SafeLength(psz));
  return *this;
}

// The length is passed as 1, so even '\0' is stored as a character. The two halves of a
// double-byte character may be appended one after the other; they read as a pair once both are
// there.
CString& CString::operator+=(char ch)
{
  AppendBytes(&ch, 1);
  return *this;
}

CString operator+(const CString& a, const CString& b)
{
  CString s;
  // Reserving the total first means that neither append has to reallocate.
  s.Reserve(a.GetLength() + b.GetLength(), FALSE);
  s.AppendBytes(a.m_pchData, a.GetLength());
  s.AppendBytes(b.m_pchData, b.GetLength());
  return s;
}

CString operator+(const CString& a, LPCSTR b)
{
  CString s(a);
  s += b;
  return s;
}

CString operator+(LPCSTR a, const CString& b)
{
  CString s(a);
  s += b;
  return s;
}

CString operator+(const CString& a, char b)
{
  CString s(a);
  s += b;
  return s;
}

CString operator+(char a, const CString& b)
{
  CString s(a);
  s += b;
  return s;
}

void CString::Empty() { Release(); }

char CString::GetAt(int nIndex) const
{
  // Out of range reads the terminator rather than memory beyond the string.
  return (nIndex >= 0 && nIndex < GetLength()) ? m_pchData[nIndex] : '\0';
}

void CString::SetAt(int nIndex, char ch)
{
  // The range test also keeps writes off the constant block, whose length is 0. The string cannot
  // be extended this way.
  if (nIndex >= 0 && nIndex < GetLength()) m_pchData[nIndex] = ch;
}

LPSTR CString::GetBuffer(int nMinBufLength)
{
  int nLength = GetLength();
  // Reserve allocates even for 0 when the string has no block of its own, so the caller gets
  // writable memory and not the constant block. The recorded length stays as it was until
  // ReleaseBuffer.
  Reserve(nMinBufLength > nLength ? nMinBufLength : nLength, FALSE);
  return m_pchData;
}

LPSTR CString::GetBufferSetLength(int nNewLength)
{
  if (nNewLength < 0) nNewLength = 0;
  GetBuffer(nNewLength);
  // Bytes between the old and the new length are uninitialised until the caller fills them.
  SetLength(nNewLength);
  return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength)
{
  if (IsShared()) return;
  int nAlloc = Header()->nAllocLength;
  // A length beyond the capacity is treated like -1: the text is measured up to its first NUL,
  // with the search bounded by the block.
  if (nNewLength < 0 || nNewLength > nAlloc) nNewLength = (int)strnlen(m_pchData, nAlloc);
  SetLength(nNewLength);
}

void CString::FreeExtra()
{
  if (IsShared()) return;
  int nLength = GetLength();
  // An empty string goes back to the shared block instead of keeping a heap block of one byte.
  if (nLength == 0) {
    Release();
    return;
  }
  CStringData* pNew = static_cast<CStringData*>(
      realloc(Header(), sizeof(CStringData) + (size_t)nLength + 1));
  if (!pNew) return;  // the larger block is still valid
  pNew->nAllocLength = nLength;
  m_pchData = reinterpret_cast<char*>(pNew + 1);
}

int CString::Compare(LPCSTR psz) const
{
  // psz ends at its first NUL while this string counts its full length, so a string holding 'a',
  // NUL, 'b' compares greater than "a".
  return CompareBytes(m_pchData, GetLength(), psz ? psz : "", SafeLength(psz));
}

int CString::CompareNoCase(LPCSTR psz) const
{
  if (!psz) psz = "";
  const char* a = m_pchData;
  int nA = GetLength(), nB = SafeLength(psz);
  // Each side folds its own single-byte characters; trail bytes are compared as they are.
  int nTrailA = 0, nTrailB = 0;
  // nTrailA and nTrailB are 1 just after a lead byte, so the next byte skips folding. The pairs 81
  // 41 and 81 61 therefore differ, although their second bytes are the codes of 'A' and 'a'.
  for (int i = 0;; ++i) {
    if (i >= nA || i >= nB) return nA == nB ? 0 : (nA < nB ? -1 : 1);
    char chA = a[i], chB = psz[i];
    if (nTrailA) --nTrailA;
    else if (AfxGbkCharSize(a, i, nA) == 2) nTrailA = 1;
    else chA = FoldLower(chA);
    if (nTrailB) --nTrailB;
    else if (AfxGbkCharSize(psz, i, nB) == 2) nTrailB = 1;
    else chB = FoldLower(chB);
    // The casts matter where char is signed: GBK bytes would otherwise sort before ASCII. Letters
    // are compared in lower case, so "_" comes before "A" here but after it in Compare.
    if (chA != chB) return (BYTE)chA < (BYTE)chB ? -1 : 1;
  }
}

int CString::Find(char ch, int nStart) const
{
  // With the length given as 1, an embedded NUL can be found; the terminator cannot.
  return FindBytes(m_pchData, GetLength(), &ch, 1, nStart);
}

int CString::Find(LPCSTR pszSub, int nStart) const
{
  return FindBytes(m_pchData, GetLength(), pszSub, SafeLength(pszSub), nStart);
}

// Scans forward and remembers the last hit, because walking backward cannot tell a trail byte from
// a single one. In "C:\" followed by 81 5C, looking for '\' gives 2 and not 4.
int CString::ReverseFind(char ch) const
{
  int nLength = GetLength(), nFound = -1;
  for (int i = 0; i < nLength;) {
    int nSize = AfxGbkCharSize(m_pchData, i, nLength);
    if (nSize == 1 && m_pchData[i] == ch) nFound = i;
    i += nSize;
  }
  return nFound;
}

// The count is in bytes and may split a pair: Left(1) of B0 A1 is the lone lead byte.
// AfxGbkCutLength gives a count that does not.
CString CString::Left(int nCount) const
{
  if (nCount < 0) nCount = 0;
  if (nCount > GetLength()) nCount = GetLength();
  return CString(m_pchData, nCount);
}

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const
{
  int nLength = GetLength();
  if (nFirst < 0) nFirst = 0;
  if (nFirst > nLength) nFirst = nLength;
  if (nCount < 0) nCount = 0;
  // Comparing with the remaining length avoids an overflow of nFirst + nCount for huge counts.
  // Mid(3, 10) of "hello" is cut to 2 bytes, "lo".
  if (nCount > nLength - nFirst) nCount = nLength - nFirst;
  return CString(m_pchData + nFirst, nCount);
}

CString CString::Right(int nCount) const
{
  int nLength = GetLength();
  if (nCount < 0) nCount = 0;
  if (nCount > nLength) nCount = nLength;
  return CString(m_pchData + nLength - nCount, nCount);
}

// Works in place and keeps the length. An empty string skips the loop, so the constant block is
// not written.
CString& CString::MakeLower()
{
  int nLength = GetLength();
  for (int i = 0; i < nLength;) {
    int nSize = AfxGbkCharSize(m_pchData, i, nLength);
    if (nSize == 1) m_pchData[i] = FoldLower(m_pchData[i]);
    i += nSize;
  }
  return *this;
}

CString& CString::MakeUpper()
{
  int nLength = GetLength();
  for (int i = 0; i < nLength;) {
    int nSize = AfxGbkCharSize(m_pchData, i, nLength);
    if (nSize == 1) m_pchData[i] = FoldUpper(m_pchData[i]);
    i += nSize;
  }
  return *this;
}

CString& CString::TrimLeft() { return TrimLeft(" \t\n\v\f\r"); }
CString& CString::TrimRight() { return TrimRight(" \t\n\v\f\r"); }

CString& CString::TrimLeft(char chTarget)
{
  // A target of '\0' makes an empty set, so nothing is trimmed.
  char sz[2] = {chTarget, '\0'};
  return TrimLeft(sz);
}

CString& CString::TrimRight(char chTarget)
{
  char sz[2] = {chTarget, '\0'};
  return TrimRight(sz);
}

CString& CString::TrimLeft(LPCSTR pszTargets)
{
  int nLength = GetLength(), i = 0;
  while (i < nLength) {
    int nSize = AfxGbkCharSize(m_pchData, i, nLength);
    if (!InCharSet(m_pchData + i, nSize, pszTargets)) break;
    i += nSize;
  }
  // The source lies inside this string, so AssignBytes moves the rest down. When every character
  // was a target, the length passed is 0 and the string becomes empty.
  if (i > 0) AssignBytes(m_pchData + i, nLength - i);
  return *this;
}

CString& CString::TrimRight(LPCSTR pszTargets)
{
  // Walk forward so that a trail byte is never mistaken for a target.
  int nLength = GetLength(), nKeep = 0;
  for (int i = 0; i < nLength;) {
    int nSize = AfxGbkCharSize(m_pchData, i, nLength);
    // nKeep is the end of the last character outside the set. For "a b" with two trailing blanks
    // it goes 1, then 3, and the length drops from 5 to 3.
    if (!InCharSet(m_pchData + i, nSize, pszTargets)) nKeep = i + nSize;
    i += nSize;
  }
  if (nKeep < nLength) SetLength(nKeep);
  return *this;
}

int CString::Replace(char chOld, char chNew)
{
  int nLength = GetLength(), nCount = 0;
  for (int i = 0; i < nLength;) {
    int nSize = AfxGbkCharSize(m_pchData, i, nLength);
    if (nSize == 1 && m_pchData[i] == chOld) {
      m_pchData[i] = chNew;
      ++nCount;
    }
    i += nSize;
  }
  return nCount;
}

int CString::Replace(LPCSTR pszOld, LPCSTR pszNew)
{
  int nOld = SafeLength(pszOld), nNew = SafeLength(pszNew);
  if (nOld == 0) return 0;
  int nCount = 0;
  // The result is built apart, so pszOld and pszNew may point into this string, and inserted text
  // is not searched again. Replacing "aa" by "b" in "aaa" gives "ba" and a count of 1.
  CString strResult;
  int nLength = GetLength(), nFrom = 0;
  for (int nAt; (nAt = FindBytes(m_pchData, nLength, pszOld, nOld, nFrom)) >= 0;
       nFrom = nAt + nOld) {
    strResult.AppendBytes(m_pchData + nFrom, nAt - nFrom);
    strResult.AppendBytes(pszNew, nNew);
    ++nCount;
  }
  if (nCount == 0) return 0;
  strResult.AppendBytes(m_pchData + nFrom, nLength - nFrom);
  *this = std::move(strResult);
  return nCount;
}

int CString::Insert(int nIndex, char ch)
{
  char sz[2] = {ch, '\0'};
  return Insert(nIndex, sz);
}

int CString::Insert(int nIndex, LPCSTR psz)
{
  int nLength = GetLength(), nInsert = SafeLength(psz);
  if (nIndex < 0) nIndex = 0;
  if (nIndex > nLength) nIndex = nLength;
  if (nInsert == 0) return nLength;
  // This string stays unchanged until the final move, so psz may point into it.
  CString strResult(m_pchData, nIndex);
  strResult.AppendBytes(psz, nInsert);
  strResult.AppendBytes(m_pchData + nIndex, nLength - nIndex);
  *this = std::move(strResult);
  return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
  int nLength = GetLength();
  if (nIndex < 0) nIndex = 0;
  if (nIndex >= nLength || nCount <= 0) return nLength;
  if (nCount > nLength - nIndex) nCount = nLength - nIndex;
  // Closes the gap with the tail; SetLength then writes the new terminator. Delete(1, 2) on
  // "abcdef" moves 3 bytes from 3 to 1 and leaves "adef".
  memmove(m_pchData + nIndex, m_pchData + nIndex + nCount, nLength - nIndex - nCount);
  SetLength(nLength - nCount);
  return GetLength();
}

void CString::FormatV(LPCSTR pszFormat, va_list args)
{
  // The old text survives until formatting is done, so s.Format("%s!", s) works. A null format or
  // a formatting error leaves the string empty.
  CString strResult;
  strResult.AppendFormatV(pszFormat, args);
  *this = std::move(strResult);
}

void CString::AppendFormatV(LPCSTR pszFormat, va_list args)
{
  if (!pszFormat) return;
  va_list argsCopy;
  va_copy(argsCopy, args);
  // The first pass only measures. It uses a copy because vsnprintf consumes its va_list, and args
  // is needed again for the writing pass.
  int nAdd = vsnprintf(nullptr, 0, pszFormat, argsCopy);
  va_end(argsCopy);
  // On an error, or when there is nothing to add, the string stays as it is.
  if (nAdd <= 0) return;
  int nOld = GetLength();
  if (nAdd > INT_MAX - 64 - nOld) OutOfMemory();
  if (!IsShared() && Header()->nAllocLength >= nOld + nAdd) {
    vsnprintf(m_pchData + nOld, (size_t)nAdd + 1, pszFormat, args);
    SetLength(nOld + nAdd);
    return;
  }
  // An argument may be this string's own text: write into a new block before the old one
  // is freed.
  int nAlloc = nOld + nAdd;
  // Adds half the old length as spare room for later appends: 100 characters plus 10 allocate 160.
  // The spare is dropped if it would come near INT_MAX.
  if (nOld / 2 < INT_MAX - 64 - nAlloc) nAlloc += nOld / 2;
  CString strResult;
  strResult.Reserve(nAlloc, FALSE);
  memcpy(strResult.m_pchData, m_pchData, nOld);
  vsnprintf(strResult.m_pchData + nOld, (size_t)nAdd + 1, pszFormat, args);
  strResult.SetLength(nOld + nAdd);
  *this = std::move(strResult);
}

void CString::FormatArgs(LPCSTR pszFormat, ...)
{
  va_list args;
  va_start(args, pszFormat);
  FormatV(pszFormat, args);
  va_end(args);
}

void CString::AppendFormatArgs(LPCSTR pszFormat, ...)
{
  va_list args;
  va_start(args, pszFormat);
  AppendFormatV(pszFormat, args);
  va_end(args);
}

#ifdef _WIN32
BOOL CString::LoadString(UINT nID)
{
  // LoadStringA answers the characters copied; a full buffer may mean a longer string.
  HINSTANCE hInstance = GetModuleHandleA(nullptr);
  // Tries 256, 1024, 4096, 16384 and 65536 characters. The size passed counts the terminator, so a
  // result of nSize means the buffer was full and the next size is tried.
  for (int nSize = 256; nSize <= 65536; nSize *= 4) {
    LPSTR pBuf = GetBuffer(nSize);
    int nCopied = ::LoadStringA(hInstance, nID, pBuf, nSize + 1);
    if (nCopied < nSize) {
      ReleaseBuffer(nCopied > 0 ? nCopied : 0);
      // Returns the unused part of the buffer, or the whole block when the resource was not found.
      FreeExtra();
      return nCopied > 0;
    }
  }
  // Reached only when even the largest buffer was filled; what was read is kept.
  ReleaseBuffer();
  return TRUE;
}
#endif

// Two CStrings compare every byte, embedded NULs included.
bool operator==(const CString& a, const CString& b)
{
  return CompareBytes(a, a.GetLength(), b, b.GetLength()) == 0;
}
// Against a C string, b ends at its first NUL, and a null b equals an empty string.
bool operator==(const CString& a, LPCSTR b) { return a.Compare(b) == 0; }
bool operator==(LPCSTR a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b)
{
  return CompareBytes(a, a.GetLength(), b, b.GetLength()) != 0;
}
bool operator!=(const CString& a, LPCSTR b) { return a.Compare(b) != 0; }
bool operator!=(LPCSTR a, const CString& b) { return b.Compare(a) != 0; }
// The order is by unsigned bytes, so double-byte characters sort after ASCII, and it agrees with
// operator==.
bool operator<(const CString& a, const CString& b)
{
  return CompareBytes(a, a.GetLength(), b, b.GetLength()) < 0;
}
bool operator<(const CString& a, LPCSTR b) { return a.Compare(b) < 0; }
// The operands are swapped to use Compare, so the sign test is reversed: a < b becomes
// b.Compare(a) > 0.
bool operator<(LPCSTR a, const CString& b) { return b.Compare(a) > 0; }
bool operator>(const CString& a, const CString& b)
{
  return CompareBytes(a, a.GetLength(), b, b.GetLength()) > 0;
}
bool operator>(const CString& a, LPCSTR b) { return a.Compare(b) > 0; }
bool operator>(LPCSTR a, const CString& b) { return b.Compare(a) < 0; }
bool operator<=(const CString& a, const CString& b)
{
  return CompareBytes(a, a.GetLength(), b, b.GetLength()) <= 0;
}
bool operator<=(const CString& a, LPCSTR b) { return a.Compare(b) <= 0; }
bool operator<=(LPCSTR a, const CString& b) { return b.Compare(a) >= 0; }
bool operator>=(const CString& a, const CString& b)
{
  return CompareBytes(a, a.GetLength(), b, b.GetLength()) >= 0;
}
bool operator>=(const CString& a, LPCSTR b) { return a.Compare(b) >= 0; }
// A null a counts as empty, so the result is then true only when b is empty too.
bool operator>=(LPCSTR a, const CString& b) { return b.Compare(a) <= 0; }
