// The sound player under Wine with the project's bass.dll beside the test program.
#include "game/SoundPlayer.h"
#include "game/SoundPlayerIds.h"

#include <gtest/gtest.h>

TEST(ExtrasSoundPlayer, FirstPlayLoadsAndCachesTheSampleLaterPlaysReuseIt) {
  CSoundPlayer player;
  ASSERT_TRUE(player.Init(NULL));
  EXPECT_STREQ("系统音效2001sound.sound", CSoundPlayer::MakeSampleKey(2001, SOUND_RESOURCE_TYPE));
  EXPECT_FALSE(player.IsCached(2001));
  EXPECT_TRUE(player.Play(2001));
  EXPECT_TRUE(player.IsCached(2001));
  EXPECT_TRUE(player.Play(2001));
  EXPECT_EQ(1, player.GetCachedCount());
}

TEST(ExtrasSoundPlayer, AFourthPlaybackAtOnceReplacesTheLongestRunning) {
  CSoundPlayer player;
  ASSERT_TRUE(player.Init(NULL));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(player.Play(2004)) << "playback " << i + 1;
}

TEST(ExtrasSoundPlayer, MissingOrUndecodableSoundsAreNotCachedAndTriedAgain) {
  CSoundPlayer player;
  ASSERT_TRUE(player.Init(NULL));
  EXPECT_FALSE(player.Play(2099));  // not a wave image
  EXPECT_FALSE(player.Play(4242));  // no such resource
  EXPECT_FALSE(player.Play(2099));
  EXPECT_EQ(0, player.GetCachedCount());
}

TEST(ExtrasSoundPlayer, WithoutAUsableLibraryThePlayerStaysSilent) {
  CSoundPlayer missing;
  EXPECT_FALSE(missing.Init(NULL, "nosuchbass.dll"));
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_FALSE(missing.Play(2001));
  // A library without the calls the player makes is not used (the skin library here).
  CSoundPlayer wrong;
  EXPECT_FALSE(wrong.Init(NULL, "tableskin.dll"));
  EXPECT_FALSE(wrong.Play(2001));
  // A working player is not disturbed by the failed ones.
  CSoundPlayer player;
  ASSERT_TRUE(player.Init(NULL));
  EXPECT_TRUE(player.Play(2001));
}
