// CServerTable: construction, request routing, seats, clients and notifications.
#include "standin/server/ServerTable.h"

#include <cstdio>
#include <cstring>

namespace {
const int kTractors[TRACTOR_TABLE_SIZE] = {0, 0, 2, 2};
}  // namespace

// Each of the three shift steps can be undone, so a nonzero state never turns into zero, while a
// zero state would give zeros for good. The constructor therefore swaps a zero seed for a
// constant. Changing a shift or the order of the steps changes the deals of every seed.
DWORD CSeededRandom::NextWord() {
  // xorshift32: the same seed gives the same deals.
  m_dwState ^= m_dwState << 13;
  m_dwState ^= m_dwState >> 17;
  m_dwState ^= m_dwState << 5;
  return m_dwState;
}

// The first entry with a matching id wins, so an id belongs here once. Changing table and asking
// for a random table share one handler, which is not told the request id.
const CServerTable::RequestEntry CServerTable::s_aRequests[] = {
    {REQUEST_CHECK_VERSION, &CServerTable::OnVersion},
    {REQUEST_ENTER_GAME, &CServerTable::OnEnterGame},
    {REQUEST_READY, &CServerTable::OnReady},
    {REQUEST_READY_CHECKED, &CServerTable::OnReadyChecked},
    {REQUEST_LEAVE_SEAT, &CServerTable::OnLeaveSeat},
    {REQUEST_ASK_LEAVE, &CServerTable::OnAskLeave},
    {REQUEST_GAME_RUNNING, &CServerTable::OnGameRunning},
    {REQUEST_GAME_DATA, &CServerTable::OnGameData},
    {REQUEST_CHAT, &CServerTable::OnChat},
    {REQUEST_CHAT_QUIET, &CServerTable::OnChatQuiet},
    {REQUEST_CALL_PLAYER, &CServerTable::OnCallPlayer},
    {REQUEST_VALUE_201180, &CServerTable::OnValue201180},
    {REQUEST_NET_STATS, &CServerTable::OnNetStats},
    {REQUEST_CHANGE_TABLE, &CServerTable::OnChangeTable},
    {REQUEST_RANDOM_TABLE, &CServerTable::OnChangeTable},
    {REQUEST_SAFEBOX_QUERY, &CServerTable::OnSafeBoxQuery},
    {REQUEST_SAFEBOX_QUERY2, &CServerTable::OnSafeBoxQuery2},
    {REQUEST_SAFEBOX_DEPOSIT, &CServerTable::OnDeposit},
    {REQUEST_SAFEBOX_WITHDRAW, &CServerTable::OnWithdraw},
    {REQ_CALL_TRUMP, &CServerTable::OnCallTrump},
    {REQ_PLAY_CARDS, &CServerTable::OnPlayCards},
    {REQ_ASK_SEE_CARDS, &CServerTable::OnAskSeeCards},
    {REQ_ANSWER_LOOK_ON, &CServerTable::OnAnswerLookOn},
    {REQ_EXIT, &CServerTable::OnExitRequest},
    {REQ_EXIT_ANSWER, &CServerTable::OnExitAnswer},
    {REQ_CONNECTIONS, &CServerTable::OnConnections},
};

