// Card layout: selection of the bottom hand, hit testing, the play checks and proposals of
// the rules calculator, and the automatic play.
#include <algorithm>

#include "game/CardLayout.h"
#include "net/DailyLog.h"
#include "rules/Cards.h"
#include "rules/VornLogic.h"

// Keeps the selection flags of the hands, finds the card under the mouse, and turns a selection
// into a play. The selection lives in the bSelected flags of m_aHand; manual and automatic choices
// both end there, and the checks and the send read it back as a list of ids. The rules calculator
// judges a lead by itself and a follow against m_anLeadCards, so the lead has to be set before a
// follow is checked or proposed. An accepted play rewrites the hand from the unselected cards,
// then the played area, and then the clock.
static BOOL SameKind(int a, int b) {
  return GetCardSuit(a) == GetCardSuit(b) && GetCardRank(a) == GetCardRank(b);
}

// For the bottom hand the flag and y change together: a selected card goes from 14 to 0 in the
// first row and from 62 to 48 in the second. Other positions only keep the flag, and a slot out of
// range is ignored.
void CCardLayout::SetSelected(int nPos, int nSlot, BOOL bSelected) {
  if (!IsValidPos(nPos) || nSlot < 0 || nSlot >= LAYOUT_SLOTS) return;
  CardSlot& s = m_aHand[nPos][nSlot];
  s.bSelected = bSelected;
  if (nPos != 3) return;
  BOOL bSecondRow = m_nRows == 2 && nSlot >= m_nCardsPerRow;
  int y = bSecondRow ? HAND_ROW2_Y : HAND_ROW_Y;
  s.y = bSelected ? y - RAISE_Y : y;
}

void CCardLayout::SelectAll(int nPos, BOOL bSelected) {
  for (int j = 0; j < LAYOUT_SLOTS; j++) SetSelected(nPos, j, bSelected);
}

// Replaces the earlier selection and matches by card id, not by suit and rank. The entries of -1
// in the list match nothing, so an empty list just clears the selection.
void CCardLayout::SelectCards(int nPos, const int* pIds) {
  if (!IsValidPos(nPos)) return;
  SelectAll(nPos, FALSE);
  for (int j = 0; j < LAYOUT_SLOTS; j++) {
    const CardSlot& s = m_aHand[nPos][j];
    if (s.bPresent && s.nCard != -1 && std::find(pIds, pIds + LAYOUT_SLOTS, s.nCard) != pIds + LAYOUT_SLOTS)
      SetSelected(nPos, j, TRUE);
  }
}

BOOL CCardLayout::IsSelected(int nPos, int nSlot) const {
  if (!IsValidPos(nPos) || nSlot < 0 || nSlot >= LAYOUT_SLOTS) return FALSE;
  return m_aHand[nPos][nSlot].bSelected;
}

// SelectAll also flags empty slots, so presence is tested along with the flag.
int CCardLayout::GetSelectedCount(int nPos) const {
  if (!IsValidPos(nPos)) return 0;
  int n = 0;
  for (int j = 0; j < LAYOUT_SLOTS; j++)
    if (m_aHand[nPos][j].bPresent && m_aHand[nPos][j].bSelected) n++;
  return n;
}

int CCardLayout::GetSelectedCards(int nPos, int* pOut) const {
  ClearCardList(pOut);
  if (!IsValidPos(nPos)) return 0;
  int n = 0;
  for (int j = 0; j < LAYOUT_SLOTS; j++)
    if (m_aHand[nPos][j].bPresent && m_aHand[nPos][j].bSelected) pOut[n++] = m_aHand[nPos][j].nCard;
  return n;
}

int CCardLayout::GetUnselectedCards(int nPos, int* pOut) const {
  ClearCardList(pOut);
  if (!IsValidPos(nPos)) return 0;
  int n = 0;
  for (int j = 0; j < LAYOUT_SLOTS; j++)
    if (m_aHand[nPos][j].bPresent && !m_aHand[nPos][j].bSelected) pOut[n++] = m_aHand[nPos][j].nCard;
  return n;
}

// A sorted hand runs from high to low, so the last card is the lowest.
void CCardLayout::SelectLastCard(int nPos) {
  SelectAll(nPos, FALSE);
  int j = GetLastCardSlot(nPos);
  if (j >= 0) SetSelected(nPos, j, TRUE);
}

// Walks left from the last card and stops at the first other kind, so it relies on equal cards
// lying side by side: a hand ending in 9, 7, 7 gets both sevens selected.
void CCardLayout::SelectSameCards(int nPos) {
  SelectAll(nPos, FALSE);
  int nLast = GetLastCardSlot(nPos);
  if (nLast < 0) return;
  int nCard = m_aHand[nPos][nLast].nCard;
  for (int j = nLast; j >= 0; j--) {
    const CardSlot& s = m_aHand[nPos][j];
    if (!s.bPresent) continue;
    if (!SameKind(s.nCard, nCard)) break;
    SetSelected(nPos, j, TRUE);
  }
}

