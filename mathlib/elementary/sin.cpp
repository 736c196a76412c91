// Sine of an angle in radians.
#include "elementary/circular_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// sin x: the argument is reduced by multiples of pi/4 into [-pi/4, pi/4] and the octant picks
// the sine or the cosine polynomial and the sign. Near the zeros k pi the error is absolute, the
// reduction's own. Accuracy: the report's figures (docs/accuracy/figures.tsv).
double Sin(double x) {
  if (x == 0) return x;  // a negative zero stays negative
  if (IsNan(x)) return x;
  if (!IsFinite(x)) {
    MathError("Sin", DOMAIN);
    return NAN_VALUE;
  }
  int sign;
  x = SplitSign(x, &sign);
  if (x > RADIAN_TLOSS_LIMIT) {
    MathError("Sin", TLOSS);
    return 0;
  }
  double y;
  const int j = OctantCount(x, PI_4, 4, &y);
  return SineOfOctant<SinePolynomial, CosinePolynomial>(j, sign, ReduceRadians(x, y));
}

}  // namespace sf
