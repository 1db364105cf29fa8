// Card layout: construction, chair mapping, geometry of hands and played areas, card lists,
// sort order and the played areas.
#include "game/CardLayout.h"

#include <string.h>

#include <algorithm>

#include "net/DailyLog.h"
#include "rules/Cards.h"
#include "rules/VornLogic.h"

// ---- card lists ------------------------------------------------------------------------------

int CountCards(const int* pIds) {
  // A list has LAYOUT_SLOTS entries, with -1 for an empty one. Gaps may occur anywhere, so the
  // whole list is scanned.
  int n = 0;
  for (int i = 0; i < LAYOUT_SLOTS; i++)
    if (pIds[i] != -1) n++;
  return n;
}

int FirstCard(const int* pIds) {
  for (int i = 0; i < LAYOUT_SLOTS; i++)
    if (pIds[i] != -1) return pIds[i];
  return -1;
}

// Each suit owns 52 consecutive ids, four runs of 13 ranks, and this returns the one in the first
// run: suit 1, rank 3 gives 54.
int MakeCardId(int nSuit, int nRank) { return nSuit * 52 + nRank - 1; }

void ClearCardList(int* pIds) {
  for (int i = 0; i < LAYOUT_SLOTS; i++) pIds[i] = -1;
}

int GetCardImageIndex(int nCard) {
  if (nCard < 0 || nCard >= TOTAL_CARDS) return -1;
  if (nCard >= SUITED_CARDS) return 52 + (nCard & 1);
  // The four copies of a card share one picture, and the first rank of a suit comes last in its
  // 13. Id 54 gives 13 + (2 + 12) % 13 = 14, while id 0 gives 12.
  return (nCard / 52) * 13 + (nCard % 13 + 12) % 13;
}

// Order of the suits below the trump suit: the trump suit always highest.
static int SuitOrder(int nSuit, int t) {
  static const int s_aanOrder[4][4] = {{3, 0, 1, 2}, {0, 3, 2, 1}, {1, 0, 3, 2}, {0, 1, 2, 3}};
  // With no valid trump suit every suit gets 0, so equal ranks of different suits get equal sort
  // keys.
  if (t < 0 || t > 3 || nSuit < 0 || nSuit > 3) return 0;
  return s_aanOrder[t][nSuit];
}

int GetCardSortKey(int nCard, int t, int l) {
  // Cards without a suit are handled first, since the division into suit and rank below does not
  // apply to them.
  if (nCard >= SUITED_CARDS && nCard < TOTAL_CARDS) return (nCard & 1) ? 100 : 99;
  if (nCard < 0 || nCard >= TOTAL_CARDS) return -1;
  int s = nCard / 52;
  int r = nCard % 13 + 1;
  // Level cards take 95 to 98 and twos 91 to 94, the trump suit's highest in each. The level is
  // tested first, so when the level is two, the twos count as level cards.
  if (r == l) return s == t ? 98 : 95 + SuitOrder(s, t);
  if (r == RANK_TWO) return s == t ? 94 : 91 + SuitOrder(s, t);
  // The factor 14 exceeds the highest rank, 13, so suits never overlap. A plain trump card of rank
  // 5 gets 3 * 14 + 5 = 47; the largest plain key is 55, below the twos.
  return SuitOrder(s, t) * 14 + r;
}

int CompareCardSortKey(int nCardA, int nCardB, int t, int l) {
  // B minus A sorts downwards: keys 100 and 47 give -53, which puts card A first.
  return GetCardSortKey(nCardB, t, l) - GetCardSortKey(nCardA, t, l);
}

int ChoosePlayFace(BOOL bLeading, BOOL bValid, int s, int k, int* pnNumber) {
  *pnNumber = 0;
  // An invalid choice with matching counts also gets the centre face, as there is no difference to
  // show. Otherwise s = 3, k = 5 gives PLAY_FACE_SHAO with 2, and s = 7, k = 5 gives PLAY_FACE_DUO
  // with 2.
  if (bLeading || bValid || s == k) return PLAY_FACE_CENTER;
  if (s < k) {
    *pnNumber = k - s;
    return PLAY_FACE_SHAO;
  }
  *pnNumber = s - k;
  return PLAY_FACE_DUO;
}

int GetPlaySoundId(const int* pIds, int t, int l) {
  CRulesCalculator calc;
  return calc.GetCardType(pIds, LAYOUT_SLOTS, t, l) == 8 ? SOUND_FOUR_OF_A_KIND : SOUND_PLAY;
}

