// Table logic base: people, chairs, teams, turns and clocks; the class chain and calculator.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RulesTestUtil.h"
#include "rules/TableHelpers.h"

namespace {

// A user record that counts its destruction.
struct CCountedUser : TableUser {
  static int s_nDestroyed;
  CCountedUser(DWORD dwId, int nLookOn) {
    m_dwUserId = dwId;
    m_nLookOn = nLookOn;
  }
  // TableUser's destructor is virtual, so a delete through a TableUser pointer, as the maps and
  // chair slots hold it, is counted here too.
  ~CCountedUser() override { s_nDestroyed++; }
};
int CCountedUser::s_nDestroyed = 0;

// Gives each test a fresh four-chair table driven by a fake clock and a fake random source, so the
// test picks the ticks and draws. Tests set and read the members directly.
class TableFixture : public ::testing::Test {
 protected:
  TableFixture() : m_logic(7, 12, 1, 4, 0, 0, 3) {
    m_logic.SetClock(&m_clock);
    m_logic.SetRandom(&m_random);
    // The counter is static and would carry over from one test to the next.
    CCountedUser::s_nDestroyed = 0;
  }
  // Seats a player in a chair, or adds a looker-on of that chair.
  TableUser* AddUser(DWORD dwId, int nChair, bool bLookOn) {
    CCountedUser* pUser = new CCountedUser(dwId, bLookOn ? 1 : 0);
    // One record is reachable from two places, the user map and either a chair slot or a look-on
    // map. A removal has to clear both, or a destroyed record stays reachable.
    m_logic.m_mapUsers[dwId] = pUser;
    if (bLookOn)
      m_logic.m_amapLookOn[nChair][dwId] = pUser;
    else
      m_logic.m_apPlayers[nChair] = pUser;
    return pUser;
  }
  // Both fakes stand before m_logic, which is given their addresses. Members are destroyed in
  // reverse order, so the fakes outlive the logic.
  CFakeClock m_clock;
  CFakeRandom m_random;
  CGameLogic m_logic;
};

}  // namespace

TEST_F(TableFixture, TurnOrderRunsDownTheChairNumbers) {
  std::vector<int> next, prev;
  for (int c = 0, n = 0; n < 5; n++, c = m_logic.GetNextChair(c)) next.push_back(c);
  for (int c = 0, n = 0; n < 5; n++, c = m_logic.GetPrevChair(c)) prev.push_back(c);
  EXPECT_EQ((std::vector<int>{0, 3, 2, 1, 0}), next);
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 0}), prev);
}

TEST_F(TableFixture, ActiveChairAddsThinkingTimeAcrossTheTickWrap) {
  m_clock.m_dwNow = 0xFFFFF000u;
  m_logic.SetActiveChair(2);
  EXPECT_EQ(0xFFFFF000u, m_logic.m_dwTurnStartTick);
  m_clock.m_dwNow = 0x00000800u;  // 0x1800 ms later, past the wrap
  m_logic.SetActiveChair(2);      // same chair: no clock changes
  EXPECT_EQ(0u, m_logic.m_adwThinkingTime[2]);
  EXPECT_EQ(0xFFFFF000u, m_logic.m_dwTurnTick);
  // Passing the turn on charges the old chair: 0x00000800 - 0xFFFFF000 in unsigned 32-bit
  // arithmetic is 0x1800, or 6144 ms. Timing for chair 1 then starts at 0x800.
  m_logic.SetActiveChair(1);
  EXPECT_EQ(0x1800u, m_logic.m_adwThinkingTime[2]);
  EXPECT_EQ(0x800u, m_logic.m_dwTurnStartTick);
  // Without a turn start tick the old chair is not charged.
  m_logic.m_dwTurnStartTick = 0;
  m_clock.m_dwNow += 5000;
  m_logic.SetActiveChair(3);
  EXPECT_EQ(0u, m_logic.m_adwThinkingTime[1]);
}