// The rules object gets pointers to m_random and m_clock. Both are declared before m_pLogic, so
// they are destroyed after it; keep that order in the class.
CServerTable::CServerTable(const ServerConfig& config, ITableOutput* pOutput, CMessageLog* pLog,
                           CVornLogic* pRules)
    : m_config(config), m_pOutput(pOutput), m_pLog(pLog), m_random(config.dwSeed),
      m_paceRandom(config.dwSeed ^ 0x5EED1234u), m_clock(config.nRulesClockScale),
      m_nTableNo(-1), m_ePhase(PHASE_WAITING), m_dwNow(GetTickCount()), m_dwCallDeadline(0),
      m_dwTurnDeadline(0), m_dwTurnStart(0), m_dwBotDue(0), m_dwRoundStart(0),
      m_adwCallDue(), m_nRoundsFinished(0), m_nNextBotId(0) {
  if (pRules == NULL)
    pRules = new CVornLogic(1, 0, 1, TABLE_CHAIRS, CALCULATOR_OPTIONS, 0, 3, 216, 4, 54, 0, 59, 14,
                            17, kTractors, config.nClockSeconds, 4, 2, 400, 0, 100, 5, 30, 80,
                            160, 2, 13);
  m_pLogic.reset(pRules);
  m_pLogic->SetRandom(&m_random);
  m_pLogic->SetClock(&m_clock);
  m_pLogic->SetupTeams();
  // With no chairs kept for people, the bots sit down at once. The table number has to be set
  // first because MakeRecord copies it into each bot's record. No client has entered yet, so the
  // seating notices go to nobody.
  if (m_config.nHumanSeats == 0) {
    m_nTableNo = 0;
    SeatBots();
  }
}

CServerTable::~CServerTable() {}

void CServerTable::OnRequest(int nClient, DWORD dwRequest, const BYTE* pBody, int nLength,
                             ServerReply& reply) {
  // Resets the code to REPLY_FAILED and drops any old payload, so a handler that returns early
  // without filling the reply answers with a failure.
  reply = ServerReply();
  for (const RequestEntry& entry : s_aRequests) {
    if (entry.dwId == dwRequest) {
      (this->*entry.pHandler)(nClient, pBody, nLength, reply);
      return;
    }
  }
  Refuse(nClient, dwRequest, reply, REPLY_UNSUPPORTED, "unknown request id");
}

// Goes by the seat's user id and not by its connection, so a person who is away during a round
// still counts and the chair stays taken.
int CServerTable::CountPeople() const {
  int n = 0;
  for (const Seat& seat : m_aSeats)
    if (seat.record.nUserId != 0 && !seat.bBot) ++n;
  return n;
}

LobbyPlayerRecord CServerTable::MakeRecord(DWORD dwUserId, int nChair, const char* pszName) {
  LobbyPlayerRecord rec = {};
  rec.nUserId = (int32_t)dwUserId;
  rec.nTable = m_nTableNo;
  rec.nChair = nChair;
  rec.nPortrait = (int32_t)(dwUserId % 8);
  snprintf(rec.szName, sizeof(rec.szName), "%s", pszName);
  // Looking up an unknown user id opens an account with the default 10000 silver and score 0; bots
  // get accounts this way too.
  Account& account = m_mapAccounts[dwUserId];
  rec.nSilver = account.nSilver;
  rec.nScore = account.nScore;
  return rec;
}

// Bots take every empty chair once the people's seats are all taken.
void CServerTable::SeatBots() {
  if (CountPeople() < m_config.nHumanSeats) return;
  for (int c = 0; c < TABLE_CHAIRS; ++c) {
    Seat& seat = m_aSeats[c];
    if (seat.record.nUserId != 0) continue;
    char szName[32];
    snprintf(szName, sizeof(szName), "电脑%d", c + 1);
    seat = Seat();
    // The bot number only goes up, so a bot seated later gets a fresh id and account: three bots
    // take 900001 to 900003, and the next one seated is 900004.
    seat.record = MakeRecord(FIRST_BOT_USER_ID + (DWORD)(m_nNextBotId++), c, szName);
    seat.bBot = TRUE;
    seat.bReady = TRUE;
    NotifyAll(NOTE_PLAYER_SEATED, &seat.record, sizeof(seat.record));
  }
}