// ---- construction and mapping ----------------------------------------------------------------

static void ClearSlots(CardSlot* pSlots, int n) {
  for (int i = 0; i < n; i++) {
    pSlots[i] = CardSlot();
    // Id 0 is a real card, so an empty slot needs -1. The reset above also wipes the slot's
    // position.
    pSlots[i].nCard = -1;
  }
}

// The host pointer starts null, and the mapping and geometry methods use it unchecked, so it has
// to be set before they are called. Until BuildHandGeometry runs, the hand counts as one row, 54 *
// 15 + 56 = 866 wide.
CCardLayout::CCardLayout()
    : m_pHost(nullptr), m_nDealSlot(0), m_nDealPos(0), m_nDealTimer(0), m_nDealt(0),
      m_nAutoStepTimer(0), m_nPassTimer(0), m_nCardsPerRow(54), m_nRows(1), m_nRowWidth(54 * 15 + 56),
      m_bRowsChanged(FALSE) {
  for (int p = 0; p < LAYOUT_POSITIONS; p++) {
    ClearSlots(m_aHand[p], LAYOUT_SLOTS);
    ClearSlots(m_aPlayed[p], LAYOUT_SLOTS);
    ClearSlots(m_aLastTrick[p], LAYOUT_SLOTS);
    ClearSlots(m_aPointCards[p], LAYOUT_SLOTS);
  }
  ClearSlots(m_aDeck, DECK_SLOTS);
  memset(&m_fly, 0, sizeof(m_fly));
  ClearCardList(m_anLeadCards);
}

CCardLayout::~CCardLayout() {}

int CCardLayout::ChairToScreen(int nChair) const {
  int m = m_pHost->GetOwnChair();
  if (nChair < 0 || nChair > 3 || m < 0 || m > 3) return -1;
  // The own chair lands on position 3 and the next one on 0. Adding 7 keeps the sum from going
  // negative: chair 0 seen from chair 3 gives 4 % 4 = 0.
  return (nChair - m + 7) % 4;
}

int CCardLayout::ScreenToChair(int nPos) const {
  int m = m_pHost->GetOwnChair();
  if (!IsValidPos(nPos) || m < 0 || m > 3) return -1;
  // Inverse of ChairToScreen: from own chair 3, position 0 gives 4 % 4 = 0.
  return (m + nPos + 1) % 4;
}

int CCardLayout::GetTrump() const { return m_pHost->GetGameState().nTrumpSuit; }
int CCardLayout::GetLevel() const { return m_pHost->GetGameState().nLevel; }
BOOL CCardLayout::IsLookOn() const { return m_pHost->IsLookOn(); }

// ---- geometry --------------------------------------------------------------------------------

void CCardLayout::BuildHandGeometry() {
  int w = m_pHost->GetTableWidth();
  m_nCardsPerRow = (w - CARD_W) / CARD_STEP_X;
  if (m_pHost->IsSmallScreen()) m_nCardsPerRow -= 2;
  // Either all slots fit in one row or the hand is split in two; the lower bound of 1 keeps a very
  // narrow table from giving an empty first row.
  if (m_nCardsPerRow >= LAYOUT_SLOTS) {
    m_nCardsPerRow = LAYOUT_SLOTS;
    m_nRows = 1;
  } else {
    if (m_nCardsPerRow < 1) m_nCardsPerRow = 1;
    m_nRows = 2;
  }
  m_nRowWidth = m_nCardsPerRow * CARD_STEP_X + 56;
  m_bRowsChanged = FALSE;
  BOOL bLookOn = IsLookOn();
  // This empties the hands as well as their positions, so the cards have to be put in again
  // afterwards.
  for (int p = 0; p < LAYOUT_POSITIONS; p++) ClearSlots(m_aHand[p], LAYOUT_SLOTS);
  for (int j = 0; j < LAYOUT_SLOTS; j++) {
    m_aHand[0][j].x = 0;
    m_aHand[0][j].y = 2 * j;
    // Positions 1 and 2 run backwards: slot 0 lies at offset 106 and slot 53 at 0.
    m_aHand[1][j].x = 2 * (53 - j);
    m_aHand[1][j].y = 0;
    m_aHand[2][j].x = 0;
    m_aHand[2][j].y = 2 * (53 - j);
    CardSlot& s = m_aHand[3][j];
    if (j < m_nCardsPerRow) {
      s.x = CARD_STEP_X * j;
      s.y = HAND_ROW_Y;
    } else {
      s.x = CARD_STEP_X * (j - m_nCardsPerRow);
      s.y = HAND_ROW2_Y;
    }
    // Only the bottom hand reacts to hits, and it lies face down for an onlooker.
    s.bHittable = TRUE;
    s.bFaceUp = !bLookOn;
  }
}

