// Fixed layouts of the records the rules object fills for the client: game state, game start,
// round result, the card-game and level-game layers of the table snapshot, and the play body.
// Every field is a little-endian int32 unless noted; chair arrays carry chairs 0 to 3 where [4].
#pragma once

#include <cstddef>
#include <cstdint>

const int RECORD_CHAIRS = 4;        // chairs carried by the state, start and history fields
const int RECORD_HAND_CARDS = 54;   // hand entries in the records
const int RECORD_POINT_CARDS = 48;  // point cards of the four packs
const int SCORE_HISTORY_ROUNDS = 100;

#pragma pack(push, 1)

// Whole state of a table as one chair may see it, 3092 bytes.
//    0 round          4 target level    8 silver stake    12 base score    16 banker
//   20 active chair  24 status         28 deal-start      32 first chair   36 trump suit
//   40 level         44 throw wait     48 call wait       52 bottom wait   56 auto-play limit
//   60 entrust wait  64 any 0x4000     68 call chair      72 call card     76 call count
//   80 call extra    84 trick plays    88 trick chairs[4] 104 trick types[4]
//  120 trick cards[4][54]              984 point cards[48] 1176 point card count
// 1180 points[4]   1196 hand counts[4] 1212 hand[54]      1428 table counters[4]
// 1444 score history[4][100]           3044 score totals[4] 3060 chair levels[8]
struct GameStateRecord {
  int32_t nRound;
  int32_t nTargetLevel;
  int32_t nSilverStake;
  int32_t nBaseScore;
  int32_t nBanker;
  int32_t nActiveChair;
  int32_t nStatus;
  int32_t nDealStartChair;
  int32_t nFirstChair;
  int32_t nTrumpSuit;
  int32_t nLevel;
  int32_t nThrowWait;
  int32_t nCallWait;
  int32_t nBottomWait;
  int32_t nAutoPlayLimit;
  int32_t nEntrustWait;
  int32_t bAnyOption4000;
  int32_t nCallChair;
  int32_t nCallCard;
  int32_t nCallCount;
  int32_t nCallExtra;
  int32_t nTrickPlays;
  int32_t anTrickChair[RECORD_CHAIRS];
  int32_t anTrickType[RECORD_CHAIRS];
  int32_t anTrickCards[RECORD_CHAIRS][RECORD_HAND_CARDS];
  int32_t anPointCards[RECORD_POINT_CARDS];
  int32_t nPointCardCount;
  int32_t anPoints[RECORD_CHAIRS];
  int32_t anHandCount[RECORD_CHAIRS];
  int32_t anHand[RECORD_HAND_CARDS];
  int32_t anTableCounters[RECORD_CHAIRS];
  int32_t anScoreHistory[RECORD_CHAIRS][SCORE_HISTORY_ROUNDS];
  int32_t anScoreTotal[RECORD_CHAIRS];
  int32_t anChairLevel[8];
};
static_assert(sizeof(GameStateRecord) == 3092, "GameStateRecord size");
static_assert(offsetof(GameStateRecord, nStatus) == 24, "GameStateRecord status");
static_assert(offsetof(GameStateRecord, nTrumpSuit) == 36, "GameStateRecord trump suit");
static_assert(offsetof(GameStateRecord, nLevel) == 40, "GameStateRecord level");
static_assert(offsetof(GameStateRecord, bAnyOption4000) == 64, "GameStateRecord option flag");
static_assert(offsetof(GameStateRecord, nCallChair) == 68, "GameStateRecord call chair");
static_assert(offsetof(GameStateRecord, nCallExtra) == 80, "GameStateRecord call extra");
static_assert(offsetof(GameStateRecord, nTrickPlays) == 84, "GameStateRecord trick plays");
static_assert(offsetof(GameStateRecord, anTrickChair) == 88, "GameStateRecord trick chairs");
static_assert(offsetof(GameStateRecord, anTrickType) == 104, "GameStateRecord trick types");
static_assert(offsetof(GameStateRecord, anTrickCards) == 120, "GameStateRecord trick cards");
static_assert(offsetof(GameStateRecord, anPointCards) == 984, "GameStateRecord point cards");
static_assert(offsetof(GameStateRecord, nPointCardCount) == 1176, "GameStateRecord point count");
static_assert(offsetof(GameStateRecord, anPoints) == 1180, "GameStateRecord points");
static_assert(offsetof(GameStateRecord, anHandCount) == 1196, "GameStateRecord hand counts");
static_assert(offsetof(GameStateRecord, anHand) == 1212, "GameStateRecord hand");
static_assert(offsetof(GameStateRecord, anTableCounters) == 1428, "GameStateRecord counters");
static_assert(offsetof(GameStateRecord, anScoreHistory) == 1444, "GameStateRecord history");
static_assert(offsetof(GameStateRecord, anScoreTotal) == 3044, "GameStateRecord totals");
static_assert(offsetof(GameStateRecord, anChairLevel) == 3060, "GameStateRecord chair levels");

