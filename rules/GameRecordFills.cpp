// The records the rules object fills: game state and game start (this game), the card-game
// and level-game layers of the table snapshot, and the level-game and this game's layers of
// the round result. No fill writes past the buffer it is given.
#include "rules/VornLogic.h"

#include <cstring>

#include "rules/GameRecords.h"
#include "rules/TableHelpers.h"

void CCardGameLogic::FillSnapshotCardLayer(BYTE* pBuffer, int nSize, int nViewer, BOOL bHideHand) {
  // A buffer too small for this layer is left untouched, not partly filled.
  if (pBuffer == nullptr || nSize < SNAPSHOT_CARD_SIZE) return;
  TableSnapshotCardLayer s;
  // Clears padding and unset fields too, since the struct is later copied out as raw bytes.
  memset(&s, 0, sizeof(s));
  s.nTotalCards = m_nTotalCards;
  s.nPacks = m_nPacks;
  s.nHandSize = m_nHandSize;
  s.nBottomCards = m_nBottomCards;
  s.nKindLength = m_nKindLength;
  s.nValuesPerSuit = m_nValuesPerSuit;
  s.nKindLength2 = m_nKindLength2;
  memcpy(s.anTractorTable, m_anTractorTable, sizeof(s.anTractorTable));
  s.nThrowWait = m_nThrowWait;
  s.nAutoPlayLimit = m_nAutoPlayLimit;
  s.nEntrustWait = m_nEntrustWait;
  s.nRisingWinBid = m_nRisingWinBid;
  s.nFallingWinBid = m_nFallingWinBid;
  s.nDefaultBid = m_nDefaultBid;
  s.nDealStartChair = m_nDealStartChair;
  s.nFirstChair = m_nFirstChair;
  // -1 stands for no card. Filling first means that a viewer without a right to the bottom sees -1
  // in each place.
  FillMinusOne(s.anBottom, MAX_BOTTOM_CARDS);
  // The range check comes first because a viewer of -1 would otherwise match a banker of -1.
  if (IsChairIndex(nViewer) && nViewer == m_nBanker)
    memcpy(s.anBottom, m_anBottomCards, sizeof(s.anBottom));
  FillMinusOne(&s.anHands[0][0], MAX_CHAIRS * PLAY_BUFFER);
  // Only the viewer's own row is filled; the rows of the other chairs keep their -1.
  if (!bHideHand && IsChairIndex(nViewer)) GetChairCards(nViewer, s.anHands[nViewer], PLAY_BUFFER);
  s.nBidCount = m_nBidCount;
  // All slots are copied, used or not; nBidCount tells the reader how many of them count.
  for (int i = 0; i < MAX_BIDS; ++i) {
    s.aBids[i].nChair = m_aBids[i].nChair;
    s.aBids[i].bPass = m_aBids[i].bPass;
    s.aBids[i].nAmount = m_aBids[i].nAmount;
  }
  s.nCurrentBid = m_nCurrentBid;
  s.nCutPosition = m_nCutPosition;
  s.nTurnUpIndex = m_nTurnUpIndex;
  s.nTurnUpCard = m_nTurnUpCard;
  s.nTrickPoints = m_nTrickPoints;
  memcpy(s.anCapturedCards, m_aanCapturedCards, sizeof(s.anCapturedCards));
  memcpy(s.anCapturedCount, m_anCapturedCount, sizeof(s.anCapturedCount));
  s.nTrickPlays = m_nTrickPlays;
  // Writes just this layer's part, so the layers already in the buffer stay as they are.
  memcpy(pBuffer + SNAPSHOT_CARD_OFFSET, &s, sizeof(s));
}

