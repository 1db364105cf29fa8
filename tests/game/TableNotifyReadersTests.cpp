// The table view's notifications read without windows: the fields the table uses, and a
// notification whose chair, count or card lies outside the table, a hand or the four packs
// (or whose count exceeds the ids it carries) refused before the table sees any of it.
#include "game/TableNotifyReaders.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

namespace {

// A payload of n bytes with the given words.
std::vector<BYTE> Words(size_t n, std::initializer_list<std::pair<int, int32_t>> words) {
  // Every word that a test does not name reads as 0.
  std::vector<BYTE> p(n, 0);
  // at() checks only the first byte of the word, so the offset must leave room for four: in 84
  // bytes the last usable one is 80.
  for (const auto& w : words) memcpy(&p.at(w.first), &w.second, 4);
  return p;
}

// The ids (or points) as words from nOffset, the payload grown to hold them.
void PutIds(std::vector<BYTE>& p, int nOffset, std::vector<int32_t> ids) {
  // The payload only ever grows. With no ids it keeps its size, which gives the tests a valid note
  // that carries zero cards.
  if (p.size() < nOffset + 4 * ids.size()) p.resize(nOffset + 4 * ids.size(), 0);
  for (size_t i = 0; i < ids.size(); ++i) memcpy(&p[nOffset + 4 * i], &ids[i], 4);
}

// n card ids 10, 11, 12, ...
std::vector<int32_t> Ids(int n) {
  std::vector<int32_t> v;
  // Even 60 ids stay within the valid cards, ending at 69, so a refused long list is refused for
  // its count.
  for (int i = 0; i < n; ++i) v.push_back(10 + i);
  return v;
}

}  // namespace

TEST(TableNotifyReaders, ReadyChairMustBeAtTheTable) {
  struct {
    int nChair;
    int nLength;
    bool bRead;
  } cases[] = {{0, 32, true}, {3, 16, true}, {4, 32, false}, {-1, 32, false},
               {1000, 32, false}, {2, 15, false}};
  for (const auto& c : cases) {
    // The buffer stays 32 bytes long and only the length passed on varies. The chair ends at byte
    // 16, so 16 is just enough and 15 is one short.
    std::vector<BYTE> p = Words(32, {{12, c.nChair}});
    // A value that no case uses, so a refusal that still wrote the chair would show.
    int nChair = -7;
    EXPECT_EQ(c.bRead, !!ReadPlayerReadyNote(p.data(), c.nLength, &nChair)) << c.nChair;
    EXPECT_EQ(nChair, c.bRead ? c.nChair : -7) << c.nChair;
  }
}

TEST(TableNotifyReaders, CardsPlayedChecksChairsCountsAndCards) {
  struct {
    const char* pszName;
    int nChair, nNext, nLeft, nCount;
    std::vector<int32_t> ids;  // carried after +84
    bool bRead;
  } cases[] = {
      {"two cards", 1, 0, 23, 2, {10, 11}, true},
      {"a whole hand", 3, 2, 0, 54, Ids(54), true},
      {"the highest card", 0, 3, 54, 1, {215}, true},
      {"no cards", 0, 3, 5, 0, {}, true},
      {"chair 4", 4, 0, 23, 2, {10, 11}, false},
      {"chair -1", -1, 0, 23, 2, {10, 11}, false},
      {"next chair 1000", 1, 1000, 23, 2, {10, 11}, false},
      {"cards left 55", 1, 0, 55, 2, {10, 11}, false},
      {"cards left INT_MAX", 1, 0, INT_MAX, 2, {10, 11}, false},
      {"cards left -1", 1, 0, -1, 2, {10, 11}, false},
      {"count beyond the ids", 1, 0, 23, 3, {10, 11}, false},
      {"count 55", 1, 0, 23, 55, Ids(55), false},
      {"count -1", 1, 0, 23, -1, {}, false},
      {"card 9999", 1, 0, 23, 2, {10, 9999}, false},
      {"card 216", 1, 0, 23, 1, {216}, false},
      {"card -1 among the played", 1, 0, 23, 2, {-1, 11}, false},
  };
  for (const auto& c : cases) {
    // The ids follow the count directly at +84, so the payload's size decides how many are
    // carried. Both flags, at +12 and +60, are set because the test expects both to be read as
    // true.
    std::vector<BYTE> p = Words(84, {{4, c.nChair}, {8, c.nNext}, {12, 1}, {20, c.nLeft},
                                     {60, 1}, {80, c.nCount}});
    PutIds(p, 84, c.ids);
    CardsPlayedNote note;
    EXPECT_EQ(c.bRead, !!ReadCardsPlayedNote(p.data(), (int)p.size(), &note)) << c.pszName;
    // A refused note's fields are not looked at, so nothing is promised about them.
    if (!c.bRead) continue;
    EXPECT_EQ(note.nChair, c.nChair) << c.pszName;
    EXPECT_EQ(note.nNextChair, c.nNext) << c.pszName;
    EXPECT_EQ(note.nCardsLeft, c.nLeft) << c.pszName;
    EXPECT_TRUE(note.bTrickComplete && note.bFirstPlay) << c.pszName;
    ASSERT_EQ(note.cards.nCount, c.nCount) << c.pszName;
    // The whole array is checked: the entries after the count must be -1, so that a reader of the
    // full list finds no leftover ids.
    for (int i = 0; i < CARDS_PER_HAND; ++i)
      EXPECT_EQ(note.cards.anIds[i], i < c.nCount ? c.ids[i] : -1) << c.pszName << " " << i;
  }
  // Short of each field it reads: the chair, the count and a card id.
  std::vector<BYTE> p = Words(84, {{4, 1}, {8, 2}, {80, 1}});
  PutIds(p, 84, {12});
  CardsPlayedNote note;
  // Each length ends one byte before a field is complete, for example 87 where the single id needs
  // 84 + 4 = 88.
  for (int n : {0, 7, 63, 83, 87}) EXPECT_FALSE(ReadCardsPlayedNote(p.data(), n, &note)) << n;
  EXPECT_TRUE(ReadCardsPlayedNote(p.data(), 88, &note));
  EXPECT_FALSE(ReadCardsPlayedNote(NULL, 88, &note));
}

