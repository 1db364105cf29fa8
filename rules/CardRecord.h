// Records of the physical cards of a round: one CardRecord per deck entry and the bid table.
#pragma once

#include <cstddef>
#include <cstdint>

// States of a deck entry.
enum CardState {
  CARD_STATE_PICKED = -2,   // picked in a working copy of the deck
  CARD_STATE_PLAYED = -1,
  CARD_STATE_DECK = 0,
  CARD_STATE_HELD = 1,
  CARD_STATE_BURIED = 2,
};

// The state answered for an id that is not in the deck.
const int32_t CARD_STATE_NONE = -999999;

// One card of the deck, in deck order.
//   +0 id   +4 suit   +8 value   +12 state   +16 owner (chair, -1 none)
#pragma pack(push, 1)
struct CardRecord {
  int32_t nId;
  int32_t nSuit;
  int32_t nValue;
  int32_t nState;
  int32_t nOwner;
};
#pragma pack(pop)
static_assert(sizeof(CardRecord) == 20, "CardRecord layout");

// One bid of the bidding table; also the layout of the bid message's fields from byte 12.
//   +0 chair   +4 pass flag   +8 amount
#pragma pack(push, 1)
struct BidRecord {
  int32_t nChair;
  int32_t bPass;
  int32_t nAmount;
};
#pragma pack(pop)
static_assert(sizeof(BidRecord) == 12, "BidRecord layout");

// Capacities of the card-game class.
const int MAX_DECK_CARDS = 216;
const int MAX_BIDS = 32;
const int MAX_BOTTOM_CARDS = 32;
