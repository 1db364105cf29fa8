// Notice download: the worker thread, the local file and the frame's side.
#include "framework/NoticeDownload.h"

#include "afx/afxext.h"
#include "framework/FrameworkMessages.h"
#include "framework/GameApp.h"
#include "framework/GameChatView.h"
#include "framework/GameFrameWnd.h"
#include "net/DailyLog.h"

#include <process.h>

#include <cstring>
#include <vector>

// Fetches a notice on a worker thread and shows it in the chat pane. StartNoticeDownload fills a
// request, starts the worker and puts the request in the frame's list; NoticeThread writes the
// response to the local file, sets bDone and posts WM_NOTICE_READY. OnNoticeReady then reads and
// deletes that file. The request is shared by both threads and freed when its two holds are gone.
static unsigned __stdcall NoticeThreadEntry(void* pParam)
{
  return NoticeThread(pParam);
}

NoticeRequest* BeginNoticeDownload(HWND hFrame, LPCSTR pszNoticeBase, int nGameId,
                                   LPCSTR pszTempDir, int nNoticeNumber)
{
  NoticeRequest* pRequest = new NoticeRequest;
  // Zeroing also sets bDone to FALSE, which is what the frame finds if the worker fails.
  memset(pRequest, 0, sizeof(*pRequest));
  pRequest->hFrame = hFrame;
  if (!MakeNoticeFields(pRequest->szBase, pRequest->szPath, pRequest->szLocalFile, pszNoticeBase,
                        nGameId, pszTempDir, nNoticeNumber)) {
    delete pRequest;
    return NULL;
  }
  // Both holds are counted before the thread starts. A quick worker could otherwise drop the count
  // to 0 and free the request before the frame has listed it.
  pRequest->nHolds = 2;
  uintptr_t hThread = _beginthreadex(NULL, 0, NoticeThreadEntry, pRequest, 0, NULL);
  if (hThread == 0) {
    LogPrintf("notice download: no worker thread");
    // Deleted directly, not released: no worker exists and the frame has not seen the pointer, so
    // nobody would drop the two holds.
    delete pRequest;
    return NULL;
  }
  ::CloseHandle((HANDLE)hThread);
  return pRequest;
}

BOOL StartNoticeDownload(CGameFrameWnd* pFrame)
{
  CGameApp* pApp = GetGameApp();
  if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || pApp == NULL) return FALSE;
  NoticeRequest* pRequest =
      BeginNoticeDownload(pFrame->GetSafeHwnd(), pApp->GetNoticeBase(), pApp->GetGameId(),
                          pApp->GetTempDir(), pApp->GetNoticeFileNumber());
  if (pRequest == NULL) return FALSE;
  // The worker may already be finished here. Its message is posted, so a frame running this on its
  // own thread handles it only after the request is listed.
  pFrame->AddNoticeRequest(pRequest);
  return TRUE;
}

void ReleaseNoticeRequest(NoticeRequest* pRequest)
{
  // The frame and the worker may let go at the same moment; the interlocked count lets just one of
  // them see 0 and delete.
  if (pRequest != NULL && InterlockedDecrement(&pRequest->nHolds) == 0) delete pRequest;
}

BOOL TakeNoticeText(NoticeRequest* pRequest, CString* pText)
{
  pText->Empty();
  // The text was emptied first, so the caller never keeps an old notice on a FALSE answer.
  if (pRequest == NULL || !pRequest->bDone) return FALSE;
  HANDLE hFile = ::CreateFileA(pRequest->szLocalFile, GENERIC_READ, 0, NULL, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, NULL);
  if (hFile == INVALID_HANDLE_VALUE) {
    LogPrintf("notice download: %s cannot be read", pRequest->szLocalFile);
    return FALSE;
  }
  // An empty file leaves this vector empty, and NoticeTextOf turns that into an empty text.
  std::vector<char> content;
  char buf[4096];
  DWORD dwRead = 0;
  while (::ReadFile(hFile, buf, sizeof(buf), &dwRead, NULL) && dwRead > 0)
    content.insert(content.end(), buf, buf + dwRead);
  ::CloseHandle(hFile);
  ::DeleteFileA(pRequest->szLocalFile);
  *pText = NoticeTextOf(content.data(), (int)content.size());
  return TRUE;
}

