// Collections with the MFC members the client uses: growable arrays (CArray and the byte,
// DWORD and pointer arrays), hash maps (CMap, CMapStringToPtr) and linked lists (CList,
// CPtrList, CStringList). Arrays and lists keep insertion order; maps are not ordered.
#pragma once

#include "afx/AfxString.h"

#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

// An iteration position in a list or a map; NULL past the end.
struct __POSITION {};
typedef __POSITION* POSITION;

// Fixed-size nodes carved from blocks of nBlockSize, so that many small inserts make few
// allocations. Nodes are raw storage; the owner constructs and destroys what it puts there.
class CAfxNodePool
{
public:
  CAfxNodePool(size_t nNodeSize, int nBlockSize);
  ~CAfxNodePool();
  CAfxNodePool(const CAfxNodePool&) = delete;
  CAfxNodePool& operator=(const CAfxNodePool&) = delete;

  void* Alloc();
  void Free(void* pNode);
  // Releases every block; all nodes must already be destroyed.
  void FreeAll();

private:
  struct CFreeNode {
    CFreeNode* pNext;
  };
  struct CBlock {
    CBlock* pNext;
  };
  size_t m_nNodeSize;
  int m_nBlockSize;
  CBlock* m_pBlocks;
  CFreeNode* m_pFreeList;
};

// ---------------------------------------------------------------------------------------
// CArray: elements in one contiguous block, in insertion order.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray
{
public:
  CArray() : m_pData(nullptr), m_nSize(0), m_nMaxSize(0), m_nGrowBy(-1) {}
  ~CArray() { RemoveAll(); }
  CArray(const CArray&) = delete;
  CArray& operator=(const CArray&) = delete;

  int GetSize() const { return m_nSize; }
  int GetCount() const { return m_nSize; }
  BOOL IsEmpty() const { return m_nSize == 0; }
  int GetUpperBound() const { return m_nSize - 1; }

  // New elements are value-initialised (zero for numbers and pointers). nGrowBy >= 0 sets the
  // least number of elements added when the block has to grow.
  void SetSize(int nNewSize, int nGrowBy = -1);
  void RemoveAll();

  // The index must be in range (checked in debug builds).
  const TYPE& GetAt(int nIndex) const { return m_pData[Checked(nIndex)]; }
  TYPE& GetAt(int nIndex) { return m_pData[Checked(nIndex)]; }
  void SetAt(int nIndex, ARG_TYPE newElement) { m_pData[Checked(nIndex)] = newElement; }
  TYPE& ElementAt(int nIndex) { return m_pData[Checked(nIndex)]; }
  const TYPE& ElementAt(int nIndex) const { return m_pData[Checked(nIndex)]; }
  TYPE& operator[](int nIndex) { return m_pData[Checked(nIndex)]; }
  const TYPE& operator[](int nIndex) const { return m_pData[Checked(nIndex)]; }
  TYPE* GetData() { return m_pData; }
  const TYPE* GetData() const { return m_pData; }

  // Answers the index of the new element.
  int Add(ARG_TYPE newElement);
  // Inserts nCount copies at nIndex; an index past the end first grows the array to it.
  void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1);
  // Removes nCount elements from nIndex (clamped to the array).
  void RemoveAt(int nIndex, int nCount = 1);
  // Appends a copy of src; answers the index of its first element.
  int Append(const CArray& src);
  void Copy(const CArray& src);

