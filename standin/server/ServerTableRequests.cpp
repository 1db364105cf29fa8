// CServerTable: checks of requests against the client's state, and the framework requests.
#include "standin/server/ServerTable.h"

#include <cstring>

namespace {

// The vector is first zeroed to nSize bytes, then the words go in from the front, low byte first.
// nSize must be at least 4 bytes a word, since the writes are not checked against it.
void PutWords(std::vector<BYTE>& out, std::initializer_list<int32_t> words, int nSize) {
  out.assign(nSize, 0);
  int i = 0;
  for (int32_t w : words) WriteLe32(out.data() + 4 * i++, (uint32_t)w);
}

}  // namespace

// Returns FALSE in every case, so a BOOL check can refuse and return in one statement, while the
// void handlers cast the result away. Clearing the payload keeps half-built data out of a refusal;
// a caller that wants data with one, as OnPlayCards does, fills it afterwards.
BOOL CServerTable::Refuse(int nClient, DWORD dwRequest, ServerReply& reply, DWORD dwCode,
                          const char* pszWhy) {
  reply.dwCode = dwCode;
  reply.payload.clear();
  if (m_pLog) m_pLog->Refusal(nClient, dwRequest, "code %u: %s", (unsigned)dwCode, pszWhy);
  return FALSE;
}

// The length must match exactly, so a longer body is refused just as a shorter one is. Handlers
// call this before they copy a fixed-size struct out of the body, which keeps that copy inside the
// received bytes.
BOOL CServerTable::CheckBody(int nClient, DWORD dwRequest, int nLength, int nExpected,
                             ServerReply& reply) {
  if (nLength == nExpected) return TRUE;
  char szWhy[96];
  snprintf(szWhy, sizeof(szWhy), "body of %d bytes, %d expected", nLength, nExpected);
  return Refuse(nClient, dwRequest, reply, REPLY_FAILED, szWhy);
}

// The body has its exact length and its head names the client's own user, room, table and
// chair.
BOOL CServerTable::CheckHead(int nClient, DWORD dwRequest, const BYTE* p, int nLength,
                             int nExpected, BOOL bPlayerOnly, ServerReply& reply) {
  // Looked up with find, because operator[] would add an empty entry for an unknown client, and
  // the count tests elsewhere would then take that client as entered.
  std::map<int, Client>::const_iterator it = m_mapClients.find(nClient);
  if (it == m_mapClients.end())
    return Refuse(nClient, dwRequest, reply, REPLY_FAILED, "not entered");
  // Must come before the head is copied, and nExpected must be no smaller than RequestHead, or the
  // copy would read past the body.
  if (!CheckBody(nClient, dwRequest, nLength, nExpected, reply)) return FALSE;
  const Client& client = it->second;
  RequestHead head;
  memcpy(&head, p, sizeof(head));
  if ((DWORD)head.nUserId != client.dwUserId)
    return Refuse(nClient, dwRequest, reply, REPLY_FAILED, "user id is not the client's own");
  if (head.nRoomId != client.nRoomId)
    return Refuse(nClient, dwRequest, reply, REPLY_FAILED, "room is not the client's room");
  if (head.nTableNo != m_nTableNo)
    return Refuse(nClient, dwRequest, reply, REPLY_FAILED, "table is not the client's table");
  if (head.nChair != client.nChair)
    return Refuse(nClient, dwRequest, reply, REPLY_FAILED, "chair is not the client's own");
  // A looker-on carries the number of the chair it watches, so it passes the chair test above;
  // this flag is what keeps it from acting as that chair's player.
  if (bPlayerOnly && client.bLookOn)
    return Refuse(nClient, dwRequest, reply, REPLY_FAILED, "a looker-on may not do this");
  return TRUE;
}

// Does not ask for an entered client, so the version can be queried before OnEnterGame. The
// request has an empty body; the answer is the major number, then the minor one.
void CServerTable::OnVersion(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (!CheckBody(nClient, REQUEST_CHECK_VERSION, n, 0, reply)) return;
  reply.dwCode = REPLY_SUCCESS;
  PutWords(reply.payload, {SERVER_VERSION_MAJOR, SERVER_VERSION_MINOR}, 8);
}

