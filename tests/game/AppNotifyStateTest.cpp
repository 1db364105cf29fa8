// The game's notifications read into the game state and into the texts they show: the round's
// phases, the calls, the exit exchange, the ranking address and the game-over notice, with
// payloads that are short or carry more than their fields hold.
#include "game/GameNotifyState.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {
std::vector<BYTE> Payload(size_t n, std::initializer_list<std::pair<int, int32_t>> words) {
  std::vector<BYTE> p(n, 0);
  for (const auto& w : words) memcpy(&p.at(w.first), &w.second, 4);
  return p;
}
}  // namespace

TEST(AppNotifyState, GameIdsAreTheGamesAndOthersTheFrameworks) {
  for (DWORD id : {201160u, 211040u, 211080u, 211090u, 211300u, 211400u, 221050u, 221160u,
                   221170u, 221175u, 221200u, 225100u, 225105u, 225110u, 400006u, 400007u,
                   400100u, 400101u})
    EXPECT_TRUE(IsGameNotification(id)) << id;
  for (DWORD id : {211000u, 211010u, 211011u, 201210u, 211910u, 0u, 225101u})
    EXPECT_FALSE(IsGameNotification(id)) << id;
}

TEST(AppNotifyState, ARoundFromReadyThroughCallsToItsResult) {
  CGameInfo info;
  int nUser = 0, nChair = 0;
  std::vector<BYTE> ready = Payload(32, {{0, 5005}, {12, 3}});
  ASSERT_TRUE(ApplyPlayerReady(info, ready.data(), (int)ready.size(), &nUser, &nChair));
  EXPECT_EQ(info.GetStatus(), 4);
  EXPECT_EQ(nUser, 5005);
  EXPECT_EQ(nChair, 3);

  GameStartRecord start;
  memset(&start, 0, sizeof(start));
  start.nBanker = 2;
  start.nLevel = 4;
  start.nAutoPlayLimit = 4;
  std::vector<BYTE> startBytes((BYTE*)&start, (BYTE*)&start + sizeof(start));
  GameStartRecord copy;
  ASSERT_TRUE(ApplyRoundStart(info, startBytes.data(), (int)startBytes.size(), &copy));
  EXPECT_TRUE(info.IsRoundRunning());
  EXPECT_EQ(info.GetStatus(), 5);
  EXPECT_EQ(info.GetSavedBanker(), 2);
  EXPECT_EQ(copy.nLevel, 4);

  std::vector<BYTE> call = Payload(32, {{0, 5005}, {4, 1}, {8, 60}, {20, 2}});
  info.SetCallCard(17);
  info.SetCallExtra(3);
  ASSERT_TRUE(ApplyTrumpCalled(info, call.data(), (int)call.size()));
  EXPECT_EQ(info.GetCallCard(), -1);
  EXPECT_EQ(info.GetCallExtra(), -1);
  EXPECT_EQ(info.GetCallCount(), 2);
  EXPECT_EQ(info.GetCallChair(), 1);

  std::vector<BYTE> ended = Payload(32, {{0, 3}, {4, 1}, {8, 60}, {12, 1}, {20, 2}});
  ASSERT_TRUE(ApplyCallEnded(info, ended.data(), (int)ended.size()));
  EXPECT_EQ(info.GetStatus(), 0x101);
  EXPECT_EQ(info.GetBanker(), 3);
  EXPECT_EQ(info.GetSavedBanker(), 3);
  EXPECT_EQ(info.GetTrumpSuit(), 1);
  EXPECT_EQ(info.GetCallCard(), 60);
  EXPECT_EQ(info.GetCallChair(), 1);
  EXPECT_EQ(info.GetCallCount(), 2);

  ApplyPlayPhase(info);
  EXPECT_EQ(info.GetStatus(), 0x100);

  GameResultRecord result;
  memset(&result, 0, sizeof(result));
  result.nNextBanker = 1;
  std::vector<BYTE> resultBytes((BYTE*)&result, (BYTE*)&result + sizeof(result));
  GameResultRecord got;
  ASSERT_TRUE(ApplyRoundResult(info, resultBytes.data(), (int)resultBytes.size(), &got));
  EXPECT_FALSE(info.IsRoundRunning());
  EXPECT_EQ(got.nNextBanker, 1);
}

