// Y1(x): the Bessel function of the second kind of order one.
#include "bessel/bessel.h"
#include "bessel/bessel01_asymptotic_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

namespace sf {

namespace {

// Y1(x) - (2/pi)(ln(x) J1(x) - 1/x) = x Y1N(z) / (z^8 + Y1D(z)), z = x^2, 0 < x <= 5. Max error
// of Y1 measured 32 ulp on (0, 5] away from the zeros, 8.5 ulp of sqrt(2/(pi x)) near them.
// Coefficients as given with the method, not generated here.
constexpr double Y1N[] = {
    1263204747.9017804,
    -647355876379.1603,
    114509511541823.73,
    -8127702555013251.0,
    2.024394757135949e+17,
    -7.788771962659501e+17,
};
constexpr double Y1D[] = {
    594.3015923461282,
    235564.09294306856,
    73481194.44597217,
    18760131610.870617,
    3882312774962.3857,
    620557727146953.8,
    6.871410873553005e+16,
    3.9727060811656064e+18,
};

// Below it Y1 rounds to its pole term -(2/pi)/x (see Y1).
constexpr double TINY = 0x1p-40;

}  // namespace

// Y1(x) for x > 0; x <= 0 is a domain error. Beyond 25 the rounding of x - 3pi/4 grows with x,
// in units of the modulus sqrt(J1^2 + Y1^2), up to 1e3; above 1e3 the phase comes from Sin and
// Cos of x itself. Above 2^30 the result is 0 (TLOSS). Below about 3.5e-309 the result overflows
// to -infinity. Accuracy: the report's figures (docs/accuracy/figures.tsv).
double Y1(double x) {
  if (x > 5) return Bessel1Asymptotic(x, true);
  if (x <= 0) {  // zero included: the pole is reported as a domain error
    MathError("y1", DOMAIN);
    return -NUM_MAX;
  }
  if (x < TINY) {
    // Below 2^-40 both polynomials round to their constant terms (z = x^2 < 2^-80 times any
    // partial sum of Horner's rule is below half an ulp of them), so |w| < 0.2 x; |J1(x)| is
    // about x/2 and |ln x| < 745, so |J1(x) ln x| < 373 x < 2^-55 / x is lost in the difference
    // with 1/x, and w in the sum with (2/pi)(-1/x): the result is (2/pi)(-1/x) to the last
    // bit, and -infinity where 1/x overflows, without J1, Log and the polynomials.
    return TWO_OVER_PI * (-1 / x);
  }
  const double z = x * x;
  const double w = x * PolyEval(z, Y1N, 5) / PolyEval1(z, Y1D, 8);
  return w + TWO_OVER_PI * (J1(x) * Log(x) - 1 / x);
}

}  // namespace sf
