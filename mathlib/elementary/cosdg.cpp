// Cosine of an angle in degrees.
#include "elementary/circular_internal.h"
#include "elementary/elementary.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// cos x for x in degrees: the argument is reduced exactly by multiples of 45 degrees before the
// remainder is turned into radians, so multiples of 90 give exact values. Accuracy measured
// against mpmath: at most 1.29 ulp for |x| <= 1e14.
double CosDG(double x) {
  int sign = 1;
  x = Abs(x);
  if (x > DEGREE_TLOSS_LIMIT) {  // infinities included
    MathError("cosdg", TLOSS);
    return 0;
  }
  if (IsNan(x)) return x;  // before the octant count becomes an integer
  // Octant modulo 16, then 8: the upper half-turn flips the sign, and so does the second
  // quadrant of each half, where cos x = -sin z.
  double y;
  int j = OctantCount(x, 45, 4, &y) % 8;
  if (j > 3) {
    j -= 4;
    sign = -sign;
  }
  if (j > 1) sign = -sign;
  const double z = ReduceDegrees(x, y);
  const double zz = z * z;
  const double r = (j == 2) ? SineOfDegreesForm(z, zz) : CosineOfDegreesForm(zz);
  return sign < 0 ? -r : r;
}

}  // namespace sf
