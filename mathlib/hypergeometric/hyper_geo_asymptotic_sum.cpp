// The divergent series 2F0(a, b; ; z), summed up to its smallest term and closed with a
// converging factor, for the asymptotic expansion of 1F1.
#include <cmath>

#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "hypergeometric/hypergeometric_internal.h"

namespace sf {

// Sums u_0 = 1, u_n = u_(n-1) (a+n-1) (b+n-1) z / n while the terms shrink, at most 200 of
// them. When they begin to grow, the smallest term u_(k-1) is multiplied by a converging factor
// (kind 1 for the 2F0 of argument -1/x, kind 2 for that of 1/x) and the sum stops there. err is
// the absolute error estimate: the first omitted term plus one rounding per term and the
// cancellation of the largest term.
// Terms that would overflow: total-loss report, the partial sum, err = NUM_MAX.
double HyperGeoAsymptoticSum(double a, double b, double z, int kind, double* err) {
  double an = a;
  double bn = b;
  double n = 1;
  double term = 1;
  double pending = 1;  // the last term not yet added: u_(n-1) at the top of the loop
  double sum = 0;
  double tlast = 1e9;
  double maxt = 0;
  bool truncated = false;
  for (;;) {
    if (an == 0 || bn == 0) break;  // the series has ended exactly
    const double r = an * (bn * z / n);
    if (std::fabs(r) > 1 && NUM_MAX / std::fabs(r) < maxt) {
      *err = NUM_MAX;
      MathError("hyperg", TLOSS);
      return sum;
    }
    term = term * r;
    const double tc = std::fabs(term);
    if (tc > tlast) {  // the terms have begun to grow
      truncated = true;
      break;
    }
    tlast = tc;
    sum = sum + pending;
    pending = term;
    if (n > 200) {
      truncated = true;
      break;
    }
    an = an + 1;
    bn = bn + 1;
    n = n + 1;
    if (tc > maxt) maxt = tc;
    if (!(tc > MACH_EPS)) break;
  }
  if (!truncated) {
    *err = std::fabs((n + maxt) * MACH_EPS);
    return sum + term;
  }
  // pending is the smallest term; n - 1 its index.
  n = n - 1;
  const double w = 1 / z;
  switch (kind) {
    case 1:
      pending = pending * ((0.125 + 0.25 * b - 0.5 * a + 0.25 * w - 0.25 * n) / w + 0.5);
      break;
    case 2:
      pending = pending * (0.6666666666666666 - b + 2 * a + w - n);
      break;
    default:
      break;
  }
  *err = std::fabs(term) + (n + maxt) * MACH_EPS;
  return sum + pending;
}

}  // namespace sf