void CLevelGameLogic::FillSnapshotLevelLayer(BYTE* pBuffer, int nSize, int nViewer,
                                             BOOL bHideHand) {
  // Nothing in this layer depends on the viewer or on bHideHand; each viewer gets the same bytes.
  if (pBuffer == nullptr || nSize < SNAPSHOT_LEVEL_SIZE) return;
  TableSnapshotLevelLayer s;
  memset(&s, 0, sizeof(s));
  s.nTargetLevel = m_nTargetLevel;
  s.nCallWait = m_nCallWait;
  s.nBottomWait = m_nBottomWait;
  s.nTrumpSuit = m_nTrumpSuit;
  s.nLevel = m_nLevel;
  memcpy(s.anChairLevel, m_anChairLevel, sizeof(s.anChairLevel));
  s.nCallAnswers = m_nCallAnswers;
  s.nCallChair = m_nCallChair;
  // Copied field by field, so the record's call entry need not share the memory layout of the
  // m_aCallMain entry.
  for (int c = 0; c < MAX_CHAIRS; ++c) {
    s.aCalls[c].nCard = m_aCallMain[c].nCard;
    s.aCalls[c].nSuit = m_aCallMain[c].nSuit;
    s.aCalls[c].nRank = m_aCallMain[c].nRank;
    s.aCalls[c].nCount = m_aCallMain[c].nCount;
    s.aCalls[c].nExtra = m_aCallMain[c].nExtra;
  }
  s.nWinningCallCount = m_nCallWinCount;
  s.nTrickWinner = m_nTrickWinner;
  s.nLeadCount = m_nLeadType;
  s.nLeadClass = m_nLeadClass;
  memcpy(s.anTrickChair, m_anPlayChair, sizeof(s.anTrickChair));
  memcpy(s.anTrickType, m_anPlayType, sizeof(s.anTrickType));
  memcpy(s.anTrickCards, m_aanPlayCards, sizeof(s.anTrickCards));
  memcpy(pBuffer + SNAPSHOT_LEVEL_OFFSET, &s, sizeof(s));
}

// Copies the bottom, the defenders' points (the bottom's share included when the defenders
// took the last trick), applies the level change and names the next banker.
int CLevelGameLogic::FillResultLevelLayer(void* pResult, int nSize) {
  if (pResult == nullptr || nSize < RESULT_SIZE_LEVEL) return 0;
  GameResultRecord* r = (GameResultRecord*)pResult;
  // Clamped to the array size, so a larger bottom count cannot run past either array; unused
  // places stay 0.
  int nBottom = m_nBottomCards < MAX_BOTTOM_CARDS ? m_nBottomCards : MAX_BOTTOM_CARDS;
  memset(r->anBottomCards, 0, sizeof(r->anBottomCards));
  for (int i = 0; i < nBottom; ++i) r->anBottomCards[i] = m_anBottomCards[i];
  r->nDefenderPoints = GetDefenderPoints();
  int anLast[PLAY_BUFFER];
  // Takes the active chair's played cards as the last trick, so the active chair must not be moved
  // between the end of play and this call.
  GetChairPlayedCards(GetActiveChair(), anLast);
  // When the bottom is not won, the three bottom fields below are not written and keep what the
  // buffer held before.
  if (IsBottomWon(anLast)) {
    r->bBottomWon = 1;
    r->nBottomMultiple = GetBottomMultiple(anLast);
    r->nBottomPoints = GetBottomPoints(m_anBottomCards);
    // Added on top of the points taken in play: 40 points with a bottom of 10 at multiple 2 make
    // 60.
    r->nDefenderPoints += r->nBottomPoints * r->nBottomMultiple;
  }
  int nTakeBank = 0, nWraps = 0;
  // Has to follow the points, because it receives the record they were just written to, and has to
  // precede the copy of m_anChairLevel, so that the record shows the levels after the change. It
  // also yields nTakeBank, which GetNextBanker needs.
  ApplyLevelChange(pResult, nSize, &nTakeBank, &nWraps);
  r->nLevelWraps = nWraps;
  memcpy(r->anChairLevel, m_anChairLevel, sizeof(r->anChairLevel));
  r->nNextBanker = GetNextBanker(pResult, nSize, nTakeBank);
  return 1;
}

int CVornLogic::FillResultLastTrick(void* pResult, int nSize) {
  if (pResult == nullptr || nSize < RESULT_SIZE_VORN) return 0;
  GameResultRecord* r = (GameResultRecord*)pResult;
  r->nLastTrickPoints = m_nLastTrickPoints;
  r->nLastTrickMultiple = m_nTrickMultiplier;
  return 1;
}

