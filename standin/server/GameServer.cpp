// The stand-in server's poll loop over the listening socket and the clients' connections.
#include "standin/server/GameServer.h"

#include "net/PacketCodec.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {
const char kGreeting[] = "Hello! Dovra.";  // sent with its NUL
const int kSocketSendBuffer = 64 * 1024;
}  // namespace

// m_table receives this object as its output and a pointer to m_log. m_log is declared before
// m_table, so it is built first and destroyed last; that order must stay. Client numbers start at
// 1.
CGameServer::CGameServer(const ServerConfig& config)
    : m_config(config), m_table(config, this, &m_log), m_nNextClient(1), m_bStop(false) {}

CGameServer::~CGameServer() {
  m_mapClients.clear();
  m_listener.Close();
  m_log.Close();
}

BOOL CGameServer::Start() {
  if (!m_log.Open(m_config.strMessageLog, TRUE, m_config.nLogRotateBytes)) return FALSE;
  if (!m_listener.Listen("127.0.0.1", m_config.nPort)) return FALSE;
  m_log.Line("listening on 127.0.0.1:%d, %d seats for people, seed %u, clock %d s", GetPort(),
             m_config.nHumanSeats, (unsigned)m_config.dwSeed, m_config.nClockSeconds);
  return TRUE;
}

// Takes charge of fd: a refused connection is closed here, an accepted one is handed to a new
// CPeerConnection. Client numbers only count up, so an id held after its connection closed finds
// no entry rather than a newer client.
void CGameServer::AddClient(int fd) {
  sockaddr_in addr = {};
  socklen_t nLength = sizeof(addr);
  uint32_t nAddress = 0;
  if (getpeername(fd, (sockaddr*)&addr, &nLength) == 0 && addr.sin_family == AF_INET)
    nAddress = ntohl(addr.sin_addr.s_addr);
  char szAddress[INET_ADDRSTRLEN] = "?";
  inet_ntop(AF_INET, &addr.sin_addr, szAddress, sizeof(szAddress));
  if ((int)m_mapClients.size() >= MAX_SERVER_CLIENTS) {
    m_log.Line("connection from %s refused: %d clients already", szAddress, MAX_SERVER_CLIENTS);
    close(fd);
    return;
  }
  int nSameAddress = 0;
  // The new connection is not counted yet: with a limit of 3, the third from one address finds 2
  // and is let in, the fourth finds 3 and is refused. Connections whose address could not be read
  // share the value 0 and so one limit.
  for (const std::pair<const int, ClientLink>& entry : m_mapClients)
    nSameAddress += entry.second.nAddress == nAddress;
  if (nSameAddress >= m_config.nMaxPerAddress) {
    m_log.Line("connection from %s refused: %d connections from there already", szAddress,
               nSameAddress);
    close(fd);
    return;
  }
  // A fixed socket buffer (the system would grow it to megabytes for a client that does not
  // read): what waits for a client is this and its queue, and the queue's bound is what counts.
  int nSocketBuffer = kSocketSendBuffer;
  setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &nSocketBuffer, sizeof(nSocketBuffer));
  PeerCodec codec = {m_config.abKey, CONNECTION_KEY_SIZE, CODEC_AES, 0, PACKET_MAX_PIECE};
  int nClient = m_nNextClient++;
  ClientLink& link = m_mapClients[nClient];
  link.pConn.reset(new CPeerConnection(fd, codec));
  link.fd = fd;
  link.nAddress = nAddress;
  link.dwConnected = GetTickCount();
  m_log.Line("client %d connected from %s", nClient, szAddress);
}

void CGameServer::AcceptClients() {
  for (int fd = m_listener.Accept(0); fd >= 0; fd = m_listener.Accept(0)) AddClient(fd);
}

// The queue is measured after the socket has taken what it can, so only the bytes left over count.
// With a bound of 1000, 1000 waiting bytes pass and 1001 do not. Nothing is erased here; the
// callers pass FALSE on or clear bOpen.
BOOL CGameServer::Flush(int nClient, ClientLink& link) {
  if (!link.pConn->FlushOutput()) {
    m_log.Line("client %d: sending failed", nClient);
    return FALSE;
  }
  int nQueued = link.pConn->GetQueuedBytes();
  if (nQueued > m_config.nSendQueueBytes) {
    m_log.Line("client %d: %d bytes wait to be sent, more than %d; the client does not read",
               nClient, nQueued, m_config.nSendQueueBytes);
    return FALSE;
  }
  return TRUE;
}

