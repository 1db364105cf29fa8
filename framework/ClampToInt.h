// Sums and differences of values from the server, taken in 64 bits and kept within the int
// range: hostile words have results that no int holds.
#pragma once

#include <climits>

inline int ClampToInt(long long n) {
  return n > INT_MAX ? INT_MAX : (n < INT_MIN ? INT_MIN : (int)n);
}
