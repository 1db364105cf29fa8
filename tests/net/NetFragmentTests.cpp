// Splitting messages into pieces and joining them back, with the join's error cases.
#include "NetTestUtil.h"
#include "net/Fragments.h"
#include "net/Packet.h"

#include <gtest/gtest.h>

TEST(Fragments, SplitSizesAndJoinRoundTrip) {
  struct Case {
    int nSize;
    std::vector<int> pieces;
  } const cases[] = {
      {0, {}},
      {1, {1}},
      {4000, {4000}},
      {4001, {4000, 1}},
      {8001, {4000, 4000, 1}},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> data = Pattern(c.nSize);
    CByteBuffer src, list, joined;
    Put(src, data);
    ASSERT_EQ(SplitFragments(src, list, 4000), static_cast<int>(c.pieces.size())) << c.nSize;
    EXPECT_EQ(src.GetSize(), 0) << "the source is consumed";
    std::vector<BYTE> expected;
    int nPos = 0;
    for (int n : c.pieces) {
      PutLe32(expected, static_cast<uint32_t>(n));
      expected.insert(expected.end(), data.begin() + nPos, data.begin() + nPos + n);
      nPos += n;
    }
    EXPECT_EQ(Bytes(list), expected) << c.nSize;
    EXPECT_EQ(JoinFragments(list, joined, 4000), static_cast<int>(c.pieces.size()));
    EXPECT_EQ(Bytes(joined), data) << c.nSize;
  }
}

TEST(Fragments, SplitRefusesLargestOutsideRange) {
  for (int nLargest : {0, -5, 4001}) {
    CByteBuffer src, list;
    Put(src, Pattern(10));
    EXPECT_EQ(SplitFragments(src, list, nLargest), 0) << nLargest;
    EXPECT_EQ(list.GetSize(), 0);
  }
}

TEST(Fragments, JoinErrors) {
  auto list = [](std::initializer_list<int32_t> lengths, int nBodyBytesMissing) {
    std::vector<BYTE> v;
    for (int32_t n : lengths) {
      PutLe32(v, static_cast<uint32_t>(n));
      if (n > 0)
        v.insert(v.end(), static_cast<size_t>(n), 0x5A);
    }
    v.resize(v.size() - static_cast<size_t>(nBodyBytesMissing));
    return v;
  };
  struct Case {
    const char* pszWhat;
    std::vector<BYTE> data;
    int nLargest;
    int nPieces;
    int nJoined;
  } const cases[] = {
      {"two pieces", list({3, 5}, 0), 4000, 2, 8},
      {"stray 1 byte", [&] { auto v = list({3}, 0); v.push_back(9); return v; }(), 4000, 1, 3},
      {"stray 4 bytes", [&] { auto v = list({3}, 0); PutLe32(v, 2); return v; }(), 4000, 1, 3},
      {"above largest", list({3, 11}, 0), 10, 0, 0},
      {"negative", list({3, -1, 2}, 0), 4000, 0, 0},
      {"runs past the end", list({3, 8}, 1), 4000, 0, 0},
      {"only a length word", list({}, 0), 4000, 0, 0},
      {"largest above 4000", list({3}, 0), 4001, 0, 0},
  };
  for (const Case& c : cases) {
    CByteBuffer src, joined;
    Put(src, c.data);
    EXPECT_EQ(JoinFragments(src, joined, c.nLargest), c.nPieces) << c.pszWhat;
    EXPECT_EQ(joined.GetSize(), c.nJoined) << c.pszWhat;
    EXPECT_EQ(Bytes(src), c.data) << "the source is left as it was";
  }
}
