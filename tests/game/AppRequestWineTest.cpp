// The game's requests under Wine: over a scripted socket, each request's id, body, wait and
// reply handling; then against the stand-in game server, a whole round played through them,
// its notifications read into the game state as the game's handler reads them.
#include "game/GameRequest.h"

#include "afx/afxwin.h"
#include "framework/ConnectionTimeouts.h"
#include "framework/FrameworkRequestApp.h"
#include "game/GameHost.h"
#include "game/GameInfo.h"
#include "game/GameNotifyState.h"
#include "game/GameRequestBodies.h"
#include "net/DailyLog.h"
#include "rules/Cards.h"
#include "rules/VornLogic.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

const int kOwnUser = 3001;
const int kOwnChair = 1;

// The application as the requests read it: the command line's fields, the own seat record,
// the game state, a chair's user and the clock.
class CAppReqTestApp : public CWinApp, public IFrameworkRequestApp, public IVornGameHost {
public:
  CAppReqTestApp() : CWinApp("appreqtest") {}
  BOOL m_bLookOn = FALSE;
  int m_nClockPosition = -1;
  SeatRecord m_own = {};
  CGameInfo m_info;

  int GetUserId() override { return kOwnUser; }
  int GetRoomId() override { return 7; }
  int GetTableNo() override { return 3; }
  int GetChair() override { return kOwnChair; }
  int GetGameId() override { return 1; }
  BOOL IsLookOn() override { return m_bLookOn; }
  CString GetRoomName() override { return CString("新手房"); }
  int GetVersionMajor() override { return 1; }
  int GetVersionMinor() override { return 3; }
  int GetEnterValue() override { return 0; }
  int GetRoomEnterValue() override { return 0; }
  void SetOptionWord1(DWORD) override {}
  BOOL IsRandomSeatRoom() override { return FALSE; }
  BOOL IsAutoMatchRoom() override { return FALSE; }
  BOOL IsTableChangeRoom() override { return FALSE; }
  BOOL CanUseSafeBox() override { return FALSE; }
  // Knows just the own seat: a lookup for another user gives NULL, as GetPlayerChair gives -1.
  SeatRecord* FindPlayerRecord(int nUserId) override {
    return nUserId == kOwnUser ? &m_own : NULL;
  }
  int GetPlayerChair(int nUserId) override { return nUserId == kOwnUser ? kOwnChair : -1; }
  // Hands out the record inside m_info, not a copy, so a write through this pointer shows at once
  // in the getters of m_info.
  void* GetGameData() override { return &m_info.GetState(); }
  int GetGameDataSize() override { return sizeof(GameStateRecord); }
  void SetRejoining(BOOL) override {}
  void OnEnterSeatList(const BYTE*, int) override {}
  void OnSilverTooLittle(const BYTE*, int) override {}
  void OnSilverTooMuch(const BYTE*, int) override {}
  void AppendChatLine(LPCSTR) override {}
  void InitIdleTimeout() override {}
  void StopIdleTimer() override {}

  CGameInfo* GetGameInfo() override { return &m_info; }
  // Invented users that can be told apart by chair: chair 2 is user 9002, which the timed-out play
  // must carry in its head.
  int GetChairUserId(int nChair) override { return 9000 + nChair; }
  int GetClockPosition() override { return m_nClockPosition; }
  CWnd* GetTablePane() override { return NULL; }
  int ShowTimedBox(LPCSTR, int, int) override { return IDOK; }

  // theApp is one global shared by the tests, so trump, level, banker and clock set by one test
  // would leak into the next without this.
  void Reset() {
    m_bLookOn = FALSE;
    m_nClockPosition = -1;
    memset(&m_own, 0, sizeof(m_own));
    m_own.nUserId = kOwnUser;
    m_own.nChair = kOwnChair;
    strcpy(m_own.szName, "玩家3001");
    m_info = CGameInfo();
  }
};

