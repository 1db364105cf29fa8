// The stand-in server's connections: a client that does not read holds up nobody else and is
// closed once its queue is full; connections that do not greet, do not enter or leave a
// message half sent are closed at their deadlines; one address cannot take every slot.
#include "ServerTestUtil.h"
#include "net/Packet.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace server_test;

namespace {

const int kUser = 1001;
const int kHangGuardMs = 10000;  // only against a hang: every wait here ends far sooner

BOOL VersionAnswered(CTestClient& client, int nTimeoutMs = kHangGuardMs) {
  TestMessage reply;
  return client.Request(REQUEST_CHECK_VERSION, {}, &reply, nTimeoutMs) &&
         reply.dwWord1 == (DWORD)REPLY_SUCCESS;
}

BOOL EntersChair(CTestClient& client, int nUser, int nChair) {
  TestMessage reply;
  return client.Request(REQUEST_ENTER_GAME, EnterBody(nUser, nChair), &reply, kHangGuardMs) &&
         reply.dwWord1 == (DWORD)REPLY_ENTERED_SEATS;
}

// Clients that send request after request and never read a reply: the server's queue for
// each fills, and it closes them; meanwhile a client that reads is answered as ever.
TEST(ServerConnections, ClientsThatNeverReadHoldUpNoOther) {
  ServerConfig config = FastConfig(1);
  config.nSendQueueBytes = 32 * 1024;
  CRunningServer server(config);
  ASSERT_TRUE(server.IsStarted());
  CTestClient good(TestKey());
  ASSERT_TRUE(good.Connect(server.GetPort()));
  ASSERT_TRUE(EntersChair(good, kUser, 0));

  const int kSilent = 8;
  std::vector<std::unique_ptr<CTestClient>> silent;
  for (int i = 0; i < kSilent; ++i) {
    silent.emplace_back(new CTestClient(TestKey()));
    silent.back()->SetReceiveBuffer(4096);
    ASSERT_TRUE(silent.back()->Connect(server.GetPort()));
  }
  std::atomic<int> nFlooding(kSilent);
  std::vector<int> anClosed(kSilent, 0);
  std::vector<std::thread> floods;
  for (int i = 0; i < kSilent; ++i) {
    floods.emplace_back([&, i] {
      // Batches of requests until the server closes the connection (the cap: far more
      // replies than any socket buffer and queue hold).
      std::vector<BYTE> batch;
      for (int n = 0; n < 100; ++n) {
        std::vector<BYTE> one = silent[i]->BuildRequestBytes(REQUEST_CHECK_VERSION, {}, TRUE);
        batch.insert(batch.end(), one.begin(), one.end());
      }
      for (int n = 0; n < 2000 && !anClosed[i]; ++n) anClosed[i] = !silent[i]->SendRaw(batch);
      --nFlooding;
    });
  }
  // The reading client's requests all through the flood.
  int nAnswered = 0;
  BOOL bAllAnswered = TRUE;
  while (nFlooding > 0 && bAllAnswered) {
    bAllAnswered = VersionAnswered(good, 4000);
    nAnswered += bAllAnswered;
  }
  for (std::thread& t : floods) t.join();
  EXPECT_TRUE(bAllAnswered) << "a request waited on the clients that do not read, after "
                            << nAnswered << " answered";
  for (int i = 0; i < kSilent; ++i) EXPECT_TRUE(anClosed[i]) << "client " << i << " kept open";
  EXPECT_TRUE(VersionAnswered(good));
}

// A client that takes its bytes late gets every notification in order: the queue holds
// what its socket does not take yet and sends it as the socket takes it.
TEST(ServerConnections, ALateReaderGetsEverythingInOrder) {
  CRunningServer server(FastConfig(1));
  ASSERT_TRUE(server.IsStarted());
  CTestClient late(TestKey());
  late.SetReceiveBuffer(4096);
  ASSERT_TRUE(late.Connect(server.GetPort()));
  ASSERT_TRUE(EntersChair(late, kUser, 0));
  // Chats that come back to their sender, several socket buffers of them, sent before a
  // byte is read.
  const int kChats = 1000;
  std::vector<BYTE> chats;
  for (int n = 0; n < kChats; ++n) {
    std::vector<BYTE> body = MakeHeadBody(kUser, 0, sizeof(ChatBody));
    snprintf((char*)body.data() + offsetof(ChatBody, szText), 16, "line %d", n);
    std::vector<BYTE> one = late.BuildRequestBytes(REQUEST_CHAT_QUIET, body, FALSE);
    chats.insert(chats.end(), one.begin(), one.end());
  }
  ASSERT_TRUE(late.SendRaw(chats));
  TestMessage note;
  for (int n = 0; n < kChats; ++n) {
    ASSERT_TRUE(late.WaitFor(NOTE_CHAT, note, kHangGuardMs)) << "chat " << n;
    char szExpected[16];
    snprintf(szExpected, sizeof(szExpected), "line %d", n);
    ASSERT_EQ(szExpected, std::string((const char*)note.payload.data() + offsetof(ChatBody, szText)))
        << "chat " << n;
  }
  EXPECT_TRUE(VersionAnswered(late));
}

// Connections that never greet or never enter fill every slot and lock a new player out,
// until their deadlines close them; the player who entered keeps its connection.
TEST(ServerConnections, IdleConnectionsAreClosedAtTheirDeadlines) {
  ServerConfig config = FastConfig(2);
  config.nGreetingMs = 3000;
  config.nEnterMs = 4000;
  config.nMaxPerAddress = MAX_SERVER_CLIENTS;  // one address may fill the server here
  CRunningServer server(config);
  ASSERT_TRUE(server.IsStarted());
  CTestClient player(TestKey());
  ASSERT_TRUE(player.Connect(server.GetPort()));
  ASSERT_TRUE(EntersChair(player, kUser, 0));
  std::vector<std::unique_ptr<CTestClient>> idle;
  for (int i = 1; i < MAX_SERVER_CLIENTS; ++i) {
    idle.emplace_back(new CTestClient(TestKey()));
    BOOL bGreet = i % 2;
    ASSERT_TRUE(idle.back()->Connect(server.GetPort(), bGreet));
    if (bGreet) {
      ASSERT_TRUE(VersionAnswered(*idle.back()));  // served, but never enters
    }
  }
  {
    CTestClient refused(TestKey());
    ASSERT_TRUE(refused.Connect(server.GetPort()));
    EXPECT_FALSE(VersionAnswered(refused)) << "the server is full";
  }
  for (size_t i = 0; i < idle.size(); ++i)
    EXPECT_TRUE(idle[i]->IsClosedByServer(kHangGuardMs)) << "idle connection " << i + 1;
  EXPECT_TRUE(VersionAnswered(player)) << "the player's connection was kept";
  CTestClient newcomer(TestKey());
  ASSERT_TRUE(newcomer.Connect(server.GetPort()));
  EXPECT_TRUE(EntersChair(newcomer, kUser + 1, 1));
}

// One address holds at most its share of the slots; another address still gets in, and a
// slot that is given back can be taken again.
TEST(ServerConnections, OneAddressCannotTakeEverySlot) {
  ServerConfig config = FastConfig(1);
  config.nMaxPerAddress = 3;
  CRunningServer server(config);
  ASSERT_TRUE(server.IsStarted());
  std::vector<std::unique_ptr<CTestClient>> local;
  for (int i = 0; i < config.nMaxPerAddress; ++i) {
    local.emplace_back(new CTestClient(TestKey()));
    ASSERT_TRUE(local.back()->Connect(server.GetPort()));
    ASSERT_TRUE(VersionAnswered(*local.back()));
  }
  {
    CTestClient one_more(TestKey());
    ASSERT_TRUE(one_more.Connect(server.GetPort()));
    EXPECT_FALSE(VersionAnswered(one_more));
  }
  CTestClient other(TestKey());
  ASSERT_TRUE(other.Connect(server.GetPort(), TRUE, "127.0.0.2"));
  EXPECT_TRUE(EntersChair(other, kUser, 0));
  local[0]->Close();
  // The server takes the close in its own time: a few tries, each of which is refused
  // at once until it has.
  BOOL bIn = FALSE;
  for (int nTry = 0; nTry < 100 && !bIn; ++nTry) {
    CTestClient again(TestKey());
    ASSERT_TRUE(again.Connect(server.GetPort()));
    bIn = VersionAnswered(again);
  }
  EXPECT_TRUE(bIn);
}

// A connection that stops in the middle of a packet is closed at the read deadline; one
// that stops between whole messages is not.
TEST(ServerConnections, AHalfSentMessageThenSilenceClosesTheConnection) {
  ServerConfig config = FastConfig(1);
  config.nGreetingMs = 60000;  // only the read deadline is at work here
  config.nEnterMs = 60000;
  config.nPartialMs = 500;
  CRunningServer server(config);
  ASSERT_TRUE(server.IsStarted());
  CTestClient quiet(TestKey());
  ASSERT_TRUE(quiet.Connect(server.GetPort()));
  ASSERT_TRUE(VersionAnswered(quiet));

  struct Case {
    const char* pszName;
    BOOL bGreet;
    std::function<std::vector<BYTE>(CTestClient&)> bytes;
  } aCases[] = {
      {"half a request after a whole one", TRUE,
       [](CTestClient& c) {
         std::vector<BYTE> whole = c.BuildRequestBytes(REQUEST_CHECK_VERSION, {}, FALSE);
         std::vector<BYTE> next = c.BuildRequestBytes(REQUEST_CHECK_VERSION, {}, FALSE);
         whole.insert(whole.end(), next.begin(), next.begin() + next.size() / 2);
         return whole;
       }},
      {"the length word of a packet only", TRUE,
       [](CTestClient& c) {
         std::vector<BYTE> one = c.BuildRequestBytes(REQUEST_CHECK_VERSION, {}, FALSE);
         return std::vector<BYTE>(one.begin(), one.begin() + 4);
       }},
      {"the first piece of a request in two pieces", TRUE,
       [](CTestClient& c) {
         std::vector<BYTE> two =
             c.BuildRequestBytes(REQUEST_CHECK_VERSION, std::vector<BYTE>(6000, 0), FALSE);
         size_t nFirst = 4 + ReadLe32(two.data());  // a whole packet
         return std::vector<BYTE>(two.begin(), two.begin() + nFirst);
       }},
      {"half the greeting frame", FALSE,
       [](CTestClient&) {
         std::vector<BYTE> frame = Words({14}, 4);
         const char szHalf[] = "Hello!";
         frame.insert(frame.end(), szHalf, szHalf + 6);
         return frame;
       }},
  };
  for (const Case& test : aCases) {
    CTestClient client(TestKey());
    ASSERT_TRUE(client.Connect(server.GetPort(), test.bGreet)) << test.pszName;
    ASSERT_TRUE(client.SendRaw(test.bytes(client))) << test.pszName;
    EXPECT_TRUE(client.IsClosedByServer(kHangGuardMs)) << test.pszName;
  }
  // The quiet client sent whole messages only and is served still, after every deadline
  // of the half-sent ones.
  EXPECT_TRUE(VersionAnswered(quiet));
}

}  // namespace
