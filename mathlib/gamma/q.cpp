// The upper tail of the standard normal distribution, Q(x) = erfc(x/√2)/2, in extended precision.
#include "foundations/constants.h"
#include "gamma/gamma.h"

namespace sf {

// Q(x) = 1 - Φ(x), computed in extended precision and rounded once to double. Measured 5.3 ulp
// on [-3, 3] and 831 ulp on [-40, 40], the subnormal results included; 2.5 ulp against
// erfc(x s)/2 with s the double √½.
double Q(double x) {
  // The double √½ widened, not the extended one: its relative excess of 6.8e-17 makes the tail
  // smaller by the factor 1 - 6.8e-17 x², 0.3 to 0.6 x² ulp: the dominant error past x = 2.
  const long double a = static_cast<long double>(x) * static_cast<long double>(SQRT_1_2);
  return static_cast<double>(0.5L * ErfcExt(a));
}

}  // namespace sf
