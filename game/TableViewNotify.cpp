// Table view: the game's notifications turned into changes of the table, entering the game,
// the next round and the refetch of the game state. Payloads are read field by field within
// their length; a payload too short for what it claims is logged and dropped.
#include <string.h>

#include "framework/FrameworkMessages.h"
#include "framework/GameApp.h"
#include "game/GameInfo.h"
#include "game/GameRequest.h"
#include "game/TableNotifyReaders.h"
#include "game/TablePanes.h"
#include "game/TableView.h"
#include "net/DailyLog.h"

// A little-endian 32-bit field of a payload; FALSE when it lies outside.
static BOOL ReadField(const BYTE* pData, int nLength, int nOffset, int* pnValue) {
  // All four bytes must lie inside the payload: offset 16 passes with a length of 20 and fails
  // with 19. On failure *pnValue keeps the caller's initial value.
  if (pData == nullptr || nOffset < 0 || nOffset + 4 > nLength) return FALSE;
  int32_t n;
  // A payload offset need not be aligned for an int, so the bytes are copied instead of read
  // through a cast pointer.
  memcpy(&n, pData + nOffset, 4);
  *pnValue = n;
  return TRUE;
}

// The seat panel takes the chair number, while the ready marks are kept by screen position. A
// chair that maps to no position (negative) is still set ready but gets no mark.
void CTableView::OnPlayerReady(const BYTE* pData, int nLength) {
  int nChair = -1;
  if (!ReadPlayerReadyNote(pData, nLength, &nChair)) return;
  m_seats.SetReady(nChair);
  int nPos = m_layout.ChairToScreen(nChair);
  if (nPos >= 0) m_ready.Record(nPos, nChair);
}

void CTableView::OnRoundStart(const BYTE* pData, int nLength) {
  // The table is full and play goes on: no more waiting for players.
  ShowWaiting(FALSE);
  HideButton(m_btnReady);
  if (IsLookOn()) {
    HideButton(m_btnAskToSee);
    HideButton(m_btnScreenshot);
  }
  m_ready.Reset();
  m_seats.ResetForRound();
  m_layout.StartRoundLayout();
  PlaceButtons();
  Redraw();
}

// The payload is not read; the layout works out the call to show by itself.
void CTableView::OnTrumpCalled(const BYTE* pData, int nLength) { m_layout.ShowCurrentCall(); }

void CTableView::OnCallEnded(const BYTE* pData, int nLength) {
  m_seats.StartBankerClock();
  m_layout.EndCallPhase();
  Redraw();
  if (IsLookOn()) ShowReviewButtons(SW_SHOW);
}

void CTableView::OnPlayPhaseStart() {
  m_seats.StartLeadClock();
  Redraw();
}

void CTableView::EndReview() {
  // Each play calls this, so it returns before the repaint when neither review is open.
  if (!m_bShowingLastTrick && !m_bShowingPointCards) return;
  m_bShowingLastTrick = m_bShowingPointCards = FALSE;
  Redraw();
}

