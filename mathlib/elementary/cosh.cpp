// Hyperbolic cosine.
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// cosh x = (e^|x| + e^-|x|)/2, and near the top of the range (e^(|x|/2))^2 / 2, which stays finite
// where e^|x| itself would overflow. Accuracy: the report's figures (docs/accuracy/figures.tsv).
double Cosh(double x) {
  if (IsNan(x)) return x;
  x = Abs(x);
  if (x < 0x1p-53) {
    // Exp(x) is 1 to the last bit below 2^-53 (its reduction leaves r = x, and 1 + 2x/(2 - x)
    // rounds to 1), and (1 + 1/1) * 0.5 is 1: the same without Exp and its subnormal squares.
    return 1.0;
  }
  if (x > LOG_MAX + LN_2) {  // cosh x > NUM_MAX; infinities included
    MathError("Cosh", OVERFLOW);
    return INF_VALUE;
  }
  if (x >= LOG_MAX - LN_2) {
    const double e = Exp(0.5 * x);
    return 0.5 * e * e;
  }
  const double e = Exp(x);
  // Above 20, e > 2^28 and 1/e is below half the spacing of the doubles above e: the sum rounds
  // to e. The same bits without the division, whose result is subnormal near the top of the
  // range.
  if (x > 20) return e * 0.5;
  return (e + 1 / e) * 0.5;
}

}  // namespace sf
