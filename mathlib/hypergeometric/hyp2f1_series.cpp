// Power series of the Gauss hypergeometric function 2F1(a, b; c; x), with an estimate of its
// rounding and cancellation error.
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "hypergeometric/hyp2f1_internal.h"
#include "hypergeometric/hypergeometric_internal.h"

namespace sf {

// Sums u_0 = 1, u_(k+1) = u_k (a+k) (b+k) x / ((c+k) (k+1)) until a term is below MACH_EPS
// relative to the sum; a factor a+k or b+k that reaches zero ends the series exactly. err is
// MACH_EPS (max|u_k| / |sum| + number of terms), or 1.0 when c is (nearly) zero, where the
// series has no value (NUM_MAX is returned), or after 10000 terms (the partial sum is returned).
double Hyp2F1Series(double a, double b, double c, double x, double* err) {
  bool settled = false;
  double growth = 0;
  return Hyp2F1SeriesChecked(a, b, c, x, err, &settled, &growth);
}

// Hyp2F1Series, returning as well whether its sum stopped where no later term can grow back:
// past k = -c, with the bound
// |x| (|a|+k) (|b|+k) / ((c+k) (k+1)) on every later term ratio below 1. Its stopping test
// alone can end the sum at a small term that precedes a large one (a factor a + k near zero,
// or a denominator c + k still ahead).
double Hyp2F1SeriesChecked(double a, double b, double c, double x, double* err, bool* settled,
                           double* growth) {
  *settled = false;
  if (Abs(c) < 1e-13) {
    *err = 1.0;
    return NUM_MAX;
  }
  double sum = 1;
  double u = 1;
  double k = 0;
  double umax = 0;
  int i = 0;
  do {
    u = u * ((a + k) * (b + k) * x) / ((c + k) * (k + 1));
    sum = sum + u;
    if (Abs(u) > umax) umax = Abs(u);
    k = k + 1;
    i = i + 1;
    if (i > 10000) {
      *err = 1.0;
      return sum;
    }
  } while (Abs(u / sum) > MACH_EPS);
  *err = MACH_EPS * umax / Abs(sum) + i * MACH_EPS;
  *growth = umax / Abs(sum);
  *settled = u == 0 || (c + k > 0 && Abs(x) * (Abs(a) + k) * (Abs(b) + k) < (c + k) * (k + 1));
  return sum;
}

}  // namespace sf