// Takes a bare block or a block with the player's own record, and ends in one of three ways: a
// looker-on, a player coming back to a kept seat, or a new player. The refusals all come before
// the first write to the client map or the seats, so a refused entry leaves the table unchanged.
// Keep new checks ahead of those writes.
void CServerTable::OnEnterGame(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (n != (int)sizeof(EnterGameBlock) && n != (int)sizeof(EnterGameRandomBody)) {
    // Called for its refusal: n already differs from the block's size here, so the check cannot
    // pass.
    CheckBody(nClient, REQUEST_ENTER_GAME, n, sizeof(EnterGameBlock), reply);
    return;
  }
  if (m_mapClients.count(nClient))
    return (void)Refuse(nClient, REQUEST_ENTER_GAME, reply, REPLY_FAILED, "entered already");
  EnterGameBlock block;
  memcpy(&block, p, sizeof(block));
  // Ids from FIRST_BOT_USER_ID upward are not open to people. The sign is tested first, so the
  // cast compares a positive number.
  if (block.nUserId <= 0 || (DWORD)block.nUserId >= FIRST_BOT_USER_ID)
    return (void)Refuse(nClient, REQUEST_ENTER_GAME, reply, REPLY_ENTER_FAILED, "bad user id");
  if (block.nChair < 0 || block.nChair >= TABLE_CHAIRS)
    return (void)Refuse(nClient, REQUEST_ENTER_GAME, reply, REPLY_ENTER_FAILED, "chair out of range");
  if (block.nLookOn != 0 && block.nLookOn != 1)
    return (void)Refuse(nClient, REQUEST_ENTER_GAME, reply, REPLY_ENTER_FAILED, "bad look-on flag");
  // A negative m_nTableNo means that no player has fixed the number yet; the first one seated does
  // so below, and later entries must name the same table.
  if (m_nTableNo >= 0 && block.nTableNo != m_nTableNo)
    return (void)Refuse(nClient, REQUEST_ENTER_GAME, reply, REPLY_ENTER_FAILED, "another table");
  // A user has one connection at a time. While the old one is still in the map the same user is
  // refused, so coming back works once that entry is gone.
  for (const std::pair<const int, Client>& entry : m_mapClients)
    if (entry.second.dwUserId == (DWORD)block.nUserId)
      return (void)Refuse(nClient, REQUEST_ENTER_GAME, reply, REPLY_ENTER_FAILED,
                          "user already at the table");
  LobbyPlayerRecord own = {};
  if (n == (int)sizeof(EnterGameRandomBody)) {
    memcpy(&own, p + offsetof(EnterGameRandomBody, own), sizeof(own));
    if (own.nUserId != block.nUserId)
      return (void)Refuse(nClient, REQUEST_ENTER_GAME, reply, REPLY_ENTER_FAILED,
                          "player record of another user");
    // The names come from the client and are later copied into the seat record that goes to the
    // whole table, so they are ended here whatever the client sent.
    own.szName[sizeof(own.szName) - 1] = 0;
    own.szNickName[sizeof(own.szNickName) - 1] = 0;
  }

  if (block.nLookOn) {
    const Seat& watched = m_aSeats[block.nChair];
    // User id 0 marks an empty chair. A chair held by a bot, or by a player without a connection,
    // can be watched.
    if (watched.record.nUserId == 0)
      return (void)Refuse(nClient, REQUEST_ENTER_GAME, reply, 210010, "nobody to watch");
    int nLookers = 0;
    // Adds the flag as a number, which counts the lookers-on because it is set to TRUE, that is 1.
    for (const std::pair<const int, Client>& entry : m_mapClients) nLookers += entry.second.bLookOn;
    if (nLookers >= MAX_LOOKERS)
      return (void)Refuse(nClient, REQUEST_ENTER_GAME, reply, REPLY_NO_LOOK_ON_SEAT, "no room");
    Client& client = m_mapClients[nClient];
    client.dwUserId = (DWORD)block.nUserId;
    client.nChair = block.nChair;
    client.bLookOn = TRUE;
    client.nRoomId = block.nRoomId;
    reply.dwCode = REPLY_ENTERED_STATE;
    // In the waiting phase there is no round to show, and the reply is the code alone.
    if (m_ePhase != PHASE_WAITING) FillState(nClient, reply.payload);
    return;
  }

  Seat& seat = m_aSeats[block.nChair];
  // A seat can outlast its connection: it still has the user's id but no client. Its owner takes
  // it up again and skips the tests for free chairs below.
  BOOL bRejoin = seat.record.nUserId == block.nUserId && !seat.bBot && seat.nClient < 0;
  if (!bRejoin) {
    if (seat.record.nUserId != 0)
      return (void)Refuse(nClient, REQUEST_ENTER_GAME, reply, REPLY_ENTER_FAILED, "chair taken");
    if (CountPeople() >= m_config.nHumanSeats)
      return (void)Refuse(nClient, REQUEST_ENTER_GAME, reply, REPLY_ENTER_FAILED,
                          "every seat for people is taken");
    // Connected users were ruled out above, so this finds a user whose seat is being kept in a
    // different chair and who must return to that one.
    for (const Seat& other : m_aSeats)
      if (other.record.nUserId == block.nUserId)
        return (void)Refuse(nClient, REQUEST_ENTER_GAME, reply, REPLY_ENTER_FAILED,
                            "user seated in another chair");
  }
  // From here on nothing refuses the entry. Lookers-on return earlier, so the number comes from a
  // player.
  if (m_nTableNo < 0) m_nTableNo = block.nTableNo;
  Client& client = m_mapClients[nClient];
  client.dwUserId = (DWORD)block.nUserId;
  client.nChair = block.nChair;
  client.nRoomId = block.nRoomId;
  if (bRejoin) {
    seat.nClient = nClient;
    // Without this, FinishRound would free the seat at the round's end although its player is
    // back. The record, with its score and silver, stays as it was.
    seat.bLeaveAfterRound = FALSE;
  } else {
    char szName[32];
    snprintf(szName, sizeof(szName), "玩家%d", block.nUserId);
    // A fresh Seat drops the flags of the previous occupant, so it must come before the fields are
    // set.
    seat = Seat();
    seat.record = MakeRecord((DWORD)block.nUserId, block.nChair, szName);
    if (n == (int)sizeof(EnterGameRandomBody)) {
      // Just the two names and the portrait are taken from the client's record; its other fields,
      // silver and score among them, are ignored in favour of those from MakeRecord.
      memcpy(seat.record.szName, own.szName, sizeof(own.szName));
      memcpy(seat.record.szNickName, own.szNickName, sizeof(own.szNickName));
      seat.record.nPortrait = own.nPortrait;
    }
    seat.record.nFlags = block.nFlags;
    seat.nClient = nClient;
    NotifyAll(NOTE_PLAYER_SEATED, &seat.record, sizeof(seat.record), nClient);
    // Runs before the reply is built, so the seat list below already includes the bots seated
    // here. The new client is left out of the notice above because it gets its own record in that
    // list.
    SeatBots();
  }

  // Reply 200510: the seat list, record i for chair i, then the state for a player who
  // comes back into a running round.
  EnterSeatListHead head = {};
  head.nTableNo = m_nTableNo;
  head.nCount = TABLE_CHAIRS;
  reply.dwCode = REPLY_ENTERED_SEATS;
  reply.payload.assign((const BYTE*)&head, (const BYTE*)&head + sizeof(head));
  for (const Seat& each : m_aSeats)
    reply.payload.insert(reply.payload.end(), (const BYTE*)&each.record,
                         (const BYTE*)&each.record + sizeof(each.record));
  if (bRejoin && m_ePhase != PHASE_WAITING) {
    std::vector<BYTE> state;
    // The state follows the last seat record directly, with no length between them. It is built in
    // a vector of its own, so FillState does not touch the seat list already in the payload.
    FillState(nClient, state);
    reply.payload.insert(reply.payload.end(), state.begin(), state.end());
    BroadcastConnections();
  }
}

