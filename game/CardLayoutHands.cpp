// Card layout: the four hands: laying out, sorting, counting, and rebuilding them from the
// kept game state.
#include <algorithm>

#include "game/CardLayout.h"
#include "net/DailyLog.h"
#include "rules/Cards.h"

// Fills, counts, sorts and rebuilds the four hands, each a row of 54 slots in m_aHand. SetHand
// writes a hand centred among the slots, and the readers walk the slots whose bPresent is set.
// Restoring a table shows the trick first, then lays every hand down as face-down placeholders,
// and last overwrites position 3 with the player's own sorted cards. A watcher keeps the
// placeholders at all four positions.
static int ClampCount(int n) { return n < 0 ? 0 : (n > LAYOUT_SLOTS ? LAYOUT_SLOTS : n); }

// Moves all slots to the first row, so the index alone gives x: slot 10 with nDx 7 stands at 157.
void CCardLayout::PlaceRowSlots(int nDx) {
  for (int j = 0; j < LAYOUT_SLOTS; j++) {
    m_aHand[3][j].x = CARD_STEP_X * j + nDx;
    m_aHand[3][j].y = HAND_ROW_Y;
  }
}

// n only decides the row layout and the first slot; the ids in pIds decide how many slots are
// filled, so n has to be their count. bFaceUp is left as it was, which is why callers set the
// facing separately.
void CCardLayout::SetHand(int nPos, int n, const int* pIds) {
  if (!IsValidPos(nPos)) return;
  n = ClampCount(n);
  CardSlot* pHand = m_aHand[nPos];
  for (int j = 0; j < LAYOUT_SLOTS; j++) {
    SetSelected(nPos, j, FALSE);
    pHand[j].bPresent = FALSE;
    pHand[j].nCard = -1;
  }
  int nStart = 0;
  if (nPos != 3) {
    // Centres in whole slots: 20 cards give (54 - 20) / 2 = 17 and fill slots 17 to 36.
    nStart = (LAYOUT_SLOTS - n) / 2;
  } else if (m_nRows == 2) {
    // A hand still too long for one row keeps the two-row places and starts at slot 0.
    if (n <= m_nCardsPerRow) {
      // The hand fits into one row from now on; the play button follows the hand's top.
      m_nRows = 1;
      m_bRowsChanged = TRUE;
      PlaceRowSlots(0);
      RECT hand = GetHandRect(3);
      int w = m_pHost->GetTableWidth();
      RECT rcPlay = {w / 2 - 40, hand.top - 38, w / 2 + 40, hand.top - 8};
      m_pHost->MovePlayButton(rcPlay);
      nStart = (m_nCardsPerRow - n) / 2;
    }
  } else {
    // Centring by whole slots can lose half a slot for an odd count, and 7 pixels is about half of
    // the 15-pixel step. A hand longer than the row starts at slot 0.
    PlaceRowSlots((n & 1) ? 7 : 0);
    nStart = std::max(0, (m_nCardsPerRow - n) / 2);
  }
  int s = nStart;
  for (int i = 0; i < LAYOUT_SLOTS && s < LAYOUT_SLOTS; i++) {
    if (pIds[i] == -1) continue;
    pHand[s].nCard = pIds[i];
    pHand[s].bPresent = TRUE;
    s++;
  }
}

int CCardLayout::GetHandCount(int nPos) const {
  if (!IsValidPos(nPos)) return 0;
  int n = 0;
  for (int j = 0; j < LAYOUT_SLOTS; j++)
    if (m_aHand[nPos][j].bPresent) n++;
  return n;
}

int CCardLayout::GetHandCards(int nPos, int* pOut) const {
  ClearCardList(pOut);
  if (!IsValidPos(nPos)) return 0;
  int n = 0;
  for (int j = 0; j < LAYOUT_SLOTS; j++)
    if (m_aHand[nPos][j].bPresent) pOut[n++] = m_aHand[nPos][j].nCard;
  return n;
}

int CCardLayout::GetFirstCardSlot(int nPos) const {
  if (!IsValidPos(nPos)) return -1;
  for (int j = 0; j < LAYOUT_SLOTS; j++)
    if (m_aHand[nPos][j].bPresent) return j;
  return -1;
}

