// The stand-in server run in-process on its own thread for a test, and the bodies the client
// sends.
#pragma once

#include "standin/server/GameServer.h"
#include "TestClient.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

namespace server_test {

// Key of these tests only.
inline const BYTE* TestKey() {
  static BYTE abKey[CONNECTION_KEY_SIZE];
  for (int i = 0; i < CONNECTION_KEY_SIZE; ++i) abKey[i] = (BYTE)(0xA5 ^ (i * 7));
  return abKey;
}

inline ServerConfig FastConfig(int nHumans) {
  ServerConfig config;
  config.nHumanSeats = nHumans;
  config.dwSeed = 7;
  config.nClockSeconds = 20;
  config.nBotDelayMs = 0;
  config.nDealMs = 0;
  config.nTrickPauseMs = 0;
  config.nRulesClockScale = 1000;  // calls right after the deal pass the rules' time check
  memcpy(config.abKey, TestKey(), CONNECTION_KEY_SIZE);
  return config;
}

class CRunningServer {
public:
  explicit CRunningServer(const ServerConfig& config) : m_server(config) {
    m_bStarted = m_server.Start();
    if (m_bStarted) m_thread = std::thread([this] { m_server.Run(); });
  }
  ~CRunningServer() {
    m_server.Stop();
    if (m_thread.joinable()) m_thread.join();
  }
  BOOL IsStarted() const { return m_bStarted; }
  int GetPort() const { return m_server.GetPort(); }

private:
  CGameServer m_server;
  BOOL m_bStarted;
  std::thread m_thread;
};

const int kTable = 5;
const int kRoom = 12;

// A body record as the bytes sent.
template <class T> std::vector<BYTE> BodyBytes(const T& body) {
  const BYTE* pBytes = (const BYTE*)&body;
  return std::vector<BYTE>(pBytes, pBytes + sizeof(body));
}

// An enter-game block of the test room and table; the fields are the framework's.
inline std::vector<BYTE> EnterBody(int nUser, int nChair, int nLookOn = 0) {
  EnterGameBlock block = {};
  block.nUserId = nUser;
  block.nRoomId = kRoom;
  block.nTableNo = kTable;
  block.nChair = nChair;
  block.nLookOn = nLookOn;
  return BodyBytes(block);
}

// The framework's request head of the test room and table, zero-filled to nSize bytes: the
// whole body of the head-only requests, and the start of the game's bodies.
inline std::vector<BYTE> MakeHeadBody(int nUser, int nChair, int nSize = sizeof(HeadBody)) {
  RequestHead head = {nUser, kRoom, kTable, nChair};
  std::vector<BYTE> body(nSize, 0);
  memcpy(body.data(), &head, std::min((size_t)nSize, sizeof(head)));
  return body;
}

// What the framework builds its bodies from: user nUser in chair nChair of the test table.
inline RequestContext TestContext(int nUser, int nChair) {
  RequestContext ctx = {};
  ctx.nUserId = nUser;
  ctx.nRoomId = kRoom;
  ctx.nTableNo = kTable;
  ctx.nChair = nChair;
  snprintf(ctx.szMachineId, sizeof(ctx.szMachineId), "STANDIN-TEST-%d", nUser);
  return ctx;
}

// The framework's own bodies of user nUser in chair nChair.
inline std::vector<BYTE> LeaveBytes(int nUser, int nChair, int nLeaving) {
  LeaveBody body;
  BuildLeaveBody(body, TestContext(nUser, nChair), nLeaving, nChair);
  return BodyBytes(body);
}

inline std::vector<BYTE> SafeBoxQueryBytes(int nUser, int nChair) {
  SafeBoxQueryBody body;
  BuildSafeBoxQueryBody(body, TestContext(nUser, nChair));
  return BodyBytes(body);
}

inline std::vector<BYTE> TransferBytes(int nUser, int nChair, BOOL bDeposit, int nAmount) {
  SafeBoxTransferBody body;
  BuildSafeBoxTransferBody(body, TestContext(nUser, nChair), bDeposit, nAmount, 0, 0);
  return BodyBytes(body);
}

// Round trips of dwTotalMs over dwCount requests, the longest dwLongestMs.
inline std::vector<BYTE> NetStatsBytes(int nUser, DWORD dwTotalMs, DWORD dwCount,
                                       DWORD dwLongestMs) {
  NetStatsBody body;
  BuildNetStatsBody(body, nUser, dwTotalMs, dwCount, dwLongestMs);
  return BodyBytes(body);
}

inline std::vector<BYTE> CallPlayerBytes(int nUser, int nChair, int nCalled, int nCalledChair) {
  CallPlayerBody body;
  BuildCallPlayerBody(body, TestContext(nUser, nChair), nCalled, nCalledChair);
  return BodyBytes(body);
}

inline std::vector<BYTE> PlayBody(int nUser, int nChair, const std::vector<int>& ids,
                                  int nPlayChair = -1, int nPlayUser = -1) {
  std::vector<BYTE> body(offsetof(PlayCardsRecord, anCards) + 4 * ids.size(), 0);
  PutWord(body, 0, nPlayUser < 0 ? nUser : nPlayUser);
  PutWord(body, 4, kRoom);
  PutWord(body, 8, kTable);
  PutWord(body, 12, nPlayChair < 0 ? nChair : nPlayChair);
  PutWord(body, 20, kTable);
  PutWord(body, 24, nChair);
  PutWord(body, 28, nUser);
  PutWord(body, 100, (int)ids.size());
  for (size_t i = 0; i < ids.size(); ++i) PutWord(body, offsetof(PlayCardsRecord, anCards) + 4 * (int)i, ids[i]);
  return body;
}

inline std::vector<BYTE> CallBody(int nUser, int nChair, int nCard, int nCount) {
  std::vector<BYTE> body = MakeHeadBody(nUser, nChair, sizeof(CallMainRequest));
  PutWord(body, 16, nCount ? nCard : 0);
  PutWord(body, 20, nCount ? GetCardSuit(nCard) : 0);
  PutWord(body, 24, nCount ? GetCardRank(nCard) : 0);
  PutWord(body, 28, nCount);
  PutWord(body, 32, -1);
  return body;
}

}  // namespace server_test
