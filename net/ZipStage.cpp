// The zip stage: zlib deflate and inflate with sync flushes through stream adapters.
#include "net/PacketCodec.h"
#include "net/ZipStream.h"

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
}  // namespace

BOOL DeflateStream(CSequentialStream& writer, CSequentialStream& reader) {
  z_stream z;
  std::memset(&z, 0, sizeof(z));
  if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK)
    return FALSE;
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
  deflateEnd(&z);
  return bOk;
}

BOOL InflateStream(CSequentialStream& writer, CSequentialStream& reader, int nLimit) {
  z_stream z;
  std::memset(&z, 0, sizeof(z));
  if (inflateInit(&z) != Z_OK)
    return FALSE;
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
  inflateEnd(&z);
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