// Union of the present cards of the bottom hand's slots [nFrom, nTo) in client coordinates.
static BOOL RowRect(const CCardLayout& layout, int nFrom, int nTo, RECT* pRect) {
  // The slot's y already includes the raise, so one selected card lifts the top of the whole
  // rectangle by 14 pixels.
  RECT hand = layout.GetHandRect(3);
  BOOL bAny = FALSE;
  RECT rc = {0, 0, 0, 0};
  for (int j = nFrom; j < nTo; j++) {
    const CardSlot& s = layout.m_aHand[3][j];
    if (!s.bPresent) continue;
    RECT c = {hand.left + s.x, hand.top + s.y, hand.left + s.x + CARD_W, hand.top + s.y + CARD_H};
    if (!bAny) {
      rc = c;
      bAny = TRUE;
    } else {
      rc.left = std::min(rc.left, c.left);
      rc.top = std::min(rc.top, c.top);
      rc.right = std::max(rc.right, c.right);
      rc.bottom = std::max(rc.bottom, c.bottom);
    }
  }
  *pRect = rc;
  return bAny;
}

BOOL CCardLayout::GetFirstRowRect(RECT* pRect) const {
  return RowRect(*this, 0, std::min(m_nCardsPerRow, (int)LAYOUT_SLOTS), pRect);
}

// When one row has room for all 54 slots the range is empty, and the answer is FALSE with a zero
// rectangle.
BOOL CCardLayout::GetSecondRowRect(RECT* pRect) const {
  return RowRect(*this, std::min(m_nCardsPerRow, (int)LAYOUT_SLOTS), LAYOUT_SLOTS, pRect);
}

// Goes from the last slot down because later cards overlap earlier ones. With slot 10 at x 150 and
// slot 11 at 165, x 170 lies in both and gives 11, while 155 gives 10. The second row likewise
// wins over the first.
int CCardLayout::HitTest(int x, int y) const {
  for (int j = LAYOUT_SLOTS - 1; j >= 0; j--) {
    const CardSlot& s = m_aHand[3][j];
    if (!s.bPresent || !s.bHittable) continue;
    if (x >= s.x && x < s.x + CARD_W && y >= s.y && y < s.y + CARD_H) return j;
  }
  return -1;
}

// Gives a zero rectangle for an empty slot or a bad index.
RECT CCardLayout::GetCardRect(int nPos, int nSlot) const {
  RECT rc = {0, 0, 0, 0};
  if (!IsValidPos(nPos) || nSlot < 0 || nSlot >= LAYOUT_SLOTS) return rc;
  const CardSlot& s = m_aHand[nPos][nSlot];
  if (!s.bPresent) return rc;
  RECT hand = GetHandRect(nPos);
  rc.left = hand.left + s.x;
  rc.top = hand.top + s.y;
  rc.right = rc.left + CARD_W;
  rc.bottom = rc.top + CARD_H;
  return rc;
}

// ---- rules questions about the own hand --------------------------------------------------------

BOOL CCardLayout::CheckSelection(int nPos, BOOL bLeading) const {
  if (nPos != 3 || GetSelectedCount(3) == 0) return FALSE;
  int anSel[LAYOUT_SLOTS], anHand[LAYOUT_SLOTS];
  int n = GetSelectedCards(3, anSel);
  GetHandCards(3, anHand);
  int t = GetTrump(), l = GetLevel();
  CRulesCalculator calc;
  if (bLeading) {
    // Type 0 is no valid lead. Type 256 cannot be settled from the selection alone, so it is
    // checked against the whole hand, selected cards included.
    int nType = calc.GetLeadCardType(anSel, LAYOUT_SLOTS, t, l);
    if (nType == 256) return calc.CheckThrowByHand(anSel, anHand, LAYOUT_SLOTS, t, l) ? TRUE : FALSE;
    return nType != 0;
  }
  int k = CountCards(m_anLeadCards);
  // A follow needs exactly as many cards as the lead: 3 cards against a lead of 4 fail here,
  // before the rules are asked, and so does any follow without a lead.
  if (k == 0 || n != k) return FALSE;
  int nClass = calc.GetCardClass(FirstCard(m_anLeadCards), t, l);
  return calc.CheckFollowCards(anHand, LAYOUT_SLOTS, anSel, n, nClass, n, m_anLeadCards, t, l)
             ? TRUE
             : FALSE;
}

// pOut is cleared first, so without a lead the caller gets an empty list along with FALSE.
BOOL CCardLayout::ProposeFollow(int* pOut) const {
  ClearCardList(pOut);
  int nLead = FirstCard(m_anLeadCards);
  if (nLead == -1) return FALSE;
  int anHand[LAYOUT_SLOTS];
  GetHandCards(3, anHand);
  int t = GetTrump(), l = GetLevel();
  CRulesCalculator calc;
  int nClass = calc.GetCardClass(nLead, t, l);
  return calc.SelectFollowCards(anHand, LAYOUT_SLOTS, pOut, nClass, CountCards(m_anLeadCards),
                                m_anLeadCards, t, l) != 0;
}