TEST(AppNotifyState, ACallPhaseWithoutCardsStoresACountOfOneInStateAndPayload) {
  CGameInfo info;
  std::vector<BYTE> ended = Payload(32, {{0, 2}, {4, 2}, {8, 208}, {12, 4}, {20, 0}});
  ASSERT_TRUE(ApplyCallEnded(info, ended.data(), (int)ended.size()));
  EXPECT_EQ(info.GetCallCount(), 1);
  int32_t nInPayload;
  memcpy(&nInPayload, &ended[20], 4);
  EXPECT_EQ(nInPayload, 1);  // the table view reads the corrected payload after us
}

TEST(AppNotifyState, ShortPayloadsAreDroppedAndLeaveTheStateAlone) {
  CGameInfo info;
  info.SetStatus(0x100);
  info.SetCallCount(3);
  std::vector<BYTE> p(23, 0);
  EXPECT_FALSE(ApplyPlayerReady(info, p.data(), 15, NULL, NULL));
  EXPECT_FALSE(ApplyTrumpCalled(info, p.data(), 23));
  EXPECT_FALSE(ApplyCallEnded(info, p.data(), 23));
  EXPECT_FALSE(ApplyCallEnded(info, NULL, 0));
  std::vector<BYTE> big(sizeof(GameResultRecord), 0);
  EXPECT_FALSE(ApplyRoundStart(info, big.data(), (int)sizeof(GameStartRecord) - 1, NULL));
  info.SetRoundRunning(TRUE);
  EXPECT_FALSE(ApplyRoundResult(info, big.data(), (int)sizeof(GameResultRecord) - 4, NULL));
  EXPECT_TRUE(info.IsRoundRunning());
  EXPECT_EQ(info.GetStatus(), 0x100);
  EXPECT_EQ(info.GetCallCount(), 3);
  int nWord = 7;
  EXPECT_FALSE(ReadNotifyWord(1, p.data(), 4, 4, &nWord));
  EXPECT_FALSE(ReadNotifyWord(1, p.data(), 8, -4, &nWord));
  // An offset near the top of the int range: its end must not wrap to a small number.
  EXPECT_FALSE(ReadNotifyWord(1, p.data(), 8, INT_MAX, &nWord));
  EXPECT_FALSE(ReadNotifyWord(1, p.data(), 8, INT_MAX - 3, &nWord));
  EXPECT_EQ(nWord, 7);
}

TEST(AppNotifyState, RankingAddressKeepsAtMost255Bytes) {
  struct {
    int nText;       // bytes of text after +32
    BOOL bNul;       // a NUL follows the text inside the payload
    size_t nKept;
  } cases[] = {{300, TRUE, 255}, {300, FALSE, 255}, {255, TRUE, 255}, {20, TRUE, 20},
               {20, FALSE, 20}, {0, TRUE, 0}};
  for (const auto& c : cases) {
    std::vector<BYTE> p(32 + c.nText + (c.bNul ? 1 : 0), 0);
    for (int i = 0; i < c.nText; ++i) p[32 + i] = (BYTE)('a' + i % 26);
    char sz[RANKING_ADDRESS_SIZE];
    memset(sz, 'x', sizeof(sz));
    ASSERT_TRUE(ReadRankingAddress(p.data(), (int)p.size(), sz) || c.nText == 0);
    EXPECT_EQ(strlen(sz), c.nKept) << c.nText;
    EXPECT_EQ(std::string(sz), std::string((const char*)&p[32], c.nKept));
  }
  char sz[RANKING_ADDRESS_SIZE] = "old";
  std::vector<BYTE> p(32, 0);
  EXPECT_FALSE(ReadRankingAddress(p.data(), 32, sz));
  EXPECT_STREQ(sz, "");
}

