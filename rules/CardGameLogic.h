// CCardGameLogic: cards, deck, hands, bids and points on top of the table logic.
#pragma once

#include "rules/CardRecord.h"
#include "rules/GameLogic.h"

// Holds the card state of a round and declares the operations on it. A card is addressed by id, by
// its position in m_aDeck, or by kind, the index into the count vectors; GetCardIndex, GetCardId
// and CardKindOf translate between them. A deck record carries the card's state and owner, while
// m_aanHandCounts keeps the holdings as numbers per chair and kind, so moving a card means
// updating both. The card operations are virtual, so a derived game can replace a single rule and
// calls made from this class reach the replacement.
const int TRACTOR_TABLE_SIZE = 16;

// The data members are public, so code that writes a card's state or owner directly must adjust
// the hand counts itself; GiveCard and RemovePlayedCards do both.
class CCardGameLogic : public CGameLogic {
 public:
  CCardGameLogic(int nTableId, int nTableNo, int nLevelUnit, int nChairs, DWORD dwOption,
                 int nTableSetting, int nChairQuotaLimit, int nTotalCards, int nPacks,
                 int nHandSize, int nBottomCards, int nKindLength, int nValuesPerSuit,
                 int nKindLength2, const int* pTractorTable, int nThrowWait, int nAutoPlayLimit,
                 int nEntrustWait, int nRisingWinBid, int nFallingWinBid, int nDefaultBid);
  ~CCardGameLogic() override;

  int ResetData(BOOL bAll) override;

  // Card model: suit, value (rank), kind and points of a card id; count vectors.
  virtual int CountByKind(const int* pIds, int n, int* pCounts);
  virtual int GroupByKind(const int* pCounts, const int* pIds, int n, int* pOut);
  virtual int GetCardKind(int nId);
  virtual int CountKindsUsed(const int* pCounts);
  virtual int CountKindsUsed2(const int* pCounts);
  virtual int SumKindCounts(const int* pCounts);
  virtual int SumKindCounts2(const int* pCounts);
  virtual int FirstKindUsed(const int* pCounts);
  virtual int FirstKindUsed2(const int* pCounts);
  virtual int GetSuit(int nId);
  virtual int GetValue(int nId);
  virtual BOOL EqualIgnoringBits(DWORD dwA, DWORD dwB, DWORD dwMask);
  virtual int CardHookA();
  virtual int CardHookB();
  // Leaving out n promises a list of 64 entries, so a shorter array needs its length passed.
  virtual int GetCardsPoints(const int* pIds, int n = PLAY_BUFFER);
  virtual int CardHookC();
  virtual int CardHookD();
  virtual int GetCardPoints(int nId);
  virtual int CardHookE();

  // -- deck, dealing, tricks, follows, calls --
  // Deck, dealing and card records (DeckDealing.cpp, CardQueries.cpp, Bidding.cpp).
  virtual int ChooseAutoPlay(void* pRecord);
  virtual int SetupBankerTeams();
  virtual int GetCutPosition();
  virtual int GetTurnUpIndex();
  virtual int GetTurnUpCard();
  virtual int GetDealStartChair();
  virtual int GetFirstChair();
  virtual int GetDealStartChairNext(const void* pResult, int nSize);
  virtual int GetFirstChairNext(const void* pResult, int nSize);
  virtual BOOL IsStatus200Clear();
  virtual int GetNextChairWithCards(int nChair);
  virtual int Shuffle();
  virtual int BuildDeck(const int* pOrder);
  virtual int LoadTestDeal(int* pOrder);
  virtual int LoadTestValue(LPCSTR pszKey, int* pValue);
  virtual int GetHandSize();
  virtual int DealCards();
  virtual BOOL CheckDeck();
  virtual int GetCardIndex(int nId);
  virtual int GetCardId(int nIndex);
  virtual int GetHandCount(int nChair);
  virtual BOOL IsCardHeldBy(int nChair, int nId);
  virtual BOOL AreCardsHeld(int nChair, const int* pIds);
  virtual BOOL CheckCardsHeld(int nChair, const int* pIds, int n);
  virtual int GetChairCards(int nChair, int* pOut, int n);
  virtual int GetFirstCardOf(int nChair);
  virtual int GetCardOwner(int nId);
  virtual int GetCardState(int nId);
  virtual int SetCardState(int nId, int nState);
  virtual int SetCardOwner(int nId, int nChair);
  virtual BOOL GiveCard(int nId, int nChair);
  virtual int RemovePlayedCards(int nChair, const int* pIds);
  virtual BOOL DecCountById(int nChair, int nId);
  virtual BOOL IncCountById(int nChair, int nId);
  // Takes a deck position, whereas DecCountById takes a card id. Both are plain ints, so swapping
  // them compiles and changes the count of another card.
  virtual BOOL DecCount(int nChair, int nIndex);
  virtual BOOL IncCount(int nChair, int nIndex);
  virtual BOOL MatchesTurnUpCard(int nId);
  virtual int PickCardsByCount(const int* pCounts, int* pOut, int nChair);
  virtual int PickCardOfKind(CardRecord* pDeckCopy, int nChair, int nKind);
  virtual int GetCardIdByKind(int nKind);
  virtual int MakeCardId(int nSuit, int nValue);
  virtual int PrepareRound();
  // Tricks (Tricks.cpp): the card-game class keeps no trick of its own.
  virtual DWORD BeginPlayPhase();
  virtual int AdvanceTurn();
  virtual int StorePlayedCards(int nChair, const int* pIds, int nType);
  virtual int AddTrickPoints(int nChair, const int* pIds, int n);
  virtual int CheckRoundOver(int nChair, int nArg2, int nArg3);
  // Bidding and turns (Bidding.cpp).
  virtual int PlaceBid(const void* pBid, int* pDone);
  virtual int EndBidding();
  virtual BOOL IsTurnTimeUp(int nArg);
  virtual int ValidatePlay(int nChair, const int* pIds, int nCount, int nType, int* pOutIds);
  // The card-game layers of the records (GameRecordFills.cpp).
  void FillSnapshotCardLayer(BYTE* pBuffer, int nSize, int nViewer, BOOL bHideHand);
  // Round start, table records and settlement of the card game (RecordChain.cpp).
  int StartNextRound(const void* pResult, int nSize) override;
  int UpdateSeriesCount(const void* pResult, int nSize) override;
  int GetSnapshotSize() override;
  int FillSnapshot(void* pOut, int nSize, int nViewerChair, BOOL bHideHand) override;
  int GetResultSize() override;
  int FillResult(void* pResult, int nSize, int nChair) override;

