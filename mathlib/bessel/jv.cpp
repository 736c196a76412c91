// Bessel function of the first kind J_n(x) of real order n and real argument x.
//
// Integer orders and negative arguments are reduced by J_(-n) = (-1)^n J_n and
// J_n(-x) = (-1)^n J_n(x). Non-integer orders up to 500 in magnitude take Steed's method with
// Temme's series (JvYvSteed) or, where it converges, Hankel's expansion with its phase carried
// exactly (JvYvLargeArgument), and the reflection J_-a = cos(a pi) J_a - sin(a pi) Y_a for
// negative orders. Integer orders: beyond x = 200 Hankel's expansion where it converges, else J0,
// J1 and a backward recurrence normalised by them; below the machine epsilon the series' first
// term. Other orders up to 500: the ascending series (x < 3.6 sqrt(|n|), |n| > 21), Hankel's
// expansion (|n| < 3.6 sqrt(x), x > 21), or a backward recurrence. Every order beyond 500 in
// magnitude, integer or not, up to infinity: Debye's expansions with the short recurrences from
// them around the turning point (JvYvLargeOrder).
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
#include "elementary/elementary.h"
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
  // Integer orders from 500 on (the uniform expansion missed by up to 3e4 units at 500 itself).
  if (an >= 500) return LargeOrder(an, x, s);
  if (Abs(x) < MACH_EPS) return 0;

  const double k = 3.6 * Sqrt(Abs(x));
  if (Abs(x) < 3.6 * Sqrt(an) && an > 21) return s * JvSeries(n, x);
  if (an < k && Abs(x) > 21) return s * JvLargeArgument(n, x);
  if (an >= 500) {
    // J_n for large negative n mixes in Y_|n| terms the uniform expansion does not give.
    if (n < 0) {
      MathError("Jv", TLOSS);
      return 0;
    }
    return s * JvUniform(n, x);
  }

  if (integer_order) {
    // Orders 2 and above: recur down to order 0 or 1 and normalise with J0 or J1.
    double j = 0;
    const double q = JvRecurrence(&n, x, &j, 1);
    if (j == 0) return s * J0(x) / q;
    return s * J1(x) / q;
  }

  if (2 * Abs(x) < an || (0 <= n && n < 20 && 6 < Abs(x) && Abs(x) < 20)) {
    // Branch A: recur down from a high order m with the fractional part of n, where the series
    // gives J_m accurately.
    double j = n;
    double m = Abs(x) + an + 1;
    if (m < 30) m = 30;
    m = Floor(m - n) + n;
    const double q = JvRecurrence(&m, x, &j, 0);
    const double y = JvSeries(m, x);
    // For small x, J_m falls below the normal range (0x0010000000000000 = 2^-1022) or the ratio
    // J_n / J_m overflows (it grows like (2/x)^(m-n)) though J_n itself may be in range; the
    // series at n converges fast there and is summed directly instead.
    if (Abs(y) < 2.2250738585072014e-308 || !IsFinite(y * q)) return s * JvSeries(n, x);
    return s * y * q;
  }

  // Branch B: normalise at a low order j, about 3.6 sqrt(x) (reduced for large x).
  double j = k;
  if (j <= 30) {
    j = 2;
  } else if (j < 90) {
    j = 3 * j * 0.25;
  }
  double q;
  if (j + 3 >= an) {
    j = n;
    q = 1;
  } else {
    if (n < 0) j = -j;
    j = Floor(j) + (n - Floor(n));  // same fractional part as n
    if (n > 0) {
      q = JvRecurrence(&n, x, &j, 1);  // J_j / J_n
    } else {
      // From the higher order j down to n.
      double m = j;
      double t = n;
      q = JvRecurrence(&m, x, &t, 1);  // J_n / J_m
      j = m;
    }
    if (q == 0) return 0;
  }

  // The normalising value J_j(x): large-argument expansion beyond a switch point that grows
  // with the order, the series below it.
  const double a = Abs(j);
  const double switch_point = (a < 26) ? (0.0083 * a + 0.09) * a + 12.9 : 0.9 * a;
  const double y = (x > switch_point) ? JvLargeArgument(j, x) : JvSeries(j, x);
  if (n > 0) return s * y / q;
  return s * y * q;
}

}  // namespace sf