TEST(AppNotifyState, ExitRequestsAnswersAndTheirChatLines) {
  std::vector<BYTE> req = Payload(80, {{0, 4004}});
  memset(&req[16], 'r', 64);  // a reason without its NUL
  int nRequester = 0;
  char szReason[64];
  ASSERT_TRUE(ReadExitRequest(req.data(), 80, &nRequester, szReason));
  EXPECT_EQ(nRequester, 4004);
  EXPECT_EQ(std::string(szReason), std::string(63, 'r'));
  EXPECT_FALSE(ReadExitRequest(req.data(), 79, &nRequester, szReason));

  std::vector<BYTE> ans = Payload(40, {{0, 6006}, {16, 4004}, {20, 1}});
  int nAnswerer = 0;
  BOOL bAgreed = FALSE;
  ASSERT_TRUE(ReadExitAnswer(ans.data(), 40, &nAnswerer, &nRequester, &bAgreed));
  EXPECT_EQ(nAnswerer, 6006);
  EXPECT_EQ(nRequester, 4004);
  EXPECT_TRUE(bAgreed);
  EXPECT_FALSE(ReadExitAnswer(ans.data(), 23, &nAnswerer, &nRequester, &bAgreed));

  EXPECT_STREQ(MakeExitRequestLine("张三"), " <c=2906200>张三请求退出 \r\n");
  EXPECT_STREQ(MakeExitAnswerLine("李四", TRUE, "张三"),
               " <c=2906200>李四答应张三的退出请求 \r\n");
  EXPECT_STREQ(MakeExitAnswerLine("李四", FALSE, "张三"),
               " <c=2906200>李四拒绝张三的退出请求 \r\n");
}

TEST(AppNotifyState, GameOverTextShowsTheDeductionAsPositiveAmounts) {
  std::vector<BYTE> forced = Payload(28, {{4, 2}, {8, 1}, {20, -12}, {24, -300}});
  int nChair = -1;
  ASSERT_TRUE(ReadPlayerQuit(forced.data(), 28, &nChair));
  EXPECT_EQ(nChair, 2);
  EXPECT_STREQ(MakePlayerQuitText("王五", forced.data(), 28),
               "王五 已经强行退出，游戏结束。(扣除300两,12分)");
  std::vector<BYTE> left = Payload(28, {{4, 1}});
  EXPECT_STREQ(MakePlayerQuitText("王五", left.data(), 28), "王五 已经离开，游戏结束。");
  EXPECT_FALSE(ReadPlayerQuit(left.data(), 7, &nChair));
}

TEST(AppNotifyState, TakenOverChairAndTheClock) {
  struct {
    int nStatus, nChairPos, nClockPos;
    BOOL bPending;
    BOOL bIgnore, bStop, bReset;
  } cases[] = {
      {0x100, 2, 2, TRUE, FALSE, TRUE, TRUE},    // holds the clock, timer pending
      {0x100, 2, 2, FALSE, FALSE, FALSE, TRUE},  // no timer to stop
      {0x100, 1, 2, TRUE, FALSE, FALSE, TRUE},   // another chair: only the seconds
      {0x101, -1, -1, TRUE, FALSE, FALSE, TRUE}, // a chair out of range holds no clock
      {5, 2, 2, TRUE, TRUE, FALSE, FALSE},       // calling: nothing
  };
  for (const auto& c : cases) {
    TakenOverAction a = DecideTakenOver(c.nStatus, c.nChairPos, c.nClockPos, c.bPending);
    EXPECT_EQ(a.bIgnore, c.bIgnore);
    EXPECT_EQ(a.bStopTimer, c.bStop);
    EXPECT_EQ(a.bResetClock, c.bReset);
  }
}

namespace {

// A game state that a dropped notification must leave exactly as it was.
struct KeptState {
  explicit KeptState(CGameInfo& info) : m_info(info) {
    info.SetStatus(0x100);
    info.SetBanker(1);
    info.SetTrumpSuit(2);
    info.SetCallCard(60);
    info.SetCallChair(1);
    info.SetCallCount(2);
    info.SetCallExtra(-1);
    info.SetRoundRunning(TRUE);
    m_state = info.GetState();
  }
  bool Unchanged() const {
    return memcmp(&m_state, &m_info.GetState(), sizeof(m_state)) == 0 &&
           m_info.GetSavedBanker() == 1 && m_info.IsRoundRunning();
  }
  CGameInfo& m_info;
  GameStateRecord m_state;
};

template <class Record>
std::vector<BYTE> Bytes(const Record& r) {
  return std::vector<BYTE>((const BYTE*)&r, (const BYTE*)&r + sizeof(r));
}

}  // namespace

