// The notice download's texts without a window.
#include "framework/NoticeDownloadCore.h"

#include "framework/FrameworkHelpers.h"
#include "net/DailyLog.h"

#include <cstdio>
#include <cstring>

// Prepares the texts of a notice download and judges what came back. MakeNoticeFields fills the
// request's fields, from which MakeNoticeAddress forms the address; IsNoticeStart checks the first
// piece received, and NoticeTextOf takes the shown text from the stored content.
BOOL MakeNoticeFields(char szBase[NOTICE_BASE_BYTES], char szPath[NOTICE_PATH_BYTES],
                      char szLocalFile[NOTICE_PATH_BYTES], LPCSTR pszNoticeBase, int nGameId,
                      LPCSTR pszTempDir, int nNoticeNumber)
{
  int nBase = snprintf(szBase, NOTICE_BASE_BYTES, "%s", pszNoticeBase ? pszNoticeBase : "");
  int nPath = snprintf(szPath, NOTICE_PATH_BYTES, "/notify/game/%d.txt", nGameId);
  int nFile = snprintf(szLocalFile, NOTICE_PATH_BYTES, "%s%d_%d.txt", pszTempDir ? pszTempDir : "",
                       nNoticeNumber, nGameId);
  // snprintf answers the length the whole text needs without its NUL, so a result equal to the
  // field size is already cut: a base of 63 characters fits, one of 64 does not.
  if (nBase < 0 || nBase >= NOTICE_BASE_BYTES || nPath < 0 || nPath >= NOTICE_PATH_BYTES ||
      nFile < 0 || nFile >= NOTICE_PATH_BYTES) {
    LogPrintf("notice download: address or local file too long, no download");
    return FALSE;
  }
  return TRUE;
}

CString MakeNoticeAddress(LPCSTR pszBase, LPCSTR pszPath)
{
  CString strAddress;
  strAddress.Format("%s/%s", pszBase, pszPath);
  AddWebPrefix(strAddress);
  return strAddress;
}

BOOL IsNoticeStart(const char* pData, int nLength)
{
  if (pData == NULL || nLength < NOTICE_MARKER_BYTES) return FALSE;
  for (int i = 0; i < NOTICE_MARKER_BYTES; ++i) {
    char ch = pData[i];
    // Only the data is lowered, so NOTICE_MARKER itself must stay in lower case.
    if (ch >= 'A' && ch <= 'Z') ch = (char)(ch - 'A' + 'a');
    if (ch != NOTICE_MARKER[i]) return FALSE;
  }
  return TRUE;
}

CString NoticeTextOf(const char* pData, int nLength)
{
  if (pData == NULL || nLength <= 0) return CString();
  const void* pNul = memchr(pData, 0, nLength);
  // The bytes "abc", NUL, "def" give "abc"; without a NUL the given length ends the text, so the
  // data needs no terminator.
  return CString(pData, pNul ? (int)(static_cast<const char*>(pNul) - pData) : nLength);
}