TEST(TableNotifyReaders, ThrowFailedChecksChairCountAndCards) {
  struct {
    int nChair, nCount;
    std::vector<int32_t> ids;
    bool bRead;
  } cases[] = {
      {2, 3, {5, 6, 7}, true},  {0, 0, {}, true},          {4, 1, {5}, false},
      {2, 4, {5, 6, 7}, false}, {2, 1, {9999}, false},     {2, 60, Ids(60), false},
  };
  // The row with 60 cards carries all 60 ids, so it is the limit of a hand that refuses it and not
  // the payload's length.
  for (const auto& c : cases) {
    std::vector<BYTE> p = Words(84, {{4, c.nChair}, {80, c.nCount}});
    PutIds(p, 84, c.ids);
    ThrowFailedNote note;
    EXPECT_EQ(c.bRead, !!ReadThrowFailedNote(p.data(), (int)p.size(), &note))
        << c.nChair << " " << c.nCount;
    if (c.bRead) {
      EXPECT_EQ(note.nChair, c.nChair);
      EXPECT_EQ(note.cards.nCount, c.nCount);
    }
  }
}

// The chair is checked with the points: no seat's points are taken from a refused one.
TEST(TableNotifyReaders, TrickWonChecksTheChairAndThePoints) {
  struct {
    int nChair;
    std::vector<int32_t> points;
    int nLength;
    bool bRead;
  } cases[] = {
      {1, {0, 35, 0, 400}, 20, true},    {3, {0, 0, 0, 0}, 20, true},
      {4, {5, 0, 0, 0}, 20, false},      {-1, {5, 0, 0, 0}, 20, false},
      {1000, {5, 0, 0, 0}, 20, false},   {1, {401, 0, 0, 0}, 20, false},
      {1, {0, 0, INT_MAX, 0}, 20, false}, {1, {0, -5, 0, 0}, 20, false},
      {1, {0, 0, 0, 10}, 19, false},
  };
  // The chair and four points take 4 + 4 * 4 = 20 bytes, so 19 cuts into the last seat's points. A
  // seat may have 0 to 400 points, both ends included.
  for (const auto& c : cases) {
    std::vector<BYTE> p = Words(4, {{0, c.nChair}});
    PutIds(p, 4, c.points);
    TrickWonNote note;
    EXPECT_EQ(c.bRead, !!ReadTrickWonNote(p.data(), c.nLength, &note)) << c.nChair;
    if (c.bRead) {
      EXPECT_EQ(note.nChair, c.nChair);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(note.anPoints[i], c.points[i]);
    }
  }
}

TEST(TableNotifyReaders, WatchedHandChecksChairCountAndCards) {
  struct {
    int nChair, nCount;
    std::vector<int32_t> ids;
    bool bRead;
  } cases[] = {
      {1, 2, {208, 209}, true},  {3, 54, Ids(54), true},   {0, 0, {}, true},
      {5, 2, {208, 209}, false}, {1, 3, {208, 209}, false}, {1, 1 << 30, {1}, false},
      {1, 2, {1, -3}, false},
  };
  // The count 1 << 30 times four bytes is 2 to the power of 32, which wraps to 0 in 32 bits. The
  // count therefore has to be checked against a hand's size before it is multiplied, or a short
  // payload would seem long enough.
  for (const auto& c : cases) {
    std::vector<BYTE> p = Words(12, {{4, c.nChair}, {8, c.nCount}});
    PutIds(p, 12, c.ids);
    WatchedHandNote note;
    EXPECT_EQ(c.bRead, !!ReadWatchedHandNote(p.data(), (int)p.size(), &note))
        << c.nChair << " " << c.nCount;
    if (c.bRead) {
      EXPECT_EQ(note.nChair, c.nChair);
      EXPECT_EQ(note.cards.nCount, c.nCount);
    }
  }
}
