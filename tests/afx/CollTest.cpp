// Collections: array growth, insertion and removal; map lookups, removal and iteration;
// list order, positions and removal.
#include "afx/AfxColl.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

std::string Bytes(const CByteArray& a)
{
  return std::string(reinterpret_cast<const char*>(a.GetData()), a.GetSize());
}

void Fill(CByteArray& a, const char* psz)
{
  a.RemoveAll();
  for (; *psz; ++psz) a.Add((BYTE)*psz);
}

std::string Join(const CArray<CString>& a)
{
  std::string s;
  for (int i = 0; i < a.GetSize(); ++i) s += std::string(a[i]) + ",";
  return s;
}

std::string Join(const CStringList& list)
{
  std::string s;
  for (POSITION pos = list.GetHeadPosition(); pos;) s += std::string(list.GetNext(pos)) + ",";
  return s;
}

std::string JoinBackwards(const CStringList& list)
{
  std::string s;
  for (POSITION pos = list.GetTailPosition(); pos;) s += std::string(list.GetPrev(pos)) + ",";
  return s;
}

TEST(CArrayTest, GrowsInInsertionOrder)
{
  CDWordArray a;
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.GetUpperBound(), -1);
  for (DWORD i = 0; i < 1000; ++i) EXPECT_EQ(a.Add(i * 3), (int)i);
  ASSERT_EQ(a.GetSize(), 1000);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(a[i], (DWORD)i * 3);
  EXPECT_EQ(a.GetData()[999], 2997u);

  a.SetSize(1004);  // new elements are zero
  for (int i = 1000; i < 1004; ++i) EXPECT_EQ(a.GetAt(i), 0u);
  a.SetSize(2);
  a.Add(7);
  EXPECT_EQ(a.GetSize(), 3);
  EXPECT_EQ(a[2], 7u);
  a.SetAt(0, 9);
  a.ElementAt(1) = 8;
  EXPECT_EQ(a[0], 9u);
  EXPECT_EQ(a[1], 8u);
  a.SetSize(0);
  EXPECT_EQ(a.GetSize(), 0);
  EXPECT_EQ(a.GetData(), nullptr);
}

