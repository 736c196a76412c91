// K1(x): the modified Bessel function of the second kind of order one.
#include "bessel/bessel.h"
#include "bessel/k01_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

namespace sf {

namespace {

// x (K1(x) - ln(x/2) I1(x)), 0 < x <= 2, in w = x^2 - 2; 11 terms. K1 measured 7.6 ulp on (0, 2].
// Coefficients as given with the method, not generated here.
constexpr double KA1[11] = {
    -7.023863479386288e-18,
    -2.427449850519366e-15,
    -6.666901694199329e-13,
    -1.4114883926335278e-10,
    -2.213387630734726e-08,
    -2.4334061415659684e-06,
    -0.0001730288957513052,
    -0.006975723859639864,
    -0.12261118082265715,
    -0.3531559607765449,
    1.5253002273389478,
};

// Below it the series parts of K1 are their values at 0 (see K1).
constexpr double TINY = 0x1p-60;

// K1(x) for 0 < x < 2^-60, z = x/2, kept out of line so as not to weigh on the main path.
// Below 2^-60 x^2 - 2 rounds to -2, and so does I1's Chebyshev argument x/2 - 2, while its
// factor e^x rounds to 1: I1(x) is its slope at 0 times x, and the series part its value at 0.
// The same sum from the two constants, without the recurrences (and without the subnormal x^2,
// slow on some processors). The slope is I1(2^-60) 2^60, exactly.
[[gnu::noinline]] double K1Tiny(double x, double z) {
  static const double series_at_zero = ChebEval(-2.0, KA1, 11);
  static const double i1_slope = I1(TINY) * 0x1p60;
  return Log(z) * (i1_slope * x) + series_at_zero / x;
}

}  // namespace

// K1(x) for x > 0; x <= 0 is a domain error. Accuracy: the report's figures
// (docs/accuracy/figures.tsv). Below about 5.6e-309 the result overflows to +infinity; at the
// smallest subnormal x/2 rounds to zero and the domain error is reported.
double K1(double x) {
  const double z = 0.5 * x;
  if (z <= 0) {  // zero included: the pole is reported as a domain error
    MathError("k1", DOMAIN);
    return NUM_MAX;
  }
  if (x <= 2) {
    if (x < TINY) return K1Tiny(x, z);
    return Log(z) * I1(x) + ChebEval(x * x - 2, KA1, 11) / x;
  }
  return Exp(-x) * ChebEval(8 / x - 2, KB1, 25) / Sqrt(x);  // as K0K1Large
}

}  // namespace sf