// Sent to each chair when a round starts, with that chair's dealt hand, 1928 bytes.
//    0 round  4 target level  8 silver stake  12 base score  16 banker  20 active chair
//   24 deal-start  28 first chair  32 trump suit  36 level  40 throw wait  44 call wait
//   48 bottom wait  52 auto-play limit  56 entrust wait  60 any 0x4000
//   64 score history[4][100]  1664 score totals[4]  1680 hand[54]  1896 chair levels[8]
struct GameStartRecord {
  int32_t nRound;
  int32_t nTargetLevel;
  int32_t nSilverStake;
  int32_t nBaseScore;
  int32_t nBanker;
  int32_t nActiveChair;
  int32_t nDealStartChair;
  int32_t nFirstChair;
  int32_t nTrumpSuit;
  int32_t nLevel;
  int32_t nThrowWait;
  int32_t nCallWait;
  int32_t nBottomWait;
  int32_t nAutoPlayLimit;
  int32_t nEntrustWait;
  int32_t bAnyOption4000;
  int32_t anScoreHistory[RECORD_CHAIRS][SCORE_HISTORY_ROUNDS];
  int32_t anScoreTotal[RECORD_CHAIRS];
  int32_t anHand[RECORD_HAND_CARDS];
  int32_t anChairLevel[8];
};
static_assert(sizeof(GameStartRecord) == 1928, "GameStartRecord size");
static_assert(offsetof(GameStartRecord, nDealStartChair) == 24, "GameStartRecord deal start");
static_assert(offsetof(GameStartRecord, nTrumpSuit) == 32, "GameStartRecord trump suit");
static_assert(offsetof(GameStartRecord, bAnyOption4000) == 60, "GameStartRecord option flag");
static_assert(offsetof(GameStartRecord, anScoreHistory) == 64, "GameStartRecord history");
static_assert(offsetof(GameStartRecord, anScoreTotal) == 1664, "GameStartRecord totals");
static_assert(offsetof(GameStartRecord, anHand) == 1680, "GameStartRecord hand");
static_assert(offsetof(GameStartRecord, anChairLevel) == 1896, "GameStartRecord chair levels");

