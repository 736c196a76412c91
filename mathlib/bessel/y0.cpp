// Y0(x): the Bessel function of the second kind of order zero.
#include "bessel/bessel.h"
#include "bessel/bessel01_asymptotic_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

namespace sf {

namespace {

// Y0(x) - (2/pi) ln(x) J0(x) = Y0N(z) / (z^7 + Y0D(z)), z = x^2, 0 < x <= 5. Max error of Y0
// measured 41 ulp on (0, 5] away from the zeros (the sum cancels near them), 14 ulp of
// sqrt(2/(pi x)) near them.
// Coefficients as given with the method, not generated here.
constexpr double Y0N[] = {
    15592.436785523574,
    -14663929.59039716,
    5435264770.518765,
    -982136065717.9115,
    87590639439536.7,
    -3466283033847297.0,
    4.4273326857256984e+16,
    -1.8495080043698668e+16,
};
constexpr double Y0D[] = {
    1041.2835366425984,
    626107.330137135,
    268919633.39381415,
    86400248710.3935,
    20297961275010.555,
    3171577528429750.5,
    2.5059625617265306e+17,
};

// Below it the rational part of Y0 is its value at 0 and J0 is 1 (see Y0).
constexpr double TINY = 0x1p-30;

}  // namespace

// Y0(x) for x > 0; x <= 0 is a domain error. Beyond 25 the rounding of x - pi/4 grows with x, in
// units of the modulus sqrt(J0^2 + Y0^2), up to 1e3; above 1e3 the phase comes from Sin and Cos of
// x itself. Above 2^30 the result is 0 (TLOSS). Accuracy: the report's figures
// (docs/accuracy/figures.tsv).
double Y0(double x) {
  if (x > 5) return Bessel0Asymptotic(x, true);
  if (x <= 0) {  // zero included: the logarithmic singularity is reported as a domain error
    MathError("y0", DOMAIN);
    return -NUM_MAX;
  }
  if (x < TINY) {
    // Below 2^-30, z = x^2 < 2^-60 times any partial sum of Horner's rule stays below half an
    // ulp of the constant terms Y0N[7] and Y0D[6], so both polynomials round to them, and
    // J0(x) = 1 - x^2/4 rounds to 1: the same sum without the polynomials and J0 (nor the
    // subnormal z, slow on some processors).
    static const double w_at_zero = PolyEval(0.0, Y0N, 7) / PolyEval1(0.0, Y0D, 7);
    return w_at_zero + TWO_OVER_PI * Log(x);
  }
  const double z = x * x;
  const double w = PolyEval(z, Y0N, 7) / PolyEval1(z, Y0D, 7);
  return w + TWO_OVER_PI * Log(x) * J0(x);
}

}  // namespace sf
