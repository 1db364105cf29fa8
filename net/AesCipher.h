// AES block cipher (128/192/256-bit keys), table driven, with the codec's ECB framing.
#pragma once

#include "compat/Win32Compat.h"
#include <cstdint>

class CAesCipher {
public:
  enum { kBlock = 16, kMaxRounds = 14 };

  CAesCipher();
  virtual ~CAesCipher();

  // 97-128 key bits give AES-128 (16 key bytes read), 161-192 AES-192 (24 bytes), 225-256
  // AES-256 (32 bytes); any other size, or a null key, is refused and leaves the cipher without
  // a key. Also builds the decryption round keys of the equivalent inverse cipher.
  virtual BOOL SetKey(const BYTE* pKey, int nKeyBits);
  // One 16-byte block; nothing without a key.
  virtual void EncryptBlock(const BYTE* pIn, BYTE* pOut) const;
  virtual void DecryptBlock(const BYTE* pIn, BYTE* pOut) const;

  // Output length n rounded down to 16, plus 16: whole blocks in order, then the remaining
  // n mod 16 bytes zero-padded to a block (16 zero bytes when n is a multiple of 16).
  // A null output only gives the length. FALSE without a key or for a negative length.
  BOOL EncryptEcb(const BYTE* pIn, int nLength, BYTE* pOut, int* pnOut) const;
  // Output length n rounded up to 16: whole blocks in order; a partial last block is
  // zero-filled before it is deciphered. A null output only gives the length.
  BOOL DecryptEcb(const BYTE* pIn, int nLength, BYTE* pOut, int* pnOut) const;

  static int EncryptedLength(int nLength) { return nLength / kBlock * kBlock + kBlock; }

private:
  int m_nKeyWords;  // 0 without a key
  int m_nRounds;
  uint32_t m_dwEncKeys[4 * (kMaxRounds + 1)];
  uint32_t m_dwDecKeys[4 * (kMaxRounds + 1)];
};