// 201160: the chair of the ready player is one of the four.
TEST(AppNotifyState, ReadyWithAChairOffTheTableIsDropped) {
  struct {
    int nChair;
    bool bApplied;
  } cases[] = {{0, true}, {3, true}, {4, false}, {-1, false}, {1000, false}, {INT_MIN, false}};
  for (const auto& c : cases) {
    CGameInfo info;
    KeptState kept(info);
    std::vector<BYTE> p = Payload(32, {{0, 5005}, {12, c.nChair}});
    int nUser = 0, nChair = -7;
    EXPECT_EQ(c.bApplied, !!ApplyPlayerReady(info, p.data(), (int)p.size(), &nUser, &nChair))
        << c.nChair;
    if (c.bApplied) {
      EXPECT_EQ(info.GetStatus(), 4);
      EXPECT_EQ(nChair, c.nChair);
    } else {
      EXPECT_TRUE(kept.Unchanged()) << c.nChair;
      EXPECT_EQ(nChair, -7) << c.nChair;
    }
  }
}

// 225100: a chair of the table calling with one to four copies of a card.
TEST(AppNotifyState, TrumpCallWithABadChairOrCountIsDropped) {
  struct {
    int nChair, nCount;
    bool bApplied;
  } cases[] = {{1, 2, true},   {3, 4, true},   {0, 1, true},    {4, 1, false},
               {-1, 1, false}, {99, 1, false}, {1, 5, false},   {1, -1, false},
               {1, INT_MAX, false}};
  for (const auto& c : cases) {
    CGameInfo info;
    KeptState kept(info);
    std::vector<BYTE> p = Payload(32, {{4, c.nChair}, {8, 60}, {20, c.nCount}});
    EXPECT_EQ(c.bApplied, !!ApplyTrumpCalled(info, p.data(), (int)p.size()))
        << c.nChair << " " << c.nCount;
    if (c.bApplied) {
      EXPECT_EQ(info.GetCallChair(), c.nChair);
    } else {
      EXPECT_TRUE(kept.Unchanged()) << c.nChair << " " << c.nCount;
    }
  }
}

// 225105: banker, winning chair (-1 nobody called), card (-1 none), trump suit 0-4 and the
// count; nothing of a bad one is applied, its payload not corrected either.
TEST(AppNotifyState, CallEndWithAValueOutOfRangeIsDroppedBeforeAnyOfItIsApplied) {
  struct {
    const char* pszName;
    int nBanker, nChair, nCard, nSuit, nCount;
    bool bApplied;
  } cases[] = {
      {"a call", 3, 1, 60, 1, 2, true},
      {"nobody called", 0, -1, -1, 2, 0, true},
      {"big jokers, no trump suit", 2, 2, 215, 4, 4, true},
      {"banker 1000", 1000, 1, 60, 1, 0, false},
      {"banker -1", -1, 1, 60, 1, 0, false},
      {"banker 4", 4, 1, 60, 1, 0, false},
      {"chair 4", 3, 4, 60, 1, 0, false},
      {"chair -2", 3, -2, 60, 1, 0, false},
      {"card 216", 3, 1, 216, 1, 0, false},
      {"card 9999", 3, 1, 9999, 1, 0, false},
      {"card -2", 3, 1, -2, 1, 0, false},
      {"suit 99", 3, 1, 60, 99, 0, false},
      {"suit 5", 3, 1, 60, 5, 0, false},
      {"suit -1", 3, 1, 60, -1, 0, false},
      {"count 5", 3, 1, 60, 1, 5, false},
      {"count -1", 3, 1, 60, 1, -1, false},
  };
  for (const auto& c : cases) {
    CGameInfo info;
    KeptState kept(info);
    std::vector<BYTE> p =
        Payload(32, {{0, c.nBanker}, {4, c.nChair}, {8, c.nCard}, {12, c.nSuit}, {20, c.nCount}});
    std::vector<BYTE> sent = p;
    EXPECT_EQ(c.bApplied, !!ApplyCallEnded(info, p.data(), (int)p.size())) << c.pszName;
    if (c.bApplied) {
      EXPECT_EQ(info.GetBanker(), c.nBanker) << c.pszName;
      EXPECT_EQ(info.GetTrumpSuit(), c.nSuit) << c.pszName;
      EXPECT_EQ(info.GetCallCard(), c.nCard) << c.pszName;
    } else {
      EXPECT_TRUE(kept.Unchanged()) << c.pszName;
      EXPECT_TRUE(p == sent) << c.pszName;
    }
  }
}

