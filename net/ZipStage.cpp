// The zip stage: zlib deflate and inflate with sync flushes through stream adapters, on zlib
// streams kept from one message to the next.
#include "net/PacketCodec.h"
#include "net/ZipStream.h"

#include <atomic>
#include <cstring>
#include <new>
#include <zlib.h>

int CMemReadStream::Read(void* pDest, ULONG nCount, ULONG* pnDone) {
  ULONG nLeft = static_cast<ULONG>(m_nLength - m_nPos);
  ULONG n = nCount < nLeft ? nCount : nLeft;
  if (n > 0)
    std::memcpy(pDest, m_pBlock + m_nPos, n);
  m_nPos += static_cast<int>(n);
  if (pnDone)
    *pnDone = n;
  return STREAM_OK;
}

int CMemReadStream::Write(const void*, ULONG, ULONG* pnDone) {
  if (pnDone)
    *pnDone = 0;
  return STREAM_ACCESS_DENIED;
}

int CByteArrayWriteStream::Read(void*, ULONG, ULONG* pnDone) {
  if (pnDone)
    *pnDone = 0;
  return STREAM_ACCESS_DENIED;
}

int CByteArrayWriteStream::Write(const void* pSource, ULONG nCount, ULONG* pnDone) {
  if (pnDone)
    *pnDone = 0;
  if (nCount > 0x7FFFFFFF || !m_array.Append(pSource, static_cast<int>(nCount)))
    return STREAM_ACCESS_DENIED;
  if (pnDone)
    *pnDone = nCount;
  return STREAM_OK;
}

namespace {
enum { kDeflateIn = 32768, kDeflateOut = 4096, kInflateIn = 4096, kInflateOut = 32768 };

BOOL WriteAll(CSequentialStream& writer, const BYTE* p, ULONG n) {
  if (n == 0)
    return TRUE;
  ULONG nDone = 0;
  return writer.Write(p, n, &nDone) == STREAM_OK && nDone == n;
}

// Keeps one idle zlib stream of a kind between messages: setting a stream up and tearing it
// down costs many times more than coding a record. A stream comes back reset, and a reset
// stream codes exactly as a fresh one; it is ended instead when the reset fails or another
// idle stream is already kept. A thread that finds none idle sets up its own.
class CZlibStreamSlot {
public:
  explicit CZlibStreamSlot(BOOL bDeflate) : m_bDeflate(bDeflate), m_pIdle(nullptr) {}
  ~CZlibStreamSlot() { Discard(m_pIdle.exchange(nullptr)); }

  // A stream ready for a new message; null when zlib cannot set one up.
  z_stream* Take() {
    z_stream* pZ = m_pIdle.exchange(nullptr);
    if (pZ != nullptr)
      return pZ;
    pZ = new (std::nothrow) z_stream;
    if (pZ == nullptr)
      return nullptr;
    std::memset(pZ, 0, sizeof(*pZ));
    if ((m_bDeflate ? deflateInit(pZ, Z_DEFAULT_COMPRESSION) : inflateInit(pZ)) != Z_OK) {
      delete pZ;
      return nullptr;
    }
    return pZ;
  }

  // Takes back a stream in whatever state its message left it.
  void Give(z_stream* pZ) {
    if (pZ == nullptr)
      return;
    z_stream* pNone = nullptr;
    if ((m_bDeflate ? deflateReset(pZ) : inflateReset(pZ)) != Z_OK ||
        !m_pIdle.compare_exchange_strong(pNone, pZ))
      Discard(pZ);
  }

private:
  void Discard(z_stream* pZ) const {
    if (pZ == nullptr)
      return;
    if (m_bDeflate)
      deflateEnd(pZ);
    else
      inflateEnd(pZ);
    delete pZ;
  }

  const BOOL m_bDeflate;
  std::atomic<z_stream*> m_pIdle;
};

CZlibStreamSlot& DeflateSlot() {
  static CZlibStreamSlot s_slot(TRUE);
  return s_slot;
}

CZlibStreamSlot& InflateSlot() {
  static CZlibStreamSlot s_slot(FALSE);
  return s_slot;
}

// A stream of a slot for the life of a scope: it goes back, and is reset, on every path out.
class CZlibStreamLease {
public:
  explicit CZlibStreamLease(CZlibStreamSlot& slot) : m_slot(slot), m_pZ(slot.Take()) {}
  ~CZlibStreamLease() { m_slot.Give(m_pZ); }
  z_stream* Get() const { return m_pZ; }

private:
  CZlibStreamLease(const CZlibStreamLease&) = delete;
  CZlibStreamLease& operator=(const CZlibStreamLease&) = delete;

  CZlibStreamSlot& m_slot;
  z_stream* m_pZ;
};
}  // namespace