CAppReqTestApp theApp;

// A connection whose socket is scripted: it records the request and answers with the code
// and payload of the case.
class CScriptedRequest : public CGameRequest {
public:
  int m_nCode = REPLY_SUCCESS;
  // The reply's payload as 32-bit words; left empty, a waited request gets a success code with no
  // data behind it.
  std::vector<int32_t> m_payload;
  int m_nSends = 0;
  DWORD m_dwSentId = 0;
  std::vector<BYTE> m_body;
  BOOL m_bWaited = FALSE;

  BOOL IsConnected() override { return TRUE; }
  // Stands in for the socket. The id and a copy of the body are kept, since the request's memory
  // belongs to the caller. A nonzero dwExtra marks a request that waits for its reply.
  BOOL SendRequest(const ReceiveInfo* pOptions, const MessageRecord* pRequest,
                   MessageRecord* pReply, BOOL*, DWORD, DWORD, DWORD, BOOL, LPCSTR,
                   int) override {
    ++m_nSends;
    m_dwSentId = pRequest->head[1];
    m_body.assign(pRequest->payload, pRequest->payload + pRequest->length);
    m_bWaited = pOptions->dwExtra != 0;
    // A request that does not wait gets no reply record, so pReply stays untouched.
    if (!m_bWaited) return TRUE;
    pReply->head[1] = (uint32_t)m_nCode;
    pReply->length = (int32_t)(4 * m_payload.size());
    pReply->payload = NULL;
    if (!m_payload.empty()) {
      // The array is not kept here: it passes to the caller along with the reply.
      pReply->payload = new BYTE[4 * m_payload.size()];
      memcpy(pReply->payload, m_payload.data(), 4 * m_payload.size());
    }
    return TRUE;
  }
  // Reads a word of the recorded body by byte offset. Past the end it gives INT32_MIN, so a body
  // that is too short fails the comparison instead of being read out of bounds: with 104 bytes,
  // offset 100 is the last that can be read.
  int32_t Word(int nOffset) const {
    int32_t n = INT32_MIN;
    if (nOffset + 4 <= (int)m_body.size()) memcpy(&n, &m_body[nOffset], 4);
    return n;
  }
};

class AppRequestTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    AfxSocketInit();
    CPacketSocket::RegisterSocketWindowClass();
    LogOpen("AppRequestTest", LOG_DEFAULT_FLAGS);
    MSG msg;
    // Windows gives a thread its message queue at its first message call, and a message posted to
    // a thread without one is lost. PM_NOREMOVE leaves the queue as it is.
    PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE);  // the queue that receives socket messages
  }
  void SetUp() override { theApp.Reset(); }
};

// A state reply of exactly the record's size, zero but for the status in word 6 (byte 24) and the
// level in word 10 (byte 40).
std::vector<int32_t> StateWords(int nStatus, int nLevel) {
  std::vector<int32_t> words(sizeof(GameStateRecord) / 4, 0);
  words[6] = nStatus;
  words[10] = nLevel;
  return words;
}

}  // namespace

