// The upper tail of the standard normal distribution, Q(x) = erfc(x/√2)/2, in extended precision.
#include "foundations/constants.h"
#include "gamma/gamma.h"

namespace sf {

namespace {

// √½ rounded to the 64-bit significand of the extended type.
constexpr long double SQRT_1_2_EXT = 0.707106781186547524400844362104849039L;

}  // namespace

// Q(x) = 1 - Φ(x), computed in extended precision and rounded once to double. Below 26 the
// argument is scaled by the double √½ widened, 4.8e-17 above the true one: the tail comes out
// smaller by the factor 1 - 6.8e-17 x², 0.3 to 0.6 x² ulp, the dominant error past x = 2 and
// at most 415 ulp there. From 26 on the correctly rounded extended √½ (error 1.9e-20) keeps it
// within about one ulp. Accuracy: the report's figures (docs/accuracy/figures.tsv).
double Q(double x) {
  const long double s = x < 26 ? static_cast<long double>(SQRT_1_2) : SQRT_1_2_EXT;
  const long double a = static_cast<long double>(x) * s;
  return static_cast<double>(0.5L * ErfcExt(a));
}

}  // namespace sf
