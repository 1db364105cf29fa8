// The pure parts of CGameInfo: the state's getters and updates, the panel's glyph layout and
// the watchdog's count.
#include "game/GameInfo.h"

#include "rules/Cards.h"

#include <cstring>

// Keeps one table's state record with three client-side values beside it, and turns that state
// into glyph positions for the panel. A start record overwrites the fields it carries, while a
// state taken over on entering is patched afterwards by PrepareEnteredState. LayoutInfoPanel works
// from the record and the own chair alone and leaves its result in a plain struct, so it needs no
// window or device context. The automatic-play count likewise works on a counter passed in by
// pointer.
CGameInfo::CGameInfo() : m_nSavedBanker(0), m_nAutoPlayCount(0), m_bRoundRunning(FALSE) {
  memset(&m_state, 0, sizeof(m_state));
}

CGameInfo::~CGameInfo() {}

int CGameInfo::GetExitRequestCount(int nChair) const {
  // A chair outside the table, such as -1, counts as having no requests; AddExitRequest ignores
  // the same chairs.
  if (nChair < 0 || nChair >= RECORD_CHAIRS)
    return 0;
  return m_state.anTableCounters[nChair];
}

void CGameInfo::AddExitRequest(int nChair) {
  if (nChair >= 0 && nChair < RECORD_CHAIRS)
    ++m_state.anTableCounters[nChair];
}

void CGameInfo::GetRankName(CString& strName, int nRank) {
  // The level is 0 in a freshly constructed state, so this yields an empty name instead of reading
  // outside the names 1 to 13.
  if (nRank < 1 || nRank > 13) {
    strName.Empty();
    return;
  }
  strName.Format("%s", RankNames[nRank]);
}

void CGameInfo::StoreGameStart(const GameStartRecord& start) {
  m_state.nRound = start.nRound;
  m_state.nTargetLevel = start.nTargetLevel;
  m_state.nSilverStake = start.nSilverStake;
  m_state.nBaseScore = start.nBaseScore;
  m_state.nBanker = start.nBanker;
  m_state.nActiveChair = start.nActiveChair;
  m_state.nDealStartChair = start.nDealStartChair;
  m_state.nFirstChair = start.nFirstChair;
  m_state.nTrumpSuit = start.nTrumpSuit;
  m_state.nLevel = start.nLevel;
  m_state.nThrowWait = start.nThrowWait;
  m_state.nCallWait = start.nCallWait;
  m_state.nBottomWait = start.nBottomWait;
  m_state.nAutoPlayLimit = start.nAutoPlayLimit;
  m_state.nEntrustWait = start.nEntrustWait;
  m_state.bAnyOption4000 = start.bAnyOption4000;
  m_state.nStatus = GAME_STATUS_START;
  memcpy(m_state.anHand, start.anHand, sizeof(m_state.anHand));
  memcpy(m_state.anChairLevel, start.anChairLevel, sizeof(m_state.anChairLevel));
  // Both banker values agree after a start, and automatic plays of an earlier round do not count
  // towards this round's limit.
  m_nSavedBanker = start.nBanker;
  m_state.nCallCount = 0;
  m_nAutoPlayCount = 0;
}

void CGameInfo::PrepareEnteredState() {
  if (m_state.nLevel == 0)
    m_state.nLevel = 2;
  // LayoutInfoPanel draws as many corners as the call count says, so a count of 0 would hide a
  // called card during play.
  if ((m_state.nStatus & GAME_STATUS_PLAYING_BIT) != 0 && m_state.nCallCount == 0)
    m_state.nCallCount = 1;
}

