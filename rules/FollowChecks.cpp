// CLevelGameLogic and CVornLogic: follow checks, follow selection, the server's play check and
// the automatic play.
#include "rules/VornLogic.h"

#include <cstring>

#include "rules/GameRecords.h"

BOOL CLevelGameLogic::CheckFollowCards(const int* pHandIds, int n, const int* pPlayedIds,
                                       int nPlayedCount, int nLeadClass, int nLeadCount,
                                       const int* pLeadIds, int t, int l) {
  if (pHandIds == nullptr || pPlayedIds == nullptr || pLeadIds == nullptr || n <= 0) return FALSE;
  if (nPlayedCount != nLeadCount || CountValid(pPlayedIds, n) != nPlayedCount) return FALSE;
  int g = CountClassCardsInList(pHandIds, n, nLeadClass, t, l);
  int h = CountClassCardsInList(pPlayedIds, n, nLeadClass, t, l);
  if (g < nLeadCount ? h != g : h != nLeadCount) return FALSE;
  if (!(m_dwOption & 0x20)) return TRUE;
  int anHand[KIND_VECTOR] = {}, anPlayed[KIND_VECTOR] = {};
  CountByKind(pHandIds, n, anHand);
  CountByKind(pPlayedIds, n, anPlayed);
  return CheckFollowStructureCards(pLeadIds, n, nLeadClass, anHand, anPlayed, FALSE, t, l);
}

// Fills pOutIds with nLeadCount legal cards of the hand.
int CVornLogic::SelectFollowCards(const int* pHandIds, int n, int* pOutIds, int nLeadClass,
                                  int nLeadCount, const int* pLeadIds, int t, int l) {
  return SelectFollow(pHandIds, n, pOutIds, nLeadClass, nLeadCount, pLeadIds, TRUE, t, l);
}

int CLevelGameLogic::SelectFollowCards(const int* pHandIds, int n, int* pOutIds, int nLeadClass,
                                       int nLeadCount, const int* pLeadIds, int t, int l) {
  return SelectFollow(pHandIds, n, pOutIds, nLeadClass, nLeadCount, pLeadIds, FALSE, t, l);
}

int CLevelGameLogic::SelectFollow(const int* pHandIds, int n, int* pOutIds, int nLeadClass,
                                  int nLeadCount, const int* pLeadIds, BOOL bVorn, int t, int l) {
  if (pHandIds == nullptr || pOutIds == nullptr || n <= 0) return 0;
  if (n > PLAY_BUFFER) n = PLAY_BUFFER;
  FillMinusOne(pOutIds, n);
  if (nLeadCount > n) nLeadCount = n;
  // The kind and class of every card, and how many cards of each kind are not chosen yet.
  int anKinds[PLAY_BUFFER], anClasses[PLAY_BUFFER], anUnchosen[KIND_VECTOR] = {};
  const int* pCardKinds = CardKinds();
  const int* pCardClasses = CardClasses(t, l);
  for (int i = 0; i < n; ++i) {
    anKinds[i] = pHandIds[i] >= 0 ? KindFrom(pCardKinds, pHandIds[i]) : 0;
    anClasses[i] = pHandIds[i] >= 0 ? ClassFrom(pCardClasses, pHandIds[i], t, l) : -1;
    if (pHandIds[i] >= 0) ++anUnchosen[anKinds[i]];
  }
  bool abChosen[PLAY_BUFFER] = {};
  int nChosen = 0;
  auto choose = [&](int i) {
    abChosen[i] = true;
    --anUnchosen[anKinds[i]];
    pOutIds[nChosen++] = pHandIds[i];
  };
  auto isClass = [&](int i) { return pHandIds[i] >= 0 && anClasses[i] == nLeadClass; };
  int d = CountClassCardsInList(pHandIds, n, nLeadClass, t, l);
  if (d > nLeadCount) {
    if ((m_dwOption & 0x20) && pLeadIds != nullptr) {
      int anHand[KIND_VECTOR] = {}, anMust[KIND_VECTOR] = {};
      CountByKind(pHandIds, n, anHand);
      CheckFollowStructureCards(pLeadIds, n, nLeadClass, anHand, anMust, TRUE, t, l);
      // Mark the first matching cards of each kind, as CountsToCards takes them.
      for (int i = 0; i < n && nChosen < nLeadCount; ++i) {
        int nKind = pHandIds[i] >= 0 ? anKinds[i] : 0;
        if (nKind > 0 && anMust[nKind] > 0) {
          --anMust[nKind];
          choose(i);
        }
      }
    }
    while (bVorn && nChosen < nLeadCount) {
      // The lowest class card whose kind is not part of a group among the cards left.
      int nBest = -1;
      for (int i = 0; i < n; ++i) {
        if (abChosen[i] || !isClass(i) || anUnchosen[anKinds[i]] != 1) continue;
        if (nBest < 0 || CompareKindSign(anKinds[i], anKinds[nBest], FALSE, FALSE, t, l) < 0)
          nBest = i;
      }
      if (nBest < 0) break;
      choose(nBest);
    }
    for (int i = 0; i < n && nChosen < nLeadCount; ++i)
      if (!abChosen[i] && isClass(i)) choose(i);
    return 1;
  }
  for (int i = 0; i < n && nChosen < nLeadCount; ++i)
    if (isClass(i)) choose(i);
  if (bVorn)
    for (int i = 0; i < n && nChosen < nLeadCount; ++i)
      if (!abChosen[i] && pHandIds[i] >= 0 && anClasses[i] != t) choose(i);
  for (int i = 0; i < n && nChosen < nLeadCount; ++i)
    if (!abChosen[i] && pHandIds[i] >= 0) choose(i);
  return 1;
}

