// CCardGameLogic: bidding, the turn timer and the card-game class's own play hooks.
#include "rules/CardGameLogic.h"

#include <cstring>

#include "rules/GameRecords.h"

// The bid message carries the bid from byte 12: chair, pass flag, amount.
// A bid from a chair outside the table, or past the 32 entries of the table, is refused.
int CCardGameLogic::PlaceBid(const void* pBid, int* pDone) {
  if (pBid == nullptr) return 0;
  BidRecord bid;
  memcpy(&bid, (const BYTE*)pBid + 12, sizeof(bid));
  if (bid.nChair < 0 || bid.nChair >= m_nChairs || m_nBidCount >= MAX_BIDS) return 0;
  m_aBids[m_nBidCount++] = bid;
  int nDone = 0;
  BOOL bFalling = (m_dwOption & 0x200000) != 0;
  BOOL bWinsAtOnce = bFalling ? bid.nAmount <= m_nFallingWinBid : bid.nAmount >= m_nRisingWinBid;
  if (!bid.bPass && bWinsAtOnce) {
    m_nCurrentBid = bid.nAmount;
    m_nBanker = bid.nChair;
    nDone = 1;
  } else if ((m_dwOption & 0x100000) && m_nBidCount >= m_nChairs) {
    nDone = 1;
    BOOL bAnyBid = FALSE;
    for (int i = 0; i < m_nChairs; ++i) {
      const BidRecord& b = m_aBids[i];
      if (b.bPass) continue;
      bAnyBid = TRUE;
      BOOL bTakes = bFalling ? b.nAmount <= m_nCurrentBid : b.nAmount >= m_nCurrentBid;
      if (bTakes) {
        m_nCurrentBid = b.nAmount;
        m_nBanker = b.nChair;
      }
    }
    if (!bAnyBid) m_nCurrentBid = m_nDefaultBid;
  }
  if (pDone != nullptr) *pDone = nDone;
  if (!nDone) SetActiveChair(GetNextChair(GetActiveChair()));
  return 1;
}

int CCardGameLogic::EndBidding() {
  RemoveStatus(0x2);
  SetActiveChair(m_nBanker);
  return SetupBankerTeams();
}

int CCardGameLogic::SetupBankerTeams() {
  for (int c = 0; c < m_nChairs && c < MAX_CHAIRS; ++c) m_anTeam[c] = c == m_nBanker ? 0 : 1;
  return 2;
}

BOOL CCardGameLogic::IsTurnTimeUp(int nArg) {
  return (DWORD)(Now() - m_dwTurnTick) > SecondsToTicks(m_nThrowWait) + 2000;
}

// The card-game class keeps no trick: any play is accepted as it stands.
int CCardGameLogic::ValidatePlay(int nChair, const int* pIds, int nCount, int nType,
                                 int* pOutIds) {
  if (pIds == nullptr || pOutIds == nullptr) return 0;
  memcpy(pOutIds, pIds, sizeof(int) * PLAY_BUFFER);
  return 1;
}

// A timed-out chair plays the first card it holds.
int CCardGameLogic::ChooseAutoPlay(void* pRecord) {
  if (pRecord == nullptr) return 0;
  PlayCardsRecord* pPlay = (PlayCardsRecord*)pRecord;
  FillMinusOne(pPlay->anCards, PLAY_BUFFER);
  pPlay->anCards[0] = GetFirstCardOf(pPlay->nChair);
  pPlay->nType = pPlay->anCards[0] < 0 ? 0 : 1;
  pPlay->nCount = pPlay->anCards[0] < 0 ? 0 : 1;
  return pPlay->nCount;
}

DWORD CCardGameLogic::BeginPlayPhase() { return AddStatus(0x100); }

int CCardGameLogic::AdvanceTurn() {
  int nNext = GetNextChairWithCards(GetActiveChair());
  if (nNext >= 0) SetActiveChair(nNext);
  return GetActiveChair();
}

int CCardGameLogic::StorePlayedCards(int nChair, const int* pIds, int nType) { return 0; }

int CCardGameLogic::AddTrickPoints(int nChair, const int* pIds, int n) {
  m_nTrickPoints += GetCardsPoints(pIds, n);
  return 0;
}

int CCardGameLogic::CheckRoundOver(int nChair, int nArg2, int nArg3) {
  m_nEndKind = 0;
  return 0;
}