 protected:
  // Tests against the array capacity of 8, not the chairs in use: chair 6 passes at a table of
  // four. It guards indexing and does not prove that somebody sits there.
  BOOL IsChairIndex(int nChair) const { return nChair >= 0 && nChair < MAX_CHAIRS; }
  // Caps the count at the 216 records of m_aDeck, so loops bounded by it stay inside the array
  // even if m_nDeckCount is larger.
  int DeckSize() const { return m_nDeckCount < MAX_DECK_CARDS ? m_nDeckCount : MAX_DECK_CARDS; }
  // GetCardKind's answer, read from a table of the ids 0..215 that is filled through
  // GetCardKind on first use and again whenever the values per suit change.
  int CardKindOf(int nId) { return KindFrom(CardKinds(), nId); }
  // The table is refreshed only by the two conditions tested here. A GetCardKind override must
  // therefore depend on nothing but the id and m_nValuesPerSuit, or stale kinds would be served.
  const int* CardKinds() {
    if (m_nCardKindsValuesPerSuit != m_nValuesPerSuit || !m_bCardKindsFilled) FillCardKinds();
    return m_anCardKinds;
  }
  int KindFrom(const int* pKinds, int nId) {
    // The unsigned casts fold both range checks into one: -1 turns into a huge number and fails,
    // so only ids 0 to 215 index the table.
    if ((unsigned)nId < (unsigned)TOTAL_CARDS) return pKinds[nId];
    // An empty entry gets kind 0, which IncCount and DecCount refuse; other ids outside the table
    // go to the virtual method.
    return nId == NO_CARD ? 0 : GetCardKind(nId);
  }

 private:
  void FillCardKinds();
  int m_anCardKinds[TOTAL_CARDS];
  // Needed beside the remembered values per suit, which alone could not tell an unfilled table
  // from a current one.
  BOOL m_bCardKindsFilled;
  int m_nCardKindsValuesPerSuit;

 public:

 public:
  int m_nTotalCards;
  // The level-game split tries group sizes from packs - 1 down to 2, so 4 packs give sizes 3 and
  // 2.
  int m_nPacks;
  int m_nHandSize;
  int m_nBottomCards;
  // An exclusive bound: loops over kinds run from 1 to 58 when it is 59.
  int m_nKindLength;     // 59
  // The factor in kind = suit * values + value: with 14, suit 2 and value 5 give kind 33.
  int m_nValuesPerSuit;  // 14
  int m_nKindLength2;    // 17
  int m_anTractorTable[TRACTOR_TABLE_SIZE];  // fewest groups of a tractor, by group size
  int m_nThrowWait;
  int m_nEntrustWait;
  int m_nAutoPlayLimit;
  int m_nRisingWinBid;
  int m_nFallingWinBid;
  int m_nDefaultBid;
  int m_nDealStartChair;
  int m_nFirstChair;
  CardRecord m_aDeck[MAX_DECK_CARDS];  // deck order; m_nDeckCount entries used
  int m_nDeckCount;
  // Indexed by chair, then kind. GetHandCount adds up a whole row, so a stray count in any entry
  // changes the size of the hand.
  int m_aanHandCounts[MAX_CHAIRS][KIND_VECTOR];
  int m_anBottomCards[MAX_BOTTOM_CARDS];
  int m_nBidCount;
  BidRecord m_aBids[MAX_BIDS];
  int m_nCurrentBid;
  int m_nCutPosition;
  int m_nTurnUpIndex;
  // A negative value means there is no card to compare with, and MatchesTurnUpCard then answers
  // FALSE.
  int m_nTurnUpCard;
  int m_nTrickPoints;
  int m_aanCapturedCards[MAX_CHAIRS][PLAY_BUFFER];
  int m_anCapturedCount[MAX_CHAIRS];
  // Stamped by RemovePlayedCards with Now().
  DWORD m_dwLastPlayTick;
  int m_nTrickPlays;
};
