// Tangent of an angle in degrees.
#include "elementary/circular_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// tan x for x in degrees: exact reduction by multiples of 45 degrees, a rational form for the
// tangent of the remainder in radians, and -1/tan z in the octants where the angle is
// z + 90 (mod 180); tan z is taken as z below 1e-7 radians, and within 5.7e-6 degrees (1e-7
// radians) of an odd multiple of 90 -1/z stands for -cot z. Odd multiples of 90 report a
// singularity. Accuracy: the report's figures (docs/accuracy/figures.tsv).
double TanDG(double x) {
  int sign;
  const double a = SplitSign(x, &sign);
  if (a > DEGREE_TLOSS_LIMIT) {  // infinities included
    MathError("tandg", TLOSS);
    return 0;
  }
  if (IsNan(a)) return a;  // before the octant count becomes an integer
  bool pole;
  double t = TangentOfMagnitude<ReduceDegrees>(a, 45, &pole);
  if (pole) {  // an odd multiple of 90 degrees
    MathError("tandg", SING);
    t = NUM_MAX;
  }
  return sign < 0 ? -t : t;
}

}  // namespace sf
