// CSeatPanel: everything of a seat around the table's edge: the name plates with the captured
// points and the banker marks, the move clock, the ready and offline marks. A member of the
// table view, which calls it for its paint and for immediate repaints of one area.
#pragma once

#include "afx/afxwin.h"
#include "game/SeatHelper.h"
#include "game/SeatPanelCore.h"

enum {
  IDB_CLOCK_DIGITS = 160,
  IDB_BANKER_ICON = 291,
  IDB_READY_MARK = 294,
  IDB_OFFLINE_MARK = 295,
  IDB_PANEL_DIGITS = 298,
};

const COLORREF SEAT_KEY_MAGENTA = RGB(255, 0, 255);
const COLORREF SEAT_KEY_GREEN = RGB(0, 255, 0);
const COLORREF SEAT_NAME_WHITE = RGB(255, 255, 255);
const COLORREF SEAT_NAME_YELLOW = RGB(255, 255, 0);  // 0x00FFFF

class IGamePanesHost;

class CSeatPanel : public CSeatHelper, public CSeatPanelCore {
public:
  CSeatPanel();            // loads the resource bitmaps and creates the fonts
  virtual ~CSeatPanel();

  // The skin's four plate pictures by name; the skin library owns them.
  void LoadPlateBitmaps();

  // ---- seat flags by chair (the own chair from the host) ----
  void FillNames();
  void SetReady(int nChair);         // repaints the plate, and the ready mark for others
  void SetPoints(int nChair, int nPoints);
  void SetBanker(int nChair, BOOL bBanker);
  void SetOffline(int nChair, BOOL bOffline);
  BOOL IsOffline(int nChair);

  // ---- move clock ----
  void MoveClock(int nPosition);     // seconds = the state's throw wait
  void StartBankerClock();           // banker flag on the banker's plate only, then the clock
  void StartLeadClock();             // the clock at the banker

  // ---- round and state ----
  void ResetForRound();
  void RefreshFromGameState();

  // ---- drawing into the table view's paint ----
  void DrawPlate(CDC* pDC, int nPosition);
  void DrawClock(CDC* pDC);
  void DrawReadyMark(CDC* pDC, int nPosition);
  void DrawOfflineMark(CDC* pDC, int nPosition);

  // ---- immediate repaints of one area ----
  void RedrawPlate(int nPosition);
  void RedrawClock();
  void EraseClock(int nPosition);
  void RedrawReadyMark(int nPosition);
  void RedrawOfflineMark(int nPosition);

  // ---- rectangles in the table view's client coordinates ----
  CRect GetPlateRect(int nPosition);
  CRect GetBankerIconRect(int nPosition);
  CRect GetClockRect(int nPosition);
  CRect GetReadyMarkRect(int nPosition);
  CRect GetOfflineMarkRect(int nPosition);

  CBitmap& GetPanelDigits() { return m_bmpPanelDigits; }

  CBitmap m_bmpDigits;          // 160: digits 0-9, 13 px each, green transparent
  CFont m_fontName[SEAT_POSITIONS];
  CFont m_fontPoints[SEAT_POSITIONS];
  CBitmap m_bmpReady;           // 294, magenta transparent
  CBitmap m_bmpOffline;         // 295, magenta transparent
  CBitmap m_bmpPanelDigits;     // 298, drawn by the game state's information panel
  HBITMAP m_hPlate[4];          // bmpHZhuang, bmpHXian, bmpSZhuang, bmpSXian; not owned

private:
  int OwnChair();
  int ThrowWait();
  CSize BitmapSize(CBitmap& bitmap);
  void DrawText(CDC* pDC, CFont* pFont, int x, int y, LPCSTR pszText);
  // The table window with what it had to paint painted and rect marked for repainting, or
  // NULL (nothing drawn) when there is no table window; the caller then paints rect in it.
  CWnd* BeginRepaint(const CRect& rect);
  // Composes one rectangle off screen over the table's background and copies it out.
  void RedrawArea(const CRect& rect, void (CSeatPanel::*pfnDraw)(CDC*, int), int nPosition);
  void DrawClockAt(CDC* pDC, int) { DrawClock(pDC); }
  void RedrawMark(const CRect& rect, CBitmap& bitmap);
};

// Draws the source rectangle into (x, y, w, h), stretching when the sizes differ, with every
// pixel of colour crKey left transparent.
void DrawTransparent(CDC* pDC, int x, int y, int w, int h, CDC* pSrcDC, int xs, int ys, int ws,
                     int hs, COLORREF crKey);
// The same from a bitmap selected into a temporary memory context (a null bitmap leaves the
// context's default one).
void DrawTransparentBitmap(CDC* pDC, int x, int y, int w, int h, HBITMAP hBitmap, int xs, int ys,
                           int ws, int hs, COLORREF crKey);
