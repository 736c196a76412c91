// Bessel function J_n(x) of real order for x large compared with the order: Hankel's expansion.
//
// J_n(x) ~ sqrt(2/(pi x)) (P cos X - Q sin X), X = x - (n/2 + 1/4) pi, with the asymptotic
// series P = 1 - (m-1)(m-9)/(2! (8x)^2) + ..., Q = (m-1)/(8x) - (m-1)(m-9)(m-25)/(3! (8x)^3) + ...,
// m = 4 n^2, each summed until its terms stop falling. JvYvLargeArgument gives J and Y together,
// the sums in extended precision and X exact, for the real orders up to 500 and the integer orders
// beyond x = 200. Accuracy: see Jv.
#include "bessel/jv_kernels_internal.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"

namespace sf {

int JvYvLargeArgument(double v, double x, double* jv, double* yv) {
  // P = sum (-1)^k a_2k / x^2k, Q = sum (-1)^k a_(2k+1) / x^(2k+1), with
  // a_k / a_(k-1) = (4 v^2 - (2k - 1)^2) / (8 k): the terms u alternate between P and Q. Where
  // 8x < 4v^2 the first terms grow (to about 2^11 at x = v^2/16) before they fall: the sums are
  // carried in extended precision so that their cancellation costs nothing.
  using ld = long double;
  const ld m = 4 * static_cast<ld>(v) * v;
  const ld z = 8 * static_cast<ld>(x);
  ld u = 1;
  ld p = 1;
  ld q = 0;
  ld smallest = 1;
  ld p_best = 1;
  ld q_best = 0;
  int status = 1;
  for (int k = 1; k <= 2000; ++k) {
    const ld odd = 2 * k - 1;
    u = u * ((m - odd * odd) / (k * z));
    // Terms k = 1, 2 go to Q, P with signs +, -; then +, - again after each pair.
    const ld term = ((k & 3) == 1 || (k & 3) == 0) ? u : -u;
    if (k & 1) {
      q = q + term;
    } else {
      p = p + term;
    }
    const ld t = (u < 0) ? -u : u;
    if (t < smallest) {
      smallest = t;
      p_best = p;
      q_best = q;
    } else if (4 * k * x > m && t > 2 * smallest) {
      break;  // past the smallest term the asymptotic series diverges
    }
    if (t < 0x1p-66L * ((p < 0) ? -p : p) && t < 0x1p-66L) {
      status = 0;
      p_best = p;
      q_best = q;
      break;
    }
  }
  // x - (v/2 + 1/4) pi: cos and sin of x and of the exactly reduced phase constant.
  // (v/2) pi + pi/4, from sin and cos of (v/2) pi (v/2 is exact, v/2 + 1/4 need not be).
  double sh, ch;
  SinCosPi(0.5 * v, &sh, &ch);
  const double sp = (sh + ch) * SQRT_1_2;
  const double cp = (ch - sh) * SQRT_1_2;
  const double sx = Sin(x);
  const double cx = Cos(x);
  const double cos_phase = cx * cp + sx * sp;  // cos(x - phi)
  const double sin_phase = sx * cp - cx * sp;  // sin(x - phi)
  const double s = Sqrt(2 / (PI * x));
  *jv = static_cast<double>(s * (p_best * cos_phase - q_best * sin_phase));
  *yv = static_cast<double>(s * (p_best * sin_phase + q_best * cos_phase));
  return status;
}

}  // namespace sf
