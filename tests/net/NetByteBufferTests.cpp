// CByteBuffer growth, front consumption and prepending.
#include "NetTestUtil.h"
#include "net/ByteBuffer.h"

#include <gtest/gtest.h>

TEST(ByteBuffer, CapacityStepsAndLimits) {
  CByteBuffer b;
  EXPECT_EQ(b.GetPointer(), nullptr);
  b.Clear();
  EXPECT_EQ(b.GetSize(), 0);
  EXPECT_EQ(b.GetCapacity(), 1024);
  std::vector<BYTE> data = Pattern(1025);
  ASSERT_TRUE(b.Append(data.data(), 1025));
  EXPECT_EQ(b.GetCapacity(), 2048);
  EXPECT_EQ(b.Consume(2049), 0) << "more than the capacity: nothing";
  EXPECT_EQ(b.GetSize(), 1025);
  EXPECT_EQ(b.Consume(-1), 0);
  EXPECT_EQ(b.Consume(2000), 1025) << "more than the size but within capacity: all";
  EXPECT_EQ(b.GetSize(), 0);
  EXPECT_EQ(b.GetCapacity(), 2048) << "never shrinks";
  b.Clear();
  EXPECT_EQ(b.GetCapacity(), 2048);
  ASSERT_TRUE(b.Reserve(3000));
  EXPECT_EQ(b.GetCapacity(), 3072);
  ASSERT_TRUE(b.EnsureCapacity(10));
  EXPECT_EQ(b.GetCapacity(), 3072);
  EXPECT_FALSE(b.Append(nullptr, 3));
  EXPECT_TRUE(b.Append(nullptr, 0));
  EXPECT_FALSE(b.Reserve(0x7FFFFFFF));
  EXPECT_EQ(b.GetCapacity(), 3072);
}

TEST(ByteBuffer, FrontAndBack) {
  CByteBuffer b;
  const BYTE tail[] = {4, 5, 6};
  const BYTE head[] = {1, 2, 3};
  ASSERT_TRUE(b.Append(tail, 3));
  ASSERT_TRUE(b.Prepend(head, 3));
  EXPECT_EQ(Bytes(b), (std::vector<BYTE>{1, 2, 3, 4, 5, 6}));
  BYTE out[8] = {0};
  EXPECT_EQ(b.ReadFront(out, 2), 2);
  EXPECT_EQ(out[1], 2);
  EXPECT_EQ(*b.GetPointer(1), 4);
  EXPECT_EQ(b.ReadFront(out, 8), 4);
  EXPECT_EQ(out[3], 6);
  EXPECT_EQ(b.GetSize(), 0);
  CByteBuffer other;
  other.Append(head, 3);
  b.Swap(other);
  EXPECT_EQ(Bytes(b), (std::vector<BYTE>{1, 2, 3}));
  EXPECT_EQ(other.GetSize(), 0);
}
