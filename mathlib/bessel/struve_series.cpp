// The hypergeometric series 1F2(a; b, c; x) of the Struve function, with an error estimate.
#include "bessel/struve_sums_internal.h"

namespace sf {

// Sums t_0 = 1, t_n = t_(n-1) (a + n - 1) x / ((b + n - 1)(c + n - 1) n) until a term is below
// STRUVE_SUM_TOLERANCE of the sum. The estimate is the rounding error carried by the largest term,
// relative to the sum; a zero lower parameter, a term above STRUVE_SUM_TERM_MAX or more than
// STRUVE_SUM_TERMS_MAX terms fail with STRUVE_SUM_FAILED.
double StruveSeries(double a, double b, double c, double x, double* err) {
  double an = a;
  double bn = b;
  double cn = c;
  double term = 1;
  double sum = 1;
  double n = 1;
  double largest = 0;
  double t = 1;
  do {
    if (an == 0) break;  // the series ends exactly
    if (bn == 0 || cn == 0 || term > STRUVE_SUM_TERM_MAX || n > STRUVE_SUM_TERMS_MAX) {
      *err = STRUVE_SUM_FAILED;
      return sum;
    }
    term = term * ((an * x) / (bn * cn * n));
    sum = sum + term;
    an = an + 1;
    bn = bn + 1;
    cn = cn + 1;
    n = n + 1;
    if (Abs(term) > largest) largest = Abs(term);
    t = StruveTermRatio(term, sum);
  } while (t > STRUVE_SUM_TOLERANCE);
  *err = StruveRoundingEstimate(largest, sum);
  return sum;
}

}  // namespace sf
