// The table view's portable parts: button places, overlay rectangles, texts, the move clock's
// tick and the state of the ready marks, chat bubbles and waiting animation.
#include "game/TableViewState.h"

#include <string.h>

#include "game/SoundPlayerIds.h"

// Computes places, texts and small states for the table view without touching a window: rectangles
// from sizes, a tick's result from the clock's values, bubble text from a chat line. The view
// draws the results and runs the real timers. The state classes for ready marks, bubbles and the
// waiting animation hold plain members, in which -1 marks a position without a ready mark or
// bubble.
static RECT MakeRect(int l, int t, int r, int b) {
  RECT rc = {l, t, r, b};
  return rc;
}

static RECT MakeSized(int l, int t, int w, int h) { return MakeRect(l, t, l + w, t + h); }

RECT GetTableButtonRect(int nId, int w, int h, const RECT& hand, BOOL bSmall) {
  int nOff = bSmall ? 125 : 140;
  switch (nId) {
    case IDC_TABLE_READY: return MakeSized(w / 2 - 47, h - 184, 95, 35);
    case IDC_TABLE_PLAY: return MakeSized(w / 2 - 40, hand.top - 38, 80, 30);
    case IDC_TABLE_SCREENSHOT: return MakeSized(0, h - 26, 79, 25);
    case IDC_TABLE_ASK_TO_SEE: return MakeSized(79, h - 26, 79, 25);
    case IDC_TABLE_LAST_TRICK: return MakeSized(w - 54, h - 26, 54, 25);
    case IDC_TABLE_POINT_CARDS: return MakeSized(w - 108, h - 26, 54, 25);
    case IDC_TABLE_HINT: return MakeSized(w - 162, h - 26, 54, 25);
  }
  if (nId >= IDC_TABLE_CALL0 && nId < IDC_TABLE_CALL0 + 4) {
    int i = nId - IDC_TABLE_CALL0;
    // The call buttons run from right to left: at w = 1000 without bSmall they start at 860, 830,
    // 800 and 770, each 28 wide with 2 pixels between.
    return MakeSized(w - 30 * i - nOff, hand.top - 40, 28, 27);
  }
  return MakeRect(0, 0, 0, 0);
}

RECT GetCentreRect(int w, int h) {
  return MakeRect((w - CENTRE_W) / 2, (h - CENTRE_H) / 2, (w + CENTRE_W) / 2, (h + CENTRE_H) / 2);
}

RECT GetWaitingRect(int w, int h) {
  return MakeRect(w / 2 - 147, h * 3 / 4 - 14, w / 2 + 148, h * 3 / 4 + 14);
}

RECT GetBubbleRect(int nPos, const RECT& p, int nScreenWidth) {
  BOOL bNarrow = nScreenWidth <= 1024;
  int l = 0, t = 0;
  switch (nPos) {
    case 0: l = p.left - 62; t = p.top + 144; break;
    case 1: l = p.left + (bNarrow ? 60 : 30); t = p.top; break;
    case 2: l = p.right - BUBBLE_W; t = p.top - 144; break;
    // With p.right = 600 the bubble spans 363 to 550 on a wide screen and 333 to 520 on a narrow
    // one.
    case 3: l = p.right - (bNarrow ? 267 : 237); t = p.top; break;
    default: return MakeRect(0, 0, 0, 0);
  }
  return MakeSized(l, t, BUBBLE_W, BUBBLE_H);
}

RECT GetBubbleTextRect(int nPos, const RECT& b) {
  int nTop = b.top + (nPos <= 1 ? 50 : 35);
  return MakeRect(b.left + 25, nTop, b.left + 162, nTop + 74);
}

static BOOL IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