// Runs the requests from a table against a reply of success without data. bAnswer is what the
// method returns, not what was replied: the play and the state wait and need data, so they answer
// FALSE here.
TEST_F(AppRequestTest, EachRequestsIdBodyAndWait) {
  typedef std::function<BOOL(CGameRequest&)> Op;
  int anPair[54], anCorrected[54];
  // -1 marks an empty slot. The two cards lie in slots 5 and 20, so the gaps must be skipped: the
  // body is 104 bytes plus 4 for each card, 104 + 2 * 4 = 112.
  for (int i = 0; i < 54; ++i) anPair[i] = -1;
  anPair[5] = 14;   // 14 and 27: the same card of two packs
  anPair[20] = 27;
  HeadBody abReady = {};
  abReady.head = {kOwnUser, 7, 3, kOwnChair};
  struct Case {
    const char* pszName;
    Op op;
    DWORD dwId;
    int nLength;
    BOOL bWaited;
    BOOL bAnswer;
  } cases[] = {
      {"ready", [&](CGameRequest& r) { CString s; return r.SendReadyRequest(s, &abReady); },
       201160, 32, FALSE, TRUE},
      {"call", [](CGameRequest& r) { return r.CallTrump(60, -1, 2); }, 225000, 52, TRUE, TRUE},
      {"play", [&](CGameRequest& r) { return r.PlayCards(anPair, anCorrected, NULL, NULL); },
       221080, 112, TRUE, FALSE /* a 10 without its two words */},
      {"ask to see", [](CGameRequest& r) { return r.AskToSeeCards(); }, 221050, 32, FALSE, TRUE},
      {"look-on answer", [](CGameRequest& r) { return r.AnswerLookOn(4242, TRUE); }, 221052, 40,
       FALSE, TRUE},
      {"state", [](CGameRequest& r) { return r.FetchGameState(); }, 201140, 32, TRUE, FALSE},
      {"exit", [](CGameRequest& r) { return r.RequestExit("有急事"); }, 400006, 80, FALSE, TRUE},
      {"exit answer", [](CGameRequest& r) { return r.AnswerExit(4242, FALSE); }, 400007, 40, FALSE,
       TRUE},
      {"connections", [](CGameRequest& r) { return r.QueryConnections(); }, 400100, 48, FALSE,
       FALSE},
  };
  for (const Case& c : cases) {
    // A fresh request for each case, so an id or body left by the case before cannot pass for this
    // one's.
    CScriptedRequest req;
    EXPECT_EQ(c.op(req), c.bAnswer) << c.pszName;
    EXPECT_EQ(req.m_dwSentId, c.dwId) << c.pszName;
    EXPECT_EQ((int)req.m_body.size(), c.nLength) << c.pszName;
    EXPECT_EQ(req.m_bWaited, c.bWaited) << c.pszName;
    EXPECT_EQ(req.Word(0), kOwnUser) << c.pszName;
    EXPECT_EQ(req.Word(12), kOwnChair) << c.pszName;
  }
  CScriptedRequest req;
  // 221080 is the play and 225000 the call, both of which wait for their reply.
  EXPECT_EQ(req.GetRequestTimeout(221080), 10);
  EXPECT_EQ(req.GetRequestTimeout(200110), 30);
  EXPECT_EQ(req.GetRequestTimeout(225000), 10);
}

TEST_F(AppRequestTest, PlayIsClassifiedUnderTheStatesTrumpAndAnswersAsTheServerSays) {
  theApp.m_info.SetTrumpSuit(1);
  theApp.m_info.SetLevel(5);
  int anPair[54], anCorrected[54];
  for (int i = 0; i < 54; ++i) anPair[i] = anCorrected[i] = -1;
  // The cards sit in the first and last slots, so the whole array has to be scanned; in the body
  // they stand side by side at bytes 104 and 108.
  anPair[0] = 14;  // 14 and 27 are the same card of two packs: a pair
  anPair[53] = 27;
  CScriptedRequest req;
  // The first word comes back as nNext, the second as nLeading.
  req.m_payload = {2, 1, 0, 0};
  int nNext = -1, nLeading = -1;
  EXPECT_TRUE(req.PlayCards(anPair, anCorrected, &nNext, &nLeading));
  EXPECT_EQ(nNext, 2);
  EXPECT_EQ(nLeading, 1);
  EXPECT_EQ(req.Word(80), 2);   // a pair
  // The number of cards, which also fixes the body's length: the ids follow from byte 104.
  EXPECT_EQ(req.Word(100), 2);
  EXPECT_EQ(req.Word(104), 14);
  EXPECT_EQ(req.Word(108), 27);
  // The words at 24 and 28 name who sends the play, while the head names whose play it is. Here
  // both are the own seat; they differ when playing for a timed-out seat.
  EXPECT_EQ(req.Word(24), kOwnChair);
  EXPECT_EQ(req.Word(28), kOwnUser);

  req.m_nCode = REPLY_PLAY_REFUSED;
  // In a refusal the fifth word counts the cards to play instead and their ids follow: 2, then 100
  // and 101. The slots of anCorrected behind them read -1.
  req.m_payload = {0, 0, 0, 0, 2, 100, 101};
  EXPECT_FALSE(req.PlayCards(anPair, anCorrected, &nNext, &nLeading));
  EXPECT_EQ(anCorrected[0], 100);
  EXPECT_EQ(anCorrected[1], 101);
  EXPECT_EQ(anCorrected[2], -1);

  // An empty play is still sent and accepted: type 0 and the bare 104 bytes with no ids behind
  // them.
  int anNone[54];
  for (int& id : anNone) id = -1;
  req.m_nCode = REPLY_SUCCESS;
  req.m_payload = {0, 0};
  EXPECT_TRUE(req.PlayCards(anNone, anCorrected, &nNext, &nLeading));
  EXPECT_EQ(req.Word(80), 0);  // no cards, no type
  EXPECT_EQ((int)req.m_body.size(), 104);
}

