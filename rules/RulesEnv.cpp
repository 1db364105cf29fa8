// The system clock and random source of the rules objects.
#include "rules/RulesEnv.h"

#include <mutex>
#include <random>

int CRulesRandom::Below(int n) {
  if (n <= 1) return 0;
  DWORD dwRange = (DWORD)n;
  DWORD dwLimit = 0xFFFFFFFFu - (0xFFFFFFFFu % dwRange);  // reject the uneven tail
  DWORD dw;
  do {
    dw = NextWord();
  } while (dw >= dwLimit);
  return (int)(dw % dwRange);
}

namespace {

class CSystemClock : public CRulesClock {
 public:
  DWORD GetTick() override { return ::GetTickCount(); }
};

// A 64-bit Mersenne twister seeded from std::random_device (the OS entropy source on both
// builds), behind a lock because tables may deal on several threads.
class CSystemRandom : public CRulesRandom {
 public:
  CSystemRandom() {
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
    m_engine.seed(seq);
  }
  DWORD NextWord() override {
    std::lock_guard<std::mutex> lock(m_mutex);
    return (DWORD)(m_engine() >> 32);
  }

 private:
  std::mutex m_mutex;
  std::mt19937_64 m_engine;
};

}  // namespace

CRulesClock* GetSystemRulesClock() {
  static CSystemClock s_clock;
  return &s_clock;
}

CRulesRandom* GetSystemRulesRandom() {
  static CSystemRandom s_random;
  return &s_random;
}

DWORD SecondsToTicks(int nSeconds) {
  if (nSeconds <= 0) return 0;
  unsigned long long ull = (unsigned long long)nSeconds * 1000ull;
  return ull > 0xFFFFFFFFull ? 0xFFFFFFFFu : (DWORD)ull;
}
