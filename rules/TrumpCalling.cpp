// CLevelGameLogic and CVornLogic: trump calls, the end of the call phase, the call-time check
// and the level-game class's bury phase.
#include "rules/VornLogic.h"

#include <cstdio>
#include <cstring>

#include "net/DailyLog.h"
#include "rules/TableHelpers.h"

// A call shows `count` copies of one card: a level card of a suit, or a joker with option 0x1
// and at least as many cards as there are packs. The shown card must match the claimed suit
// and rank, and the caller must hold that many copies. The first call is held to the same rules.
BOOL CLevelGameLogic::IsValidCall(const CallMainRequest* pCall) {
  int nChair = pCall->nChair;
  if (pCall->nCount < 1 || pCall->nCount > m_nPacks) return FALSE;
  if (pCall->nCard < 0 || pCall->nCard >= m_nTotalCards) return FALSE;
  if (GetSuit(pCall->nCard) != pCall->nSuit || GetValue(pCall->nCard) != pCall->nRank) return FALSE;
  if (pCall->nSuit == JOKER_SUIT) {
    if (!(m_dwOption & 0x1) || pCall->nCount < m_nPacks) return FALSE;
  } else if (pCall->nSuit < 0 || pCall->nSuit > 3 || pCall->nRank != m_nLevel) {
    return FALSE;
  }
  int nKind = GetCardKind(pCall->nCard);
  return nKind > 0 && nKind < KIND_VECTOR && m_aanHandCounts[nChair][nKind] >= pCall->nCount;
}

int CLevelGameLogic::CheckCallMain(const CallMainRequest* pCall) {
  if (pCall == nullptr) return 0;
  int nChair = pCall->nChair;
  if (nChair < 0 || nChair >= m_nChairs || nChair >= MAX_CHAIRS) return 0;
  if (pCall->nCount == 0) {
    if (!(m_adwChairState[nChair] & CHAIR_STATE_CALLED)) {
      m_adwChairState[nChair] |= CHAIR_STATE_CALLED;
      m_nCallAnswers++;
    }
    return 1;
  }
  if (!IsValidCall(pCall)) {
    LogPrintf(" 叫主牌无效。 chair %ld call main failed.", (long)nChair);
    return 0;
  }
  if (m_nCallChair >= 0 && m_nCallChair < MAX_CHAIRS) {
    const CallMainRecord& standing = m_aCallMain[m_nCallChair];
    if (m_dwOption & 0x10) {
      LogPrintf(" 不允许补叫或反主，叫主失败。 chair %ld call main failed.", (long)nChair);
      return 0;
    }
    if (m_nCallChair == nChair) {
      if (pCall->nSuit == standing.nSuit && !(m_dwOption & 0x8)) {
        LogPrintf(" 不允许补叫，补叫失败。 chair %ld call main failed.", (long)nChair);
        return 0;
      }
      if (pCall->nSuit != standing.nSuit && !(m_dwOption & 0x4)) {
        LogPrintf(" 不允许反自己，反叫失败。 chair %ld call main failed.", (long)nChair);
        return 0;
      }
    }
    if (pCall->nCount < standing.nCount) return 0;
    if (pCall->nCount == standing.nCount) {
      if (pCall->nCount <= 1) return 0;
      if (pCall->nSuit == JOKER_SUIT) {
        if (standing.nSuit == JOKER_SUIT && pCall->nRank <= standing.nRank) return 0;
      } else if (!(m_dwOption & 0x2) || CompareCallSuit(pCall->nSuit, standing.nSuit) <= 0) {
        return 0;
      }
    }
  }
  m_nCallChair = nChair;
  CallMainRecord& rec = m_aCallMain[nChair];
  rec.nCard = pCall->nCard;
  rec.nSuit = pCall->nSuit;
  rec.nRank = pCall->nRank;
  rec.nCount = pCall->nCount;
  rec.nExtra = pCall->nExtra;
  return 1;
}

int CLevelGameLogic::CompareCallSuit(int a, int b) { return a == b ? 0 : (a < b ? -1 : 1); }

int CLevelGameLogic::GetBankerAfterCall() {
  if (m_nRound <= 1 || (m_nResultFlags & 0x2)) return m_nCallChair;
  return m_nBanker;
}

// Fixes the trump suit from the standing call once every chair has answered.
int CLevelGameLogic::FinishCallPhase(int nNeeded) {
  if (m_nCallAnswers < nNeeded) return 0;
  if (m_nCallChair < 0 || m_nCallChair >= MAX_CHAIRS) {
    m_nTrumpSuit = RandomIndex(4, Random());
    m_nCallWinCount = 0;
  } else {
    m_nTrumpSuit = m_aCallMain[m_nCallChair].nSuit;
    m_nCallWinCount = m_aCallMain[m_nCallChair].nCount;
    m_nBanker = GetBankerAfterCall();
  }
  SetCallEndStatus();
  GiveTurnToBankerAfterCall();
  return 1;
}