int LayoutPanelNumber(int x, int y, int nValue, BOOL bFaceMode, PanelGlyph* pOut) {
  int n = 0;
  auto put = [&](int nx, int nGlyph) { pOut[n++] = PanelGlyph{nx, y, nGlyph}; };
  if (nValue < 0)
    return 0;
  if (nValue < 10) {
    put(x, nValue);
  } else if (bFaceMode) {
    if (nValue == 10) {
      put(x - 8, 1);
      put(x + 5, 0);
    } else if (nValue <= 14) {
      // The strip has no picture for ten, so the faces move down by one: 11 takes glyph 10, the J.
      put(x, nValue - 1);  // 11 J, 12 Q, 13 K, 14 A
    }
  } else if (nValue < 100) {
    put(x, nValue / 10);
    put(x + PANEL_GLYPH_WIDTH, nValue % 10);
  } else if (nValue < 1000) {
    put(x, nValue / 100);
    put(x + PANEL_GLYPH_WIDTH, nValue / 10 % 10);
    put(x + 2 * PANEL_GLYPH_WIDTH, nValue % 10);
  }
  return n;
}

void LayoutInfoPanel(const GameStateRecord& state, int nOwnChair, InfoPanelLayout& layout) {
  memset(&layout, 0, sizeof(layout));
  if ((state.nStatus & GAME_STATUS_RUNNING_BIT) == 0 && state.nRound == 0)
    return;
  int nBase = state.nBaseScore;
  // Longer numbers start further left: 5 sits at 90, 25 at 85 and 98, 100 at 75, 88 and 101. From
  // 1000 on nothing is laid out.
  int nBaseX = nBase < 10 ? 90 : nBase < 100 ? 85 : 75;
  layout.nGlyphs += LayoutPanelNumber(nBaseX, 11, nBase, FALSE, layout.aGlyphs);

  // In C++ the remainder keeps the sign, so a second step is needed to turn chair -1 into the last
  // chair instead of a negative index.
  int m = ((nOwnChair % RECORD_CHAIRS) + RECORD_CHAIRS) % RECORD_CHAIRS;
  int o = (m + 3) % RECORD_CHAIRS;
  BOOL bOwnSideFirst = (state.nRound == 1 && (state.nStatus & GAME_STATUS_CALLING_BIT) != 0) ||
                       state.nBanker == m || state.nBanker == (m + 2) % RECORD_CHAIRS;
  int nBankerSide = bOwnSideFirst ? m : o;
  int nOtherSide = bOwnSideFirst ? o : m;
  // A stored level is one below the figure shown: 1 shows as 2, 10 as J, 13 as A. The glyphs are
  // appended behind those already laid out, whose number varies.
  layout.nGlyphs += LayoutPanelNumber(50, 36, state.anChairLevel[nBankerSide] + 1, TRUE,
                                      layout.aGlyphs + layout.nGlyphs);
  layout.nGlyphs += LayoutPanelNumber(110, 36, state.anChairLevel[nOtherSide] + 1, TRUE,
                                      layout.aGlyphs + layout.nGlyphs);

  if ((state.nStatus & GAME_STATUS_PLAYING_BIT) != 0 && state.nCallCard >= 0 &&
      state.nCallCard < TOTAL_CARDS) {
    int nCorners = state.nCallCount;
    if (nCorners < 0)
      nCorners = 0;
    if (nCorners > PANEL_MAX_CALL_CARDS)
      nCorners = PANEL_MAX_CALL_CARDS;
    layout.nCallCorners = nCorners;
  }
}

AutoPlayVerdict CountAutoPlayStep(int* pnCount, int nLimit, BOOL bLookOn) {
  // A limit below 0 from the server is no limit either: it must not make the first automatic
  // play count as running away.
  if (bLookOn || nLimit <= 0)
    return AUTO_PLAY_QUIET;
  ++*pnCount;
  // With a limit of 5 the fourth play warns and the fifth leaves; with a limit of 1 the first play
  // leaves without a warning.
  if (*pnCount == nLimit - 1)
    return AUTO_PLAY_WARN;
  if (*pnCount >= nLimit)
    return AUTO_PLAY_LEAVE;
  return AUTO_PLAY_QUIET;
}