// A failure only clears bOpen, even for the client that ServeClient is working on, which is why
// that loop tests bOpen again after OnRequest. A notification for an unknown or already marked
// client is dropped without a log line.
void CGameServer::Notify(int nClient, DWORD dwId, const void* pPayload, int nLength) {
  std::map<int, ClientLink>::iterator it = m_mapClients.find(nClient);
  if (it == m_mapClients.end() || !it->second.bOpen) return;
  MessageRecord note = {};
  note.head[1] = dwId;
  note.length = nLength;
  note.payload = nLength > 0 ? (BYTE*)pPayload : NULL;
  m_log.Message("out", nClient, PACKET_MESSAGE, 0, dwId, (const BYTE*)pPayload, nLength);
  // Closed at the end of the loop turn, so the table's loops over its clients stay valid.
  if (!it->second.pConn->QueueNotification(note)) {
    m_log.Line("client %d: notification %u could not be built", nClient, (unsigned)dwId);
    it->second.bOpen = FALSE;
  } else if (!Flush(nClient, it->second)) {
    it->second.bOpen = FALSE;
  }
}

BOOL CGameServer::CheckGreeting(int nClient, ClientLink& link) {
  const CPeerConnection& conn = *link.pConn;
  // A greeting that has not arrived yet is no failure here; CheckDeadlines limits the wait for it.
  if (link.bGreeted || !conn.HasGreeting()) return TRUE;
  const std::string& strGreeting = conn.GetGreeting();
  // sizeof includes the NUL, so the 13 characters must arrive as 14 bytes.
  if (strGreeting.size() != sizeof(kGreeting) ||
      memcmp(strGreeting.data(), kGreeting, sizeof(kGreeting)) != 0) {
    m_log.Line("client %d: wrong greeting; closed", nClient);
    return FALSE;
  }
  link.bGreeted = TRUE;
  return TRUE;
}

BOOL CGameServer::ServeClient(int nClient, ClientLink& link) {
  CPeerConnection& conn = *link.pConn;
  BOOL bWholeMessage = FALSE;
  while (link.bOpen) {
    PeerMessage m;
    int nResult = conn.ReadMessage(m, 0);
    if (nResult < 0) return FALSE;
    // This comes before the test for 0, so a greeting that arrived alone is judged too, and before
    // OnRequest, so a message read along with a wrong greeting does not reach the table. Such a
    // message still has to be freed.
    if (!CheckGreeting(nClient, link)) {
      if (nResult > 0) FreeMessageRecord(&m.record);
      return FALSE;
    }
    if (nResult == 0) break;
    bWholeMessage = TRUE;
    DWORD dwRequest = m.record.head[1];
    m_log.Message("in", nClient, PACKET_MESSAGE, m.nRequestId, dwRequest, m.record.payload,
                  m.record.length, 0, m.bReplyWanted, m.dwExtra);
    ServerReply reply;
    m_table.OnRequest(nClient, dwRequest, m.record.payload, m.record.length, reply);
    FreeMessageRecord(&m.record);
    if (dwRequest == REQUEST_ENTER_GAME &&
        (reply.dwCode == REPLY_ENTERED_SEATS || reply.dwCode == REPLY_ENTERED_STATE))
      link.bEntered = TRUE;
    // A reply to a request that waits for none would make the client drop the connection.
    if (m.bReplyWanted && link.bOpen) {
      // out borrows the buffer of reply, so unlike the request's record it is not passed to
      // FreeMessageRecord.
      MessageRecord out = {};
      out.head[1] = reply.dwCode;
      out.length = (int32_t)reply.payload.size();
      out.payload = reply.payload.empty() ? NULL : reply.payload.data();
      m_log.Message("out", nClient, PACKET_REPLY, m.nRequestId, reply.dwCode, out.payload,
                    out.length, dwRequest);
      if (!conn.QueueReply(m.nRequestId, out)) {
        m_log.Line("client %d: reply %u could not be built", nClient, (unsigned)reply.dwCode);
        return FALSE;
      }
      if (!Flush(nClient, link)) return FALSE;
    }
  }
  // The time of a half-received message runs from the first of its bytes, or from the last
  // whole message before them.
  if (!conn.HasPartialInput()) {
    link.bPartial = FALSE;
  } else if (!link.bPartial || bWholeMessage) {
    // Half a message at tick 1000 and more of it at 3000 keeps 1000, so sending it in small bits
    // does not put off the deadline. A whole message at 3000 followed by half of the next sets
    // 3000.
    link.bPartial = TRUE;
    link.dwPartialSince = GetTickCount();
  }
  return link.bOpen;
}