// From round 100 on the history is no longer kept and the record's history stays zero.
int CVornLogic::FillResultHistory(void* pResult, int nSize) {
  if (pResult == nullptr || nSize < RESULT_SIZE_VORN) return 0;
  // The round serves as an index as m_nRound - 1, so round 0 would write before the row.
  if (m_nRound < 1 || m_nRound >= SCORE_ROUNDS) return 0;
  GameResultRecord* r = (GameResultRecord*)pResult;
  for (int c = 0; c < VORN_CHAIRS; ++c) {
    // Reads anScoreChange from the record, so the score changes must be final before this call. A
    // repeated call in the same round overwrites the history cell but adds to the total a second
    // time.
    m_aanScoreHistory[c][m_nRound - 1] = r->anScoreChange[c];
    m_anScoreTotal[c] += r->anScoreChange[c];
  }
  memcpy(r->anScoreHistory, m_aanScoreHistory, sizeof(r->anScoreHistory));
  memcpy(r->anScoreTotal, m_anScoreTotal, sizeof(r->anScoreTotal));
  return 1;
}

// The head fields that the game-state and game-start records share (the state record adds
// its status between them), and the score history that both carry until round 100.
template <class Record>
static void FillRecordHead(Record& r, CVornLogic& logic) {
  // A template, because the two record types have these field names in common but are separate
  // structs. A new shared field must exist in both.
  r.nRound = logic.m_nRound;
  r.nTargetLevel = logic.m_nTargetLevel;
  r.nSilverStake = logic.m_nSilverStake;
  r.nBaseScore = logic.m_nBaseScore;
  r.nBanker = logic.m_nBanker;
  // Asked through the virtual method, so an override is respected; as it is not const, logic is
  // passed by non-const reference.
  r.nActiveChair = logic.GetActiveChair();
  r.nDealStartChair = logic.m_nDealStartChair;
  r.nFirstChair = logic.m_nFirstChair;
  r.nTrumpSuit = logic.m_nTrumpSuit;
  r.nLevel = logic.m_nLevel;
  r.nThrowWait = logic.m_nThrowWait;
  r.nCallWait = logic.m_nCallWait;
  r.nBottomWait = logic.m_nBottomWait;
  r.nAutoPlayLimit = logic.m_nAutoPlayLimit;
  r.nEntrustWait = logic.m_nEntrustWait;
  int nChairs = logic.m_nChairs < MAX_CHAIRS ? logic.m_nChairs : MAX_CHAIRS;
  r.bAnyOption4000 = AnyHasBits(logic.m_adwChairOption, nChairs, 0x4000);
}

template <class Record>
static void FillRecordHistory(Record& r, const CVornLogic& logic) {
  // Leaves the record's totals and history untouched, which means zero, as both callers clear the
  // buffer first.
  if (logic.m_nRound >= SCORE_ROUNDS) return;
  memcpy(r.anScoreTotal, logic.m_anScoreTotal, sizeof(r.anScoreTotal));
  memcpy(r.anScoreHistory, logic.m_aanScoreHistory, sizeof(r.anScoreHistory));
}

int CVornLogic::GetGameStateSize() { return (int)sizeof(GameStateRecord); }

int CVornLogic::GetChairStartSize() { return (int)sizeof(GameStartRecord); }

