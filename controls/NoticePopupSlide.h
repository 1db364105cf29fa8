// CNoticePopupSlide: the slide of a notice popup as a state machine on its timer ticks (portable).
// The window shell runs the timers and the moves the answers ask for.
#pragma once

#include "compat/Win32Compat.h"

#define NOTICE_SLIDE_TIMER 10   // every NOTICE_SLIDE_PERIOD ms while rising or sinking
#define NOTICE_SHOW_TIMER 100   // once, after the show time, while fully risen
#define NOTICE_SLIDE_PERIOD 20
#define NOTICE_SLIDE_STEP 5

// Hooks that fire once in the life of the process, for whichever popup reaches them first.
struct NoticeOnceFlags
{
  BOOL m_bRiseToHalf;
  BOOL m_bSinkToTwoThirds;
  BOOL m_bSinkToHalf;
};

// Bits of what one timer answer asks the shell to do, in this order.
enum
{
  NOTICE_KILL_SLIDE = 0x0001,       // kill the slide timer
  NOTICE_KILL_SHOW = 0x0002,        // kill the show timer
  NOTICE_START_SHOW = 0x0004,       // start the show timer with the show time
  NOTICE_START_SLIDE = 0x0008,      // start the slide timer
  NOTICE_HOOK_FULLY_RISEN = 0x0010,
  NOTICE_HOOK_RISE_TO_HALF = 0x0020,
  NOTICE_HOOK_SINK_TO_TWO_THIRDS = 0x0040,
  NOTICE_HOOK_SINK_TO_HALF = 0x0080,
  NOTICE_MOVE = 0x0100,             // move to m_rcWindow with repainting, show without activating
  NOTICE_DESTROY = 0x0200,          // the popup has sunk away: destroy the window
  NOTICE_DEFAULT = 0x0400           // not a timer of the popup: default handling
};

class CNoticePopupSlide
{
public:
  CNoticePopupSlide();

  // Zero height on the bottom line, rising.
  void Start(int nLeft, int nWidth, int nBottom, int nHeight);
  // One tick of timer nIDEvent: updates the rectangle and answers NOTICE_* bits.
  UINT OnTimer(UINT_PTR nIDEvent, NoticeOnceFlags& flags);
  // Turns to sinking from where the popup stands.
  UINT StartClosing();

  int GetVisibleHeight() const { return m_rcWindow.bottom - m_rcWindow.top; }

  RECT m_rcWindow;  // screen pixels; zero height on the bottom line at the start
  int m_nBottom;    // the line the popup slides from
  int m_nHeight;    // full height
  BOOL m_bRising;
};

// Default left edge: work-area right - 250, 10 px further left per popup already open.
int NoticeDefaultLeft(int nWorkRight, int nOpenPopups);