TEST(CArrayTest, InsertAndRemove)
{
  const struct {
    const char* pszName;
    void (*pfnEdit)(CByteArray&);
    std::string strExpected;
  } cases[] = {
      {"insert at head", [](CByteArray& a) { a.InsertAt(0, 'x'); }, "xabcde"},
      {"insert three inside", [](CByteArray& a) { a.InsertAt(2, 'x', 3); }, "abxxxcde"},
      {"insert at end", [](CByteArray& a) { a.InsertAt(5, 'x'); }, "abcdex"},
      {"insert past end", [](CByteArray& a) { a.InsertAt(7, 'x'); }, std::string("abcde\0\0x", 8)},
      {"insert none", [](CByteArray& a) { a.InsertAt(1, 'x', 0); }, "abcde"},
      {"remove head", [](CByteArray& a) { a.RemoveAt(0); }, "bcde"},
      {"remove two inside", [](CByteArray& a) { a.RemoveAt(1, 2); }, "ade"},
      {"remove past end", [](CByteArray& a) { a.RemoveAt(3, 99); }, "abc"},
      {"remove out of range", [](CByteArray& a) { a.RemoveAt(5); }, "abcde"},
      {"remove negative", [](CByteArray& a) { a.RemoveAt(-1); }, "abcde"},
      {"remove all", [](CByteArray& a) { a.RemoveAll(); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    CByteArray a;
    Fill(a, "abcde");
    c.pfnEdit(a);
    EXPECT_EQ(Bytes(a), c.strExpected);
  }
}

TEST(CArrayTest, ElementsThatOwnMemory)
{
  CArray<CString> a;
  a.Add("one");
  a.Add("two");
  for (int i = 0; i < 20; ++i) a.Add(a[0]);  // an element of its own, while the block moves
  EXPECT_EQ(a.GetSize(), 22);
  EXPECT_EQ(std::string(a[21]), "one");
  a.RemoveAt(2, 20);
  a.InsertAt(1, CString("一点五"));
  a.InsertAt(0, a[2], 2);
  EXPECT_EQ(Join(a), "two,two,one,一点五,two,");
  a.SetSize(6);
  EXPECT_TRUE(a[5].IsEmpty());

  CArray<CString> b;
  b.Add("x");
  EXPECT_EQ(b.Append(a), 1);
  EXPECT_EQ(b.GetSize(), 7);
  b.Append(b);
  EXPECT_EQ(Join(b), "x,two,two,one,一点五,two,,x,two,two,one,一点五,two,,");
  a.Copy(b);
  EXPECT_EQ(Join(a), Join(b));
  a.Copy(a);
  EXPECT_EQ(a.GetSize(), 14);
}

TEST(CArrayTest, PointerArray)
{
  int n[3] = {1, 2, 3};
  CPtrArray a;
  for (int& v : n) a.Add(&v);
  a.RemoveAt(1);
  ASSERT_EQ(a.GetSize(), 2);
  EXPECT_EQ(a[0], &n[0]);
  EXPECT_EQ(a[1], &n[2]);
}

TEST(CMapTest, LookupRemoveAndIterate)
{
  CMap<int, int, CString, CString&> map;
  EXPECT_EQ(map.GetStartPosition(), nullptr);
  for (int i = -50; i < 150; ++i) {
    CString s;
    s.Format("皮肤%d", i);
    map.SetAt(i, s);
  }
  EXPECT_EQ(map.GetCount(), 200);
  CString strValue("unchanged");
  EXPECT_FALSE(map.Lookup(150, strValue));
  EXPECT_EQ(std::string(strValue), "unchanged");
  ASSERT_TRUE(map.Lookup(-7, strValue));
  EXPECT_EQ(std::string(strValue), "皮肤-7");

  for (int i = -50; i < 150; i += 2) EXPECT_TRUE(map.RemoveKey(i));
  EXPECT_FALSE(map.RemoveKey(-50));
  EXPECT_EQ(map.GetCount(), 100);

  map[3] = "三";  // existing key: replaced
  EXPECT_TRUE(map[1000].IsEmpty());  // new key: added empty
  EXPECT_EQ(map.GetCount(), 101);

  std::map<int, std::string> seen;
  int nKey;
  CString strText;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    map.GetNextAssoc(pos, nKey, strText);
    EXPECT_TRUE(seen.emplace(nKey, std::string(strText)).second) << nKey;
  }
  EXPECT_EQ(seen.size(), 101u);
  EXPECT_EQ(seen[3], "三");
  EXPECT_EQ(seen[-49], "皮肤-49");
  EXPECT_EQ(seen.count(-50), 0u);

  map.RemoveAll();
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_FALSE(map.Lookup(3, strValue));
  map[4] = "again";
  EXPECT_EQ(map.GetCount(), 1);
}

TEST(CMapTest, RemovingTheCurrentEntryWhileIterating)
{
  CMap<DWORD, DWORD, int, int> map;
  map.InitHashTable(7);
  for (DWORD i = 0; i < 40; ++i) map[i * 7] = (int)i;  // all in one bucket
  std::set<DWORD> seen;
  DWORD dwKey;
  int nValue;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    map.GetNextAssoc(pos, dwKey, nValue);
    seen.insert(dwKey);
    EXPECT_TRUE(map.RemoveKey(dwKey));
  }
  EXPECT_EQ(seen.size(), 40u);
  EXPECT_TRUE(map.IsEmpty());
}

TEST(CMapTest, PointerKeys)
{
  int n[50];
  CMap<void*, void*, int, int> map;
  for (int i = 0; i < 50; ++i) map[&n[i]] = i;
  int nValue = -1;
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(map.Lookup(&n[i], nValue));
    EXPECT_EQ(nValue, i);
  }
}