private:
  int Checked(int nIndex) const
  {
    assert(nIndex >= 0 && nIndex < m_nSize);
    return nIndex;
  }
  void Grow(int nMinMax);

  TYPE* m_pData;
  int m_nSize;
  int m_nMaxSize;
  int m_nGrowBy;
};

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Grow(int nMinMax)
{
  if (nMinMax <= m_nMaxSize) return;
  int nGrow = m_nMaxSize / 2;
  if (nGrow < 4) nGrow = 4;
  if (m_nGrowBy > nGrow) nGrow = m_nGrowBy;
  int nNewMax = m_nMaxSize > INT_MAX - nGrow ? INT_MAX : m_nMaxSize + nGrow;
  if (nNewMax < nMinMax) nNewMax = nMinMax;
  TYPE* pNew = static_cast<TYPE*>(::operator new(sizeof(TYPE) * (size_t)nNewMax));
  for (int i = 0; i < m_nSize; ++i) {
    ::new (static_cast<void*>(pNew + i)) TYPE(std::move(m_pData[i]));
    m_pData[i].~TYPE();
  }
  ::operator delete(m_pData);
  m_pData = pNew;
  m_nMaxSize = nNewMax;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(int nNewSize, int nGrowBy)
{
  if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
  if (nNewSize <= 0) {
    RemoveAll();
    return;
  }
  Grow(nNewSize);
  for (int i = m_nSize; i < nNewSize; ++i) ::new (static_cast<void*>(m_pData + i)) TYPE();
  for (int i = nNewSize; i < m_nSize; ++i) m_pData[i].~TYPE();
  m_nSize = nNewSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAll()
{
  for (int i = 0; i < m_nSize; ++i) m_pData[i].~TYPE();
  ::operator delete(m_pData);
  m_pData = nullptr;
  m_nSize = 0;
  m_nMaxSize = 0;
}

template <class TYPE, class ARG_TYPE>
int CArray<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement)
{
  if (m_nSize < m_nMaxSize) {
    ::new (static_cast<void*>(m_pData + m_nSize)) TYPE(newElement);
  } else {
    // newElement may live in this array: copy it before the block moves.
    TYPE copy(newElement);
    Grow(m_nSize + 1);
    ::new (static_cast<void*>(m_pData + m_nSize)) TYPE(std::move(copy));
  }
  return m_nSize++;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::InsertAt(int nIndex, ARG_TYPE newElement, int nCount)
{
  if (nIndex < 0 || nCount <= 0) return;
  TYPE copy(newElement);  // may refer to an element that moves below
  if (nIndex >= m_nSize) {
    SetSize(nIndex + nCount);
    for (int i = nIndex; i < nIndex + nCount; ++i) m_pData[i] = copy;
    return;
  }
  int nOldSize = m_nSize;
  SetSize(m_nSize + nCount);
  for (int i = nOldSize - 1; i >= nIndex; --i) m_pData[i + nCount] = std::move(m_pData[i]);
  for (int i = nIndex; i < nIndex + nCount; ++i) m_pData[i] = copy;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::RemoveAt(int nIndex, int nCount)
{
  if (nIndex < 0 || nIndex >= m_nSize || nCount <= 0) return;
  if (nCount > m_nSize - nIndex) nCount = m_nSize - nIndex;
  for (int i = nIndex + nCount; i < m_nSize; ++i) m_pData[i - nCount] = std::move(m_pData[i]);
  for (int i = m_nSize - nCount; i < m_nSize; ++i) m_pData[i].~TYPE();
  m_nSize -= nCount;
}

template <class TYPE, class ARG_TYPE>
int CArray<TYPE, ARG_TYPE>::Append(const CArray& src)
{
  int nOldSize = m_nSize;
  if (&src == this) {
    Grow(nOldSize * 2);
    for (int i = 0; i < nOldSize; ++i) ::new (static_cast<void*>(m_pData + nOldSize + i)) TYPE(m_pData[i]);
    m_nSize = nOldSize * 2;
    return nOldSize;
  }
  Grow(nOldSize + src.m_nSize);
  for (int i = 0; i < src.m_nSize; ++i)
    ::new (static_cast<void*>(m_pData + nOldSize + i)) TYPE(src.m_pData[i]);
  m_nSize = nOldSize + src.m_nSize;
  return nOldSize;
}

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::Copy(const CArray& src)
{
  if (&src == this) return;
  RemoveAll();
  Append(src);
}

class CByteArray : public CArray<BYTE, BYTE> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CPtrArray : public CArray<void*, void*> {};

// ---------------------------------------------------------------------------------------
// Hash functions for map keys: integers by value, pointers by address, text by content.
inline UINT AfxHashString(LPCSTR psz)
{
  UINT nHash = 5381;
  if (psz)
    while (*psz) nHash = nHash * 33 + (BYTE)*psz++;
  return nHash;
}
inline UINT HashKey(LPCSTR key) { return AfxHashString(key); }
inline UINT HashKey(const CString& key) { return AfxHashString(key); }
template <class KEY>
inline UINT HashKey(const KEY& key)
{
  if constexpr (std::is_pointer<KEY>::value) {
    return (UINT)((uintptr_t)key >> 4);  // heap addresses are aligned
  } else {
    static_assert(std::is_integral<KEY>::value || std::is_enum<KEY>::value,
                  "CMap keys: integers, enums, pointers or text");
    return (UINT)(uintptr_t)key;
  }
}

// CMap: a chained hash table (17 buckets unless InitHashTable says otherwise) whose nodes are
// allocated nBlockSize at a time.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap
{
public:
  explicit CMap(int nBlockSize = 10)
    : m_pHashTable(nullptr), m_nHashTableSize(17), m_nCount(0),
      m_pool(sizeof(CAssoc), nBlockSize) {}
  ~CMap() { RemoveAll(); }
  CMap(const CMap&) = delete;
  CMap& operator=(const CMap&) = delete;

  int GetCount() const { return m_nCount; }
  int GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  BOOL Lookup(ARG_KEY key, VALUE& rValue) const;
  // The value of key, added value-initialised when key is new.
  VALUE& operator[](ARG_KEY key);
  void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
  BOOL RemoveKey(ARG_KEY key);
  void RemoveAll();

  // Iteration visits every entry once; the entry just returned may be removed meanwhile.
  POSITION GetStartPosition() const;
  void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const;

  // Only while the map is empty; the table is allocated on first use.
  void InitHashTable(UINT nHashSize, BOOL bAllocNow = TRUE);
  UINT GetHashTableSize() const { return m_nHashTableSize; }

private:
  struct CAssoc {
    CAssoc* pNext;
    UINT nHashValue;
    KEY key;
    VALUE value;
  };
  CAssoc* Find(ARG_KEY key, UINT& nBucket) const;
  POSITION FirstFrom(UINT nBucket) const;

  CAssoc** m_pHashTable;
  UINT m_nHashTableSize;
  int m_nCount;
  CAfxNodePool m_pool;
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
typename CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CAssoc*
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Find(ARG_KEY key, UINT& nBucket) const
{
  nBucket = HashKey(key) % m_nHashTableSize;
  if (!m_pHashTable) return nullptr;
  for (CAssoc* p = m_pHashTable[nBucket]; p; p = p->pNext)
    if (p->key == key) return p;
  return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Lookup(ARG_KEY key, VALUE& rValue) const
{
  UINT nBucket;
  CAssoc* p = Find(key, nBucket);
  if (!p) return FALSE;
  rValue = p->value;
  return TRUE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::operator[](ARG_KEY key)
{
  UINT nBucket;
  if (CAssoc* p = Find(key, nBucket)) return p->value;
  if (!m_pHashTable) InitHashTable(m_nHashTableSize, TRUE);
  CAssoc* p = static_cast<CAssoc*>(m_pool.Alloc());
  ::new (static_cast<void*>(&p->key)) KEY(key);
  ::new (static_cast<void*>(&p->value)) VALUE();
  p->nHashValue = HashKey(key);
  p->pNext = m_pHashTable[nBucket];
  m_pHashTable[nBucket] = p;
  ++m_nCount;
  return p->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveKey(ARG_KEY key)
{
  if (!m_pHashTable) return FALSE;
  UINT nBucket = HashKey(key) % m_nHashTableSize;
  for (CAssoc** pp = &m_pHashTable[nBucket]; *pp; pp = &(*pp)->pNext) {
    CAssoc* p = *pp;
    if (!(p->key == key)) continue;
    *pp = p->pNext;
    p->key.~KEY();
    p->value.~VALUE();
    m_pool.Free(p);
    if (--m_nCount == 0) m_pool.FreeAll();  // an emptied map gives its blocks back
    return TRUE;
  }
  return FALSE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveAll()
{
  if (m_pHashTable) {
    for (UINT i = 0; i < m_nHashTableSize; ++i) {
      for (CAssoc* p = m_pHashTable[i]; p;) {
        CAssoc* pNext = p->pNext;
        p->key.~KEY();
        p->value.~VALUE();
        p = pNext;
      }
    }
    delete[] m_pHashTable;
    m_pHashTable = nullptr;
  }
  m_nCount = 0;
  m_pool.FreeAll();
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
POSITION CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::FirstFrom(UINT nBucket) const
{
  if (!m_pHashTable) return nullptr;
  for (; nBucket < m_nHashTableSize; ++nBucket)
    if (m_pHashTable[nBucket]) return reinterpret_cast<POSITION>(m_pHashTable[nBucket]);
  return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
POSITION CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetStartPosition() const
{
  return m_nCount ? FirstFrom(0) : nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetNextAssoc(POSITION& rNextPosition, KEY& rKey,
                                                        VALUE& rValue) const
{
  assert(rNextPosition != nullptr);
  CAssoc* p = reinterpret_cast<CAssoc*>(rNextPosition);
  rKey = p->key;
  rValue = p->value;
  rNextPosition = p->pNext ? reinterpret_cast<POSITION>(p->pNext)
                           : FirstFrom(p->nHashValue % m_nHashTableSize + 1);
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::InitHashTable(UINT nHashSize, BOOL bAllocNow)
{
  if (m_nCount > 0 || nHashSize == 0) return;
  delete[] m_pHashTable;
  m_pHashTable = nullptr;
  m_nHashTableSize = nHashSize;
  if (bAllocNow) m_pHashTable = new CAssoc*[nHashSize]();
}

// Text keys (case-sensitive, byte for byte) to untyped pointers that the map does not own.
class CMapStringToPtr : public CMap<CString, LPCSTR, void*, void*>
{
public:
  explicit CMapStringToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};

// ---------------------------------------------------------------------------------------
// CList: a doubly linked list in insertion order; a POSITION is a node.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList
{
public:
  explicit CList(int nBlockSize = 10)
    : m_pHead(nullptr), m_pTail(nullptr), m_nCount(0), m_pool(sizeof(CNode), nBlockSize) {}
  ~CList() { RemoveAll(); }
  CList(const CList&) = delete;
  CList& operator=(const CList&) = delete;

  int GetCount() const { return m_nCount; }
  int GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  // The list must not be empty (checked in debug builds).
  TYPE& GetHead() { return Node(Pos(m_pHead))->data; }
  const TYPE& GetHead() const { return Node(Pos(m_pHead))->data; }
  TYPE& GetTail() { return Node(Pos(m_pTail))->data; }
  const TYPE& GetTail() const { return Node(Pos(m_pTail))->data; }
  TYPE RemoveHead();
  TYPE RemoveTail();

  POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(nullptr, newElement); }
  POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(nullptr, newElement); }
  void RemoveAll();

  POSITION GetHeadPosition() const { return Pos(m_pHead); }
  POSITION GetTailPosition() const { return Pos(m_pTail); }
  // Answer the element at rPosition and move it to the next (previous) one, NULL at the end.
  TYPE& GetNext(POSITION& rPosition);
  const TYPE& GetNext(POSITION& rPosition) const;
  TYPE& GetPrev(POSITION& rPosition);
  const TYPE& GetPrev(POSITION& rPosition) const;
  TYPE& GetAt(POSITION position) { return Node(position)->data; }
  const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
  void SetAt(POSITION position, ARG_TYPE newElement) { Node(position)->data = newElement; }
  void RemoveAt(POSITION position);

  // A NULL position inserts at the head (InsertBefore) or the tail (InsertAfter).
  POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
  POSITION InsertAfter(POSITION position, ARG_TYPE newElement);

  // The first element equal to searchValue after startAfter (NULL: from the head).
  POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const;
  // The node at a 0-based index, NULL when out of range.
  POSITION FindIndex(int nIndex) const;

private:
  struct CNode {
    CNode* pNext;
    CNode* pPrev;
    TYPE data;
  };
  static CNode* Node(POSITION position)
  {
    assert(position != nullptr);
    return reinterpret_cast<CNode*>(position);
  }
  static POSITION Pos(CNode* pNode) { return reinterpret_cast<POSITION>(pNode); }
  CNode* NewNode(ARG_TYPE newElement);
  void FreeNode(CNode* pNode);

  CNode* m_pHead;
  CNode* m_pTail;
  int m_nCount;
  CAfxNodePool m_pool;
};

template <class TYPE, class ARG_TYPE>
typename CList<TYPE, ARG_TYPE>::CNode* CList<TYPE, ARG_TYPE>::NewNode(ARG_TYPE newElement)
{
  CNode* pNode = static_cast<CNode*>(m_pool.Alloc());
  ::new (static_cast<void*>(&pNode->data)) TYPE(newElement);
  pNode->pNext = pNode->pPrev = nullptr;
  ++m_nCount;
  return pNode;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::FreeNode(CNode* pNode)
{
  pNode->data.~TYPE();
  m_pool.Free(pNode);
  if (--m_nCount == 0) m_pool.FreeAll();  // an emptied list gives its blocks back
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement)
{
  CNode* pNode = NewNode(newElement);
  CNode* pAt = position ? Node(position) : m_pHead;
  pNode->pNext = pAt;
  pNode->pPrev = pAt ? pAt->pPrev : m_pTail;
  if (pNode->pPrev) pNode->pPrev->pNext = pNode;
  else m_pHead = pNode;
  if (pAt) pAt->pPrev = pNode;
  else m_pTail = pNode;
  return Pos(pNode);
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement)
{
  CNode* pNode = NewNode(newElement);
  CNode* pAt = position ? Node(position) : m_pTail;
  pNode->pPrev = pAt;
  pNode->pNext = pAt ? pAt->pNext : m_pHead;
  if (pNode->pNext) pNode->pNext->pPrev = pNode;
  else m_pTail = pNode;
  if (pAt) pAt->pNext = pNode;
  else m_pHead = pNode;
  return Pos(pNode);
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position)
{
  CNode* pNode = Node(position);
  if (pNode->pPrev) pNode->pPrev->pNext = pNode->pNext;
  else m_pHead = pNode->pNext;
  if (pNode->pNext) pNode->pNext->pPrev = pNode->pPrev;
  else m_pTail = pNode->pPrev;
  FreeNode(pNode);
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveHead()
{
  TYPE value(std::move(GetHead()));
  RemoveAt(Pos(m_pHead));
  return value;
}

template <class TYPE, class ARG_TYPE>
TYPE CList<TYPE, ARG_TYPE>::RemoveTail()
{
  TYPE value(std::move(GetTail()));
  RemoveAt(Pos(m_pTail));
  return value;
}

template <class TYPE, class ARG_TYPE>
void CList<TYPE, ARG_TYPE>::RemoveAll()
{
  for (CNode* p = m_pHead; p;) {
    CNode* pNext = p->pNext;
    p->data.~TYPE();
    p = pNext;
  }
  m_pHead = m_pTail = nullptr;
  m_nCount = 0;
  m_pool.FreeAll();
}

template <class TYPE, class ARG_TYPE>
TYPE& CList<TYPE, ARG_TYPE>::GetNext(POSITION& rPosition)
{
  CNode* pNode = Node(rPosition);
  rPosition = Pos(pNode->pNext);
  return pNode->data;
}

template <class TYPE, class ARG_TYPE>
const TYPE& CList<TYPE, ARG_TYPE>::GetNext(POSITION& rPosition) const
{
  CNode* pNode = Node(rPosition);
  rPosition = Pos(pNode->pNext);
  return pNode->data;
}

template <class TYPE, class ARG_TYPE>
TYPE& CList<TYPE, ARG_TYPE>::GetPrev(POSITION& rPosition)
{
  CNode* pNode = Node(rPosition);
  rPosition = Pos(pNode->pPrev);
  return pNode->data;
}

template <class TYPE, class ARG_TYPE>
const TYPE& CList<TYPE, ARG_TYPE>::GetPrev(POSITION& rPosition) const
{
  CNode* pNode = Node(rPosition);
  rPosition = Pos(pNode->pPrev);
  return pNode->data;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const
{
  CNode* p = startAfter ? Node(startAfter)->pNext : m_pHead;
  for (; p; p = p->pNext)
    if (p->data == searchValue) return Pos(p);
  return nullptr;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::FindIndex(int nIndex) const
{
  if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
  CNode* p = m_pHead;
  while (nIndex-- > 0) p = p->pNext;
  return Pos(p);
}

class CPtrList : public CList<void*, void*>
{
public:
  explicit CPtrList(int nBlockSize = 10) : CList(nBlockSize) {}
};

class CStringList : public CList<CString, LPCSTR>
{
public:
  explicit CStringList(int nBlockSize = 10) : CList(nBlockSize) {}
};