TEST_F(AppRequestTest, CallStateTimedOutPlayAndLookerOn) {
  CScriptedRequest req;
  // A code other than success makes the call answer FALSE, but the request went out, so its body
  // can still be checked.
  req.m_nCode = 1010;
  EXPECT_FALSE(req.CallTrump(0, -1, 0));
  EXPECT_EQ(req.Word(28), 0);   // a pass: count 0
  EXPECT_EQ(req.Word(32), -1);  // extra -1

  req.m_nCode = REPLY_SUCCESS;
  req.m_payload = StateWords(0x101, 9);
  // The fetched record is zero outside status and level, so a saved banker of 3 afterwards shows
  // that the fetch did not overwrite it.
  theApp.m_info.SetBanker(3);
  EXPECT_TRUE(req.FetchGameState());
  EXPECT_EQ(theApp.m_info.GetStatus(), 0x101);
  EXPECT_EQ(theApp.m_info.GetLevel(), 9);
  EXPECT_EQ(theApp.m_info.GetSavedBanker(), 3);  // the own values stay
  // Cut to 100 words, or 400 bytes, the payload still holds level 9 in word 10. The level is set
  // to 4 first, so that copying even part of the state would show.
  req.m_payload.resize(100);
  theApp.m_info.SetLevel(4);
  EXPECT_FALSE(req.FetchGameState());  // a short state is dropped
  EXPECT_EQ(theApp.m_info.GetLevel(), 4);

  // The clock runs at the left position: own chair 1, so the left is chair 2.
  theApp.m_nClockPosition = SCREEN_LEFT;
  // FALSE does not mean unsent here: the play goes out without waiting. It has no cards; its head
  // names user 9002 on chair 2, and the words at 24 and 28 name us as the sender.
  EXPECT_FALSE(req.PlayForTimedOutSeat());
  EXPECT_EQ(req.m_dwSentId, 221080u);
  EXPECT_FALSE(req.m_bWaited);
  EXPECT_EQ((int)req.m_body.size(), 104);
  EXPECT_EQ(req.Word(0), 9002);
  EXPECT_EQ(req.Word(12), 2);
  EXPECT_EQ(req.Word(24), kOwnChair);
  EXPECT_EQ(req.Word(28), kOwnUser);
  EXPECT_EQ(req.Word(100), 0);
  EXPECT_EQ(req.Word(80), 0);
  // These methods answer FALSE whether or not they send, so the count of sends is what tells the
  // two apart.
  int nSends = req.m_nSends;
  theApp.m_nClockPosition = -1;
  EXPECT_FALSE(req.PlayForTimedOutSeat());  // no clock runs: nothing to send
  EXPECT_EQ(req.m_nSends, nSends);

  theApp.m_bLookOn = TRUE;
  EXPECT_FALSE(req.QueryConnections());
  EXPECT_EQ(req.m_nSends, nSends);  // a looker-on sends nothing
}

