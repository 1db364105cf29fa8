// The stand-in server's poll loop over the listening socket and the clients' connections.
#include "standin/server/GameServer.h"

#include "net/PacketCodec.h"

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {
const char kGreeting[] = "Hello! Dovra.";  // sent with its NUL
const int kSendTimeoutMs = 2000;           // a client that stops reading is dropped
}  // namespace

CGameServer::CGameServer(const ServerConfig& config)
    : m_config(config), m_table(config, this, &m_log), m_nNextClient(1), m_bStop(false) {}

CGameServer::~CGameServer() {
  m_mapClients.clear();
  m_listener.Close();
  m_log.Close();
}

BOOL CGameServer::Start() {
  if (!m_log.Open(m_config.strMessageLog, TRUE)) return FALSE;
  if (!m_listener.Listen("127.0.0.1", m_config.nPort)) return FALSE;
  m_log.Line("listening on 127.0.0.1:%d, %d seats for people, seed %u, clock %d s", GetPort(),
             m_config.nHumanSeats, (unsigned)m_config.dwSeed, m_config.nClockSeconds);
  return TRUE;
}

void CGameServer::AddClient(int fd) {
  if ((int)m_mapClients.size() >= MAX_SERVER_CLIENTS) {
    m_log.Line("connection refused: %d clients already", MAX_SERVER_CLIENTS);
    close(fd);
    return;
  }
  timeval tv = {kSendTimeoutMs / 1000, (kSendTimeoutMs % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
  PeerCodec codec = {m_config.abKey, CONNECTION_KEY_SIZE, CODEC_AES, 0, PACKET_MAX_PIECE};
  int nClient = m_nNextClient++;
  ClientLink& link = m_mapClients[nClient];
  link.pConn.reset(new CPeerConnection(fd, codec));
  link.fd = fd;
  m_log.Line("client %d connected", nClient);
}

void CGameServer::AcceptClients() {
  for (int fd = m_listener.Accept(0); fd >= 0; fd = m_listener.Accept(0)) AddClient(fd);
}

void CGameServer::Notify(int nClient, DWORD dwId, const void* pPayload, int nLength) {
  std::map<int, ClientLink>::iterator it = m_mapClients.find(nClient);
  if (it == m_mapClients.end() || !it->second.bOpen) return;
  MessageRecord note = {};
  note.head[1] = dwId;
  note.length = nLength;
  note.payload = nLength > 0 ? (BYTE*)pPayload : NULL;
  m_log.Message("out", nClient, PACKET_MESSAGE, 0, dwId, (const BYTE*)pPayload, nLength);
  if (!it->second.pConn->SendNotification(note)) {
    // Closed at the end of the loop turn, so the table's loops over its clients stay valid.
    m_log.Line("client %d: notification %u could not be sent", nClient, (unsigned)dwId);
    it->second.bOpen = FALSE;
  }
}

BOOL CGameServer::ServeClient(int nClient, ClientLink& link) {
  CPeerConnection& conn = *link.pConn;
  while (link.bOpen) {
    PeerMessage m;
    int nResult = conn.ReadMessage(m, 0);
    if (nResult < 0) return FALSE;
    if (nResult == 0) return TRUE;
    if (!link.bGreeted) {
      const std::string& strGreeting = conn.GetGreeting();
      if (strGreeting.size() != sizeof(kGreeting) ||
          memcmp(strGreeting.data(), kGreeting, sizeof(kGreeting)) != 0) {
        m_log.Line("client %d: wrong greeting; closed", nClient);
        FreeMessageRecord(&m.record);
        return FALSE;
      }
      link.bGreeted = TRUE;
    }
    DWORD dwRequest = m.record.head[1];
    m_log.Message("in", nClient, PACKET_MESSAGE, m.nRequestId, dwRequest, m.record.payload,
                  m.record.length, 0, m.bReplyWanted, m.dwExtra);
    ServerReply reply;
    m_table.OnRequest(nClient, dwRequest, m.record.payload, m.record.length, reply);
    FreeMessageRecord(&m.record);
    // A reply to a request that waits for none would make the client drop the connection.
    if (m.bReplyWanted && link.bOpen) {
      MessageRecord out = {};
      out.head[1] = reply.dwCode;
      out.length = (int32_t)reply.payload.size();
      out.payload = reply.payload.empty() ? NULL : reply.payload.data();
      m_log.Message("out", nClient, PACKET_REPLY, m.nRequestId, reply.dwCode, out.payload,
                    out.length, dwRequest);
      if (!conn.SendReply(m.nRequestId, out)) return FALSE;
    }
  }
  return link.bOpen;
}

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
    pollfd p = {it->second.fd, POLLIN, 0};
    fds.push_back(p);
    ids.push_back(it->first);
  }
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
  AcceptClients();
  for (size_t i = 0; i < fds.size(); ++i) {
    if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    std::map<int, ClientLink>::iterator it = m_mapClients.find(ids[i]);
    if (it == m_mapClients.end() || !it->second.bOpen) continue;
    if (!ServeClient(ids[i], it->second)) it->second.bOpen = FALSE;
  }
  m_table.OnTick(GetTickCount());
  std::vector<int> closed;
  for (std::map<int, ClientLink>::iterator it = m_mapClients.begin(); it != m_mapClients.end();
       ++it)
    if (!it->second.bOpen) closed.push_back(it->first);
  for (int nClient : closed) CloseClient(nClient);
}

void CGameServer::Run() {
  while (!m_bStop) RunOnce(100);
}
