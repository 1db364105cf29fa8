// SplitFragments and JoinFragments over piece lists.
#include "net/Fragments.h"

#include "net/DailyLog.h"
#include "net/Packet.h"

int SplitFragments(CByteBuffer& source, CByteBuffer& destination, int nLargest) {
  destination.Clear();
  if (nLargest < 1 || nLargest > PACKET_MAX_PIECE)
    return 0;
  const int nSize = source.GetSize();
  const int nPieces = nSize / nLargest + (nSize % nLargest ? 1 : 0);
  if (!destination.Reserve(nSize + 4 * nPieces))
    return 0;
  const BYTE* p = source.GetPointer();
  int nCount = 0;
  for (int nDone = 0; nDone < nSize; ++nCount) {
    int nPiece = nSize - nDone > nLargest ? nLargest : nSize - nDone;
    BYTE len[4];
    WriteLe32(len, static_cast<uint32_t>(nPiece));
    destination.Append(len, 4);
    destination.Append(p + nDone, nPiece);
    nDone += nPiece;
  }
  source.Consume(nSize);
  return nCount;
}

int JoinFragments(const CByteBuffer& source, CByteBuffer& destination, int nLargest) {
  destination.Clear();
  if (nLargest < 1 || nLargest > PACKET_MAX_PIECE)
    return 0;
  const BYTE* p = source.GetPointer();
  const int nSize = source.GetSize();
  if (!destination.Reserve(nSize))
    return 0;
  int nPos = 0;
  int nCount = 0;
  while (nSize - nPos > 4) {
    const int32_t n = static_cast<int32_t>(ReadLe32(p + nPos));
    nPos += 4;
    if (n > nLargest) {
      LogPrintf("packet length error! len = %ld", static_cast<long>(n));
      destination.Clear();
      return 0;
    }
    if (n < 0) {
      LogPrintf("packet decompose error! len = %ld", static_cast<long>(n));
      destination.Clear();
      return 0;
    }
    if (n > nSize - nPos) {
      LogPrintf("packet decompose error! piece of %ld bytes, %ld left", static_cast<long>(n),
                static_cast<long>(nSize - nPos));
      destination.Clear();
      return 0;
    }
    destination.Append(p + nPos, n);
    nPos += n;
    ++nCount;
  }
  return nCount;
}
