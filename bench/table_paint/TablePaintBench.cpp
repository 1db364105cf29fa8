// Table paint benchmark (run under Wine on a display): the table view with 210 hand cards
// (the own 54 face up, 52 backs in each other hand) and 8 played cards is painted in full many
// times, each paint a WM_PAINT through the view's off-screen picture to the screen; the median
// is printed beside a reference measured in the same run: the bare copies of the same 218 cards
// (a mask and a picture BitBlt per card at the same places and sizes, from DCs selected once),
// which is the least any paint of these cards costs here.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/GameApp.h"
#include "framework/GameSkinLibrary.h"
#include "framework/FrameworkHelpers.h"
#include "game/GameHost.h"
#include "game/GameInfo.h"
#include "game/GamePanesHost.h"
#include "game/TablePanes.h"
#include "game/TableView.h"

namespace {

// The window, the view and the reference's off-screen bitmap all take this size, so both
// measurements cover the same area.
const int kWidth = 1024, kHeight = 720;
// The first five passes of each measurement are run but not recorded, so one-time costs such as
// cold caches stay out of the median.
const int kWarmUp = 5, kPaints = 200;
// Indexed by table position. Position 3 is the own hand, and the sum is 3 x 52 + 54 = 210.
const int kHandCounts[4] = {52, 52, 52, 54};
const int kPlayedPerSeat = 2;

class CBenchApp : public CGameApp, public IVornGameHost {
 public:
  CBenchApp() : CGameApp("vornbench", 31385, 1, 3) {}
  CGameInfo* GetGameInfo() override { return &m_info; }
  int GetChairUserId(int nChair) override { return 100 + nChair; }
  int GetClockPosition() override { return -1; }
  CWnd* GetTablePane() override { return m_pView; }
  int ShowTimedBox(LPCSTR, int, int) override { return IDOK; }
  CGameInfo m_info;
  // Null until main creates the view and again before the window is destroyed. CBenchPanesHost
  // uses it unchecked in most methods, so the view may call its host only in between.
  CTableView* m_pView = nullptr;
};
CBenchApp theApp;

// Connects the view to the application object: state and chair come from theApp, while sizes,
// background and card faces go back to the view itself. Questions to the player are answered with
// FALSE, so nothing can stop the run.
class CBenchPanesHost : public IGamePanesHost {
 public:
  GameStateRecord& GetGameState() override { return theApp.m_info.GetState(); }
  int GetSavedBanker() override { return theApp.m_info.GetSavedBanker(); }
  int GetOwnChair() override { return theApp.GetChair(); }
  CWnd* GetTableWnd() override { return theApp.m_pView; }
  int GetTableWidth() override { return theApp.m_pView->GetClientWidth(); }
  int GetTableHeight() override { return theApp.m_pView->GetClientHeight(); }
  void PaintTableBackground(CDC* pDC, const CRect& rect) override {
    theApp.m_pView->PaintBackground(pDC, rect);
  }
  COLORREF GetTableColour() override { return theApp.m_pView->GetBackColour(); }
  void StartClockTimer() override {}
  RECT GetPlayedRect(int nPos) override {
    return theApp.m_pView->GetLayout().GetPlayedOrigin(nPos);
  }
  int GetHandCount(int nPos) override { return theApp.m_pView->GetLayout().GetHandCount(nPos); }
  void DrawCardFace(CDC* pDC, int x, int y, int nCard) override {
    theApp.m_pView->DrawCardFace(pDC, x, y, nCard);
  }
  void ShowChatBubble(const BYTE*) override {}
  BOOL AnswerLookOn(int, BOOL) override { return FALSE; }
  BOOL AnswerExit(int, BOOL) override { return FALSE; }
  BOOL PopupExitAnswer(CWnd*, int, const char*, const ExitPopupPlace&) override { return FALSE; }
};
CBenchPanesHost thePanesHost;

// Does nothing in any method and answers searches with -1. Since DrawInfoPanel draws nothing, the
// full paint holds no cost of that panel.
class CBenchPanes : public ITablePanes {
 public:
  void AddRoundScores(const GameResultRecord&) override {}
  void AddScorePlayer(SeatRecord*) override {}
  void RemoveScorePlayer(SeatRecord*) override {}
  void ResetScoreBoard() override {}
  void ClearPointCards() override {}
  int FindPointCard(int) override { return -1; }
  int TakeFreePointSlot(POINT*, int) override { return -1; }
  void AddPointCard(int) override {}
  void AppendChatNotice(LPCSTR) override {}
  void ShowResult(const GameResultRecord&, const TableResultSummary&) override {}
  void DrawInfoPanel(CDC*) override {}
  void CountAutoPlay() override {}
};
CBenchPanes thePanes;

LRESULT CALLBACK ParentProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcA(hWnd, msg, wParam, lParam);
}

