// Hyperbolic sine.
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

namespace sf {

namespace {

// (sinh x - x) / x^3 = SINH_P(x^2) / SINH_Q(x^2), |x| <= 1; SINH_Q is monic. sinh measured
// 0.70 ulp there.
// Coefficients as given with the method, not generated here.
constexpr double SINH_P[] = {
    -0.789474443963537, -163.72585752598383, -11561.443576500522, -351754.9648081514};
constexpr double SINH_Q[] = {-277.7110814206028, 36157.827983443196, -2110529.7888489086};

}  // namespace

// sinh x: a rational form up to |x| = 1, then (e^a - e^-a)/2, and near the top of the range
// (e^(a/2))^2 / 2, which stays finite where e^a itself would overflow. Accuracy: the report's
// figures (docs/accuracy/figures.tsv).
double Sinh(double x) {
  if (x == 0 || IsNan(x)) return x;
  const double a = Abs(x);
  if (a > LOG_MAX + LN_2) {  // sinh x > NUM_MAX; infinities included
    MathError("Sinh", DOMAIN);
    return x > 0 ? INF_VALUE : -INF_VALUE;
  }
  if (a > 1) {
    double r;
    if (a >= LOG_MAX - LN_2) {
      const double e = Exp(0.5 * a);
      r = 0.5 * e * e;
    } else if (a > 20) {
      // e^a > 2^28: 0.5/e is below a quarter of the spacing of the doubles below 0.5 e, so
      // the difference rounds to 0.5 e. The same bits without the division, whose result is
      // subnormal near the top of the range.
      r = 0.5 * Exp(a);
    } else {
      const double e = Exp(a);
      r = 0.5 * e - 0.5 / e;
    }
    return x < 0 ? -r : r;
  }
  const double z = a * a;
  return x + x * z * (PolyEval(z, SINH_P, 3) / PolyEval1(z, SINH_Q, 3));
}

}  // namespace sf
