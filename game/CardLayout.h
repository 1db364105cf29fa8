// CCardLayout: the cards of the table as the client shows them: the four hands, the cards of
// the current trick, the last trick, the captured point cards and the deck, where each card
// sits, the order of a sorted hand, the deal, the flights of point cards, the own hand's
// selection and play checks and the trump calls. Pictures and painting belong to the table
// view; this class tells it what to repaint through ICardLayoutHost.
#pragma once

#include "compat/Win32Compat.h"
#include "game/CardLayoutHost.h"
#include "game/SoundPlayerIds.h"

enum {
  LAYOUT_POSITIONS = 4,   // 0 left, 1 top, 2 right, 3 bottom (the own or watched seat)
  LAYOUT_SLOTS = 54,      // slots of a hand, a played area, the last trick, the point cards
  DECK_SLOTS = 216,
  DECK_COLUMN = 108,      // cards of one deck column
  CARD_W = 71,            // a card face or large back
  CARD_H = 96,
  SIDE_BACK_LONG = 68,    // a small back: 68 x 50 on the left and right, 50 x 68 on top
  SIDE_BACK_SHORT = 50,
  CARD_STEP_X = 15,       // bottom hand: cards overlap by all but 15 pixels
  PLAYED_STEP_X = 14,
  HAND_ROW_Y = 14,        // y of the bottom hand's first row, 62 for the second
  HAND_ROW2_Y = 62,
  RAISE_Y = 14,           // a selected card stands this much higher
  FLY_MAX_STEPS = 30,
  DEAL_TIMER = 123,
  DEAL_PERIOD = 100,
  PASS_TIMER = 13,
  AUTO_STEP_TIMER = 11,
  LAST_TRICK_TIMER = 4,
  POINT_CARDS_TIMER = 6,
  REVIEW_PERIOD = 2000,
  CLEAR_TRICK_TIMER = 5,
  CLEAR_TRICK_DELAY = 1000,
  MAX_PLAY_CORRECTIONS = 3,
  CARD_MASK_KEY = 0xFFFF00,
};

// Status bits of the kept game state.
enum { STATE_RUNNING = 0x1, STATE_CALLING = 0x4, STATE_PLAYING = 0x100 };

// One card place.
struct CardSlot {
  int nCard;        // card id; -1 none; face-down placeholders hold 0
  int x, y;         // top-left corner relative to the area's origin
  BOOL bPresent;    // the slot holds a card that is drawn
  BOOL bFaceUp;     // drawn with its face
  BOOL bHittable;   // the mouse can pick it (bottom hand only)
  BOOL bSelected;   // selected for a play
};

// The flight of one captured point card from its played area to the captured-points pane.
struct FlyState {
  int nPos, nSlot;            // played area and slot the card leaves
  int nTarget;                // slot of the pane that receives it
  int nCard;
  int nStep;                  // steps done
  int nSteps;                 // 10, 15, 20 or 30
  int nStartX, nStartY;       // client coordinates at the start
  int nTargetX, nTargetY;     // client coordinates of the pane slot
  RECT arcPath[FLY_MAX_STEPS];  // the card's 71 x 96 rectangle at each step
};

// Faces of the play button: the selection fits, too few cards, too many.
enum { PLAY_FACE_CENTER = 0, PLAY_FACE_SHAO = 1, PLAY_FACE_DUO = 2 };

// ---- free functions on card lists (54 ids, -1 = empty) ----
int CountCards(const int* pIds);
int FirstCard(const int* pIds);
int MakeCardId(int nSuit, int nRank);
void ClearCardList(int* pIds);
// Face picture index 0-53 of a card id: within a suit 0 is the 3, 11 the ace, 12 the 2;
// 52 the small joker, 53 the big one. -1 for an id outside 0-215.
int GetCardImageIndex(int nCard);
// Sort key of a card under trump suit t and level l: higher sorts first.
int GetCardSortKey(int nCard, int t, int l);
// Higher key first: negative when a sorts before b, positive when after, 0 for equal keys.
int CompareCardSortKey(int nCardA, int nCardB, int t, int l);
// The play button's face for a selection of s cards against a lead of k cards.
int ChoosePlayFace(BOOL bLeading, BOOL bValid, int s, int k, int* pnNumber);
// The play sound of a play: four of a kind has its own.
int GetPlaySoundId(const int* pIds, int t, int l);