TEST_F(AppRequestTest, NotConnectedSendsNothingAndAnswersFalse) {
  // The real class without a connection: the requests must fail at once, and the ready request
  // must also put a text for the player into strText.
  CGameRequest req;
  CString strText;
  BYTE abReady[32] = {};
  EXPECT_FALSE(req.SendReadyRequest(strText, abReady));
  EXPECT_STRNE(strText, "");
  EXPECT_FALSE(req.CallTrump(0, -1, 0));
  EXPECT_FALSE(req.RequestExit("x"));
  EXPECT_FALSE(req.FetchGameState());
}

namespace {

// One round against the stand-in server through the game's requests; the notifications go
// through the game's readers into theApp's game state.
class CRoundPlayer {
public:
  // Holds the connection by reference, so the request must outlive the player.
  explicit CRoundPlayer(CGameRequest& req) : m_req(req) {}
  CGameRequest& m_req;
  CRulesCalculator m_calc;
  // Ids still in hand, filled at the round's start. A card leaves when the server's notification
  // of our play arrives, not when it is sent. The set keeps them in ascending order.
  std::set<int> m_hand;
  std::vector<int> m_lead;
  // Plays seen in the current trick. It stays at 4 after the last one until the next lead sets it
  // back, so both 0 and 4 mean that we lead.
  int m_nTrickPlays = 0;
  int m_nActive = -1;
  BOOL m_bResult = FALSE, m_bStateFetched = FALSE, m_bExitSent = FALSE;
  BOOL m_bConnections = FALSE;
  int m_nPlays = 0;

  static int32_t WordAt(const std::vector<BYTE>& v, int n) {
    int32_t w = INT32_MIN;
    if (n + 4 <= (int)v.size()) memcpy(&w, &v[n], 4);
    return w;
  }

  // Plays one turn: any single card when leading, otherwise what the rules select against the
  // lead. The hand must not be empty, since hand[0] is read.
  void PlayOurTurn() {
    CGameInfo& info = theApp.m_info;
    if (!m_bStateFetched) {
      m_bStateFetched = TRUE;
      // A copy, because the fetch overwrites the state. The server's record must agree with what
      // the notifications had built up so far.
      GameStateRecord before = info.GetState();
      ASSERT_TRUE(m_req.FetchGameState());
      EXPECT_EQ(info.GetState().nActiveChair, kOwnChair);
      EXPECT_EQ(info.GetTrumpSuit(), before.nTrumpSuit);
      EXPECT_EQ(info.GetLevel(), before.nLevel);
      EXPECT_EQ(info.GetState().nBanker, before.nBanker);
    }
    std::vector<int> hand(m_hand.begin(), m_hand.end());
    int anPlay[54];
    FillMinusOne(anPlay, 54);
    if (m_nTrickPlays == 0 || m_nTrickPlays == 4) {
      // The lowest id in hand, as a single card.
      anPlay[0] = hand[0];
    } else {
      int anHand[PLAY_BUFFER], anLead[PLAY_BUFFER], anOut[PLAY_BUFFER];
      FillMinusOne(anHand, PLAY_BUFFER);
      FillMinusOne(anLead, PLAY_BUFFER);
      FillMinusOne(anOut, PLAY_BUFFER);
      std::copy(hand.begin(), hand.end(), anHand);
      std::copy(m_lead.begin(), m_lead.end(), anLead);
      int t = info.GetTrumpSuit(), l = info.GetLevel();
      // The lead's first card gives the class to follow, under the current trump and level.
      int nClass = m_calc.GetCardClass(m_lead[0], t, l);
      m_calc.SelectFollowCards(anHand, PLAY_BUFFER, anOut, nClass, (int)m_lead.size(), anLead,
                               t, l);
      int n = 0;
      // Moves the selected ids to the front of anPlay and drops the empty slots.
      for (int id : anOut)
        if (id >= 0) anPlay[n++] = id;
    }
    int anCorrected[54];
    FillMinusOne(anCorrected, 54);
    int nNext = -1, nLeading = -1;
    // A fatal assertion leaves just this function, so the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(m_req.PlayCards(anPlay, anCorrected, &nNext, &nLeading))
        << "the server refused the play";
    ++m_nPlays;
  }

