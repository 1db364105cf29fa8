// The clock and the random source that the rules objects use; tests inject their own.
#pragma once

#include "compat/Win32Compat.h"

// Milliseconds like GetTickCount (32 bits, wraps).
class CRulesClock {
 public:
  virtual ~CRulesClock() {}
  virtual DWORD GetTick() = 0;
};

// Uniform 32-bit random words.
class CRulesRandom {
 public:
  virtual ~CRulesRandom() {}
  virtual DWORD NextWord() = 0;
  // A uniform value 0..n-1 (0 for n <= 1), without the bias of a plain modulo.
  int Below(int n);
};

// The process-wide defaults: GetTickCount, and a generator seeded once from the operating
// system's entropy source. Both are safe to call from several threads.
CRulesClock* GetSystemRulesClock();
CRulesRandom* GetSystemRulesRandom();

// Seconds from a setting as a tick span; negative values count as 0, and the product cannot
// overflow 32 bits.
DWORD SecondsToTicks(int nSeconds);