TEST_F(TableFixture, TimeoutsSurviveTheTickWrapAndHugeSettings) {
  m_clock.m_dwNow = 0xFFFFFF00u;
  m_logic.SetActiveChair(1);
  m_clock.m_dwNow = 0x00001000u;  // 4352 ms later
  // 4352 ms lies between 4000 and 5000, so a limit of 5 seconds has not run out and one of 4
  // seconds has.
  EXPECT_EQ(0, m_logic.GetTimedOutChair(0, 5));
  EXPECT_EQ(1, m_logic.GetTimedOutChair(0, 4));
  EXPECT_EQ(0, m_logic.GetTimedOutChair(0, INT_MAX));  // no overflow of seconds x 1000
  EXPECT_EQ(1, m_logic.GetTimedOutChair(0, -5));       // negative counts as no wait
  m_logic.m_dwRoundStartTick = 0xFFFFFF00u;
  EXPECT_TRUE(m_logic.IsRoundYoungerThan(5));
  EXPECT_FALSE(m_logic.IsRoundYoungerThan(4));
  EXPECT_FALSE(m_logic.IsRoundYoungerThan(0));
}

TEST_F(TableFixture, ChairEventRecentOnlyBeforeTheFirstRound) {
  // A recent event needs this host value, round 0, no playing status, a stamp other than 0 and a
  // valid chair. The test breaks one condition at a time and restores it, so each FALSE has a
  // single cause.
  m_logic.m_anHostValues[2] = 1;
  m_logic.m_adwChairStamp[1] = 0xFFFFF000u;
  m_clock.m_dwNow = 0x00000400u;  // 5 s after the stamp, past the wrap
  // The exact gap is 0x1400, or 5120 ms: inside 6 seconds but not inside 5.
  EXPECT_TRUE(m_logic.IsChairEventRecent(1, 6));
  EXPECT_FALSE(m_logic.IsChairEventRecent(1, 5));
  EXPECT_FALSE(m_logic.IsChairEventRecent(0, 6));   // no stamp
  EXPECT_FALSE(m_logic.IsChairEventRecent(99, 6));  // out of range
  m_logic.m_nRound = 1;
  EXPECT_FALSE(m_logic.IsChairEventRecent(1, 6));
  m_logic.m_nRound = 0;
  m_logic.SetPlayingStatus();
  EXPECT_FALSE(m_logic.IsChairEventRecent(1, 6));
  m_logic.SetStatus(0);
  m_logic.m_anHostValues[2] = 0;
  EXPECT_FALSE(m_logic.IsChairEventRecent(1, 6));
}

TEST_F(TableFixture, RemovePlayerOfALookerOnAnswersMinusOneButDropsTheRecord) {
  AddUser(50, 1, true);
  EXPECT_TRUE(m_logic.IsLookOn(50));
  EXPECT_FALSE(m_logic.IsPlayer(50));
  // The result is the chair the user sat in, and a looker-on has none. So -1 does not mean that
  // nothing happened: TRUE still destroys the record.
  EXPECT_EQ(-1, m_logic.RemovePlayer(50, TRUE));
  EXPECT_EQ(1, CCountedUser::s_nDestroyed);
  EXPECT_FALSE(m_logic.HasUsers());
  // The destroyed record is not left behind in the look-on map.
  EXPECT_TRUE(m_logic.m_amapLookOn[1].empty());
}

TEST_F(TableFixture, RemovePlayerClearsTheChair) {
  TableUser* pUser = AddUser(10, 2, false);
  // A cleared chair has team -1, so 0 is set first to make the change visible. The relief refund
  // has to outlive the player.
  m_logic.m_anTeam[2] = 0;
  m_logic.m_anReliefRefund[2] = 33;
  EXPECT_EQ(1, m_logic.GetSeatedCount());
  EXPECT_EQ(2, m_logic.RemovePlayer(10, FALSE));
  EXPECT_EQ(0, CCountedUser::s_nDestroyed);  // without bDelete the host keeps the record
  EXPECT_EQ(nullptr, m_logic.m_apPlayers[2]);
  EXPECT_EQ(-1, m_logic.m_anTeam[2]);
  EXPECT_EQ(33, m_logic.m_anReliefRefund[2]);
  EXPECT_EQ(0, m_logic.GetSeatedCount());
  EXPECT_FALSE(m_logic.HasUsers());
  // RemovePlayer with FALSE took the record out of the map and the chair without destroying it, so
  // freeing it is up to the caller.
  delete pUser;
}

TEST_F(TableFixture, RemoveLookOnLeavesPlayersSeated) {
  TableUser* pPlayer = AddUser(10, 0, false);
  AddUser(20, 0, true);
  // User 10 sits in chair 0 as a player, so there is no look-on entry to remove and the record
  // must live on.
  m_logic.RemoveLookOn(10, 0);
  EXPECT_EQ(pPlayer, m_logic.m_apPlayers[0]);
  EXPECT_TRUE(m_logic.IsPlayer(10));
  EXPECT_EQ(0, CCountedUser::s_nDestroyed);
  m_logic.RemoveLookOn(20, 0);
  EXPECT_EQ(1, CCountedUser::s_nDestroyed);
  EXPECT_FALSE(m_logic.IsLookOn(20));
  EXPECT_TRUE(m_logic.m_amapLookOn[0].empty());
  m_logic.RemoveLookOn(20, 9);  // a chair out of range is ignored
}

