// The out-of-line part of Ldexp: zero, subnormal and non-finite arguments and results outside
// the normal range.
#include "foundations/fp.h"

#include <cstdint>

namespace sf {

double LdexpSlow(double x, int n) {
  // An infinity or a NaN: the field 2047 would take a downward scaling to a finite value. A NaN
  // stays itself, and so does an infinity scaled down; scaled up (or not at all), an infinity is
  // the overflow's positive infinity.
  if (bits::ExponentField(x) == 2047) return (x != x || n < 0) ? x : 2 * NUM_MAX;
  // Zero or subnormal x: scale step by step until x is normal or the count is used up.
  while (bits::ExponentField(x) == 0) {
    if (x == 0) return 0.0;
    if (n > 0) {
      x = 2 * x;
      --n;
    } else if (n < 0) {
      if (n < -53) return 0.0;
      x = x / 2;
      ++n;
    }
    if (n == 0) return x;
  }
  // 64-bit sum: n may be anything an int holds.
  const std::int64_t b = std::int64_t{bits::ExponentField(x)} + n;
  if (b >= 2047) return 2 * NUM_MAX;
  if (b <= 0) {
    if (b < -53) return 0.0;
    // With field 1 the value is exact; one multiplication by 2^(b-1) rounds it to the subnormal.
    return bits::WithExponentField(x, 1) * Ldexp(1.0, static_cast<int>(b) - 1);
  }
  return bits::WithExponentField(x, static_cast<int>(b));
}

}  // namespace sf