// 211040: the start record's chairs, trump suit and hand.
TEST(AppNotifyState, RoundStartWithAValueOutOfRangeIsDropped) {
  struct {
    const char* pszName;
    void (*pfnSpoil)(GameStartRecord&);
    bool bApplied;
  } cases[] = {
      {"as dealt", [](GameStartRecord&) {}, true},
      {"no active chair yet", [](GameStartRecord& r) { r.nActiveChair = -1; }, true},
      {"no trump suit", [](GameStartRecord& r) { r.nTrumpSuit = 4; }, true},
      {"round INT_MIN", [](GameStartRecord& r) { r.nRound = INT_MIN; }, false},
      {"banker 1000", [](GameStartRecord& r) { r.nBanker = 1000; }, false},
      {"banker -1", [](GameStartRecord& r) { r.nBanker = -1; }, false},
      {"active chair 4", [](GameStartRecord& r) { r.nActiveChair = 4; }, false},
      {"deal-start chair 7", [](GameStartRecord& r) { r.nDealStartChair = 7; }, false},
      {"first chair -2", [](GameStartRecord& r) { r.nFirstChair = -2; }, false},
      {"trump suit 99", [](GameStartRecord& r) { r.nTrumpSuit = 99; }, false},
      {"hand card 9999", [](GameStartRecord& r) { r.anHand[53] = 9999; }, false},
      {"hand card -2", [](GameStartRecord& r) { r.anHand[0] = -2; }, false},
  };
  for (const auto& c : cases) {
    GameStartRecord start;
    memset(&start, 0, sizeof(start));
    start.nBanker = 2;
    start.nActiveChair = 2;
    start.nLevel = 4;
    for (int i = 0; i < RECORD_HAND_CARDS; ++i) start.anHand[i] = i < 50 ? 4 * i : -1;
    c.pfnSpoil(start);
    std::vector<BYTE> p = Bytes(start);
    CGameInfo info;
    KeptState kept(info);
    info.SetRoundRunning(FALSE);
    EXPECT_EQ(c.bApplied, !!ApplyRoundStart(info, p.data(), (int)p.size(), NULL)) << c.pszName;
    EXPECT_EQ(c.bApplied, !!info.IsRoundRunning()) << c.pszName;
    if (!c.bApplied) {
      info.SetRoundRunning(TRUE);
      EXPECT_TRUE(kept.Unchanged()) << c.pszName;
    }
  }
}

// 211080: the next banker becomes the table's banker.
TEST(AppNotifyState, RoundResultNamingANextBankerOffTheTableIsDropped) {
  struct {
    int nNextBanker;
    bool bApplied;
  } cases[] = {{0, true}, {3, true}, {4, false}, {-1, false}, {1000, false}};
  for (const auto& c : cases) {
    GameResultRecord result;
    memset(&result, 0, sizeof(result));
    result.nNextBanker = c.nNextBanker;
    std::vector<BYTE> p = Bytes(result);
    CGameInfo info;
    KeptState kept(info);
    EXPECT_EQ(c.bApplied, !!ApplyRoundResult(info, p.data(), (int)p.size(), NULL))
        << c.nNextBanker;
    EXPECT_EQ(c.bApplied, !info.IsRoundRunning()) << c.nNextBanker;
  }
}