BOOL DeflateStream(CSequentialStream& writer, CSequentialStream& reader) {
  CZlibStreamLease lease(DeflateSlot());
  if (lease.Get() == nullptr)
    return FALSE;
  z_stream& z = *lease.Get();
  BYTE in[kDeflateIn];
  BYTE out[kDeflateOut];
  BOOL bOk = TRUE;
  for (;;) {
    ULONG nRead = 0;
    if (reader.Read(in, kDeflateIn, &nRead) != STREAM_OK || nRead == 0)
      break;
    z.next_in = in;
    z.avail_in = nRead;
    do {
      z.next_out = out;
      z.avail_out = kDeflateOut;
      int ret = deflate(&z, Z_SYNC_FLUSH);
      if (ret == Z_STREAM_ERROR) {
        bOk = FALSE;
        break;
      }
      if (!WriteAll(writer, out, kDeflateOut - z.avail_out)) {
        bOk = FALSE;
        break;
      }
    } while (z.avail_out == 0);
    if (!bOk)
      break;
  }
  return bOk;
}

BOOL InflateStream(CSequentialStream& writer, CSequentialStream& reader, int nLimit) {
  CZlibStreamLease lease(InflateSlot());
  if (lease.Get() == nullptr)
    return FALSE;
  z_stream& z = *lease.Get();
  BYTE in[kInflateIn];
  BYTE out[kInflateOut];
  BOOL bOk = TRUE;
  BOOL bEnded = FALSE;
  long nTotal = 0;
  for (;;) {
    ULONG nRead = 0;
    if (reader.Read(in, kInflateIn, &nRead) != STREAM_OK || nRead == 0)
      break;
    if (bEnded) {  // bytes after the end of a finished stream
      bOk = FALSE;
      break;
    }
    z.next_in = in;
    z.avail_in = nRead;
    do {
      z.next_out = out;
      z.avail_out = kInflateOut;
      int ret = inflate(&z, Z_SYNC_FLUSH);
      if (ret != Z_OK && ret != Z_STREAM_END && ret != Z_BUF_ERROR) {
        bOk = FALSE;
        break;
      }
      ULONG nOut = kInflateOut - z.avail_out;
      nTotal += static_cast<long>(nOut);
      if (nTotal > nLimit || !WriteAll(writer, out, nOut)) {
        bOk = FALSE;
        break;
      }
      if (ret == Z_STREAM_END) {
        bEnded = TRUE;
        if (z.avail_in > 0)
          bOk = FALSE;
        break;
      }
      if (ret == Z_BUF_ERROR)
        break;  // no progress possible: this chunk is done
    } while (z.avail_out == 0);
    if (!bOk)
      break;
  }
  return bOk;
}

BOOL DeflateToArray(CByteBuffer& array, const BYTE* pData, int nLength) {
  array.Clear();
  if (pData == nullptr || nLength <= 0)
    return FALSE;
  CMemReadStream reader(pData, nLength);
  CByteArrayWriteStream writer(array);
  return DeflateStream(writer, reader) && array.GetSize() > 0;
}

BOOL InflateToArray(CByteBuffer& array, const BYTE* pData, int nLength, int nLimit) {
  array.Clear();
  if (pData == nullptr || nLength <= 0)
    return FALSE;
  CMemReadStream reader(pData, nLength);
  CByteArrayWriteStream writer(array);
  return InflateStream(writer, reader, nLimit) && array.GetSize() > 0;
}

static BOOL CopyOut(const CByteBuffer& array, BYTE** ppOutput, int* pnOutput) {
  BYTE* p = new (std::nothrow) BYTE[array.GetSize()];
  if (p == nullptr)
    return FALSE;
  std::memcpy(p, array.GetPointer(), static_cast<size_t>(array.GetSize()));
  *ppOutput = p;
  *pnOutput = array.GetSize();
  return TRUE;
}

static BOOL Decompress(const BYTE* pInput, int nLength, int nLimit, BYTE** ppOutput,
                       int* pnOutput) {
  if (ppOutput == nullptr || pnOutput == nullptr)
    return FALSE;
  *ppOutput = nullptr;
  *pnOutput = 0;
  CByteBuffer array;
  return InflateToArray(array, pInput, nLength, nLimit) && CopyOut(array, ppOutput, pnOutput);
}

BOOL ZipCompress(const BYTE* pInput, int nLength, BYTE** ppOutput, int* pnOutput) {
  if (ppOutput == nullptr || pnOutput == nullptr)
    return FALSE;
  *ppOutput = nullptr;
  *pnOutput = 0;
  CByteBuffer array;
  return DeflateToArray(array, pInput, nLength) && CopyOut(array, ppOutput, pnOutput);
}

BOOL ZipDecompress(const BYTE* pInput, int nLength, BYTE** ppOutput, int* pnOutput) {
  return Decompress(pInput, nLength, ZIP_MAX_INFLATED, ppOutput, pnOutput);
}

BOOL CZipStage::Transform(const BYTE* pInput, int nLength, BYTE** ppOutput, int* pnOutput,
                          DWORD dwFlags) {
  if (!(dwFlags & CODEC_ZLIB))
    return FALSE;
  if (dwFlags & CODEC_ENCODE)
    return ZipCompress(pInput, nLength, ppOutput, pnOutput);
  if (dwFlags & CODEC_DECODE)
    return ZipDecompress(pInput, nLength, ppOutput, pnOutput);
  return FALSE;
}