// Applies one play in a fixed order: clock and flags, the player's hand, the cards on the table,
// then the finished trick, and last the own turn if it follows. Hand and table are repainted piece
// by piece with RedrawHand and RedrawPlayed rather than with a full Redraw.
void CTableView::OnCardsPlayed(const BYTE* pData, int nLength) {
  CardsPlayedNote note;
  if (!ReadCardsPlayedNote(pData, nLength, &note)) return;
  int p = m_layout.ChairToScreen(note.nChair), n = m_layout.ChairToScreen(note.nNextChair);
  // Both chairs are checked before anything changes, so a note with an unknown chair leaves the
  // table as it was.
  if (p < 0 || n < 0) return;
  const int nCount = note.cards.nCount, nLeft = note.nCardsLeft;
  const BOOL bComplete = note.bTrickComplete, bFirst = note.bFirstPlay;
  int* anIds = note.cards.anIds;
  m_layout.StopAutoStepTimer();
  ShowPlayButton(FALSE);
  EndReview();
  m_seats.EraseClock(p);
  m_seats.MoveClock(n);
  m_seats.SetLeading(bComplete);
  if (bFirst) m_layout.SetLeadCards(anIds, LAYOUT_SLOTS);
  int anRest[LAYOUT_SLOTS];
  BOOL bEcho = FALSE;
  if (m_layout.IsFaceUp(p)) {
    // The played cards stand up for half a second. The server's echo of the own play finds
    // them gone already: it neither waits nor sounds the play a second time.
    m_layout.SelectCards(p, anIds);
    // The own hand has already lost these cards, so SelectCards finds none to raise. The test on
    // nCount keeps a play without cards from passing for an echo.
    bEcho = m_layout.GetSelectedCount(p) == 0 && nCount > 0;
    if (!bEcho) {
      RedrawHand(p);
      ::Sleep(500);
    }
    m_layout.GetHandWithout(p, anRest, anIds);
  } else {
    m_layout.MakeHiddenHand(p, anRest, anIds);
  }
  // The number of cards left comes from the server's note, not from counting the local remainder.
  m_layout.SetHand(p, nLeft, anRest);
  m_layout.SortHand(p);
  RedrawHand(p);
  // The first play of a trick removes what the other seats still show from the trick before; later
  // plays leave those cards lying.
  if (bFirst) m_layout.ClearOtherPlayed(p);
  ErasePlayed(p);
  m_layout.SetPlayedCards(p, nCount, anIds);
  RedrawPlayed(p);
  if (!bEcho) m_layout.PlayCardsSound(anIds, TABLE_SOUND_WAIT);
  if (bComplete) {
    // Must follow SetPlayedCards, or the copy would lack the play that completed the trick.
    m_layout.CopyPlayedToLastTrick();
    m_layout.CollectTrickPoints(n);
  }
  InvalidateBubbles();
  // Position 3 is the own seat. Someone looking on gets no play button, and neither does a player
  // whose hand is empty.
  if (m_seats.GetClockPosition() == 3 && !IsLookOn() && m_layout.GetHandCount(3) > 0) {
    if (bComplete) {
      // The finished trick stays in view for a second before the timer goes on. The CWnd:: prefix
      // is needed because this class declares its own two-argument SetTimer, which hides the
      // three-argument one.
      CWnd::SetTimer(TIMER_CLEAR_TRICK, 1000, NULL);
    } else {
      ShowPlayButton(TRUE);
      if (m_layout.GetHandCount(0) == 0) {
        // In the last trick every seat plays all it has left: no click needed.
        int anAll[LAYOUT_SLOTS];
        m_layout.GetHandCards(3, anAll);
        // PlaySelectedCards works on the selection, so the whole remaining hand is selected first,
        // as if the player had clicked every card.
        m_layout.SelectCards(3, anAll);
        RedrawHand(3);
        PlaySelectedCards();
      }
    }
  }
}

// Shows the refused cards as that seat's play. The seat's hand is not touched here, so the cards
// still count as held.
void CTableView::OnThrowFailed(const BYTE* pData, int nLength) {
  ThrowFailedNote note;
  if (!ReadThrowFailedNote(pData, nLength, &note)) return;
  int p = m_layout.ChairToScreen(note.nChair);
  if (p < 0) return;
  m_layout.ClearOtherPlayed(p);
  ErasePlayed(p);
  m_layout.SetPlayedCards(p, note.cards.nCount, note.cards.anIds);
  RedrawPlayed(p);
  // The sound is started without waiting, so it plays during the pause below. That pause blocks
  // the thread and keeps the refused cards in view.
  PlayGameSound(SOUND_REFUSED, TABLE_SOUND_ASYNC);
  ::Sleep(2000);
}