// The server's check of a play. The cards must be real, distinct, held by the chair and as many
// as claimed; the type is always computed here. A lead must be a legal combination; a throw
// needs option 0x40, one class, and must stand against the other hands (else -1 with the
// forced play). A follow must pass the follow check.
int CLevelGameLogic::ValidatePlay(int nChair, const int* pIds, int nCount, int nType,
                                  int* pOutIds) {
  if (pOutIds == nullptr) return 0;
  FillMinusOne(pOutIds, PLAY_BUFFER);
  if (pIds == nullptr || nChair < 0 || nChair >= m_nChairs || nChair >= MAX_CHAIRS) return 0;
  int nValid = 0;
  for (int k = 0; k < PLAY_BUFFER; ++k) {
    if (pIds[k] == -1) continue;
    if (pIds[k] < 0 || pIds[k] >= m_nTotalCards) return 0;
    ++nValid;
  }
  if (nValid == 0 || nValid != nCount || !CheckCardsHeld(nChair, pIds, PLAY_BUFFER)) return 0;
  int t = m_nTrumpSuit, l = m_nLevel;
  if (m_nTrickPlays == 0) {
    int nPlayType = GetCardType(pIds, PLAY_BUFFER, t, l);
    if (nPlayType == CT_ERROR) return 0;
    if (nPlayType == CT_THROW) {
      if (!(m_dwOption & 0x40)) return 0;
      int anCounts[KIND_VECTOR] = {};
      CountByKind(pIds, PLAY_BUFFER, anCounts);
      if (GetSetClass(anCounts, t, l) == -1) return 0;
      int anScratch[PLAY_BUFFER];
      FillMinusOne(anScratch, PLAY_BUFFER);
      if (!CheckThrowCards(pIds, nChair, m_aanHandCounts, FALSE, anScratch, t, l)) {
        CheckThrowCards(pIds, nChair, m_aanHandCounts, TRUE, pOutIds, t, l);
        return -1;
      }
    }
  } else {
    int anHand[PLAY_BUFFER];
    GetChairCards(nChair, anHand, PLAY_BUFFER);
    if (!CheckFollowCards(anHand, PLAY_BUFFER, pIds, nCount, m_nLeadClass, m_nLeadType,
                          m_aanPlayCards[0], t, l))
      return 0;
  }
  memcpy(pOutIds, pIds, sizeof(int) * PLAY_BUFFER);
  return 1;
}

// A chair whose time ran out follows with the selected legal cards, or leads its first card.
int CLevelGameLogic::ChooseAutoPlay(void* pRecord) {
  if (pRecord == nullptr) return 0;
  PlayCardsRecord* pPlay = (PlayCardsRecord*)pRecord;
  FillMinusOne(pPlay->anCards, PLAY_BUFFER);
  pPlay->nType = 0;
  pPlay->nCount = 0;
  int nChair = pPlay->nChair;
  if (nChair < 0 || nChair >= m_nChairs || nChair >= MAX_CHAIRS) return 0;
  if (m_nTrickPlays > 0) {
    int anHand[PLAY_BUFFER];
    GetChairCards(nChair, anHand, PLAY_BUFFER);
    SelectFollowCards(anHand, PLAY_BUFFER, pPlay->anCards, m_nLeadClass, m_nLeadType,
                      m_aanPlayCards[0], m_nTrumpSuit, m_nLevel);
    pPlay->nType = GetCardType(pPlay->anCards, PLAY_BUFFER, m_nTrumpSuit, m_nLevel);
    pPlay->nCount = CountValid(pPlay->anCards, PLAY_BUFFER);
    return pPlay->nCount;
  }
  return CCardGameLogic::ChooseAutoPlay(pRecord);
}
