// Free helpers of the table logic: random draws, elapsed time and bit tests over chair words.
#pragma once

#include "compat/Win32Compat.h"

class CRulesRandom;

// A uniform index 0..n-1 from the given source (the system source when null).
int RandomIndex(int n, CRulesRandom* pRandom = NULL);
// Two dice 1..6; answers 1.
int ThrowDicePair(int* pA, int* pB, CRulesRandom* pRandom = NULL);
// Fills pOrder[0..n-1] with a uniform random permutation of 0..n-1; answers 1.
int RandomPermutation(int* pOrder, int n, CRulesRandom* pRandom = NULL);

// Seconds and minutes since dwStart (unsigned, so the tick wrap does no harm); seconds above
// nCap count as 0. dwStart 0 means "not set": both 0 and the answer 0.
int GetElapsed(DWORD dwStart, DWORD dwNow, int* pSeconds, int* pMinutes, int nCap);

int AllHaveBits(const DWORD* pValues, int n, DWORD dwBits);
int AnyHasBits(const DWORD* pValues, int n, DWORD dwBits);
int AllHaveBit2(const DWORD* pValues, int n);
int AllHaveBit4(const DWORD* pValues, int n);
int AllHaveBit4000(const DWORD* pValues, int n);
