// The table view's portable parts: the control ids and places of its buttons, the rectangles
// of the centre picture, the chat bubbles and the waiting animation, the ready marks, the
// chat bubbles' state, the waiting animation's frames, the move clock's tick and the
// connection lines the table writes.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"

// Controls of the table's form (dialog 140).
enum {
  IDD_TABLE_VIEW = 140,
  IDC_TABLE_READY = 1046,
  IDC_TABLE_PLAY = 1048,
  IDC_TABLE_CALL0 = 1051,  // 1051-1054: call suits 0-3
  IDC_TABLE_ASK_TO_SEE = 1056,
  IDC_TABLE_POINT_CARDS = 1057,
  IDC_TABLE_LAST_TRICK = 1058,
  IDC_TABLE_SCREENSHOT = 1059,
  IDC_TABLE_HINT = 1069,
};

// Timers of the table view (the clock timer is the pane base's, TABLE_CLOCK_TIMER).
enum {
  TIMER_CLEAR_TRICK = 5,
  TIMER_ASK_TO_SEE = 7,
  TIMER_BUBBLE0 = 31,  // 31-34: the bubble of position id - 31
  TIMER_WAITING = 35,
  ASK_TO_SEE_PERIOD = 15000,
  BUBBLE_PERIOD = 10000,
  WAITING_PERIOD = 500,
};

enum {
  CENTRE_W = 248,
  CENTRE_H = 197,
  CENTRE_KEY = 0xCC0020,
  BUBBLE_W = 187,
  BUBBLE_H = 144,
  BUBBLE_TEXT_BYTES = 63,
  WAIT_FRAMES = 4,
  READY_MARKS_MAX = 3,
};

// Place of a button (left, top, right, bottom) in a table of W x H whose bottom hand has the
// rectangle hand; bSmall for a small screen. Empty for an id that is not a table button.
RECT GetTableButtonRect(int nId, int nWidth, int nHeight, const RECT& hand, BOOL bSmall);
RECT GetCentreRect(int nWidth, int nHeight);
RECT GetWaitingRect(int nWidth, int nHeight);
// A bubble next to the played area (origin rectangle) of the position; screens at most 1024
// pixels wide move the top and bottom bubbles towards the middle.
RECT GetBubbleRect(int nPos, const RECT& played, int nScreenWidth);
// Where a bubble's text goes inside its picture.
RECT GetBubbleTextRect(int nPos, const RECT& bubble);

// The bubble text of a chat line, or FALSE when the line gets no bubble: a looker-on's line,
// a small screen, trump calling, a face picture, or nothing left once every "<>" is removed.
// The text is cut to 63 bytes without splitting a double-byte character.
BOOL MakeBubbleText(LPCSTR pszText, BOOL bWriterLooksOn, BOOL bSmallScreen, BOOL bCalling,
                    CString& strOut);

// The chat line of a changed connection state of a seat.
CString MakeConnectionLine(BOOL bOffline, LPCSTR pszSeatName);

// What one second of the move clock does: the clock counts while it is counting and shows
// more than 0; the own seat hears a tick for each of its last seven seconds; at 0 the seat
// plays automatically.
struct ClockTick {
  BOOL bCounted;   // decremented: redraw the clock
  int nSound;      // tick sound, 0 for none
  BOOL bAutoPlay;  // the clock has just reached 0
};
ClockTick TickClock(BOOL bCounting, int& nSeconds, BOOL bTickSound, int nClockPos);

// Ready marks recorded since the last round start, by screen position (at most three).
class CReadyMarks {
 public:
  CReadyMarks() { Reset(); }
  void Reset();        // round start: no marks, count 0
  void ClearMarks();   // the marks go, the count stays
  // Records the mark of the chair at the position; FALSE once three marks are recorded. A
  // chair counts once between two round starts (its own click and the server's notice of it
  // are one ready).
  BOOL Record(int nPos, int nChair);
  // A ready announced for the user in the chair: TRUE the first time since the round start,
  // FALSE for a repeat (the server's notice of the own click, which the click announced).
  BOOL Announce(int nChair, int nUserId);
  int GetCount() const { return m_nReadyCount; }
  int m_nReadyCount;
  int m_anReadyChair[4];
  DWORD m_dwCountedChairs;  // bit c: chair c is counted
  int m_anAnnouncedUser[4];  // by chair: the user whose ready was announced, 0 = none
};

// The chat bubbles shown, by screen position.
class CChatBubbles {
 public:
  CChatBubbles() { Clear(); }
  void Clear();
  void Show(int nPos, int nChair, LPCSTR pszText);
  void Remove(int nPos);
  BOOL IsShown(int nPos) const { return nPos >= 0 && nPos < 4 && m_anBubbleChair[nPos] != -1; }
  int m_anBubbleChair[4];
  CString m_strBubble[4];
};

// The waiting animation's state: four frames, one per timer step.
class CWaitAnimation {
 public:
  CWaitAnimation() : m_bWaiting(FALSE), m_nWaitTimer(0), m_nWaitFrame(0) {}
  // Answers TRUE when the timer must (re)start.
  BOOL Show(BOOL bOn);
  void Step() { if (m_nWaitTimer != 0) m_nWaitFrame++; }
  // The frame to draw, -1 while not waiting.
  int GetFrame() const { return m_bWaiting ? m_nWaitFrame % WAIT_FRAMES : -1; }
  BOOL m_bWaiting;
  int m_nWaitTimer;
  int m_nWaitFrame;
};