// Settlement of a round, 2420 bytes, in four layers: table logic 0-559, card game 560-579,
// level game 580-775, this game 776-2419.
//    0 end kind    4 result flags   8 chairs    12 round    16 banker    20 team[8]
//   52 banker side won   56 level units[8]   88 points[8]   120 chair factor[8]
//  152 base score  156 silver stake  160 score before[8]  192 silver before[8]
//  224 score stake[8]  256 silver stake of[8]  288 score change[8]  320 silver change[8]
//  352 fee[8]  384 new player level[8]  416 titles[8] x 16 bytes  544 result stake  548 -
//  560 level wraps  564 -
//  580 defender points  584 bottom won  588 bottom multiple  592 bottom points
//  596 bottom cards[32]  724 chair levels[8]  756 next banker  760 -
//  776 last trick points  780 last trick multiple  784 -
//  804 score history[4][100]  2404 score totals[4]
struct GameResultRecord {
  int32_t nEndKind;
  int32_t nResultFlags;
  int32_t nChairs;
  int32_t nRound;
  int32_t nBanker;
  int32_t anTeam[8];
  int32_t bBankerSideWon;
  int32_t anLevelUnits[8];
  int32_t anPoints[8];
  int32_t anChairFactor[8];
  int32_t nBaseScore;
  int32_t nSilverStake;
  int32_t anScoreBefore[8];
  int32_t anSilverBefore[8];
  int32_t anScoreStake[8];
  int32_t anSilverStakeOf[8];
  int32_t anScoreChange[8];
  int32_t anSilverChange[8];
  int32_t anFee[8];
  int32_t anNewPlayerLevel[8];
  char aszTitle[8][16];
  int32_t nResultStake;
  int32_t anReserved1[3];
  int32_t nLevelWraps;
  int32_t anReserved2[4];
  int32_t nDefenderPoints;
  int32_t bBottomWon;
  int32_t nBottomMultiple;
  int32_t nBottomPoints;
  int32_t anBottomCards[32];
  int32_t anChairLevel[8];
  int32_t nNextBanker;
  int32_t anReserved3[4];
  int32_t nLastTrickPoints;
  int32_t nLastTrickMultiple;
  int32_t anReserved4[5];
  int32_t anScoreHistory[RECORD_CHAIRS][SCORE_HISTORY_ROUNDS];
  int32_t anScoreTotal[RECORD_CHAIRS];
};
static_assert(sizeof(GameResultRecord) == 2420, "GameResultRecord size");
static_assert(offsetof(GameResultRecord, anTeam) == 20, "GameResultRecord teams");
static_assert(offsetof(GameResultRecord, bBankerSideWon) == 52, "GameResultRecord side won");
static_assert(offsetof(GameResultRecord, anLevelUnits) == 56, "GameResultRecord level units");
static_assert(offsetof(GameResultRecord, anPoints) == 88, "GameResultRecord points");
static_assert(offsetof(GameResultRecord, anChairFactor) == 120, "GameResultRecord factors");
static_assert(offsetof(GameResultRecord, nBaseScore) == 152, "GameResultRecord base score");
static_assert(offsetof(GameResultRecord, anScoreBefore) == 160, "GameResultRecord score before");
static_assert(offsetof(GameResultRecord, anScoreChange) == 288, "GameResultRecord score change");
static_assert(offsetof(GameResultRecord, anSilverChange) == 320, "GameResultRecord silver");
static_assert(offsetof(GameResultRecord, anFee) == 352, "GameResultRecord fee");
static_assert(offsetof(GameResultRecord, anNewPlayerLevel) == 384, "GameResultRecord levels");
static_assert(offsetof(GameResultRecord, aszTitle) == 416, "GameResultRecord titles");
static_assert(offsetof(GameResultRecord, nResultStake) == 544, "GameResultRecord stake");
static_assert(offsetof(GameResultRecord, nLevelWraps) == 560, "GameResultRecord level wraps");
static_assert(offsetof(GameResultRecord, nDefenderPoints) == 580, "GameResultRecord defenders");
static_assert(offsetof(GameResultRecord, bBottomWon) == 584, "GameResultRecord bottom won");
static_assert(offsetof(GameResultRecord, anBottomCards) == 596, "GameResultRecord bottom cards");
static_assert(offsetof(GameResultRecord, anChairLevel) == 724, "GameResultRecord chair levels");
static_assert(offsetof(GameResultRecord, nNextBanker) == 756, "GameResultRecord next banker");
static_assert(offsetof(GameResultRecord, nLastTrickPoints) == 776, "GameResultRecord last trick");
static_assert(offsetof(GameResultRecord, nLastTrickMultiple) == 780, "GameResultRecord multiple");
static_assert(offsetof(GameResultRecord, anScoreHistory) == 804, "GameResultRecord history");
static_assert(offsetof(GameResultRecord, anScoreTotal) == 2404, "GameResultRecord totals");

