// Hostile clients (truncated bodies, oversized counts, chairs out of range, cards not held,
// bad CRC, garbage after the greeting) get refusals or lose their connection; the server
// never crashes or stalls and the other client keeps playing.
#include "ScriptedPlayer.h"

#include <thread>

using namespace server_test;

namespace {

// What the server must do with the bytes: answer with a given code, stay silent, or drop the
// connection.
enum Outcome { REPLY_CODE, NO_REPLY, CLOSED };

// One attack. build gets the connected client, so it can make a valid packet first and then spoil
// it. dwCode is compared only for REPLY_CODE. With bGreet FALSE the client sends no greeting, and
// the built bytes are the first the server sees.
struct RawCase {
  const char* pszName;
  std::function<std::vector<BYTE>(CTestClient&)> build;
  Outcome eOutcome;
  DWORD dwCode;
  BOOL bGreet;
};

// Returns the packet without sending it, which lets a case alter the bytes first.
std::vector<BYTE> Req(CTestClient& c, DWORD dwId, const std::vector<BYTE>& body) {
  return c.BuildRequestBytes(dwId, body, TRUE);
}

// Some cases need the table as the test sets it up: "enter a taken chair" is refused as such only
// while the scripted player sits at chair 0.
const RawCase kRawCases[] = {
    {"enter body cut short",
     [](CTestClient& c) { return Req(c, REQUEST_ENTER_GAME, std::vector<BYTE>(50, 0)); },
     REPLY_CODE, REPLY_FAILED, TRUE},
    {"enter chair out of range",
     [](CTestClient& c) { return Req(c, REQUEST_ENTER_GAME, EnterBody(2001, 9)); }, REPLY_CODE,
     REPLY_ENTER_FAILED, TRUE},
    {"enter negative chair",
     [](CTestClient& c) { return Req(c, REQUEST_ENTER_GAME, EnterBody(2001, -1)); }, REPLY_CODE,
     REPLY_ENTER_FAILED, TRUE},
    {"enter a taken chair",
     [](CTestClient& c) { return Req(c, REQUEST_ENTER_GAME, EnterBody(2001, 0)); }, REPLY_CODE,
     REPLY_ENTER_FAILED, TRUE},
    {"enter as a bot's user id",
     [](CTestClient& c) { return Req(c, REQUEST_ENTER_GAME, EnterBody((int)FIRST_BOT_USER_ID, 2, 1)); },
     REPLY_CODE, REPLY_ENTER_FAILED, TRUE},
    {"ready before entering",
     [](CTestClient& c) { return Req(c, REQUEST_READY, MakeHeadBody(2001, 1)); }, REPLY_CODE,
     REPLY_FAILED, TRUE},
    {"play before entering with an oversized count",
     [](CTestClient& c) {
       std::vector<BYTE> body = PlayBody(2001, 1, {});
       // Byte 100 holds the card count of a play. It claims 2147483647 cards while the body was
       // built for none.
       PutWord(body, 100, 0x7FFFFFFF);
       return Req(c, REQ_PLAY_CARDS, body);
     },
     REPLY_CODE, REPLY_FAILED, TRUE},
    {"unknown request id", [](CTestClient& c) { return Req(c, 123456, {}); }, REPLY_CODE,
     REPLY_UNSUPPORTED, TRUE},
    {"version check with a body",
     [](CTestClient& c) { return Req(c, REQUEST_CHECK_VERSION, std::vector<BYTE>(4, 0)); }, REPLY_CODE,
     REPLY_FAILED, TRUE},
    {"bad CRC",
     [](CTestClient& c) {
       std::vector<BYTE> bytes = Req(c, REQUEST_CHECK_VERSION, {});
       // Flips one bit of the last byte and leaves the length as it was, so the packet arrives
       // whole but its checksum no longer fits.
       bytes.back() ^= 0x40;
       return bytes;
     },
     NO_REPLY, 0, TRUE},
    {"garbage after the greeting",
     [](CTestClient&) {
       std::vector<BYTE> bytes(300);
       // A fixed pattern, so that each run sends the same bytes. It starts 11, 48, 85, 122, which
       // read as a little-endian length word is over two billion.
       for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = (BYTE)(i * 37 + 11);
       return bytes;
     },
     CLOSED, 0, TRUE},
    {"length word beyond any packet",
     [](CTestClient&) { return Words({0x7FFFFFFF, 1, 1}, 64); }, CLOSED, 0, TRUE},
    {"wrong greeting",
     [](CTestClient& c) {
       // The frame is well formed: a length of 6, then "Hello" with its terminator. Only the text
       // is wrong. The valid request behind it must not be answered, because the server has to
       // close the connection.
       std::vector<BYTE> bytes = Words({6}, 4);
       const char szHello[] = "Hello";
       bytes.insert(bytes.end(), szHello, szHello + 6);
       std::vector<BYTE> req = Req(c, REQUEST_CHECK_VERSION, {});
       bytes.insert(bytes.end(), req.begin(), req.end());
       return bytes;
     },
     CLOSED, 0, FALSE},
};

// Sends the spoiled bytes and reads what comes back.
void CheckRawCase(int nPort, const RawCase& test) {
  // Each case has its own connection, so one that the server closes does not disturb the next.
  CTestClient c(TestKey());
  ASSERT_TRUE(c.Connect(nPort, test.bGreet)) << test.pszName;
  std::vector<BYTE> bytes = test.build(c);
  ASSERT_TRUE(c.SendRaw(bytes)) << test.pszName;
  if (test.eOutcome == CLOSED) {
    EXPECT_TRUE(c.IsClosedByServer(3000)) << test.pszName;
    return;
  }
  TestMessage reply;
  // Silence can be shown only by waiting the full time, so that wait is kept to 300 ms; an
  // expected reply gets 3 seconds and normally comes much sooner.
  BOOL bReply = c.WaitReply(reply, test.eOutcome == NO_REPLY ? 300 : 3000);
  if (test.eOutcome == NO_REPLY) {
    EXPECT_FALSE(bReply) << test.pszName;
  } else {
    ASSERT_TRUE(bReply) << test.pszName;
    EXPECT_EQ(test.dwCode, reply.dwWord1) << test.pszName;
  }
}

TEST(HostileClient, SpoiledRequestsNeverStallTheTable) {
  CRunningServer server(FastConfig(1));
  ASSERT_TRUE(server.IsStarted());
  CTestClient client(TestKey());
  ASSERT_TRUE(client.Connect(server.GetPort()));
  CScriptedPlayer player(client);
  ASSERT_NO_FATAL_FAILURE(player.Enter());
  ASSERT_NO_FATAL_FAILURE(player.Round());
  // A fatal failure inside a helper returns from that helper alone; the macro makes it end the
  // test as well.
  for (const RawCase& test : kRawCases) ASSERT_NO_FATAL_FAILURE(CheckRawCase(server.GetPort(), test));
  // The same attacks in the middle of a round, after every trick.
  int nTurns = 0;
  player.m_onOtherTurn = [&](int, const std::vector<int>&, int) {
    // Runs one case per call until the table is used up: the first call raises nTurns from 0 to 1
    // and takes case 0, and calls after the last case do nothing.
    if (nTurns++ < (int)(sizeof(kRawCases) / sizeof(kRawCases[0])))
      CheckRawCase(server.GetPort(), kRawCases[nTurns - 1]);
  };
  ASSERT_NO_FATAL_FAILURE(player.Round());
  // A well-behaved newcomer is still served.
  CTestClient late(TestKey());
  ASSERT_TRUE(late.Connect(server.GetPort()));
  TestMessage reply;
  ASSERT_TRUE(late.Request(REQUEST_CHECK_VERSION, {}, &reply));
  EXPECT_EQ((DWORD)REPLY_SUCCESS, reply.dwWord1);
}

// A second person at the table sends plays the rules must refuse, then walks away in the
// middle of the round; the server plays the chair and the round ends for the other player.
TEST(HostileClient, BadPlaysAreRefusedAndTheRoundGoesOn) {
  CRunningServer server(FastConfig(2));
  ASSERT_TRUE(server.IsStarted());
  CTestClient client(TestKey()), hostile(TestKey());
  ASSERT_TRUE(client.Connect(server.GetPort()));
  ASSERT_TRUE(hostile.Connect(server.GetPort()));
  CScriptedPlayer player(client);
  // Chair 1 is held by the second person here, so the scripted player must not expect only bots
  // around it.
  player.m_bBotsOnly = false;
  TestMessage reply;
  ASSERT_TRUE(hostile.Request(REQUEST_ENTER_GAME, EnterBody(2002, 1), &reply));
  ASSERT_EQ((DWORD)REPLY_ENTERED_SEATS, reply.dwWord1);
  ASSERT_NO_FATAL_FAILURE(player.Enter());
  ASSERT_TRUE(hostile.Send(REQUEST_READY, MakeHeadBody(2002, 1)));
  // Written by the attacker's thread and read after join, so it needs no lock. It catches an
  // attacker that gave up early, since an ASSERT in the lambda ends only the lambda.
  bool bAttacked = false;
  // The hostile player runs on its own thread: it passes the call like a client, waits for
  // its turn, attacks, and goes.
  std::thread attacker([&] {
    TestMessage start, r, m;
    ASSERT_TRUE(hostile.WaitFor(NOTE_ROUND_START, start, 5000));
    GameStartRecord rec;
    memcpy(&rec, start.payload.data(), sizeof(rec));
    ASSERT_TRUE(hostile.Request(REQ_CALL_TRUMP, CallBody(2002, 1, 0, 0), &r));
    int nTurn = -1;
    // Follows whose turn is next, from word 0 when the calling ends and word 8 after each play,
    // until it is chair 1. The plays below are then refused for their content and not for coming
    // out of turn.
    while (nTurn != 1) {
      ASSERT_TRUE(hostile.WaitNotification(m, 5000));
      if (m.dwWord1 == NOTE_CALL_ENDED) nTurn = m.Word(0);
      if (m.dwWord1 == NOTE_PLAYED) nTurn = m.Word(8);
    }
    bAttacked = true;
    std::set<int> hand(rec.anHand, rec.anHand + 54);
    // Counts up to the lowest id missing from the hand: a hand with 0, 1 and 3 gives 2. It ends
    // because the hand has 54 of the 216 cards.
    int nNotHeld = 0;
    while (hand.count(nNotHeld)) ++nNotHeld;
    int nHeld = *hand.begin();
    struct BadPlay {
      const char* pszName;
      DWORD dwId;
      std::vector<BYTE> body;
    } aBad[] = {
        {"a card not held", REQ_PLAY_CARDS, PlayBody(2002, 1, {nNotHeld})},
        {"a card id out of range", REQ_PLAY_CARDS, PlayBody(2002, 1, {216})},
        {"the same card twice", REQ_PLAY_CARDS, PlayBody(2002, 1, {nHeld, nHeld})},
        {"another chair's play", REQ_PLAY_CARDS, PlayBody(2002, 1, {nHeld}, 0, kUser)},
        {"a chair out of range", REQ_PLAY_CARDS, PlayBody(2002, 1, {nHeld}, 7)},
        {"the play for a chair whose clock runs", REQ_PLAY_CARDS, PlayBody(2002, 1, {}, 3)},
        {"a call after the calling", REQ_CALL_TRUMP, CallBody(2002, 1, nHeld, 1)},
        {"a chat cut short", REQUEST_CHAT, MakeHeadBody(2002, 1, 100)},
        {"a ready in the middle of a round", REQUEST_READY, MakeHeadBody(2002, 1)},
    };
    // All attacks use one connection, so each must be refused without being cut off; otherwise the
    // next request would fail.
    for (BadPlay& bad : aBad) {
      ASSERT_TRUE(hostile.Request(bad.dwId, bad.body, &r)) << bad.pszName;
      EXPECT_EQ((DWORD)REPLY_FAILED, r.dwWord1) << bad.pszName;
    }
    // A count that the body's length does not carry.
    std::vector<BYTE> body = PlayBody(2002, 1, {nHeld});
    // The body was built for one card but now claims 54.
    PutWord(body, 100, 54);
    ASSERT_TRUE(hostile.Request(REQ_PLAY_CARDS, body, &r));
    EXPECT_EQ((DWORD)REPLY_FAILED, r.dwWord1);
    // Leaves without a valid play, so the round on the main thread can end only if the server
    // takes over chair 1.
    hostile.Close();
  });
  ASSERT_NO_FATAL_FAILURE(player.Round());
  attacker.join();
  EXPECT_TRUE(bAttacked);
  TestMessage left;
  ASSERT_TRUE(client.WaitFor(NOTE_PLAYER_LEFT, left, 2000));
  EXPECT_EQ(2002, left.Word(0));
  EXPECT_EQ(1, left.Word(4));
}

}  // namespace
