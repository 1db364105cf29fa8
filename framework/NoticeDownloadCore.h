// The notice download's texts without a window: the request's address and local file, the
// marker a notice begins with and the text shown.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"

enum {
  NOTICE_BASE_BYTES = 64,
  NOTICE_PATH_BYTES = 260,
  NOTICE_PIECE_BYTES = 1023,   // the response is read in pieces of at most this size
  NOTICE_MARKER_BYTES = 8,
};

#define NOTICE_MARKER "<notify>"

// Fills the base address, the path "/notify/game/<game id>.txt" and the local file
// "<temp folder><notice number>_<game id>.txt". FALSE (logged) when a text does not fit its
// field, so no request ever names a cut path.
BOOL MakeNoticeFields(char szBase[NOTICE_BASE_BYTES], char szPath[NOTICE_PATH_BYTES],
                      char szLocalFile[NOTICE_PATH_BYTES], LPCSTR pszNoticeBase, int nGameId,
                      LPCSTR pszTempDir, int nNoticeNumber);
// "<base>/<path>" with "http://" in front when missing (the path begins with '/').
CString MakeNoticeAddress(LPCSTR pszBase, LPCSTR pszPath);
// The first piece of a notice begins with "<notify>" in any case.
BOOL IsNoticeStart(const char* pData, int nLength);
// The file's content as the notice text: up to its first NUL.
CString NoticeTextOf(const char* pData, int nLength);
