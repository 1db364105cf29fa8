// CServerTable: the bots' pace in the calling. A person sees the deal card by card and calls
// when level cards have come; a bot does the same at a moment drawn for it, after the first
// share of the deal, from the pace's own seeded source, so a seed replays the same table.
#include "standin/server/ServerTable.h"

void CServerTable::ScheduleCalls() {
  m_dwRoundStart = m_dwNow;
  DWORD dwDeal = m_config.nDealMs > 0 ? (DWORD)m_config.nDealMs : 0;
  DWORD dwFrom = dwDeal * (DWORD)m_config.nCallSharePercent / 100;
  DWORD dwSpan = dwDeal - dwFrom;
  for (int c = 0; c < TABLE_CHAIRS; ++c) {
    // A person who is away passes at the first moment; the draw is made for every chair, so
    // the bots' moments do not depend on who sits where.
    DWORD dwDraw = dwFrom + (dwSpan ? m_paceRandom.NextWord() % (dwSpan + 1) : 0);
    DWORD dwAfter = m_aSeats[c].bBot ? dwDraw : 0;
    m_adwCallDue[c] = m_dwRoundStart + (DWORD)m_config.nBotDelayMs + dwAfter;
  }
}

// The deal shows each chair its cards evenly over the deal time, all of them without one.
int CServerTable::CountDealtCards(DWORD dwSinceStart) const {
  if (m_config.nDealMs <= 0) return CARDS_PER_HAND;
  unsigned long long nShown = (unsigned long long)dwSinceStart * CARDS_PER_HAND /
                              (unsigned long long)m_config.nDealMs;
  return nShown < (unsigned long long)CARDS_PER_HAND ? (int)nShown : CARDS_PER_HAND;
}
