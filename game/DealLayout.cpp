// Card layout: the deck in the middle of the table and the deal, one card per timer step from
// the deck to the seats in turn, followed by the automatic pass of the trump call.
#include "game/CardLayout.h"
#include "net/DailyLog.h"
#include "rules/Cards.h"

// Deck slots 0-107 are the left column, 108-215 the right one; every group of four cards lies
// two pixels below the group before, so slot 0 is the top of the left column.
void CCardLayout::InitDeck() {
  for (int i = 0; i < DECK_SLOTS; i++) {
    CardSlot& s = m_aDeck[i];
    s = CardSlot();
    s.nCard = -1;
    int k = i % DECK_COLUMN;
    s.x = i < DECK_COLUMN ? 0 : 58;
    s.y = 2 * (k / 4);
  }
}

void CCardLayout::FillDeck() {
  for (int i = 0; i < DECK_SLOTS; i++) {
    m_aDeck[i].bPresent = TRUE;
    m_aDeck[i].bFaceUp = FALSE;
  }
}

void CCardLayout::ResetDeck() {
  InitDeck();
  FillDeck();
}

void CCardLayout::ClearDeck() {
  for (int i = 0; i < DECK_SLOTS; i++) m_aDeck[i].bPresent = FALSE;
}

void CCardLayout::StartRoundLayout() {
  InitLayers();
  BuildHandGeometry();
  InitDeck();
  FillDeck();
  const GameStateRecord& st = m_pHost->GetGameState();
  for (int j = 0; j < LAYOUT_SLOTS; j++) {
    int id = st.anHand[j];
    // A looker-on's start record may hide the cards; a hidden card is a face-down placeholder.
    m_aHand[3][j].nCard = (id >= 0 && id < TOTAL_CARDS) ? id : 0;
    for (int p = 0; p < 3; p++) m_aHand[p][j].nCard = 0;
  }
  StartDeal();
}

void CCardLayout::StartDeal() {
  m_nDealSlot = 0;
  m_nDealt = 0;
  m_nDealTimer = m_pHost->SetTimer(DEAL_TIMER, DEAL_PERIOD);
  int nChair = m_pHost->GetGameState().nDealStartChair;
  m_nDealPos = ChairToScreen(nChair);
  if (m_nDealPos < 0) {
    LogPrintf("Table: deal start chair %d is not at the table; the deal starts at the own seat",
              nChair);
    m_nDealPos = 3;
  }
  m_pHost->ShowCallButtons(TRUE);
  m_pHost->DisableCallButtons();
}

void CCardLayout::DealStep() {
  if (m_nDealTimer == 0) return;
  if (m_nDealt >= DECK_SLOTS || m_nDealSlot >= LAYOUT_SLOTS) {
    FinishDeal();
    return;
  }
  m_aDeck[m_nDealt].bPresent = FALSE;
  m_nDealt++;
  m_pHost->RedrawDeckCard(m_nDealt);
  int nPos = m_nDealPos, nSlot = m_nDealSlot;
  m_aHand[nPos][nSlot].bPresent = TRUE;
  if (nPos == 3) {
    int nSound = SOUND_DEAL;
    if (IsFaceUp(3)) {
      if (OnCardDealt(m_aHand[3][nSlot].nCard)) nSound = SOUND_CALL_POSSIBLE;
      SortHand(3);
    }
    m_pHost->PlayGameSound(nSound, TABLE_SOUND_ASYNC);
  }
  m_pHost->RedrawHandSlot(nPos, nSlot);
  AdvanceDealPosition();
  if (m_nDealt >= DECK_SLOTS) FinishDeal();
}

// The deal goes round the table from its start chair; each round fills the next slot.
void CCardLayout::AdvanceDealPosition() {
  int nStart = ChairToScreen(m_pHost->GetGameState().nDealStartChair);
  if (nStart < 0) nStart = 3;
  m_nDealPos = (m_nDealPos + 3) % 4;
  if (m_nDealPos == nStart) m_nDealSlot++;
}

void CCardLayout::StopDeal() {
  m_pHost->KillTimer(DEAL_TIMER);
  m_nDealSlot = m_nDealPos = m_nDealTimer = m_nDealt = 0;
  SortHand(3);
  m_pHost->RedrawHand(3);
  m_pHost->ShowReviewButtons(TABLE_SW_SHOW);
}

void CCardLayout::LayDownRestOfDeal() {
  if (m_nDealTimer == 0) return;
  for (; m_nDealt < DECK_SLOTS && m_nDealSlot < LAYOUT_SLOTS; m_nDealt++) {
    m_aHand[m_nDealPos][m_nDealSlot].bPresent = TRUE;
    AdvanceDealPosition();
  }
  StopDeal();
}

void CCardLayout::FinishDeal() {
  StopDeal();
  BOOL bPlayer = !IsLookOn();
  if (m_pHost->GetGameState().nCallCount >= 4) {
    // No call can beat four cards: pass after one second.
    if (bPlayer) {
      m_pHost->SetPassPending(TRUE);
      m_nPassTimer = m_pHost->SetTimer(PASS_TIMER, 1000);
    }
    return;
  }
  if (bPlayer) {
    m_pHost->SetPassPending(TRUE);
    m_nPassTimer = m_pHost->SetTimer(PASS_TIMER, 3000);
  }
  m_pHost->ShowPassClock(3);
  m_pHost->RedrawView();
}