// The running game's state as the enter and game-state replies carry it.
TEST(AppNotifyState, GameStateRecordsOutOfRangeAreRefused) {
  struct {
    const char* pszName;
    void (*pfnSpoil)(GameStateRecord&);
    bool bAccepted;
  } cases[] = {
      {"a fresh table", [](GameStateRecord&) {}, true},
      {"nobody called yet", [](GameStateRecord& r) { r.nCallChair = -1; r.nCallCard = 220; }, true},
      {"full hands and all points", [](GameStateRecord& r) {
         for (int c = 0; c < 4; ++c) r.anHandCount[c] = 54;
         r.anPoints[2] = 400;
       }, true},
      {"a trick of two plays", [](GameStateRecord& r) {
         r.nTrickPlays = 2;
         r.anTrickChair[0] = 3;
         r.anTrickChair[1] = 0;
         r.anTrickCards[1][0] = 215;
       }, true},
      {"hand count INT_MAX", [](GameStateRecord& r) { r.anHandCount[1] = INT_MAX; }, false},
      {"hand count 55", [](GameStateRecord& r) { r.anHandCount[3] = 55; }, false},
      {"hand count -1", [](GameStateRecord& r) { r.anHandCount[0] = -1; }, false},
      {"points INT_MIN", [](GameStateRecord& r) { r.anPoints[0] = INT_MIN; }, false},
      {"points 401", [](GameStateRecord& r) { r.anPoints[3] = 401; }, false},
      {"round -1", [](GameStateRecord& r) { r.nRound = -1; }, false},
      {"banker 1000", [](GameStateRecord& r) { r.nBanker = 1000; }, false},
      {"active chair 4", [](GameStateRecord& r) { r.nActiveChair = 4; }, false},
      {"trump suit 99", [](GameStateRecord& r) { r.nTrumpSuit = 99; }, false},
      {"call chair 8", [](GameStateRecord& r) { r.nCallChair = 8; }, false},
      {"call count 5", [](GameStateRecord& r) { r.nCallCount = 5; }, false},
      {"trick plays 5", [](GameStateRecord& r) { r.nTrickPlays = 5; }, false},
      {"trick chair 4", [](GameStateRecord& r) { r.nTrickPlays = 1; r.anTrickChair[0] = 4; }, false},
      {"trick card 9999", [](GameStateRecord& r) {
         r.nTrickPlays = 1;
         r.anTrickCards[0][3] = 9999;
       }, false},
      {"point cards 49", [](GameStateRecord& r) { r.nPointCardCount = 49; }, false},
      {"point card 216", [](GameStateRecord& r) {
         r.nPointCardCount = 2;
         r.anPointCards[1] = 216;
       }, false},
      {"hand card 9999", [](GameStateRecord& r) { r.anHand[20] = 9999; }, false},
  };
  for (const auto& c : cases) {
    GameStateRecord state;
    memset(&state, 0, sizeof(state));
    for (int i = 0; i < RECORD_HAND_CARDS; ++i) state.anHand[i] = -1;
    for (int i = 0; i < RECORD_CHAIRS; ++i)
      for (int j = 0; j < RECORD_HAND_CARDS; ++j) state.anTrickCards[i][j] = -1;
    c.pfnSpoil(state);
    EXPECT_EQ(c.bAccepted, !!CheckGameStateRecord(200110, state)) << c.pszName;
  }
}

// 211000: the leaving chair names the player of the game-over notice; its deductions are
// shown for every change, INT_MIN included.
TEST(AppNotifyState, PlayerQuitWithAChairOffTheTableIsDroppedAndEveryDeductionShown) {
  struct {
    int nChair;
    bool bRead;
  } chairs[] = {{0, true}, {3, true}, {4, false}, {-1, false}, {1000, false}};
  for (const auto& c : chairs) {
    std::vector<BYTE> p = Payload(28, {{4, c.nChair}});
    int nChair = -7;
    EXPECT_EQ(c.bRead, !!ReadPlayerQuit(p.data(), 28, &nChair)) << c.nChair;
    EXPECT_EQ(nChair, c.bRead ? c.nChair : -7) << c.nChair;
  }
  struct {
    int nScore, nSilver;
    const char* pszText;
  } texts[] = {
      {-12, -300, "王五 已经强行退出，游戏结束。(扣除300两,12分)"},
      {INT_MIN, INT_MIN, "王五 已经强行退出，游戏结束。(扣除2147483647两,2147483647分)"},
      {INT_MAX, 5, "王五 已经强行退出，游戏结束。(扣除-5两,-2147483647分)"},
  };
  for (const auto& t : texts) {
    std::vector<BYTE> p = Payload(28, {{4, 2}, {8, 1}, {20, t.nScore}, {24, t.nSilver}});
    EXPECT_STREQ(MakePlayerQuitText("王五", p.data(), 28), t.pszText) << t.nScore;
  }
}

// 400101: the chair the server took over.
TEST(AppNotifyState, TakenOverChairOffTheTableIsDropped) {
  struct {
    int nChair;
    bool bRead;
  } cases[] = {{0, true}, {3, true}, {4, false}, {-1, false}, {INT_MAX, false}};
  for (const auto& c : cases) {
    std::vector<BYTE> p = Payload(4, {{0, c.nChair}});
    int nChair = -7;
    EXPECT_EQ(c.bRead, !!ReadTakenOver(p.data(), 4, &nChair)) << c.nChair;
    EXPECT_EQ(nChair, c.bRead ? c.nChair : -7) << c.nChair;
  }
  int nChair = -7;
  EXPECT_FALSE(ReadTakenOver(NULL, 0, &nChair));
}
