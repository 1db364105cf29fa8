// CCardGameLogic: building, shuffling, cutting and dealing the deck, the test deal file.
#include "rules/CardGameLogic.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "net/DailyLog.h"
#include "net/SysUtil.h"
#include "net/TextFields.h"
#include "rules/TableHelpers.h"

int CCardGameLogic::GetCutPosition() { return 0; }

int CCardGameLogic::GetTurnUpIndex() { return m_nTotalCards / 2; }

int CCardGameLogic::GetTurnUpCard() { return m_nTurnUpCard; }

int CCardGameLogic::GetDealStartChair() { return m_nDealStartChair; }

int CCardGameLogic::GetFirstChair() { return m_nFirstChair; }

int CCardGameLogic::GetDealStartChairNext(const void* pResult, int nSize) {
  return m_nDealStartChair;
}

int CCardGameLogic::GetFirstChairNext(const void* pResult, int nSize) { return m_nFirstChair; }

BOOL CCardGameLogic::IsStatus200Clear() { return (m_dwStatus & 0x200) == 0; }

int CCardGameLogic::GetHandSize() {
  if (m_nChairs <= 0) return 0;
  return (m_nTotalCards - m_nBottomCards) / m_nChairs;
}

// The order is a uniform permutation from the object's random source.
int CCardGameLogic::Shuffle() {
  int nTotal = m_nTotalCards;
  if (nTotal <= 0 || nTotal > MAX_DECK_CARDS) return 0;
  int anOrder[MAX_DECK_CARDS];
  RandomPermutation(anOrder, nTotal, Random());
  return BuildDeck(anOrder);
}

// Appends one record per id of the order; the deck never grows past its capacity.
int CCardGameLogic::BuildDeck(const int* pOrder) {
  if (pOrder == nullptr) return 0;
  int nTotal = m_nTotalCards < MAX_DECK_CARDS ? m_nTotalCards : MAX_DECK_CARDS;
  for (int i = 0; i < nTotal && m_nDeckCount < MAX_DECK_CARDS; ++i) {
    CardRecord& rec = m_aDeck[m_nDeckCount++];
    rec.nId = pOrder[i];
    rec.nSuit = GetSuit(pOrder[i]);
    rec.nValue = GetValue(pOrder[i]);
    rec.nState = CARD_STATE_DECK;
    rec.nOwner = -1;
  }
  return m_nDeckCount;
}

//  index:  a     a+1   a+2   a+3   a+4 ...
//  chair:  c     c-1   c-2   c-3   c   ...   (c = deal-start chair, turn order)
int CCardGameLogic::DealCards() {
  int nDeck = DeckSize();
  if (nDeck <= 0 || m_nChairs <= 0 || m_nChairs > MAX_CHAIRS) return 0;
  int nHand = GetHandSize();
  int a = m_nCutPosition < 0 ? 0 : m_nCutPosition;
  for (int r = 0; r < nHand; ++r) {
    int c = m_nDealStartChair;
    if (c < 0 || c >= m_nChairs) c = 0;
    for (int k = 0; k < m_nChairs; ++k) {
      CardRecord& rec = m_aDeck[a % nDeck];
      rec.nState = CARD_STATE_HELD;
      rec.nOwner = c;
      int nKind = CardKindOf(rec.nId);
      if (nKind > 0 && nKind < KIND_VECTOR) m_aanHandCounts[c][nKind]++;
      ++a;
      c = (m_nChairs + c - 1) % m_nChairs;
    }
  }
  int nBottom = m_nBottomCards < MAX_BOTTOM_CARDS ? m_nBottomCards : MAX_BOTTOM_CARDS;
  for (int i = 0; i < nBottom; ++i) m_anBottomCards[i] = m_aDeck[(a + i) % nDeck].nId;
  return 1;
}