// Sizes of the result's layers as the size queries of each class answer them.
const int RESULT_SIZE_TABLE = 560;
const int RESULT_SIZE_CARD = 580;
const int RESULT_SIZE_LEVEL = 776;
const int RESULT_SIZE_VORN = 2420;

// Card-game layer of the table snapshot, bytes 444 to 5763 of the snapshot.
//  444 total cards  448 packs  452 hand size  456 bottom cards  460 kind length
//  464 values per suit  468 second kind length  472 tractor table[16]  536 throw wait
//  540 auto-play limit  544 entrust wait  548 rising-win bid  552 falling-win bid
//  556 default bid  560 deal-start chair  564 first chair  568 bottom[32]  696 hands[8][64]
// 2744 bid count  2748 bids[32] x 28  3644 current bid  3648 cut  3652 turn-up index
// 3656 turn-up card  3660 trick points  3664 captured point cards[8][64]  5712 counts[8]
// 5744 plays in the trick  5748 16 reserved bytes
struct SnapshotBid {
  int32_t nChair;
  int32_t bPass;
  int32_t nAmount;
  int32_t anReserved[4];
};
static_assert(sizeof(SnapshotBid) == 28, "SnapshotBid size");

struct TableSnapshotCardLayer {
  int32_t nTotalCards;
  int32_t nPacks;
  int32_t nHandSize;
  int32_t nBottomCards;
  int32_t nKindLength;
  int32_t nValuesPerSuit;
  int32_t nKindLength2;
  int32_t anTractorTable[16];
  int32_t nThrowWait;
  int32_t nAutoPlayLimit;
  int32_t nEntrustWait;
  int32_t nRisingWinBid;
  int32_t nFallingWinBid;
  int32_t nDefaultBid;
  int32_t nDealStartChair;
  int32_t nFirstChair;
  int32_t anBottom[32];
  int32_t anHands[8][64];
  int32_t nBidCount;
  SnapshotBid aBids[32];
  int32_t nCurrentBid;
  int32_t nCutPosition;
  int32_t nTurnUpIndex;
  int32_t nTurnUpCard;
  int32_t nTrickPoints;
  int32_t anCapturedCards[8][64];
  int32_t anCapturedCount[8];
  int32_t nTrickPlays;
  int32_t anReserved[4];
};

// Level-game layer of the table snapshot, bytes 5764 to 8479.
// 5764 target level  5768 call wait  5772 bottom wait  5776 trump suit  5780 level
// 5784 chair levels[8]  5816 call answers  5820 calling chair  5824 calls[8] x 32
// 6080 winning count  6084 trick winner  6088 lead count  6092 lead class  6096 256 reserved
// 6352 trick chairs[8]  6384 trick types[8]  6416 trick cards[8][64]  8464 16 reserved
struct SnapshotCall {
  int32_t nCard;
  int32_t nSuit;
  int32_t nRank;
  int32_t nCount;
  int32_t nExtra;
  int32_t anReserved[3];
};
static_assert(sizeof(SnapshotCall) == 32, "SnapshotCall size");

struct TableSnapshotLevelLayer {
  int32_t nTargetLevel;
  int32_t nCallWait;
  int32_t nBottomWait;
  int32_t nTrumpSuit;
  int32_t nLevel;
  int32_t anChairLevel[8];
  int32_t nCallAnswers;
  int32_t nCallChair;
  SnapshotCall aCalls[8];
  int32_t nWinningCallCount;
  int32_t nTrickWinner;
  int32_t nLeadCount;
  int32_t nLeadClass;
  int32_t anReserved1[64];
  int32_t anTrickChair[8];
  int32_t anTrickType[8];
  int32_t anTrickCards[8][64];
  int32_t anReserved2[4];
};

#pragma pack(pop)

const int SNAPSHOT_TABLE_SIZE = 444;   // the table logic's part
const int SNAPSHOT_CARD_OFFSET = 444;
const int SNAPSHOT_CARD_SIZE = 5764;   // snapshot size of the card-game class
const int SNAPSHOT_LEVEL_OFFSET = 5764;
const int SNAPSHOT_LEVEL_SIZE = 8480;  // snapshot size of the level-game class and this game

