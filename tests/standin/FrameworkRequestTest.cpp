// The framework and game requests around a round: replies, codes and the notifications they
// push to the player and to a looker-on; the command line, the key file and the message log.
#include "ScriptedPlayer.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

using namespace server_test;

namespace {

// Differs from kUser, so the user word of a notification tells which of the two people it is
// about.
const int kLooker = 3001;

// Starts each test with a fresh server that has one human seat, the player entered at chair 0 and
// a looker-on entered at the same chair. No round runs yet: a test that needs one sends the
// player's ready itself.
class FrameworkRequests : public ::testing::Test {
protected:
  void SetUp() override {
    m_pServer.reset(new CRunningServer(FastConfig(1)));
    ASSERT_TRUE(m_pServer->IsStarted());
    ASSERT_TRUE(m_player.Connect(m_pServer->GetPort()));
    ASSERT_TRUE(m_looker.Connect(m_pServer->GetPort()));
    TestMessage r;
    ASSERT_TRUE(m_player.Request(REQUEST_ENTER_GAME, EnterBody(kUser, 0), &r));
    ASSERT_EQ((DWORD)REPLY_ENTERED_SEATS, r.dwWord1);
    ASSERT_TRUE(m_looker.Request(REQUEST_ENTER_GAME, EnterBody(kLooker, 0, 1), &r));
    ASSERT_EQ((DWORD)REPLY_ENTERED_STATE, r.dwWord1);
    EXPECT_TRUE(r.payload.empty()) << "no game runs yet";
  }

  // Sends a request, waits for its reply and returns the reply code, with the whole message in
  // pOut if one is given. It uses EXPECT_TRUE because the ASSERT macros return without a value and
  // do not compile in a function that returns one; a failed request is therefore recorded and the
  // test goes on.
  DWORD Code(CTestClient& c, DWORD dwId, const std::vector<BYTE>& body, TestMessage* pOut = NULL) {
    TestMessage r;
    EXPECT_TRUE(c.Request(dwId, body, &r)) << dwId;
    if (pOut) *pOut = r;
    return r.dwWord1;
  }

