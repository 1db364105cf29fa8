// CNoticePopupSlide: rising 5 px a tick, the show time, sinking away (portable).
#include "controls/NoticePopupSlide.h"

// Works out the popup's rectangle and what its window must do next, without touching a window or
// timer itself. After Start, each slide tick moves only the top edge, up or down as m_bRising
// says, and the caller must carry out the returned bits to keep the sequence going.
CNoticePopupSlide::CNoticePopupSlide() : m_nBottom(0), m_nHeight(0), m_bRising(TRUE)
{
  m_rcWindow.left = m_rcWindow.top = m_rcWindow.right = m_rcWindow.bottom = 0;
}

void CNoticePopupSlide::Start(int nLeft, int nWidth, int nBottom, int nHeight)
{
  m_rcWindow.left = nLeft;
  m_rcWindow.right = nLeft + nWidth;
  m_rcWindow.top = m_rcWindow.bottom = nBottom;
  m_nBottom = nBottom;
  m_nHeight = nHeight;
  m_bRising = TRUE;
}

UINT CNoticePopupSlide::StartClosing()
{
  m_bRising = FALSE;
  return NOTICE_KILL_SHOW | NOTICE_START_SLIDE;
}

UINT CNoticePopupSlide::OnTimer(UINT_PTR nIDEvent, NoticeOnceFlags& flags)
{
  if (nIDEvent == NOTICE_SHOW_TIMER)
    return StartClosing();
  if (nIDEvent != NOTICE_SLIDE_TIMER)
    return NOTICE_DEFAULT;

  UINT nActions = 0;
  if (m_bRising) {
    m_rcWindow.top -= NOTICE_SLIDE_STEP;
    // Stops exactly at full height when it is no multiple of the step: bottom 1000 and height 118
    // go from 885 to 882, not 880.
    if (m_rcWindow.top <= m_nBottom - m_nHeight) {
      m_rcWindow.top = m_nBottom - m_nHeight;
      return NOTICE_MOVE | NOTICE_KILL_SLIDE | NOTICE_START_SHOW | NOTICE_HOOK_FULLY_RISEN;
    }
    if (flags.m_bRiseToHalf && GetVisibleHeight() >= m_nHeight / 2) {
      flags.m_bRiseToHalf = FALSE;
      nActions |= NOTICE_HOOK_RISE_TO_HALF;
    }
  } else {
    m_rcWindow.top += NOTICE_SLIDE_STEP;
    if (m_rcWindow.top >= m_rcWindow.bottom)
      return NOTICE_KILL_SLIDE | NOTICE_DESTROY;
    // Multiplying first keeps the integer division exact: a height of 120 gives 80.
    if (flags.m_bSinkToTwoThirds && GetVisibleHeight() <= (2 * m_nHeight) / 3) {
      flags.m_bSinkToTwoThirds = FALSE;
      nActions |= NOTICE_HOOK_SINK_TO_TWO_THIRDS;
    }
    if (flags.m_bSinkToHalf && GetVisibleHeight() <= m_nHeight / 2) {
      flags.m_bSinkToHalf = FALSE;
      nActions |= NOTICE_HOOK_SINK_TO_HALF;
    }
  }
  return nActions | NOTICE_MOVE;
}

int NoticeDefaultLeft(int nWorkRight, int nOpenPopups)
{
  return nWorkRight - 250 - 10 * nOpenPopups;
}
