// Node pool shared by the hash maps and linked lists.
#include "afx/AfxColl.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Nodes and the block header keep the strictest alignment of the element types.
size_t AlignUp(size_t n)
{
  const size_t nAlign = alignof(std::max_align_t);
  return (n + nAlign - 1) / nAlign * nAlign;
}

}  // namespace

CAfxNodePool::CAfxNodePool(size_t nNodeSize, int nBlockSize)
  : m_nNodeSize(AlignUp(nNodeSize < sizeof(CFreeNode) ? sizeof(CFreeNode) : nNodeSize)),
    m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10), m_pBlocks(nullptr), m_pFreeList(nullptr)
{
}

CAfxNodePool::~CAfxNodePool() { FreeAll(); }

void* CAfxNodePool::Alloc()
{
  if (!m_pFreeList) {
    // A new block: header, then m_nBlockSize nodes, all put on the free list.
    size_t nHeader = AlignUp(sizeof(CBlock));
    char* pRaw = static_cast<char*>(malloc(nHeader + m_nNodeSize * (size_t)m_nBlockSize));
    if (!pRaw) {
      fputs("collections: out of memory\n", stderr);
      abort();
    }
    CBlock* pBlock = reinterpret_cast<CBlock*>(pRaw);
    pBlock->pNext = m_pBlocks;
    m_pBlocks = pBlock;
    for (int i = m_nBlockSize - 1; i >= 0; --i) {
      CFreeNode* pNode = reinterpret_cast<CFreeNode*>(pRaw + nHeader + m_nNodeSize * (size_t)i);
      pNode->pNext = m_pFreeList;
      m_pFreeList = pNode;
    }
  }
  CFreeNode* pNode = m_pFreeList;
  m_pFreeList = pNode->pNext;
  return pNode;
}

void CAfxNodePool::Free(void* pNode)
{
  CFreeNode* pFree = static_cast<CFreeNode*>(pNode);
  pFree->pNext = m_pFreeList;
  m_pFreeList = pFree;
}

void CAfxNodePool::FreeAll()
{
  while (m_pBlocks) {
    CBlock* pNext = m_pBlocks->pNext;
    free(m_pBlocks);
    m_pBlocks = pNext;
  }
  m_pFreeList = nullptr;
}