  // Declared before the clients, so it is destroyed after them: both connections are gone before
  // the server is taken down.
  std::unique_ptr<CRunningServer> m_pServer;
  CTestClient m_player{TestKey()}, m_looker{TestKey()};
};

TEST_F(FrameworkRequests, RepliesBetweenRounds) {
  // One request with the reply code and the exact payload size it must bring; 0 means that the
  // reply carries no body at all.
  struct Row {
    const char* pszName;
    DWORD dwId;
    std::vector<BYTE> body;
    DWORD dwCode;
    size_t nPayload;
  } aRows[] = {
      {"game running", REQUEST_GAME_RUNNING, MakeHeadBody(kUser, 0), REPLY_SUCCESS, 0},
      {"game data", REQUEST_GAME_DATA, MakeHeadBody(kUser, 0), REPLY_SUCCESS, sizeof(GameStateRecord)},
      {"ask to leave", REQUEST_ASK_LEAVE, LeaveBytes(kUser, 0, kUser), REPLY_SUCCESS, 0},
      {"safe box", REQUEST_SAFEBOX_QUERY, SafeBoxQueryBytes(kUser, 0), REPLY_SUCCESS, 32},
      {"safe box 2", REQUEST_SAFEBOX_QUERY2, SafeBoxQueryBytes(kUser, 0), REPLY_SUCCESS, 24},
      {"change table", REQUEST_CHANGE_TABLE, MakeHeadBody(kUser, 0), REPLY_FAILED, 0},
      {"random table", REQUEST_RANDOM_TABLE, MakeHeadBody(kUser, 0), REPLY_FAILED, 0},
      {"value 201180", REQUEST_VALUE_201180, MakeHeadBody(kUser, 0, sizeof(ValueBody)), REPLY_SUCCESS, 0},
      {"network statistics", REQUEST_NET_STATS, NetStatsBytes(kUser, 40, 2, 30), REPLY_SUCCESS, 0},
      {"another user's head", REQUEST_GAME_DATA, MakeHeadBody(kUser + 1, 0), REPLY_FAILED, 0},
      {"another chair's head", REQUEST_GAME_DATA, MakeHeadBody(kUser, 2), REPLY_FAILED, 0},
      {"another user's leave", REQUEST_LEAVE_SEAT, LeaveBytes(kUser, 0, kLooker), REPLY_FAILED, 0},
      {"a call outside the calling", REQ_CALL_TRUMP, CallBody(kUser, 0, 1, 1), REPLY_FAILED, 0},
      {"an exit answer of 2", REQ_EXIT_ANSWER, Words({kUser, kRoom, kTable, 0, kLooker, 2}, BODY_EXIT_ANSWER), REPLY_FAILED, 0},
      {"unknown id", 987654, {}, REPLY_UNSUPPORTED, 0},
  };
  // The rows share one connection and run in order, so none may spoil the state for those after
  // it. Asking to leave, for example, succeeds but must not free the seat: the safe-box rows
  // behind it still expect to be served for the same user and chair.
  for (Row& row : aRows) {
    TestMessage r;
    EXPECT_EQ(row.dwCode, Code(m_player, row.dwId, row.body, &r)) << row.pszName;
    EXPECT_EQ(row.nPayload, r.payload.size()) << row.pszName;
  }
}

TEST_F(FrameworkRequests, ChatCallsAndSafeBoxReachTheTable) {
  TestMessage r, note;
  // 201210 is echoed by the sender itself: only the others receive it; the text is cut.
  std::vector<BYTE> chat = MakeHeadBody(kUser, 0, sizeof(ChatBody));
  // Fills the text to its last byte without a terminator, so the 61 characters received are the
  // server's cut and not the sender's.
  memset(chat.data() + offsetof(ChatBody, szText), 'x', sizeof(ChatBody) - offsetof(ChatBody, szText));
  // These 32 bytes follow the four head words (user, room, table, chair: 16 bytes). They are set
  // to something other than zero so that the zero expected at byte 16 of the notification shows
  // that they were cleared on the way.
  memset(chat.data() + 16, 'm', 32);
  ASSERT_TRUE(m_player.Send(REQUEST_CHAT, chat));
  ASSERT_TRUE(m_looker.WaitFor(NOTE_CHAT, note, 2000));
  // The limit of 80 keeps strnlen from running on if the text came without a terminator.
  EXPECT_EQ(61u, strnlen((const char*)note.payload.data() + offsetof(ChatBody, szText), 80));
  EXPECT_EQ(0, note.Word(16)) << "the machine id is not passed on";
  ASSERT_TRUE(m_player.Send(REQUEST_CHAT_QUIET, chat));
  EXPECT_TRUE(m_player.WaitFor(NOTE_CHAT, note, 2000)) << "201211 reaches the sender too";

  ASSERT_TRUE(m_player.Send(REQUEST_CALL_PLAYER, CallPlayerBytes(kUser, 0, kLooker, 0)));
  ASSERT_TRUE(m_looker.WaitFor(NOTE_CALL_PLAYER, note, 2000));
  // Word takes a byte offset, not an index: 16 is the fifth word, right behind the four head
  // words.
  EXPECT_EQ(kLooker, note.Word(16));

  // Silver into the safe box and back.
  EXPECT_EQ((DWORD)REPLY_SUCCESS,
            Code(m_player, REQUEST_SAFEBOX_DEPOSIT, TransferBytes(kUser, 0, TRUE, 300)));
  ASSERT_TRUE(m_looker.WaitFor(NOTE_SAFEBOX, note, 2000));
  EXPECT_EQ(2, note.Word(8));
  EXPECT_EQ(300, note.Word(12));
  // The player starts with 10000 silver, so the notification must show 9700 left after the deposit
  // of 300.
  EXPECT_EQ(10000 - 300, note.Word(16));
  Code(m_player, REQUEST_SAFEBOX_QUERY, SafeBoxQueryBytes(kUser, 0), &r);
  // The box held 5000 before the deposit: 5000 + 300 = 5300, which is also the amount withdrawn
  // below to empty it.
  EXPECT_EQ(5300, r.Word(0));
  // Only 9700 silver is left outside the box, so a deposit of 100000 must be refused for lack of
  // silver.
  EXPECT_EQ((DWORD)REPLY_NOT_ENOUGH_SILVER,
            Code(m_player, REQUEST_SAFEBOX_DEPOSIT, TransferBytes(kUser, 0, TRUE, 100000)));
  // The same bytes are sent twice. The first withdrawal takes all 5300 out, so the second finds
  // the box empty and must be refused.
  std::vector<BYTE> withdraw = TransferBytes(kUser, 0, FALSE, 5300);
  EXPECT_EQ((DWORD)REPLY_SUCCESS, Code(m_player, REQUEST_SAFEBOX_WITHDRAW, withdraw));
  EXPECT_EQ((DWORD)REPLY_NOT_ENOUGH_SILVER, Code(m_player, REQUEST_SAFEBOX_WITHDRAW, withdraw));

  // The connection states of the chairs go to the one who asks.
  EXPECT_EQ((DWORD)REPLY_SUCCESS, Code(m_looker, REQ_CONNECTIONS, MakeHeadBody(kLooker, 0, BODY_CONNECTIONS)));
  ASSERT_TRUE(m_looker.WaitFor(NOTE_CONNECTIONS, note, 2000));
  // One word for each chair from byte 16 on, so chair 3 is at byte 28. 0 means not offline, and
  // the chairs played by the server show 0 as well.
  for (int c = 0; c < 4; ++c) EXPECT_EQ(0, note.Word(16 + 4 * c));
}

TEST_F(FrameworkRequests, DuringARoundLookOnAndLeaving) {
  TestMessage r, note;
  // One ready is enough to start the round, since the table has a single human seat and a
  // looker-on does not count.
  ASSERT_TRUE(m_player.Send(REQUEST_READY, MakeHeadBody(kUser, 0)));
  ASSERT_TRUE(m_looker.WaitFor(NOTE_READY, note, 2000));
  EXPECT_EQ(kUser, note.Word(0));
  ASSERT_TRUE(m_looker.WaitFor(NOTE_ROUND_START, note, 2000));
  GameStartRecord start;
  // Copied into a record instead of read through a cast pointer, because the payload is a plain
  // byte array with no promise of the record's alignment.
  memcpy(&start, note.payload.data(), sizeof(start));
  for (int id : start.anHand) EXPECT_EQ(-1, id) << "a looker-on sees no hand unasked";
  // The requests from here to the deposit succeed between rounds; the running round alone changes
  // their answers.
  EXPECT_EQ((DWORD)REPLY_GAME_IS_RUNNING, Code(m_player, REQUEST_GAME_RUNNING, MakeHeadBody(kUser, 0)));
  EXPECT_EQ((DWORD)REPLY_LEAVE_REFUSED,
            Code(m_player, REQUEST_ASK_LEAVE, LeaveBytes(kUser, 0, kUser)));
  // The player has far more than 1 silver, so the refusal can come from the running round but not
  // from a shortage.
  EXPECT_EQ((DWORD)REPLY_PLAYING_NO_TRANSFER,
            Code(m_player, REQUEST_SAFEBOX_DEPOSIT, TransferBytes(kUser, 0, TRUE, 1)));

  // The looker-on asks, the player allows: both hear it and the looker-on gets the hand.
  ASSERT_TRUE(m_looker.Send(REQ_ASK_SEE_CARDS, MakeHeadBody(kLooker, 0)));
  ASSERT_TRUE(m_player.WaitFor(NOTE_ASK_SEE_CARDS, note, 2000));
  EXPECT_EQ(kLooker, note.Word(0));
  // The words are the player's head (user, room, table, chair 0), the looker-on who asked, and 1
  // for yes. The same 1 is expected back at byte 20 of the permission notification.
  EXPECT_EQ((DWORD)REPLY_SUCCESS,
            Code(m_player, REQ_ANSWER_LOOK_ON, Words({kUser, kRoom, kTable, 0, kLooker, 1}, BODY_LOOK_ANSWER)));
  ASSERT_TRUE(m_looker.WaitFor(NOTE_LOOK_PERMISSION, note, 2000));
  EXPECT_EQ(1, note.Word(20));
  ASSERT_TRUE(m_looker.WaitFor(NOTE_WATCHED_HAND, note, 2000));
  // Chair 0 is the watched one, and the count behind it is still the full hand of 54 cards.
  EXPECT_EQ(0, note.Word(4));
  EXPECT_EQ(54, note.Word(8));
  // The permission must outlast the single hand notification: a later request for the game state
  // has to show the cards too, where the round start gave this looker-on only -1.
  Code(m_looker, REQUEST_GAME_DATA, MakeHeadBody(kLooker, 0), &r);
  ASSERT_EQ(sizeof(GameStateRecord), r.payload.size());
  GameStateRecord state;
  memcpy(&state, r.payload.data(), sizeof(state));
  EXPECT_EQ(start.nRound, state.nRound);
  EXPECT_NE(-1, state.anHand[0]) << "allowed: the looker-on's state shows the hand";

  // An exit request goes to the others as it came.
  std::vector<BYTE> exitBody = MakeHeadBody(kUser, 0, BODY_EXIT);
  // The reason fills its field without a terminator. The 63 characters expected below show that
  // the looker-on receives a string that ends, whatever the sender left out.
  memset(exitBody.data() + 16, 'r', EXIT_REASON_BYTES);
  ASSERT_TRUE(m_player.Send(REQ_EXIT, exitBody));
  ASSERT_TRUE(m_looker.WaitFor(NOTE_EXIT, note, 2000));
  EXPECT_EQ(63u, strnlen((const char*)note.payload.data() + 16, 80));

  // The player goes: the server plays the chair, the round ends, and the seat is freed.
  m_player.Close();
  // Ten seconds instead of two, because the server has to play out the rest of the round for the
  // abandoned chair first.
  ASSERT_TRUE(m_looker.WaitFor(NOTE_RESULT, note, 10000));
  ASSERT_TRUE(m_looker.WaitFor(NOTE_PLAYER_LEFT, note, 2000));
  EXPECT_EQ(kUser, note.Word(0));
}

TEST(ServerSetup, CommandLineKeyFileAndMessageLog) {
  // Each refused row breaks one rule: five people for four chairs, a per-address limit of 0 or 65,
  // a share above 100 percent, a negative pause, a clock of zero, a port above 65535, digits
  // followed by a letter, an unknown option, and an option without its value.
  struct Row {
    std::vector<const char*> args;
    BOOL bOk;
  } aRows[] = {
      {{"--port", "7100", "--humans", "2", "--seed", "9", "--clock", "15", "--log", "m.log",
        "--trick-ms", "1500", "--call-share", "25", "--per-address", "6"}, TRUE},
      {{"--humans", "5"}, FALSE},
      {{"--per-address", "0"}, FALSE},
      {{"--per-address", "65"}, FALSE},
      {{"--call-share", "101"}, FALSE},
      {{"--trick-ms", "-1"}, FALSE},
      {{"--clock", "0"}, FALSE},
      {{"--port", "70000"}, FALSE},
      {{"--seed", "12x"}, FALSE},
      {{"--what", "1"}, FALSE},
      {{"--port"}, FALSE},
  };
  for (Row& row : aRows) {
    // Entry 0 stands for the program name, as main receives it, so the options start at index 1.
    // The first row gives 8 options with 8 values, which makes an argc of 17.
    std::vector<char*> argv = {(char*)"vorn_server"};
    for (const char* p : row.args) argv.push_back((char*)p);
    // A new config for each row, so that no value parsed for an earlier row can pass a check
    // below.
    ServerConfig config;
    std::string strError;
    EXPECT_EQ(row.bOk, ParseServerArgs((int)argv.size(), argv.data(), config, strError))
        << row.args[0];
    // Tests the expected result, not the returned one. The values compared here are those of the
    // first row, so another accepted row would need checks of its own.
    if (row.bOk) {
      EXPECT_EQ(7100, config.nPort);
      EXPECT_EQ(2, config.nHumanSeats);
      EXPECT_EQ(9u, config.dwSeed);
      EXPECT_EQ(15, config.nClockSeconds);
      EXPECT_EQ("m.log", config.strMessageLog);
      EXPECT_EQ(1500, config.nTrickPauseMs);
      EXPECT_EQ(25, config.nCallSharePercent);
      EXPECT_EQ(6, config.nMaxPerAddress);
    }
  }

  // The shipped key file of the local stand-in deployment holds a whole key.
  std::string strSource = getenv("VORN_SOURCE_DIR") ? getenv("VORN_SOURCE_DIR") : ".";
  BYTE abKey[CONNECTION_KEY_SIZE];
  EXPECT_TRUE(ReadConnectionKey((strSource + "/standin/server/standin-keys.ini").c_str(), abKey));
  EXPECT_EQ(0x61, abKey[0]);
  std::string strBad = testing::TempDir() + "vorn-bad-keys.ini";
  // The unnamed stream is destroyed at the end of this statement, which closes the file and puts
  // the text on disk before the next line reads it. The value is bad because z is not a
  // hexadecimal digit.
  std::ofstream(strBad) << "[Keys]\nConnection=0011zz\n";
  EXPECT_FALSE(ReadConnectionKey(strBad.c_str(), abKey));
  // The good read above left another value in this byte, so a refused file must not leave the
  // earlier key in the buffer.
  EXPECT_EQ(0, abKey[0]);
  std::remove(strBad.c_str());

  // Every message in and out is logged with its header words and decoded fields.
  std::string strLog = testing::TempDir() + "vorn-server-messages.log";
  // Lines left by an earlier run could satisfy the searches below.
  std::remove(strLog.c_str());
  {
    // The inner block destroys the client and then the server before the log is opened for
    // reading, so the file is read when nobody writes to it any more.
    ServerConfig config = FastConfig(1);
    config.strMessageLog = strLog;
    CRunningServer server(config);
    ASSERT_TRUE(server.IsStarted());
    CTestClient client(TestKey());
    ASSERT_TRUE(client.Connect(server.GetPort()));
    TestMessage r;
    ASSERT_TRUE(client.Request(REQUEST_CHECK_VERSION, {}, &r));
    ASSERT_TRUE(client.Request(REQUEST_ENTER_GAME, EnterBody(kUser, 0), &r));
  }
  std::ifstream in(strLog);
  std::stringstream text;
  text << in.rdbuf();
  std::string strText = text.str();
  // The version check is the first request of the first client and has no body. Its reply carries
  // 8 bytes, the two words logged as major and minor.
  EXPECT_NE(std::string::npos, strText.find("in client=1 type=1 request=1 word1=201001 len=0 wait=1 extra=0 |"));
  EXPECT_NE(std::string::npos, strText.find("out client=1 type=2 request=1 word1=10 len=8 | major=1 minor=3"));
  EXPECT_NE(std::string::npos, strText.find("word1=200110 len=108 wait=1 extra=0 | user=1001 flags=0 game=0 room=12 table=5 chair=0 lookon=0"));
  EXPECT_NE(std::string::npos, strText.find("word1=211011"));
  // The whole log is printed only when a check has failed, because a failed search alone does not
  // show which line differs.
  if (HasFailure()) printf("%s\n", strText.c_str());
  std::remove(strLog.c_str());
}

}  // namespace

