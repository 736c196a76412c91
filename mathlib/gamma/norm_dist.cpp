// The standard normal distribution function Φ(x) = (1 + erf(x/√2))/2.
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "gamma/gamma.h"
#include "gamma/gamma_internal.h"

namespace sf {

// Φ(a) from erf near the centre and from erfc in both tails, so that the small tail value is
// never formed as a difference. In the lower tail erfc(|a| √½) has the exponent (a √½)², whose
// rounding (and √½'s own) costs up to 1.6 a² ulp; below -16, where that would pass 412 ulp, the
// exponent is a²/2 split exactly instead and only the rational factor sees the rounded a √½.
// Accuracy: the report's figures (docs/accuracy/figures.tsv).
double NormDist(double a) {
  if (a <= -16) {
    const dd::DoubleDouble square = dd::TwoProd(a, a);
    const dd::DoubleDouble half = {0.5 * square.hi, 0.5 * square.lo};  // exact
    if (half.hi > LOG_MAX) {
      MathError("erfc", UNDERFLOW);
      return 0.0;
    }
    return 0.5 * (ExpMinusSquare(half) * ErfcRational(-a * SQRT_1_2));
  }
  const double x = a * SQRT_1_2;
  const double z = Abs(x);
  if (z < SQRT_1_2) return 0.5 + 0.5 * Erf(x);
  if (x >= 6 && x < 26) {
    // 0.5 Erfc(x) is below erfc(6)/2 = 1.1e-17 (Erfc within 256 ulp here), under half of 1's
    // gap below, 2^-54, so that 1 - 0.5 Erfc(x) rounds to 1; below 26 Erfc(x) is normal and
    // reports nothing. The same without Erfc's exponential and rational form.
    return 1.0;
  }
  double y = 0.5 * Erfc(z);
  if (x > 0) y = 1 - y;
  return y;
}

}  // namespace sf
