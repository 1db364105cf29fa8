// The game's notification handler on the application under Wine, without a main window: the
// round's phases reach the application's game state, the ranking address its buffer, and
// payloads too short for their fields change nothing.
#include "game/GameNotify.h"
#include "game/GameNotifyState.h"
#include "game/VornApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
std::vector<BYTE> Words(size_t n, std::initializer_list<std::pair<int, int32_t>> words) {
  std::vector<BYTE> p(n, 0);
  for (const auto& w : words) memcpy(&p.at(w.first), &w.second, 4);
  return p;
}
}  // namespace

TEST(AppNotify, ARoundReachesTheApplicationsGameState) {
  CVornApp* pApp = GetVornApp();
  ASSERT_NE(pApp, nullptr);
  CGameNotifyHandler* pHandler = pApp->GetNotifyHandler();
  CGameInfo* pInfo = pApp->GetGameInfo();
  pInfo->ReplaceState(GameStateRecord());

  GameStartRecord start = {};
  start.nBanker = 2;
  start.nLevel = 5;
  pHandler->Dispatch(NOTIFY_ROUND_START, (const BYTE*)&start, sizeof(start) - 1);
  EXPECT_FALSE(pInfo->IsRoundRunning());  // short: dropped
  pHandler->Dispatch(NOTIFY_ROUND_START, (const BYTE*)&start, sizeof(start));
  EXPECT_TRUE(pInfo->IsRoundRunning());
  EXPECT_EQ(pInfo->GetStatus(), 5);
  EXPECT_EQ(pInfo->GetLevel(), 5);

  std::vector<BYTE> ended = Words(32, {{0, 3}, {4, 1}, {8, 60}, {12, 1}, {20, 0}});
  pHandler->Dispatch(NOTIFY_CALL_ENDED, ended.data(), (int)ended.size());
  EXPECT_EQ(pInfo->GetStatus(), 0x101);
  EXPECT_EQ(pInfo->GetBanker(), 3);
  EXPECT_EQ(pInfo->GetCallCount(), 1);  // none called: one card shows the trump
  int32_t nSent;
  memcpy(&nSent, &ended[20], 4);
  EXPECT_EQ(nSent, 0);  // the frame's block is not written to
  pHandler->Dispatch(NOTIFY_PLAY_PHASE, NULL, 0);
  EXPECT_EQ(pInfo->GetStatus(), 0x100);

  GameResultRecord result = {};
  pHandler->Dispatch(NOTIFY_ROUND_RESULT, (const BYTE*)&result, sizeof(result));
  EXPECT_FALSE(pInfo->IsRoundRunning());
}

TEST(AppNotify, RankingAddressKeepsItsFirst255Bytes) {
  CVornApp* pApp = GetVornApp();
  ASSERT_NE(pApp, nullptr);
  std::vector<BYTE> note(32 + 300, 'a');
  memset(note.data(), 0, 32);
  pApp->GetNotifyHandler()->Dispatch(NOTIFY_RANKING_ADDRESS, note.data(), (int)note.size());
  EXPECT_EQ(strlen(pApp->GetAdvertAddress()), 255u);
  std::vector<BYTE> empty(16, 0);  // no address in it: the old one stays
  pApp->GetNotifyHandler()->Dispatch(NOTIFY_RANKING_ADDRESS, empty.data(), (int)empty.size());
  EXPECT_EQ(strlen(pApp->GetAdvertAddress()), 255u);
}

TEST(AppNotify, ATakenOverChairWhileCallingChangesNothingAndUnknownIdsAreIgnored) {
  CVornApp* pApp = GetVornApp();
  ASSERT_NE(pApp, nullptr);
  CGameInfo* pInfo = pApp->GetGameInfo();
  pInfo->SetStatus(5);
  std::vector<BYTE> chair = Words(4, {{0, 2}});
  pApp->GetNotifyHandler()->Dispatch(NOTIFY_TAKEN_OVER, chair.data(), (int)chair.size());
  pApp->GetNotifyHandler()->Dispatch(987654, chair.data(), (int)chair.size());
  pApp->GetNotifyHandler()->Dispatch(NOTIFY_PLAYER_QUIT, chair.data(), 2);  // short
  EXPECT_EQ(pInfo->GetStatus(), 5);
}

// Values out of range drop the whole notification at the dispatcher: the call's end, a ready
// during play and a game over for a chair off the table change nothing.
TEST(AppNotify, NotificationsOutOfRangeChangeNothing) {
  CVornApp* pApp = GetVornApp();
  ASSERT_NE(pApp, nullptr);
  CGameNotifyHandler* pHandler = pApp->GetNotifyHandler();
  CGameInfo* pInfo = pApp->GetGameInfo();
  pInfo->ReplaceState(GameStateRecord());
  pInfo->SetStatus(0x100);
  pInfo->SetBanker(1);
  pInfo->SetTrumpSuit(2);
  struct {
    UINT nId;
    std::vector<BYTE> payload;
  } cases[] = {
      {NOTIFY_CALL_ENDED, Words(32, {{0, 1000}, {4, 1}, {8, 60}, {12, 1}, {20, 2}})},
      {NOTIFY_CALL_ENDED, Words(32, {{0, 3}, {4, 1}, {8, 60}, {12, 99}, {20, 2}})},
      {NOTIFY_CALL_ENDED, Words(32, {{0, 3}, {4, 1}, {8, 9999}, {12, 1}, {20, 2}})},
      {NOTIFY_PLAYER_READY, Words(32, {{0, 5005}, {12, 7}})},
      {NOTIFY_TRUMP_CALLED, Words(32, {{4, 9}, {20, 1}})},
  };
  for (auto& c : cases) {
    pHandler->Dispatch(c.nId, c.payload.data(), (int)c.payload.size());
    EXPECT_EQ(pInfo->GetStatus(), 0x100) << c.nId;
    EXPECT_EQ(pInfo->GetBanker(), 1) << c.nId;
    EXPECT_EQ(pInfo->GetTrumpSuit(), 2) << c.nId;
    EXPECT_EQ(pInfo->GetSavedBanker(), 1) << c.nId;
  }
}