void CServerTable::OnReady(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (!CheckHead(nClient, REQUEST_READY, p, n, sizeof(HeadBody), TRUE, reply)) return;
  if (m_ePhase != PHASE_WAITING)
    return (void)Refuse(nClient, REQUEST_READY, reply, REPLY_FAILED, "a round is running");
  Seat& seat = m_aSeats[m_mapClients[nClient].nChair];
  reply.dwCode = REPLY_SUCCESS;
  // A repeated ready succeeds but sends no second notice and makes no new attempt to start.
  if (seat.bReady) return;
  // Set before TryStartRound, which reads it: the last player to get ready starts the round within
  // this very call. If the rules fail to begin, StartRound clears the flag again.
  seat.bReady = TRUE;
  NotifyAll(NOTE_READY, p, n);
  TryStartRound();
}

// Handled just like OnReady, so its refusals are logged under REQUEST_READY.
void CServerTable::OnReadyChecked(int nClient, const BYTE* p, int n, ServerReply& reply) {
  OnReady(nClient, p, n, reply);
}

void CServerTable::OnLeaveSeat(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (!m_mapClients.count(nClient))
    return (void)Refuse(nClient, REQUEST_LEAVE_SEAT, reply, REPLY_FAILED, "not entered");
  if (!CheckBody(nClient, REQUEST_LEAVE_SEAT, n, sizeof(LeaveBody), reply)) return;
  const Client& client = m_mapClients[nClient];
  LeaveBody leave;
  memcpy(&leave, p, sizeof(leave));
  // Only the client's own leave is accepted: a client cannot take another user off the table.
  if ((DWORD)leave.nUserId != client.dwUserId || (DWORD)leave.nOwnUserId != client.dwUserId ||
      leave.nChair != client.nChair || leave.nTableNo != m_nTableNo)
    return (void)Refuse(nClient, REQUEST_LEAVE_SEAT, reply, REPLY_FAILED, "not the client's own leave");
  reply.dwCode = REPLY_SUCCESS;
  // Comes last, because client refers into m_mapClients and must not be used once the entry may
  // have been removed.
  Detach(nClient);
}

