// J1(x): the Bessel function of the first kind of order one.
#include "bessel/bessel.h"
#include "bessel/bessel01_asymptotic_internal.h"
#include "foundations/fp.h"
#include "foundations/series.h"

namespace sf {

namespace {

// J1(x) = x (z - j1^2)(z - j2^2) J1N(z) / (z^8 + J1D(z)), z = x^2, |x| <= 5, with the first two
// positive zeros of J1 factored out. Max error of J1 measured 7.4 ulp on (0, 5] away from the
// zeros, 7.8 ulp of sqrt(2/(pi x)) near them.
// Coefficients as given with the method, not generated here.
constexpr double J1N[] = {
    -899971225.7055594,
    452228297998.19403,
    -72749424522181.83,
    3682957328638529.0,
};
constexpr double J1D[] = {
    620.8364781180543,
    256987.25675774884,
    83514679.14319493,
    22151159547.97925,
    4749141220799.914,
    784369607876235.9,
    8.952223361846274e+16,
    5.322786203326801e+18,
};

// Squares of the first two positive zeros of J1, j1 = 3.8317059702075125 and j2 = 7.015586669815619.
constexpr double J1_ZERO1_SQUARED = 14.681970642123893;
constexpr double J1_ZERO2_SQUARED = 49.2184563216946;

// Below it the rational factor of J1 is its value at 0 (see J1).
constexpr double TINY = 0x1p-30;

}  // namespace

// J1(x) for every real x; odd. For subnormal results the ratio is taken first and the product
// rounds twice. Beyond 25 the rounding of x - 3pi/4 grows with x, in units of the modulus
// sqrt(J1^2 + Y1^2), up to 1e3; above 1e3 the phase comes from Sin and Cos of x itself. Above
// 2^30 the result is 0 (TLOSS). Accuracy: the report's figures (docs/accuracy/figures.tsv).
double J1(double x) {
  if (Abs(x) <= 5) {
    const double z = x * x;
    if (Abs(x) < TINY) {
      // Below 2^-30, z < 2^-60 times any partial sum of Horner's rule stays below half an ulp
      // of the constant terms J1N[3] and J1D[7]: the ratio is the one at 0, computed once.
      static const double w_at_zero = PolyEval(0.0, J1N, 3) / PolyEval1(0.0, J1D, 8);
      return w_at_zero * x * (z - J1_ZERO1_SQUARED) * (z - J1_ZERO2_SQUARED);
    }
    const double w = PolyEval(z, J1N, 3) / PolyEval1(z, J1D, 8);
    return w * x * (z - J1_ZERO1_SQUARED) * (z - J1_ZERO2_SQUARED);
  }
  if (x > 5) return Bessel1Asymptotic(x, false);
  return -Bessel1Asymptotic(-x, false);  // J1(-x) = -J1(x); a NaN comes through as a NaN
}

}  // namespace sf
