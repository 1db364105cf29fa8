// CServerTable: the game requests: trump calls, plays, the look-on exchange, exit requests
// and the connection query.
#include "standin/server/ServerTable.h"

#include <cstring>

namespace {
int32_t WordAt(const BYTE* p, int nOffset) { return (int32_t)ReadLe32(p + nOffset); }

// A play's fixed part: the rules' play record up to its cards; 4 bytes a card follow.
const int kPlayFixedBytes = (int)offsetof(PlayCardsRecord, anCards);
}  // namespace

void CServerTable::OnCallTrump(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (!CheckHead(nClient, REQ_CALL_TRUMP, p, n, sizeof(CallMainRequest), TRUE, reply)) return;
  if (m_ePhase != PHASE_CALLING)
    return (void)Refuse(nClient, REQ_CALL_TRUMP, reply, REPLY_FAILED, "not the calling time");
  CallMainRequest call;
  memcpy(&call, p, sizeof(call));
  int nChair = call.nChair;
  if (call.nCount == 0) {
    PassFor(nChair);
    reply.dwCode = REPLY_SUCCESS;
    TryEndCalls();
    return;
  }
  CVornLogic& logic = *m_pLogic;
  if (call.nCount < 0 || call.nCount > 4 || call.nCard < 0 || call.nCard >= TOTAL_CARDS)
    return (void)Refuse(nClient, REQ_CALL_TRUMP, reply, REPLY_FAILED, "card or count out of range");
  if (call.nSuit != GetCardSuit(call.nCard) || call.nRank != GetCardRank(call.nCard))
    return (void)Refuse(nClient, REQ_CALL_TRUMP, reply, REPLY_FAILED, "suit or rank not the card's");
  if (logic.m_aanHandCounts[nChair][logic.GetCardKind(call.nCard)] < call.nCount)
    return (void)Refuse(nClient, REQ_CALL_TRUMP, reply, REPLY_FAILED, "cards of the call not held");
  if (!logic.CheckCallTime(&call))
    return (void)Refuse(nClient, REQ_CALL_TRUMP, reply, REPLY_FAILED, "called before the deal showed the cards");
  if (!logic.CheckCallMain(&call))
    return (void)Refuse(nClient, REQ_CALL_TRUMP, reply, REPLY_FAILED, "the rules refuse the call");
  reply.dwCode = REPLY_SUCCESS;
  CallNotice note = {call.nUserId, nChair, call.nCard, call.nSuit, call.nRank, call.nCount,
                     call.nExtra, 0};
  // The caller has its call from the reply and shows its own cards; the notice, which clients
  // show as that many backs, is for everyone else at the table.
  NotifyAll(NOTE_TRUMP_CALLED, &note, sizeof(note), nClient);
}

