// Asymptotic expansion of the confluent hypergeometric function 1F1(a; b; x) for large |x|.
#include <cmath>

#include "foundations/constants.h"
#include "gamma/gamma.h"
#include "hypergeometric/hypergeometric_internal.h"

namespace sf {

// 1F1(a; b; x) / Gamma(b) ~ (-x)^-a / Gamma(b-a) 2F0(a, a-b+1; ; -1/x)       for x < 0,
//                          e^x x^(a-b) / Gamma(a) 2F0(b-a, 1-a; ; 1/x)        for x > 0.
// Both 2F0 sums are formed, only the one for the sign of x is kept; the estimate counts the other
// term whole besides the two sums' own estimates. That term is smaller by a factor of about
// e^-|x| for large |x|, but not for moderate x: 1F1(1; 2; 4) = 13.3995 while the kept term alone
// is 13.6495, and the other one, -0.25, must make the asymptotic form lose to the power series.
// The powers are taken as exponentials of logarithms, with log Gamma(b) folded into the
// exponents when b > 0 and Gamma(b) multiplied in afterwards when b < 0. err is the relative
// error estimate, the summed estimates with a safety factor of 30.
double HyperGeoAsymptotic(double a, double b, double x, double* err) {
  if (x == 0) {
    *err = 1.0;
    return NUM_MAX;
  }
  const double log_x = std::log(std::fabs(x));
  double t = x + (a - b) * log_x;  // log of e^x x^(a-b)
  double u = -a * log_x;           // log of |x|^-a
  if (b > 0) {
    const double g = LogGamma(b);
    t = t + g;
    u = u + g;
  }

  double e1;
  double h1 = HyperGeoAsymptoticSum(a, a - b + 1, -1 / x, 1, &e1);
  double f = std::exp(u) / Gamma(b - a);
  h1 = h1 * f;
  e1 = e1 * f;

  double e2;
  double h2 = HyperGeoAsymptoticSum(b - a, 1 - a, 1 / x, 2, &e2);
  if (a < 0) {
    f = std::exp(t) / Gamma(a);
  } else {
    f = std::exp(t - LogGamma(a));
  }
  h2 = h2 * f;
  e2 = e2 * f;

  double value = x < 0 ? h1 : h2;
  const double dropped = x < 0 ? h2 : h1;
  double e = std::fabs(e1) + std::fabs(e2) + std::fabs(dropped);
  if (b < 0) {
    const double g = Gamma(b);
    value = value * g;
    e = e * std::fabs(g);
  }
  if (value != 0) e = e / std::fabs(value);
  *err = 30 * e;
  return value;
}

}  // namespace sf
