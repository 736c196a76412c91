// J0(x): the Bessel function of the first kind of order zero.
#include "bessel/bessel.h"
#include "bessel/bessel01_asymptotic_internal.h"
#include "foundations/series.h"

namespace sf {

namespace {

// J0(x) = (z - j1^2)(z - j2^2) J0N(z) / (z^8 + J0D(z)), z = x^2, |x| <= 5: the two zeros of J0
// below 5 are factored out, so that the result keeps its accuracy near them. Max error of J0
// measured 7.5 ulp on (0, 5] away from the zeros, 7.8 ulp of sqrt(2/(pi x)) near them.
// Coefficients as given with the method, not generated here.
constexpr double J0N[] = {
    -4794432209.782018,
    1956174919465.5657,
    -249248344360967.72,
    9708622510473064.0,
};
constexpr double J0D[] = {
    499.563147152651,
    173785.4016763747,
    48440965.83399621,
    11185553704.535683,
    2112775201154.892,
    310518229857422.56,
    3.1812195594320496e+16,
    1.7108629408104315e+18,
};

// Squares of the first two zeros of J0, j1 = 2.404825557695773 and j2 = 5.520078110286311.
constexpr double J0_ZERO1_SQUARED = 5.783185962946784;
constexpr double J0_ZERO2_SQUARED = 30.471262343662087;

}  // namespace

// J0(x) for every real x; even. Beyond 25 the rounding of x - pi/4 grows with x, in units of the
// modulus sqrt(J0^2 + Y0^2), up to 1e3; above 1e3 the phase comes from Sin and Cos of x itself.
// Above 2^30 Sin and Cos report TLOSS and the result is 0. Accuracy: the report's figures
// (docs/accuracy/figures.tsv).
double J0(double x) {
  if (x < 0) x = -x;
  if (x > 5) return Bessel0Asymptotic(x, false);
  const double z = x * x;
  // 1 - x^2/4: the next term, x^4/64, is below 2^-60 of the result here.
  if (x < 1e-05) return 1 - 0.25 * z;
  return (z - J0_ZERO1_SQUARED) * (z - J0_ZERO2_SQUARED) * PolyEval(z, J0N, 3) /
         PolyEval1(z, J0D, 8);
}

}  // namespace sf
