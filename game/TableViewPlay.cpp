// Table view: the own hand with the mouse, the play button and its face, sending a play with
// the server's corrections, the hint, automatic play, trump calls, the ready, look and review
// buttons, the screenshot and the timers.
#include <string.h>
#include <time.h>

#include "framework/GameApp.h"
#include "framework/GameNotifyHandler.h"
#include "framework/GameSkinLibrary.h"
#include "skin/TableSkin.h"
#include "game/GameInfo.h"
#include "game/GameRequest.h"
#include "game/ScreenshotSaver.h"
#include "game/TablePanes.h"
#include "game/TableView.h"

// Turns the mouse, button and timer messages of the table view into changes of the layout and
// requests to the server. A click on a card, a hint and a clearing end alike: the layout changes,
// hand 3 is redrawn, and UpdatePlayButton checks the selection, paints the button's face and
// answers whether the button may be enabled. A play goes from the button, a right click or
// AutoPlay's WM_COMMAND on to the layout. OnTimer handles what runs on time, from the move clock,
// which starts AutoPlay at 0, to the end of the layers and pauses that the buttons began.
enum {
  NOTIFY_READY_ID = 201160,
  READY_BODY_BYTES = 32,
  PLAY_FACE_X = 12,
  PLAY_FACE_Y = 5,
  // A COLORREF keeps blue in its high byte, so this is red 248, green 228, blue 107: a light
  // yellow.
  PLAY_NUMBER_COLOUR = 0x6BE4F8,
};

// ---- mouse ------------------------------------------------------------------------------------

void CTableView::OnMouseMove(UINT nFlags, CPoint point) {
  RECT hand = m_layout.GetHandRect(3);
  BOOL bOnCard = ::PtInRect(&hand, point) &&
                 m_layout.HitTest(point.x - hand.left, point.y - hand.top) >= 0;
  SetCursorState(bOnCard ? 1 : 0);
  CGameTableView::OnMouseMove(nFlags, point);
}

void CTableView::OnLButtonDown(UINT nFlags, CPoint point) {
  if (IsLookOn() || m_layout.IsDealing()) return;
  RECT hand = m_layout.GetHandRect(3);
  if (!::PtInRect(&hand, point)) return;
  int nSlot = m_layout.HitTest(point.x - hand.left, point.y - hand.top);
  if (nSlot < 0) return;
  PlayGameSound(SOUND_CLICK, TABLE_SOUND_ASYNC);
  m_layout.SetSelected(3, nSlot, !m_layout.IsSelected(3, nSlot));
  RedrawHand(3);
  m_btnPlay.EnableWindow(UpdatePlayButton());
}

void CTableView::OnRButtonDown(UINT nFlags, CPoint point) {
  RECT hand = m_layout.GetHandRect(3);
  // A right click on a card plays the selection. The button's state is tested here because this
  // way does not pass through the button itself, which would ignore a click while disabled.
  if (::PtInRect(&hand, point) && m_layout.HitTest(point.x - hand.left, point.y - hand.top) >= 0) {
    if (m_btnPlay.IsWindowEnabled() && m_btnPlay.IsWindowVisible()) OnPlayButton();
    return;
  }
  ClearSelection();
}

void CTableView::ClearSelection() {
  if (m_layout.GetSelectedCount(3) == 0) return;
  PlayGameSound(SOUND_CLICK, TABLE_SOUND_ASYNC);
  m_layout.SelectAll(3, FALSE);
  RedrawHand(3);
  m_btnPlay.EnableWindow(UpdatePlayButton());
}

// ---- the play button --------------------------------------------------------------------------

