// The client's message socket under Wine against the stand-in game server over 127.0.0.1:
// greeting, version check, entering the table, ready, a pass in the calling phase, and one
// whole round played with the rules calculator's choices until the round's result arrives,
// also across a dropped and renewed connection. Every reply code and every notification
// record is checked on the way.
#include "net/PacketSocket.h"

#include "net/SeatRecords.h"
#include "net/DailyLog.h"
#include "net/PacketCodec.h"
#include "rules/CallMainRecord.h"
#include "rules/Cards.h"
#include "rules/GameRecords.h"
#include "rules/VornLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

const char kGreeting[] = "Hello! Dovra.";  // sent with its NUL
const int kLargestPiece = 4000;
const int kUser = 3001;
const int kGameId = 1;
const int kRoom = 7;
const int kTable = 3;
const int kChair = 1;
const char kMachineId[] = "E2E-MACHINE-0001";

// Ids as the client's framework and game speak them.
enum : DWORD {
  ID_ENTER_GAME = 200110,
  ID_VERSION = 201001,
  ID_GAME_STATE = 201140,
  ID_READY = 201160,
  ID_PLAYER_SEATED = 211011,
  ID_SCORES = 211030,
  ID_ROUND_START = 211040,
  ID_ROUND_RESULT = 211080,
  ID_TRICK = 211090,
  ID_PLAY = 221080,
  ID_PLAYED = 221170,
  ID_CALL = 225000,
  ID_CALL_MADE = 225100,
  ID_CALL_ENDED = 225105,
  ID_PLAY_PHASE = 225110,
  ID_CONNECTIONS = 400100,
  ID_TAKEN_OVER = 400101,
  CODE_OK = 10,
  CODE_ENTERED_SEATS = 200510,
};

int EnvInt(const char* pszName) {
  const char* psz = getenv(pszName);
  return psz ? atoi(psz) : 0;
}

int32_t WordAt(const std::vector<BYTE>& v, size_t nOffset) {
  if (nOffset + 4 > v.size()) return INT32_MIN;
  return (int32_t)(v[nOffset] | (v[nOffset + 1] << 8) | (v[nOffset + 2] << 16) |
                   ((uint32_t)v[nOffset + 3] << 24));
}

void PutWord(std::vector<BYTE>& v, size_t nOffset, int32_t n) {
  for (int i = 0; i < 4; ++i) v[nOffset + i] = (BYTE)((uint32_t)n >> (8 * i));
}

// The common head of the game's bodies: own user, room, table, chair.
std::vector<BYTE> HeadBody(size_t nSize) {
  std::vector<BYTE> body(nSize, 0);
  PutWord(body, 0, kUser);
  PutWord(body, 4, kRoom);
  PutWord(body, 8, kTable);
  PutWord(body, 12, kChair);
  return body;
}

// Enter-game body of a normal room, 108 bytes:
//    0 user id    4 flags    8 game id   12 room id   16 table   20 chair
//   24 machine id[32]        56 look-on  60 -         72 enter value   76 -
//   88 room enter value      92 -
std::vector<BYTE> EnterBody() {
  std::vector<BYTE> body(108, 0);
  PutWord(body, 0, kUser);
  PutWord(body, 8, kGameId);
  PutWord(body, 12, kRoom);
  PutWord(body, 16, kTable);
  PutWord(body, 20, kChair);
  memcpy(body.data() + 24, kMachineId, sizeof(kMachineId));
  return body;
}

// Play body, 104 bytes and 4 per card:
//    0 user id of the playing chair   4 room   8 table   12 playing chair   16 -
//   20 table   24 own chair   28 own user id   32 machine id[32]   64 -
//   80 play type   84 -   100 count n   104 n card ids
std::vector<BYTE> PlayBody(const std::vector<int>& ids, int nType) {
  std::vector<BYTE> body = HeadBody(104 + 4 * ids.size());
  PutWord(body, 20, kTable);
  PutWord(body, 24, kChair);
  PutWord(body, 28, kUser);
  memcpy(body.data() + 32, kMachineId, sizeof(kMachineId));
  PutWord(body, 80, nType);
  PutWord(body, 100, (int32_t)ids.size());
  for (size_t i = 0; i < ids.size(); ++i) PutWord(body, 104 + 4 * i, ids[i]);
  return body;
}

