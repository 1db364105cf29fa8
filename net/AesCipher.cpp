// AES: process-wide S-boxes and round tables built once, key schedule, blocks and ECB framing.
#include "net/AesCipher.h"

#include <cstring>

namespace {

struct AesTables {
  BYTE sbox[256];
  BYTE inv[256];
  uint32_t te[4][256];
  uint32_t td[4][256];
};

inline uint32_t Rotr8(uint32_t x) { return (x >> 8) | (x << 24); }

BYTE Xtime(BYTE b) { return static_cast<BYTE>((b << 1) ^ ((b & 0x80) ? 0x1B : 0)); }

BYTE GfMul(BYTE a, BYTE b) {
  BYTE r = 0;
  while (b) {
    if (b & 1)
      r ^= a;
    a = Xtime(a);
    b >>= 1;
  }
  return r;
}

// Builds the S-box from inverses in GF(2^8) and the affine map, then the round tables.
void AesBuildTables(AesTables& t) {
  BYTE pow[256], log[256];
  BYTE x = 1;
  for (int i = 0; i < 255; ++i) {
    pow[i] = x;
    log[x] = static_cast<BYTE>(i);
    x = static_cast<BYTE>(x ^ Xtime(x));  // times the generator 3
  }
  for (int i = 0; i < 256; ++i) {
    BYTE b = i == 0 ? 0 : pow[(255 - log[i]) % 255];
    BYTE s = b;
    for (int k = 1; k <= 4; ++k)
      s ^= static_cast<BYTE>((b << k) | (b >> (8 - k)));
    s ^= 0x63;
    t.sbox[i] = s;
    t.inv[s] = static_cast<BYTE>(i);
  }
  for (int i = 0; i < 256; ++i) {
    BYTE s = t.sbox[i];
    uint32_t e = (static_cast<uint32_t>(GfMul(s, 2)) << 24) | (static_cast<uint32_t>(s) << 16) |
                 (static_cast<uint32_t>(s) << 8) | GfMul(s, 3);
    BYTE v = t.inv[i];
    uint32_t d = (static_cast<uint32_t>(GfMul(v, 14)) << 24) |
                 (static_cast<uint32_t>(GfMul(v, 9)) << 16) |
                 (static_cast<uint32_t>(GfMul(v, 13)) << 8) | GfMul(v, 11);
    for (int k = 0; k < 4; ++k) {
      t.te[k][i] = e;
      t.td[k][i] = d;
      e = Rotr8(e);
      d = Rotr8(d);
    }
  }
}

// Built completely by the first caller; other threads wait for it (static initialisation).
const AesTables& Tables() {
  static const AesTables* s_pTables = [] {
    static AesTables tables;
    AesBuildTables(tables);
    return &tables;
  }();
  return *s_pTables;
}

inline uint32_t LoadBe(const BYTE* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
inline void StoreBe(BYTE* p, uint32_t v) {
  p[0] = static_cast<BYTE>(v >> 24);
  p[1] = static_cast<BYTE>(v >> 16);
  p[2] = static_cast<BYTE>(v >> 8);
  p[3] = static_cast<BYTE>(v);
}

inline uint32_t SubWord(const AesTables& t, uint32_t w) {
  return (static_cast<uint32_t>(t.sbox[w >> 24]) << 24) |
         (static_cast<uint32_t>(t.sbox[(w >> 16) & 0xFF]) << 16) |
         (static_cast<uint32_t>(t.sbox[(w >> 8) & 0xFF]) << 8) | t.sbox[w & 0xFF];
}

// One column of a round: four table lookups, one from each of the state words a, b, c and d
// (the rotation of ShiftRows or of its inverse), and the round key word.
inline uint32_t RoundColumn(const uint32_t (&T)[4][256], uint32_t a, uint32_t b, uint32_t c,
                            uint32_t d, uint32_t k) {
  return T[0][a >> 24] ^ T[1][(b >> 16) & 0xFF] ^ T[2][(c >> 8) & 0xFF] ^ T[3][d & 0xFF] ^ k;
}

// One column of the last round, without MixColumns: the S-box (or its inverse) byte by byte.
inline uint32_t LastColumn(const BYTE* pBox, uint32_t a, uint32_t b, uint32_t c, uint32_t d,
                           uint32_t k) {
  return ((static_cast<uint32_t>(pBox[a >> 24]) << 24) |
          (static_cast<uint32_t>(pBox[(b >> 16) & 0xFF]) << 16) |
          (static_cast<uint32_t>(pBox[(c >> 8) & 0xFF]) << 8) | pBox[d & 0xFF]) ^
         k;
}

// The rounds of one block, two per pass so that the state stays in eight named words; the
// round count is even (10, 12 or 14). Column c of a forward round reads the state words c,
// c + 1, c + 2 and c + 3 (mod 4).
void EncryptRounds(const AesTables& t, const uint32_t* rk, int nRounds, const BYTE* pIn,
                   BYTE* pOut) {
  uint32_t s0 = LoadBe(pIn) ^ rk[0], s1 = LoadBe(pIn + 4) ^ rk[1];
  uint32_t s2 = LoadBe(pIn + 8) ^ rk[2], s3 = LoadBe(pIn + 12) ^ rk[3];
  uint32_t t0, t1, t2, t3;
  for (int nPass = nRounds / 2;;) {
    t0 = RoundColumn(t.te, s0, s1, s2, s3, rk[4]);
    t1 = RoundColumn(t.te, s1, s2, s3, s0, rk[5]);
    t2 = RoundColumn(t.te, s2, s3, s0, s1, rk[6]);
    t3 = RoundColumn(t.te, s3, s0, s1, s2, rk[7]);
    rk += 8;
    if (--nPass == 0)
      break;
    s0 = RoundColumn(t.te, t0, t1, t2, t3, rk[0]);
    s1 = RoundColumn(t.te, t1, t2, t3, t0, rk[1]);
    s2 = RoundColumn(t.te, t2, t3, t0, t1, rk[2]);
    s3 = RoundColumn(t.te, t3, t0, t1, t2, rk[3]);
  }
  StoreBe(pOut, LastColumn(t.sbox, t0, t1, t2, t3, rk[0]));
  StoreBe(pOut + 4, LastColumn(t.sbox, t1, t2, t3, t0, rk[1]));
  StoreBe(pOut + 8, LastColumn(t.sbox, t2, t3, t0, t1, rk[2]));
  StoreBe(pOut + 12, LastColumn(t.sbox, t3, t0, t1, t2, rk[3]));
}

// The same for the equivalent inverse cipher: column c reads the words c, c + 3, c + 2 and
// c + 1 (mod 4), the rotation of InvShiftRows.
void DecryptRounds(const AesTables& t, const uint32_t* rk, int nRounds, const BYTE* pIn,
                   BYTE* pOut) {
  uint32_t s0 = LoadBe(pIn) ^ rk[0], s1 = LoadBe(pIn + 4) ^ rk[1];
  uint32_t s2 = LoadBe(pIn + 8) ^ rk[2], s3 = LoadBe(pIn + 12) ^ rk[3];
  uint32_t t0, t1, t2, t3;
  for (int nPass = nRounds / 2;;) {
    t0 = RoundColumn(t.td, s0, s3, s2, s1, rk[4]);
    t1 = RoundColumn(t.td, s1, s0, s3, s2, rk[5]);
    t2 = RoundColumn(t.td, s2, s1, s0, s3, rk[6]);
    t3 = RoundColumn(t.td, s3, s2, s1, s0, rk[7]);
    rk += 8;
    if (--nPass == 0)
      break;
    s0 = RoundColumn(t.td, t0, t3, t2, t1, rk[0]);
    s1 = RoundColumn(t.td, t1, t0, t3, t2, rk[1]);
    s2 = RoundColumn(t.td, t2, t1, t0, t3, rk[2]);
    s3 = RoundColumn(t.td, t3, t2, t1, t0, rk[3]);
  }
  StoreBe(pOut, LastColumn(t.inv, t0, t3, t2, t1, rk[0]));
  StoreBe(pOut + 4, LastColumn(t.inv, t1, t0, t3, t2, rk[1]));
  StoreBe(pOut + 8, LastColumn(t.inv, t2, t1, t0, t3, rk[2]));
  StoreBe(pOut + 12, LastColumn(t.inv, t3, t2, t1, t0, rk[3]));
}

// Key bits to key words: each of the three AES key sizes takes the bit counts above the size
// below it (97-128 bits read 16 key bytes, 161-192 read 24, 225-256 read 32); 0 refuses.
int KeyWordsOf(int nKeyBits) {
  if (nKeyBits >= 97 && nKeyBits <= 128)
    return 4;
  if (nKeyBits >= 161 && nKeyBits <= 192)
    return 6;
  if (nKeyBits >= 225 && nKeyBits <= 256)
    return 8;
  return 0;
}

enum { ECB_REFUSE, ECB_LENGTH_ONLY, ECB_RUN };

// The checks that start an ECB call: the output length goes to *pnOut (enciphering: n rounded
// down to a block plus a block; deciphering: n rounded up to a block).
int BeginEcb(int nKeyWords, const BYTE* pIn, int nLength, const BYTE* pOut, int* pnOut,
             BOOL bEncrypt) {
  const int kBlock = CAesCipher::kBlock;
  if (pnOut == nullptr || nLength < 0 || nLength > 0x7FFFFFFF - kBlock || nKeyWords == 0)
    return ECB_REFUSE;
  *pnOut = bEncrypt ? CAesCipher::EncryptedLength(nLength)
                    : (nLength + kBlock - 1) / kBlock * kBlock;
  if (pOut == nullptr)
    return ECB_LENGTH_ONLY;
  return nLength > 0 && pIn == nullptr ? ECB_REFUSE : ECB_RUN;
}

}  // namespace

CAesCipher::CAesCipher() : m_nKeyWords(0), m_nRounds(0) {
  std::memset(m_dwEncKeys, 0, sizeof(m_dwEncKeys));
  std::memset(m_dwDecKeys, 0, sizeof(m_dwDecKeys));
}

CAesCipher::~CAesCipher() {
  // Round keys are key material: do not leave them on the stack.
  volatile BYTE* p = reinterpret_cast<volatile BYTE*>(m_dwEncKeys);
  for (size_t i = 0; i < sizeof(m_dwEncKeys); ++i)
    p[i] = 0;
  p = reinterpret_cast<volatile BYTE*>(m_dwDecKeys);
  for (size_t i = 0; i < sizeof(m_dwDecKeys); ++i)
    p[i] = 0;
}

BOOL CAesCipher::SetKey(const BYTE* pKey, int nKeyBits) {
  m_nKeyWords = 0;
  m_nRounds = 0;
  const int nk = KeyWordsOf(nKeyBits);
  if (pKey == nullptr || nk == 0)
    return FALSE;
  const AesTables& t = Tables();
  const int nr = nk + 6;
  const int nWords = 4 * (nr + 1);
  uint32_t* w = m_dwEncKeys;
  for (int i = 0; i < nk; ++i)
    w[i] = LoadBe(pKey + 4 * i);
  uint32_t dwRcon = 0x01;
  for (int i = nk; i < nWords; ++i) {
    uint32_t temp = w[i - 1];
    if (i % nk == 0) {
      temp = SubWord(t, (temp << 8) | (temp >> 24)) ^ (dwRcon << 24);
      dwRcon = Xtime(static_cast<BYTE>(dwRcon));
    } else if (nk > 6 && i % nk == 4) {
      temp = SubWord(t, temp);
    }
    w[i] = w[i - nk] ^ temp;
  }
  // Equivalent inverse cipher: round keys in reverse order, InvMixColumns on the inner ones.
  uint32_t* d = m_dwDecKeys;
  for (int r = 0; r <= nr; ++r)
    for (int c = 0; c < 4; ++c) {
      uint32_t k = w[4 * (nr - r) + c];
      if (r > 0 && r < nr)
        k = t.td[0][t.sbox[k >> 24]] ^ t.td[1][t.sbox[(k >> 16) & 0xFF]] ^
            t.td[2][t.sbox[(k >> 8) & 0xFF]] ^ t.td[3][t.sbox[k & 0xFF]];
      d[4 * r + c] = k;
    }
  m_nKeyWords = nk;
  m_nRounds = nr;
  return TRUE;
}

void CAesCipher::EncryptBlock(const BYTE* pIn, BYTE* pOut) const {
  if (m_nKeyWords == 0)
    return;
  EncryptRounds(Tables(), m_dwEncKeys, m_nRounds, pIn, pOut);
}

void CAesCipher::DecryptBlock(const BYTE* pIn, BYTE* pOut) const {
  if (m_nKeyWords == 0)
    return;
  DecryptRounds(Tables(), m_dwDecKeys, m_nRounds, pIn, pOut);
}

BOOL CAesCipher::EncryptEcb(const BYTE* pIn, int nLength, BYTE* pOut, int* pnOut) const {
  const int nBegin = BeginEcb(m_nKeyWords, pIn, nLength, pOut, pnOut, TRUE);
  if (nBegin != ECB_RUN)
    return nBegin == ECB_LENGTH_ONLY;
  const AesTables& t = Tables();
  const int nWhole = nLength / kBlock * kBlock;
  for (int i = 0; i < nWhole; i += kBlock)
    EncryptRounds(t, m_dwEncKeys, m_nRounds, pIn + i, pOut + i);
  BYTE last[kBlock] = {0};
  if (nLength > nWhole)
    std::memcpy(last, pIn + nWhole, static_cast<size_t>(nLength - nWhole));
  EncryptRounds(t, m_dwEncKeys, m_nRounds, last, pOut + nWhole);
  return TRUE;
}

BOOL CAesCipher::DecryptEcb(const BYTE* pIn, int nLength, BYTE* pOut, int* pnOut) const {
  const int nBegin = BeginEcb(m_nKeyWords, pIn, nLength, pOut, pnOut, FALSE);
  if (nBegin != ECB_RUN)
    return nBegin == ECB_LENGTH_ONLY;
  const AesTables& t = Tables();
  const int nWhole = nLength / kBlock * kBlock;
  for (int i = 0; i < nWhole; i += kBlock)
    DecryptRounds(t, m_dwDecKeys, m_nRounds, pIn + i, pOut + i);
  if (nLength > nWhole) {
    BYTE last[kBlock] = {0};
    std::memcpy(last, pIn + nWhole, static_cast<size_t>(nLength - nWhole));
    DecryptRounds(t, m_dwDecKeys, m_nRounds, last, pOut + nWhole);
  }
  return TRUE;
}
