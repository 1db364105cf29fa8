// Application object, recording host and helpers of the game panes' window tests.
#include "PanesWineApp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Holds the one application object and the helpers that the window tests share. The host paints
// plain colours and fixed boxes and writes each request into a log, so a test can compare what a
// pane asked for. The pump functions run the message loop for a limited time, since a test has no
// loop of its own. SaveArtifact stores a drawing on disk, and CreateTestWindow supplies a black
// window to draw on.
static CPanesTestApp theApp;

CPanesTestApp& PanesApp() { return theApp; }

void PanesSeatFourPlayers()
{
  const char* apszNames[4] = {"东家", "南风", "西门", "北斗"};
  for (int nChair = 0; nChair < 8; nChair++) {
    SeatRecord* pSeat = PanesApp().GetSeat(nChair);
    // Chairs 4 to 7 are cleared too, so that nothing from an earlier test stays in the shared
    // application.
    memset(pSeat, 0, sizeof(*pSeat));
    if (nChair < 4) {
      pSeat->nUserId = 1001 + nChair;
      pSeat->nChair = nChair;
      strcpy(pSeat->szName, apszNames[nChair]);
    }
  }
}

// The record has no initialiser of its own, so a test that sets only a few fields relies on the
// rest being zero.
CPanesTestHost::CPanesTestHost() { memset(&m_state, 0, sizeof(m_state)); }

void CPanesTestHost::PaintTableBackground(CDC* pDC, const CRect& rect)
{
  pDC->FillSolidRect(&rect, m_crTable);
}

RECT CPanesTestHost::GetPlayedRect(int nPosition)
{
  // A played-cards box per seat around the table's centre.
  static const RECT arc[4] = {{150, 220, 300, 340}, {325, 130, 475, 250},
                              {500, 220, 650, 340}, {325, 330, 475, 450}};
  // The mask keeps the index within the table: position 4 wraps to 0. The order is left, top,
  // right, bottom.
  return arc[nPosition & 3];
}

void CPanesTestHost::DrawCardFace(CDC* pDC, int x, int y, int nCard)
{
  // A white card with a dark border: enough to see where each card lies.
  pDC->FillSolidRect(x, y, 71, 96, RGB(40, 40, 40));
  // One pixel in on each side, so 69 by 94 of white leaves the dark border visible.
  pDC->FillSolidRect(x + 1, y + 1, 69, 94, RGB(250, 250, 250));
  m_aDrawnCards.push_back(nCard);
}

void CPanesTestHost::ShowChatBubble(const BYTE* pRecord)
{
  // The text is read from byte 48 of the record up to its terminating zero, so a test must supply
  // a record at least that long.
  m_log.push_back(std::string("bubble:") + (const char*)(pRecord + 48));
}

BOOL CPanesTestHost::AnswerLookOn(int nLookerId, BOOL bAllow)
{
  // The flag is logged as a number, for example "lookon:1003,1". The request is logged even when
  // m_bRequestsSucceed makes the answer a failure.
  m_log.push_back("lookon:" + std::to_string(nLookerId) + "," + std::to_string(bAllow));
  return m_bRequestsSucceed;
}

BOOL CPanesTestHost::AnswerExit(int nRequesterId, BOOL bAgree)
{
  m_log.push_back("exit:" + std::to_string(nRequesterId) + "," + std::to_string(bAgree));
  return m_bRequestsSucceed;
}

BOOL CPanesTestHost::PopupExitAnswer(CWnd* pOwner, int nRequesterId, const char* pszReason64,
                                     const ExitPopupPlace& place)
{
  // Logs id, size and seconds, as in "popup:1002,200x100,5"; the owner, the reason and the rest of
  // the place are left out. The answer is TRUE whatever m_bRequestsSucceed says.
  m_log.push_back("popup:" + std::to_string(nRequesterId) + "," + std::to_string(place.nWidth) +
                  "x" + std::to_string(place.nHeight) + "," +
                  std::to_string(place.nShowSeconds));
  return TRUE;
}