class CCardLayout {
 public:
  CCardLayout();
  virtual ~CCardLayout();

  void SetHost(ICardLayoutHost* pHost) { m_pHost = pHost; }
  ICardLayoutHost* GetHost() const { return m_pHost; }

  // Screen position of a chair seen from the own chair, -1 for a chair outside 0-3.
  int ChairToScreen(int nChair) const;
  int ScreenToChair(int nPos) const;

  // ---- geometry ----
  void BuildHandGeometry();
  void InitLayers();
  RECT GetHandRect(int nPos) const;
  RECT GetPlayedOrigin(int nPos) const;
  RECT GetDeckRect() const;
  int GetCardsPerRow() const { return m_nCardsPerRow; }
  int GetRows() const { return m_nRows; }
  int GetRowWidth() const { return m_nRowWidth; }
  BOOL TakeRowsChanged();  // answers and clears the one-row switch flag

  // ---- hands ----
  void SetHand(int nPos, int n, const int* pIds);
  int GetHandCount(int nPos) const;
  int GetHandCards(int nPos, int* pOut) const;
  int GetFirstCardSlot(int nPos) const;
  int GetLastCardSlot(int nPos) const;
  void SetHandPresent(int nPos, BOOL bPresent);
  void SetFaceDown(int nPos, BOOL bFaceDown);
  BOOL IsFaceUp(int nPos) const;
  void ReplaceHandIds(int nPos, const int* pIds);
  int GetHandWithout(int nPos, int* pOut, const int* pIds) const;
  void MakeHiddenHand(int nPos, int* pOut, const int* pIds) const;
  void SortHand(int nPos);
  void SortSlotRange(CardSlot* pSlots, int nFirst, int nLast);
  BOOL AreHandsEqual() const;
  void LoadHandsFromGameState();
  void ShowTrickFromGameState();
  void RestoreFromGameState();

  // ---- selection of the bottom hand ----
  void SetSelected(int nPos, int nSlot, BOOL bSelected);
  void SelectAll(int nPos, BOOL bSelected);
  void SelectCards(int nPos, const int* pIds);
  BOOL IsSelected(int nPos, int nSlot) const;
  int GetSelectedCount(int nPos) const;
  int GetSelectedCards(int nPos, int* pOut) const;
  int GetUnselectedCards(int nPos, int* pOut) const;
  void SelectLastCard(int nPos);
  void SelectSameCards(int nPos);
  BOOL GetFirstRowRect(RECT* pRect) const;
  BOOL GetSecondRowRect(RECT* pRect) const;
  int HitTest(int x, int y) const;       // relative to the bottom hand rectangle
  RECT GetCardRect(int nPos, int nSlot) const;

  // ---- played cards ----
  void SetPlayedCards(int nPos, int n, const int* pIds);
  void ClearPlayed(int nPos);
  int GetPlayedCount(int nPos) const;
  RECT GetPlayedRect(int nPos) const;
  void ClearOtherPlayed(int nPos);
  void ShowCallCards(int nPos, int nCard, int n);
  void SetLeadCards(const int* pIds, int n);
  const int* GetLeadCards() const { return m_anLeadCards; }
  void CopyPlayedToLastTrick();
  // The cards of a played area are drawn with their backs (other seats' calls while calling).
  BOOL IsPlayedHidden(int nPos) const;

