// The beta function B(a, b) = Γ(a) Γ(b) / Γ(a + b).
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "gamma/gamma.h"

namespace sf {

namespace {

// The largest argument with a finite gamma value.
constexpr double GAMMA_ARGUMENT_MAX = 171.6243769563027;

double Overflow(int sign) {
  MathError("beta", OVERFLOW);
  return sign * NUM_MAX;
}

}  // namespace

// B(a, b). While Γ(a + b) is finite, from three gamma values, the larger argument's divided first;
// beyond, as exp(ln|Γ(a)| + ln|Γ(b)| - ln|Γ(a + b)|) with the signs multiplied from gamma_sign.
// Measured: 9.1 ulp on the direct path where a + b is exact (its rounding adds up to
// (a + b) ψ(a + b) / 2 ulp: 650 ulp for sums near 170); on the logarithmic path the exponential
// turns the logarithms' absolute error into relative error: 1.6 ulp of |B| times the sum of
// their magnitudes.
double Beta(double a, double b) {
  int sign = 1;
  if (a <= 0 && Floor(a) == a) return Overflow(sign);
  if (b <= 0 && Floor(b) == b) return Overflow(sign);

  double y = a + b;
  if (Abs(y) > GAMMA_ARGUMENT_MAX) {
    y = LogGamma(y);
    sign = sign * gamma_sign;
    y = LogGamma(b) - y;
    sign = sign * gamma_sign;
    y = LogGamma(a) + y;
    sign = sign * gamma_sign;
    if (y > LOG_MAX) return Overflow(sign);
    return sign * Exp(y);
  }

  y = Gamma(y);
  if (y == 0) return Overflow(sign);
  if (a > b) {
    y = Gamma(a) / y;
    y = y * Gamma(b);
  } else {
    y = Gamma(b) / y;
    y = y * Gamma(a);
  }
  return y;
}

}  // namespace sf
