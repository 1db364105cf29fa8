// The game's request bodies against bytes written by hand from their layouts, and the reading
// of the play and running-game replies, short and hostile payloads included.
#include "game/GameRequestBodies.h"

#include "framework/ConnectionTimeouts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Expected bytes: a zero block of n bytes with little-endian words and texts put in by hand.
class Golden {
public:
  explicit Golden(size_t n) : m_bytes(n, 0) {}
  Golden& Word(size_t nOffset, uint32_t v) {
    for (int i = 0; i < 4; ++i) m_bytes.at(nOffset + i) = (uint8_t)(v >> (8 * i));
    return *this;
  }
  Golden& Text(size_t nOffset, const char* psz) {
    for (size_t i = 0; psz[i]; ++i) m_bytes.at(nOffset + i) = (uint8_t)psz[i];
    return *this;
  }
  const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
  std::vector<uint8_t> m_bytes;
};

std::vector<uint8_t> BytesOf(const void* p, size_t n) {
  const uint8_t* b = static_cast<const uint8_t*>(p);
  return std::vector<uint8_t>(b, b + n);
}

RequestContext Context() {
  RequestContext ctx;
  memset(&ctx, 0, sizeof(ctx));
  ctx.nUserId = 70001;
  ctx.nRoomId = 12;
  ctx.nTableNo = 34;
  ctx.nChair = 2;
  strcpy(ctx.szMachineId, "0123456789abcdef0123456789abcde");  // 31 characters
  return ctx;
}

void HandWith(int* anHand, std::initializer_list<std::pair<int, int>> entries) {
  for (int i = 0; i < GAME_HAND_CARDS; ++i) anHand[i] = -1;
  for (const auto& e : entries) anHand[e.first] = e.second;
}

}  // namespace

TEST(AppRequestBodies, PlayOfThreeCardsCarriesBothSeatsAndTheValidIdsInOrder) {
  int anHand[GAME_HAND_CARDS];
  HandWith(anHand, {{3, 40}, {10, 0}, {53, 215}});  // spread out, -1 between them
  PlayRequestBody body;
  int n = BuildPlayBody(body, Context(), 70001, 2, 4, anHand);
  ASSERT_EQ(n, 116);
  Golden expected(116);
  expected.Word(0, 70001).Word(4, 12).Word(8, 34).Word(12, 2).Word(20, 34).Word(24, 2)
      .Word(28, 70001).Text(32, "0123456789abcdef0123456789abcde").Word(80, 4).Word(100, 3)
      .Word(104, 40).Word(108, 0).Word(112, 215);
  EXPECT_EQ(BytesOf(&body, n), expected.Bytes());
}

TEST(AppRequestBodies, TimedOutPlayForAnotherSeatSendsNoCardsAndNoType) {
  PlayRequestBody body;
  int n = BuildPlayBody(body, Context(), 80002, 3, 16, NULL);
  ASSERT_EQ(n, 104);
  Golden expected(104);
  expected.Word(0, 80002).Word(4, 12).Word(8, 34).Word(12, 3).Word(20, 34).Word(24, 2)
      .Word(28, 70001).Text(32, "0123456789abcdef0123456789abcde");
  EXPECT_EQ(BytesOf(&body, n), expected.Bytes());

  int anEmpty[GAME_HAND_CARDS];
  HandWith(anEmpty, {});
  EXPECT_EQ(BuildPlayBody(body, Context(), 70001, 2, 1, anEmpty), 104);
  EXPECT_EQ(body.nType, 0);
}

TEST(AppRequestBodies, TrumpCallsWithSuitAndRankOfTheCard) {
  struct Case {
    int nCard, nExtra, nCount;
    uint32_t nSuit, nRank;
  } cases[] = {
      {0, -1, 0, 0, 1},    // a pass: card 0, extra -1, count 0
      {27, -1, 2, 0, 2},   // 27 = suit 0, 27 % 13 + 1 = 2
      {60, -1, 1, 1, 9},   // 60 / 52 = 1, 60 % 13 + 1 = 9
      {207, 5, 3, 3, 13},  // the last suited card, an ace
      {208, -1, 2, 4, 1},  // small joker
      {215, -1, 4, 4, 2},  // big joker
  };
  for (const Case& c : cases) {
    CallMainRequest body;
    BuildCallTrumpBody(body, Context(), c.nCard, c.nExtra, c.nCount);
    Golden expected(52);
    expected.Word(0, 70001).Word(4, 12).Word(8, 34).Word(12, 2).Word(16, c.nCard)
        .Word(20, c.nSuit).Word(24, c.nRank).Word(28, c.nCount).Word(32, (uint32_t)c.nExtra);
    EXPECT_EQ(BytesOf(&body, sizeof(body)), expected.Bytes()) << "card " << c.nCard;
  }
}