  // Applies one notification to the game state and answers it where the round needs us to: a pass
  // at the start, a play when the turn is ours.
  void OnNote(DWORD dwId, std::vector<BYTE>& p) {
    CGameInfo& info = theApp.m_info;
    int n = (int)p.size();
    switch (dwId) {
      case NOTIFY_PLAYER_READY:
        ASSERT_TRUE(ApplyPlayerReady(info, p.data(), n, NULL, NULL));
        EXPECT_EQ(info.GetStatus(), 4);
        break;
      case NOTIFY_ROUND_START: {
        GameStartRecord start;
        ASSERT_TRUE(ApplyRoundStart(info, p.data(), n, &start));
        EXPECT_TRUE(info.IsRoundRunning());
        EXPECT_TRUE(info.IsCalling());
        m_hand.clear();
        for (int id : start.anHand)
          if (id >= 0) m_hand.insert(id);
        ASSERT_TRUE(m_req.CallTrump(0, -1, 0));  // we pass
        // Once per player object, even if another round start arrives.
        if (!m_bExitSent) {
          m_bExitSent = TRUE;
          EXPECT_TRUE(m_req.RequestExit("测试退出理由"));  // relayed to the others
          EXPECT_TRUE(m_req.AnswerExit(9999, FALSE));
        }
        break;
      }
      case NOTIFY_TRUMP_CALLED:
        ASSERT_TRUE(ApplyTrumpCalled(info, p.data(), n));
        EXPECT_EQ(info.GetCallCard(), -1);
        break;
      case NOTIFY_CALL_ENDED:
        ASSERT_TRUE(ApplyCallEnded(info, p.data(), n));
        EXPECT_EQ(info.GetStatus(), 0x101);
        EXPECT_GE(info.GetCallCount(), 1);
        break;
      case NOTIFY_PLAY_PHASE:
        ApplyPlayPhase(info);
        EXPECT_TRUE(info.IsPlaying());
        // The banker leads the first trick. No play has been counted yet, so PlayOurTurn takes its
        // leading branch.
        m_nActive = info.GetBanker();
        if (m_nActive == kOwnChair) {
          ASSERT_NO_FATAL_FAILURE(PlayOurTurn());
        }
        break;
      case NOTIFY_CARDS_PLAYED: {
        // Word 4 is the chair that played, 8 the chair to play next, 60 nonzero for a lead and 80
        // the count. The ids start at 84 here, not at 104 as in the request: two cards lie at 84
        // and 88.
        int nChair = WordAt(p, 4), nCount = WordAt(p, 80);
        std::vector<int> ids;
        for (int i = 0; i < nCount; ++i) ids.push_back(WordAt(p, 84 + 4 * i));
        if (WordAt(p, 60) != 0) {
          m_lead = ids;
          m_nTrickPlays = 0;
        }
        ++m_nTrickPlays;
        if (nChair == kOwnChair)
          for (int id : ids) m_hand.erase(id);
        m_nActive = WordAt(p, 8);
        // The played cards must be erased before this check. After our last card the hand is
        // empty, and a turn taken then would read hand[0] of an empty vector.
        if (m_nActive == kOwnChair && !m_hand.empty()) {
          ASSERT_NO_FATAL_FAILURE(PlayOurTurn());
        }
        break;
      }
      case NOTIFY_CONNECTIONS:
        m_bConnections = TRUE;
        break;
      case NOTIFY_ROUND_RESULT:
        ASSERT_TRUE(ApplyRoundResult(info, p.data(), n, NULL));
        EXPECT_FALSE(info.IsRoundRunning());
        m_bResult = TRUE;
        break;
      // We answer our turns ourselves, so a seat taken over by the server counts as a failure.
      case NOTIFY_TAKEN_OVER:
        ADD_FAILURE() << "the server played for chair " << WordAt(p, 0);
        break;
      default:
        break;
    }
  }
};

}  // namespace