int CLevelGameLogic::EndCallPhase() {
  if (!FinishCallPhase(m_nChairs)) return 0;
  GiveBottomToBanker();
  return 1;
}

// Chairs with the skip flag are not waited for.
int CVornLogic::EndCallPhase() {
  int nSkipped = 0;
  for (int c = 0; c < VORN_CHAIRS && c < m_nChairs; ++c)
    if (m_anSkipFlags[c]) ++nSkipped;
  return FinishCallPhase(m_nChairs - nSkipped);
}

DWORD CLevelGameLogic::SetCallEndStatus() {
  RemoveStatus(0x4);
  return AddStatus(0x8);
}

// This game goes straight from calling to card play.
DWORD CVornLogic::SetCallEndStatus() {
  RemoveStatus(0x4);
  return AddStatus(0x100);
}

DWORD CLevelGameLogic::SetBuryEndStatus() {
  RemoveStatus(0x8);
  return AddStatus(0x100);
}

int CLevelGameLogic::GiveTurnToBankerAfterCall() { return GiveTurnToBanker(); }

int CLevelGameLogic::GiveTurnToBankerAfterBury() { return GiveTurnToBanker(); }

int CLevelGameLogic::GiveBottomToBanker() {
  if (!IsChairIndex(m_nBanker)) return 0;
  int nDeck = DeckSize();
  int nBottom = m_nBottomCards < MAX_BOTTOM_CARDS ? m_nBottomCards : MAX_BOTTOM_CARDS;
  for (int i = nDeck - nBottom; i < nDeck; ++i) {
    if (i < 0) continue;
    m_aDeck[i].nState = CARD_STATE_HELD;
    m_aDeck[i].nOwner = m_nBanker;
    IncCount(m_nBanker, i);
  }
  return 1;
}

int CVornLogic::GiveBottomToBanker() { return 1; }

// The bury message carries 32 card ids from byte 16; the buried ones must be distinct cards
// that the banker holds, else nothing changes.
int CLevelGameLogic::BuryCards(const void* pMessage) {
  if (pMessage == nullptr || !IsChairIndex(m_nBanker)) return 0;
  int anIds[MAX_BOTTOM_CARDS];
  memcpy(anIds, (const BYTE*)pMessage + 16, sizeof(anIds));
  int nBottom = m_nBottomCards < MAX_BOTTOM_CARDS ? m_nBottomCards : MAX_BOTTOM_CARDS;
  if (!HasNoDuplicates(anIds, nBottom)) return 0;
  for (int i = 0; i < nBottom; ++i) {
    if (!IsCardHeldBy(m_nBanker, anIds[i])) {
      LogPrintf("bury: card %d is not held by the banker, chair %d.", anIds[i], m_nBanker);
      return 0;
    }
  }
  memcpy(m_anBottomCards, anIds, sizeof(anIds));
  for (int i = 0; i < nBottom; ++i) {
    DecCountById(m_nBanker, anIds[i]);
    SetCardState(anIds[i], CARD_STATE_BURIED);
    SetCardOwner(anIds[i], m_nBanker);
  }
  return 1;
}

int CLevelGameLogic::EndBuryPhase(const void* pMessage) {
  if (!BuryCards(pMessage)) return 0;
  SetBuryEndStatus();
  GiveTurnToBankerAfterBury();
  return 1;
}

// A call cannot come sooner than the deal shows its cards: 400 ms per card dealt to the chair
// up to the last card the call shows, less 200 ms of slack.
int CVornLogic::CheckCallTime(const CallMainRequest* pCall) {
  if (pCall == nullptr) return 0;
  if (pCall->nCount < 1) return 1;
  int nChair = pCall->nChair;
  if (nChair < 0 || nChair >= VORN_CHAIRS) return 0;
  DWORD dwElapsed = Now() - m_adwStartTick[nChair];
  DWORD dwMin = 0;
  int nWalked = 0, nFound = 0;
  for (int i = 0; i < CARDS_PER_HAND; ++i) {
    int nId = m_aanDealtHand[nChair][i];
    if (nId < 0) continue;
    ++nWalked;
    if (nId < SUITED_CARDS && GetCardSuit(nId) == pCall->nSuit && GetCardRank(nId) == m_nLevel &&
        ++nFound == pCall->nCount) {
      dwMin = 400u * (DWORD)nWalked;
      break;
    }
  }
  if (dwMin > 200 && dwElapsed < dwMin - 200) {
#ifdef _WIN32
    OutputDebugStringA("使用变速齿轮或者发牌断线，叫庄抛弃.");
#else
    fputs("使用变速齿轮或者发牌断线，叫庄抛弃.\n", stderr);
#endif
    return 0;
  }
  return 1;
}
