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

// sin z for |z| <= pi/4, zz = z * z.
double SinePolynomial(double z, double zz);
// cos z for |z| <= pi/4, zz = z * z.
double CosinePolynomial(double zz);
// tan z for |z| <= pi/4, zz = z * z; z itself when zz <= 1e-14.
double TangentRational(double z, double zz);
// sin z and cos z for |z| <= pi/4 on the reduced argument of the degree functions.
double SineOfDegreesForm(double z, double zz);
double CosineOfDegreesForm(double zz);

}  // namespace sf
