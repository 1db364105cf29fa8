// CLevelGameLogic and CVornLogic: the trick flow, the trick winner and the play comparison.
#include "rules/VornLogic.h"

#include <cstring>

DWORD CLevelGameLogic::BeginPlayPhase() {
  AddStatus(0x100);
  if (m_nTrickPlays < m_nChairs - 1) return AddStatus(0x200);
  return RemoveStatus(0x200);
}

// Stores the play at the next index of the trick; the lead fixes the trick's card count and
// class, and the last play finds the winner.
int CLevelGameLogic::StorePlayedCards(int nChair, const int* pIds, int nType) {
  int i = m_nTrickPlays;
  if (pIds == nullptr || i < 0 || i >= m_nChairs || i >= MAX_CHAIRS) return 0;
  m_anPlayChair[i] = nChair;
  m_anPlayType[i] = nType;
  memcpy(m_aanPlayCards[i], pIds, sizeof(int) * PLAY_BUFFER);
  if (i == 0) {
    m_nLeadType = CountValid(pIds, PLAY_BUFFER);  // the lead's card count
    int nFirst = FirstValid(pIds, PLAY_BUFFER);
    m_nLeadClass = nFirst < 0 ? -1 : GetCardClass(nFirst, m_nTrumpSuit, m_nLevel);
  }
  if (i == m_nChairs - 1) FindTrickWinner();
  return 1;
}

int CLevelGameLogic::AdvanceTurn() {
  if (m_nTrickPlays < m_nChairs - 1) {
    SetActiveChair(GetNextChair(GetActiveChair()));
    m_nTrickPlays++;
  } else {
    int w = m_nTrickWinner >= 0 && m_nTrickWinner < MAX_CHAIRS ? m_anPlayChair[m_nTrickWinner] : -1;
    if (w >= 0) SetActiveChair(w);
    m_nTrickPlays = 0;
    m_nTrickWinner = 0;
  }
  return GetActiveChair();
}

int CLevelGameLogic::FindTrickWinner() {
  int nPlays = m_nChairs < MAX_CHAIRS ? m_nChairs : MAX_CHAIRS;
  int t = m_nTrumpSuit, l = m_nLevel;
  int nBest = 0;
  if (m_anPlayType[0] != CT_THROW) {
    for (int i = 1; i < nPlays; ++i)
      if (ComparePlayCards(PLAY_BUFFER, m_aanPlayCards[nBest], m_anPlayType[nBest],
                           m_aanPlayCards[i], m_anPlayType[i], t, l) < 0)
        nBest = i;
  } else {
    int anBest[KIND_VECTOR] = {};
    int nBestType = 0;
    bool bRuffed = false;
    for (int i = 1; i < nPlays; ++i) {
      int anComp[KIND_VECTOR] = {};
      int nType = 0;
      if (CheckRuffThrow(PLAY_BUFFER, m_aanPlayCards[0], m_anPlayType[0], m_aanPlayCards[i],
                         m_anPlayType[i], anComp, &nType, t, l) != -1)
        continue;
      if (!bRuffed || ComparePlays(anBest, nBestType, anComp, nType, t, l) < 0) {
        memcpy(anBest, anComp, sizeof(anBest));
        nBestType = nType;
        nBest = i;
        bRuffed = true;
      }
    }
  }
  m_nTrickWinner = nBest;
  return nBest;
}

// Multiple of the last trick's points by the type of the winning play.
int CVornLogic::LastTrickMultiple(int nType, int nCards) {
  switch (nType) {
    case CT_PAIR: return 2;
    case CT_TRIPLE: return 3;
    case CT_QUAD: return 4;
    case CT_PAIR_TRACTOR: return 2 * (nCards / 2);
    case CT_TRIPLE_TRACTOR: return 3 * (nCards / 3);
    default: return 1;
  }
}

int CLevelGameLogic::AddTrickPoints(int nChair, const int* pIds, int n) {
  m_nTrickPoints += GetCardsPoints(pIds, n);
  if (m_nTrickPlays < m_nChairs - 1) return 0;
  return CloseTrick(0);
}

