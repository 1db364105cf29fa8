// CServerTable: a play the rules take, for a chair whose automatic play they refused. A lead is
// the chair's first card. A follow takes every card of the lead's class when the chair holds
// no more than the lead, filled up with its other cards; otherwise the choices of the lead's
// number of class cards are tried, the larger groups of a kind kept first, up to a bound.
#include "standin/server/ServerTable.h"

#include <algorithm>
#include <cstring>

namespace {

const int kMaxTries = 20000;  // choices tried before the search gives up

struct KindCards {
  int nCount;
  int anIds[4];
};

}  // namespace

BOOL CServerTable::FindLegalPlay(int nChair, int* pIds, int* pCount) {
  CVornLogic& logic = *m_pLogic;
  int anHand[PLAY_BUFFER];
  int nHeld = logic.GetChairCards(nChair, anHand, PLAY_BUFFER);
  int anPlay[PLAY_BUFFER], anOut[PLAY_BUFFER];
  auto accepted = [&](int nCount) {
    for (int i = nCount; i < PLAY_BUFFER; ++i) anPlay[i] = -1;
    int t = logic.m_nTrumpSuit, l = logic.m_nLevel;
    int nType = logic.GetCardType(anPlay, PLAY_BUFFER, t, l);
    if (logic.ValidatePlay(nChair, anPlay, nCount, nType, anOut) != 1) return FALSE;
    memcpy(pIds, anPlay, sizeof(int) * nCount);
    *pCount = nCount;
    return TRUE;
  };
  if (nHeld <= 0) return FALSE;
  if (logic.m_nTrickPlays == 0) {
    anPlay[0] = anHand[0];
    return accepted(1);
  }

  int nLead = CountValid(logic.m_aanPlayCards[0], PLAY_BUFFER);
  if (nLead <= 0 || nLead > nHeld || nLead > MAX_PLAY_CARDS) return FALSE;
  int t = logic.m_nTrumpSuit, l = logic.m_nLevel;
  std::vector<KindCards> kinds;  // the class cards by kind
  std::vector<int> others;
  int anSlot[KIND_VECTOR];
  memset(anSlot, -1, sizeof(anSlot));
  for (int i = 0; i < nHeld; ++i) {
    if (logic.GetCardClass(anHand[i], t, l) != logic.m_nLeadClass) {
      others.push_back(anHand[i]);
      continue;
    }
    int nKind = logic.GetCardKind(anHand[i]);
    if (nKind <= 0 || nKind >= KIND_VECTOR) return FALSE;
    if (anSlot[nKind] < 0) {
      anSlot[nKind] = (int)kinds.size();
      kinds.push_back(KindCards{0, {}});
    }
    KindCards& kind = kinds[anSlot[nKind]];
    if (kind.nCount < 4) kind.anIds[kind.nCount++] = anHand[i];
  }
  int nClassCards = 0;
  for (const KindCards& kind : kinds) nClassCards += kind.nCount;
  if (nClassCards <= nLead) {
    int n = 0;
    for (const KindCards& kind : kinds)
      for (int c = 0; c < kind.nCount; ++c) anPlay[n++] = kind.anIds[c];
    for (size_t i = 0; n < nLead && i < others.size(); ++i) anPlay[n++] = others[i];
    return accepted(n);
  }

  // Choices of nLead class cards, by kind, larger groups first and more of each kind first.
  std::stable_sort(kinds.begin(), kinds.end(),
                   [](const KindCards& a, const KindCards& b) { return a.nCount > b.nCount; });
  std::vector<int> take(kinds.size(), 0);
  std::vector<int> after(kinds.size() + 1, 0);  // class cards in the kinds from i on
  for (int i = (int)kinds.size() - 1; i >= 0; --i) after[i] = after[i + 1] + kinds[i].nCount;
  int nTries = 0;
  // Depth-first over the kinds; returns TRUE once a choice is accepted.
  auto search = [&](auto& self, size_t i, int nLeft) -> BOOL {
    if (nLeft == 0) {
      if (++nTries > kMaxTries) return FALSE;
      int n = 0;
      for (size_t k = 0; k < kinds.size(); ++k)
        for (int c = 0; c < take[k]; ++c) anPlay[n++] = kinds[k].anIds[c];
      return accepted(n);
    }
    if (i >= kinds.size() || after[i] < nLeft || nTries > kMaxTries) return FALSE;
    for (int c = std::min(kinds[i].nCount, nLeft); c >= 0; --c) {
      take[i] = c;
      if (self(self, i + 1, nLeft - c)) return TRUE;
    }
    return FALSE;
  };
  return search(search, 0, nLead);
}
