// Sine of an angle in radians.
#include "elementary/circular_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// sin x: the argument is reduced by multiples of pi/4 into [-pi/4, pi/4] and the octant picks
// the sine or the cosine polynomial and the sign. Accuracy measured against mpmath: at most
// 1.36 ulp for |x| <= 2^30 (0.62 ulp on [-pi/4, pi/4]). Near the zeros k pi the absolute error
// stays below 6e-23, the reduction's own, which is up to 2.6e4 ulp of the tiny values there.
double Sin(double x) {
  if (x == 0) return x;  // a negative zero stays negative
  if (IsNan(x)) return x;
  if (!IsFinite(x)) {
    MathError("Sin", DOMAIN);
    return NAN_VALUE;
  }
  int sign = 1;
  if (x < 0) {
    x = -x;
    sign = -1;
  }
  if (x > RADIAN_TLOSS_LIMIT) {
    MathError("Sin", TLOSS);
    return 0;
  }
  // Octant modulo 16, then 8; the upper half-turn flips the sign: j is 0 or 2.
  double y;
  int j = OctantCount(x, PI_4, 4, &y) % 8;
  if (j > 3) {
    sign = -sign;
    j -= 4;
  }
  const double z = ReduceRadians(x, y);
  const double zz = z * z;
  const double r = (j == 2) ? CosinePolynomial(zz) : SinePolynomial(z, zz);
  return sign < 0 ? -r : r;
}

}  // namespace sf