// Only answers whether leaving is fine now and changes nothing; the leave itself is OnLeaveSeat. A
// player is refused during the calling and the plays, a looker-on in no phase.
void CServerTable::OnAskLeave(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (!m_mapClients.count(nClient))
    return (void)Refuse(nClient, REQUEST_ASK_LEAVE, reply, REPLY_FAILED, "not entered");
  if (!CheckBody(nClient, REQUEST_ASK_LEAVE, n, sizeof(LeaveBody), reply)) return;
  const Client& client = m_mapClients[nClient];
  LeaveBody leave;
  memcpy(&leave, p, sizeof(leave));
  if ((DWORD)leave.nUserId != client.dwUserId)
    return (void)Refuse(nClient, REQUEST_ASK_LEAVE, reply, REPLY_FAILED, "not the client's own");
  reply.dwCode = !client.bLookOn && m_ePhase != PHASE_WAITING ? (DWORD)REPLY_LEAVE_REFUSED
                                                               : (DWORD)REPLY_SUCCESS;
}

void CServerTable::OnGameRunning(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (!CheckHead(nClient, REQUEST_GAME_RUNNING, p, n, sizeof(HeadBody), FALSE, reply)) return;
  reply.dwCode = m_ePhase != PHASE_WAITING ? (DWORD)REPLY_GAME_IS_RUNNING
                                          : (DWORD)REPLY_SUCCESS;
}

// Open to players and lookers-on, and unlike an entry it fills the state in the waiting phase too.
void CServerTable::OnGameData(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (!CheckHead(nClient, REQUEST_GAME_DATA, p, n, sizeof(HeadBody), FALSE, reply)) return;
  reply.dwCode = REPLY_SUCCESS;
  FillState(nClient, reply.payload);
}

void CServerTable::OnChat(int nClient, const BYTE* p, int n, ServerReply& reply) {
  SendChat(nClient, REQUEST_CHAT, p, n, reply);
}

void CServerTable::OnChatQuiet(int nClient, const BYTE* p, int n, ServerReply& reply) {
  SendChat(nClient, REQUEST_CHAT_QUIET, p, n, reply);
}

// 201210 is shown by the sender itself, so the others get it; 201211 goes to everyone.
void CServerTable::SendChat(int nClient, DWORD dwRequest, const BYTE* p, int n,
                            ServerReply& reply) {
  if (!CheckHead(nClient, dwRequest, p, n, sizeof(ChatBody), FALSE, reply)) return;
  ChatBody chat;
  memcpy(&chat, p, sizeof(chat));
  memset(chat.szMachineId, 0, sizeof(chat.szMachineId));  // stays with the server
  // A text without its NUL is cut at the field's end, so no reader runs past it.
  chat.szText[sizeof(chat.szText) - 1] = 0;
  reply.dwCode = REPLY_SUCCESS;
  NotifyAll(NOTE_CHAT, &chat, sizeof(chat), dwRequest == REQUEST_CHAT_QUIET ? -1 : nClient);
}