TEST_F(TableFixture, RemoveUserWithDeleteClearsItsChairSlot) {
  AddUser(10, 3, false);
  // The same record now hangs in three places: the user map, chair 3 and the look-on map of chair
  // 1. RemoveUser must clear them all but destroy the record once.
  m_logic.m_amapLookOn[1][10] = m_logic.m_apPlayers[3];
  m_logic.RemoveUser(10, TRUE);
  EXPECT_EQ(1, CCountedUser::s_nDestroyed);
  EXPECT_EQ(nullptr, m_logic.m_apPlayers[3]);
  EXPECT_TRUE(m_logic.m_amapLookOn[1].empty());
  EXPECT_EQ(0, m_logic.GetSeatedCount());
  EXPECT_EQ(0, m_logic.GetUserSeedB(10));
}

TEST_F(TableFixture, FullResetDestroysEveryUser) {
  AddUser(1, 0, false);
  AddUser(2, 1, false);
  AddUser(3, 1, true);
  m_logic.m_mapUsers[1]->m_nSeedB = 77;
  EXPECT_EQ(77, m_logic.GetUserSeedB(1));
  m_logic.ResetAll();
  EXPECT_EQ(3, CCountedUser::s_nDestroyed);
  EXPECT_FALSE(m_logic.HasUsers());
  EXPECT_EQ(nullptr, m_logic.m_apPlayers[0]);
  EXPECT_TRUE(m_logic.m_amapLookOn[1].empty());
}

TEST_F(TableFixture, TeamsCountAndWalk) {
  // chair: 0 1 2 3 with teams 0, -1, 0, 1
  m_logic.m_anTeam[0] = 0;
  m_logic.m_anTeam[1] = -1;
  m_logic.m_anTeam[2] = 0;
  m_logic.m_anTeam[3] = 1;
  // Team -1 means no team and is not counted, which leaves teams 0 and 1.
  EXPECT_EQ(2, m_logic.GetTeamCount());
  EXPECT_EQ(2, m_logic.GetTeamSize(0));
  EXPECT_EQ(0, m_logic.GetTeamSize(8));
  EXPECT_EQ(1, m_logic.GetOtherTeamSize(0));  // the chair without a team does not count
  // The walk goes down the chair numbers like GetNextChair. From chair 0 it meets chair 3 of team
  // 1 first; from chair 2 it meets chair 1, whose -1 also differs from team 0.
  EXPECT_EQ(3, m_logic.GetNextOpponent(0, 0));
  EXPECT_EQ(1, m_logic.GetNextOpponent(2, 0));  // ... but is an opponent on the walk
  EXPECT_EQ(2, m_logic.GetNextTeammate(0, 0));
  // Chair 3 is alone in team 1, and the starting chair is not reported as its own teammate.
  EXPECT_EQ(-1, m_logic.GetNextTeammate(3, 1));
  EXPECT_EQ(-1, m_logic.GetNextTeammate(10, 0));  // a chair out of range ends at once
  EXPECT_EQ(4, m_logic.SetupTeams());
  EXPECT_EQ(3, m_logic.m_anTeam[3]);
  // Equal first arguments give the third one negated, here -5; different ones give a plain 1, not
  // 5.
  EXPECT_EQ(-5, m_logic.GetTeamRelation(1, 1, 5));
  EXPECT_EQ(1, m_logic.GetTeamRelation(1, 3, 5));
}

TEST_F(TableFixture, RoundResetKeepsChairsAndTeams) {
  m_logic.m_nBanker = 3;
  m_logic.m_nRound = 4;
  m_logic.m_anTeam[1] = 1;
  m_logic.m_adwChairOption[1] = 0x4;
  m_logic.SetPlayingStatus();
  m_clock.m_dwNow = 4242;
  EXPECT_EQ(4242u, m_logic.ResetRoundData());
  EXPECT_EQ(0, m_logic.m_nBanker);
  EXPECT_EQ(0, m_logic.m_nRound);
  EXPECT_EQ(1, m_logic.m_anTeam[1]);
  EXPECT_EQ(0x4u, m_logic.m_adwChairOption[1]);
  EXPECT_TRUE(m_logic.IsRoundIdle());
  EXPECT_EQ(-1, m_logic.GetActiveChair());
}

