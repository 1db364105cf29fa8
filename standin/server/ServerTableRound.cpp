// CServerTable: rounds. Start when every chair is taken and ready, the calling phase, the
// plays with the people's clocks and the bots, and the round's end and settlement.
#include "standin/server/ServerTable.h"

#include "rules/GameRecords.h"

#include <cstring>

void CServerTable::TryStartRound() {
  if (m_ePhase != PHASE_WAITING) return;
  for (const Seat& seat : m_aSeats)
    if (seat.record.nUserId == 0 || !seat.bReady) return;
  if ((int)(m_dwNow - m_dwBotDue) < 0 && CountPeople() == 0) return;
  StartRound();
}

// The rules object's users follow the seats; then the deal, and each chair's start record.
void CServerTable::StartRound() {
  CVornLogic& logic = *m_pLogic;
  if (!BeginRules()) {
    for (Seat& seat : m_aSeats) seat.bReady = seat.bBot;
    m_dwBotDue = m_dwNow + 1000;
    NotifyAll(NOTE_CLEAR_READY, NULL, 0);
    return;
  }
  m_ePhase = PHASE_CALLING;
  m_setAllowedLookers.clear();  // the players' permissions last one round, as on the clients
  m_dwCallDeadline = m_dwNow + (DWORD)m_config.nDealMs + (DWORD)m_config.nClockSeconds * 1000;
  m_dwBotDue = m_dwNow + (DWORD)m_config.nBotDelayMs;
  ScheduleCalls();
  for (int c = 0; c < TABLE_CHAIRS; ++c) {
    GameStartRecord start;
    logic.FillChairStart(&start, sizeof(start), c, FALSE);
    GameStartRecord hidden = start;
    for (int i = 0; i < RECORD_HAND_CARDS; ++i) hidden.anHand[i] = NO_CARD;
    for (const std::pair<const int, Client>& entry : m_mapClients) {
      if (entry.second.nChair != c) continue;
      BOOL bShow = !entry.second.bLookOn || m_setAllowedLookers.count(entry.second.dwUserId);
      m_pOutput->Notify(entry.first, NOTE_ROUND_START, bShow ? &start : &hidden, sizeof(start));
    }
  }
}

void CServerTable::PassFor(int nChair) {
  if (m_pLogic->m_adwChairState[nChair] & CHAIR_STATE_CALLED) return;
  CallMainRequest pass = {};
  pass.nUserId = m_aSeats[nChair].record.nUserId;
  pass.nChair = nChair;
  pass.nExtra = -1;
  m_pLogic->CheckCallMain(&pass);
}

// At its moment a bot shows the level cards of its longest level suit among the cards the
// deal has shown it so far, when the rules let the call stand, then passes.
void CServerTable::BotCall(int nChair) {
  CVornLogic& logic = *m_pLogic;
  int anLevelCards[4] = {};
  int nDealt = CountDealtCards(m_dwNow - m_dwRoundStart);
  for (int i = 0; i < nDealt; ++i) {
    int nId = logic.m_aanDealtHand[nChair][i];
    if (nId >= 0 && nId < SUITED_CARDS && GetCardRank(nId) == logic.m_nLevel)
      ++anLevelCards[GetCardSuit(nId)];
  }
  int nBestSuit = 0, nBest = 0;
  for (int s = 0; s < 4; ++s)
    if (anLevelCards[s] > nBest) nBest = anLevelCards[s], nBestSuit = s;
  if (nBest > 0 && !(logic.m_adwChairState[nChair] & CHAIR_STATE_CALLED)) {
    CallMainRequest call = {};
    call.nUserId = m_aSeats[nChair].record.nUserId;
    call.nChair = nChair;
    call.nCard = logic.MakeCardId(nBestSuit, logic.m_nLevel);
    call.nSuit = GetCardSuit(call.nCard);
    call.nRank = GetCardRank(call.nCard);
    call.nCount = nBest;
    call.nExtra = -1;
    if (logic.CheckCallMain(&call)) {
      CallNotice note = {call.nUserId, nChair, call.nCard, call.nSuit, call.nRank, call.nCount,
                         call.nExtra, 0};
      NotifyAll(NOTE_TRUMP_CALLED, &note, sizeof(note));
    }
  }
  PassFor(nChair);
}

BOOL CServerTable::TryEndCalls() {
  if (m_ePhase != PHASE_CALLING || m_pLogic->EndCallPhase() != 1) return FALSE;
  BeginPlay();
  return TRUE;
}