// The face goes onto the skin's picture of state 2, the one the disabled button shows: a
// selection that cannot be played ("shao", "duo", a broken "ThrowCenter") keeps the button
// disabled, and a playable one shows the skin's own "ThrowCenter" of the enabled button.
void CTableView::PaintPlayButtonFace(int nFace, int nNumber) {
  HBITMAP hFace = nFace == PLAY_FACE_SHAO ? m_hShao : nFace == PLAY_FACE_DUO ? m_hDuo : m_hThrowCenter;
  HBITMAP hTarget = CSkinLibrary::GetResFromID(TABLESKIN_RES_BUTTON, IDC_TABLE_PLAY,
                                               TABLESKIN_STATE_DISABLED);
  BITMAP bm;
  if (hFace == NULL || hTarget == NULL || ::GetObjectA(hFace, sizeof(bm), &bm) == 0) return;
  HDC hdcScreen = ::GetDC(NULL);
  HDC hdcFace = ::CreateCompatibleDC(hdcScreen);
  HDC hdcWork = ::CreateCompatibleDC(hdcScreen);
  HDC hdcTarget = ::CreateCompatibleDC(hdcScreen);
  // The face is copied to a work bitmap before the number is written, so that the loaded face
  // picture stays unmarked for the next number.
  HBITMAP hWork = ::CreateCompatibleBitmap(hdcScreen, bm.bmWidth, bm.bmHeight);
  HGDIOBJ hOldFace = ::SelectObject(hdcFace, hFace);
  HGDIOBJ hOldWork = ::SelectObject(hdcWork, hWork);
  HGDIOBJ hOldTarget = ::SelectObject(hdcTarget, hTarget);
  ::BitBlt(hdcWork, 0, 0, bm.bmWidth, bm.bmHeight, hdcFace, 0, 0, SRCCOPY);
  if (nNumber > 0) {
    char szNumber[16];
    wsprintfA(szNumber, "%d", nNumber);
    HGDIOBJ hOldFont = ::SelectObject(hdcWork, m_fontButton.GetSafeHandle());
    SIZE size;
    ::GetTextExtentPoint32A(hdcWork, szNumber, lstrlenA(szNumber), &size);
    ::SetBkMode(hdcWork, TRANSPARENT);
    ::SetTextColor(hdcWork, PLAY_NUMBER_COLOUR);
    ::TextOutA(hdcWork, bm.bmWidth / 2 - size.cx / 2, bm.bmHeight / 2 - size.cy / 2, szNumber,
               lstrlenA(szNumber));
    ::SelectObject(hdcWork, hOldFont);
  }
  ::BitBlt(hdcTarget, PLAY_FACE_X, PLAY_FACE_Y, bm.bmWidth, bm.bmHeight, hdcWork, 0, 0, SRCCOPY);
  ::SelectObject(hdcFace, hOldFace);
  ::SelectObject(hdcWork, hOldWork);
  ::SelectObject(hdcTarget, hOldTarget);
  ::DeleteObject(hWork);
  ::DeleteDC(hdcFace);
  ::DeleteDC(hdcWork);
  ::DeleteDC(hdcTarget);
  ::ReleaseDC(NULL, hdcScreen);
  // The skin's picture has changed without the button knowing, so the button is told to draw
  // itself again.
  if (m_btnPlay.GetSafeHwnd() != NULL)
    m_btnPlay.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Answers whether the selection can be played and repaints the button's face on the way. It does
// not enable the button; callers pass the answer to EnableWindow. CanPlaySelection calls it last,
// so for a looker-on or after the game the face stays as it is.
BOOL CTableView::UpdatePlayButton() {
  BOOL bLeading = m_seats.IsLeading();
  BOOL bValid = m_layout.CheckSelection(m_seats.GetClockPosition(), bLeading);
  int nNumber = 0;
  int nFace = ChoosePlayFace(bLeading, bValid, m_layout.GetSelectedCount(3),
                             CountCards(m_layout.GetLeadCards()), &nNumber);
  PaintPlayButtonFace(nFace, nNumber);
  return bValid;
}

void CTableView::OnPlayButton() { PlaySelectedCards(); }

void CTableView::PlaySelectedCards() { m_layout.PlaySelectedCards(); }

BOOL CTableView::CanPlaySelection() { return !IsLookOn() && !m_bGameOver && UpdatePlayButton(); }

BOOL CTableView::SendPlay(const int* pIds, int* pCorrected, int* pnNextChair, int* pnLeading) {
  CGameRequest* pRequest = GetRequest();
  return pRequest != nullptr && pRequest->PlayCards(pIds, pCorrected, pnNextChair, pnLeading);
}

void CTableView::MoveClockAfterOwnPlay(int nPos, BOOL bLeading) {
  m_seats.EraseClock(3);
  m_seats.MoveClock(nPos);
  m_seats.SetLeading(bLeading);
}

void CTableView::OnHintButton() {
  PlayGameSound(SOUND_CLICK, TABLE_SOUND_ASYNC);
  if (IsLookOn() || m_layout.GetPlayedCount(3) > 0) return;
  BOOL bNone = m_layout.GetSelectedCount(3) == 0;
  // With cards selected the button only clears them, so a second click takes the hint back. With
  // none selected, the leading seat gets SelectSameCards and a following seat the layout's
  // proposal.
  if (!bNone) {
    m_layout.SelectAll(3, FALSE);
  } else if (m_seats.IsLeading()) {
    m_layout.SelectSameCards(3);
  } else {
    int anProposal[LAYOUT_SLOTS];
    m_layout.ProposeFollow(anProposal);
    m_layout.SelectCards(3, anProposal);
  }
  RedrawHand(3);
  m_btnPlay.EnableWindow(UpdatePlayButton());
}

void CTableView::AutoPlay() {
  if (IsLookOn() || !GetInfo()->IsRoundRunning() || m_bPassPending) return;
  int nPos = m_seats.GetClockPosition();
  // For another seat nothing is played here. The armed timer comes back to OnTimer as
  // AUTO_STEP_TIMER, which asks the server to play for the seat if the clock still stands at 0.
  if (nPos >= 0 && nPos <= 2) {
    m_layout.ArmAutoStepTimer(nPos);
    return;
  }
  if (nPos != 3) return;
  m_layout.PrepareAutoPlay(m_seats.IsLeading());
  m_btnPlay.EnableWindow(UpdatePlayButton());
  // SendMessage runs the button's command before it returns, so the play has been handled by the
  // time CountAutoPlay is called.
  SendMessage(WM_COMMAND, IDC_TABLE_PLAY, 0);
  ITablePanes* pPanes = GetTablePanes();
  if (pPanes != nullptr) pPanes->CountAutoPlay();
}

// ---- buttons ----------------------------------------------------------------------------------

void CTableView::OnCallTrumpButton(UINT nId) { m_layout.CallTrump((int)nId - IDC_TABLE_CALL0); }

void CTableView::OnReadyButton() {
  CGameApp* pApp = GetGameApp();
  CGameRequest* pRequest = GetRequest();
  if (IsLookOn() || !m_btnReady.IsWindowVisible() || m_bGameOver || pApp == nullptr ||
      pRequest == nullptr)
    return;
  // Ready body: own user id, room, table, chair, 16 zero bytes.
  int32_t anBody[READY_BODY_BYTES / 4] = {pApp->GetUserId(), pApp->GetRoomId(),
                                          pApp->GetTableNo(), pApp->GetChair()};
  CString strError;
  if (!pRequest->SendReadyRequest(strError, anBody)) {
    AfxMessageBox(strError, MB_ICONINFORMATION);
    CWnd* pMain = AfxGetMainWnd();
    // Posted, not sent, so that this handler returns before the window begins to close.
    if (pMain != NULL) pMain->PostMessage(WM_CLOSE);
    return;
  }
  PlayGameSound(SOUND_CLICK, TABLE_SOUND_ASYNC);
  HideButton(m_btnReady);
  // This sets the mark without touching m_nReadyCount, which Record raises once for a chair.
  if (m_ready.GetCount() < READY_MARKS_MAX) {
    m_seats.RedrawReadyMark(3);
    m_ready.m_anReadyChair[3] = pApp->GetChair();
  }
  // The own ready as if the server had announced it.
  CGameNotifyHandler* pNotify = pApp->GetNotifyHandler();
  if (pNotify != nullptr)
    pNotify->Dispatch(NOTIFY_READY_ID, (const BYTE*)anBody, READY_BODY_BYTES);
  else
    OnPlayerReady((const BYTE*)anBody, READY_BODY_BYTES);
}

void CTableView::OnAskToSeeButton() {
  CGameApp* pApp = GetGameApp();
  // Only a looker-on can ask, and only while the hand at position 3 has cards that are not face
  // up. The button then rests for 15000 ms, until TIMER_ASK_TO_SEE enables it, so requests cannot
  // follow one another quickly.
  if (!IsLookOn() || pApp == nullptr || m_layout.GetHandCount(3) == 0 || m_layout.IsFaceUp(3))
    return;
  PlayGameSound(SOUND_CLICK, TABLE_SOUND_ASYNC);
  CWnd::SetTimer(TIMER_ASK_TO_SEE, ASK_TO_SEE_PERIOD, NULL);
  m_btnAskToSee.EnableWindow(FALSE);
  CGameRequest* pRequest = GetRequest();
  if (pRequest != nullptr) pRequest->AskToSeeCards();
  CString strLine;
  strLine.Format(" <c=%d>请求%s给我看牌\r\n", 2906200,
                 (LPCSTR)pApp->GetSeatDisplayName(pApp->GetChair()));
  pApp->AppendChatLine(strLine);
}

void CTableView::OnLastTrickButton() {
  // Both layer buttons are disabled while a layer is up; OnTimer enables them again when
  // LAST_TRICK_TIMER or POINT_CARDS_TIMER fires.
  m_bShowingLastTrick = TRUE;
  m_btnLastTrick.EnableWindow(FALSE);
  m_btnPointCards.EnableWindow(FALSE);
  m_layout.ShowLastTrickLayer();
}

void CTableView::OnPointCardsButton() {
  m_bShowingPointCards = TRUE;
  m_btnLastTrick.EnableWindow(FALSE);
  m_btnPointCards.EnableWindow(FALSE);
  m_layout.ShowPointCardsLayer();
}

void CTableView::SaveScreenshot() {
  CGameApp* pApp = GetGameApp();
  if (pApp == nullptr) return;
  time_t now = time(nullptr);
  struct tm local;
  localtime_s(&local, &now);
  // tm_year counts from 1900 and tm_mon from 0: 124 and 0 give 2024 and 1.
  CString strName = MakeScreenshotName(pApp->GetAppName(), pApp->GetUserId(), local.tm_year + 1900,
                                       local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                       local.tm_min, local.tm_sec);
  CString strPath = pApp->GetTempDir() + strName + ".jpg";
  CaptureScreenToJpeg(strPath, SCREENSHOT_QUALITY);
  CString strLine;
  strLine.Format("<c=255>[系统]：<c=%d>游戏截图已保存到", 0xFF0000);
  pApp->AppendChatLine(strLine);
  // The chat message is put together from three parts, and the link in the middle goes by way of
  // the panes; without panes the other two parts still appear.
  strLine.Format("<e=l>%s", (LPCSTR)MakeScreenshotFolderLink(strPath));
  ITablePanes* pPanes = GetTablePanes();
  if (pPanes != nullptr) pPanes->AppendChatNotice(strLine);
  strLine.Format("<c=%d>%s.jpg\r\n", 0x800000, (LPCSTR)strName);
  pApp->AppendChatLine(strLine);
}

// ---- timers -----------------------------------------------------------------------------------

void CTableView::OnTimer(UINT_PTR nIDEvent) {
  UINT nId = (UINT)nIDEvent;
  if (nId == TABLE_CLOCK_TIMER) {
    // TickClock takes m_nClockSeconds by reference and lowers it, so the clock is redrawn
    // afterwards with the new value.
    ClockTick tick = TickClock(m_seats.IsClockCounting(), m_seats.m_nClockSeconds,
                               m_seats.IsTickSoundOn(), m_seats.GetClockPosition());
    if (!tick.bCounted) return;
    m_seats.RedrawClock();
    if (tick.nSound != 0) PlayGameSound(tick.nSound, TABLE_SOUND_ASYNC);
    if (tick.bAutoPlay) AutoPlay();
    return;
  }
  if (nId >= TIMER_BUBBLE0 && nId < TIMER_BUBBLE0 + 4) {
    // A timer set with SetTimer repeats until it is killed, so this one ends itself at its first
    // tick. Id 33 means position 2; the bubble is removed before the repaint, which would
    // otherwise draw it again.
    CWnd::KillTimer(nId);
    int nPos = nId - TIMER_BUBBLE0;
    m_bubbles.Remove(nPos);
    InvalidateBubble(nPos);
    return;
  }
  switch (nId) {
    case LAST_TRICK_TIMER:
      m_bShowingLastTrick = FALSE;
      [[fallthrough]];  // the rest as for the point cards
    case POINT_CARDS_TIMER:
      m_bShowingPointCards = FALSE;
      CWnd::KillTimer(nId);
      m_btnPointCards.EnableWindow(TRUE);
      m_btnLastTrick.EnableWindow(TRUE);
      Redraw();
      break;
    case TIMER_CLEAR_TRICK:
      CWnd::KillTimer(nId);
      if (m_layout.GetHandCount(3) > 0 && m_layout.AreHandsEqual()) {
        PlayGameSound(SOUND_TRICK_CLEARED, TABLE_SOUND_ASYNC);
        // The order matters: ErasePlayed puts back overlapping cards of other positions that are
        // still in the layout, so those are cleared first. It also needs the played rectangle of
        // position 3, so ClearPlayed comes after it.
        m_layout.ClearOtherPlayed(3);
        ErasePlayed(3);
        m_layout.ClearPlayed(3);
        ShowPlayButton(TRUE);
      }
      break;
    case TIMER_ASK_TO_SEE:
      CWnd::KillTimer(nId);
      m_btnAskToSee.EnableWindow(TRUE);
      break;
    case AUTO_STEP_TIMER:
      if (!m_layout.IsAutoStepArmed()) {
        CWnd::KillTimer(nId);
        break;
      }
      m_layout.StopAutoStepTimer();
      // The clock is checked again after the delay: if it has been set anew meanwhile, the seconds
      // are above 0 and no request is sent.
      if (GetInfo()->IsRoundRunning() && !IsLookOn() && m_seats.GetClockSeconds() <= 0) {
        CGameRequest* pRequest = GetRequest();
        if (pRequest != nullptr) {
          pRequest->QueryConnections();
          pRequest->PlayForTimedOutSeat();
        }
      }
      break;
    case PASS_TIMER:
      m_layout.OnPassTimer();
      break;
    case TIMER_WAITING:
      // KillTimer does not take back a WM_TIMER already in the queue; such a late tick finds
      // m_nWaitTimer at 0 and is dropped.
      if (m_wait.m_nWaitTimer != 0) {
        m_wait.Step();
        CRect rect(GetWaitingRect(GetClientWidth(), GetClientHeight()));
        InvalidateRect(&rect, TRUE);
      }
      break;
    case DEAL_TIMER:
      m_layout.DealStep();
      break;
    default:
      CGameTableView::OnTimer(nIDEvent);
  }
}
