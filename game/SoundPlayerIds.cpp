// Which sound effect an event of the table plays.
#include "game/SoundPlayerIds.h"

UINT GetTrumpCallSound(int nCards) { return nCards >= 2 ? SOUND_CALL_MANY : SOUND_PLAY; }

UINT GetCountdownSound(int nSecondsLeft) {
  if (nSecondsLeft < 0 || nSecondsLeft > SOUND_COUNTDOWN_LAST - SOUND_COUNTDOWN_BASE) return 0;
  return SOUND_COUNTDOWN_BASE + nSecondsLeft;
}