BOOL MakeBubbleText(LPCSTR pszText, BOOL bWriterLooksOn, BOOL bSmallScreen, BOOL bCalling,
                    CString& strOut) {
  strOut.Empty();
  if (pszText == nullptr || bWriterLooksOn || bSmallScreen || bCalling) return FALSE;
  if (strstr(pszText, "<z=") != nullptr) return FALSE;
  // Every "<>" removed, stepping over double-byte characters, cut to the bubble's room.
  char szOut[BUBBLE_TEXT_BYTES + 1];
  int n = 0;
  const unsigned char* p = (const unsigned char*)pszText;
  while (*p != 0) {
    if (p[0] == '<' && p[1] == '>') {
      p += 2;
      continue;
    }
    // A lead byte right before the terminator counts as one byte, so that p never steps over the
    // end of the text.
    int nLen = (IsLeadByte(p[0]) && p[1] != 0) ? 2 : 1;
    // With 62 bytes taken, a two-byte character would make 64 and ends the copy, while a single
    // byte still fits.
    if (n + nLen > BUBBLE_TEXT_BYTES) break;
    for (int i = 0; i < nLen; i++) szOut[n++] = (char)p[i];
    p += nLen;
  }
  szOut[n] = 0;
  if (n == 0) return FALSE;
  strOut = szOut;
  return TRUE;
}

CString MakeConnectionLine(BOOL bOffline, LPCSTR pszSeatName) {
  CString str;
  if (bOffline)
    str.Format("<c=%d>【系统】<c=%d>%s断开了游戏!\r\n", 255, 4953725, pszSeatName);
  else
    str.Format("<c=%d>【系统】<c=%d>%s重新回到了游戏!\r\n", 255, 4953725, pszSeatName);
  return str;
}

ClockTick TickClock(BOOL bCounting, int& nSeconds, BOOL bTickSound, int nClockPos) {
  ClockTick tick = {FALSE, 0, FALSE};
  // At 0 nothing counts any more, so bAutoPlay is set once, on the step from 1 to 0.
  if (!bCounting || nSeconds <= 0) return tick;
  nSeconds--;
  tick.bCounted = TRUE;
  if (bTickSound && nClockPos == 3) tick.nSound = GetCountdownSound(nSeconds);
  if (nSeconds == 0) tick.bAutoPlay = TRUE;
  return tick;
}

void CReadyMarks::Reset() {
  m_nReadyCount = 0;
  m_dwCountedChairs = 0;
  for (int i = 0; i < 4; i++) m_anAnnouncedUser[i] = 0;
  ClearMarks();
}

void CReadyMarks::ClearMarks() {
  for (int i = 0; i < 4; i++) m_anReadyChair[i] = -1;
}

BOOL CReadyMarks::Record(int nPos, int nChair) {
  if (nPos < 0 || nPos > 3 || nChair < 0 || nChair > 31) return FALSE;
  DWORD dwBit = 1u << nChair;
  // Tested before the limit: with chairs 0, 1 and 2 counted, chair 1 still gets its mark, while
  // chair 3 is refused and changes nothing. Chairs end at 31 because each takes one bit of a
  // DWORD.
  if (m_dwCountedChairs & dwBit) {
    m_anReadyChair[nPos] = nChair;
    return TRUE;
  }
  if (m_nReadyCount >= READY_MARKS_MAX) return FALSE;
  m_anReadyChair[nPos] = nChair;
  m_nReadyCount++;
  m_dwCountedChairs |= dwBit;
  return TRUE;
}

BOOL CReadyMarks::Announce(int nChair, int nUserId) {
  if (nChair < 0 || nChair > 3) return TRUE;
  // User id 0 stands for none, so it is never taken as a repeat. A chair outside 0 to 3 was
  // answered TRUE above without being remembered.
  if (m_anAnnouncedUser[nChair] == nUserId && nUserId != 0) return FALSE;
  m_anAnnouncedUser[nChair] = nUserId;
  return TRUE;
}

void CChatBubbles::Clear() {
  for (int i = 0; i < 4; i++) Remove(i);
}

void CChatBubbles::Show(int nPos, int nChair, LPCSTR pszText) {
  if (nPos < 0 || nPos > 3) return;
  m_anBubbleChair[nPos] = nChair;
  m_strBubble[nPos] = pszText;
}

void CChatBubbles::Remove(int nPos) {
  if (nPos < 0 || nPos > 3) return;
  m_anBubbleChair[nPos] = -1;
  m_strBubble[nPos].Empty();
}

BOOL CWaitAnimation::Show(BOOL bOn) {
  m_bWaiting = bOn;
  // This forgets a running timer, so the caller has to kill it first, as ShowWaiting does.
  m_nWaitTimer = 0;
  if (!bOn) return FALSE;
  m_nWaitFrame = 0;
  m_nWaitTimer = TIMER_WAITING;
  return TRUE;
}
