// The packet codec: a zip stage and a cipher stage, each writing a 20-byte prefix.
#pragma once

#include "compat/Win32Compat.h"
#include "net/ByteBuffer.h"
#include <cstddef>
#include <cstdint>

enum : DWORD {
  CODEC_ENCODE = 0x1,
  CODEC_DECODE = 0x2,
  CODEC_AES = 0x100,   // cipher stage: AES, ECB, zero-padded last block
  CODEC_ZLIB = 0x400,  // zip stage: deflate/inflate with sync flushes
  CODEC_DIRECTION_MASK = CODEC_ENCODE | CODEC_DECODE,
};

// Stage prefix, written in front of a stage's output (little-endian):
//
//   offset  size  field
//        0     4  flags: 0 stored, else the stage's flags without direction (0x400 / 0x100)
//        4     4  input length: bytes that went into the stage
//        8     8  0
//       16     4  stored length: bytes that follow the prefix
//
// An encoded message is [cipher prefix][cipher output], the cipher output being the
// encipherment (or plain copy) of [zip prefix][zip output].
struct StagePrefix {
  uint32_t dwFlags;
  uint32_t dwInputLength;
  uint32_t dwReserved[2];
  uint32_t dwStoredLength;
};
static_assert(sizeof(StagePrefix) == 20, "stage prefix is 20 bytes");
static_assert(offsetof(StagePrefix, dwStoredLength) == 16, "stored length at offset 16");

enum {
  STAGE_PREFIX_SIZE = 20,
  // Largest body the zip stage inflates to: far above the largest record, so that a small
  // packet cannot expand without bound.
  ZIP_MAX_INFLATED = 1024 * 1024,
};

// Compression stage (holds no data).
class CZipStage {
public:
  virtual ~CZipStage() {}
  // FALSE unless dwFlags holds CODEC_ZLIB; ENCODE deflates, DECODE inflates. *ppOutput is a new
  // block (delete[]) that the caller frees.
  BOOL Transform(const BYTE* pInput, int nLength, BYTE** ppOutput, int* pnOutput, DWORD dwFlags);
};

// Cipher stage (holds no data).
class CCipherStage {
public:
  virtual ~CCipherStage() {}
  // FALSE unless dwFlags holds CODEC_AES and the key is accepted; ENCODE enciphers, DECODE
  // deciphers. A null output only computes *pnOutput.
  BOOL Transform(const BYTE* pKey, int nKeyBits, const BYTE* pInput, int nLength, BYTE* pOutput,
                 int* pnOutput, DWORD dwFlags);
};

// Made per message: transforms a buffer in place, encode = zip then cipher, decode = cipher
// then zip. The decoder follows each prefix, not its own settings, so a peer may send stored or
// compressed data to a socket that only enciphers.
class CPacketCodec {
public:
  CPacketCodec(const BYTE* pKey = nullptr, int nKeyBits = 0, DWORD dwCipherFlags = 0,
               DWORD dwZipFlags = 0);
  virtual ~CPacketCodec() {}

  // TRUE only when both stages succeed; FALSE for a direction other than encode or decode.
  virtual BOOL Process(CByteBuffer& buffer, DWORD dwDirection);
  virtual void Init(const BYTE* pKey, int nKeyBits, DWORD dwCipherFlags, DWORD dwZipFlags);
  virtual BOOL ApplyZipStage(CByteBuffer& buffer, DWORD dwDirection);
  virtual BOOL ApplyCipherStage(CByteBuffer& buffer, DWORD dwDirection);

private:
  const BYTE* m_pKey;  // not owned
  int m_nKeyBits;
  DWORD m_dwCipherFlags;
  DWORD m_dwZipFlags;
  CZipStage m_zip;
  CCipherStage m_cipher;
};

// Deflate with sync flushes only (no final block, no Adler-32 trailer) / inflate of such a
// stream (a stream with a final block is accepted too). New block in *ppOutput (delete[]);
// FALSE when the result is empty, on any zlib error, or when inflating passes ZIP_MAX_INFLATED.
BOOL ZipCompress(const BYTE* pInput, int nLength, BYTE** ppOutput, int* pnOutput);
BOOL ZipDecompress(const BYTE* pInput, int nLength, BYTE** ppOutput, int* pnOutput);
