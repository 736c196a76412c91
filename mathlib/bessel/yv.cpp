// Bessel function of the second kind Y_n(x) of real order n.
//
// Non-integer orders up to 500 in magnitude: Steed's method with Temme's series, which keeps its
// digits next to the integer orders, or Hankel's expansion (JvYvReal), with
// Y_-a = sin(a pi) J_a + cos(a pi) Y_a for negative orders. Integer orders: Hankel's expansion
// beyond x = 200 where it converges, Steed's method elsewhere beyond 200 up to the order 500;
// beyond 500 in magnitude Debye's expansions (JvYvLargeOrder); else Yn. Non-integer orders beyond
// 500 at x >= 0: JvYvLargeOrder, with the reflection inside it; at x < 0 the domain reports of
// Y_n = (J_n cos(n pi) - J_(-n)) / sin(n pi).
// Measured against mpmath (ulps of |Y| for x <= |n|, else of the modulus): non-integer orders in
// [-50, 50] with x in (0, 200], 3.9 (16 next to x = |n|); orders within 1e-15 to 0.05 of an
// integer, 29 (the integers themselves, through Yn); x in [1e-300, 1], 27 (Pow); x from 100 to
// 1e4 at orders up to 10, 3.3; orders from 50 to 500 in magnitude with x up to 1000, 2.4 (20
// next to x = |n| for negative orders), and up to 3e4, 4.6; orders beyond 500 (to 1e4, both
// signs, integer orders too, x up to 1e7; points at 2e4 to 1e5 around the turning point), 5.1.
#include "bessel/bessel.h"

#include "bessel/jv_kernels_internal.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "gamma/gamma.h"

namespace sf {

namespace {

// s Y_v(x) for |v| > 500, x > 0, with the reports.
double LargeOrder(double v, double x, int s) {
  double j, y;
  if (JvYvLargeOrder(v, x, false, true, &j, &y) != 0) {
    MathError("Yv", TLOSS);
    return NAN_VALUE;
  }
  if (IsNan(y)) return y;
  if (!IsFinite(y)) {
    MathError("Yv", OVERFLOW);
    return (s * y < 0) ? -NUM_MAX : NUM_MAX;
  }
  return s * y;
}

}  // namespace

double Yv(double n, double x) {
  if (IsNan(n) || IsNan(x)) return n + x;  // before any test on the order's integer part
  if (Floor(n) == n) {
    // Beyond x = 200, Hankel's expansion with the phase formed exactly, where it converges;
    // Y_-k = (-1)^k Y_k.
    const double a = Abs(n);
    if (x > 200 && 4 * x >= a * a) {
      double j, y;
      if (JvYvLargeArgument(a, x, &j, &y) == 0) {
        return (n < 0 && Floor(0.5 * a) != 0.5 * a) ? -y : y;
      }
    }
    if (x > 200 && a <= 500) {
      // Beyond x = 200 short of Hankel's range, Yn's recurrence from Y0 and Y1 carries their
      // errors up to some hundred units of the modulus: Steed's method, within a few.
      double j, y;
      JvYvReal(a, x, &j, &y);
      return (n < 0 && Floor(0.5 * a) != 0.5 * a) ? -y : y;
    }
    if (a > 500 && x > 0) {
      // Debye's expansions (Yn's recurrence from Y0 and Y1 would carry their errors, up to 640
      // units of the modulus, to these orders), Y_-k = (-1)^k Y_k.
      const bool odd = a < 0x1p53 && Floor(0.5 * a) != 0.5 * a;
      return LargeOrder(a, x, (n < 0 && odd) ? -1 : 1);
    }
    // Orders beyond the int range are clamped to it (such orders overflow Yn anyway).
    int order;
    if (n >= 2147483647.0) {
      order = 2147483647;
    } else if (n <= -2147483647.0) {
      order = -2147483647;
    } else {
      order = static_cast<int>(n);
    }
    return Yn(order, x);
  }
  if (x >= 0 && Abs(n) <= 500) {
    const double a = Abs(n);
    if (x == 0) {
      // Y_a(x) -> -infinity as x -> 0; Y_-a = sin(a pi) J_a + cos(a pi) Y_a follows cos(a pi),
      // and is 0 at the negative half-odd orders, where Y_-a = +-J_a.
      double sa, ca;
      SinCosPi(a, &sa, &ca);
      const double c = (n > 0) ? 1 : ca;
      if (c == 0) return 0;
      MathError("Yv", SING);
      return (c > 0) ? -NUM_MAX : NUM_MAX;
    }
    double j, y;
    JvYvReal(n, x, &j, &y);
    if (IsNan(y)) return y;
    if (!IsFinite(y)) {
      MathError("Yv", OVERFLOW);
      return (y < 0) ? -NUM_MAX : NUM_MAX;
    }
    return y;
  }
  if (x >= 0) {
    // Real orders beyond 500 in magnitude: Debye's expansions (JvYvLargeOrder).
    if (x == 0) {
      double sa, ca;
      SinCosPi(Abs(n), &sa, &ca);
      const double c = (n > 0) ? 1 : ca;
      if (c == 0) return 0;
      MathError("Yv", SING);
      return (c > 0) ? -NUM_MAX : NUM_MAX;
    }
    return LargeOrder(n, x, 1);
  }
  const double t = PI * n;
  return (Jv(n, x) * Cos(t) - Jv(-n, x)) / Sin(t);
}

}  // namespace sf
