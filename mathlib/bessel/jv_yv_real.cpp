// J_v(x) and Y_v(x) together for real v and x > 0: the leading terms of the series at tiny x,
// Hankel's expansion where it converges, Steed's method elsewhere, and the reflection for
// negative orders, with sin(pi v) and cos(pi v) to an ulp of their own size. Accuracy: see Jv and
// Yv.
#include "bessel/jv_kernels_internal.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "gamma/gamma.h"

namespace sf {

namespace {

// Hankel's expansion is used from x = HANKEL_MIN on where x >= HANKEL_ORDER v^2 (its terms
// grow at most to about 2^11 before they fall).
constexpr double HANKEL_MIN = 100;
constexpr double HANKEL_ORDER = 0.0625;

}  // namespace

void SinCosPi(double t, double* s, double* c) {
  // t - 2 floor(t/2) is exact for |t| < 2^52; then t = k + d with k an integer, |d| <= 1/2.
  double r = t - 2 * Floor(0.5 * t);
  const double k = Floor(r + 0.5);
  const double d = r - k;
  const double sd = Sin(PI * d);
  const double cd = Sin(PI * (0.5 - Abs(d)));  // cos(pi d), accurate near |d| = 1/2
  const bool odd = k == 1;                     // k is 0, 1 or 2
  *s = odd ? -sd : sd;
  *c = odd ? -cd : cd;
  if (d == 0) *s = 0;
}

int JvYvReal(double v, double x, double* jv, double* yv) {
  const double a = Abs(v);
  double j, y;
  if (IsNan(x)) {
    *jv = x;
    *yv = x;
    return 0;
  }
  if (x == INF_VALUE) {
    // Both decay like sqrt(2 / (pi x)).
    *jv = 0;
    *yv = 0;
    return 0;
  }
  if (x < 0x1p-400 && a > 0.5) {
    // The leading terms: J_a = (x/2)^a / Gamma(a + 1), Y_a = -Gamma(a) (x/2)^-a / pi; the next
    // ones are smaller by (x/2)^2 or (x/2)^(2a), below 2^-800.
    if (x < 0x1p-1021 && 2 * (0.5 * x) != x) {
      // A subnormal x whose half rounds: the powers of x 2^52 (exact, normal) and of 2^-53.
      // From the order 2 on both values leave the double range.
      const double xs = x * 0x1p52;
      j = (a >= 2) ? 0 : Pow(xs, a) * Pow(2, -53 * a) / Gamma(a + 1);
      y = (a >= 2) ? -INF_VALUE : -(Pow(xs, -a) * (Pow(2, 53 * a) * (Gamma(a) / PI)));
    } else {
      j = JvSeries(a, x);
      y = (a > 170) ? -INF_VALUE : -(Pow(0.5 * x, -a) * (Gamma(a) / PI));
    }
  } else if (!(x >= HANKEL_MIN && x >= HANKEL_ORDER * a * a &&
               JvYvLargeArgument(a, x, &j, &y) == 0)) {
    JvYvSteed(a, x, &j, &y);
  }
  if (v >= 0) {
    *jv = j;
    *yv = y;
    return 0;
  }
  // J_-a = cos(a pi) J_a - sin(a pi) Y_a, Y_-a = sin(a pi) J_a + cos(a pi) Y_a.
  double s, c;
  SinCosPi(a, &s, &c);
  if (!IsFinite(y)) {
    // Y_a overflows: J_-a and Y_-a are +-infinite unless sin or cos vanishes.
    *jv = (s == 0) ? c * j : -s * y;
    *yv = (c == 0) ? s * j : c * y;
    return 0;
  }
  *jv = c * j - s * y;
  *yv = s * j + c * y;
  return 0;
}

}  // namespace sf