// A play of the client's own chair (1 to 54 cards), or, with no cards, the play for another
// chair whose clock ran out.
void CServerTable::OnPlayCards(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (!m_mapClients.count(nClient))
    return (void)Refuse(nClient, REQ_PLAY_CARDS, reply, REPLY_FAILED, "not entered");
  if (n < kPlayFixedBytes)
    return (void)CheckBody(nClient, REQ_PLAY_CARDS, n, kPlayFixedBytes, reply);
  int nCount = WordAt(p, offsetof(PlayCardsRecord, nCount));
  if (nCount < 0 || nCount > MAX_PLAY_CARDS)
    return (void)Refuse(nClient, REQ_PLAY_CARDS, reply, REPLY_FAILED, "card count out of range");
  if (!CheckBody(nClient, REQ_PLAY_CARDS, n, kPlayFixedBytes + 4 * nCount, reply)) return;
  const Client& client = m_mapClients[nClient];
  if (client.bLookOn)
    return (void)Refuse(nClient, REQ_PLAY_CARDS, reply, REPLY_FAILED, "a looker-on may not play");
  // The sender's own chair (24) and user (28) are client fields the rules' record leaves out.
  if ((DWORD)WordAt(p, 28) != client.dwUserId || WordAt(p, 24) != client.nChair ||
      WordAt(p, offsetof(PlayCardsRecord, nTableNo)) != m_nTableNo)
    return (void)Refuse(nClient, REQ_PLAY_CARDS, reply, REPLY_FAILED, "not the client's own seat");
  int nChair = WordAt(p, offsetof(PlayCardsRecord, nChair));
  if (nChair < 0 || nChair >= TABLE_CHAIRS)
    return (void)Refuse(nClient, REQ_PLAY_CARDS, reply, REPLY_FAILED, "chair out of range");
  DWORD dwPlayUser = (DWORD)WordAt(p, offsetof(PlayCardsRecord, nUserId));
  if (dwPlayUser != (DWORD)m_aSeats[nChair].record.nUserId)
    return (void)Refuse(nClient, REQ_PLAY_CARDS, reply, REPLY_FAILED, "user is not the chair's");
  if (m_ePhase != PHASE_PLAYING || m_pLogic->GetActiveChair() != nChair)
    return (void)Refuse(nClient, REQ_PLAY_CARDS, reply, REPLY_FAILED, "not the chair's turn");

  if (nCount == 0) {
    if (nChair == client.nChair)
      return (void)Refuse(nClient, REQ_PLAY_CARDS, reply, REPLY_FAILED, "an empty play");
    // The client's clock may run a little ahead of the server's.
    if ((int)(m_dwNow - m_dwTurnStart) < m_config.nClockSeconds * 1000 - 1000)
      return (void)Refuse(nClient, REQ_PLAY_CARDS, reply, REPLY_FAILED, "the chair's clock has not run out");
    reply.dwCode = REPLY_SUCCESS;
    AutoPlay(nChair);
    return;
  }
  if (nChair != client.nChair)
    return (void)Refuse(nClient, REQ_PLAY_CARDS, reply, REPLY_FAILED, "another chair's cards");
  int anIds[MAX_PLAY_CARDS];
  for (int i = 0; i < nCount; ++i) {
    anIds[i] = WordAt(p, kPlayFixedBytes + 4 * i);
    if (anIds[i] < 0 || anIds[i] >= TOTAL_CARDS || !m_pLogic->IsCardHeldBy(nChair, anIds[i]))
      return (void)Refuse(nClient, REQ_PLAY_CARDS, reply, REPLY_FAILED, "a card not held");
    for (int k = 0; k < i; ++k)
      if (anIds[k] == anIds[i])
        return (void)Refuse(nClient, REQ_PLAY_CARDS, reply, REPLY_FAILED, "a card twice");
  }
  int anForced[PLAY_BUFFER];
  int nResult = PlayFor(nChair, anIds, nCount, anForced);
  if (nResult == 1) {
    reply.dwCode = REPLY_SUCCESS;
    reply.payload.assign(16, 0);
    int nNext = m_ePhase == PHASE_PLAYING ? m_pLogic->GetActiveChair() : -1;
    WriteLe32(reply.payload.data(), (uint32_t)nNext);
    WriteLe32(reply.payload.data() + 4, m_pLogic->m_nTrickPlays == 0 ? 1 : 0);
    return;
  }
  // Refused: a failed throw names the cards to play instead; any other refusal names none.
  PlayCorrection correction = {};
  if (nResult < 0) {
    PlayedNotice thrown = {};
    thrown.nUserId = m_aSeats[nChair].record.nUserId;
    thrown.nChair = nChair;
    thrown.nCount = nCount;
    memcpy(thrown.anCards, anIds, sizeof(int) * nCount);
    NotifyAll(NOTE_THROW_FAILED, &thrown, 84 + 4 * nCount);
    for (int i = 0; i < PLAY_BUFFER && correction.nCount < MAX_PLAY_CARDS; ++i)
      if (anForced[i] >= 0) correction.anCards[correction.nCount++] = anForced[i];
  }
  Refuse(nClient, REQ_PLAY_CARDS, reply, REPLY_PLAY_CORRECTED,
         nResult < 0 ? "a throw that fails" : "a play against the rules");
  const BYTE* pBytes = (const BYTE*)&correction;
  reply.payload.assign(pBytes, pBytes + 20 + 4 * correction.nCount);
}