TEST_F(AppRequestTest, AWholeRoundAgainstTheStandInServer) {
  const char* pszPort = getenv("VORN_E2E_PORT");
  const char* pszKeys = getenv("VORN_E2E_KEYS");
  ASSERT_TRUE(pszPort && pszKeys) << "run through run-server-round.sh";
  CGameRequest req;
  // The key file is named before the codec is set up, and the codec and the thread to notify are
  // in place before connecting.
  req.SetKeyFile(pszKeys);
  ASSERT_TRUE(req.SetupCodec());
  req.SetNotifyThread(GetCurrentThreadId());
  int nProxyFailed = 0;
  ASSERT_TRUE(req.Connect("", "127.0.0.1", atoi(pszPort), &nProxyFailed));
  CString strText;
  int nMajor = 0, nMinor = 0;
  ASSERT_TRUE(req.CheckVersion(strText, &nMajor, &nMinor)) << (LPCSTR)strText;
  ASSERT_TRUE(req.EnterGame(strText)) << (LPCSTR)strText;
  EXPECT_FALSE(req.QueryConnections());  // sent; the answer comes as a notification

  HeadBody ready = {};
  ready.head = {kOwnUser, 7, 3, kOwnChair};
  ASSERT_TRUE(req.SendReadyRequest(strText, &ready)) << (LPCSTR)strText;

  CRoundPlayer player(req);
  DWORD dwStart = GetTickCount();
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x100 gives
  // 0x200, or 512 ms.
  while (!player.m_bResult && GetTickCount() - dwStart < 120000) {
    MSG msg;
    if (!PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      // Sleeps until a message comes, but at most 20 ms, so the two-minute limit is still checked
      // when the server is silent.
      MsgWaitForMultipleObjects(0, NULL, FALSE, 20, QS_ALLINPUT);
      continue;
    }
    if (msg.message != WM_SOCKET_MESSAGE) {
      // This loop takes messages of every kind off the queue, so those for windows must be passed
      // on or they would be lost.
      DispatchMessageA(&msg);
      continue;
    }
    ReceiveInfo* pInfo = (ReceiveInfo*)msg.wParam;
    MessageRecord* pRecord = (MessageRecord*)msg.lParam;
    // The id and payload are copied out before the release, after which pRecord must not be read.
    // Releasing ahead of the assertions also frees the message when one of them ends the test.
    DWORD dwId = pRecord->head[1];
    std::vector<BYTE> payload(pRecord->payload, pRecord->payload + pRecord->length);
    ReleaseSocketMessage(pInfo, pRecord);
    ASSERT_NE(dwId, (DWORD)SOCKET_EVENT_CLOSED) << "the server closed the connection";
    ASSERT_NE(dwId, (DWORD)SOCKET_EVENT_ERROR);
    ASSERT_NO_FATAL_FAILURE(player.OnNote(dwId, payload));
  }
  EXPECT_TRUE(player.m_bResult) << "no result within two minutes";
  EXPECT_TRUE(player.m_bConnections);
  EXPECT_GE(player.m_nPlays, 1);
  // Holds when the server has reported every dealt card of ours as played.
  EXPECT_TRUE(player.m_hand.empty());
  EXPECT_TRUE(req.LeaveSeat(kOwnUser, kOwnChair));
  Sleep(300);
  req.Disconnect();
}
