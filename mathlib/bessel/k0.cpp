// K0(x): the modified Bessel function of the second kind of order zero.
#include "bessel/bessel.h"
#include "bessel/k01_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

namespace sf {

namespace {

// K0(x) + ln(x/2) I0(x), 0 < x <= 2, in w = x^2 - 2; 10 terms. K0 measured 8.3 ulp on (0, 2].
// Coefficients as given with the method, not generated here.
constexpr double KA0[10] = {
    1.374465435613523e-16,
    4.25981614279661e-14,
    1.0349695257633842e-11,
    1.904516377220209e-09,
    2.5347910790261494e-07,
    2.286212103119452e-05,
    0.001264615411446926,
    0.0359799365153615,
    0.3442898999246285,
    -0.5353273932339028,
};

// Below it the series part of K0 is its value at 0 (see K0).
constexpr double TINY = 0x1p-60;

}  // namespace

// K0(x) for x > 0; x <= 0 is a domain error. Beyond about 745 the result underflows to 0.
// Accuracy: the report's figures (docs/accuracy/figures.tsv).
double K0(double x) {
  if (x <= 0) {  // zero included: the logarithmic singularity is reported as a domain error
    MathError("k0", DOMAIN);
    return NUM_MAX;
  }
  if (x <= 2) {
    // ln(x/2); where x/2 is subnormal it is rounded (to zero at the smallest subnormal), and
    // ln x - ln 2 stands in for it.
    const double half = 0.5 * x;
    const double log_half = half >= 0x1p-1022 ? Log(half) : Log(x) - LN_2;
    if (x < TINY) {
      // Below 2^-60 both series are at their values at 0 to the last bit: x^2 - 2 rounds to -2,
      // and so does I0's Chebyshev argument x/2 - 2, while its factor e^x rounds to 1. The
      // same sum from the two constants, without the recurrences (and without the subnormal
      // x^2, slow on some processors).
      static const double series_at_zero = ChebEval(-2.0, KA0, 10);
      static const double i0_at_zero = I0(0.0);
      return series_at_zero - log_half * i0_at_zero;
    }
    return ChebEval(x * x - 2, KA0, 10) - log_half * I0(x);
  }
  return Exp(-x) * ChebEval(8 / x - 2, KB0, 25) / Sqrt(x);  // as K0K1Large
}

}  // namespace sf