TEST_F(TableFixture, ChairArgumentsOutOfRangeAreRefused) {
  EXPECT_EQ(0, m_logic.ClearChair(8));
  EXPECT_EQ(0, m_logic.ClearChair(-1));
  EXPECT_EQ(0, m_logic.TakeChairQuota(-1));
  EXPECT_EQ(0, m_logic.TakeChairQuota(8));
  EXPECT_EQ(4, m_logic.SetChairReady(4));  // not a chair of this table: no state change
  EXPECT_EQ(0u, m_logic.m_adwChairState[3]);
  // Chair 1 has a quota of three here, so the fourth take gets 0.
  for (int i = 0; i < 3; i++) EXPECT_EQ(1, m_logic.TakeChairQuota(1));
  EXPECT_EQ(0, m_logic.TakeChairQuota(1));
  // A chair count above the arrays is held to 8.
  CGameLogic wide(1, 1, 1, 12, 0, 0, 0);
  EXPECT_EQ(8, wide.m_nChairs);
}

TEST_F(TableFixture, StatusAndOptionTests) {
  EXPECT_EQ(0x5u, m_logic.AddStatus(0x5));
  EXPECT_EQ(0x4u, m_logic.RemoveStatus(0x1));
  m_clock.m_dwNow = 9000;
  m_logic.TouchStatus();
  EXPECT_EQ(9000u, m_logic.m_dwStatusTick);
  EXPECT_EQ(0x1004u, m_logic.SetStatusFlag1000());

  for (int i = 0; i < 4; i++) m_logic.m_adwChairOption[i] = 0x4;
  EXPECT_FALSE(m_logic.NotAllChairsOption4());
  // This is an assignment, so chair 3 loses 0x4 as it gains 0x100000. One chair without 0x4 is
  // enough for NotAllChairsOption4.
  m_logic.m_adwChairOption[3] = 0x100000;
  EXPECT_TRUE(m_logic.NotAllChairsOption4());
  EXPECT_TRUE(m_logic.AnyChairOption100000());
  m_logic.m_adwChairOption[3] = 0;
  EXPECT_FALSE(m_logic.AnyChairOption100000());
  // The table's own option word counts as well: 0x1000000 there gives TRUE although no chair has
  // 0x100000 any more.
  m_logic.m_dwOption = 0x1000000;
  EXPECT_TRUE(m_logic.AnyChairOption100000());
  m_logic.m_adwChairOption[5] = 0x400;  // beyond the table's chairs
  EXPECT_FALSE(m_logic.AnyChairOption400());

  const DWORD none[1] = {0};
  // With a count of 0 the "all" test is true and the "any" test is false.
  EXPECT_EQ(1, AllHaveBits(none, 0, 0x2));
  EXPECT_EQ(0, AnyHasBits(none, 0, 0x2));
  const DWORD words[3] = {0x6, 0x4006, 0x2};
  EXPECT_EQ(1, AllHaveBit2(words, 3));
  EXPECT_EQ(0, AllHaveBit4(words, 3));
  EXPECT_EQ(0, AllHaveBit4000(words, 3));
  EXPECT_EQ(1, AnyHasBits(words, 3, 0x4004));
}

