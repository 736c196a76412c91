// Ratio J_k(x) / J_n(x) of Bessel functions of real order by backward recurrence from order n.
//
// The ratio J_n / J_(n-1) comes from the continued fraction
// J_n / J_(n-1) = x / (2n - x^2 / (2(n+1) - x^2 / (2(n+2) - ...))), summed by its convergents;
// the recurrence J_(m-1) = (2m/x) J_m - J_(m+1) then runs down from J_n = 1 to the target order.
// Backward recurrence is stable while the order is above x, which is where the callers start it.
#include "bessel/jv_kernels_internal.h"

#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

namespace {

// Convergents of the continued fraction for J_n(x) / J_(n-1)(x).
double RatioFraction(double n, double x) {
  double p2 = 0;
  double q2 = 1;
  double p1 = x;
  double q1 = 2 * n;
  const double w = -x * x;
  double y = 2 * n;
  double ans = 1;
  int count = 0;
  for (;;) {
    y = y + 2;
    const double p = p1 * y + p2 * w;
    const double q = q1 * y + q2 * w;
    p2 = p1;
    p1 = p;
    q2 = q1;
    q1 = q;
    const double r = (q != 0) ? p / q : 0;
    double t;
    if (r != 0) {
      t = Abs((ans - r) / r);
      ans = r;
    } else {
      t = 1;
    }
    ++count;
    if (count > 1000) {
      MathError("jv", UNDERFLOW);
      break;
    }
    if (t <= MACH_EPS) break;
    // Rescale the convergents, which grow without bound: 2^57 = 1.4411518807585587e+17.
    if (Abs(p) > 1.4411518807585587e+17) {
      p2 = p2 / 1.4411518807585587e+17;
      p1 = p1 / 1.4411518807585587e+17;
      q2 = q2 / 1.4411518807585587e+17;
      q1 = q1 / 1.4411518807585587e+17;
    }
  }
  return ans;
}

}  // namespace

double JvRecurrence(double* n, double x, double* k, int cancel) {
  const bool neg = *n < 0;
  double ans = RatioFraction(*n, x);
  // A negative order near a zero of J_(n-1) gives a small ratio and a large starting value 1/ans:
  // start one order lower instead (once).
  if (neg && Abs(ans) < 0.125) {
    *n = *n - 1;
    ans = RatioFraction(*n, x);
  }

  // Backward recurrence with J_n = 1, J_(n-1) = 1/ans.
  const double kf = *k;
  double b = 1;
  double a = 1 / ans;
  double m = *n - 1;
  double f = 2 * m;
  double v;
  do {
    v = (a * f - b * x) / x;
    b = a;
    a = v;
    f = f - 2;
    m = m - 1;
  } while (kf + 0.5 < m);

  // Stop one order higher when the last step lost magnitude (a value near a zero).
  if (cancel != 0 && kf >= 0 && Abs(a) < Abs(b)) {
    m = m + 1;
    v = b;
  }
  *k = m;
  return v;
}

}  // namespace sf
