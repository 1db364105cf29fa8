// The trump-call request that a client sends and the call kept per chair by the rules object.
#pragma once

#include <cstddef>
#include <cstdint>

// Body of the trump-call request, 52 bytes:
//   +0  user id      +4  room id     +8  table number   +12 chair
//   +16 card id      +20 suit (4 = jokers)              +24 rank
//   +28 count (0 = pass)             +32 extra (client sends -1)
//   +36 16 reserved bytes, zero
#pragma pack(push, 1)
struct CallMainRequest {
  int32_t nUserId;
  int32_t nRoomId;
  int32_t nTableNo;
  int32_t nChair;
  int32_t nCard;
  int32_t nSuit;
  int32_t nRank;
  int32_t nCount;
  int32_t nExtra;
  int32_t anReserved[4];
};
#pragma pack(pop)
static_assert(sizeof(CallMainRequest) == 52, "CallMainRequest layout");
static_assert(offsetof(CallMainRequest, nChair) == 12, "CallMainRequest chair");
static_assert(offsetof(CallMainRequest, nCard) == 16, "CallMainRequest card");
static_assert(offsetof(CallMainRequest, nSuit) == 20, "CallMainRequest suit");
static_assert(offsetof(CallMainRequest, nRank) == 24, "CallMainRequest rank");
static_assert(offsetof(CallMainRequest, nCount) == 28, "CallMainRequest count");
static_assert(offsetof(CallMainRequest, nExtra) == 32, "CallMainRequest extra");

// The call a chair has made (one per chair): card, suit, rank, count, extra.
#pragma pack(push, 1)
struct CallMainRecord {
  int32_t nCard;
  int32_t nSuit;
  int32_t nRank;
  int32_t nCount;
  int32_t nExtra;
};
#pragma pack(pop)
static_assert(sizeof(CallMainRecord) == 20, "CallMainRecord layout");
