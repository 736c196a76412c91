// The hypergeometric series 1F2(a; b, c; x) of the Struve function, with an error estimate.
#include "hypergeometric/struve_sums_internal.h"

#include "foundations/constants.h"
#include "foundations/fp.h"

namespace sf {

// Sums t_0 = 1, t_n = t_(n-1) (a + n - 1) x / ((b + n - 1)(c + n - 1) n) until a term is below
// 1.37e-17 of the sum. The estimate is the rounding error carried by the largest term, relative
// to the sum; a zero lower parameter, a term above 1e34 or more than 200 terms fail with 1e38.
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
    if (bn == 0 || cn == 0 || term > 1e34 || n > 200) {
      *err = 1e38;
      return sum;
    }
    term = term * ((an * x) / (bn * cn * n));
    sum = sum + term;
    an = an + 1;
    bn = bn + 1;
    cn = cn + 1;
    n = n + 1;
    if (Abs(term) > largest) largest = Abs(term);
    t = (sum != 0) ? Abs(term / sum) : Abs(term);
  } while (t > 1.37e-17);
  *err = Abs(MACH_EPS * largest / sum);
  return sum;
}

}  // namespace sf