// The points are stored first, but the plates are redrawn after the sound has finished, so the new
// totals appear with its end.
void CTableView::OnTrickWon(const BYTE* pData, int nLength) {
  TrickWonNote note;
  if (!ReadTrickWonNote(pData, nLength, &note)) return;
  for (int i = 0; i < 4; i++) m_seats.SetPoints(i, note.anPoints[i]);
  PlayGameSound(SOUND_POINTS_AWARDED, TABLE_SOUND_WAIT);
  for (int p = 0; p < 4; p++) m_seats.RedrawPlate(p);
  m_layout.CollectPointCards(note.nChair);
}

void CTableView::OnGameResult(const BYTE* pData, int nLength) {
  // A longer payload is accepted and its tail ignored; a shorter one would make the copy below
  // read past the end.
  if (pData == nullptr || nLength < (int)sizeof(GameResultRecord)) {
    LogPrintf("Table: round result of %d bytes, %d expected; dropped", nLength,
              (int)sizeof(GameResultRecord));
    return;
  }
  GameResultRecord result;
  memcpy(&result, pData, sizeof(result));
  ResetTable();
  m_seats.ClearClock();
  m_seats.RedrawClock();
  ITablePanes* pPanes = GetTablePanes();
  if (pPanes != nullptr) pPanes->AddRoundScores(result);
  Redraw();
  TableResultSummary summary;
  summary.nLastTrickPoints = result.nLastTrickPoints;
  summary.nLastTrickMultiple = result.nLastTrickMultiple;
  summary.nDefenderPoints = result.nDefenderPoints;
  summary.nNextBanker = result.nNextBanker;
  int nNext = result.nNextBanker;
  // The next banker indexes an array of eight levels, so it is checked first: -1 or 8 gives level
  // 0 instead of a read outside the array.
  summary.nNextBankerLevel = (nNext >= 0 && nNext < 8) ? result.anChairLevel[nNext] : 0;
  for (int i = 0; i < 4; i++) summary.anScoreChange[i] = result.anScoreChange[i];
  GameStateRecord& st = GetGameState();
  // The new levels go into the game state before ShowResult, so whatever reads the state from
  // there on finds them.
  for (int i = 0; i < 8; i++) st.anChairLevel[i] = result.anChairLevel[i];
  if (pPanes != nullptr) pPanes->ShowResult(result, summary);
  // Bit 0 of the flags readies the player without a click. The message carries the button's ID and
  // notification code 0, which is BN_CLICKED, and being posted it is handled after this handler
  // has returned.
  if (result.nResultFlags & 0x1) PostMessage(WM_COMMAND, IDC_TABLE_READY, 0);
}

// Only for someone looking on, and only for the chair being watched; it puts the real cards in
// place of the hidden ones and turns the hand face up.
void CTableView::OnLookOnHand(const BYTE* pData, int nLength) {
  WatchedHandNote note;
  if (!IsLookOn() || !ReadWatchedHandNote(pData, nLength, &note) || note.nChair != GetOwnChair())
    return;
  m_layout.ReplaceHandIds(3, note.cards.anIds);
  // Sorted only when the note covers the whole hand; with a differing count the order stays as it
  // is.
  if (note.cards.nCount == m_layout.GetHandCount(3)) m_layout.SortHand(3);
  m_layout.SetFaceDown(3, FALSE);
  RedrawHand(3);
  PlayGameSound(SOUND_LOOKON_SHOWN, TABLE_SOUND_ASYNC);
}

void CTableView::OnLookPermission(const BYTE* pData, int nLength) {
  int nLooker = 0, nAllowed = 1;
  CGameApp* pApp = GetGameApp();
  if (!IsLookOn() || pApp == nullptr || !ReadField(pData, nLength, 16, &nLooker) ||
      !ReadField(pData, nLength, 20, &nAllowed))
    return;
  // Acts on a refusal alone: the note must name this user, carry 0, and find the hand face up. A
  // permission changes nothing here, since the cards themselves arrive through OnLookOnHand.
  if (nLooker != pApp->GetUserId() || nAllowed != 0 || !m_layout.IsFaceUp(3)) return;
  m_layout.SetFaceDown(3, TRUE);
  RedrawHand(3);
  PlayGameSound(SOUND_LOOKON_SHOWN, TABLE_SOUND_ASYNC);
}

