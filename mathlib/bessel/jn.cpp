// Jn(n, x): the Bessel function of the first kind of integer order.
#include "bessel/bessel.h"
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

}  // namespace

// J_n(x) for every int n and real x, with J_-n = (-1)^n J_n and J_n(-x) = (-1)^n J_n(x).
// Orders 0 and 1 are J0 and J1. For x <= n a continued fraction of fixed length gives
// J_n / J_(n-1), and the three-term recurrence run downwards from it, normalised by J0 or J1,
// gives J_n. For x > n, and near x = n for orders above 370, where that fraction has not
// converged, the recurrence runs upwards from J0 and J1 instead, which is stable while the order
// stays below x.
// Max error measured, away from the zeros (where the value is at least a fifth of the modulus
// sqrt(J_n^2 + Y_n^2)): 142 ulp for orders 2 to 100 and x <= 200, mostly inherited from J0 and
// J1; 601 ulp around the turning point x = n for orders up to 500, 1.4e3 ulp for orders 500 to
// 1000 (up to 9e-11 relative at order 2000); 165 ulp for results from 1e-322 to 1e-180. Near
// the zeros, 270 ulp of the envelope sqrt(2/(pi x)) for x < 1e3. For large x the rounding of
// x - pi/4 inside J0 and J1 dominates, as it does there: 9.4e3 ulp for orders 101 to 1000 and
// x <= 5000, 1.9e4 ulp up to x = 1e4.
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
  if (x < MACH_EPS) return 0.0;           // J_n(x) < (x/2)^2 / 2 here
  if (!IsFinite(x)) return sign * J0(x);  // a NaN, or the NaN and report of J0 at infinity

  // The fraction, started at order m = n + 53, has converged when m lies above x by several
  // widths m^(1/3) of the turning region of J_m (6.5 of them, found by measurement; the test is
  // on cubes). That holds for every x <= n up to orders near 370; beyond, near x = n, it fails.
  const double m = static_cast<double>(n + FRACTION_TERMS);
  const double gap = m - x;
  if (x > n || gap * gap * gap < 274.625 * m) {  // 274.625 = 6.5^3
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

  // For x = n sech(alpha) < n, |J_n(x)| <= exp(-n (alpha - tanh alpha)), with tanh alpha =
  // sqrt(1 - (x/n)^2) = t and alpha = log((1 + t) n / x). Above an exponent of 746 the result is
  // below 2^-1076 and rounds to zero, and the recurrence below would only spend n steps (seconds
  // at orders near 2^31) finding that out. The exponent is computed to far better than the
  // margin 746 - 745.13; the bound holds for every order, the test is made from 1075 on.
  if (n >= 1075) {
    const double q = x / static_cast<double>(n);
    const double t = Sqrt((1 - q) * (1 + q));
    if (static_cast<double>(n) * (Log((1 + t) / q) - t) > 746) return 0.0;
  }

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
