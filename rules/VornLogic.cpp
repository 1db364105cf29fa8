// CVornLogic construction, resets, teams, the round's waits from the rules INI file, and the
// client's rules calculator.
#include "rules/VornLogic.h"

#include <cstdio>
#include <cstring>

#include "rules/TableHelpers.h"

CVornLogic::CVornLogic(int nTableId, int nTableNo, int nLevelUnit, int nChairs, DWORD dwOption,
                       int nTableSetting, int nChairQuotaLimit, int nTotalCards, int nPacks,
                       int nHandSize, int nBottomCards, int nKindLength, int nValuesPerSuit,
                       int nKindLength2, const int* pTractorTable, int nThrowWait,
                       int nAutoPlayLimit, int nEntrustWait, int nRisingWinBid,
                       int nFallingWinBid, int nDefaultBid, int nCallWait, int nBottomWait,
                       int nLevelStep, int nBankThreshold, int nLowestLevel, int nHighestLevel)
    : CLevelGameLogic(nTableId, nTableNo, nLevelUnit, nChairs, dwOption, nTableSetting,
                      nChairQuotaLimit, nTotalCards, nPacks, nHandSize, nBottomCards,
                      nKindLength, nValuesPerSuit, nKindLength2, pTractorTable, nThrowWait,
                      nAutoPlayLimit, nEntrustWait, nRisingWinBid, nFallingWinBid, nDefaultBid,
                      nCallWait, nBottomWait, nLevelStep, nBankThreshold, 2, 13) {
  m_szRulesIni[0] = '\0';
  CVornLogic::ResetData(TRUE);
}

CVornLogic::~CVornLogic() { CVornLogic::ResetData(TRUE); }

int CVornLogic::ResetData(BOOL bAll) {
  CLevelGameLogic::ResetData(bAll);
  if (bAll) {
    m_nReserved = 0;
    memset(m_anTableCounters, 0, sizeof(m_anTableCounters));
    memset(m_aanScoreHistory, 0, sizeof(m_aanScoreHistory));
    memset(m_anScoreTotal, 0, sizeof(m_anScoreTotal));
  }
  m_nLastTrickPoints = 0;
  m_nTrickMultiplier = 1;
  memset(m_adwStartTick, 0, sizeof(m_adwStartTick));
  memset(m_aanDealtHand, 0, sizeof(m_aanDealtHand));
  return 1;
}

DWORD CVornLogic::ResetRoundData() {
  DWORD dwTick = CLevelGameLogic::ResetRoundData();
  memset(m_anTableCounters, 0, sizeof(m_anTableCounters));
  memset(m_aanScoreHistory, 0, sizeof(m_aanScoreHistory));
  memset(m_anScoreTotal, 0, sizeof(m_anScoreTotal));
  return dwTick;
}

// Opposite chairs are partners.
int CVornLogic::SetupTeams() {
  for (int i = 0; i < m_nChairs; i++) m_anTeam[i] = i % 2;
  return 2;
}

BOOL CVornLogic::IsSameTeam(int nChairA, int nChairB) {
  return nChairA == nChairB || nChairA - nChairB == 2 || nChairB - nChairA == 2;
}

// A random chair in the first round; afterwards the banker stays.
int CVornLogic::ChooseBanker() {
  if (m_nRound == 1) return RandomIndex(m_nChairs, m_pRandom);
  return m_nBanker;
}

int CVornLogic::GetSuit(int nId) { return GetCardSuit(nId); }

int CVornLogic::GetValue(int nId) { return GetCardRank(nId); }

// A wait of the INI file, in seconds; values that are negative or absurdly long fall back
// to the default so that "seconds x 1000" stays within range.
static int ReadWait(LPCSTR pszSection, LPCSTR pszKey, int nDefault, LPCSTR pszFile) {
  const int nMaxSeconds = 24 * 3600;
  if (pszFile[0] == '\0') return nDefault;  // no rules file: an empty name means no file
  int nValue = (int)GetPrivateProfileIntA(pszSection, pszKey, nDefault, pszFile);
  if (nValue < 0 || nValue > nMaxSeconds) return nDefault;
  return nValue;
}

void CVornLogic::ReadRoundWaits() {
  char szKey[16];
  snprintf(szKey, sizeof(szKey), "%d", m_nTableId);
  m_nThrowWait = ReadWait("ThrowWait", szKey, 30, m_szRulesIni);
  m_nEntrustWait = ReadWait("EntrustWait", szKey, 2, m_szRulesIni);
  m_nCallWait = ReadWait("CallWait", szKey, 5, m_szRulesIni);
  m_nBottomWait = ReadWait("BottomWait", szKey, 30, m_szRulesIni);
}

// The server's start of a round: this table's waits, the first trump suit and level, then the
// shuffle, banker, cut and deal of the card-game class.
int CVornLogic::PrepareRound() {
  ReadRoundWaits();
  m_nTrumpSuit = GetInitTrumpSuit();
  m_nLevel = GetInitLevel();
  InitChairLevels();
  return CCardGameLogic::PrepareRound();
}

// The calculator ------------------------------------------------------------------------------

static const int s_anCalculatorTractors[TRACTOR_TABLE_SIZE] = {0, 0, 2, 2, 0, 0, 0, 0,
                                                                0, 0, 0, 0, 0, 0, 0, 0};

CRulesCalculator::CRulesCalculator()
    : CVornLogic(-1, -1, 1, 4, CALCULATOR_OPTIONS, 0, 3, 216, 4, 54, 0, 59, 14, 17,
                 s_anCalculatorTractors, 30, 4, 2, 400, 0, 100, 5, 30, 80, 160, 2, 13) {}