int CVornLogic::FillGameState(void* pBuffer, int nSize, int nChair, BOOL bHideHand) {
  if (pBuffer == nullptr || nSize <= 0) return 0;
  // Cleared before the size and chair checks, so a refused fill hands back zeros instead of old
  // data. A return of 0 tells the caller that no record was made.
  memset(pBuffer, 0, nSize);
  if (nSize < (int)sizeof(GameStateRecord) || nChair < 0 || nChair >= VORN_CHAIRS) return 0;
  GameStateRecord* r = (GameStateRecord*)pBuffer;
  int nChairs = m_nChairs < VORN_CHAIRS ? m_nChairs : VORN_CHAIRS;
  FillRecordHead(*r, *this);
  r->nStatus = (int32_t)m_dwStatus;
  if (m_nCallChair >= 0 && m_nCallChair < MAX_CHAIRS) {
    r->nCallChair = m_nCallChair;
    r->nCallCard = m_aCallMain[m_nCallChair].nCard;
    r->nCallCount = m_aCallMain[m_nCallChair].nCount;
    r->nCallExtra = m_aCallMain[m_nCallChair].nExtra;
  } else {
    r->nCallChair = -1;
    // With no call on the table, a card is built from the trump suit and level so that the reader
    // still has one to show: suit 2 at level 5 gives 52 * 2 + 5 - 1 = 108, with a count of 1.
    r->nCallCard = 52 * m_nTrumpSuit + m_nLevel - 1;
    r->nCallCount = 1;
    r->nCallExtra = 0;
  }
  r->nTrickPlays = m_nTrickPlays;
  // The remaining entries stay zero when the table has fewer chairs than the record.
  for (int i = 0; i < nChairs; ++i) {
    r->anTrickChair[i] = m_anPlayChair[i];
    r->anTrickType[i] = m_anPlayType[i];
    memcpy(r->anTrickCards[i], m_aanPlayCards[i], sizeof(r->anTrickCards[i]));
  }
  int nPointCards = 0;
  for (int c = 0; c < nChairs; ++c) {
    // Collects the cards captured by the side playing against the banker; the banker's own side is
    // left out.
    if (IsSameTeam(c, m_nBanker)) continue;
    // Three limits apply: the cards the chair really took, the length of its row, and the space
    // left in the record. Once the record is full, further cards are dropped and the count stays
    // at RECORD_POINT_CARDS.
    for (int i = 0; i < m_anCapturedCount[c] && i < PLAY_BUFFER && nPointCards < RECORD_POINT_CARDS; ++i)
      r->anPointCards[nPointCards++] = m_aanCapturedCards[c][i];
  }
  r->nPointCardCount = nPointCards;
  for (int c = 0; c < nChairs; ++c) {
    r->anPoints[c] = m_anCapturedPoints[c];
    r->anHandCount[c] = GetHandCount(c);
  }
  // With bHideHand set the hand stays -1 throughout, while anHandCount still shows how many cards
  // each chair holds.
  FillMinusOne(r->anHand, RECORD_HAND_CARDS);
  if (!bHideHand) GetChairCards(nChair, r->anHand, RECORD_HAND_CARDS);
  memcpy(r->anTableCounters, m_anTableCounters, sizeof(r->anTableCounters));
  memcpy(r->anChairLevel, m_anChairLevel, sizeof(r->anChairLevel));
  FillRecordHistory(*r, *this);
  return (int)sizeof(GameStateRecord);
}

// Also keeps the chair's dealt hand and the time of the fill for the call-time check.
int CVornLogic::FillChairStart(void* pBuffer, int nSize, int nChair, BOOL bHideHand) {
  if (pBuffer == nullptr || nSize <= 0) return 0;
  memset(pBuffer, 0, nSize);
  // A refused fill returns before the dealt hand and the start tick are touched.
  if (nSize < (int)sizeof(GameStartRecord) || nChair < 0 || nChair >= VORN_CHAIRS) return 0;
  GameStartRecord* r = (GameStartRecord*)pBuffer;
  FillRecordHead(*r, *this);
  FillMinusOne(r->anHand, RECORD_HAND_CARDS);
  if (!bHideHand) {
    GetChairCards(nChair, r->anHand, RECORD_HAND_CARDS);
    // Kept only when the hand is really shown, so a hidden fill does not overwrite the stored hand
    // with -1. The row of m_aanDealtHand must hold RECORD_HAND_CARDS entries.
    memcpy(m_aanDealtHand[nChair], r->anHand, sizeof(r->anHand));
  }
  memcpy(r->anChairLevel, m_anChairLevel, sizeof(r->anChairLevel));
  // Set even when the hand is hidden, and a repeated fill for the chair moves its start time
  // forward.
  m_adwStartTick[nChair] = Now();
  FillRecordHistory(*r, *this);
  return (int)sizeof(GameStartRecord);
}