void CServerTable::BeginPlay() {
  CVornLogic& logic = *m_pLogic;
  CallNotice note = {};
  note.nFirst = logic.m_nBanker;
  note.nChair = logic.m_nCallChair;
  note.nCard = -1;
  if (logic.m_nCallChair >= 0 && logic.m_nCallChair < TABLE_CHAIRS) {
    const CallMainRecord& call = logic.m_aCallMain[logic.m_nCallChair];
    note.nCard = call.nCard;
    note.nRank = call.nRank;
    note.nExtra = call.nExtra;
  }
  note.nSuit = logic.m_nTrumpSuit;
  note.nCount = logic.m_nCallWinCount;
  NotifyAll(NOTE_CALL_ENDED, &note, sizeof(note));
  NotifyAll(NOTE_PLAY_PHASE, NULL, 0);
  m_ePhase = PHASE_PLAYING;
  ArmTurnClock(FALSE);
}

void CServerTable::ArmTurnClock(BOOL bTrickDone) {
  m_dwTurnStart = m_dwNow;
  // A little grace over the client's clock, so the client's own timed-out play comes first.
  m_dwTurnDeadline = m_dwNow + (DWORD)m_config.nClockSeconds * 1000 + 2000;
  int nWait = m_config.nBotDelayMs;
  if (bTrickDone && m_config.nTrickPauseMs > nWait) nWait = m_config.nTrickPauseMs;
  m_dwBotDue = m_dwNow + (DWORD)nWait;
}

void CServerTable::RunBots() {
  if (m_ePhase == PHASE_CALLING) {
    for (int c = 0; c < TABLE_CHAIRS; ++c) {
      if ((m_pLogic->m_adwChairState[c] & CHAIR_STATE_CALLED) ||
          (int)(m_dwNow - m_adwCallDue[c]) < 0)
        continue;
      if (m_aSeats[c].bBot)
        BotCall(c);
      else if (m_aSeats[c].nClient < 0)
        PassFor(c);  // a person who left the round calls nothing
    }
    TryEndCalls();
    return;
  }
  if ((int)(m_dwNow - m_dwBotDue) < 0) return;
  if (m_ePhase == PHASE_PLAYING) {
    int nActive = m_pLogic->GetActiveChair();
    if (nActive < 0 || nActive >= TABLE_CHAIRS) return;
    // Bots, and people who left a running round, play at once.
    if (m_aSeats[nActive].bBot || m_aSeats[nActive].nClient < 0) AutoPlay(nActive);
  }
}

// The rules' automatic play for a chair: a bot's move, or the move of a person whose time
// ran out (the others hear that the server took the chair over).
void CServerTable::AutoPlay(int nChair) {
  PlayCardsRecord rec = {};
  rec.nUserId = m_aSeats[nChair].record.nUserId;
  rec.nChair = nChair;
  m_pLogic->ChooseAutoPlay(&rec);
  if (!m_aSeats[nChair].bBot) {
    BYTE abChair[4];
    WriteLe32(abChair, (uint32_t)nChair);
    NotifyAll(NOTE_TAKEN_OVER, abChair, sizeof(abChair));
  }
  int anForced[PLAY_BUFFER];
  int nCount = CountValid(rec.anCards, PLAY_BUFFER);
  int anIds[MAX_PLAY_CARDS];
  int k = 0;
  for (int i = 0; i < PLAY_BUFFER && k < MAX_PLAY_CARDS; ++i)
    if (rec.anCards[i] >= 0) anIds[k++] = rec.anCards[i];
  if (nCount == k && PlayFor(nChair, anIds, k, anForced) == 1) return;
  // The rules refused their own choice: play a legal one instead, so the round goes on.
  if (m_pLog)
    m_pLog->Line("automatic play of chair %d refused by the rules; playing a legal one", nChair);
  if (FindLegalPlay(nChair, anIds, &k) && PlayFor(nChair, anIds, k, anForced) == 1) return;
  // No play at all passes the rules: stop the table's clock rather than loop.
  if (m_pLog) m_pLog->Line("no play of chair %d passes the rules; the table stops", nChair);
  m_dwTurnDeadline = m_dwNow + 0x40000000u;
  m_dwBotDue = m_dwTurnDeadline;
}

