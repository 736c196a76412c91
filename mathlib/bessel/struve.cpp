// Struve function H_v(x) of real order v.
//
// Two representations, each evaluated where it can work and each with an error estimate; the
// one with the smaller estimate is returned:
//   H_v(x) = (x/2)^(v+1) 2 / (sqrt(pi) Gamma(v + 3/2)) 1F2(1; 3/2, v + 3/2; -x^2/4)    (series)
//   H_v(x) ~ Y_v(x) + (x/2)^(v-1) / (sqrt(pi) Gamma(v + 1/2)) 3F0(1, 1/2, 1/2 - v; ; -4/x^2)
// Negative half-odd-integer orders reduce to H_(-k-1/2)(x) = (-1)^k J_(k+1/2)(x).
// Measured against mpmath for v in [-10, 10] (ulps of |H|, or of half the modulus of J_v, Y_v
// where H_v follows the oscillation of Y_v): x < 18, 7.1e6 (the series cancels towards 18);
// 18 <= x <= 30, 1.4e10 (the error estimates compare unlike quantities and sometimes pick the
// worse form); x in (30, 100], 4.0e4 (Yv near integer orders); integer orders at x in [-50, 0),
// 6.8e9.
#include "bessel/bessel.h"

#include "bessel/bessel_real_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "gamma/gamma.h"

namespace sf {

double Struve(double v, double x) {
  const double f = Floor(v);
  if (v < 0 && v - f == 0.5) {
    double y = Jv(-v, x);
    const double g = 1 - f;
    if (2 * Floor(0.5 * g) != g) y = -y;
    return y;
  }

  // H_v(-x) = (-1)^(v+1) H_v(x) for an integer order: the asymptotic form, which needs x > 0,
  // then serves negative x as well (without it, x < -30 would have neither form).
  if (x < 0 && f == v) {
    const double y = Struve(v, -x);
    return (2 * Floor(0.5 * v) == v) ? -y : y;
  }

  const double q = 0.25 * x * x;
  const double ax = Abs(x);
  const double w = 1.5 * Abs(v);

  // The series cancels badly once x is large against the order.
  double y1 = 0;
  double e1 = 1e38;
  if (!(ax > 30 && ax > w)) y1 = StruveSeries(1, 1.5, v + 1.5, -q, &e1);

  // The asymptotic form needs Y_v(x), real only for x > 0.
  double y2 = 0;
  double e2 = 1e38;
  if (!(ax < 18 || x < 0)) y2 = StruveAsymptotic(1, 0.5, 0.5 - v, -1 / q, &e2);

  const double s = Sqrt(PI);
  const double h = Pow(0.5 * x, v - 1);
  if (e1 <= e2) {
    // At x = 0 (or so near it that (x/2)^(v-1) overflows) with v < 1, h is infinite while q is 0:
    // their product (x/2)^(v+1) is taken as one power there.
    if (!IsFinite(h)) return y1 * Pow(0.5 * x, v + 1) / (0.5 * s * Gamma(v + 1.5));
    return y1 * h * q / (0.5 * s * Gamma(v + 1.5));
  }
  return y2 * h / (s * Gamma(v + 0.5)) + Yv(v, x);
}

}  // namespace sf