int CVornLogic::AddTrickPoints(int nChair, const int* pIds, int n) {
  m_nTrickPoints += GetCardsPoints(pIds, n);
  if (m_nTrickPlays < m_nChairs - 1) return 0;
  if (GetHandCount(nChair) > 0) return CloseTrick(0);
  int nWin = m_nTrickWinner >= 0 && m_nTrickWinner < MAX_CHAIRS ? m_nTrickWinner : 0;
  m_nLastTrickPoints = m_nTrickPoints;
  m_nTrickMultiplier =
      LastTrickMultiple(m_anPlayType[nWin], CountValid(m_aanPlayCards[nWin], PLAY_BUFFER));
  return CloseTrick(m_nTrickMultiplier);
}

// Moves the trick's points and point cards to the winner. The last trick of the round is
// multiplied: a defender gains the multiple; when the banker's side wins it, the chair after
// the winner (a defender) loses it. nMultiple 0: not the last trick.
int CLevelGameLogic::CloseTrick(int nMultiple) {
  int nWin = m_nTrickWinner >= 0 && m_nTrickWinner < MAX_CHAIRS ? m_nTrickWinner : 0;
  int w = m_anPlayChair[nWin];
  int nPoints = m_nTrickPoints;
  if (IsChairIndex(w)) {
    if (nMultiple == 0) {
      m_anCapturedPoints[w] += nPoints;
    } else {
      m_anCapturedPoints[w] += nMultiple * nPoints;
      if (IsSameTeam(w, m_nBanker) && nMultiple > 0 && m_nChairs > 0) {
        int nLoser = (w + 1) % m_nChairs;
        m_anCapturedPoints[nLoser] -= nMultiple * nPoints;
      }
    }
    int nPlays = m_nChairs < MAX_CHAIRS ? m_nChairs : MAX_CHAIRS;
    for (int i = 0; i < nPlays; ++i)
      for (int k = 0; k < PLAY_BUFFER; ++k) {
        int nId = m_aanPlayCards[i][k];
        if (nId >= 0 && GetCardPoints(nId) > 0 && m_anCapturedCount[w] < PLAY_BUFFER)
          m_aanCapturedCards[w][m_anCapturedCount[w]++] = nId;
      }
  }
  m_nTrickPoints = 0;
  return nPoints;
}

int CLevelGameLogic::CheckRoundOver(int nChair, int nArg2, int nArg3) {
  m_nEndKind = 0;
  if (GetHandCount(nChair) == 0 && m_nTrickPlays == 0) m_nEndKind |= 0x1;
  return m_nEndKind;
}

int CLevelGameLogic::GetChairPlayedCards(int nChair, int* pOut) {
  if (pOut == nullptr) return 0;
  FillMinusOne(pOut, PLAY_BUFFER);
  for (int i = 0; i < m_nChairs && i < MAX_CHAIRS; ++i) {
    if (m_anPlayChair[i] != nChair || nChair < 0) continue;
    memcpy(pOut, m_aanPlayCards[i], sizeof(int) * PLAY_BUFFER);
    return CountValid(pOut, PLAY_BUFFER);
  }
  return 0;
}

int CLevelGameLogic::ComparePlayCards(int n, const int* pIdsA, int nTypeA, const int* pIdsB,
                                      int nTypeB, int t, int l) {
  int anA[KIND_VECTOR] = {}, anB[KIND_VECTOR] = {};
  CountByKind(pIdsA, n, anA);
  CountByKind(pIdsB, n, anB);
  return ComparePlays(anA, nTypeA, anB, nTypeB, t, l);
}

int CLevelGameLogic::ComparePlays(const int* pA, int nTypeA, const int* pB, int nTypeB, int t,
                                  int l) {
  switch (nTypeA) {
    case CT_SINGLE:
      return CompareKind(GetLowestKind(pA, 0, t, l), GetLowestKind(pB, 0, t, l), 1, 0, t, l);
    case CT_PAIR:
    case CT_TRIPLE:
      if (nTypeB != nTypeA) return 1;
      return CompareKind(GetLowestKind(pA, 0, t, l), GetLowestKind(pB, 0, t, l), 1, 0, t, l);
    case CT_PAIR_TRACTOR:
    case CT_TRIPLE_TRACTOR:
      if (nTypeB != nTypeA) return 1;
      return CompareKind(GetLowestKind(pA, 1, t, l), GetLowestKind(pB, 1, t, l), 1, 1, t, l);
    default:
      return -2;
  }
}

