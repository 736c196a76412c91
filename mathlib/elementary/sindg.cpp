// Sine of an angle in degrees.
#include "elementary/circular_internal.h"
#include "elementary/elementary.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// sin x for x in degrees: the argument is reduced exactly by multiples of 45 degrees before the
// remainder is turned into radians, so multiples of 90 give exact values. Accuracy: the report's
// figures (docs/accuracy/figures.tsv).
double SinDG(double x) {
  int sign;
  x = SplitSign(x, &sign);
  if (x > DEGREE_TLOSS_LIMIT) {  // infinities included
    MathError("sindg", TLOSS);
    return 0;
  }
  if (IsNan(x)) return x;  // before the octant count becomes an integer
  double y;
  const int j = OctantCount(x, 45, 4, &y);
  return SineOfOctant<SineOfDegreesForm, CosineOfDegreesForm>(j, sign, ReduceDegrees(x, y));
}

}  // namespace sf
