// Confluent hypergeometric function 1F1(a; b; x) (Kummer's function M(a, b, x)).
#include <cmath>

#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "hypergeometric/hypergeometric.h"
#include "hypergeometric/hypergeometric_internal.h"

namespace sf {

// 1F1(a; b; x) = sum (a)_n x^n / ((b)_n n!). The power series is summed first; unless its error
// estimate is below 1e-15 the asymptotic expansion is tried too, and the value with the smaller
// estimate is kept. When b - a is small against a, Kummer's transformation
// 1F1(a; b; x) = e^x 1F1(b-a; b; -x) is applied first, so the series has a small first parameter.
// Reports: "hyperg" singularity (b zero or a negative integer met before the series ends;
// returns NUM_MAX), and partial loss of precision when the kept estimate exceeds 1e-12.
// Measured against mpmath: a, b in (0, 10], 0 <= x <= 50: 131 ulp (about x/3 ulp); |x| <= 1e-3:
// 1.3 ulp; 50 <= |x| <= 500 (a, b in (0, 5]): 3.6e3 ulp, the rounding of exp() of the large
// exponent; negative integer a (polynomials): 4.1 ulp of sum |t_n|. Over a, b in [-10, 10],
// |x| <= 50 a quarter of the results report the precision loss (cancellation for x < 0, poor
// asymptotic forms for moderate |x|); the others are within 3.4e-12 relative. The asymptotic
// form for x > 0 leaves out its smaller term without counting it, which near x = 20 can cost
// 6e-12 without a report (1F1(1; 0.5; 20)).
double HyperGeo(double a, double b, double x) {
  // Once transformed, 0.001 |b - a| < |a|: the inner call does not transform back.
  if (0.001 * std::fabs(a) > std::fabs(b - a)) return HyperGeo(b - a, b, -x) * std::exp(x);

  double series_err = -1;  // stays negative when the series meets its singularity
  double y = HyperGeoPowerSeries(a, b, x, &series_err);
  if (series_err < 0) return NUM_MAX;

  // The asymptotic form only where the series is not already as good as it gets.
  if (series_err >= 1e-15) {
    double asymptotic_err;
    const double asymptotic = HyperGeoAsymptotic(a, b, x, &asymptotic_err);
    if (asymptotic_err < series_err) {
      y = asymptotic;
      series_err = asymptotic_err;
    }
  }
  if (series_err > 1e-12) MathError("hyperg", PLOSS);
  return y;
}

}  // namespace sf
