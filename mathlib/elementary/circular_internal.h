// Kernels shared by the circular functions of radians and of degrees: octant counts, argument
// reduction and the polynomial and rational forms on the reduced argument.
#pragma once

#include "foundations/fp.h"

namespace sf {

// pi/4 in three parts for the reduction; R1 and R2 have their low 30 and 32 fraction bits clear,
// so y * R1 and y * R2 are exact in extended precision for every octant count y of an argument
// up to 2^30. R1 + R2 + R3 = pi/4 - 4.2e-32.
inline constexpr double R1 = 0.7853981256484985;      // 0x3FE921FB40000000
inline constexpr double R2 = 3.774894707930798e-08;   // 0x3E64442D00000000
inline constexpr double R3 = 2.6951514290790595e-15;  // 0x3CE8469898CC5170

// Above 2^30 radians the reduction can no longer be trusted; above 1e14 degrees the remainder
// modulo 45 loses every fraction digit of the argument.
inline constexpr double RADIAN_TLOSS_LIMIT = 1073741824;       // 2^30
inline constexpr double DEGREE_TLOSS_LIMIT = 100000000000000;  // 1e14

// The octant count of a >= 0 by steps of size step (PI_4 or 45): y = floor(a / step), and j = y
// modulo 2^shift (16 for sine and cosine, 8 for tangent). An odd j is rounded up, with y, so
// that a - y * step lies in [-step, step]. Returns j; writes y.
inline int OctantCount(double a, double step, int shift, double* y) {
  const double count = Floor(a / step);
  // count is an integer below 2^42 (a is at most 1e14 degrees or 2^30 radians), so
  // count - 2^shift floor(count / 2^shift) is exactly its low bits; adding the parity bit
  // rounds an odd count up. An even count is kept as it is, so that the count -0 of a = -0
  // stays -0 and the reduction gives +0, as a - y step does.
  const long long whole = static_cast<long long>(count);
  const int odd = static_cast<int>(whole & 1);
  *y = odd ? count + 1 : count;
  return static_cast<int>(whole & ((1 << shift) - 1)) + odd;
}

// a - y * pi/4 in extended precision, rounded to double once: the subtractions of y * R1 and
// y * R2 are exact, so the only errors are the last rounding and y * 4.2e-32.
inline double ReduceRadians(double a, double y) {
  const long double yl = y;
  const long double z = ((a - yl * R1) - yl * R2) - yl * R3;
  return static_cast<double>(z);
}

// a - 45 y (exact for a up to 1e14), converted to radians.
inline double ReduceDegrees(double a, double y) {
  const double z = a - 45 * y;
  return z * 0.017453292519943295;  // pi/180
}

// The parts of pi/2 and pi/4 that PI_2 and PI_4 miss, added back by the inverse functions.
inline constexpr double PI_2_LOW = 6.123233995736766e-17;  // pi/2 - PI_2
inline constexpr double PI_4_LOW = 3.061616997868383e-17;  // pi/4 - PI_4

// tan x for finite x, after Tan's screening of zeros, NaNs and infinities.
double TangentCore(double x);

// sin z for |z| <= pi/4, zz = z * z.
double SinePolynomial(double z, double zz);
// cos z for |z| <= pi/4, zz = z * z.
double CosinePolynomial(double zz);
// tan z for |z| <= pi/4, zz = z * z; z itself when zz <= 1e-14.
double TangentRational(double z, double zz);
// sin z and cos z for |z| <= pi/4 on the reduced argument of the degree functions.
double SineOfDegreesForm(double z, double zz);
double CosineOfDegreesForm(double zz);

// Sin(a) and Cos(a) for 0 < a <= RADIAN_TLOSS_LIMIT, where neither reports, from one reduction:
// the same octant count, remainder and forms as Sin and Cos, so the same bits.
void SinCosOfPositive(double a, double* sine, double* cosine);

// |x|, and in *sign its sign (+1 for +0 and -0 alike, so that -0 stays -0), for the odd
// circular functions.
inline double SplitSign(double x, int* sign) {
  *sign = x < 0 ? -1 : 1;
  return x < 0 ? -x : x;
}

// The value, with the sign `sign`, of the sine (Sine) or cosine (Cosine) at an angle of octant
// count j (modulo 16) whose remainder is z, |z| <= pi/4, in the forms SineForm and CosineForm
// (radians or degrees). The upper half-turn flips the sign; in the quadrants where the octant
// is 2 the other form gives the value, and the cosine there is -sin z.
template <double (*SineForm)(double, double), double (*CosineForm)(double)>
inline double SineOfOctant(int j, int sign, double z) {
  j %= 8;
  if (j > 3) {
    sign = -sign;
    j -= 4;
  }
  const double zz = z * z;
  const double r = (j == 2) ? CosineForm(zz) : SineForm(z, zz);
  return sign < 0 ? -r : r;
}

template <double (*SineForm)(double, double), double (*CosineForm)(double)>
inline double CosineOfOctant(int j, double z) {
  int sign = 1;
  j %= 8;
  if (j > 3) {
    j -= 4;
    sign = -sign;
  }
  if (j > 1) sign = -sign;
  const double zz = z * z;
  const double r = (j == 2) ? SineForm(z, zz) : CosineForm(zz);
  return sign < 0 ? -r : r;
}

// tan a for an angle a >= 0 of octant steps `step` (PI_4 with ReduceRadians, 45 with
// ReduceDegrees): the octant count modulo 8 made even, the rational form on the remainder z,
// and -1/tan z in the octants 2 and 6, where the angle is z plus a quarter turn. There, a
// remainder whose tangent is 0 (an odd multiple of 90 degrees exactly) sets *pole and leaves 0
// for the caller to resolve.
template <double (*Reduce)(double, double)>
inline double TangentOfMagnitude(double a, double step, bool* pole) {
  double y;
  const int j = OctantCount(a, step, 3, &y);  // modulo 8, made even
  const double z = Reduce(a, y);
  double t = TangentRational(z, z * z);
  *pole = false;
  if (j & 2) {  // j is 2 or 6
    if (t == 0) {
      *pole = true;
    } else {
      t = -1 / t;
    }
  }
  return t;
}

}  // namespace sf