static_assert(SNAPSHOT_CARD_OFFSET + sizeof(TableSnapshotCardLayer) == SNAPSHOT_CARD_SIZE,
              "card layer size");
static_assert(SNAPSHOT_LEVEL_OFFSET + sizeof(TableSnapshotLevelLayer) == SNAPSHOT_LEVEL_SIZE,
              "level layer size");
#define VORN_CARD_AT(field) (SNAPSHOT_CARD_OFFSET + offsetof(TableSnapshotCardLayer, field))
#define VORN_LEVEL_AT(field) (SNAPSHOT_LEVEL_OFFSET + offsetof(TableSnapshotLevelLayer, field))
static_assert(VORN_CARD_AT(anTractorTable) == 472, "snapshot tractor table");
static_assert(VORN_CARD_AT(nThrowWait) == 536, "snapshot throw wait");
static_assert(VORN_CARD_AT(nDealStartChair) == 560, "snapshot deal start");
static_assert(VORN_CARD_AT(anBottom) == 568, "snapshot bottom");
static_assert(VORN_CARD_AT(anHands) == 696, "snapshot hands");
static_assert(VORN_CARD_AT(nBidCount) == 2744, "snapshot bid count");
static_assert(VORN_CARD_AT(aBids) == 2748, "snapshot bids");
static_assert(VORN_CARD_AT(nCurrentBid) == 3644, "snapshot current bid");
static_assert(VORN_CARD_AT(nTurnUpCard) == 3656, "snapshot turn-up card");
static_assert(VORN_CARD_AT(nTrickPoints) == 3660, "snapshot trick points");
static_assert(VORN_CARD_AT(anCapturedCards) == 3664, "snapshot captured cards");
static_assert(VORN_CARD_AT(anCapturedCount) == 5712, "snapshot captured counts");
static_assert(VORN_CARD_AT(nTrickPlays) == 5744, "snapshot plays");
static_assert(VORN_LEVEL_AT(anChairLevel) == 5784, "snapshot chair levels");
static_assert(VORN_LEVEL_AT(nCallAnswers) == 5816, "snapshot call answers");
static_assert(VORN_LEVEL_AT(nCallChair) == 5820, "snapshot calling chair");
static_assert(VORN_LEVEL_AT(aCalls) == 5824, "snapshot calls");
static_assert(VORN_LEVEL_AT(nWinningCallCount) == 6080, "snapshot winning count");
static_assert(VORN_LEVEL_AT(nLeadClass) == 6092, "snapshot lead class");
static_assert(VORN_LEVEL_AT(anTrickChair) == 6352, "snapshot trick chairs");
static_assert(VORN_LEVEL_AT(anTrickType) == 6384, "snapshot trick types");
static_assert(VORN_LEVEL_AT(anTrickCards) == 6416, "snapshot trick cards");
#undef VORN_CARD_AT
#undef VORN_LEVEL_AT

// Body of the play request as the rules read and write it (the automatic play):
//   +0 user id  +4 room id  +8 table number  +12 chair  +16..79 client fields
//   +80 play type  +84..99 client fields  +100 card count  +104 card ids[64]
#pragma pack(push, 1)
struct PlayCardsRecord {
  int32_t nUserId;
  int32_t nRoomId;
  int32_t nTableNo;
  int32_t nChair;
  int32_t anHead2[16];
  int32_t nType;
  int32_t anHead3[4];
  int32_t nCount;
  int32_t anCards[64];
};
#pragma pack(pop)
static_assert(offsetof(PlayCardsRecord, nChair) == 12, "PlayCardsRecord chair");
static_assert(offsetof(PlayCardsRecord, nType) == 80, "PlayCardsRecord type");
static_assert(offsetof(PlayCardsRecord, nCount) == 100, "PlayCardsRecord count");
static_assert(offsetof(PlayCardsRecord, anCards) == 104, "PlayCardsRecord cards");
static_assert(sizeof(PlayCardsRecord) == 360, "PlayCardsRecord size");
