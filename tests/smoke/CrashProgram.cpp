// A program that faults on purpose: the test that runs it must fail, which shows that a crash
// under Wine (with its backtrace on stderr) is never reported as a passing test.
#include <cstdio>

int main()
{
  std::printf("about to fault\n");
  std::fflush(stdout);
  volatile int* pNothing = nullptr;
  *pNothing = 1;
  return 0;
}
