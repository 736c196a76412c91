// Log(x): the natural logarithm.
#include "elementary/elementary.h"
#include "elementary/log_internal.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/series.h"

namespace sf {

namespace {

// log(1 + t) = t - t^2/2 + t^3 P(t) / Q(t), 1/sqrt(2) - 1 <= t < sqrt(2) - 1: the direct form
// for x in [0.125, 4). Relative error of the form 1.8e-17; Log measured 0.75 ulp there (0.52 ulp
// for |x - 1| <= 0.3).
// Coefficients as given with the method, not generated here.
constexpr double LOG_P[] = {
    0.00010187566380458093,
    0.497494994976747,
    4.705791198788817,
    14.498922534161093,
    17.936867850781983,
    7.708387337558854,
};
constexpr double LOG_Q[] = {
    11.287358718916746,
    45.227914583753225,
    82.98752669127767,
    71.15447506185639,
    23.125162012676533,
};

// log(m) = t + t s R(s) / S(s), t = 2(m - 1)/(m + 1), s = t^2, m in [1/sqrt(2), sqrt(2)): the
// form for x below 0.125 and from 4 up, where the exponent term dominates. Relative error of the
// form 4.3e-19; Log measured 0.68 ulp there.
// Coefficients as given with the method, not generated here.
constexpr double LOG_R[] = {
    -0.7895802788847992,
    16.38666456995581,
    -64.14099529587156,
};
constexpr double LOG_S[] = {
    -35.67227982563243,
    312.0937663722442,
    -769.69194355046,
};

// ln 2 = LN2_HIGH - LN2_LOW; e * LN2_HIGH is exact for every exponent of a double (the high
// part has 9 significant bits).
constexpr double LN2_HIGH = 0.693359375;
constexpr double LN2_LOW = 0.00021219444005469057;

// log x = e ln2 + log(1 + t) for x = (1 + t) 2^e in [0.125, 4), 1 + t in [1/sqrt(2), sqrt(2)):
// the direct form, the small terms summed first.
[[gnu::always_inline]] inline double DirectForm(double t, int e) {
  const double s = t * t;
  double u = t * (s * PolyEval(t, LOG_P, 5) / PolyEval1(t, LOG_Q, 5));
  if (e != 0) u = u - e * LN2_LOW;
  u = u - Ldexp(s, -1);
  double z = t + u;
  if (e != 0) z = z + e * LN2_HIGH;
  return z;
}

}  // namespace

// Natural logarithm. Accuracy: the report's figures (docs/accuracy/figures.tsv).
// Zero reports "log" SING and gives -infinity; a negative argument reports "log" DOMAIN and gives
// NAN_VALUE.
double Log(double x) {
  if (x >= SQRT_1_2 && x < 2 * SQRT_1_2) {
    // m = x and e = 0, as the reduction below finds them (from f = x, e = 0 below 1 and from
    // f = x/2, e = 1 above it), without Frexp and the branch on the mantissa's case, which
    // mispredicts when x falls on either side of 1 at random.
    return DirectForm(x - 1, 0);
  }
  double special = 0;
  if (LogSpecialCase(x, "log", &special)) return special;

  int e = 0;
  const double f = Frexp(x, &e);  // x = f 2^e, 0.5 <= f < 1

  if (e > 2 || e < -2) {
    // x = m 2^e with m in [1/sqrt(2), sqrt(2)); z / y = 2(m - 1)/(m + 1), both exact.
    double z;
    double y;
    if (f < SQRT_1_2) {
      e -= 1;
      z = f - 0.5;
      y = 0.5 * z + 0.5;
    } else {
      z = (f - 0.5) - 0.5;
      y = 0.5 * f + 0.5;
    }
    const double t = z / y;
    const double s = t * t;
    double u = t * (s * PolyEval(s, LOG_R, 2) / PolyEval1(s, LOG_S, 3));
    // log x = e ln2 + log m, the small terms summed first.
    u = u - e * LN2_LOW;
    u = u + t;
    return u + e * LN2_HIGH;
  }

  // x in [0.125, 4): log(1 + t) with t = m - 1, m in [1/sqrt(2), sqrt(2)).
  const double t = LogMantissa(f, &e);
  return DirectForm(t, e);
}

}  // namespace sf
