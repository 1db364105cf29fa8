// Card layout: trump calls: which call buttons the own hand allows, the own call, showing the
// winning call, the end of the call phase and the automatic pass.
#include "game/CardLayout.h"
#include "rules/Cards.h"

BOOL CCardLayout::IsLevelCard(int nCard) const {
  return nCard >= 0 && nCard < SUITED_CARDS && GetCardRank(nCard) == GetLevel();
}

int CCardLayout::FindLevelCard(int nPos, int nSuit) const {
  if (!IsValidPos(nPos)) return -1;
  for (int j = 0; j < LAYOUT_SLOTS; j++) {
    const CardSlot& s = m_aHand[nPos][j];
    if (s.bPresent && IsLevelCard(s.nCard) && GetCardSuit(s.nCard) == nSuit) return s.nCard;
  }
  return -1;
}

int CCardLayout::CountSameCards(int nPos, int nCard) const {
  if (!IsValidPos(nPos) || nCard < 0 || nCard >= TOTAL_CARDS) return 0;
  int n = 0;
  for (int j = 0; j < LAYOUT_SLOTS; j++) {
    const CardSlot& s = m_aHand[nPos][j];
    if (s.bPresent && s.nCard >= 0 && GetCardSuit(s.nCard) == GetCardSuit(nCard) &&
        GetCardRank(s.nCard) == GetCardRank(nCard))
      n++;
  }
  return n;
}

// A call needs at least one card: without a level card of the suit there is nothing to show.
BOOL CCardLayout::CanCall(int nCard, int n) const {
  if (n < 1) return FALSE;
  const GameStateRecord& st = m_pHost->GetGameState();
  if (st.nCallCount <= 0) return TRUE;
  if (n <= st.nCallCount) return FALSE;
  if (st.nCallChair == m_pHost->GetOwnChair()) return GetCardSuit(nCard) == GetCardSuit(st.nCallCard);
  return TRUE;
}

void CCardLayout::UpdateCallButtons() {
  if (IsLookOn()) return;
  int l = GetLevel();
  for (int i = 0; i < 4; i++) {
    int nCard = MakeCardId(i, l);
    m_pHost->EnableCallButton(i, CanCall(nCard, CountSameCards(3, nCard)));
  }
}

BOOL CCardLayout::OnCardDealt(int nCard) {
  if (IsLookOn() || !IsLevelCard(nCard)) return FALSE;
  if (!CanCall(nCard, CountSameCards(3, nCard))) return FALSE;
  m_pHost->EnableCallButton(GetCardSuit(nCard), TRUE);
  return TRUE;
}

BOOL CCardLayout::CallTrump(int nSuit) {
  if (IsLookOn() || nSuit < 0 || nSuit > 3) return FALSE;
  int nCard = FindLevelCard(3, nSuit);
  if (!IsLevelCard(nCard) || !m_pHost->IsCallButtonEnabled(nSuit)) return FALSE;
  int n = CountSameCards(3, nCard);
  if (!m_pHost->SendCallTrump(nCard, -1, n)) return FALSE;
  GameStateRecord& st = m_pHost->GetGameState();
  st.nCallCard = nCard;
  st.nCallExtra = -1;
  st.nCallCount = n;
  st.nCallChair = m_pHost->GetOwnChair();
  ShowCurrentCall();
  return TRUE;
}

void CCardLayout::ShowCurrentCall() {
  const GameStateRecord& st = m_pHost->GetGameState();
  int nPos = ChairToScreen(st.nCallChair);
  for (int p = 0; p < LAYOUT_POSITIONS; p++) {
    if (GetPlayedCount(p) > 0) m_pHost->ErasePlayed(p);
    ClearPlayed(p);
  }
  m_pHost->PlayCallSound(GetTrumpCallSound(st.nCallCount));
  ShowCallCards(nPos, st.nCallCard, st.nCallCount);
  SortHand(3);
  m_pHost->RedrawHand(3);
  UpdateCallButtons();
}

void CCardLayout::EndCallPhase() {
  // The server may close the calling before a slow deal is drawn: the rest of the deal is
  // laid down at once, and no pass is sent any more (it would come outside the calling time).
  LayDownRestOfDeal();
  CancelPass();
  ClearDeck();
  int nBanker = ChairToScreen(m_pHost->GetSavedBanker());
  if (nBanker >= 0) SetHandPresent(nBanker, TRUE);
  for (int p = 0; p < LAYOUT_POSITIONS; p++) ClearPlayed(p);
  SelectAll(3, FALSE);
  SortHand(3);
  m_pHost->ShowCallButtons(FALSE);
  m_pHost->DisableCallButtons();
  if (nBanker == 3 && !IsLookOn()) m_pHost->ShowPlayButton(TRUE);
}

void CCardLayout::CancelPass() {
  m_pHost->KillTimer(PASS_TIMER);
  m_pHost->SetPassPending(FALSE);
  m_nPassTimer = 0;
}

void CCardLayout::OnPassTimer() {
  CancelPass();
  m_pHost->SendCallTrump(0, -1, 0);
}
