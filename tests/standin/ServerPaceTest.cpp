// The bots' pace at the stand-in table, on a clock the test drives: when the bots call during
// the deal, and how long a finished trick stays before the next lead. The table is stepped to
// each moment it asks for (GetWaitMs), so every time seen is the one the table scheduled.
#include <gtest/gtest.h>

#include "ServerTestUtil.h"

#include <algorithm>
#include <vector>

using namespace server_test;

namespace {

struct TimedNote {
  DWORD dwAt;
  DWORD dwId;
  std::vector<BYTE> payload;
  int Word(int nOffset) const { return (int)ReadLe32(payload.data() + nOffset); }
};

// Records what the table sends, with the test clock's time.
class CTimedOutput : public ITableOutput {
public:
  void Notify(int, DWORD dwId, const void* p, int n) override {
    const BYTE* pBytes = (const BYTE*)p;
    m_notes.push_back({m_dwNow, dwId, std::vector<BYTE>(pBytes, pBytes + n)});
  }
  DWORD m_dwNow = 0;
  std::vector<TimedNote> m_notes;
};

const DWORD kStart = 5000;
const int kPerson = 1001;

// Steps the table to its next moment, at most to dwUntil, until bDone says so.
template <class Done>
void RunTable(CServerTable& table, CTimedOutput& out, DWORD dwUntil, Done bDone) {
  while ((int)(out.m_dwNow - dwUntil) < 0 && !bDone()) {
    int nWait = table.GetWaitMs(out.m_dwNow);
    DWORD dwStep = nWait > 0 ? (DWORD)nWait : 1;
    out.m_dwNow += std::min(dwStep, dwUntil - out.m_dwNow);
    table.OnTick(out.m_dwNow);
  }
}

ServerConfig PersonPace(DWORD dwSeed) {
  ServerConfig config = FastConfig(1);
  config.dwSeed = dwSeed;
  config.nClockSeconds = 30;
  config.nBotDelayMs = 800;
  config.nDealMs = 22000;
  config.nTrickPauseMs = 2000;
  config.nCallSharePercent = 40;
  return config;
}

// One person in chair 0 readies at kStart; the bots in chairs 1 to 3 call during the deal.
TEST(ServerPace, BotsCallDuringTheDealAtSeededMoments) {
  int nBotCalls = 0;
  std::vector<DWORD> moments;
  for (DWORD dwSeed = 1; dwSeed <= 4; ++dwSeed) {
    ServerConfig config = PersonPace(dwSeed);
    CTimedOutput out;
    CServerTable table(config, &out, NULL);
    out.m_dwNow = kStart;
    table.OnTick(kStart);
    ServerReply reply;
    std::vector<BYTE> enter = EnterBody(kPerson, 0), ready = MakeHeadBody(kPerson, 0);
    table.OnRequest(1, REQUEST_ENTER_GAME, enter.data(), (int)enter.size(), reply);
    table.OnRequest(1, REQUEST_READY, ready.data(), (int)ready.size(), reply);
    ASSERT_EQ(PHASE_CALLING, table.GetPhase());

    // The deal runs; the person does not answer.
    DWORD dwDealEnd = kStart + config.nBotDelayMs + config.nDealMs;
    RunTable(table, out, dwDealEnd + 1, [] { return false; });
    CVornLogic& logic = table.GetLogic();
    for (int c = 1; c < 4; ++c) {
      DWORD dwAt = table.GetBotCallTime(c);
      EXPECT_GE(dwAt, 800u + 22000u * 40 / 100) << "a bot waits for a share of the deal";
      EXPECT_LE(dwAt, 800u + 22000u);
      moments.push_back(dwAt);
    }
    for (const TimedNote& note : out.m_notes) {
      if (note.dwId == NOTE_CALL_ENDED) ADD_FAILURE() << "the calling ended without the person";
      if (note.dwId != NOTE_TRUMP_CALLED) continue;
      int nChair = note.Word(4), nCard = note.Word(8), nCount = note.Word(20);
      ASSERT_TRUE(nChair >= 1 && nChair <= 3);
      ++nBotCalls;
      DWORD dwElapsed = note.dwAt - kStart;
      EXPECT_EQ(table.GetBotCallTime(nChair), dwElapsed) << "a bot calls at its moment";
      // The called cards were dealt by then: the rules' time check of a person's call holds.
      int nWalked = 0, nFound = 0;
      for (int id : logic.m_aanDealtHand[nChair]) {
        ++nWalked;
        if (id < SUITED_CARDS && GetCardSuit(id) == GetCardSuit(nCard) &&
            GetCardRank(id) == logic.m_nLevel && ++nFound == nCount)
          break;
      }
      ASSERT_EQ(nCount, nFound);
      EXPECT_GE(dwElapsed + 200, 400u * (DWORD)nWalked) << "chair " << nChair;
    }
    EXPECT_EQ(PHASE_CALLING, table.GetPhase()) << "the person may still call";

    // The person passes: the calling ends at once.
    std::vector<BYTE> pass = CallBody(kPerson, 0, 0, 0);
    table.OnRequest(1, REQ_CALL_TRUMP, pass.data(), (int)pass.size(), reply);
    EXPECT_EQ(PHASE_PLAYING, table.GetPhase());

    // The same seed draws the same moments.
    CTimedOutput again;
    CServerTable twin(config, &again, NULL);
    twin.OnTick(kStart);
    twin.OnRequest(1, REQUEST_ENTER_GAME, enter.data(), (int)enter.size(), reply);
    twin.OnRequest(1, REQUEST_READY, ready.data(), (int)ready.size(), reply);
    for (int c = 1; c < 4; ++c) EXPECT_EQ(table.GetBotCallTime(c), twin.GetBotCallTime(c));
  }
  EXPECT_GT(nBotCalls, 0) << "the bots called in some of the deals";
  std::sort(moments.begin(), moments.end());
  EXPECT_LT(moments.front() + 1000, moments.back()) << "the moments are spread over the deal";
}

// Four bots and a looker-on: the gap between two plays is the bots' thinking time, and after a
// finished trick the trick pause when that is longer.
TEST(ServerPace, FinishedTrickStaysBeforeTheNextLead) {
  struct Row {
    int nBotMs, nTrickMs;
    DWORD dwFollowGap, dwLeadGap;
  } aRows[] = {
      {800, 2000, 800, 2000},   // a person's pace
      {50, 0, 50, 50},          // the fast settings of the end-to-end tests
      {2500, 2000, 2500, 2500}, // a slow bot thinks longer than the pause
  };
  for (const Row& row : aRows) {
    ServerConfig config = FastConfig(0);
    config.nBotDelayMs = row.nBotMs;
    config.nTrickPauseMs = row.nTrickMs;
    CTimedOutput out;
    CServerTable table(config, &out, NULL);
    EnterGameBlock looker = {};
    looker.nUserId = kPerson;
    looker.nTableNo = 0;
    looker.nLookOn = 1;
    ServerReply reply;
    table.OnRequest(1, REQUEST_ENTER_GAME, (const BYTE*)&looker, sizeof(looker), reply);
    out.m_dwNow = kStart;
    table.OnTick(kStart);
    RunTable(table, out, kStart + 600000, [&] { return table.GetRoundsFinished() > 0; });
    ASSERT_EQ(1, table.GetRoundsFinished()) << row.nBotMs;

    int nPlays = 0, nLeads = 0;
    const TimedNote* pLast = NULL;
    for (const TimedNote& note : out.m_notes) {
      if (note.dwId != NOTE_PLAYED) continue;
      ++nPlays;
      if (pLast != NULL) {
        BOOL bLead = pLast->Word(12) != 0;
        nLeads += bLead;
        EXPECT_EQ(bLead ? row.dwLeadGap : row.dwFollowGap, note.dwAt - pLast->dwAt)
            << "play " << nPlays << " with bots of " << row.nBotMs << " ms";
      }
      pLast = &note;
    }
    EXPECT_EQ(0, nPlays % 4) << "whole tricks";
    EXPECT_GT(nLeads, 0);
  }
}

}  // namespace