struct Note {
  ReceiveInfo info;
  DWORD dwId;
  std::vector<BYTE> payload;
};

class ServerRoundTest : public ::testing::Test {
protected:
  ServerRoundTest()
      : m_socket(NULL, 0, 0, 0, TRUE, kLargestPiece), m_nTrump(-1), m_nLevel(-1),
        m_nBanker(-1), m_nActive(-1), m_nTrickPlays(0), m_bStateChecked(FALSE),
        m_bResult(FALSE) {
    memset(m_abKey, 0, sizeof(m_abKey));
  }

  static void SetUpTestSuite() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    CPacketSocket::RegisterSocketWindowClass();
    LogOpen("E2eServerRound", LOG_DEFAULT_FLAGS);
  }

  void SetUp() override {
    int nPort = EnvInt("VORN_E2E_PORT");
    const char* pszKeys = getenv("VORN_E2E_KEYS");
    ASSERT_TRUE(nPort > 0 && pszKeys) << "run through run-server-round.sh";
    ASSERT_TRUE(LoadKey(pszKeys));
    // The cipher of the connection: AES-128 with the first 16 bytes of the connection key.
    ASSERT_TRUE(m_socket.SetCodec(m_abKey, 128, CODEC_AES, 0));
    MSG msg;
    PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE);  // the queue that receives the notifications
    ASSERT_TRUE(m_socket.Open("127.0.0.1", nPort, 10, NULL, GetCurrentThreadId(), FALSE,
                              kGreeting, sizeof(kGreeting), 10000));
  }

  void TearDown() override { m_socket.Close(); }

  // The deployment's connection key: 256 hexadecimal digits, of which the first 32 are used.
  BOOL LoadKey(const char* pszPath) {
    char szHex[300] = {};
    GetPrivateProfileStringA("Keys", "Connection", "", szHex, sizeof(szHex), pszPath);
    if (strlen(szHex) != 256) return FALSE;
    for (int i = 0; i < 16; ++i) {
      char szByte[3] = {szHex[2 * i], szHex[2 * i + 1], 0};
      char* pEnd = NULL;
      m_abKey[i] = (BYTE)strtoul(szByte, &pEnd, 16);
      if (*pEnd != 0) return FALSE;
    }
    SecureZeroMemory(szHex, sizeof(szHex));
    return TRUE;
  }

  // One request as the server connection sends it; the reply code and payload in the outputs.
  BOOL Request(DWORD dwId, const std::vector<BYTE>& body, BOOL bWait, DWORD* pdwCode,
               std::vector<BYTE>* pReply, DWORD dwTimeout = 10000) {
    ReceiveInfo options = {};
    options.dwSocket = (uint32_t)m_socket.GetSocket();
    options.dwExtra = bWait ? 1 : 0;
    MessageRecord request = {};
    request.head[1] = dwId;
    request.length = (int32_t)body.size();
    request.payload = body.empty() ? NULL : (BYTE*)body.data();
    MessageRecord reply = {};
    BOOL bTimedOut = FALSE;
    BOOL bOk = m_socket.SendRequest(&options, &request, &reply, &bTimedOut, dwTimeout, 0, 0,
                                    TRUE, NULL, 0);
    EXPECT_FALSE(bTimedOut) << "request " << dwId;
    if (bOk && bWait) {
      if (pdwCode) *pdwCode = reply.head[1];
      if (pReply) pReply->assign(reply.payload, reply.payload + reply.length);
    }
    FreeMessageRecord(&reply);
    return bOk;
  }

  // The next notification from this thread's queue, waiting at most dwWait ms.
  BOOL NextNote(Note& note, DWORD dwWait) {
    DWORD dwStart = GetTickCount();
    while (GetTickCount() - dwStart < dwWait) {
      MSG msg;
      if (!PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        MsgWaitForMultipleObjects(0, NULL, FALSE, 20, QS_ALLINPUT);
        continue;
      }
      if (msg.message != WM_SOCKET_MESSAGE) {
        DispatchMessageA(&msg);
        continue;
      }
      ReceiveInfo* pInfo = (ReceiveInfo*)msg.wParam;
      MessageRecord* pRecord = (MessageRecord*)msg.lParam;
      note.info = *pInfo;
      note.dwId = pRecord->head[1];
      note.payload.assign(pRecord->payload, pRecord->payload + pRecord->length);
      ReleaseSocketMessage(pInfo, pRecord);
      return TRUE;
    }
    return FALSE;
  }

  std::vector<int> HandList() const { return std::vector<int>(m_setHand.begin(), m_setHand.end()); }

  // The calculator's play: a lead of the lowest card held, or the selected legal follow.
  std::vector<int> ChoosePlay() {
    std::vector<int> hand = HandList();
    if (m_nTrickPlays == 0 || m_nTrickPlays == 4) return {hand[0]};
    int anHand[PLAY_BUFFER], anLead[PLAY_BUFFER], anOut[PLAY_BUFFER];
    FillMinusOne(anHand, PLAY_BUFFER);
    FillMinusOne(anLead, PLAY_BUFFER);
    FillMinusOne(anOut, PLAY_BUFFER);
    std::copy(hand.begin(), hand.end(), anHand);
    std::copy(m_vecLead.begin(), m_vecLead.end(), anLead);
    int nClass = m_calc.GetCardClass(m_vecLead[0], m_nTrump, m_nLevel);
    m_calc.SelectFollowCards(anHand, PLAY_BUFFER, anOut, nClass, (int)m_vecLead.size(), anLead,
                             m_nTrump, m_nLevel);
    std::vector<int> out;
    for (int id : anOut)
      if (id >= 0) out.push_back(id);
    return out;
  }

  // Our turn: once the running game's state as the server keeps it, then the play.
  void PlayOurTurn() {
    DWORD dwCode = 0;
    std::vector<BYTE> reply;
    if (!m_bStateChecked) {
      m_bStateChecked = TRUE;
      ASSERT_TRUE(Request(ID_GAME_STATE, HeadBody(32), TRUE, &dwCode, &reply));
      ASSERT_EQ((DWORD)CODE_OK, dwCode);
      ASSERT_EQ(sizeof(GameStateRecord), reply.size());
      GameStateRecord state;
      memcpy(&state, reply.data(), sizeof(state));
      EXPECT_EQ(kChair, state.nActiveChair);
      EXPECT_EQ(m_nBanker, state.nBanker);
      EXPECT_EQ(m_nTrump, state.nTrumpSuit);
      EXPECT_EQ(m_nLevel, state.nLevel);
      std::set<int> held;
      for (int id : state.anHand)
        if (id >= 0) held.insert(id);
      EXPECT_EQ(m_setHand, held) << "the server's view of our hand";
    }
    std::vector<int> ids = ChoosePlay();
    ASSERT_FALSE(ids.empty());
    int anPlay[RECORD_HAND_CARDS];
    FillMinusOne(anPlay, RECORD_HAND_CARDS);
    std::copy(ids.begin(), ids.end(), anPlay);
    int nType = m_calc.GetCardType(anPlay, RECORD_HAND_CARDS, m_nTrump, m_nLevel);
    ASSERT_TRUE(Request(ID_PLAY, PlayBody(ids, nType), TRUE, &dwCode, &reply));
    ASSERT_EQ((DWORD)CODE_OK, dwCode) << "play of " << ids.size() << " cards refused";
    ASSERT_GE(reply.size(), 8u);
    m_vecPlayReplies.push_back({WordAt(reply, 0), WordAt(reply, 4)});
  }

  void OnRoundStart(const Note& note) {
    ASSERT_EQ(sizeof(GameStartRecord), note.payload.size());
    GameStartRecord start;
    memcpy(&start, note.payload.data(), sizeof(start));
    m_setHand.clear();
    for (int id : start.anHand) {
      ASSERT_TRUE(id >= 0 && id < TOTAL_CARDS) << id;
      ASSERT_TRUE(m_setHand.insert(id).second) << "card dealt twice " << id;
    }
    ASSERT_TRUE(start.nLevel >= 2 && start.nLevel <= 13) << start.nLevel;
    EXPECT_EQ(EnvInt("VORN_E2E_CLOCK"), start.nThrowWait);
    m_nLevel = start.nLevel;
    // We pass: count 0 with card 0 and extra -1.
    CallMainRequest pass = {kUser, kRoom, kTable, kChair, 0, GetCardSuit(0), GetCardRank(0),
                            0, -1, {}};
    std::vector<BYTE> body((const BYTE*)&pass, (const BYTE*)&pass + sizeof(pass));
    DWORD dwCode = 0;
    ASSERT_TRUE(Request(ID_CALL, body, TRUE, &dwCode, NULL));
    ASSERT_EQ((DWORD)CODE_OK, dwCode);
  }

  // A chair played (84 bytes and 4 per card): 4 chair, 8 next chair, 12 trick complete,
  // 20 cards left, 60 first play of a trick, 80 count n, 84 the ids.
  void OnPlayed(const Note& note) {
    int nChair = WordAt(note.payload, 4), n = WordAt(note.payload, 80);
    ASSERT_EQ(m_nActive, nChair) << "a play out of turn";
    ASSERT_TRUE(n >= 1 && n <= RECORD_HAND_CARDS) << n;
    ASSERT_EQ(84u + 4 * n, note.payload.size());
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) ids.push_back(WordAt(note.payload, 84 + 4 * i));
    if (WordAt(note.payload, 60) != 0) {
      ASSERT_TRUE(m_nTrickPlays == 0 || m_nTrickPlays == 4);
      m_vecLead = ids;
      m_nTrickPlays = 0;
    } else {
      ASSERT_EQ(m_vecLead.size(), ids.size()) << "a follow has the lead's number of cards";
    }
    ++m_nTrickPlays;
    EXPECT_EQ(m_nTrickPlays == 4, WordAt(note.payload, 12) != 0);
    for (int id : ids) {
      ASSERT_TRUE(m_setSeen.insert(id).second) << "card played twice " << id;
      if (nChair == kChair) {
        ASSERT_EQ(1u, m_setHand.erase(id)) << "a card we do not hold";
      }
    }
    if (nChair == kChair) {
      EXPECT_EQ((int)m_setHand.size(), WordAt(note.payload, 20));
      ASSERT_FALSE(m_vecPlayReplies.empty());
      // After the round's last play there is no next turn to agree on.
      if (m_nPlayedBefore + (int)m_setSeen.size() < TOTAL_CARDS) {
        EXPECT_EQ(m_vecPlayReplies.back().first, WordAt(note.payload, 8))
            << "the play's reply and its notification name the same next chair";
        EXPECT_EQ(m_nTrickPlays == 4, m_vecPlayReplies.back().second != 0)
            << "the reply says whether the next chair leads";
      }
    }
    m_nActive = WordAt(note.payload, 8);
  }

  void OnResult(const Note& note) {
    ASSERT_EQ(sizeof(GameResultRecord), note.payload.size());
    GameResultRecord result;
    memcpy(&result, note.payload.data(), sizeof(result));
    EXPECT_EQ(4, result.nChairs);
    EXPECT_EQ(m_nBanker, result.nBanker);
    long long nSum = 0;
    for (int c = 0; c < 4; ++c) nSum += (long long)result.anSilverChange[c] + result.anFee[c];
    EXPECT_EQ(0, nSum) << "settlement creates no silver";
    EXPECT_TRUE(m_setHand.empty()) << "our whole hand was played";
    EXPECT_EQ(TOTAL_CARDS, m_nPlayedBefore + (int)m_setSeen.size()) << "every card was played once";
    m_nOwnSilver += result.anSilverChange[kChair];
    m_bResult = TRUE;
  }

  void CheckVersion() {
    DWORD dwCode = 0;
    std::vector<BYTE> reply;
    // The server speaks the client's version 1.3.
    ASSERT_TRUE(Request(ID_VERSION, {}, TRUE, &dwCode, &reply, 15000));
    ASSERT_EQ((DWORD)CODE_OK, dwCode);
    ASSERT_GE(reply.size(), 8u);
    EXPECT_EQ(1, WordAt(reply, 0));
    EXPECT_EQ(3, WordAt(reply, 4));
  }

  // Entered: 8 the record count, from 60 one player record per chair, then the running
  // game's state for a player who comes back. Asks for the connection states (16 the offline
  // flags of chairs 0 to 3) as the client does once entered.
  void EnterGame(std::vector<BYTE>& reply) {
    DWORD dwCode = 0;
    ASSERT_TRUE(Request(ID_ENTER_GAME, EnterBody(), TRUE, &dwCode, &reply, 30000));
    ASSERT_EQ((DWORD)CODE_ENTERED_SEATS, dwCode);
    ASSERT_EQ(4, WordAt(reply, 8));
    ASSERT_GE(reply.size(), 60u + 4 * sizeof(LobbyPlayerRecord));
    for (int c = 0; c < 4; ++c) {
      LobbyPlayerRecord rec;
      memcpy(&rec, reply.data() + 60 + c * sizeof(rec), sizeof(rec));
      EXPECT_EQ(c, rec.nChair);
      EXPECT_NE(0, rec.nUserId) << "chair " << c << " is taken";
      if (c == kChair) {
        EXPECT_EQ(kUser, rec.nUserId);
        m_nOwnSilver = rec.nSilver;
      }
    }
    ASSERT_TRUE(Request(ID_CONNECTIONS, HeadBody(48), FALSE, NULL, NULL));
  }

  // Handles notifications until the round's result, or until we dropped out after
  // m_nDropAfterPlays plays of our own. Notifications of an earlier connection are dropped,
  // as the main frame drops them.
  void PlayRound() {
    while (!m_bResult && !(m_nDropAfterPlays > 0 &&
                           (int)m_vecPlayReplies.size() >= m_nDropAfterPlays)) {
      Note note;
      ASSERT_TRUE(NextNote(note, 30000)) << "the table stalled";
      if (note.info.dwConnectionId != (DWORD)m_socket.GetConnectionId()) continue;
      ASSERT_NE((DWORD)SOCKET_EVENT_ERROR, note.dwId) << "the socket reported an error";
      ASSERT_NE((DWORD)SOCKET_EVENT_CLOSED, note.dwId) << "the server closed the connection";
      ASSERT_NO_FATAL_FAILURE(OnNote(note));
    }
  }

  void OnNote(const Note& note) {
    switch (note.dwId) {
      case ID_READY:  // 0 user id, 12 chair
        if (WordAt(note.payload, 0) == kUser) {
          EXPECT_EQ(kChair, WordAt(note.payload, 12));
          m_bReadySeen = TRUE;
        }
        break;
      case ID_PLAYER_SEATED: {
        ASSERT_EQ(sizeof(LobbyPlayerRecord), note.payload.size());
        LobbyPlayerRecord rec;
        memcpy(&rec, note.payload.data(), sizeof(rec));
        EXPECT_TRUE(rec.nChair >= 0 && rec.nChair < 4 && rec.nChair != kChair) << rec.nChair;
        break;
      }
      case ID_ROUND_START:
        ASSERT_TRUE(m_bReadySeen) << "the round started before our ready was announced";
        ASSERT_NO_FATAL_FAILURE(OnRoundStart(note));
        m_bStarted = TRUE;
        break;
      case ID_CALL_MADE:  // 4 the calling chair, 20 the number of cards shown
        EXPECT_NE(kChair, WordAt(note.payload, 4));
        EXPECT_TRUE(WordAt(note.payload, 20) >= 1 && WordAt(note.payload, 20) <= 4);
        break;
      case ID_CALL_ENDED:  // 0 banker, 4 winning chair, 8 card, 12 trump suit, 20 count
        ASSERT_TRUE(m_bStarted);
        m_nBanker = WordAt(note.payload, 0);
        m_nTrump = WordAt(note.payload, 12);
        ASSERT_TRUE(m_nBanker >= 0 && m_nBanker < 4) << m_nBanker;
        ASSERT_TRUE(m_nTrump >= 0 && m_nTrump <= 4) << m_nTrump;
        break;
      case ID_PLAY_PHASE:  // the banker leads the first trick
        ASSERT_GE(m_nBanker, 0) << "the play began before the calls ended";
        m_nActive = m_nBanker;
        if (m_nActive == kChair) {
          ASSERT_NO_FATAL_FAILURE(PlayOurTurn());
        }
        break;
      case ID_PLAYED:
        ASSERT_NO_FATAL_FAILURE(OnPlayed(note));
        if (m_nActive == kChair && !m_setHand.empty()) {
          ASSERT_NO_FATAL_FAILURE(PlayOurTurn());
        }
        break;
      case ID_CONNECTIONS:
        ASSERT_GE(note.payload.size(), 32u);
        for (int c = 0; c < 4; ++c) EXPECT_EQ(0, WordAt(note.payload, 16 + 4 * c)) << c;
        m_bConnectionsSeen = TRUE;
        break;
      case ID_TAKEN_OVER:
        ADD_FAILURE() << "the server played for chair " << WordAt(note.payload, 0);
        break;
      case ID_TRICK:  // 0 the taking chair, who leads next
        EXPECT_EQ(m_nActive, WordAt(note.payload, 0));
        break;
      case ID_ROUND_RESULT:
        ASSERT_NO_FATAL_FAILURE(OnResult(note));
        break;
      default:
        break;
    }
  }

  // The new scores after the result: 0 count n, from 20 n entries of 52 bytes (user id, -,
  // score, silver, level, level title[32]); our silver moved by the result's change.
  void CheckScores() {
    Note note;
    do {
      ASSERT_TRUE(NextNote(note, 10000)) << "no scores after the result";
    } while (note.dwId != ID_SCORES);
    int n = WordAt(note.payload, 0);
    ASSERT_TRUE(n >= 1 && n <= 8) << n;
    ASSERT_GE(note.payload.size(), 20u + 52 * n);
    BOOL bOwn = FALSE;
    for (int i = 0; i < n; ++i) {
      if (WordAt(note.payload, 20 + 52 * i) != kUser) continue;
      EXPECT_EQ(m_nOwnSilver, WordAt(note.payload, 20 + 52 * i + 12));
      bOwn = TRUE;
    }
    EXPECT_TRUE(bOwn) << "our entry in the scores";
  }

  BYTE m_abKey[16];
  CPacketSocket m_socket;
  CRulesCalculator m_calc;
  std::set<int> m_setHand, m_setSeen;
  std::vector<int> m_vecLead;
  std::vector<std::pair<int, int>> m_vecPlayReplies;  // next chair, it leads a new trick
  int m_nOwnSilver = 0;                                // as the seat list gave it
  int m_nTrump, m_nLevel, m_nBanker, m_nActive, m_nTrickPlays;
  BOOL m_bStateChecked, m_bResult;
  BOOL m_bReadySeen = FALSE, m_bStarted = FALSE, m_bConnectionsSeen = FALSE;
  int m_nDropAfterPlays = 0;   // drop out after this many own plays (0: never)
  int m_nPlayedBefore = 0;     // cards played while we were away
};

}  // namespace

