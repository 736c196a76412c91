// Jn(n, x): the Bessel function of the first kind of integer order.
#include "bessel/bessel.h"
#include "bessel/bessel_int_order_internal.h"
#include "bessel/jv_kernels_internal.h"
#include "elementary/elementary.h"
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

constexpr long double LD_RESCALE_LIMIT = 0x1p8000L;
constexpr long double LD_RESCALE_FACTOR = 0x1p-8000L;

// J_n(x) by the backward recurrence J_(k-1) = (2k/x) J_k - J_(k+1) in long double from
// J_(M+1) = 0, J_M = 1 with M above both n and x (Miller's algorithm), normalised at the end
// by the larger of J0(x) and J1(x) as the double-precision branch does. For n up to 1000 near the
// turning point x = n: at most about 1.2 n steps.
double Miller(long long n, double x) {
  const double start = MillerStart(x);
  const long long m = (start > static_cast<double>(n) ? static_cast<long long>(start) : n) + 1;
  const long double step = 2.0L / x;
  long double u = 0;  // J_(k+1)
  long double v = 1;  // J_k
  long double at_n = 0;
  for (long long k = m; k >= 1; --k) {
    const long double w = (k * step) * v - u;
    u = v;
    v = w;
    if (k - 1 == n) at_n = v;
    if (v > LD_RESCALE_LIMIT || v < -LD_RESCALE_LIMIT) {
      u = u * LD_RESCALE_FACTOR;
      v = v * LD_RESCALE_FACTOR;
      at_n = at_n * LD_RESCALE_FACTOR;
    }
  }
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

  // J_n / J_(n-1) = x / (2n - x^2 / (2(n+1) - x^2 / (2(n+2) - ...))), taken from its tail.
  double p = static_cast<double>(2 * (n + FRACTION_TERMS));
  double f = p;
  const double s = x * x;
  for (int i = 0; i < FRACTION_TERMS; ++i) {
    p = p - 2;
    f = p - s / f;
  }
  f = x / f;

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