TEST(AppRequestBodies, AnswersExitAndConnectionQuery) {
  AnswerBody answer;
  BuildAnswerBody(answer, Context(), 90003, TRUE);
  EXPECT_EQ(BytesOf(&answer, sizeof(answer)),
            Golden(40).Word(0, 70001).Word(4, 12).Word(8, 34).Word(12, 2).Word(16, 90003)
                .Word(20, 1).Bytes());
  BuildAnswerBody(answer, Context(), 90003, FALSE);
  EXPECT_EQ(answer.nAgree, 0);

  ConnectionsBody query;
  BuildConnectionsBody(query, Context());
  EXPECT_EQ(BytesOf(&query, sizeof(query)),
            Golden(48).Word(0, 70001).Word(4, 12).Word(8, 34).Word(12, 2).Bytes());

  ExitRequestBody exitBody;
  BuildExitRequestBody(exitBody, Context(), "家里有事");
  EXPECT_EQ(BytesOf(&exitBody, sizeof(exitBody)),
            Golden(80).Word(0, 70001).Word(4, 12).Word(8, 34).Word(12, 2).Text(16, "家里有事")
                .Bytes());
}

TEST(AppRequestBodies, ExitReasonIsCutTo63BytesWithoutSplittingACharacter) {
  struct Case {
    std::string strReason;
    std::string strSent;
  } cases[] = {
      {std::string(63, 'a'), std::string(63, 'a')},
      {std::string(70, 'a'), std::string(63, 'a')},
      // 62 bytes, then a two-byte character that would end at byte 64: left out whole.
      {std::string(62, 'a') + "退", std::string(62, 'a')},
      {std::string(61, 'a') + "退", std::string(61, 'a') + "退"},
      {"", ""},
  };
  for (const Case& c : cases) {
    ExitRequestBody body;
    BuildExitRequestBody(body, Context(), c.strReason.c_str());
    EXPECT_EQ(std::string(body.szReason), c.strSent) << c.strReason.size();
    EXPECT_EQ(body.szReason[63], 0);
  }
  ExitRequestBody body;
  BuildExitRequestBody(body, Context(), NULL);
  EXPECT_EQ(body.szReason[0], 0);
}

TEST(AppRequestBodies, PlayRepliesAcceptedRefusedAndMalformed) {
  struct Case {
    const char* pszName;
    int nCode;
    std::vector<int32_t> payload;  // words; -2 means no payload at all
    int nBytes;                    // bytes of the payload used (-1: all words)
    PlayReplyResult eResult;
    int nNext, nLeading;           // expected outputs (preset 77 / 88)
    std::vector<int> corrected;    // the first entries expected in the corrected output
  } cases[] = {
      {"accepted", REPLY_SUCCESS, {3, 1, 0, 0}, -1, PLAY_ACCEPTED, 3, 1, {}},
      {"accepted, no payload", REPLY_SUCCESS, {}, 0, PLAY_FAILED, 77, 88, {}},
      {"accepted, one word", REPLY_SUCCESS, {3}, -1, PLAY_FAILED, 77, 88, {}},
      {"refused, two cards", REPLY_PLAY_REFUSED, {0, 0, 0, 0, 2, 17, 30}, -1, PLAY_CORRECTED,
       77, 88, {17, 30, -1}},
      {"refused, no cards", REPLY_PLAY_REFUSED, {0, 0, 0, 0, 0}, -1, PLAY_CORRECTED, 77, 88,
       {-1}},
      {"refused, count beyond the bytes", REPLY_PLAY_REFUSED, {0, 0, 0, 0, 5, 17, 30}, -1,
       PLAY_CORRECTED, 77, 88, {17, 30, -1}},
      {"refused, negative count", REPLY_PLAY_REFUSED, {0, 0, 0, 0, -4, 17}, -1, PLAY_CORRECTED,
       77, 88, {-1}},
      {"refused, half a word", REPLY_PLAY_REFUSED, {0, 0, 0, 0, 1, 17}, 22, PLAY_CORRECTED, 77,
       88, {-1}},
      {"other code", 1010, {3, 1}, -1, PLAY_FAILED, 77, 88, {-1}},
  };
  for (const Case& c : cases) {
    int nNext = 77, nLeading = 88;
    int anCorrected[GAME_HAND_CARDS];
    for (int& id : anCorrected) id = -1;
    int nBytes = c.nBytes >= 0 ? c.nBytes : (int)(4 * c.payload.size());
    PlayReplyResult e =
        ReadPlayReply(c.nCode, c.payload.empty() ? NULL : (const BYTE*)c.payload.data(), nBytes,
                      &nNext, &nLeading, anCorrected);
    EXPECT_EQ(e, c.eResult) << c.pszName;
    EXPECT_EQ(nNext, c.nNext) << c.pszName;
    EXPECT_EQ(nLeading, c.nLeading) << c.pszName;
    for (size_t i = 0; i < c.corrected.size(); ++i)
      EXPECT_EQ(anCorrected[i], c.corrected[i]) << c.pszName << " entry " << i;
  }
}

