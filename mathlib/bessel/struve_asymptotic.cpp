// The divergent series 3F0(a, b, c; ; x) of the Struve function's asymptotic form, summed to its
// smallest term, with an error estimate.
#include "bessel/struve_sums_internal.h"

namespace sf {

// Sums t_0 = 1, t_n = t_(n-1) (a + n - 1)(b + n - 1)(c + n - 1) x / n while the terms fall (or
// until one is below STRUVE_SUM_TOLERANCE of the sum). The estimate is the larger of the rounding
// error of the largest term and the last term added, relative to the sum; a term above
// STRUVE_SUM_TERM_MAX or more than STRUVE_SUM_TERMS_MAX terms fail with STRUVE_SUM_FAILED. A zero
// parameter ends the series exactly.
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
    if (term > STRUVE_SUM_TERM_MAX || n > STRUVE_SUM_TERMS_MAX) {
      *err = STRUVE_SUM_FAILED;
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
    t = StruveTermRatio(term, sum);
  } while (t > STRUVE_SUM_TOLERANCE);
  const double rounding = StruveRoundingEstimate(largest, sum);
  if (!added) {
    *err = rounding;
  } else {
    const double truncation = Abs(last / sum);
    *err = (rounding > truncation) ? rounding : truncation;
  }
  return sum;
}

}  // namespace sf