int CCardLayout::GetLastCardSlot(int nPos) const {
  if (!IsValidPos(nPos)) return -1;
  for (int j = LAYOUT_SLOTS - 1; j >= 0; j--)
    if (m_aHand[nPos][j].bPresent) return j;
  return -1;
}

void CCardLayout::SetHandPresent(int nPos, BOOL bPresent) {
  if (!IsValidPos(nPos)) return;
  for (int j = 0; j < LAYOUT_SLOTS; j++) m_aHand[nPos][j].bPresent = bPresent;
}

void CCardLayout::SetFaceDown(int nPos, BOOL bFaceDown) {
  if (!IsValidPos(nPos)) return;
  for (int j = 0; j < LAYOUT_SLOTS; j++) m_aHand[nPos][j].bFaceUp = !bFaceDown;
}

// The first present card answers for the whole hand; an empty hand counts as not face up.
BOOL CCardLayout::IsFaceUp(int nPos) const {
  int j = GetFirstCardSlot(nPos);
  return j >= 0 && m_aHand[nPos][j].bFaceUp;
}

// Swaps ids under an unchanged picture: presence, facing and places stay, and the new ids run on
// from the first present slot. An empty hand stays untouched.
void CCardLayout::ReplaceHandIds(int nPos, const int* pIds) {
  int nFirst = GetFirstCardSlot(nPos);
  if (nFirst < 0) return;
  for (int j = 0; j < LAYOUT_SLOTS; j++) m_aHand[nPos][j].nCard = -1;
  int s = nFirst;
  for (int i = 0; i < LAYOUT_SLOTS && s < LAYOUT_SLOTS; i++)
    if (pIds[i] != -1) m_aHand[nPos][s++].nCard = pIds[i];
}

// Each id of the list takes one entry out of the hand.
int CCardLayout::GetHandWithout(int nPos, int* pOut, const int* pIds) const {
  ClearCardList(pOut);
  if (!IsValidPos(nPos)) return 0;
  // Works on a copy so that a used id can be struck out: a hand of 5, 5, 9 without a single 5
  // leaves 5, 9.
  int anLeft[LAYOUT_SLOTS];
  for (int i = 0; i < LAYOUT_SLOTS; i++) anLeft[i] = pIds[i];
  int n = 0;
  for (int j = 0; j < LAYOUT_SLOTS; j++) {
    const CardSlot& s = m_aHand[nPos][j];
    if (!s.bPresent) continue;
    int* pHit = std::find(anLeft, anLeft + LAYOUT_SLOTS, s.nCard);
    if (s.nCard != -1 && pHit != anLeft + LAYOUT_SLOTS) {
      *pHit = -1;
      continue;
    }
    pOut[n++] = s.nCard;
  }
  return n;
}

// Yields one placeholder 0 per card that remains: 20 cards less a list of 3 give 17. A list longer
// than the hand gives an empty result.
void CCardLayout::MakeHiddenHand(int nPos, int* pOut, const int* pIds) const {
  ClearCardList(pOut);
  int n = GetHandCount(nPos) - CountCards(pIds);
  for (int i = 0; i < n && i < LAYOUT_SLOTS; i++) pOut[i] = 0;
}

void CCardLayout::SortSlotRange(CardSlot* pSlots, int nFirst, int nLast) {
  // Also ends the call for an empty hand, whose first and last slots are both -1, and for a single
  // card.
  if (nFirst < 0 || nLast >= LAYOUT_SLOTS || nFirst >= nLast) return;
  int t = GetTrump(), l = GetLevel();
  int anIds[LAYOUT_SLOTS];
  int n = nLast - nFirst + 1;
  for (int i = 0; i < n; i++) anIds[i] = pSlots[nFirst + i].nCard;
  std::stable_sort(anIds, anIds + n,
                   [t, l](int a, int b) { return CompareCardSortKey(a, b, t, l) < 0; });
  // Only ids move between slots. Selection, facing and place stay with the slot, so a selection
  // made before sorting would then mark other cards.
  for (int i = 0; i < n; i++) pSlots[nFirst + i].nCard = anIds[i];
}

