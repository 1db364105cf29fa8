// A scripted client enters the stand-in server, readies, calls, plays whole rounds against
// three bots, and checks every notification against the rules: hands add up, every follow
// is legal for the hand it came from, the points come to 400, and settlement is zero-sum.
#include "ScriptedPlayer.h"

using namespace server_test;

namespace {

TEST(ScriptedClient, PlaysWholeRoundsAgainstThreeBots) {
  CRunningServer server(FastConfig(1));
  ASSERT_TRUE(server.IsStarted());
  CTestClient client(TestKey());
  ASSERT_TRUE(client.Connect(server.GetPort()));
  CScriptedPlayer player(client);
  ASSERT_NO_FATAL_FAILURE(player.Enter());
  for (int nRound = 0; nRound < 4; ++nRound) ASSERT_NO_FATAL_FAILURE(player.Round()) << nRound;
  EXPECT_GT(player.m_nFailedThrows, 0) << "a failed throw was seen and corrected";
}

}  // namespace