TEST(TableHelpers, ElapsedAndRandomDraws) {
  int nSeconds = -1, nMinutes = -1;
  // A start tick of 0 means not started: the result is 0 and both outputs are cleared, which the
  // -1 start values make visible.
  EXPECT_EQ(0, GetElapsed(0, 5000, &nSeconds, &nMinutes, 100));
  EXPECT_EQ(0, nSeconds);
  // The start lies 1000 ms before the wrap, so 1000 + 125000 ms make 126 s, and 126 / 60 gives 2
  // whole minutes.
  EXPECT_EQ(1, GetElapsed(0xFFFFFC18u, 125000, &nSeconds, &nMinutes, 1000));  // wrap
  EXPECT_EQ(126, nSeconds);
  EXPECT_EQ(2, nMinutes);
  // 199 s is over the cap of 100. The time drops to 0 instead of being held at 100, yet the call
  // still returns 1.
  EXPECT_EQ(1, GetElapsed(1000, 200000, &nSeconds, &nMinutes, 100));
  EXPECT_EQ(0, nSeconds);  // above the cap

  CFakeRandom random;
  // Starting from 0 1 2 3 4, the four swaps give 0 1 2 4 3, then 4 1 2 0 3, then 4 2 1 0 3 and
  // last 2 4 1 0 3.
  random.m_words = {3, 0, 1, 0};
  int anOrder[5];
  EXPECT_EQ(1, RandomPermutation(anOrder, 5, &random));
  // Fisher-Yates from the top: index 4 swaps with 3, 3 with 0, 2 with 1, 1 with 0.
  EXPECT_EQ((std::vector<int>{2, 4, 1, 0, 3}), std::vector<int>(anOrder, anOrder + 5));
  // A word of 5 gives a six and 12 gives a one, which fits word % 6 + 1. The read position must go
  // back to 0 for the new words to be used from the start.
  random.m_words = {5, 12};
  random.m_nNext = 0;
  int nA = 0, nB = 0;
  ThrowDicePair(&nA, &nB, &random);
  EXPECT_EQ(6, nA);
  EXPECT_EQ(1, nB);

  // The system source draws every index in range and keeps permutations complete.
  int anSeen[216] = {0};
  int anDeck[216];
  RandomPermutation(anDeck, 216);
  for (int i = 0; i < 216; i++) anSeen[anDeck[i]]++;
  for (int i = 0; i < 216; i++) EXPECT_EQ(1, anSeen[i]);
  for (int i = 0; i < 200; i++) {
    int n = RandomIndex(4);
    EXPECT_TRUE(n >= 0 && n < 4);
  }
}

TEST(RulesClasses, FreshCalculatorState) {
  CRulesCalculator calc;
  EXPECT_EQ(-1, calc.m_nCallChair);
  for (int i = 0; i < MAX_CHAIRS; i++) EXPECT_EQ(-1, calc.m_anPlayChair[i]);
  EXPECT_EQ(1, calc.m_nTrickMultiplier);
  EXPECT_EQ(0, calc.m_nDeckCount);
  EXPECT_EQ(100, calc.m_nCurrentBid);
  EXPECT_EQ(-1, calc.m_nDealStartChair);
  EXPECT_EQ(-1, calc.m_nTurnUpCard);
  EXPECT_EQ(2, calc.m_nLowestLevel);
  EXPECT_EQ(13, calc.m_nHighestLevel);
  EXPECT_EQ(2, calc.m_anTractorTable[2]);
  EXPECT_EQ(2, calc.m_anTractorTable[3]);
  EXPECT_EQ(0, calc.m_anTractorTable[4]);
  // The calculator's option word: strengthen but not change a call, levels wrap past the ace.
  for (DWORD dwBit : {0x1u, 0x2u, 0x4u, 0x10u, 0x4000u}) EXPECT_EQ(0u, calc.m_dwOption & dwBit);
  EXPECT_EQ(0x184E8u, calc.m_dwOption);
}

TEST(RulesClasses, LastTwoParametersAreIgnoredByThisGame) {
  const int anTractors[16] = {0, 0, 2, 2};
  // The last two arguments, 5 and 14, differ from the levels 2 and 13 expected below, so the
  // checks would notice if they were used.
  CVornLogic logic(1, 1, 1, 4, 0, 0, 3, 216, 4, 54, 0, 59, 14, 17, anTractors, 30, 4, 2, 400, 0,
                   100, 5, 30, 80, 160, 5, 14);
  EXPECT_EQ(2, logic.m_nLowestLevel);
  EXPECT_EQ(13, logic.m_nHighestLevel);
  // Opposite chairs are partners; round 1 draws the banker, later rounds keep it.
  EXPECT_EQ(2, logic.SetupTeams());
  EXPECT_EQ((std::vector<int>{0, 1, 0, 1}), std::vector<int>(logic.m_anTeam, logic.m_anTeam + 4));
  EXPECT_TRUE(logic.IsSameTeam(1, 3));
  EXPECT_FALSE(logic.IsSameTeam(0, 1));
  CFakeRandom random;
  // 6 % 4 chairs = 2, the banker drawn in round 1.
  random.m_words = {6};
  logic.SetRandom(&random);
  logic.m_nRound = 1;
  EXPECT_EQ(2, logic.ChooseBanker());
  logic.m_nRound = 2;
  logic.m_nBanker = 3;
  EXPECT_EQ(3, logic.ChooseBanker());
}