namespace {

// The table needs somewhere to send its notifications; this test reads the hands from the table
// itself and drops them.
class CNoOutput : public ITableOutput {
public:
  void Notify(int, DWORD, const void*, int) override {}
};

// The hands of the first two rounds of a bots-only table.
std::vector<std::vector<int>> DealsOfSeed(DWORD dwSeed) {
  ServerConfig config = FastConfig(0);
  config.dwSeed = dwSeed;
  config.nBotDelayMs = 1;  // one tick per bot step, so the deal can be read before the play
  CNoOutput output;
  CServerTable table(config, &output, NULL);
  std::vector<std::vector<int>> deals;
  DWORD dwNow = 1000;
  // Four hands are added for each deal, so the loop ends after the second round's deal. That
  // includes the first round's play, so the second deal also tests that play repeats itself for
  // the same seed.
  while (deals.size() < 8) {
    // The phase is read before and after the tick: the step from waiting to calling is the moment
    // when the cards are dealt and none is played yet.
    TablePhase ePhase = table.GetPhase();
    table.OnTick(dwNow++);
    if (ePhase == PHASE_WAITING && table.GetPhase() == PHASE_CALLING) {
      for (int c = 0; c < 4; ++c) {
        std::vector<int> hand(PLAY_BUFFER);
        // The buffer is larger than a hand, so it is cut to the returned count; otherwise the
        // unused tail would take part in the comparison.
        hand.resize(table.GetLogic().GetChairCards(c, hand.data(), PLAY_BUFFER));
        deals.push_back(hand);
      }
    }
  }
  return deals;
}

TEST(ServerSetup, TheSeedFixesTheDeals) {
  std::vector<std::vector<int>> a = DealsOfSeed(7), b = DealsOfSeed(7), c = DealsOfSeed(8);
  // Four hands of 54 make up the whole deck of 216 cards. The sizes are checked first, so that
  // empty hands cannot pass as equal deals.
  for (const std::vector<int>& hand : a) ASSERT_EQ(54u, hand.size());
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
}

}  // namespace