BOOL CCardGameLogic::CheckDeck() {
  int anCounts[KIND_VECTOR] = {};
  for (int i = 0; i < DeckSize(); ++i) {
    int nKind = CardKindOf(m_aDeck[i].nId);
    if (nKind <= 0 || nKind >= KIND_VECTOR) return FALSE;
    anCounts[nKind]++;
  }
  for (int k = 1; k < m_nKindLength && k < KIND_VECTOR; ++k) {
    if (k % m_nValuesPerSuit == 0) continue;
    if (anCounts[k] != m_nPacks) return FALSE;
  }
  return TRUE;
}

int CCardGameLogic::PrepareRound() {
  Shuffle();
  m_nBanker = ChooseBanker();
  m_nCutPosition = GetCutPosition();
  m_nDealStartChair = GetDealStartChair();
  DealCards();
  m_nTurnUpIndex = GetTurnUpIndex();
  m_nTurnUpCard = GetCardId(m_nTurnUpIndex);
  m_nFirstChair = GetFirstChair();
  return 1;
}

// The fixed-deal test file: "test.ini" in the program's folder, section Card.
static BOOL GetTestIniPath(char* pszPath, int nSize) {
  char szDir[MAX_PATH * 4];
  if (GetAppDir(szDir, sizeof(szDir)) == 0) return FALSE;
  int n = snprintf(pszPath, nSize, "%stest.ini", szDir);
  return n > 0 && n < nSize;
}

// With Made set, the order is read from Total ("id|id|..."); a file whose order is not a
// permutation of the deck is refused with a log line and the order stays as it was.
// With Made clear, the order is written into Total.
int CCardGameLogic::LoadTestDeal(int* pOrder) {
  char szPath[MAX_PATH * 4 + 16];
  if (pOrder == nullptr || !GetTestIniPath(szPath, sizeof(szPath))) return 0;
  int nTotal = m_nTotalCards < MAX_DECK_CARDS ? m_nTotalCards : MAX_DECK_CARDS;
  if (GetPrivateProfileIntA("Card", "Made", 0, szPath) != 0) {
    char szText[4097];
    GetPrivateProfileStringA("Card", "Total", "", szText, sizeof(szText), szPath);
    char* apszFields[514];
    int nFields = SplitFields(szText, apszFields, 514, nullptr);
    int anOrder[MAX_DECK_CARDS];
    int nRead = 0;
    for (; nRead < nTotal && nRead < nFields; ++nRead) {
      if (apszFields[nRead][0] == '\0') break;
      anOrder[nRead] = atoi(apszFields[nRead]);
    }
    bool abSeen[MAX_DECK_CARDS] = {};
    for (int i = 0; i < nRead; ++i) {
      if (anOrder[i] < 0 || anOrder[i] >= nTotal || abSeen[anOrder[i]]) {
        LogPrintf("test.ini: card %d at field %d is not a card of the deck, test deal ignored.",
                  anOrder[i], i);
        return 0;
      }
      abSeen[anOrder[i]] = true;
    }
    memcpy(pOrder, anOrder, sizeof(int) * nRead);
    return nRead;
  }
  char szText[MAX_DECK_CARDS * 5 + 1];
  int nLen = 0;
  for (int i = 0; i < nTotal; ++i) nLen += snprintf(szText + nLen, sizeof(szText) - nLen, "%d|", pOrder[i]);
  WritePrivateProfileStringA("Card", "Total", szText, szPath);
  return nTotal;
}

int CCardGameLogic::LoadTestValue(LPCSTR pszKey, int* pValue) {
  char szPath[MAX_PATH * 4 + 16];
  if (pszKey == nullptr || pValue == nullptr || !GetTestIniPath(szPath, sizeof(szPath))) return 0;
  if (GetPrivateProfileIntA("Card", "Made", 0, szPath) != 0) {
    *pValue = (int)GetPrivateProfileIntA("Card", pszKey, 0, szPath);
    return 1;
  }
  char szValue[16];
  snprintf(szValue, sizeof(szValue), "%d", *pValue);
  WritePrivateProfileStringA("Card", pszKey, szValue, szPath);
  return 1;
}