void CServerTable::OnCallPlayer(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (!CheckHead(nClient, REQUEST_CALL_PLAYER, p, n, sizeof(CallPlayerBody), FALSE, reply)) return;
  CallPlayerBody call;
  memcpy(&call, p, sizeof(call));
  DWORD dwCalled = (DWORD)call.nCalledUserId;
  BOOL bKnown = FALSE;
  // Empty chairs have user id 0, so without the test for 0 a call to user 0 would match one of
  // them. The seats cover bots and players without a connection, the client map covers lookers-on.
  for (const Seat& seat : m_aSeats) bKnown |= dwCalled != 0 && (DWORD)seat.record.nUserId == dwCalled;
  for (const std::pair<const int, Client>& entry : m_mapClients) bKnown |= entry.second.dwUserId == dwCalled;
  if (!bKnown)
    return (void)Refuse(nClient, REQUEST_CALL_PLAYER, reply, REPLY_NO_OBJECT_TEXT, "called user not here");
  reply.dwCode = REPLY_SUCCESS;
  NotifyAll(NOTE_CALL_PLAYER, &call, sizeof(call));
}

// The value is accepted once the head is right, but neither stored nor passed on.
void CServerTable::OnValue201180(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (!CheckHead(nClient, REQUEST_VALUE_201180, p, n, sizeof(ValueBody), FALSE, reply)) return;
  reply.dwCode = REPLY_SUCCESS;
}

void CServerTable::OnNetStats(int nClient, const BYTE* p, int n, ServerReply& reply) {
  if (!m_mapClients.count(nClient))
    return (void)Refuse(nClient, REQUEST_NET_STATS, reply, REPLY_FAILED, "not entered");
  if (!CheckBody(nClient, REQUEST_NET_STATS, n, sizeof(NetStatsBody), reply)) return;
  NetStatsBody stats;
  memcpy(&stats, p, sizeof(stats));
  if ((DWORD)stats.nUserId != m_mapClients[nClient].dwUserId)
    return (void)Refuse(nClient, REQUEST_NET_STATS, reply, REPLY_FAILED, "not the client's own");
  reply.dwCode = REPLY_SUCCESS;
}

// This stand-in has one table: there is nowhere to move to.
void CServerTable::OnChangeTable(int nClient, const BYTE* p, int n, ServerReply& reply) {
  // Checked first, so that a malformed request is logged with its own reason and not as a missing
  // table.
  if (!CheckHead(nClient, REQUEST_CHANGE_TABLE, p, n, sizeof(HeadBody), TRUE, reply)) return;
  Refuse(nClient, REQUEST_CHANGE_TABLE, reply, REPLY_FAILED, "the stand-in has only one table");
}

void CServerTable::OnSafeBoxQuery(int nClient, const BYTE* p, int n, ServerReply& reply) {
  QuerySafeBox(nClient, REQUEST_SAFEBOX_QUERY, p, n, reply);
}

void CServerTable::OnSafeBoxQuery2(int nClient, const BYTE* p, int n, ServerReply& reply) {
  QuerySafeBox(nClient, REQUEST_SAFEBOX_QUERY2, p, n, reply);
}

// The safe box's silver and the game's silver; 32 bytes for 200040, 24 for 200043.
void CServerTable::QuerySafeBox(int nClient, DWORD dwRequest, const BYTE* p, int n,
                                ServerReply& reply) {
  if (!m_mapClients.count(nClient))
    return (void)Refuse(nClient, dwRequest, reply, REPLY_FAILED, "not entered");
  if (!CheckBody(nClient, dwRequest, n, sizeof(SafeBoxQueryBody), reply)) return;
  DWORD dwUser = m_mapClients[nClient].dwUserId;
  SafeBoxQueryBody query;
  memcpy(&query, p, sizeof(query));
  if ((DWORD)query.nUserId != dwUser)
    return (void)Refuse(nClient, dwRequest, reply, REPLY_FAILED, "not the client's own");
  // operator[] creates the account on first use, so a user without one still gets an answer.
  const Account& account = m_mapAccounts[dwUser];
  reply.dwCode = REPLY_SUCCESS;
  // The two values fill the first 8 bytes and the rest stays zero: 24 bytes of the longer answer,
  // 16 of the shorter.
  PutWords(reply.payload, {account.nSafeBox, account.nSilver},
           dwRequest == REQUEST_SAFEBOX_QUERY ? SAFEBOX_QUERY_OUT_BYTES : SAFEBOX_QUERY2_OUT_BYTES);
}

