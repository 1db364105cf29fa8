// Notice download: the room's notice for this game fetched over HTTP on a short-lived worker
// thread into a local file, then read and handed to the chat pane by the main frame.
#pragma once

#include "afx/AfxString.h"
#include "framework/NoticeDownloadCore.h"

class CGameFrameWnd;

// One download. The frame keeps it in its list until it is destroyed, and the worker uses it
// until it has posted; whichever lets go last frees it, so a frame that goes away first never
// leaves the worker writing into freed memory.
struct NoticeRequest
{
  HWND hFrame;                            // told with WM_NOTICE_READY when the worker is done
  BOOL bDone;                             // the whole file was written
  char szBase[NOTICE_BASE_BYTES];         // the room's notice base address
  char szPath[NOTICE_PATH_BYTES];         // "/notify/game/<game id>.txt"
  char szLocalFile[NOTICE_PATH_BYTES];    // "<temp folder><notice number>_<game id>.txt"
  volatile LONG nHolds;                   // the frame's and the worker's
};

// A request for the frame and its worker thread (whose handle is closed at once); null when
// the fields do not fit or no thread starts.
NoticeRequest* BeginNoticeDownload(HWND hFrame, LPCSTR pszNoticeBase, int nGameId,
                                   LPCSTR pszTempDir, int nNoticeNumber);
// The frame lets go of a request.
void ReleaseNoticeRequest(NoticeRequest* pRequest);
// WM_NOTICE_READY: the finished notice's text (the local file up to its first NUL; the file is
// deleted). FALSE, and nothing shown, unless the worker set the done flag.
BOOL TakeNoticeText(NoticeRequest* pRequest, CString* pText);
// The worker: downloads r's address into r's local file; posts WM_NOTICE_READY (r) to r's frame
// when that is still a window.
UINT NoticeThread(LPVOID pParam);

// ---- the main frame's side ----
// One download with the application's notice base, game id, temp folder and notice number;
// the request goes into the frame's list. FALSE when nothing was started.
BOOL StartNoticeDownload(CGameFrameWnd* pFrame);
// WM_NOTICE_READY (wParam the request): a request of the frame's list whose worker finished
// gives its text to the chat pane's AppendNotice. Anything else is ignored.
void OnNoticeReady(CGameFrameWnd* pFrame, void* pRequest);
// The frame's destructor, for every request of its list.
void FreeNoticeRequest(void* pRequest);
