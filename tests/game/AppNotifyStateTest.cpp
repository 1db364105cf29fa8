// The game's notifications read into the game state and into the texts they show: the round's
// phases, the calls, the exit exchange, the ranking address and the game-over notice, with
// payloads that are short or carry more than their fields hold.
#include "game/GameNotifyState.h"

#include <gtest/gtest.h>

#include <cstdint>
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
  EXPECT_FALSE(ReadNotifyWord(1, p.data(), 8, INT32_MAX, &nWord));
  EXPECT_FALSE(ReadNotifyWord(1, p.data(), 8, INT32_MAX - 3, &nWord));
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
  // The lowest int has no negation in an int: the amount is kept at the highest.
  std::vector<BYTE> hostile = Payload(28, {{4, 2}, {8, 1}, {20, INT32_MIN}, {24, INT32_MIN}});
  EXPECT_STREQ(MakePlayerQuitText("王五", hostile.data(), 28),
               "王五 已经强行退出，游戏结束。(扣除2147483647两,2147483647分)");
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