// Writes the response into the local file; TRUE when all of it was written. The file is opened
// only once the first piece proved to be a notice, so a rejected download leaves it untouched
// (and makes none). No sharing: a second download of the same game cannot write into it
// meanwhile.
static BOOL CopyNotice(CStdioFile* pResponse, LPCSTR pszLocalFile)
{
  char buf[NOTICE_PIECE_BYTES];
  UINT nRead = pResponse->Read(buf, NOTICE_PIECE_BYTES);
  // A first piece shorter than the 8-byte marker is rejected as well, an empty response included.
  if (!IsNoticeStart(buf, (int)nRead)) {
    LogPrintf("notice download: the response is not a notice, dropped");
    return FALSE;
  }
  // OPEN_ALWAYS keeps the content of an existing file, so the new notice is written over the old
  // one from the start. With 3000 old bytes and 2000 new ones, the last 1000 remain until
  // SetEndOfFile cuts them.
  HANDLE hFile = ::CreateFileA(pszLocalFile, GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, NULL);
  if (hFile == INVALID_HANDLE_VALUE) {
    LogPrintf("notice download: %s cannot be opened (error %lu)", pszLocalFile, ::GetLastError());
    return FALSE;
  }
  BOOL bWritten = TRUE;
  while (nRead > 0) {
    DWORD dwWritten = 0;
    // WriteFile can succeed with fewer bytes than asked; that counts as a failure too, so bDone
    // stays FALSE.
    if (!::WriteFile(hFile, buf, nRead, &dwWritten, NULL) || dwWritten != nRead) {
      LogPrintf("notice download: %s cannot be written (error %lu)", pszLocalFile, ::GetLastError());
      bWritten = FALSE;
      break;
    }
    nRead = pResponse->Read(buf, NOTICE_PIECE_BYTES);
  }
  // The old content past the new notice goes.
  if (bWritten && !::SetEndOfFile(hFile)) bWritten = FALSE;
  ::CloseHandle(hFile);
  return bWritten;
}

UINT NoticeThread(LPVOID pParam)
{
  NoticeRequest* pRequest = static_cast<NoticeRequest*>(pParam);
  CString strAddress = MakeNoticeAddress(pRequest->szBase, pRequest->szPath);
  {
    CInternetSession session;
    CStdioFile* pResponse = session.OpenURL(strAddress, 1, INTERNET_FLAG_TRANSFER_BINARY);
    if (pResponse != NULL) {
      // Set before the message is posted, because TakeNoticeText refuses a request without it. The
      // message is posted after a failure as well.
      if (CopyNotice(pResponse, pRequest->szLocalFile)) pRequest->bDone = TRUE;
      pResponse->Close();
      delete pResponse;
    }
    session.Close();
  }
  if (pRequest->hFrame != NULL && ::IsWindow(pRequest->hFrame))
    ::PostMessage(pRequest->hFrame, WM_NOTICE_READY, (WPARAM)pRequest, 0);
  // The worker's last use of the request: if the frame has already let go, this frees it.
  ReleaseNoticeRequest(pRequest);
  return 0;
}

void OnNoticeReady(CGameFrameWnd* pFrame, void* pRequest)
{
  if (pFrame == NULL || pRequest == NULL) return;
  // Only a request this frame started: the message's word is not taken on trust.
  if (pFrame->GetNoticeRequests().Find(pRequest) == NULL) {
    LogPrintf("notice download: a ready message for an unknown request, ignored");
    return;
  }
  CString strText;
  // The request stays in the frame's list after its text is taken; the frame's hold ends in
  // FreeNoticeRequest.
  if (!TakeNoticeText(static_cast<NoticeRequest*>(pRequest), &strText)) return;
  CGameChatView* pChat = pFrame->GetChatView();
  if (pChat != NULL) pChat->AppendNotice(strText);
}

// Drops only the frame's hold, so a worker still downloading keeps its request.
void FreeNoticeRequest(void* pRequest)
{
  ReleaseNoticeRequest(static_cast<NoticeRequest*>(pRequest));
}
