// The framework notifications' payloads read without windows: checked fields, the texts of
// the notices that end the table, the opening hours, the result link and the score entries.
// Every reader stays within the payload; a payload too short for its fields is refused.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"

#include <cstdint>

// The 32-bit little-endian field at nOffset; FALSE when the payload ends before it.
BOOL ReadNotifyInt(const BYTE* pData, int nLength, int nOffset, int32_t* pnValue);
// The text from nOffset up to its NUL or the payload's end; FALSE when nOffset is beyond it.
BOOL ReadNotifyText(const BYTE* pData, int nLength, int nOffset, CString& strText);

// The texts of the limits that end the table (211110, 211130, 211132, 211134 with the limit,
// 211136 with the limit); empty for another id.
CString MakeLimitNoticeText(UINT nId, LPCSTR pszName, int nLimit);
// 211137: the text with the opening periods (count at +8, at most 8; starts at +28, ends at
// +60, hours x 100 + minutes) and the number of periods listed. FALSE for a short payload.
BOOL MakeOpenHoursText(const BYTE* pData, int nLength, CString& strText, int* pnPeriods);
// 211410: the message before the first '|' and the address after it; without a '|' the whole
// text is the address.
void SplitResultLink(LPCSTR pszText, CString& strMessage, CString& strAddress);

// One entry of 211030 (52 bytes from +20): user id, a word not read, score, silver, level,
// level title (32 bytes).
struct NotifyScoreEntry {
  int32_t nUserId;
  int32_t nScore;
  int32_t nSilver;
  int32_t nLevel;
  char szLevelTitle[32];  // terminated within the field
};
enum { NOTIFY_SCORE_ENTRIES_OFFSET = 20, NOTIFY_SCORE_ENTRY_BYTES = 52 };
// The count of entries the payload names; 0 for a count below 0, a short payload or a count
// beyond the whole entries carried (the notification is dropped, with a log line).
int CountScoreEntries(const BYTE* pData, int nLength);
// Entry i (within CountScoreEntries).
void ReadScoreEntry(const BYTE* pData, int i, NotifyScoreEntry* pEntry);

// 211420: the kind at +8 (0 nothing moved, 1 taken out, 2 stored) and the chair at +4 (0-7);
// FALSE, with a log line, for a short payload or another kind or chair.
enum { SAFEBOX_KIND_NONE = 0, SAFEBOX_KIND_TAKEN = 1, SAFEBOX_KIND_STORED = 2 };
BOOL ReadSafeBoxTransfer(const BYTE* pData, int nLength, int* pnChair, int* pnKind);
