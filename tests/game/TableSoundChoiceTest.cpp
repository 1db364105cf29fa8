// Which sound a winning trump call and the own move clock's countdown play.
#include "game/SoundPlayerIds.h"

#include <gtest/gtest.h>

// Checks two sound choosers against a table of ids: a call with one card differs from one with two
// or four, and a tick's id is 29000 plus the seconds left, so 6 gives 29006, while 0 means
// silence.
TEST(TableSoundChoice, TrumpCallByCardCountAndCountdownBelowSevenSeconds) {
  struct Case { const char* pszWhat; UINT nGot; UINT nExpected; };
  const Case cases[] = {
      {"call with one card", GetTrumpCallSound(1), 2001},
      {"call with two cards", GetTrumpCallSound(2), 2004},
      {"call with four cards", GetTrumpCallSound(4), 2004},
      {"tick at 0 s", GetCountdownSound(0), 29000},
      {"tick at 6 s", GetCountdownSound(6), 29006},
      {"no tick at 7 s", GetCountdownSound(7), 0},
      {"no tick at 30 s", GetCountdownSound(30), 0},
      {"no tick below 0", GetCountdownSound(-1), 0},
  };
  // The calls already ran while the table was built; EXPECT_EQ lets later rows be checked after a
  // mismatch.
  for (const Case& c : cases) EXPECT_EQ(c.nExpected, c.nGot) << c.pszWhat;
}