// A looker-on asks the watched player to show the cards.
void CServerTable::OnAskSeeCards(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (!CheckHead(nClient, REQ_ASK_SEE_CARDS, p, n, sizeof(HeadBody), FALSE, reply)) return;
  const Client& client = m_mapClients[nClient];
  if (!client.bLookOn)
    return (void)Refuse(nClient, REQ_ASK_SEE_CARDS, reply, REPLY_FAILED, "not a looker-on");
  int nPlayer = m_aSeats[client.nChair].nClient;
  if (nPlayer < 0)
    return (void)Refuse(nClient, REQ_ASK_SEE_CARDS, reply, REPLY_NO_OBJECT_TEXT, "nobody to ask");
  reply.dwCode = REPLY_SUCCESS;
  BYTE abAsk[sizeof(HeadBody)];
  memcpy(abAsk, p, sizeof(abAsk));
  m_pOutput->Notify(nPlayer, NOTE_ASK_SEE_CARDS, abAsk, sizeof(abAsk));
}

// The player allows or forbids a looker-on of its chair to see the hand.
void CServerTable::OnAnswerLookOn(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (!CheckHead(nClient, REQ_ANSWER_LOOK_ON, p, n, BODY_LOOK_ANSWER, TRUE, reply)) return;
  const Client& player = m_mapClients[nClient];
  DWORD dwLooker = (DWORD)WordAt(p, 16);
  int nAgree = WordAt(p, 20);
  int nLookerClient = -1;
  for (const std::pair<const int, Client>& entry : m_mapClients)
    if (entry.second.bLookOn && entry.second.dwUserId == dwLooker &&
        entry.second.nChair == player.nChair)
      nLookerClient = entry.first;
  if (nLookerClient < 0 || (nAgree != 0 && nAgree != 1))
    return (void)Refuse(nClient, REQ_ANSWER_LOOK_ON, reply, REPLY_NO_OBJECT_TEXT,
                        "no such looker-on of this chair");
  reply.dwCode = REPLY_SUCCESS;
  if (nAgree)
    m_setAllowedLookers.insert(dwLooker);
  else
    m_setAllowedLookers.erase(dwLooker);
  BYTE abNote[BODY_LOOK_ANSWER];
  memcpy(abNote, p, sizeof(abNote));
  NotifyAll(NOTE_LOOK_PERMISSION, abNote, sizeof(abNote));
  if (nAgree && m_ePhase != PHASE_WAITING) SendWatchedHand(player.nChair);
}

// 400006 (a player asks to leave, with a reason) and 400007 (another player's answer) go to
// the other players and lookers-on as they came.
void CServerTable::OnExitRequest(int nClient, const BYTE* p, int n, ServerReply& reply) {
  RelayExit(nClient, REQ_EXIT, p, n, reply);
}

void CServerTable::OnExitAnswer(int nClient, const BYTE* p, int n, ServerReply& reply) {
  RelayExit(nClient, REQ_EXIT_ANSWER, p, n, reply);
}

void CServerTable::RelayExit(int nClient, DWORD dwRequest, const BYTE* p, int n,
                             ServerReply& reply) {
  BOOL bAnswer = dwRequest == REQ_EXIT_ANSWER;
  if (!CheckHead(nClient, dwRequest, p, n, bAnswer ? BODY_EXIT_ANSWER : BODY_EXIT, TRUE, reply))
    return;
  BYTE abNote[BODY_EXIT];
  memcpy(abNote, p, n);
  if (bAnswer) {
    int nAgree = WordAt(p, 20);
    if (nAgree != 0 && nAgree != 1)
      return (void)Refuse(nClient, dwRequest, reply, REPLY_FAILED, "answer neither 0 nor 1");
  } else {
    abNote[16 + EXIT_REASON_BYTES - 1] = 0;
  }
  reply.dwCode = REPLY_SUCCESS;
  NotifyAll(bAnswer ? NOTE_EXIT_ANSWER : NOTE_EXIT, abNote, n, nClient);
}

void CServerTable::OnConnections(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (!CheckHead(nClient, REQ_CONNECTIONS, p, n, BODY_CONNECTIONS, FALSE, reply)) return;
  reply.dwCode = REPLY_SUCCESS;
  SendConnections(nClient);
}
