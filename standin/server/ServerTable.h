// CServerTable: the one table of the stand-in game server. Seats people and bots, answers the
// framework and game requests, drives rounds through the rules object and pushes the
// notifications. No sockets here: the transport hands requests in and takes replies and
// notifications out, so tests and the benchmark drive it in-process.
#pragma once

#include "compat/Win32Compat.h"
#include "net/Packet.h"
#include "rules/GameRecords.h"
#include "rules/RulesEnv.h"
#include "rules/VornLogic.h"
#include "standin/server/MessageLog.h"
#include "standin/server/ServerConfig.h"
#include "standin/server/ServerProtocol.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

const int TABLE_CHAIRS = 4;
const int MAX_LOOKERS = 64;
const DWORD FIRST_BOT_USER_ID = 900001;  // bots' user ids; people's ids lie below

// Where the table's messages go: a notification to one client (its id from the transport).
class ITableOutput {
public:
  virtual ~ITableOutput() {}
  virtual void Notify(int nClient, DWORD dwId, const void* pPayload, int nLength) = 0;
};

// The answer to one request; the transport sends it only when the client waits for one.
struct ServerReply {
  DWORD dwCode = REPLY_FAILED;
  std::vector<BYTE> payload;
};

// Deals and bots from the command line's seed.
class CSeededRandom : public CRulesRandom {
public:
  explicit CSeededRandom(DWORD dwSeed) : m_dwState(dwSeed ? dwSeed : 0x9E3779B9u) {}
  DWORD NextWord() override;

private:
  DWORD m_dwState;
};

// The rules' clock: the system tick, sped up by a factor for tests.
class CScaledClock : public CRulesClock {
public:
  explicit CScaledClock(int nScale) : m_nScale(nScale > 0 ? nScale : 1), m_dwStart(GetTickCount()) {}
  DWORD GetTick() override { return m_dwStart + (GetTickCount() - m_dwStart) * (DWORD)m_nScale; }

private:
  int m_nScale;
  DWORD m_dwStart;
};

enum TablePhase { PHASE_WAITING, PHASE_CALLING, PHASE_PLAYING };

class CServerTable {
public:
  // pRules: the rules object the table plays by, owned by the table from here on; NULL: the
  // game's own, built from the config.
  CServerTable(const ServerConfig& config, ITableOutput* pOutput, CMessageLog* pLog,
               CVornLogic* pRules = NULL);
  ~CServerTable();

  // A request of a client (head word 1 and the payload); the reply is always filled.
  void OnRequest(int nClient, DWORD dwRequest, const BYTE* pBody, int nLength,
                 ServerReply& reply);
  // The client's connection is gone.
  void OnClientClosed(int nClient);
  // Timers: bots, calling time and the people's clocks. dwNow is GetTickCount time.
  void OnTick(DWORD dwNow);
  // Milliseconds until the next timer is due (0: now; -1: none).
  int GetWaitMs(DWORD dwNow) const;

  // When the bot in this chair calls in the running round, in ms after the round's start.
  DWORD GetBotCallTime(int nChair) const { return m_adwCallDue[nChair] - m_dwRoundStart; }
  int GetRoundsFinished() const { return m_nRoundsFinished; }
  TablePhase GetPhase() const { return m_ePhase; }
  CVornLogic& GetLogic() { return *m_pLogic; }

private:
  struct Seat {
    LobbyPlayerRecord record = {};  // user id 0: empty
    BOOL bBot = FALSE;
    int nClient = -1;               // -1: a bot, or a person who is away
    BOOL bReady = FALSE;
    BOOL bLeaveAfterRound = FALSE;
  };
  struct Client {
    DWORD dwUserId = 0;
    int nChair = -1;  // own chair, or the watched chair of a looker-on
    BOOL bLookOn = FALSE;
    int nRoomId = 0;
  };
  struct Account {
    int nSilver = 10000;
    int nScore = 0;
    int nSafeBox = 5000;
  };

  typedef void (CServerTable::*RequestHandler)(int, const BYTE*, int, ServerReply&);
  struct RequestEntry {
    DWORD dwId;
    RequestHandler pHandler;
  };
  static const RequestEntry s_aRequests[];

  // Checks of a request against the client's state (ServerTableRequests.cpp).
  BOOL Refuse(int nClient, DWORD dwRequest, ServerReply& reply, DWORD dwCode,
              const char* pszWhy);
  BOOL CheckBody(int nClient, DWORD dwRequest, int nLength, int nExpected, ServerReply& reply);
  BOOL CheckHead(int nClient, DWORD dwRequest, const BYTE* pBody, int nLength, int nExpected,
                 BOOL bPlayerOnly, ServerReply& reply);