void CTableView::OnConnectionChanged(const BYTE* pData, int nLength) {
  int anFlags[4];
  // The four flags lie at offsets 16, 20, 24 and 28, so 32 bytes are needed. All are read before
  // the first seat changes, so a short payload has no partial effect.
  for (int i = 0; i < 4; i++)
    if (!ReadField(pData, nLength, 16 + 4 * i, &anFlags[i])) return;
  CGameApp* pApp = GetGameApp();
  for (int i = 0; i < 4; i++) {
    // Reduced to TRUE or FALSE, so that a flag of 2 does not count as a change against a stored
    // TRUE.
    BOOL bOffline = anFlags[i] != 0;
    // The chat line is written only when the state changes, so this comparison has to come before
    // SetOffline overwrites the old value.
    if (bOffline != m_seats.IsOffline(i) && pApp != nullptr)
      pApp->AppendChatLine(MakeConnectionLine(bOffline, pApp->GetSeatName(i)));
    m_seats.SetOffline(i, bOffline);
    int nPos = m_layout.ChairToScreen(i);
    if (bOffline && nPos >= 0) m_seats.RedrawOfflineMark(nPos);
  }
  // The loop draws marks for offline seats only; this full repaint also takes away the mark of a
  // player who is back.
  Invalidate(FALSE);
  UpdateWindow();
}

void CTableView::OnPlayerSeated(SeatRecord* pSeat) {
  if (pSeat == nullptr) return;
  int nPos = m_layout.ChairToScreen(pSeat->nChair);
  if (nPos >= 0) {
    // lstrcpynA cuts a long name to the plate's size and still ends it with a NUL. The score board
    // below gets the player even when the chair has no screen position.
    lstrcpynA(m_seats.m_aPlate[nPos].szName, pSeat->szName, PLATE_NAME_BYTES);
    m_seats.RedrawPlate(nPos);
  }
  ITablePanes* pPanes = GetTablePanes();
  if (pPanes != nullptr) pPanes->AddScorePlayer(pSeat);
}

void CTableView::OnPlayerLeft(SeatRecord* pSeat) {
  if (pSeat == nullptr) return;
  int nPos = m_layout.ChairToScreen(pSeat->nChair);
  if (nPos >= 0) {
    m_seats.m_aPlate[nPos].szName[0] = 0;
    m_seats.RedrawPlate(nPos);
  }
  ITablePanes* pPanes = GetTablePanes();
  if (pPanes != nullptr) pPanes->RemoveScorePlayer(pSeat);
}

void CTableView::OnRandomSeated() {
  ShowWaiting(FALSE);
  m_seats.FillNames();
  ITablePanes* pPanes = GetTablePanes();
  if (pPanes != nullptr) pPanes->ResetScoreBoard();
}

// Three ways in: rejoining and looking on rebuild the table from the game state, while a fresh
// player gets a full deck and either the waiting animation or the ready button.
LRESULT CTableView::OnGameEntered(WPARAM wParam, LPARAM lParam) {
  CGameApp* pApp = GetGameApp();
  m_seats.FillNames();
  BOOL bRejoining = pApp != nullptr && pApp->IsRejoining();
  if (bRejoining || IsLookOn()) {
    GetInfo()->SaveBanker();
    m_layout.RestoreFromGameState();
    m_seats.RefreshFromGameState();
  }
  if (!IsLookOn()) {
    if (!bRejoining) {
      m_layout.FillDeck();
      if (pApp != nullptr && pApp->IsAutoMatchRoom() && !pApp->IsRelaunched()) {
        ShowWaiting(TRUE);
      } else {
        ShowReadyButton();
      }
    } else if (GetRequest() != nullptr) {
      GetRequest()->QueryConnections();
    }
  }
  Redraw();
  return 0;
}