void CCardLayout::SortHand(int nPos) {
  if (!IsValidPos(nPos)) return;
  SortSlotRange(m_aHand[nPos], GetFirstCardSlot(nPos), GetLastCardSlot(nPos));
}

BOOL CCardLayout::AreHandsEqual() const {
  int n = GetHandCount(3);
  return GetHandCount(0) == n && GetHandCount(1) == n && GetHandCount(2) == n;
}

void CCardLayout::LoadHandsFromGameState() {
  const GameStateRecord& st = m_pHost->GetGameState();
  for (int c = 0; c < 4; c++) {
    int nPos = ChairToScreen(c);
    if (nPos < 0) continue;
    int n = st.anHandCount[c];
    if (n < 0 || n > LAYOUT_SLOTS) {
      LogPrintf("Table: hand count %d of chair %d in the game state is out of range", n, c);
      n = ClampCount(n);
    }
    int anHidden[LAYOUT_SLOTS];
    ClearCardList(anHidden);
    for (int i = 0; i < n; i++) anHidden[i] = 0;
    SetHand(nPos, n, anHidden);
    SetFaceDown(nPos, TRUE);
  }
  if (!IsLookOn()) {
    int m = m_pHost->GetOwnChair();
    // The chair indexes anHandCount below, so it is checked first.
    if (m < 0 || m > 3) return;
    int anHand[LAYOUT_SLOTS];
    for (int i = 0; i < LAYOUT_SLOTS; i++) {
      int id = st.anHand[i];
      // Ids outside the card range become -1, which SetHand skips.
      anHand[i] = (id >= 0 && id < TOTAL_CARDS) ? id : -1;
    }
    SetHand(3, st.anHandCount[m], anHand);
    SortHand(3);
    SetFaceDown(3, FALSE);
  }
}

void CCardLayout::ShowTrickFromGameState() {
  const GameStateRecord& st = m_pHost->GetGameState();
  int nPlays = st.nTrickPlays;
  if (nPlays < 0 || nPlays > RECORD_CHAIRS) {
    LogPrintf("Table: %d trick plays in the game state; at most %d are shown", nPlays,
              RECORD_CHAIRS);
    nPlays = nPlays < 0 ? 0 : RECORD_CHAIRS;
  }
  // Without this, a lead kept from an earlier trick would still be followed by the play checks.
  if (nPlays == 0) ClearCardList(m_anLeadCards);
  for (int i = 0; i < nPlays; i++) {
    int anIds[LAYOUT_SLOTS];
    for (int j = 0; j < LAYOUT_SLOTS; j++) {
      int id = st.anTrickCards[i][j];
      anIds[j] = (id >= 0 && id < TOTAL_CARDS) ? id : -1;
    }
    // The first play of the trick is the lead that later selections are measured against.
    if (i == 0) SetLeadCards(anIds, LAYOUT_SLOTS);
    SetPlayedCards(ChairToScreen(st.anTrickChair[i]), CountCards(anIds), anIds);
  }
}

void CCardLayout::RestoreFromGameState() {
  const GameStateRecord& st = m_pHost->GetGameState();
  if (st.nStatus != 0) m_pHost->SetRoundRunning(TRUE);
  ShowTrickFromGameState();
  LoadHandsFromGameState();
  if (st.nStatus == 0) {
    InitDeck();
    FillDeck();
    return;
  }
  // Calling returns before the play button is considered, so a restored call phase never shows it.
  // The request with count 0 is a pass.
  if (st.nStatus & STATE_CALLING) {
    ResetDeck();
    if (!IsLookOn()) m_pHost->SendCallTrump(0, -1, 0);
    m_pHost->ShowReviewButtons(TABLE_SW_SHOW);
    return;
  }
  if (ChairToScreen(st.nActiveChair) == 3 && !IsLookOn()) m_pHost->ShowPlayButton(TRUE);
  m_pHost->ShowReviewButtons(TABLE_SW_SHOW);
}
