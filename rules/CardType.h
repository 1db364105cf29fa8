// Play types: the classification of a set of cards (sent on the wire as a 32-bit integer).
#pragma once

enum CardType {
  CT_ERROR = 0,            // no cards, or not a legal combination
  CT_SINGLE = 1,
  CT_PAIR = 2,
  CT_TRIPLE = 4,
  CT_QUAD = 8,
  CT_PAIR_TRACTOR = 16,    // two or more adjacent pairs of one class
  CT_TRIPLE_TRACTOR = 32,  // two or more adjacent triples of one class
  CT_QUAD_TRACTOR = 64,    // adjacent fours (the level-game class's own classification only)
  CT_THROW = 256           // several combinations at once
};