TEST(CMapStringToPtrTest, KeysAreCaseSensitiveBytes)
{
  int a = 1, b = 2, c = 3;
  CMapStringToPtr map;
  map.SetAt("Host:80", &a);
  map.SetAt("host:80", &b);
  map[":0"] = &c;
  map.SetAt("玩家" "\x95\x5C", &a);
  EXPECT_EQ(map.GetCount(), 4);
  void* p = nullptr;
  ASSERT_TRUE(map.Lookup("Host:80", p));
  EXPECT_EQ(p, &a);
  ASSERT_TRUE(map.Lookup(CString("host:80"), p));
  EXPECT_EQ(p, &b);
  ASSERT_TRUE(map.Lookup(":0", p));
  EXPECT_EQ(p, &c);
  EXPECT_FALSE(map.Lookup("玩家\\", p));
  EXPECT_FALSE(map.Lookup("HOST:80", p));
  EXPECT_TRUE(map.RemoveKey("Host:80"));
  EXPECT_FALSE(map.Lookup("Host:80", p));

  std::set<std::string> keys;
  CString strKey;
  for (POSITION pos = map.GetStartPosition(); pos;) {
    map.GetNextAssoc(pos, strKey, p);
    keys.insert(std::string(strKey));
  }
  EXPECT_EQ(keys, (std::set<std::string>{"host:80", ":0", "玩家" "\x95\x5C"}));
}

TEST(CListTest, OrderAndPositions)
{
  CStringList list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetHeadPosition(), nullptr);
  list.AddTail("b");
  list.AddTail(CString("c"));
  list.AddHead("a");
  POSITION posC = list.Find("c");
  ASSERT_NE(posC, nullptr);
  list.InsertBefore(posC, "b2");
  list.InsertAfter(posC, "d");
  list.InsertBefore(nullptr, "head");  // a NULL position means the head
  list.InsertAfter(nullptr, "tail");   // and the tail
  EXPECT_EQ(Join(list), "head,a,b,b2,c,d,tail,");
  EXPECT_EQ(JoinBackwards(list), "tail,d,c,b2,b,a,head,");
  EXPECT_EQ(list.GetCount(), 7);
  EXPECT_EQ(std::string(list.GetHead()), "head");
  EXPECT_EQ(std::string(list.GetTail()), "tail");

  EXPECT_EQ(std::string(list.GetAt(list.FindIndex(4))), "c");
  EXPECT_EQ(list.FindIndex(7), nullptr);
  EXPECT_EQ(list.FindIndex(-1), nullptr);
  list.SetAt(list.FindIndex(1), "A");
  EXPECT_EQ(list.Find("a"), nullptr);

  list.AddTail("b");
  POSITION posFirstB = list.Find("b");
  POSITION posSecondB = list.Find("b", posFirstB);
  EXPECT_NE(posSecondB, nullptr);
  EXPECT_NE(posSecondB, posFirstB);
  EXPECT_EQ(list.Find("b", posSecondB), nullptr);

  list.RemoveAt(posFirstB);
  list.RemoveAt(posSecondB);  // the tail
  list.RemoveAt(list.GetHeadPosition());
  EXPECT_EQ(Join(list), "A,b2,c,d,tail,");
  EXPECT_EQ(std::string(list.RemoveHead()), "A");
  EXPECT_EQ(std::string(list.RemoveTail()), "tail");
  EXPECT_EQ(Join(list), "b2,c,d,");
  EXPECT_EQ(JoinBackwards(list), "d,c,b2,");

  while (!list.IsEmpty()) list.RemoveHead();
  EXPECT_EQ(list.GetTailPosition(), nullptr);
  list.AddHead("again");
  EXPECT_EQ(Join(list), "again,");
  list.RemoveAll();
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(CListTest, ManyPointersInOrder)
{
  static int n[100];
  CPtrList list(4);
  for (int& v : n) list.AddTail(&v);
  int i = 0;
  for (POSITION pos = list.GetHeadPosition(); pos; ++i) EXPECT_EQ(list.GetNext(pos), &n[i]);
  EXPECT_EQ(i, 100);
  // Remove every other one while walking.
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    POSITION posThis = pos;
    int* p = static_cast<int*>(list.GetNext(pos));
    if ((p - n) % 2 == 0) list.RemoveAt(posThis);
  }
  EXPECT_EQ(list.GetCount(), 50);
  EXPECT_EQ(list.GetHead(), &n[1]);
  EXPECT_EQ(list.GetTail(), &n[99]);
  EXPECT_EQ(list.Find(&n[2]), nullptr);
  EXPECT_EQ(list.GetAt(list.Find(&n[51])), &n[51]);
}

}  // namespace
