// Cosine of an angle in radians.
#include "elementary/circular_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// cos x: the argument is reduced by multiples of pi/4 into [-pi/4, pi/4] and the octant picks
// the cosine or the sine polynomial and the sign. Near the zeros (k + 1/2) pi the error is
// absolute, the reduction's own. Accuracy: the report's figures (docs/accuracy/figures.tsv).
double Cos(double x) {
  if (IsNan(x)) return x;
  if (!IsFinite(x)) {
    MathError("Cos", DOMAIN);
    return NAN_VALUE;
  }
  x = Abs(x);
  if (x > RADIAN_TLOSS_LIMIT) {
    MathError("Cos", TLOSS);
    return 0;
  }
  if (x < 0x1p-27) {
    // The octant is 0 and the remainder x itself, and with x^2 below 2^-54 both 1 - x^2/2 and
    // its sum with the x^4 tail round to 1: the same without the reduction and the subnormal
    // squares of the smallest x.
    return 1.0;
  }
  double y;
  const int j = OctantCount(x, PI_4, 4, &y);
  return CosineOfOctant<SinePolynomial, CosinePolynomial>(j, ReduceRadians(x, y));
}

}  // namespace sf