void CGameServer::CheckDeadlines(DWORD dwNow) {
  for (std::pair<const int, ClientLink>& entry : m_mapClients) {
    ClientLink& link = entry.second;
    if (!link.bOpen) continue;
    // Unsigned subtraction stays right when the tick count wraps: connected at 0xFFFFFF00 and now
    // 0x100 gives 0x200, which is 512 ms.
    DWORD dwAge = dwNow - link.dwConnected;
    if (!link.bGreeted && dwAge >= (DWORD)m_config.nGreetingMs) {
      m_log.Line("client %d: no greeting within %d ms; closed", entry.first, m_config.nGreetingMs);
      link.bOpen = FALSE;
    } else if (!link.bEntered && dwAge >= (DWORD)m_config.nEnterMs) {
      m_log.Line("client %d: did not enter the table within %d ms; closed", entry.first,
                 m_config.nEnterMs);
      link.bOpen = FALSE;
    } else if (link.bPartial && dwNow - link.dwPartialSince >= (DWORD)m_config.nPartialMs) {
      m_log.Line("client %d: a message half sent and %d ms of silence; closed", entry.first,
                 m_config.nPartialMs);
      link.bOpen = FALSE;
    }
  }
}

// The entry is erased before the table hears of it, so a notification to this client from within
// OnClientClosed finds nothing to send to.
void CGameServer::CloseClient(int nClient) {
  m_log.Line("client %d closed", nClient);
  m_mapClients.erase(nClient);
  m_table.OnClientClosed(nClient);
}

void CGameServer::RunOnce(int nMaxWaitMs) {
  std::vector<pollfd> fds;
  std::vector<int> ids;
  // The listener's descriptor is reached through Accept; poll it with the others.
  for (std::map<int, ClientLink>::iterator it = m_mapClients.begin(); it != m_mapClients.end();
       ++it) {
    short nEvents = POLLIN;
    // POLLOUT is asked for only while bytes wait; an idle socket is nearly always writable and
    // would make poll return at once on every turn.
    if (it->second.pConn->GetQueuedBytes() > 0) nEvents |= POLLOUT;
    pollfd p = {it->second.fd, nEvents, 0};
    fds.push_back(p);
    ids.push_back(it->first);
  }
  // A negative wait from the table sets no limit of its own. With nMaxWaitMs 100, -1 gives 100, 30
  // gives 30 and 250 gives 100; with clients connected, poll then waits at most 20.
  int nWait = m_table.GetWaitMs(GetTickCount());
  if (nWait < 0 || nWait > nMaxWaitMs) nWait = nMaxWaitMs;
  // Without clients the wait is on the listener; with clients it is cut into short slices
  // so that a new connection is taken promptly too.
  if (fds.empty()) {
    int fd = m_listener.Accept(nWait);
    if (fd >= 0) AddClient(fd);
  } else {
    poll(fds.data(), fds.size(), nWait < 20 ? nWait : 20);
  }
  for (size_t i = 0; i < fds.size(); ++i) {
    std::map<int, ClientLink>::iterator it = m_mapClients.find(ids[i]);
    if (it == m_mapClients.end() || !it->second.bOpen) continue;
    if ((fds[i].revents & POLLOUT) && !Flush(ids[i], it->second)) it->second.bOpen = FALSE;
    if (!it->second.bOpen || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    if (!ServeClient(ids[i], it->second)) it->second.bOpen = FALSE;
  }
  m_table.OnTick(GetTickCount());
  // The clock is read anew because ServeClient may have set dwPartialSince during this turn. An
  // earlier reading would make the unsigned difference wrap to a huge age and close the client.
  CheckDeadlines(GetTickCount());
  // The ids are collected first because CloseClient erases from the map being walked. A client
  // that gets marked while others are being closed waits for the end of the next turn.
  std::vector<int> closed;
  for (std::map<int, ClientLink>::iterator it = m_mapClients.begin(); it != m_mapClients.end();
       ++it)
    if (!it->second.bOpen) closed.push_back(it->first);
  for (int nClient : closed) CloseClient(nClient);
  // New connections last, so that they count against the slots the closed ones left.
  AcceptClients();
}

// Stop is noticed between turns, so the current one is finished first. The flag is not cleared
// again: Run returns at once after an earlier Stop.
void CGameServer::Run() {
  while (!m_bStop) RunOnce(100);
}