// 2 when the vector holds the ace and the 2 of the trump suit, 1 when of another suit.
static int WrapMark(const int* pCounts, int t) {
  int nMark = 0;
  for (int s = 0; s < 4; ++s)
    if (pCounts[s * KINDS_PER_SUIT + RANK_ACE] > 0 && pCounts[s * KINDS_PER_SUIT + RANK_TWO] > 0)
      nMark = s == t ? 2 : (nMark > 0 ? nMark : 1);
  return nMark;
}

int CVornLogic::ComparePlays(const int* pA, int nTypeA, const int* pB, int nTypeB, int t,
                             int l) {
  bool bSameType = false;  // else the class rule decides
  switch (nTypeA) {
    case CT_SINGLE:
      return CompareKind(GetLowestKind(pA, 0, t, l), GetLowestKind(pB, 0, t, l), 1, 0, t, l);
    case CT_PAIR:
    case CT_TRIPLE:
    case CT_QUAD:
      if (nTypeB != nTypeA) return 1;
      return CompareKind(GetLowestKind(pA, 0, t, l), GetLowestKind(pB, 0, t, l), 1, 0, t, l);
    case CT_PAIR_TRACTOR:
      if (nTypeB == CT_PAIR_TRACTOR)
        bSameType = true;
      else if (nTypeB != CT_QUAD && nTypeB != CT_TRIPLE_TRACTOR && nTypeB != CT_QUAD_TRACTOR)
        return 1;
      break;
    case CT_TRIPLE_TRACTOR:
      if (nTypeB == CT_TRIPLE_TRACTOR)
        bSameType = true;
      else if (nTypeB != CT_QUAD_TRACTOR)
        return 1;
      break;
    case CT_QUAD_TRACTOR:
      if (nTypeB != CT_QUAD_TRACTOR) return 1;
      bSameType = true;
      break;
    default:
      return -2;
  }
  int nClassA = GetSetClass(pA, t, l);
  int nClassB = GetSetClass(pB, t, l);
  if (bSameType) {
    int wA = WrapMark(pA, t), wB = WrapMark(pB, t);
    if (wA && wB) return wA < wB ? -1 : 1;
    if (wA) {
      // the wrap tractor ranks lowest: the class rule decides
    } else if (wB) {
      if (nClassA == nClassB || nClassA == t) return 1;
      return nClassB == t ? -1 : 1;
    } else {
      return CompareKind(GetLowestKind(pA, 1, t, l), GetLowestKind(pB, 1, t, l), 1, 1, t, l);
    }
  }
  // Class rule: within one class the later, stronger shape wins; otherwise trumps win.
  if (nClassA == nClassB) return -1;
  if (nClassA == t) return 1;
  if (nClassB == t) return -1;
  return 1;
}

// The first pack's copy of a suit and value.
int CLevelGameLogic::MakeCardId(int nSuit, int nValue) {
  return nValue + nSuit * m_nPacks * 13 - 1;
}

// The chair to play for when a clock has run out: while calling, the first chair that has not
// answered; in play, the active chair; between rounds, the first chair that is not ready.
int CLevelGameLogic::GetTimedOutChair(int nChair, int nSeconds) {
  DWORD dwLimit = SecondsToTicks(nSeconds);
  DWORD dwNow = Now();
  int nChairs = m_nChairs < MAX_CHAIRS ? m_nChairs : MAX_CHAIRS;
  if (m_dwStatus & 0x1) {
    if (m_dwStatus & 0x4) {
      if ((DWORD)(dwNow - m_dwStatusTick) <= dwLimit) return nChair;
      for (int c = 0; c < nChairs; ++c)
        if (!(m_adwChairState[c] & CHAIR_STATE_CALLED)) return c;
      return 0;
    }
    if (nChair != m_nActiveChair && (DWORD)(dwNow - m_dwTurnTick) > dwLimit) return m_nActiveChair;
    return nChair;
  }
  if ((DWORD)(dwNow - m_dwStatusTick) <= dwLimit) return nChair;
  for (int c = 0; c < nChairs; ++c)
    if (!(m_adwChairState[c] & CHAIR_STATE_READY)) return c;
  return 0;
}