TEST_F(ServerRoundTest, PlaysOneRoundAgainstThreeBots) {
  ASSERT_NO_FATAL_FAILURE(CheckVersion());
  std::vector<BYTE> reply;
  ASSERT_NO_FATAL_FAILURE(EnterGame(reply));
  EXPECT_EQ(60u + 4 * sizeof(LobbyPlayerRecord), reply.size()) << "no game runs yet";
  // Ready goes out without waiting; the server answers with notifications only.
  ASSERT_TRUE(Request(ID_READY, HeadBody(32), FALSE, NULL, NULL));
  ASSERT_NO_FATAL_FAILURE(PlayRound());
  EXPECT_TRUE(m_bStateChecked) << "our chair had a turn";
  EXPECT_TRUE(m_bConnectionsSeen);
  ASSERT_NO_FATAL_FAILURE(CheckScores());
}

// A player whose connection drops comes back into the running round: the seat list carries
// the game's state, and the round is played to its end on the new connection.
TEST_F(ServerRoundTest, ComesBackIntoTheRunningRound) {
  ASSERT_NO_FATAL_FAILURE(CheckVersion());
  std::vector<BYTE> reply;
  ASSERT_NO_FATAL_FAILURE(EnterGame(reply));
  ASSERT_TRUE(Request(ID_READY, HeadBody(32), FALSE, NULL, NULL));
  m_nDropAfterPlays = 2;
  ASSERT_NO_FATAL_FAILURE(PlayRound());
  ASSERT_FALSE(m_bResult);
  std::set<int> before = m_setHand;

  LONG nOld = m_socket.GetConnectionId();
  m_socket.Close();
  Sleep(200);  // the server plays for the empty chair meanwhile
  ASSERT_TRUE(m_socket.Open("127.0.0.1", EnvInt("VORN_E2E_PORT"), 10, NULL,
                            GetCurrentThreadId(), FALSE, kGreeting, sizeof(kGreeting), 10000));
  EXPECT_NE(nOld, m_socket.GetConnectionId());
  ASSERT_NO_FATAL_FAILURE(EnterGame(reply));
  ASSERT_EQ(60u + 4 * sizeof(LobbyPlayerRecord) + sizeof(GameStateRecord), reply.size());
  GameStateRecord state;
  memcpy(&state, reply.data() + 60 + 4 * sizeof(LobbyPlayerRecord), sizeof(state));
  EXPECT_EQ(m_nBanker, state.nBanker);
  EXPECT_EQ(m_nTrump, state.nTrumpSuit);
  EXPECT_EQ(m_nLevel, state.nLevel);
  ASSERT_TRUE(state.nActiveChair >= 0 && state.nActiveChair < 4) << state.nActiveChair;
  ASSERT_TRUE(state.nTrickPlays >= 0 && state.nTrickPlays <= 4) << state.nTrickPlays;
  m_setHand.clear();
  for (int id : state.anHand) {
    if (id < 0) continue;
    EXPECT_EQ(1u, before.count(id)) << "a card we were not dealt " << id;
    m_setHand.insert(id);
  }
  ASSERT_EQ(state.anHandCount[kChair], (int)m_setHand.size());
  ASSERT_FALSE(m_setHand.empty()) << "the round ended while we were away";
  int nHeld = 0;
  for (int c = 0; c < 4; ++c) nHeld += state.anHandCount[c];
  m_nPlayedBefore = TOTAL_CARDS - nHeld;
  m_setSeen.clear();
  // The trick in play, by play order: its first play is the lead.
  m_nTrickPlays = state.nTrickPlays;
  m_vecLead.clear();
  for (int id : state.anTrickCards[0])
    if (id >= 0 && m_nTrickPlays > 0) m_vecLead.push_back(id);
  m_nActive = state.nActiveChair;
  m_bStateChecked = FALSE;
  m_nDropAfterPlays = 0;
  if (m_nActive == kChair) {
    ASSERT_NO_FATAL_FAILURE(PlayOurTurn());
  }
  ASSERT_NO_FATAL_FAILURE(PlayRound());
  EXPECT_TRUE(m_bResult);
}
