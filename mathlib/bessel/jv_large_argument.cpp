// Bessel function J_n(x) of real order for x large compared with the order: Hankel's expansion.
//
// J_n(x) ~ sqrt(2/(pi x)) (P cos X - Q sin X), X = x - (n/2 + 1/4) pi, with the asymptotic
// series P = 1 - (m-1)(m-9)/(2! (8x)^2) + ..., Q = (m-1)/(8x) - (m-1)(m-9)(m-25)/(3! (8x)^3) + ...,
// m = 4 n^2, each summed until its terms stop falling. Used by Jv where n < 3.6 sqrt(x) and
// x > 21, and to normalise its recurrences. Accuracy: see Jv.
#include "bessel/bessel_real_internal.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"

namespace sf {

double JvLargeArgument(double n, double x) {
  const double m = 4 * n * n;
  const double z = 8 * x;
  double u = (m - 1) / z;
  double p = 1;
  double q = u;
  double k = 1;  // odd numbers 2i - 1 of the factors m - (2i - 1)^2
  double j = 1;  // the factorial's counter
  double sign = 1;

  // The sums as they stood at the smallest term so far.
  double p_best = 1e38;
  double q_best = 1e38;
  double smallest = 1.0;
  bool found = false;
  double t = 1;
  while (t > MACH_EPS) {
    k = k + 2;
    j = j + 1;
    sign = -sign;
    u = u * ((m - k * k) / (j * z));
    p = p + sign * u;
    k = k + 2;
    j = j + 1;
    u = u * ((m - k * k) / (j * z));
    q = q + sign * u;
    t = Abs(u / p);
    if (t < smallest) {
      smallest = t;
      p_best = p;
      q_best = q;
      found = true;
    }
    // Past the smallest term the asymptotic series diverges.
    if (found && t > smallest) break;
  }

  const double phase = x - (0.5 * n + 0.25) * PI;
  return Sqrt(2 / (PI * x)) * (Cos(phase) * p_best - Sin(phase) * q_best);
}

}  // namespace sf