BOOL CCardLayout::PrepareAutoPlay(BOOL bLeading) {
  if (bLeading) {
    SelectLastCard(3);
  } else {
    int anProposal[LAYOUT_SLOTS];
    // The result can be ignored because the selection made from the list decides the answer below.
    ProposeFollow(anProposal);
    SelectCards(3, anProposal);
  }
  m_pHost->RedrawHand(3);
  return GetSelectedCount(3) > 0;
}

// The delay grows with the position: 3 seconds on the left, 5 on top, 7 on the right.
void CCardLayout::ArmAutoStepTimer(int nPos) {
  if (nPos < 0 || nPos > 2) return;
  if (!(m_pHost->GetGameState().nStatus & STATE_PLAYING)) return;
  m_nAutoStepTimer = m_pHost->SetTimer(AUTO_STEP_TIMER, 3000 + 2000 * nPos);
}

// The zero test makes a repeated stop harmless.
void CCardLayout::StopAutoStepTimer() {
  if (m_nAutoStepTimer == 0) return;
  m_pHost->KillTimer(AUTO_STEP_TIMER);
  m_nAutoStepTimer = 0;
}

void CCardLayout::PlayCardsSound(const int* pIds, UINT nFlags) {
  m_pHost->PlayGameSound(GetPlaySoundId(pIds, GetTrump(), GetLevel()), nFlags | 4);
}

// ---- the own play ------------------------------------------------------------------------------

void CCardLayout::PlaySelectedCards() {
  // Allows four sends: the player's selection and up to three corrections. A fourth correction is
  // still selected but no longer sent; the loop ends and the state is fetched again.
  for (int nTry = 0; nTry <= MAX_PLAY_CORRECTIONS; nTry++) {
    if (!m_pHost->CanPlaySelection()) return;
    m_pHost->EndReview();
    int anSel[LAYOUT_SLOTS];
    int nSel = GetSelectedCards(3, anSel);
    if (nSel == 0) return;
    int anCorrected[LAYOUT_SLOTS];
    ClearCardList(anCorrected);
    int nNext = -1, nLeading = 0;
    if (!m_pHost->SendPlay(anSel, anCorrected, &nNext, &nLeading)) {
      if (CountCards(anCorrected) == 0) {
        m_pHost->RefetchGameState();
        return;
      }
      // The server names the cards to play instead: select and play them.
      SelectCards(3, anCorrected);
      m_pHost->RedrawHand(3);
      m_pHost->PlayGameSound(SOUND_REFUSED, TABLE_SOUND_WAIT);
      continue;
    }
    int nNextPos = ChairToScreen(nNext);
    // Both lists are taken before SetHand, which clears the selection they are read from.
    int anRest[LAYOUT_SLOTS];
    int nRest = GetUnselectedCards(3, anRest);
    // The hand's last cards end the round: the reply names no next chair and the result follows.
    BOOL bRoundEnds = nNext < 0 && nRest == 0;
    // A missing next chair is accepted only with an empty hand: reply -1 with 2 cards left
    // refetches the state, with none left it ends the round. The test comes before the table is
    // changed.
    if (nNextPos < 0 && !bRoundEnds) {
      LogPrintf("Table: the play reply names chair %d as the next; the game state is fetched again",
                nNext);
      m_pHost->RefetchGameState();
      return;
    }
    m_pHost->ShowPlayButton(FALSE);
    SetHand(3, nRest, anRest);
    m_pHost->RedrawHand(3);
    PlayCardsSound(anSel, TABLE_SOUND_ASYNC);
    SetPlayedCards(3, nSel, anSel);
    m_pHost->RedrawPlayed(3);
    if (bRoundEnds) {
      m_pHost->InvalidateBubbles();
      return;
    }
    m_pHost->MoveClockAfterOwnPlay(nNextPos, nLeading != 0);
    // A leading next seat means the trick is complete, and that seat is passed on as its winner.
    // The last trick is copied before its points are collected.
    if (nLeading) {
      CopyPlayedToLastTrick();
      CollectTrickPoints(nNextPos);
    }
    // Asked after the clock has moved: position 3 means the own seat plays next, and the timer of
    // 1000 ms is set only while it still holds cards.
    if (m_pHost->GetClockPosition() == 3 && GetHandCount(3) > 0)
      m_pHost->SetTimer(CLEAR_TRICK_TIMER, CLEAR_TRICK_DELAY);
    m_pHost->InvalidateBubbles();
    return;
  }
  LogPrintf("Table: the play was corrected %d times in a row; the game state is fetched again",
            MAX_PLAY_CORRECTIONS);
  m_pHost->RefetchGameState();
}