  // Framework requests (ServerTableRequests.cpp).
  void OnVersion(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnEnterGame(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnReady(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnReadyChecked(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnLeaveSeat(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnAskLeave(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnGameRunning(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnGameData(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnChat(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnChatQuiet(int nClient, const BYTE* p, int n, ServerReply& reply);
  void SendChat(int nClient, DWORD dwRequest, const BYTE* p, int n, ServerReply& reply);
  void OnCallPlayer(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnValue201180(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnNetStats(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnChangeTable(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnSafeBoxQuery(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnSafeBoxQuery2(int nClient, const BYTE* p, int n, ServerReply& reply);
  void QuerySafeBox(int nClient, DWORD dwRequest, const BYTE* p, int n, ServerReply& reply);
  void OnDeposit(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnWithdraw(int nClient, const BYTE* p, int n, ServerReply& reply);
  void TransferSilver(int nClient, DWORD dwRequest, const BYTE* p, int n, ServerReply& reply);

  // Game requests (ServerTableGame.cpp).
  void OnCallTrump(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnPlayCards(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnAskSeeCards(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnAnswerLookOn(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnExitRequest(int nClient, const BYTE* p, int n, ServerReply& reply);
  void OnExitAnswer(int nClient, const BYTE* p, int n, ServerReply& reply);
  void RelayExit(int nClient, DWORD dwRequest, const BYTE* p, int n, ServerReply& reply);
  void OnConnections(int nClient, const BYTE* p, int n, ServerReply& reply);

  // Seats (ServerTable.cpp).
  int CountPeople() const;
  void SeatBots();
  void FreeSeat(int nChair);
  void Detach(int nClient);
  LobbyPlayerRecord MakeRecord(DWORD dwUserId, int nChair, const char* pszName);
  void NotifyAll(DWORD dwId, const void* p, int n, int nExcept = -1);
  void SendConnections(int nClient);
  void BroadcastConnections();
  void FillState(int nClient, std::vector<BYTE>& out);

  // Rounds (ServerTableRound.cpp).
  void TryStartRound();
  void StartRound();
  void BeginPlay();
  void RunBots();
  // The bots' moments in the calling (ServerTablePace.cpp): each drawn from the pace's seeded
  // source over the deal after its first share, and the cards a chair was dealt by a moment.
  void ScheduleCalls();
  int CountDealtCards(DWORD dwSinceStart) const;
  void BotCall(int nChair);
  void PassFor(int nChair);
  BOOL TryEndCalls();
  // Plays for a chair; 1 played, 0 refused, -1 a failed throw with the forced play in pForced.
  int PlayFor(int nChair, const int* pIds, int nCount, int* pForced);
  void AutoPlay(int nChair);
  // A play of the chair that the rules take, searched for when the automatic play is refused
  // (ServerTableFallback.cpp); FALSE when none is found.
  BOOL FindLegalPlay(int nChair, int* pIds, int* pCount);
  void FinishRound(int nLastChair);
  void SendWatchedHand(int nChair);
  // The next turn's clocks; after a finished trick a bot leads only when the trick was shown
  // for the trick pause.
  void ArmTurnClock(BOOL bTrickDone);
  // The rules object's round start and settlement (ServerTableRules.cpp).
  BOOL BeginRules();
  void SettleRules(std::vector<BYTE>& result, int nLastChair);

  ServerConfig m_config;
  ITableOutput* m_pOutput;
  CMessageLog* m_pLog;
  CSeededRandom m_random;
  CSeededRandom m_paceRandom;  // the bots' moments, apart from the deals: a seed deals as before
  CScaledClock m_clock;
  std::unique_ptr<CVornLogic> m_pLogic;

  Seat m_aSeats[TABLE_CHAIRS];
  std::map<int, Client> m_mapClients;          // entered clients
  std::map<DWORD, Account> m_mapAccounts;      // by user id
  std::set<DWORD> m_setAllowedLookers;         // lookers-on allowed to see their chair's hand
  int m_nTableNo;                              // -1 until the first person enters
  TablePhase m_ePhase;
  DWORD m_dwNow;
  DWORD m_dwCallDeadline;
  DWORD m_dwTurnDeadline;  // when the server plays for a person whose clock ran out
  DWORD m_dwTurnStart;
  DWORD m_dwBotDue;        // a bot acts no earlier than this
  DWORD m_dwRoundStart;
  DWORD m_adwCallDue[TABLE_CHAIRS];  // when the chair's bot calls, or its absent person passes
  int m_nRoundsFinished;
  int m_nNextBotId;
  std::vector<BYTE> m_vecLastResult;  // the last round's result, for the next round's start
};