// The chair becomes empty: the people at the table hear that its player left. Bots leave
// with the last person so a new person finds the chairs free.
void CServerTable::FreeSeat(int nChair) {
  Seat& seat = m_aSeats[nChair];
  if (seat.record.nUserId == 0) return;
  BYTE abLeft[32] = {};
  // The notice is filled before the seat is reset, since the reset wipes the user id it reports.
  WriteLe32(abLeft, (uint32_t)seat.record.nUserId);
  WriteLe32(abLeft + 4, (uint32_t)nChair);
  WriteLe32(abLeft + 28, (uint32_t)m_nTableNo);
  // The set holds lookers' user ids without the chair they watch, so one player leaving withdraws
  // the permissions at the whole table.
  m_setAllowedLookers.clear();
  seat = Seat();
  NotifyAll(NOTE_PLAYER_LEFT, abLeft, sizeof(abLeft));
  // On a table set up for bots alone a count of 0 is normal, so the second test keeps its bots
  // seated.
  if (CountPeople() == 0 && m_config.nHumanSeats > 0) {
    for (int c = 0; c < TABLE_CHAIRS; ++c)
      if (m_aSeats[c].bBot) m_aSeats[c] = Seat();
  }
}

// A client leaves the table, by request or by closing its connection. A player in a running
// round keeps the chair (the server plays it) until the round ends, and may come back.
void CServerTable::Detach(int nClient) {
  // A client that is not in the map is ignored, so a connection that closes after its client has
  // already left does nothing more.
  std::map<int, Client>::iterator it = m_mapClients.find(nClient);
  if (it == m_mapClients.end()) return;
  // Copied because the erase destroys the entry. Erasing before the notices also keeps them from
  // being sent to the client that is leaving.
  Client client = it->second;
  m_mapClients.erase(it);
  if (client.bLookOn) {
    m_setAllowedLookers.erase(client.dwUserId);
    BYTE abLeft[32] = {};
    WriteLe32(abLeft, client.dwUserId);
    NotifyAll(NOTE_LOOKER_LEFT, abLeft, sizeof(abLeft));
    return;
  }
  Seat& seat = m_aSeats[client.nChair];
  // When the chair is tied to another client id by now, this client's departure must not disturb
  // it.
  if (seat.nClient != nClient) return;
  seat.nClient = -1;
  if (m_ePhase == PHASE_WAITING) {
    FreeSeat(client.nChair);
  } else {
    seat.bLeaveAfterRound = TRUE;
    BroadcastConnections();
  }
}

void CServerTable::OnClientClosed(int nClient) { Detach(nClient); }

void CServerTable::NotifyAll(DWORD dwId, const void* p, int n, int nExcept) {
  // Notify must not add or remove clients from within this loop: erasing the current entry would
  // invalidate the iteration.
  for (const std::pair<const int, Client>& entry : m_mapClients)
    if (entry.first != nExcept) m_pOutput->Notify(entry.first, dwId, p, n);
}

void CServerTable::SendConnections(int nClient) {
  // Layout: 0 user id, 8 table, 12 chair, then from 16 one offline flag per chair. Chair 3's flag
  // lies at 28, so four chairs exactly fill the 32 bytes.
  BYTE abState[32] = {};
  std::map<int, Client>::const_iterator it = m_mapClients.find(nClient);
  if (it != m_mapClients.end()) {
    WriteLe32(abState, it->second.dwUserId);
    WriteLe32(abState + 8, (uint32_t)m_nTableNo);
    WriteLe32(abState + 12, (uint32_t)it->second.nChair);
  }
  for (int c = 0; c < TABLE_CHAIRS; ++c) {
    const Seat& seat = m_aSeats[c];
    BOOL bOffline = seat.record.nUserId != 0 && !seat.bBot && seat.nClient < 0;
    WriteLe32(abState + 16 + 4 * c, bOffline ? 1 : 0);
  }
  m_pOutput->Notify(nClient, NOTE_CONNECTIONS, abState, sizeof(abState));
}

void CServerTable::BroadcastConnections() {
  for (const std::pair<const int, Client>& entry : m_mapClients) SendConnections(entry.first);
}

