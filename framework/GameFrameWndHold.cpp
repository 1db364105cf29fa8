// CGameFrameWnd's hold on the server's messages. Where the table shows something for a while
// (a failed throw for two seconds), the messages after it wait in a queue instead of the user
// interface thread sleeping: the window goes on painting and taking input meanwhile, and the
// order of the server's messages stays as it was.
#include "framework/GameFrameWnd.h"

#include "net/DailyLog.h"
#include "net/MessageRecord.h"

namespace {

// One waiting message, as the comm thread posted it.
struct HeldSocketMessage {
  ReceiveInfo* pInfo;
  MessageRecord* pRecord;
};

}  // namespace

void CGameFrameWnd::HoldServerMessages(UINT nMilliseconds) {
  if (m_hWnd == NULL) return;
  m_bHolding = SetTimer(FRAME_TIMER_HOLD, nMilliseconds, NULL) != 0;
  if (!m_bHolding) LogPrintf("frame: no timer for a hold; the server's messages go on");
}

void CGameFrameWnd::KeepHeld(ReceiveInfo* pInfo, MessageRecord* pRecord) {
  HeldSocketMessage* pHeld = new HeldSocketMessage;
  pHeld->pInfo = pInfo;
  pHeld->pRecord = pRecord;
  m_listHeld.AddTail(pHeld);
  if (m_bHolding && m_listHeld.GetCount() > FRAME_HELD_MAX) {
    LogPrintf("frame: more than %d server messages wait behind a hold; it ends early",
              (int)FRAME_HELD_MAX);
    EndHold();
  }
}

void CGameFrameWnd::EndHold() {
  if (m_bHolding && m_hWnd != NULL) KillTimer(FRAME_TIMER_HOLD);
  m_bHolding = FALSE;
  HWND hWnd = m_hWnd;
  while (!m_bHolding && !m_listHeld.IsEmpty()) {
    HeldSocketMessage* pHeld = (HeldSocketMessage*)m_listHeld.RemoveHead();
    ReceiveInfo* pInfo = pHeld->pInfo;
    MessageRecord* pRecord = pHeld->pRecord;
    delete pHeld;
    HandleSocketMessage(pInfo, pRecord);
    // A message that ended the window ended the frame object with it (and freed the rest).
    if (hWnd != NULL && !::IsWindow(hWnd)) return;
  }
}

void CGameFrameWnd::FreeHeld() {
  if (m_bHolding && m_hWnd != NULL) KillTimer(FRAME_TIMER_HOLD);
  m_bHolding = FALSE;
  while (!m_listHeld.IsEmpty()) {
    HeldSocketMessage* pHeld = (HeldSocketMessage*)m_listHeld.RemoveHead();
    ReleaseSocketMessage(pHeld->pInfo, pHeld->pRecord);
    delete pHeld;
  }
}