void CCardLayout::InitLayers() {
  for (int p = 0; p < LAYOUT_POSITIONS; p++) {
    CardSlot* apLayers[3] = {m_aPlayed[p], m_aLastTrick[p], m_aPointCards[p]};
    for (CardSlot* pLayer : apLayers) {
      ClearSlots(pLayer, LAYOUT_SLOTS);
      for (int j = 0; j < LAYOUT_SLOTS; j++) {
        // Position 2 grows leftwards from 742, so its first card lies at the right end of the
        // area, towards that player's hand.
        pLayer[j].x = p == 2 ? 742 - PLAYED_STEP_X * j : PLAYED_STEP_X * j;
        pLayer[j].y = 0;
        pLayer[j].bFaceUp = TRUE;
      }
    }
  }
}

static RECT MakeRect(int l, int t, int r, int b) {
  RECT rc = {l, t, r, b};
  return rc;
}

RECT CCardLayout::GetHandRect(int nPos) const {
  int w = m_pHost->GetTableWidth(), h = m_pHost->GetTableHeight();
  switch (nPos) {
    case 0: return MakeRect(26, h / 2 - 98, 94, h / 2 + 58);
    case 1: return MakeRect(w / 2 - 78, 26, w / 2 + 78, 94);
    case 2: return MakeRect(w - 94, h / 2 - 98, w - 26, h / 2 + 58);
    case 3: {
      int l = w / 2 - m_nRowWidth / 2;
      // Centred and anchored 26 pixels above the bottom edge, so a second row grows upwards. A
      // width of 866 on a 1000-pixel table spans 67 to 933.
      return MakeRect(l, h - 26 - (m_nRows == 1 ? 110 : 158), l + m_nRowWidth, h - 26);
    }
  }
  return MakeRect(0, 0, 0, 0);
}

RECT CCardLayout::GetPlayedOrigin(int nPos) const {
  int w = m_pHost->GetTableWidth(), h = m_pHost->GetTableHeight();
  switch (nPos) {
    case 0: return MakeRect(104, h / 2 - 68, 917, h / 2 + 28);
    case 1: return MakeRect(w / 2 - 406, 104, w / 2 + 407, 200);
    case 2: return MakeRect(w - 917, h / 2 - 68, w - 104, h / 2 + 28);
    case 3:
      if (m_nRows == 1) return MakeRect(w / 2 - 406, h - 284, w / 2 + 407, h - 148);
      return MakeRect(w / 2 - 406, h - 292, w / 2 + 407, h - 196);
  }
  return MakeRect(0, 0, 0, 0);
}

RECT CCardLayout::GetDeckRect() const {
  int w = m_pHost->GetTableWidth(), h = m_pHost->GetTableHeight();
  return MakeRect(w / 2 - 54, h / 2 - 80, w / 2 + 54, h / 2 + 41);
}

BOOL CCardLayout::TakeRowsChanged() {
  // Reading the flag clears it, so each change is reported once.
  BOOL b = m_bRowsChanged;
  m_bRowsChanged = FALSE;
  return b;
}

// ---- played areas ----------------------------------------------------------------------------

void CCardLayout::SetPlayedCards(int nPos, int n, const int* pIds) {
  if (!IsValidPos(nPos)) return;
  ClearPlayed(nPos);
  if (n < 0) n = 0;
  if (n > LAYOUT_SLOTS) n = LAYOUT_SLOTS;
  // Positions 1 and 3 are centred: 4 cards in 54 slots start at slot 25. n serves only this; the
  // loop reads the whole list, so pIds must have LAYOUT_SLOTS entries.
  int s = (nPos == 1 || nPos == 3) ? (LAYOUT_SLOTS - n) / 2 : 0;
  for (int i = 0; i < LAYOUT_SLOTS && s < LAYOUT_SLOTS; i++) {
    if (pIds[i] == -1) continue;
    CardSlot& slot = m_aPlayed[nPos][s++];
    slot.nCard = pIds[i];
    slot.bPresent = TRUE;
    // Set again each time, because ShowCallCards may have left this slot face down.
    slot.bFaceUp = TRUE;
  }
}