// The game state as the client sees it: its own hand, or for a looker-on the watched hand
// only when its player allowed it.
void CServerTable::FillState(int nClient, std::vector<BYTE>& out) {
  // The client must have entered already; operator[] would otherwise add an entry with chair -1 to
  // the map.
  const Client& client = m_mapClients[nClient];
  BOOL bHide = client.bLookOn && !m_setAllowedLookers.count(client.dwUserId);
  out.assign(sizeof(GameStateRecord), 0);
  m_pLogic->FillGameState(out.data(), (int)out.size(), client.nChair, bHide);
}

// Repeats until a pass leaves the phase, finished rounds, active chair, trick plays and call
// answers all unchanged, so one tick carries out everything that is due. The pass limit keeps a
// tick finite.
void CServerTable::OnTick(DWORD dwNow) {
  m_dwNow = dwNow;
  // Each pass may start a round or end a phase; bots without a delay play a whole round here.
  for (int nGuard = 0; nGuard < 4096; ++nGuard) {
    TablePhase ePhase = m_ePhase;
    // The round count is compared as well because a pass could finish a round and end in the phase
    // it started from.
    int nRounds = m_nRoundsFinished;
    int nActive = m_pLogic->GetActiveChair();
    int nTricks = m_pLogic->m_nTrickPlays;
    int nAnswers = m_pLogic->m_nCallAnswers;
    // The signed difference keeps working when the 32-bit tick wraps: with a deadline of
    // 0xFFFFFFF0 and a time of 0x10 it is 32, so the deadline has passed.
    if (m_ePhase == PHASE_CALLING && (int)(dwNow - m_dwCallDeadline) >= 0) {
      for (int c = 0; c < TABLE_CHAIRS; ++c) PassFor(c);
      TryEndCalls();
    }
    // The range test comes before the seat lookup because the active chair may be outside 0 to 3.
    // Only a connected person is held to the turn deadline here.
    if (m_ePhase == PHASE_PLAYING && nActive >= 0 && nActive < TABLE_CHAIRS &&
        m_aSeats[nActive].nClient >= 0 && (int)(dwNow - m_dwTurnDeadline) >= 0) {
      AutoPlay(nActive);
    }
    RunBots();
    if (m_ePhase == PHASE_WAITING) TryStartRound();
    if (ePhase == m_ePhase && nRounds == m_nRoundsFinished && nActive == m_pLogic->GetActiveChair() &&
        nTricks == m_pLogic->m_nTrickPlays && nAnswers == m_pLogic->m_nCallAnswers)
      break;
  }
}

// Must look at the same timers OnTick acts on; one left out here could be served late by a caller
// that sleeps for the returned time.
int CServerTable::GetWaitMs(DWORD dwNow) const {
  long nWait = -1;
  auto Consider = [&](DWORD dwDue) {
    // Taken as a signed value so an overdue timer comes out negative and is raised to 0. Timers
    // due in 800 and 22000 ms give 800; one that is 5 ms late gives 0.
    long n = (long)(int)(dwDue - dwNow);
    if (n < 0) n = 0;
    if (nWait < 0 || n < nWait) nWait = n;
  };
  if (m_ePhase == PHASE_CALLING) {
    Consider(m_dwCallDeadline);
    // Bots and absent people answer once, each at its moment; after that only the calling
    // time is left.
    for (int c = 0; c < TABLE_CHAIRS; ++c)
      if ((m_aSeats[c].bBot || m_aSeats[c].nClient < 0) &&
          !(m_pLogic->m_adwChairState[c] & CHAIR_STATE_CALLED))
        Consider(m_adwCallDue[c]);
  } else if (m_ePhase == PHASE_PLAYING) {
    int nActive = m_pLogic->GetActiveChair();
    if (nActive >= 0 && nActive < TABLE_CHAIRS && m_aSeats[nActive].nClient >= 0)
      Consider(m_dwTurnDeadline);
    else
      Consider(m_dwBotDue);
  } else if (CountPeople() == 0 && m_aSeats[0].bBot) {
    // Waiting with no people and a bot in chair 0, the table goes on by the bots' timer. In any
    // other waiting state no timer is set and the result stays -1.
    Consider(m_dwBotDue);
  }
  return (int)nWait;
}
