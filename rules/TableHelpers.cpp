// Free helpers of the table logic: random draws, elapsed time and bit tests over chair words.
#include "rules/TableHelpers.h"

#include "rules/RulesEnv.h"

// The fallback is chosen on each call, so a test can pass its own source without touching the
// shared one.
static CRulesRandom* SourceOr(CRulesRandom* pRandom) {
  return pRandom ? pRandom : GetSystemRulesRandom();
}

int RandomIndex(int n, CRulesRandom* pRandom) { return SourceOr(pRandom)->Below(n); }

int ThrowDicePair(int* pA, int* pB, CRulesRandom* pRandom) {
  CRulesRandom* pSource = SourceOr(pRandom);
  *pA = pSource->Below(6) + 1;
  *pB = pSource->Below(6) + 1;
  return 1;
}

// Fisher-Yates: every order is equally likely.
int RandomPermutation(int* pOrder, int n, CRulesRandom* pRandom) {
  CRulesRandom* pSource = SourceOr(pRandom);
  // Starts from the identity order; with n of 0 or less nothing is written.
  for (int i = 0; i < n; i++) pOrder[i] = i;
  for (int i = n - 1; i > 0; i--) {
    // The range includes i itself, so an entry may stay in place. Drawing below i instead would
    // rule out some orders.
    int j = pSource->Below(i + 1);
    int nSwap = pOrder[i];
    pOrder[i] = pOrder[j];
    pOrder[j] = nSwap;
  }
  return 1;
}

int GetElapsed(DWORD dwStart, DWORD dwNow, int* pSeconds, int* pMinutes, int nCap) {
  if (dwStart == 0) {
    *pSeconds = 0;
    *pMinutes = 0;
    return 0;
  }
  // Unsigned subtraction survives the wrap: from 0xFFFFFF00 to 0x00000700 is 2048 ms, thus 2
  // seconds.
  DWORD dwSeconds = (DWORD)(dwNow - dwStart) / 1000u;
  // A negative cap turns every span into 0. Minutes are the whole span, not a remainder: 125
  // seconds give 125 and 2.
  if (nCap < 0 || dwSeconds > (DWORD)nCap) dwSeconds = 0;
  *pSeconds = (int)dwSeconds;
  *pMinutes = (int)(dwSeconds / 60u);
  return 1;
}

// An empty list answers 1.
int AllHaveBits(const DWORD* pValues, int n, DWORD dwBits) {
  for (int i = 0; i < n; i++)
    if ((pValues[i] & dwBits) != dwBits) return 0;
  return 1;
}

// One word must hold the whole mask; bits spread over several words do not count.
int AnyHasBits(const DWORD* pValues, int n, DWORD dwBits) {
  for (int i = 0; i < n; i++)
    if ((pValues[i] & dwBits) == dwBits) return 1;
  return 0;
}

int AllHaveBit2(const DWORD* pValues, int n) { return AllHaveBits(pValues, n, 0x2); }
int AllHaveBit4(const DWORD* pValues, int n) { return AllHaveBits(pValues, n, 0x4); }
int AllHaveBit4000(const DWORD* pValues, int n) { return AllHaveBits(pValues, n, 0x4000); }