void CCardLayout::ClearPlayed(int nPos) {
  if (!IsValidPos(nPos)) return;
  for (int j = 0; j < LAYOUT_SLOTS; j++) {
    // Only the card and its presence are reset. ClearSlots would also wipe the x and y that
    // InitLayers gave the slot.
    m_aPlayed[nPos][j].nCard = -1;
    m_aPlayed[nPos][j].bPresent = FALSE;
  }
}

int CCardLayout::GetPlayedCount(int nPos) const {
  if (!IsValidPos(nPos)) return 0;
  int n = 0;
  for (int j = 0; j < LAYOUT_SLOTS; j++)
    if (m_aPlayed[nPos][j].bPresent) n++;
  return n;
}

static void UnionInto(RECT& rc, BOOL& bAny, const RECT& add) {
  // The first rectangle is taken as it is; merging it with the initial zeros would stretch the
  // result to the table's corner.
  if (!bAny) {
    rc = add;
    bAny = TRUE;
    return;
  }
  rc.left = std::min(rc.left, add.left);
  rc.top = std::min(rc.top, add.top);
  rc.right = std::max(rc.right, add.right);
  rc.bottom = std::max(rc.bottom, add.bottom);
}

RECT CCardLayout::GetPlayedRect(int nPos) const {
  RECT rc = MakeRect(0, 0, 0, 0);
  if (!IsValidPos(nPos)) return rc;
  RECT o = GetPlayedOrigin(nPos);
  BOOL bAny = FALSE;
  for (int j = 0; j < LAYOUT_SLOTS; j++) {
    const CardSlot& s = m_aPlayed[nPos][j];
    if (!s.bPresent) continue;
    UnionInto(rc, bAny, MakeRect(o.left + s.x, o.top + s.y, o.left + s.x + CARD_W,
                                 o.top + s.y + CARD_H));
  }
  return rc;
}

void CCardLayout::ClearOtherPlayed(int nPos) {
  for (int p = 0; p < LAYOUT_POSITIONS; p++) {
    if (p == nPos || GetPlayedCount(p) == 0) continue;
    // Called while the cards are still present: after ClearPlayed, GetPlayedRect would return an
    // empty rectangle.
    m_pHost->ErasePlayed(p);
    ClearPlayed(p);
  }
}

void CCardLayout::ShowCallCards(int nPos, int nCard, int n) {
  if (!IsValidPos(nPos)) return;
  if (n < 0) n = 0;
  if (n > LAYOUT_SLOTS) n = LAYOUT_SLOTS;
  // A known card is shown as n face-up copies; a negative id shows n backs instead.
  if (nCard >= 0) {
    int anIds[LAYOUT_SLOTS];
    ClearCardList(anIds);
    for (int i = 0; i < n; i++) anIds[i] = nCard;
    SetPlayedCards(nPos, n, anIds);
  } else {
    ClearPlayed(nPos);
    int s = (nPos == 1 || nPos == 3) ? (LAYOUT_SLOTS - n) / 2 : 0;
    for (int i = 0; i < n; i++) {
      CardSlot& slot = m_aPlayed[nPos][s + i];
      // Any id other than -1 marks the slot as occupied; the face stays hidden through bFaceUp.
      slot.nCard = 0;
      slot.bPresent = TRUE;
      slot.bFaceUp = FALSE;
    }
  }
  m_pHost->RedrawPlayed(nPos);
}

void CCardLayout::SetLeadCards(const int* pIds, int n) {
  ClearCardList(m_anLeadCards);
  int k = 0;
  // n limits the entries read, not the cards found. Gaps are closed up, and the rest of the list
  // stays -1.
  for (int i = 0; i < n && i < LAYOUT_SLOTS; i++)
    if (pIds[i] != -1) m_anLeadCards[k++] = pIds[i];
}

// Copies all positions at once, slot coordinates included, so the cards of the last trick keep
// their places.
void CCardLayout::CopyPlayedToLastTrick() { memcpy(m_aLastTrick, m_aPlayed, sizeof(m_aPlayed)); }

BOOL CCardLayout::IsPlayedHidden(int nPos) const {
  if (!(m_pHost->GetGameState().nStatus & STATE_CALLING)) return FALSE;
  // During calling, a player sees only the bottom area's cards, and an onlooker sees none.
  return nPos != 3 || IsLookOn();
}
