// Jn(n, x): the Bessel function of the first kind of integer order.
#include "bessel/bessel.h"
#include "bessel/bessel_int_order_internal.h"
#include "bessel/jv_kernels_internal.h"
#include "elementary/elementary.h"
#include "foundations/bits.h"
#include "foundations/constants.h"
#include "foundations/fp.h"

namespace sf {

namespace {

// Length of the continued fraction for J_n / J_(n-1).
constexpr int FRACTION_TERMS = 53;

// The scaled backward recurrence is brought down by 2^-600 whenever it passes 2^600: one step
// grows it by at most 2n/x < 2^85 (n <= 2^31, x >= 2^-53), so it never overflows.
constexpr double RESCALE_LIMIT = 0x1p600;
constexpr double RESCALE_FACTOR = 0x1p-600;
constexpr int RESCALE_EXPONENT = 600;

// Orders up to this one run the recurrences; higher orders use Debye's expansions.
constexpr long long RECURRENCE_MAX_ORDER = 1000;

// Above n + UPWARD_FROM n^(1/3) the upward recurrence from J0 and J1; below it, near the turning
// point, the backward recurrence in long double. Up to order 100 the upward recurrence starts at
// x = n: within 16 ulp of the modulus there (with exact J0 and J1), and twice as fast.
constexpr double UPWARD_FROM = 2;
constexpr long long UPWARD_AT_N_MAX_ORDER = 100;
// The double-precision fraction and recurrence are kept below n - 6 n^(1/3), and for orders up
// to 400 everywhere below n (measured within 100 ulp there, with exact J0 and J1).
constexpr double FRACTION_BELOW = 6;
constexpr long long FRACTION_MAX_ORDER = 400;

// Start of the long-double backward recurrence for J_n(x): 13 widths x^(1/3) above x, where
// J_M / J_x ~ exp(-0.94 13^1.5) = 2^-64, plus a margin.
double MillerStart(double x) {
  return x + 13 * Cbrt(x) + 20;
}

// The denominator D of J_n / J_(n-1) = x / D for 0 < x <= n <= 1000: the tail of the continued
// fraction D = 2n - x^2 / (2(n+1) - x^2 / (2(n+2) - ...)) over FRACTION_TERMS steps
// f_i = p_i - s / f_(i-1) in double, s = x^2, from f_0 = p_0 = 2(n + FRACTION_TERMS) down to
// p = 2n. The result is that chain's, bit for bit, with fewer divisions in sequence. Each step
// f -> RN(p - RN(s / f)) is non-decreasing in f > 0, and every f_i lies in [n, p_i] (by
// induction: s <= n^2, so s / f <= n where f >= n). The two chains started at step K from the
// bounds RN(p_K - RN(s / n)) and RN(p_K - RN(s / p_(K-1))) of f_K therefore enclose the true one
// at every step, and once they meet they are it. Their gap shrinks by the factor s / f^2, about
// (x / 2n)^2, a step, so the steps they need grow with x / n; they are taken from k, the number of
// quarter-octaves by which n^2 exceeds s (the difference of the two bit patterns, a base-2
// logarithm to within 0.09 octave): 3 + 200 / (k + 3), and 1 from k = 216 on, is at least one
// step more than the most needed over 1.1e7 cases of orders up to 1000 (tools/jn_fraction_steps.cpp
// measures it). Where the pair has not met at the end, the whole chain runs. The two chains are
// independent: their divisions overlap, and the pair costs about what one chain costs.
double FractionDenominator(long long n, double x) {
  const double s = x * x;
  const double nd = static_cast<double>(n);
  const long long k =
      static_cast<long long>((bits::ToBits(nd * nd) - bits::ToBits(s)) >> 50);  // s <= n^2
  const long long steps = k < 2 ? FRACTION_TERMS : (k >= 216 ? 1 : 3 + 200 / (k + 3));
  if (steps < FRACTION_TERMS) {
    double p = static_cast<double>(2 * (n + steps));  // p_K, K = FRACTION_TERMS - steps
    double lo = p - s / nd;
    double hi = p - s / (p + 2);
    for (long long i = 0; i < steps; ++i) {
      p = p - 2;
      lo = p - s / lo;
      hi = p - s / hi;
    }
    if (lo == hi) return lo;
  }
  double p = static_cast<double>(2 * (n + FRACTION_TERMS));
  double f = p;
  for (int i = 0; i < FRACTION_TERMS; ++i) {
    p = p - 2;
    f = p - s / f;
  }
  return f;
}

// Runs the backward recurrence J_(k-1) = c_k J_k - J_(k+1), c_k = 2k/x = k step, in long double
// from u = J_(k+1), v = J_k down to order to, two orders at a time where it can:
// J_(k-1) = c_k v - u and J_(k-2) = (c_(k-1) c_k - 1) v - c_(k-1) u both come from (u, v), so the
// chain of dependent roundings is one product and one difference per two orders, half that of
// single steps (the coefficients are off the chain).
void RecurDown(long long k, long long to, long double step, long double* u, long double* v) {
  long double a = *u;  // J_(k+1)
  long double b = *v;  // J_k
  for (; k - to >= 2; k -= 2) {
    const long double c1 = k * step;
    const long double c2 = (k - 1) * step;
    const long double next = c1 * b - a;
    b = (c2 * c1 - 1) * b - c2 * a;
    a = next;
  }
  if (k > to) {
    const long double next = (k * step) * b - a;
    a = b;
    b = next;
  }
  *u = a;
  *v = b;
}

// J_n(x) by the backward recurrence in long double from J_(M+1) = 0, J_M = 1 with M above both n
// and x (Miller's algorithm), normalised at the end by the larger of J0(x) and J1(x) as the
// double-precision branch does. It serves orders 101 to 1000 near the turning point x = n (x above
// 100 there): at most about 1.2 n steps, over which the values grow from 1 by at most about
// J_x(x) / J_M(x) < 2^110, far inside the range of long double, so no rescaling is needed.
double Miller(long long n, double x) {
  const double start = MillerStart(x);
  const long long m = (start > static_cast<double>(n) ? static_cast<long long>(start) : n) + 1;
  const long double step = 2.0L / x;
  long double u = 0;  // J_(k+1)
  long double v = 1;  // J_k
  RecurDown(m, n, step, &u, &v);
  const long double at_n = v;
  RecurDown(n, 0, step, &u, &v);
  // u stands for J_1 and v for J_0 on the common scale.
  const long double au = u < 0 ? -u : u;
  const long double av = v < 0 ? -v : v;
  const long double norm = au > av ? J1(x) / u : J0(x) / v;
  return static_cast<double>(at_n * norm);
}

// J_n(x) for orders above RECURRENCE_MAX_ORDER, x > 0: Debye's expansions where x lies at least
// DEBYE_GAP widths n^(1/3) away from n; between, the backward recurrence in long double from the
// expansion at the orders M + 1 and M just above x + DEBYE_GAP x^(1/3), at most about
// 2 DEBYE_GAP n^(1/3) steps (52000 at the largest orders). A relative change d of the step's
// coefficient 2k/x moves the result by about d k / sqrt(k^2 - x^2) (220 d at x = 1e9): the
// coefficient is divided afresh at each step, whose roundings average out, where a rounded 2/x
// times k would err the same way at every step (measured 2.5e-13 against 1.6e-14, which the
// rounding of the two starting values, amplified alike, accounts for).
double JnLargeOrder(long long n, double x) {
  const double nd = static_cast<double>(n);
  const double gap = DEBYE_GAP * Cbrt(nd);
  if (x >= nd + gap) {
    if (x > 0x1p30) {
      // The phase is lost to rounding: the total-loss value and report of J0 and J1.
      const double a = J0(x);
      const double b = J1(x);
      if (a == 0 && b == 0) return 0.0;
    }
    double j;
    double y;
    JnYnDebyeAbove(nd, x, &j, &y);
    return j;
  }
  ExpScaled j;
  ExpScaled y;
  if (x <= nd - gap) {
    JnYnDebyeBelow(nd, x, &j, &y);
    return FromExpScaled(j);
  }
  const double start = x + DEBYE_GAP * Cbrt(x);
  const long long m = start > nd ? static_cast<long long>(start) + 1 : n;
  JnYnDebyeBelow(static_cast<double>(m + 1), x, &j, &y);
  long double u = FromExpScaled(j);  // J_(k+1)
  JnYnDebyeBelow(static_cast<double>(m), x, &j, &y);
  long double v = FromExpScaled(j);  // J_k
  for (long long k = m; k > n; --k) {
    const long double w = (2.0L * k / x) * v - u;  // divided afresh: see above
    u = v;
    v = w;
  }
  return static_cast<double>(v);
}

}  // namespace

// J_n(x) for every int n and real x, with J_-n = (-1)^n J_n and J_n(-x) = (-1)^n J_n(x).
// Orders 0 and 1 are J0 and J1. Up to order 1000:
// - x > n + 2 n^(1/3) (x > n up to order 100): the recurrence upwards from J0 and J1, stable
//   while the order stays below x;
// - below n (below n - 6 n^(1/3) for orders above 400): a continued fraction of fixed length for
//   J_n / J_(n-1) and the three-term recurrence run downwards from it to order 0 or 1,
//   normalised by J0 or J1;
// - between, around the turning point x = n, the backward recurrence in long double started
//   above x where it has converged.
// Higher orders use Debye's expansions (bessel_int_order_internal.h), so that no call costs more
// than about 2 DEBYE_GAP n^(1/3) recurrence steps.
// The error is in units of the modulus sqrt(J_n^2 + Y_n^2) where x > n (of the value elsewhere);
// near the turning point of high orders the rounding of the expansion's two values that the short
// recurrence starts from is amplified about 80 times, and the errors of J0 and J1 carry over to
// every order up to 1000. Accuracy: the report's figures (docs/accuracy/figures.tsv).
double Jn(int order, double x) {
  // The order as a 64-bit magnitude: -INT_MIN is 2^31.
  long long n = order;
  double sign = 1;
  if (n < 0) {
    n = -n;
    if (n & 1) sign = -1;
  }
  if (x < 0) {
    if (n & 1) sign = -sign;
    x = -x;
  }
  if (n == 0) return sign * J0(x);
  if (n == 1) return sign * J1(x);
  // From order 2 on (order 2 too: 2 J1(x)/x - J0(x) cancels to noise for small x).
  // Below the machine epsilon the first term (x/2)^n / n! of the series is the value (+0 where
  // it underflows, as where x/2 itself does).
  if (x < MACH_EPS) {
    const double t = (0.5 * x == 0) ? 0.0 : JvSeries(static_cast<double>(n), x);
    return (t == 0) ? 0.0 : sign * t;
  }
  if (!IsFinite(x)) return sign * J0(x);  // a NaN, or the NaN and report of J0 at infinity
  if (n > RECURRENCE_MAX_ORDER) return sign * JnLargeOrder(n, x);

  const double nd = static_cast<double>(n);
  const double width = Cbrt(nd);
  const double upward_from = n <= UPWARD_AT_N_MAX_ORDER ? nd : nd + UPWARD_FROM * width;
  if (x > upward_from) {
    // Upward recurrence J_(k+1) = (2k/x) J_k - J_(k-1) from J0 and J1 (its first step is
    // J_2 = 2 J1(x)/x - J0(x)).
    double a = J0(x);
    double b = J1(x);
    if (a == 0 && b == 0) return sign * 0.0;  // both lost to TLOSS (x > 2^30): so is every J_k
    double r = 2;
    for (long long i = 1; i < n; ++i) {
      const double c = r * b / x - a;
      a = b;
      b = c;
      r = r + 2;
    }
    return sign * b;
  }

  // The fraction, started at order m = n + 53, has converged when m lies above x by several
  // widths m^(1/3) of the turning region of J_m (6.5 of them, found by measurement; the test is
  // on cubes).
  const double m = static_cast<double>(n + FRACTION_TERMS);
  const double gap = m - x;
  const bool fraction = x <= nd && gap * gap * gap >= 274.625 * m &&  // 274.625 = 6.5^3
                        (n <= FRACTION_MAX_ORDER || x < nd - FRACTION_BELOW * width);
  if (!fraction) return sign * Miller(n, x);

  // J_n / J_(n-1) from the tail of the continued fraction.
  double f = x / FractionDenominator(n, x);

  // Downward recurrence J_(k-1) = (2k/x) J_k - J_(k+1) from u = 1 for J_n and v = 1/f for
  // J_(n-1), to u for J_1 and v for J_0 on a common scale of 2^(600 scale).
  double u = 1;
  double v = 1 / f;
  double r = static_cast<double>(2 * (n - 1));
  int scale = 0;
  for (long long i = 1; i < n; ++i) {
    const double w = (v * r - u * x) / x;
    u = v;
    v = w;
    r = r - 2;
    if (Abs(v) > RESCALE_LIMIT) {  // exact: powers of two
      u = u * RESCALE_FACTOR;
      v = v * RESCALE_FACTOR;
      if (scale < 3) ++scale;  // three or more: the result underflows to zero anyway
    }
  }
  // Normalise by the larger of the two (ties to J0).
  double result = (Abs(u) > Abs(v)) ? J1(x) / u : J0(x) / v;
  if (scale > 0) result = Ldexp(result, -RESCALE_EXPONENT * scale);
  return sign * result;
}

}  // namespace sf
