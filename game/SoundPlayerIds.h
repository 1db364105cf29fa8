// The game's sound effects: wave resources of type "SOUND" by number, and the choice of the
// sound for a winning trump call and for a countdown tick.
#pragma once

#include "compat/Win32Compat.h"

enum {
  SOUND_DEAL = 2000,            // a card is dealt into the own hand
  SOUND_PLAY = 2001,            // cards are played; a winning call shown with one card
  SOUND_CALL_POSSIBLE = 2003,   // a dealt card enables a call button
  SOUND_CALL_MANY = 2004,       // a winning call shown with two or more cards
  SOUND_REFUSED = 2005,         // the own play was refused, or a throw failed
  SOUND_TRICK_CLEARED = 2006,
  SOUND_POINT_FLY = 2007,       // a point card flies to its winner
  SOUND_CALL_ENDED = 2008,      // banker and trump announced
  SOUND_LOOKON_SHOWN = 2009,    // a looker-on is shown, or stops being shown, the hand
  SOUND_RESULT = 2010,          // the round result board opens
  SOUND_POINTS_AWARDED = 2011,
  SOUND_FOUR_OF_A_KIND = 2012,
  SOUND_COUNTDOWN_BASE = 29000, // + seconds left, while fewer than 7 are left
  SOUND_COUNTDOWN_LAST = 29006,
  SOUND_CLICK = 29010,          // a button or link is clicked
  SOUND_CALLED = 29012,         // another player calls the own player
  SOUND_CALLING = 29013,        // the own player calls another or sends an exit request
  SOUND_COUNTDOWN_BOX = 29014,  // a countdown message box opens
  SOUND_ATTENTION = 29015,      // an exit to confirm, an exit or look-on request arrives
};

// The resource type of every sound effect, as the program's resources name it.
#define SOUND_RESOURCE_TYPE "sound"

// The winning trump call shown with nCards cards: 2001 for one card, 2004 for more.
UINT GetTrumpCallSound(int nCards);
// The countdown tick for the seconds left on the own move clock; 0 (no sound) from 7 on
// and below 0.
UINT GetCountdownSound(int nSecondsLeft);
