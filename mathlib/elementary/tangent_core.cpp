// Tangent of a finite angle in radians, after the screening of special values.
#include <cmath>

#include "elementary/circular_internal.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

namespace {

// Within this distance of an odd multiple of pi/2 the remainder is refined (2^-19, 1.9e-6).
// Farther out the reduction's absolute error, below 6e-23, costs at most 0.3 ulp of tan.
constexpr double POLE_NEIGHBOURHOOD = 0x1p-19;

// pi/4 - R1 - R2 is R3 + R3_LOW, within 3.7e-49.
constexpr double R3_LOW = 4.23921383018445e-32;  // 0x1.b839a252049c1p-105

// -cot z = tan(z + pi/2) at the angle a = y pi/4 + z, with y of octant 2 or 6 (mod 8) and
// |z| < 2^-19, a >= 1: z to about 2^-106 relative, then the two leading terms of the
// cotangent. w = a - y (R1 + R2) is a multiple of 2^-52 below 1, so exact in double; the rest
// of pi/4 is taken off as y R3 exactly (fma) and y R3_LOW (error below 1e-38, truncation
// y 3.7e-49 below 6e-40), against a remainder that is never below 6.1e-19 for a <= 2^30.
// cot z = 1/z - z/3 - z^3/45...: the cubic term is below 2^-76/45 of 1/z.
double TangentNearPole(double a, double y) {
  const long double yl = y;
  const double w = static_cast<double>((a - yl * R1) - yl * R2);
  const dd::DoubleDouble p = dd::TwoProd(y, R3);
  const dd::DoubleDouble d = dd::TwoSum(w, -p.hi);
  const dd::DoubleDouble z = dd::FastTwoSum(d.hi, (d.lo - p.lo) - y * R3_LOW);
  const double r = 1 / z.hi;
  const double residue = std::fma(-z.hi, r, 1);  // 1/z.hi = r (1 + residue) to 2^-106
  return -(r + (r * (residue - z.lo * r) - z.hi / 3));
}

}  // namespace

// tan x for finite x: reduction by multiples of pi/4 into [-pi/4, pi/4], a rational form for
// tan z, and -1/tan z in the octants where the angle is z + pi/2 (mod pi). Within 2^-19 of an
// odd multiple of pi/2 (|z| < 2^-19 in those octants) the remainder is refined to double-double
// and -cot z taken from its series (TangentNearPole), so that the huge value keeps its digits;
// no singularity is reported. Accuracy measured against mpmath: at most 1.90 ulp for
// 1e-7 <= |x| <= 2^30 (0.94 ulp on [-pi/4, pi/4], 2.33 ulp just outside the neighbourhoods of
// the poles); below 1e-7, where tan x is taken as x, up to 25 ulp; within 2^-19 of the poles
// 0.50 ulp, at the doubles nearest to (k + 1/2) pi included (2.8e9 ulp there with the octant
// path alone). Near the zeros k pi the relative error reaches 3.4e3 ulp: the reduction's
// absolute error, 6e-23, against a tiny z.
double TangentCore(double x) {
  int sign;
  const double a = SplitSign(x, &sign);
  if (a > RADIAN_TLOSS_LIMIT) {
    MathError("Tan", TLOSS);
    return 0;
  }
  double y;
  const int j = OctantCount(a, PI_4, 3, &y);  // modulo 8, made even
  const double z = ReduceRadians(a, y);
  double t;
  if ((j & 2) && Abs(z) < POLE_NEIGHBOURHOOD) {
    t = TangentNearPole(a, y);
  } else {
    t = TangentRational(z, z * z);
    if (j & 2) t = -1 / t;  // the remainder of a nonzero a is never 0
  }
  return sign < 0 ? -t : t;
}

}  // namespace sf
