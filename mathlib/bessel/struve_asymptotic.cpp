// The divergent series 3F0(a, b, c; ; x) of the Struve function's asymptotic form, summed to its
// smallest term, with an error estimate.
#include "hypergeometric/struve_sums_internal.h"

#include "foundations/constants.h"
#include "foundations/fp.h"

namespace sf {

// Sums t_0 = 1, t_n = t_(n-1) (a + n - 1)(b + n - 1)(c + n - 1) x / n while the terms fall (or
// until one is below 1.37e-17 of the sum). The estimate is the larger of the rounding error of
// the largest term and the last term added, relative to the sum; a term above 1e34 or more than
// 200 terms fail with 1e38. A zero parameter ends the series exactly.
double StruveAsymptotic(double a, double b, double c, double x, double* err) {
  double an = a;
  double bn = b;
  double cn = c;
  double term = 1;
  double sum = 1;
  double n = 1;
  double largest = 0;
  double last = 1e38;      // magnitude of the last term added
  double previous = 1e38;  // and of the one before it
  bool added = false;
  double t = 1;
  do {
    if (an == 0 || bn == 0 || cn == 0) break;
    if (term > 1e34 || n > 200) {
      *err = 1e38;
      return sum;
    }
    term = term * (an * bn * cn * x / n);
    an = an + 1;
    bn = bn + 1;
    cn = cn + 1;
    n = n + 1;
    const double z = Abs(term);
    if (z > largest) largest = z;
    // The terms, after falling, have begun to grow: stop before this one.
    if (z >= last && z < largest && z > previous) break;
    previous = last;
    last = z;
    sum = sum + term;
    added = true;
    t = (sum != 0) ? Abs(term / sum) : z;
  } while (t > 1.37e-17);
  const double rounding = Abs(MACH_EPS * largest / sum);
  if (!added) {
    *err = rounding;
  } else {
    const double truncation = Abs(last / sum);
    *err = (rounding > truncation) ? rounding : truncation;
  }
  return sum;
}

}  // namespace sf
