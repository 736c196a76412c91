// Bessel function of the first kind J_n(x) of real order n and real argument x.
//
// Integer orders and negative arguments are reduced by J_(-n) = (-1)^n J_n and
// J_n(-x) = (-1)^n J_n(x). Non-integer orders up to 500 in magnitude take Steed's method with
// Temme's series (JvYvSteed) or, where it converges, Hankel's expansion with its phase carried
// exactly (JvYvLargeArgument), and the reflection J_-a = cos(a pi) J_a - sin(a pi) Y_a for
// negative orders. Integer orders: beyond x = 200 Hankel's expansion where it converges, else J0
// and J1 for orders 0 and 1, the series' first term below the machine epsilon, and Jn for the
// other orders below 500. Integer orders from 500 and other orders beyond 500 in magnitude, up to
// infinity: Debye's expansions with the short recurrences from them around the turning point
// (JvYvLargeOrder).
// Measured against mpmath, in ulps of |J_n(x)| where J has no zeros (x <= |n|) and of the modulus
// sqrt(J^2 + Y^2) where it oscillates: non-integer orders in [-50, 50] with x in [0, 200], 3.3 on
// random points (25 next to x = |n| for negative orders, where the reflection cancels); x in
// [1e-300, 1], 20 (the rounding of (x/2)^n in Pow); x from 100 to 1e4 at orders up to 10, 3.8;
// orders from 50 to 500 in magnitude with x up to 1000, 2.6, and x up to 3e4, 6; integer orders
// up to 50 with |x| <= 200, 125. Orders beyond 500 (to 1e4, both signs, x up to 1e7; points at
// 2e4 to 1e5 around the turning point): 7.6. Beyond order 2^31 the turning point, and elsewhere
// phases beyond 2^33 that Hankel's expansion does not reach, report the total loss.
#include "bessel/bessel.h"

#include "bessel/jv_kernels_internal.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "gamma/gamma.h"

namespace sf {

namespace {

// s J_v(x) for |v| > 500, x > 0, with the reports.
double LargeOrder(double v, double x, int s) {
  double j, y;
  if (JvYvLargeOrder(v, x, true, false, &j, &y) != 0) {
    MathError("Jv", TLOSS);
    return NAN_VALUE;
  }
  if (IsNan(j)) return j;
  if (!IsFinite(j)) {
    MathError("Jv", OVERFLOW);
    return (s * j < 0) ? -NUM_MAX : NUM_MAX;
  }
  return s * j;
}

}  // namespace

double Jv(double n, double x) {
  if (IsNan(n) || IsNan(x)) return n + x;  // before any test on the order's integer part
  int s = 1;                               // sign from the symmetries
  const double an = Abs(n);
  const bool integer_order = Floor(an) == an;
  if (integer_order) {
    // Only the parity of the order is used; reduce it mod 2^14 so that it fits an int. Orders
    // from 2^53 up (infinity included) are all even.
    const int i = (an < 0x1p53) ? static_cast<int>(an - 16384 * Floor(an / 16384)) : 0;
    if (n < 0) {
      if (i & 1) s = -s;
      n = an;
    }
    if (x < 0) {
      if (i & 1) s = -s;
      x = -x;
    }
    // J_n(x) -> 0 as the order grows without bound.
    if (an == INF_VALUE && IsFinite(x)) return 0;
    // Beyond x = 200 J0, J1 and the recurrences' normalisation carry the rounding of the phase
    // x - (n/2 + 1/4) pi: Hankel's expansion with the phase formed exactly instead, where it
    // converges (x >= n^2 / 4).
    if (x > 200 && 4 * x >= an * an) {
      double j, y;
      if (JvYvLargeArgument(an, x, &j, &y) == 0) return s * j;
    }
    if (n == 0) return J0(x);
    if (n == 1) return s * J1(x);
    // Below the machine epsilon the first term (x/2)^n / n! of the series is the value.
    if (x < MACH_EPS) return (x == 0) ? 0.0 : s * JvSeries(n, x);
    // Other integer orders below 500 are Jn's: the continued fraction that would normalise the
    // downward recurrence here settles on a wrong ratio at some points (J_3(4) came out J0(4)).
    if (an < 500) return s * Jn(static_cast<int>(an), x);
  }

  // J_n(x) is complex for x < 0 when n is not an integer.
  if (x < 0) {
    MathError("Jv", DOMAIN);
    return 0;
  }
  if (!integer_order && an > 500) {
    // Real orders beyond 500 in magnitude: Debye's expansions (JvYvLargeOrder).
    if (x == 0) {
      if (n > 0) return 0;
      MathError("Jv", OVERFLOW);
      return (Gamma(n + 1) < 0) ? -NUM_MAX : NUM_MAX;
    }
    return LargeOrder(n, x, 1);
  }
  if (!integer_order && an <= 500) {
    // Real orders up to 500 in magnitude: Steed's method or Hankel's expansion, with the
    // reflection for negative orders.
    if (x == 0) {
      if (n > 0) return 0;
      // J_n(x) ~ (x/2)^n / Gamma(n + 1) is infinite at 0, with the sign of 1/Gamma(n + 1).
      MathError("Jv", OVERFLOW);
      return (Gamma(n + 1) < 0) ? -NUM_MAX : NUM_MAX;
    }
    double j, y;
    JvYvReal(n, x, &j, &y);
    if (IsNan(j)) return j;
    if (!IsFinite(j)) {
      MathError("Jv", OVERFLOW);
      return (j < 0) ? -NUM_MAX : NUM_MAX;
    }
    return j;
  }
  // Integer orders from 500 on: Debye's expansions, as for the real orders beyond 500.
  return LargeOrder(an, x, s);
}

}  // namespace sf
