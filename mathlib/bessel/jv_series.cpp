// Bessel function J_n(x) of real order from its ascending power series.
//
// J_n(x) = (x/2)^n / Gamma(n + 1) sum_k (-x^2/4)^k / (k! (n + 1)_k). The sum is formed first;
// the factor (x/2)^n / Gamma(n + 1) directly when it stays in range, otherwise through
// logarithms. Accuracy: see Jv.
#include "bessel/jv_kernels_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "gamma/gamma.h"

namespace sf {

double JvSeries(double n, double x) {
  const double z = -x * x * 0.25;
  double u = 1;
  double y = 1;
  double k = 1;
  double t = 1;
  while (t > MACH_EPS) {
    u = u * (z / ((n + k) * k));
    y = y + u;
    k = k + 1;
    if (y != 0) t = Abs(u / y);
  }

  // (x/2)^n spans about e n binary orders: the direct form only while it cannot leave the range
  // (and Gamma(n + 1) cannot overflow, n + 1 < 171.62). Orders beyond an int are outside that
  // range anyway: they are clamped rather than converted out of the int range.
  int e = 0;
  Frexp(0.5 * x, &e);
  const double en = e * n;
  const int ex =
      (Abs(en) < 2147483647.0) ? static_cast<int>(en) : (en < 0 ? -2147483647 : 2147483647);
  if (-1023 < ex && ex < 1023 && 0 < n && n < 170.6243769563027) {
    return y * Pow(0.5 * x, n) / Gamma(n + 1);
  }

  // Logarithmic form; LogGamma leaves the sign of Gamma(n + 1) in gamma_sign, to which the sign of
  // the sum is added.
  t = n * Log(0.5 * x) - LogGamma(n + 1);
  if (y < 0) {
    gamma_sign = -gamma_sign;
    y = -y;
  }
  t = t + Log(y);
  if (t < -LOG_MAX) return 0;
  if (t > LOG_MAX) {
    MathError("Jv", OVERFLOW);
    return NUM_MAX;
  }
  return gamma_sign * Exp(t);
}

}  // namespace sf
