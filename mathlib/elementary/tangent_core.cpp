// Tangent of a finite angle in radians, after the screening of special values.
#include "elementary/circular_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// tan x for finite x: reduction by multiples of pi/4 into [-pi/4, pi/4], a rational form for
// tan z, and -1/tan z in the octants where the angle is z + pi/2 (mod pi). Near odd multiples of
// pi/2 the reduced argument is tiny and the reciprocal gives a large value of the right sign;
// no singularity is reported. Accuracy measured against mpmath: at most 1.90 ulp for
// 1e-7 <= |x| <= 2^30 (0.94 ulp on [-pi/4, pi/4]); below 1e-7, where tan x is taken as x, up to
// 25 ulp. Near the zeros k pi the relative error reaches 3.4e3 ulp and near the poles
// (k + 1/2) pi 2.5e4 ulp: the reduction's absolute error, 6e-23, against a tiny z.
double TangentCore(double x) {
  int sign;
  const double a = SplitSign(x, &sign);
  if (a > RADIAN_TLOSS_LIMIT) {
    MathError("Tan", TLOSS);
    return 0;
  }
  bool pole;
  double t = TangentOfMagnitude<ReduceRadians>(a, PI_4, &pole);
  if (pole) t = -1 / t;  // never met in radians: the remainder of a nonzero a is not 0
  return sign < 0 ? -t : t;
}

}  // namespace sf
