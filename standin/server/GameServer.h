// CGameServer: the stand-in game server's transport. Listens on 127.0.0.1, reads every
// client's packets through the loopback peer transport, hands requests to the table, sends
// replies (only to requests that wait for one) and the table's notifications, and logs them.
// No client can hold up the others: output goes through a bounded queue per connection that
// is sent without waiting, and a connection that does not greet, does not enter the table,
// leaves a message half sent or comes from an address that has too many is closed.
#pragma once

#include "standin/peer/PeerConnection.h"
#include "standin/server/MessageLog.h"
#include "standin/server/ServerConfig.h"
#include "standin/server/ServerTable.h"

#include <atomic>
#include <map>
#include <memory>

const int MAX_SERVER_CLIENTS = 64;

class CGameServer : private ITableOutput {
public:
  explicit CGameServer(const ServerConfig& config);
  ~CGameServer();

  // Opens the message log and the listening socket (the port of the settings, 0 = any).
  BOOL Start();
  int GetPort() const { return m_listener.GetPort(); }
  // One turn of the loop: waits at most nMaxWaitMs for a connection, bytes or a timer.
  void RunOnce(int nMaxWaitMs);
  // Runs until Stop (callable from another thread or a signal handler).
  void Run();
  void Stop() { m_bStop = true; }

  CServerTable& GetTable() { return m_table; }

private:
  struct ClientLink {
    std::unique_ptr<CPeerConnection> pConn;
    int fd = -1;             // the connection's descriptor, for poll
    uint32_t nAddress = 0;   // the peer's IPv4 address
    BOOL bOpen = TRUE;       // FALSE once it is to be closed at the end of the loop turn
    BOOL bGreeted = FALSE;   // the greeting frame was checked
    BOOL bEntered = FALSE;   // the table took the client in once
    DWORD dwConnected = 0;   // GetTickCount when the connection was taken
    BOOL bPartial = FALSE;   // a message is half received...
    DWORD dwPartialSince = 0;  // ...since then (or since the last whole message)
  };
  void Notify(int nClient, DWORD dwId, const void* pPayload, int nLength) override;
  void AddClient(int fd);
  void AcceptClients();
  // Reads what the client sent; FALSE when its connection is to be closed.
  BOOL ServeClient(int nClient, ClientLink& link);
  BOOL CheckGreeting(int nClient, ClientLink& link);
  // Sends what the socket takes; FALSE when the connection is to be closed (the socket
  // failed, or more than the bound waits).
  BOOL Flush(int nClient, ClientLink& link);
  // Marks the connections whose deadlines passed for closing.
  void CheckDeadlines(DWORD dwNow);
  void CloseClient(int nClient);

  ServerConfig m_config;
  CMessageLog m_log;
  CServerTable m_table;
  CPeerListener m_listener;
  std::map<int, ClientLink> m_mapClients;
  int m_nNextClient;
  std::atomic<bool> m_bStop;
};