int CServerTable::PlayFor(int nChair, const int* pIds, int nCount, int* pForced) {
  CVornLogic& logic = *m_pLogic;
  int anPlay[PLAY_BUFFER];
  FillMinusOne(anPlay, PLAY_BUFFER);
  for (int i = 0; i < nCount && i < MAX_PLAY_CARDS; ++i) anPlay[i] = pIds[i];
  int t = logic.m_nTrumpSuit, l = logic.m_nLevel;
  int nType = logic.GetCardType(anPlay, PLAY_BUFFER, t, l);
  int nResult = logic.ValidatePlay(nChair, anPlay, nCount, nType, pForced);
  if (nResult != 1) return nResult;

  BOOL bFirst = logic.m_nTrickPlays == 0;
  logic.RemovePlayedCards(nChair, anPlay);
  logic.StorePlayedCards(nChair, anPlay, nType);
  logic.BeginPlayPhase();
  logic.AddTrickPoints(nChair, anPlay, PLAY_BUFFER);
  int nNext = logic.AdvanceTurn();
  BOOL bComplete = logic.m_nTrickPlays == 0;

  PlayedNotice note = {};
  note.nUserId = m_aSeats[nChair].record.nUserId;
  note.nChair = nChair;
  note.nNextChair = nNext;
  note.bTrickComplete = bComplete;
  note.nType = nType;
  note.nCardsLeft = logic.GetHandCount(nChair);
  note.bFirstPlay = bFirst;
  note.nCount = nCount;
  memcpy(note.anCards, pIds, sizeof(int) * nCount);
  NotifyAll(NOTE_PLAYED, &note, 84 + 4 * nCount);
  if (bComplete) {
    TrickNotice trick = {nNext, {}};
    for (int c = 0; c < TABLE_CHAIRS; ++c) trick.anPoints[c] = logic.m_anCapturedPoints[c];
    NotifyAll(NOTE_TRICK, &trick, sizeof(trick));
  }
  SendWatchedHand(nChair);
  if (logic.CheckRoundOver(nChair, 0, 0) & END_PLAYED_OUT)
    FinishRound(nChair);
  else
    ArmTurnClock(bComplete);
  return 1;
}

// The hand of a chair to its lookers-on who may see it.
// The notice is built for the first of them only.
void CServerTable::SendWatchedHand(int nChair) {
  WatchedHandNotice note = {};
  BOOL bBuilt = FALSE;
  for (const std::pair<const int, Client>& entry : m_mapClients) {
    if (!entry.second.bLookOn || entry.second.nChair != nChair ||
        !m_setAllowedLookers.count(entry.second.dwUserId))
      continue;
    if (!bBuilt) {
      note.nUserId = m_aSeats[nChair].record.nUserId;
      note.nChair = nChair;
      note.nCount = m_pLogic->GetChairCards(nChair, note.anCards, MAX_PLAY_CARDS);
      bBuilt = TRUE;
    }
    m_pOutput->Notify(entry.first, NOTE_WATCHED_HAND, &note, 12 + 4 * note.nCount);
  }
}

void CServerTable::FinishRound(int nLastChair) {
  std::vector<BYTE> result;
  SettleRules(result, nLastChair);
  if (result.size() < sizeof(GameResultRecord)) result.resize(sizeof(GameResultRecord), 0);
  const GameResultRecord* pResult = (const GameResultRecord*)result.data();
  NotifyAll(NOTE_RESULT, result.data(), (int)result.size());

  // The players' new scores and silver.
  std::vector<BYTE> scores(20 + TABLE_CHAIRS * sizeof(ScoreEntry), 0);
  WriteLe32(scores.data(), TABLE_CHAIRS);
  for (int c = 0; c < TABLE_CHAIRS; ++c) {
    Seat& seat = m_aSeats[c];
    Account& account = m_mapAccounts[(DWORD)seat.record.nUserId];
    account.nScore += pResult->anScoreChange[c];
    account.nSilver += pResult->anSilverChange[c];
    seat.record.nScore = account.nScore;
    seat.record.nSilver = account.nSilver;
    ScoreEntry entry = {};
    entry.nUserId = seat.record.nUserId;
    entry.nScore = account.nScore;
    entry.nSilver = account.nSilver;
    entry.nLevel = pResult->anNewPlayerLevel[c];
    memcpy(entry.szLevelTitle, pResult->aszTitle[c], sizeof(pResult->aszTitle[c]));
    entry.szLevelTitle[sizeof(entry.szLevelTitle) - 1] = 0;
    memcpy(scores.data() + 20 + c * sizeof(ScoreEntry), &entry, sizeof(entry));
  }
  NotifyAll(NOTE_SCORES, scores.data(), (int)scores.size());

  m_vecLastResult = result;
  m_ePhase = PHASE_WAITING;
  ++m_nRoundsFinished;
  m_dwBotDue = m_dwNow + (DWORD)m_config.nBotDelayMs;
  for (int c = 0; c < TABLE_CHAIRS; ++c) {
    m_aSeats[c].bReady = m_aSeats[c].bBot;
    if (m_aSeats[c].bLeaveAfterRound) FreeSeat(c);
  }
  NotifyAll(NOTE_CLEAR_READY, NULL, 0);
}