  // ---- play checks (rules calculator under the kept trump suit and level) ----
  BOOL CheckSelection(int nPos, BOOL bLeading) const;
  BOOL ProposeFollow(int* pOut) const;
  // Selects the automatic play of the own seat: the lowest card when leading, else the
  // rules' follow. Answers whether anything is selected.
  BOOL PrepareAutoPlay(BOOL bLeading);
  // Another seat's clock ran out at position nPos: arms timer 11 during card play.
  void ArmAutoStepTimer(int nPos);
  void StopAutoStepTimer();
  BOOL IsAutoStepArmed() const { return m_nAutoStepTimer != 0; }
  void PlayCardsSound(const int* pIds, UINT nFlags);
  // Plays the own selection: sends it, plays the server's corrections (at most
  // MAX_PLAY_CORRECTIONS in a row), refetches the game state when the play is refused without
  // one, and lays the table out for the accepted play.
  void PlaySelectedCards();

  // ---- trump calls ----
  BOOL IsLevelCard(int nCard) const;
  int FindLevelCard(int nPos, int nSuit) const;
  int CountSameCards(int nPos, int nCard) const;
  BOOL CanCall(int nCard, int n) const;
  void UpdateCallButtons();
  BOOL OnCardDealt(int nCard);
  // The own call of a suit (the call buttons); TRUE when the call was sent and accepted.
  BOOL CallTrump(int nSuit);
  void ShowCurrentCall();
  void EndCallPhase();
  void OnPassTimer();
  void CancelPass();  // no automatic pass follows any more
  BOOL IsPassArmed() const { return m_nPassTimer != 0; }

  // ---- deck and deal ----
  void InitDeck();
  void FillDeck();
  void ResetDeck();
  void ClearDeck();
  void StartRoundLayout();
  void StartDeal();
  void DealStep();
  void FinishDeal();
  void LayDownRestOfDeal();  // the cards still to come are laid down at once
  BOOL IsDealing() const { return m_nDealTimer != 0; }
  int GetDealt() const { return m_nDealt; }

  // ---- flights and reviews ----
  void CollectTrickPoints(int nWinnerPos);
  BOOL FlyPointCard(int nPos, int nSlot, int nCard);  // TRUE when the card flew
  void BuildFlyPath();
  BOOL FlyStep();   // FALSE once the card has landed
  const FlyState& GetFlyState() const { return m_fly; }
  void CollectPointCards(int nChair);
  void SetPointCards(int nPos, const int* pIds);
  void ShowLastTrickLayer();
  void ShowPointCardsLayer();

  // The layers, by position.
  CardSlot m_aHand[LAYOUT_POSITIONS][LAYOUT_SLOTS];
  CardSlot m_aPlayed[LAYOUT_POSITIONS][LAYOUT_SLOTS];
  CardSlot m_aLastTrick[LAYOUT_POSITIONS][LAYOUT_SLOTS];
  CardSlot m_aPointCards[LAYOUT_POSITIONS][LAYOUT_SLOTS];
  CardSlot m_aDeck[DECK_SLOTS];

 protected:
  int GetTrump() const;
  int GetLevel() const;
  BOOL IsLookOn() const;
  void ShowReviewLayer(CardSlot (*pLayer)[LAYOUT_SLOTS], UINT nTimer);
  void PlaceRowSlots(int nDx);
  void AdvanceDealPosition();
  void StopDeal();
  static BOOL IsValidPos(int nPos) { return nPos >= 0 && nPos < LAYOUT_POSITIONS; }

  ICardLayoutHost* m_pHost;
  int m_nDealSlot;
  int m_nDealPos;
  int m_nDealTimer;
  int m_nDealt;
  FlyState m_fly;
  int m_anLeadCards[LAYOUT_SLOTS];
  int m_nAutoStepTimer;
  int m_nPassTimer;
  int m_nCardsPerRow;
  int m_nRows;
  int m_nRowWidth;
  BOOL m_bRowsChanged;
};