BOOL PanesPumpUntil(const std::function<bool()>& condition, DWORD nTimeoutMs)
{
  DWORD dwStart = ::GetTickCount();
  // Tested before any message is taken, so a condition that already holds returns at once and
  // leaves the queue as it is.
  while (!condition()) {
    // The unsigned difference stays right even when the tick counter wraps to zero.
    if (::GetTickCount() - dwStart > nTimeoutMs)
      return FALSE;
    MSG msg;
    // With an empty queue the loop sleeps until a message comes or 10 ms pass, so it does not spin
    // and still notices conditions that depend on time alone.
    if (!::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
      ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
      continue;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessage(&msg);
  }
  return TRUE;
}

void PanesPumpFor(DWORD nMs)
{
  DWORD dwStart = ::GetTickCount();
  // The extra second keeps the timeout from ending the wait before the condition does.
  PanesPumpUntil([&] { return ::GetTickCount() - dwStart >= nMs; }, nMs + 1000);
}

std::string SaveArtifact(CDC* pDC, int nWidth, int nHeight, const char* pszName)
{
  const char* pszBin = getenv("VORN_BINARY_DIR");
  std::string strDir = std::string(pszBin ? pszBin : ".") + "/artifacts";
  ::CreateDirectoryA(strDir.c_str(), NULL);
  std::string strPath = strDir + "/" + pszName;
  // Rows of a BMP are padded to a multiple of 4 bytes: a width of 10 needs 30 and gets 32, while
  // 800 needs exactly 2400.
  int nStride = (nWidth * 3 + 3) & ~3;
  std::vector<BYTE> abBits((size_t)nStride * nHeight);
  BITMAPINFO bmi;
  memset(&bmi, 0, sizeof(bmi));
  bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
  bmi.bmiHeader.biWidth = nWidth;
  // A positive height means rows run from the bottom up, both in the buffer and in the file.
  bmi.bmiHeader.biHeight = nHeight;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 24;
  HBITMAP hBitmap = (HBITMAP)::GetCurrentObject(pDC->GetSafeHdc(), OBJ_BITMAP);
  if (!::GetDIBits(pDC->GetSafeHdc(), hBitmap, 0, nHeight, abBits.data(), &bmi, DIB_RGB_COLORS))
    return "";
  BITMAPFILEHEADER bfh;
  memset(&bfh, 0, sizeof(bfh));
  bfh.bfType = 0x4D42;
  // A 24-bit image has no colour table, so the pixels follow the two headers directly, at 14 + 40
  // = 54.
  bfh.bfOffBits = sizeof(bfh) + sizeof(bmi.bmiHeader);
  bfh.bfSize = bfh.bfOffBits + (DWORD)abBits.size();
  FILE* pFile = fopen(strPath.c_str(), "wb");
  if (!pFile)
    return "";
  fwrite(&bfh, sizeof(bfh), 1, pFile);
  fwrite(&bmi.bmiHeader, sizeof(bmi.bmiHeader), 1, pFile);
  fwrite(abBits.data(), 1, abBits.size(), pFile);
  fclose(pFile);
  return strPath;
}

static LRESULT CALLBACK TestWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
  return ::DefWindowProcA(hWnd, msg, wParam, lParam);
}

HWND CreateTestWindow(int nWidth, int nHeight)
{
  // A class name can be registered once per process, so later windows reuse the first
  // registration.
  static BOOL s_bRegistered = FALSE;
  if (!s_bRegistered) {
    WNDCLASSA wc;
    memset(&wc, 0, sizeof(wc));
    wc.lpfnWndProc = TestWndProc;
    wc.hInstance = ::GetModuleHandle(NULL);
    wc.hbrBackground = (HBRUSH)::GetStockObject(BLACK_BRUSH);
    wc.lpszClassName = "VornPanesTestWnd";
    ::RegisterClassA(&wc);
    s_bRegistered = TRUE;
  }
  // The requested size is meant for the client area, so the outer size is computed from it.
  RECT rc = {0, 0, nWidth, nHeight};
  ::AdjustWindowRect(&rc, WS_POPUP, FALSE);
  HWND hWnd = ::CreateWindowA("VornPanesTestWnd", "", WS_POPUP | WS_VISIBLE, 0, 0,
                              rc.right - rc.left, rc.bottom - rc.top, NULL, NULL,
                              ::GetModuleHandle(NULL), NULL);
  ::UpdateWindow(hWnd);
  return hWnd;
}