void CServerTable::OnDeposit(int nClient, const BYTE* p, int n, ServerReply& reply) {
  TransferSilver(nClient, REQUEST_SAFEBOX_DEPOSIT, p, n, reply);
}

void CServerTable::OnWithdraw(int nClient, const BYTE* p, int n, ServerReply& reply) {
  TransferSilver(nClient, REQUEST_SAFEBOX_WITHDRAW, p, n, reply);
}

// Silver from the game into the safe box (200042) or back (200041). The stand-in keeps no
// protection password, so the withdrawal's check value is not judged.
void CServerTable::TransferSilver(int nClient, DWORD dwRequest, const BYTE* p, int n,
                                  ServerReply& reply) {
  if (!m_mapClients.count(nClient))
    return (void)Refuse(nClient, dwRequest, reply, REPLY_FAILED, "not entered");
  if (!CheckBody(nClient, dwRequest, n, sizeof(SafeBoxTransferBody), reply)) return;
  const Client& client = m_mapClients[nClient];
  BOOL bDeposit = dwRequest == REQUEST_SAFEBOX_DEPOSIT;
  SafeBoxTransferBody transfer;
  memcpy(&transfer, p, sizeof(transfer));
  // The direction in the body must agree with the request code. Lookers-on are refused here
  // because their chair number would lead to the watched player's seat below.
  if ((DWORD)transfer.nUserId != client.dwUserId || transfer.nTableNo != m_nTableNo ||
      transfer.nChair != client.nChair || client.bLookOn ||
      transfer.bDeposit != (bDeposit ? 1 : 0))
    return (void)Refuse(nClient, dwRequest, reply, REPLY_FAILED, "not the client's own seat");
  int nAmount = transfer.nAmount;
  Seat& seat = m_aSeats[client.nChair];
  Account& account = m_mapAccounts[client.dwUserId];
  // A negative amount would pass the balance test below and move silver the opposite way.
  if (nAmount <= 0)
    return (void)Refuse(nClient, dwRequest, reply, REPLY_FAILED, "amount not positive");
  if (m_ePhase != PHASE_WAITING)
    return (void)Refuse(nClient, dwRequest, reply, REPLY_PLAYING_NO_TRANSFER, "playing");
  // With the phase test above, this keeps silver still from the moment a player is ready until the
  // round is settled.
  if (seat.bReady)
    return (void)Refuse(nClient, dwRequest, reply, REPLY_READY_NO_TRANSFER, "ready");
  // Tests the side the silver leaves, so neither balance drops below zero. With 500 in the game
  // and 200 in the box, a deposit of 300 gives 200 and 500, while one of 501 is refused.
  if (nAmount > (bDeposit ? account.nSilver : account.nSafeBox))
    return (void)Refuse(nClient, dwRequest, reply, REPLY_NOT_ENOUGH_SILVER, "not enough silver");
  account.nSilver += bDeposit ? -nAmount : nAmount;
  account.nSafeBox += bDeposit ? nAmount : -nAmount;
  // The seat record holds a copy of the silver for the seat lists, so it must follow the account,
  // as it does in FinishRound.
  seat.record.nSilver = account.nSilver;
  reply.dwCode = REPLY_SUCCESS;
  // The third field is 2 for a deposit and 1 for a withdrawal. The notice goes to the whole table
  // and carries the new game silver, not the box's balance.
  SafeBoxNotice note = {seat.record.nUserId, client.nChair, bDeposit ? 2 : 1, nAmount,
                        account.nSilver, 0};
  NotifyAll(NOTE_SAFEBOX, &note, sizeof(note));
}