namespace {

// A player's own call comes back in the reply and shows face up; the notice of a call, whose
// cards the client shows as backs, goes to the other people at the table only.
TEST(Calling, ACallIsNoticedByTheOthersNotByTheCaller) {
  ServerConfig config = FastConfig(2);
  config.nDealMs = 2000;  // the bots call at the deal's end, after the person
  config.nCallSharePercent = 100;
  CRunningServer server(config);
  ASSERT_TRUE(server.IsStarted());
  CTestClient a(TestKey()), b(TestKey());
  ASSERT_TRUE(a.Connect(server.GetPort()));
  ASSERT_TRUE(b.Connect(server.GetPort()));
  TestMessage r, start, note;
  ASSERT_TRUE(a.Request(REQUEST_ENTER_GAME, EnterBody(kUser, 0), &r));
  ASSERT_TRUE(b.Request(REQUEST_ENTER_GAME, EnterBody(2002, 1), &r));
  ASSERT_TRUE(a.Send(REQUEST_READY, MakeHeadBody(kUser, 0)));
  ASSERT_TRUE(b.Send(REQUEST_READY, MakeHeadBody(2002, 1)));
  ASSERT_TRUE(a.WaitFor(NOTE_ROUND_START, start, 2000));
  ASSERT_TRUE(b.WaitFor(NOTE_ROUND_START, note, 2000));
  GameStartRecord rec;
  memcpy(&rec, start.payload.data(), sizeof(rec));
  // The strongest call the hand holds: every copy of the level card of its best suit.
  int anCard[4] = {-1, -1, -1, -1}, anCount[4] = {0, 0, 0, 0}, nSuit = 0;
  // Skips empty slots (-1) and the 8 ids from 208 up, which lie beyond the 4 x 52 suited cards,
  // before the suit is used as an index. anCard keeps the last copy seen of each suit.
  for (int id : rec.anHand)
    if (id >= 0 && id < 208 && GetCardRank(id) == rec.nLevel)
      anCard[GetCardSuit(id)] = id, ++anCount[GetCardSuit(id)];
  // Counts of 1, 3, 0, 2 pick suit 1 with three cards; on a tie the lower suit stays.
  for (int i = 1; i < 4; ++i)
    if (anCount[i] > anCount[nSuit]) nSuit = i;
  ASSERT_GT(anCount[nSuit], 0) << "the seed deals the first chair a level card";
  // The rules' clock runs a thousand times faster here: the whole deal is shown in 22 ms.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(a.Request(REQ_CALL_TRUMP, CallBody(kUser, 0, anCard[nSuit], anCount[nSuit]), &r));
  ASSERT_EQ((DWORD)REPLY_SUCCESS, r.dwWord1);
  // A count of 0 passes. Both people pass, so neither holds up the end of the calling.
  ASSERT_TRUE(a.Request(REQ_CALL_TRUMP, CallBody(kUser, 0, 0, 0), &r));
  ASSERT_TRUE(b.Request(REQ_CALL_TRUMP, CallBody(2002, 1, 0, 0), &r));
  // Word 4 is the calling chair. b must see chair 0's call before the calling ends.
  bool bOthersSawIt = false;
  do {
    ASSERT_TRUE(b.WaitNotification(note, 2000));
    if (note.dwWord1 == NOTE_TRUMP_CALLED && note.Word(4) == 0) bOthersSawIt = true;
  } while (note.dwWord1 != NOTE_CALL_ENDED);
  EXPECT_TRUE(bOthersSawIt);
  // Reads the same stretch as a received it; its messages waited on its own connection while b was
  // read. Calls by other chairs are allowed here, chair 0's is not.
  do {
    ASSERT_TRUE(a.WaitNotification(note, 2000));
    if (note.dwWord1 == NOTE_TRUMP_CALLED) {
      EXPECT_NE(0, note.Word(4)) << "the caller's own call";
    }
  } while (note.dwWord1 != NOTE_CALL_ENDED);
}

// A person whose connection drops in the middle of a round keeps the chair: the others see it
// offline, and entering again brings the running game's state with the seat list.
TEST(Rejoin, APlayerComesBackIntoTheRunningRound) {
  CRunningServer server(FastConfig(2));
  ASSERT_TRUE(server.IsStarted());
  CTestClient a(TestKey()), b(TestKey());
  ASSERT_TRUE(a.Connect(server.GetPort()));
  ASSERT_TRUE(b.Connect(server.GetPort()));
  TestMessage r, note;
  ASSERT_TRUE(a.Request(REQUEST_ENTER_GAME, EnterBody(kUser, 0), &r));
  ASSERT_TRUE(b.Request(REQUEST_ENTER_GAME, EnterBody(2002, 1), &r));
  ASSERT_EQ((DWORD)REPLY_ENTERED_SEATS, r.dwWord1);
  // The reply is a 60-byte head and four player records. The rejoin below expects the same bytes
  // with the game state behind them.
  EXPECT_EQ(60u + 4 * sizeof(LobbyPlayerRecord), r.payload.size()) << "no game runs yet";
  ASSERT_TRUE(a.Send(REQUEST_READY, MakeHeadBody(kUser, 0)));
  ASSERT_TRUE(b.Send(REQUEST_READY, MakeHeadBody(2002, 1)));
  ASSERT_TRUE(a.WaitFor(NOTE_ROUND_START, note, 2000));
  ASSERT_TRUE(b.WaitFor(NOTE_ROUND_START, note, 2000));
  ASSERT_TRUE(a.Request(REQ_CALL_TRUMP, CallBody(kUser, 0, 0, 0), &r));
  ASSERT_TRUE(b.Request(REQ_CALL_TRUMP, CallBody(2002, 1, 0, 0), &r));
  ASSERT_TRUE(a.WaitFor(NOTE_PLAY_PHASE, note, 2000));

  // b goes; the table waits for a's play at the latest, so the round is still running.
  b.Close();
  do {
    // Several connection notices may arrive, so the loop goes on until chair 1, at byte 20, shows
    // 1 for offline.
    ASSERT_TRUE(a.WaitFor(NOTE_CONNECTIONS, note, 2000));
  } while (note.Word(16 + 4 * 1) != 1);
  EXPECT_EQ(0, note.Word(16));

  CTestClient b2(TestKey());
  ASSERT_TRUE(b2.Connect(server.GetPort()));
  ASSERT_TRUE(b2.Request(REQUEST_ENTER_GAME, EnterBody(2002, 1), &r));
  ASSERT_EQ((DWORD)REPLY_ENTERED_SEATS, r.dwWord1);
  size_t nSeats = 60 + 4 * sizeof(LobbyPlayerRecord);
  // Must be an ASSERT: the copy below reads at offset nSeats and would run past the end of a
  // shorter reply.
  ASSERT_EQ(nSeats + sizeof(GameStateRecord), r.payload.size());
  GameStateRecord state;
  memcpy(&state, r.payload.data() + nSeats, sizeof(state));
  EXPECT_EQ(1, state.nRound);
  // Compared with the record's own count and not with 54, because the server may have played for
  // the chair while b was away.
  int nHeld = 0;
  for (int id : state.anHand) nHeld += id >= 0;
  EXPECT_EQ(state.anHandCount[1], nHeld) << "the state shows the rejoining chair's own hand";
  do {
    ASSERT_TRUE(a.WaitFor(NOTE_CONNECTIONS, note, 2000));
  } while (note.Word(16 + 4 * 1) != 0);
}

}  // namespace