// Reads the user ID at offset 0, the chair at 12 and the text from 48 on. At least one text byte
// is required, so 49 bytes is the shortest payload accepted.
void CTableView::ShowChatBubble(const BYTE* pData, int nLength) {
  int nUserId = 0, nChair = -1;
  if (!ReadField(pData, nLength, 0, &nUserId) || !ReadField(pData, nLength, 12, &nChair) ||
      nLength <= 48)
    return;
  // The text ends at its NUL or at the payload's end.
  CString strText((LPCSTR)(pData + 48), (int)strnlen((const char*)(pData + 48), nLength - 48));
  CGameApp* pApp = GetGameApp();
  BOOL bLookerOn = pApp != nullptr && pApp->IsLookerOnPlayer(nUserId);
  CString strBubble;
  if (!MakeBubbleText(strText, bLookerOn, IsSmallScreen(), GetInfo()->IsCalling(), strBubble))
    return;
  int nPos = m_layout.ChairToScreen(nChair);
  if (nPos < 0) return;
  // Each position has its own timer ID. Setting a pending one again restarts it, so a second
  // message from the same seat gets a full period.
  CWnd::SetTimer(TIMER_BUBBLE0 + nPos, BUBBLE_PERIOD, NULL);
  m_bubbles.Show(nPos, nChair, strBubble);
  InvalidateBubble(nPos);
}

// The ready button takes the place of the waiting animation.
void CTableView::ShowReadyButton() {
  ShowWaiting(FALSE);
  m_btnReady.ShowWindow(SW_SHOW);
}

void CTableView::ClearReadyMarks() {
  m_ready.ClearMarks();
  Redraw();
}

void CTableView::PrepareNextRound(int nBanker, int nLevel) {
  CGameInfo* pInfo = GetInfo();
  // Leaves the table alone while cards are being dealt, a round is running or the own hand still
  // holds cards.
  if (m_layout.IsDealing() || pInfo->IsRoundRunning() || m_layout.GetHandCount(3) > 0) return;
  m_layout.FillDeck();
  m_layout.InitLayers();
  m_layout.BuildHandGeometry();
  m_layout.InitDeck();
  m_layout.FillDeck();
  m_seats.ClearClock();
  m_seats.ClearSeatFlags();
  m_seats.SetBanker(nBanker, TRUE);
  pInfo->SetLevel(nLevel);
  pInfo->SetCallCount(0);
  pInfo->SetStatus(0);
  pInfo->SetBanker(nBanker);
  Redraw();
  if (!IsLookOn()) ShowReadyButton();
  HideButton(m_btnScreenshot);
  if (IsLookOn()) HideButton(m_btnAskToSee);
  m_bPassPending = m_bShowingPointCards = m_bShowingLastTrick = FALSE;
  ITablePanes* pPanes = GetTablePanes();
  if (pPanes != nullptr) pPanes->ClearPointCards();
}

// Clears the table and rebuilds it from a freshly fetched state. If the fetch fails, or there is
// no request object, the program closes with the relaunch flag set.
void CTableView::RefetchGameState() {
  ResetTable();
  CGameRequest* pRequest = GetRequest();
  if (pRequest != nullptr && pRequest->FetchGameState()) {
    m_layout.RestoreFromGameState();
    m_seats.RefreshFromGameState();
    Redraw();
    return;
  }
  CGameApp* pApp = GetGameApp();
  if (pApp != nullptr) {
    pApp->SetRelaunchOnExit(TRUE);
    pApp->CloseConnection();
  }
  CWnd* pMain = AfxGetMainWnd();
  // Posted rather than sent, so the window closes after the current call has unwound and this view
  // is not destroyed beneath it.
  if (pMain != NULL) pMain->PostMessage(WM_CLOSE);
}
