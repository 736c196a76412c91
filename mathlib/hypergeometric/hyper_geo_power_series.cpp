// Power series of the confluent hypergeometric function 1F1(a; b; x), with an estimate of its
// rounding and cancellation error.
#include <cmath>

#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "hypergeometric/hypergeometric_internal.h"

namespace sf {

// Sums t_0 = 1, t_n = t_(n-1) x (a+n-1) / ((b+n-1) n) until a term falls below MACH_EPS in
// magnitude (absolute, not relative to the sum), an reaches 0 (a terminating series) or 200
// terms have been added. The estimate counts one rounding per term plus the cancellation of the
// largest term against the sum: MACH_EPS (n + max|t_n| / |sum|), plus |t_200| / |sum| when the
// term limit cut the series short.
// b zero or a negative integer reached before a: singularity report, NUM_MAX, err not written.
double HyperGeoPowerSeries(double a, double b, double x, double* err) {
  double an = a;
  double bn = b;
  double n = 1;
  double term = 1;
  double sum = 1;
  double m = 1;
  double maxt = 0;
  bool cut = false;  // stopped by the term limit
  while (m > MACH_EPS) {
    if (bn == 0) {
      MathError("hyperg", SING);
      return NUM_MAX;
    }
    if (an == 0) break;  // the series has ended exactly
    if (n > 200) {
      cut = true;
      break;
    }
    const double r = x * (an / (bn * n));
    // The next term would overflow: give up with the worst estimate.
    if (std::fabs(r) > 1 && NUM_MAX / std::fabs(r) < maxt) {
      *err = 1.0;
      return sum;
    }
    term = term * r;
    sum = sum + term;
    m = std::fabs(term);
    if (m > maxt) maxt = m;
    an = an + 1;
    bn = bn + 1;
    n = n + 1;
  }
  if (sum != 0) maxt = maxt / std::fabs(sum);
  *err = std::fabs(MACH_EPS * n + MACH_EPS * maxt);
  // Cut off while the terms were still above MACH_EPS: the series has not converged, and the
  // last term measures what was left out. Without this, a sum cut off far from convergence
  // (|x| above about 150) would look accurate and be preferred to the asymptotic form.
  if (cut && sum != 0) *err = *err + m / std::fabs(sum);
  return sum;
}

}  // namespace sf