TEST(RulesClasses, RoundResetClearsScoreHistory) {
  CRulesCalculator calc;
  calc.m_aanScoreHistory[2][50] = 9;
  calc.m_anTableCounters[1] = 4;
  calc.m_nTrickMultiplier = 3;
  calc.ResetRoundData();
  EXPECT_EQ(0, calc.m_aanScoreHistory[2][50]);
  EXPECT_EQ(0, calc.m_anTableCounters[1]);
  // ResetRoundData has just cleared the history, so it is filled again to show that
  // ResetData(FALSE) leaves it alone.
  calc.m_aanScoreHistory[2][50] = 9;
  calc.ResetData(FALSE);  // a round reset between rounds keeps the history
  EXPECT_EQ(9, calc.m_aanScoreHistory[2][50]);
  EXPECT_EQ(1, calc.m_nTrickMultiplier);
}

TEST(RulesClasses, RoundWaitsComeFromTheRulesIni) {
  // An absolute path: the profile calls look for a bare name in the Windows folder.
  const char* pszDir = getenv("VORN_BINARY_DIR");
  ASSERT_NE(nullptr, pszDir);
  std::string path = std::string(pszDir) + "/rules_core_waits.ini";
#ifdef _WIN32
  char szFull[MAX_PATH];
  ASSERT_NE(0u, GetFullPathNameA(path.c_str(), MAX_PATH, szFull, NULL));
  path = szFull;
#endif
  const char* szPath = path.c_str();
  FILE* f = fopen(szPath, "w");
  ASSERT_NE(nullptr, f);
  // Each wait has its own section, keyed by table id. Key 18 belongs to another table and must not
  // be picked up for table 17.
  fputs("[ThrowWait]\n17=45\n[EntrustWait]\n17=-3\n[CallWait]\n17=99999999\n18=8\n", f);
  // The file is closed before the waits are read, because buffered text may not have reached it
  // earlier.
  fclose(f);
  CRulesCalculator calc;
  calc.ReadRoundWaits();  // no file named: the defaults
  EXPECT_EQ(30, calc.m_nThrowWait);
  calc.m_nTableId = 17;
  snprintf(calc.m_szRulesIni, sizeof(calc.m_szRulesIni), "%s", szPath);
  calc.ReadRoundWaits();
  struct Row {
    int nGot, nWant;
  } rows[] = {{calc.m_nThrowWait, 45},
              {calc.m_nEntrustWait, 2},   // negative: default
              {calc.m_nCallWait, 5},      // would overflow x 1000: default
              {calc.m_nBottomWait, 30}};  // missing: default
  for (const Row& r : rows) EXPECT_EQ(r.nWant, r.nGot);
  remove(szPath);
}

TEST(RulesClasses, PrepareRoundReadsWaitsAndDealsTheFirstRound) {
  const char* pszDir = getenv("VORN_BINARY_DIR");
  ASSERT_NE(nullptr, pszDir);
  std::string path = std::string(pszDir) + "/rules_core_prepare.ini";
#ifdef _WIN32
  char szFull[MAX_PATH];
  ASSERT_NE(0u, GetFullPathNameA(path.c_str(), MAX_PATH, szFull, NULL));
  path = szFull;
#endif
  FILE* f = fopen(path.c_str(), "w");
  ASSERT_NE(nullptr, f);
  fputs("[BottomWait]\n3=12\n", f);
  fclose(f);

  CRulesCalculator logic;
  CFakeRandom random;
  random.m_words = {1};
  logic.SetRandom(&random);
  logic.m_nTableId = 3;
  snprintf(logic.m_szRulesIni, sizeof(logic.m_szRulesIni), "%s", path.c_str());
  logic.m_nRound = 1;
  // Starts at 0 so that the 3 expected after PrepareRound shows that the round setup chose the
  // suit.
  logic.m_nTrumpSuit = 0;
  EXPECT_EQ(1, logic.PrepareRound());
  EXPECT_EQ(12, logic.m_nBottomWait);
  EXPECT_EQ(30, logic.m_nThrowWait);
  EXPECT_EQ(3, logic.m_nTrumpSuit);
  EXPECT_EQ(2, logic.m_nLevel);
  EXPECT_EQ(1, logic.m_nBanker);  // round 1: drawn from the random source
  EXPECT_EQ(1, logic.m_nDealStartChair);
  EXPECT_TRUE(logic.CheckDeck());
  // 4 x 54 = 216 cards, so the whole deck is dealt out.
  for (int c = 0; c < 4; c++) EXPECT_EQ(54, logic.GetHandCount(c)) << "chair " << c;
  remove(path.c_str());
}