double NowMilliseconds() {
  static LARGE_INTEGER s_freq = {};
  if (s_freq.QuadPart == 0) ::QueryPerformanceFrequency(&s_freq);
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  return (double)now.QuadPart * 1e3 / (double)s_freq.QuadPart;
}

double Median(std::vector<double> samples) {
  // The samples must not be empty. With 200 of them, index 100 is the upper of the two middle
  // values.
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

void Pump() {
  MSG msg;
  // PeekMessage returns at once when the queue is empty, so this drains what is pending and never
  // waits.
  while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

// The table of a trick under way: the other hands face down, the own hand face up, two cards
// played by every seat.
void LayTable(CCardLayout& layout) {
  GameStateRecord& st = theApp.m_info.GetState();
  // Clears the whole record, so every field not set below is zero.
  memset(&st, 0, sizeof(st));
  st.nLevel = 2;
  st.nTrumpSuit = 4;
  st.nStatus = 0x100;
  int anIds[LAYOUT_SLOTS];
  for (int p = 0; p < 4; p++) {
    ClearCardList(anIds);
    // The own hand gets ids 0, 4, 8 up to 212, which are 54 different cards. The other hands lie
    // face down, so id 0 serves for all their cards.
    for (int i = 0; i < kHandCounts[p]; i++) anIds[i] = p == 3 ? 4 * i : 0;
    layout.SetHand(p, kHandCounts[p], anIds);
    layout.SetFaceDown(p, p != 3);
    ClearCardList(anIds);
    // Position 0 plays ids 20 and 21, position 1 plays 72 and 73, and so on up to 176 and 177.
    for (int i = 0; i < kPlayedPerSeat; i++) anIds[i] = 20 + 52 * p + i;
    layout.SetPlayedCards(p, kPlayedPerSeat, anIds);
  }
  // Comes after the hand is set, and before main reads the card rectangles, so that the reference
  // uses the places the view paints.
  layout.SortHand(3);
}

// The rectangles of every card the table shows, as the table view draws them.
std::vector<RECT> CardRects(CCardLayout& layout) {
  std::vector<RECT> rects;
  for (int p = 0; p < 4; p++) {
    RECT hand = layout.GetHandRect(p);
    // The own cards have full size. The backs at position 1 stand upright, with the short side as
    // width, and those at positions 0 and 2 lie on their side.
    int w = p == 3 ? CARD_W : p == 1 ? SIDE_BACK_SHORT : SIDE_BACK_LONG;
    int h = p == 3 ? CARD_H : p == 1 ? SIDE_BACK_LONG : SIDE_BACK_SHORT;
    for (const CardSlot& s : layout.m_aHand[p])
      if (s.bPresent)
        rects.push_back({hand.left + s.x, hand.top + s.y, hand.left + s.x + w, hand.top + s.y + h});
    // Slot offsets are relative to their group's corner, so the origin is added to reach the
    // view's coordinates. Played cards have full size at every position.
    RECT o = layout.GetPlayedOrigin(p);
    for (const CardSlot& s : layout.m_aPlayed[p])
      if (s.bPresent)
        rects.push_back({o.left + s.x, o.top + s.y, o.left + s.x + CARD_W, o.top + s.y + CARD_H});
  }
  return rects;
}

std::vector<double> TimeFullPaints(HWND hView) {
  std::vector<double> samples;
  for (int i = 0; i < kWarmUp + kPaints; i++) {
    // UpdateWindow sends WM_PAINT straight to the window procedure and returns when it is done, so
    // the span covers one whole paint. GdiFlush then pushes out batched drawing calls, which would
    // otherwise fall into a later sample.
    double dStart = NowMilliseconds();
    ::InvalidateRect(hView, NULL, TRUE);
    ::UpdateWindow(hView);
    ::GdiFlush();
    double dEnd = NowMilliseconds();
    if (i >= kWarmUp) samples.push_back(dEnd - dStart);
    // Other messages are handled between samples, outside the timed span.
    Pump();
  }
  return samples;
}

// The reference: one 71-pixel-wide picture sheet and its monochrome mask in DCs selected once,
// and per card the two copies a masked card needs (the mask ANDed in, the picture ORed over),
// into an off-screen picture of the table's size.
std::vector<double> TimeBareCopies(HWND hView, const std::vector<RECT>& rects) {
  HDC hdcView = ::GetDC(hView);
  HDC hdcTable = ::CreateCompatibleDC(hdcView);
  // Made compatible with the view's DC, not the memory DC. A new memory DC holds a one-pixel
  // monochrome bitmap, and a bitmap matched to that would be monochrome too.
  HBITMAP hTable = ::CreateCompatibleBitmap(hdcView, kWidth, kHeight);
  // The original object is kept and selected back at the end, because a bitmap should not be
  // deleted while a DC still has it selected.
  HGDIOBJ hOldTable = ::SelectObject(hdcTable, hTable);
  HDC hdcSheet = ::CreateCompatibleDC(hdcView);
  HBITMAP hSheet = ::CreateCompatibleBitmap(hdcView, CARD_W, CARD_H);
  HGDIOBJ hOldSheet = ::SelectObject(hdcSheet, hSheet);
  HDC hdcMask = ::CreateCompatibleDC(hdcView);
  HBITMAP hMask = ::CreateBitmap(CARD_W, CARD_H, 1, 1, NULL);
  HGDIOBJ hOldMask = ::SelectObject(hdcMask, hMask);
  ::PatBlt(hdcSheet, 0, 0, CARD_W, CARD_H, WHITENESS);
  ::PatBlt(hdcMask, 0, 0, CARD_W, CARD_H, BLACKNESS);
  ::PatBlt(hdcTable, 0, 0, kWidth, kHeight, BLACKNESS);
  ::SetBkColor(hdcTable, RGB(255, 255, 255));
  ::SetTextColor(hdcTable, RGB(0, 0, 0));
  std::vector<double> samples;
  for (int i = 0; i < kWarmUp + kPaints; i++) {
    double dStart = NowMilliseconds();
    // The mask is all zero bits, which take the table DC's text colour, black. The AND therefore
    // clears the card's rectangle, and the OR then puts the white picture in.
    for (const RECT& rc : rects) {
      // The side backs copy only the part of the sheet that their own width and height cover.
      int w = rc.right - rc.left, h = rc.bottom - rc.top;
      ::BitBlt(hdcTable, rc.left, rc.top, w, h, hdcMask, 0, 0, SRCAND);
      ::BitBlt(hdcTable, rc.left, rc.top, w, h, hdcSheet, 0, 0, SRCPAINT);
    }
    ::GdiFlush();
    double dEnd = NowMilliseconds();
    if (i >= kWarmUp) samples.push_back(dEnd - dStart);
  }
  ::SelectObject(hdcMask, hOldMask);
  ::DeleteObject(hMask);
  ::DeleteDC(hdcMask);
  ::SelectObject(hdcSheet, hOldSheet);
  ::DeleteObject(hSheet);
  ::DeleteDC(hdcSheet);
  ::SelectObject(hdcTable, hOldTable);
  ::DeleteObject(hTable);
  ::DeleteDC(hdcTable);
  ::ReleaseDC(hView, hdcView);
  return samples;
}

}  // namespace

int main() {
  // Both hosts are registered before the view exists, so it finds them from its first message on.
  SetGamePanesHost(&thePanesHost);
  SetTablePanes(&thePanes);
  char szDir[MAX_PATH];
  GetAppDir(szDir, sizeof(szDir));
  // No separator is added here, so the directory has to end with a backslash.
  std::string strSkin = std::string(szDir) + "skins\\skin1\\skin.ini";
  if (!CSkinLibrary::Apply(strSkin.c_str())) {
    fprintf(stderr, "table paint: the skin %s does not load\n", strSkin.c_str());
    return 1;
  }
  WNDCLASSA wc;
  memset(&wc, 0, sizeof(wc));
  wc.lpfnWndProc = ParentProc;
  wc.hInstance = ::GetModuleHandle(NULL);
  wc.lpszClassName = "VornTablePaintBench";
  ::RegisterClassA(&wc);
  // The window must be visible, since a hidden one gets no WM_PAINT from UpdateWindow. A popup
  // without a border has a client area of the full 1024 x 720.
  HWND hParent = ::CreateWindowExA(0, wc.lpszClassName, "table paint", WS_POPUP | WS_VISIBLE |
                                   WS_CLIPCHILDREN, 0, 0, kWidth, kHeight, NULL, NULL,
                                   ::GetModuleHandle(NULL), NULL);
  CTableView* pView = new CTableView;
  // Set before Create, so that a host method called while the window is being created already
  // finds the view.
  theApp.m_pView = pView;
  if (hParent == NULL || !pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE,
                                        CRect(0, 0, kWidth, kHeight), CWnd::FromHandle(hParent),
                                        0xE900, NULL)) {
    fprintf(stderr, "table paint: the table view could not be created\n");
    return 1;
  }
  // No frame window opens this view, so its initial update is called by hand.
  pView->OnInitialUpdate();
  pView->LayOut();
  LayTable(pView->GetLayout());
  // Taken once, after the cards are laid and sorted. The reference copies exactly these
  // rectangles, and their number is printed beside its figure.
  std::vector<RECT> rects = CardRects(pView->GetLayout());
  // Handles what creating the windows left in the queue before the first sample starts.
  Pump();

  double dPaint = Median(TimeFullPaints(pView->GetSafeHwnd()));
  double dBare = Median(TimeBareCopies(pView->GetSafeHwnd(), rects));
  int nHand = 0;
  for (int n : kHandCounts) nHand += n;
  printf("table paint under Wine, %d x %d, %d hand cards + %d played, median of %d paints:\n",
         kWidth, kHeight, nHand, 4 * kPlayedPerSeat, kPaints);
  printf("  full paint of the table view        %8.3f ms\n", dPaint);
  printf("  reference: bare copies of the cards %8.3f ms  (%zu cards, a mask and a picture "
         "BitBlt each from DCs selected once)\n", dBare, rects.size());
  // The quotient tells how many times the cost of the bare copies a full paint takes: 6 ms against
  // 2 ms prints 3.0x.
  printf("  full paint / reference              %8.1fx\n", dPaint / dBare);

  // Cleared first, so that theApp does not keep a pointer to an object that is about to go.
  theApp.m_pView = nullptr;
  ::DestroyWindow(hParent);  // the view deletes itself with its window
  Pump();
  // The skin was applied before the view was made and is removed only after the windows are gone.
  CSkinLibrary::Remove();
  return 0;
}