TEST(AppRequestBodies, RefusalOfMoreThan54CardsFillsOnlyTheOutput) {
  std::vector<int32_t> payload = {0, 0, 0, 0, 60};
  for (int i = 0; i < 60; ++i) payload.push_back(i);
  int anCorrected[GAME_HAND_CARDS + 1];
  for (int& id : anCorrected) id = -1;
  EXPECT_EQ(ReadPlayReply(REPLY_PLAY_REFUSED, (const BYTE*)payload.data(),
                          (int)(4 * payload.size()), NULL, NULL, anCorrected),
            PLAY_CORRECTED);
  EXPECT_EQ(anCorrected[53], 53);
  EXPECT_EQ(anCorrected[54], -1);  // the guard entry after the 54 stays
}

TEST(AppRequestBodies, RunningGameStateNeedsTheWholeRecord) {
  std::vector<BYTE> payload(sizeof(GameStateRecord) + 8, 0);
  int32_t nStatus = 0x101, nLevel = 7;
  memcpy(&payload[24], &nStatus, 4);
  memcpy(&payload[40], &nLevel, 4);
  GameStateRecord state;
  memset(&state, 0x5A, sizeof(state));
  EXPECT_FALSE(ReadGameStateReply(REPLY_SUCCESS, payload.data(), 3091, &state));
  EXPECT_EQ(state.nStatus, 0x5A5A5A5A);  // a short reply leaves the state alone
  EXPECT_FALSE(ReadGameStateReply(1010, payload.data(), (int)payload.size(), &state));
  EXPECT_FALSE(ReadGameStateReply(REPLY_SUCCESS, NULL, 0, &state));
  ASSERT_TRUE(ReadGameStateReply(REPLY_SUCCESS, payload.data(), (int)payload.size(), &state));
  EXPECT_EQ(state.nStatus, 0x101);
  EXPECT_EQ(state.nLevel, 7);
  EXPECT_EQ(state.anChairLevel[7], 0);
}

// A game-state reply with a value out of range is dropped whole: the kept state stays.
TEST(AppRequestBodies, RunningGameStateOutOfRangeIsDropped) {
  struct {
    const char* pszName;
    int nOffset;
    int32_t nValue;
  } cases[] = {
      {"hand count INT_MAX", 1196 + 4, INT_MAX},
      {"points INT_MIN", 1180, INT_MIN},
      {"banker 1000", 16, 1000},
      {"trump suit 99", 36, 99},
  };
  for (const auto& c : cases) {
    std::vector<BYTE> payload(sizeof(GameStateRecord), 0);
    memcpy(&payload[c.nOffset], &c.nValue, 4);
    GameStateRecord state;
    memset(&state, 0x5A, sizeof(state));
    EXPECT_FALSE(ReadGameStateReply(REPLY_SUCCESS, payload.data(), (int)payload.size(), &state))
        << c.pszName;
    EXPECT_EQ(state.nStatus, 0x5A5A5A5A) << c.pszName;
  }
}
